// The file side of the main window: Open and Load, Save and Export through
// the puzzle writer, Copy and Paste, the working puzzle kept between runs,
// and the window caption that shows the puzzle's name.
#include <QProgressBar>
#include <filesystem>

#include "app/batch_writer.h"
#include "app/program_names.h"
#include "app/puzzle_writer.h"
#include "app/window/caption_prompt.h"
#include "app/window/main_window.h"
#include "app/window/window_board.h"
#include "app/window/window_board_view.h"
#include "board/exp_file.h"
#include "board/puzzle_file.h"
#include "board/render_text.h"
#include "board/text_fields.h"
#include "board/view/board_widget.h"
#include "dialogs/site_address.h"
#include "runtime/beep.h"
#include "runtime/choosers.h"
#include "runtime/clipboard.h"
#include "runtime/message_hook.h"
#include "runtime/text_codec.h"
#include "utility/ascii_case.h"
#include "utility/atomic_file.h"

namespace app::window {

namespace {

using dialogs::LangKey;

constexpr std::string_view kSettings = "Settings";
constexpr std::string_view kPuzzleFilter = "ReDiZi (*.sdk)|*.sdk|Text (*.txt)|*.txt";
constexpr int kLastLevelWithName = 7;

bool is_text_file(std::string_view path) {
    const std::string_view name = file_name_part(path);
    return name.size() >= 4 &&
           utility::equal_ignoring_ascii_case(name.substr(name.size() - 4), ".txt");
}

// The folder part of a path, with its last "/".
std::string folder_part(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string{} : std::string(path.substr(0, slash + 1));
}

LangKey level_name(int level) {
    return static_cast<LangKey>(static_cast<int>(LangKey::ItemNewPuzzle1) + level - 1);
}

}  // namespace

// The working puzzle is a fixed name inside the settings folder; load_puzzle compares paths
// against this exact string to tell when it is reading the working puzzle.
std::string MainWindow::working_puzzle_path() const {
    return (services_.settings_folder / kWorkingPuzzleName).string();
}

// In edit mode the caption is only the edit text, with no puzzle caption or file name. Otherwise
// it reads "Caption  [ puzzle caption - file name ]", where the file name part may be left out.
void MainWindow::update_caption() {
    if (edit_mode()) {
        setWindowTitle(runtime::from_1252(services_.language.GetLangText(LangKey::CaptionEdit)));
        return;
    }
    const int level = board_->GetLevel();
    // Levels 1 to 7 replace the puzzle's caption with the level's name. Any other level keeps the
    // caption the puzzle already carries.
    if (level >= 1 && level <= kLastLevelWithName)
        board::set_field_text(val_.CAPTION, services_.language.GetLangText(level_name(level)));
    std::string title = services_.language.GetLangText(LangKey::Caption);
    title.append("  [ ").append(board::field_text(val_.CAPTION));
    const std::string_view file_name = board::field_text(puzzle_.FILENAME);
    // The file name is shown only when it is non-empty and the ShowFilename option allows it. That
    // option defaults to "On" when it is absent.
    if (!file_name.empty() &&
        shows_file_name(services_.settings.read_text("Options", "ShowFilename", "On")))
        title.append(" - ").append(file_name);
    title.append(" ]");
    while (!title.empty() && title.back() == ' ') title.pop_back();
    setWindowTitle(runtime::from_1252(title));
}

// Returns false for numbers it does not handle, so the caller can try other handlers. Save always
// goes through its popup menu. Copy opens its template menu on a right click and copies at once on
// a left click.
bool MainWindow::file_command(int number, bool right) {
    switch (number) {
        case control::kOpen:
            open_puzzle();
            return true;
        case control::kSave:
            defer_menu(number);
            return true;
        case control::kCopy:
            right ? defer_menu(number) : copy_puzzle();
            return true;
        case control::kPaste:
            paste_puzzle();
            return true;
        default:
            return false;
    }
}

// Runs from show_pending_menu after the deferred tick. In the Save menu, item 1 saves and later
// items export with template numbers from 1, so item 3 calls export_puzzle(2). Item 0 means
// nothing was chosen and does nothing.
bool MainWindow::file_menu(int number) {
    if (number == control::kSave) {
        const runtime::MenuChoice choice = runtime::show_popup_menu(
            this, services_.language.SaveMenuText(), menu_position(number), menu_look());
        if (choice.item == 1) save_puzzle();
        if (choice.item > 1) export_puzzle(choice.item - 1);
        return true;
    }
    if (number == control::kCopy) {
        const runtime::MenuChoice choice = runtime::show_popup_menu(
            this, services_.language.CopyMenuText(), menu_position(number), menu_look());
        // Copy menu items map to template numbers from 0: item 1 becomes template 0.
        if (choice.item > 0) copy_with_template(choice.item - 1);
        return true;
    }
    return false;
}

// Open

void MainWindow::open_puzzle() {
    runtime::FileRequest request;
    request.kind = runtime::FileRequest::Kind::Open;
    request.start_path = services_.settings.read_text(kSettings, "CurFile");
    request.filter_1252 = std::string(kPuzzleFilter);
    const std::optional<runtime::FileChoice> choice = runtime::choose_file(this, request);
    std::error_code ignored;
    // A cancelled dialog, a folder or a path whose check fails opens nothing. Errors from
    // is_regular_file go into ignored and count as "not a file".
    if (choice && std::filesystem::is_regular_file(choice->path, ignored)) open_file(choice->path);
}

// A failed load returns false before CurFile is touched. A puzzle without a caption takes one made
// from the file name. Files ending in .txt get OK pressed by check_after_load.
bool MainWindow::open_file(const std::string& path) {
    if (!load_puzzle(path)) return false;
    services_.settings.write(kSettings, "CurFile", path);
    if (board::field_text(val_.CAPTION).empty())
        board::set_field_text(val_.CAPTION, caption_of_opened_file(path));
    update_caption();
    check_after_load(is_text_file(path));
    return true;
}

// A missing working file, or one whose load fails, leaves the board as it is.
void MainWindow::load_working_puzzle() {
    const std::string working = working_puzzle_path();
    std::error_code ignored;
    if (!std::filesystem::exists(working, ignored) || !load_puzzle(working)) return;
    board_->ResetUndo();  // a new run starts its undo list here
}

// A start-up file that does not exist shows the open-error warning rather than failing silently.
void MainWindow::open_start_up_file() {
    const std::string& start_up = services_.options.output_file;
    if (start_up.empty()) return;
    std::error_code ignored;
    if (!std::filesystem::exists(start_up, ignored)) {
        show_notice(LangKey::OpenError, 0, NoticeIcon::Warning);
        return;
    }
    open_file(start_up);
}

// The three puzzle blocks are copied first, then cleared, so values the file lacks do not survive
// from the previous puzzle. When the bytes cannot be read, the reader is never called and result
// keeps its default-constructed state.
bool MainWindow::load_puzzle(const std::string& path) {
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return false;
    const bool working = path == working_puzzle_path();
    std::string bytes;
    const bool readable = read_puzzle_bytes(path, bytes);

    const board::VAL old_val = val_;
    const board::PUZZLE old_puzzle = puzzle_;
    const board::STRIKEOUTS old_strikeouts = strikeouts_;
    board::clear_puzzle_blocks(val_, puzzle_, strikeouts_, true);
    board::PuzzleFileResult result;
    if (readable) {
        // The flag is set only around the read, so completion checks that consult it are skipped
        // while the reader fills cells.
        suppress_completion_check_ = true;
        result = board::ReadPuzzleFile(path, bytes, val_, board_.get(), &strikeouts_, &puzzle_);
        suppress_completion_check_ = false;
    }
    if (result.code == 0) {
        // Nothing of the file is taken: the puzzle in play stays as it was.
        val_ = old_val;
        puzzle_ = old_puzzle;
        strikeouts_ = old_strikeouts;
        // The reader was handed the board itself, so symbols are rebuilt from the restored blocks.
        board_->RebuildSymbols();
        // A bad version adds an error beep to the open-error notice.
        if (result.bad_version) runtime::beep(runtime::Beep::Error);
        show_notice(LangKey::OpenError, 0, NoticeIcon::Warning);
        return false;
    }
    // The working puzzle shows the name stored as CurFilename instead of its own file name. If the
    // name still equals the working file's name, the name of CurFile is used, so the working
    // file's name is never shown.
    std::string name(working ? services_.settings.read_text(kSettings, "CurFilename")
                             : file_name_text(path));
    if (name == kWorkingPuzzleName)
        name = file_name_text(services_.settings.read_text(kSettings, "CurFile"));
    board::set_field_text(puzzle_.FILENAME, name);
    // The old copies are passed on so the undo snapshot holds the puzzle that was in play before
    // this load.
    take_loaded_puzzle(old_val, old_puzzle, old_strikeouts);
    load_play_actions();
    // When the file reports a newer version, the offer comes only after the puzzle has been fully
    // taken.
    if (result.newer_version) offer_newer_program();
    return true;
}

// The old blocks are put back only long enough for Snapshot, then the loaded ones return. After
// that come the symbols, the font, the counts, colour marks, layout and the clock restart.
void MainWindow::take_loaded_puzzle(const board::VAL& old_val, const board::PUZZLE& old_puzzle,
                                    const board::STRIKEOUTS& old_strikeouts) {
    const board::VAL new_val = val_;
    const board::PUZZLE new_puzzle = puzzle_;
    const board::STRIKEOUTS new_strikeouts = strikeouts_;
    // Undo goes back to the puzzle left.
    val_ = old_val;
    puzzle_ = old_puzzle;
    strikeouts_ = old_strikeouts;
    board_->Snapshot();
    val_ = new_val;
    puzzle_ = new_puzzle;
    strikeouts_ = new_strikeouts;
    board_->RebuildSymbols();
    board_widget_->font_changed();
    board_->RecountValues();
    board_->RecountGivens();
    board_->ColourMark(board::selector::kSync, board::selector::kSync);
    suppress_completion_check_ = true;
    board_->Refresh(true);
    suppress_completion_check_ = false;
    place_controls();
    on_work_done();
    board_->ClockCommand(board::clock_command::kStart);
    // A file loaded with every cell filled is marked as already reported, so its completion is not
    // announced as a fresh solve.
    if (board_->RecountValues() == board::kCells) completion_.mark_reported();
    controls_->progress()->setValue(0);
    timer_.start();
    board_widget_->repaint_all();
}

// Cancel does nothing. OK opens the same home help page as the help menu's update item.
void MainWindow::offer_newer_program() {
    runtime::MessageRequest request;
    request.text = services_.language.GetLangText(LangKey::Check4Updates);
    request.text.append(" \r\n").append(dialogs::kHomePageAddress);
    request.icon = runtime::MessageIcon::Information;
    request.buttons = runtime::message_button::kOk | runtime::message_button::kCancel;
    request.parent = this;
    if (runtime::message(request) == runtime::message_button::kOk) open_help({}, true);
}

// Walks cells 1 to kCells. A V value above 9 is cleared and counted as bad. An ORG value above 9
// is cleared without being counted, and ORG zeros count as unsolved. Example: no bad values, 3 ORG
// zeros and not editing gives a notice, then edit mode is switched on and OK is pressed.
void MainWindow::check_after_load(bool press_ok) {
    int bad = 0;
    int unsolved = 0;
    for (int k = 1; k <= board::kCells; ++k) {
        if (val_.V[k] > 9) {
            val_.V[k] = 0;
            ++bad;
        }
        if (puzzle_.ORG[k] > 9) puzzle_.ORG[k] = 0;
        if (puzzle_.ORG[k] == 0) ++unsolved;
    }
    const bool editing = edit_mode();
    if (bad != 0 || (unsolved != 0 && !editing)) {
        show_notice(LangKey::OpenError, 0, NoticeIcon::Warning);
        if (bad == 0 && unsolved != 0 && !editing) {
            puzzle_.MODUS |= board::kEditMode;
            press_ok = true;
        }
    }
    board_->RecountValues();
    board_->Refresh(false);
    update_caption();
    // MODUS may have just gained edit mode, so the OK button's text is set again.
    controls_->set_ok_button(services_.language, ok_key());
    board_widget_->repaint_all();
    if (press_ok) complete_opened_puzzle();
}

// opening_completes_ records whether pressing OK left the window busy.
void MainWindow::complete_opened_puzzle() {
    press(control::kOk);
    opening_completes_ = busy();
}

// Save and Export

std::size_t MainWindow::write_puzzle_file(PuzzleWrite& request) {
    // The hooks let write_puzzle render, ask for a caption, report errors and export through this
    // window. Its return value is treated as zero on failure by save_puzzle.
    request.settings_folder = services_.settings_folder;
    PuzzleWriterHooks hooks;
    hooks.render = [this](std::string_view format) {
        std::string text;
        board_->RenderText(format, &text, kMaxRenderedBytes, false, true);
        return text;
    };
    hooks.ask_caption = [this] {
        return ask_puzzle_caption(this, {services_.settings, services_.language, services_.help},
                                  val_, offers_write_protect(services_.settings));
    };
    hooks.show_error = [this](std::string_view text) {
        runtime::message(this, text, runtime::MessageIcon::Error);
    };
    hooks.export_and_open = [this](const std::string& template_path, const std::string& file) {
        board::ExportAndOpen(template_path, file, *board_view_);
    };
    return write_puzzle(request, {val_, puzzle_, strikeouts_}, services_.settings, hooks);
}

// Only the settings folder is filled in; the other fields keep PuzzleWrite's defaults. The result
// is ignored.
void MainWindow::save_working_puzzle() {
    PuzzleWrite request;
    write_puzzle_file(request);
}

// Returns true, after a warning, when no cell holds a value. Save and Export stop there before the
// clock is paused.
bool MainWindow::refuse_empty_board() {
    if (board_->RecountValues() != 0) return false;
    show_notice(LangKey::TableEmpty, 0, NoticeIcon::Warning);
    return true;
}

// Step then Stop halt the clock while a file dialog is open. Save and Export restart it on every
// path after this call.
void MainWindow::pause_clock() {
    board_->ClockCommand(board::clock_command::kStep);
    board_->ClockCommand(board::clock_command::kStop);
}

void MainWindow::save_puzzle() {
    if (refuse_empty_board()) return;
    pause_clock();
    runtime::FileRequest request;
    request.kind = runtime::FileRequest::Kind::Save;
    request.start_path = services_.settings.read_text(kSettings, "CurFile");
    request.filter_1252 = std::string(kPuzzleFilter);
    const std::optional<runtime::FileChoice> choice = runtime::choose_file(this, request);
    if (choice && !choice->path.empty()) {
        // A glance at a puzzle is no time played.
        constexpr std::int32_t kCountedFromCentiseconds = 1500;
        // 1500 centiseconds is 15 seconds. A puzzle saved at or below that is written with no time
        // played.
        const bool glance = val_.DWTIME <= kCountedFromCentiseconds;
        if (glance) val_.DWTIME = 0;
        PuzzleWrite write;
        write.name = choice->path;
        // A nonzero result means the file was written: CurFile and the shown name follow the new
        // path. On failure they keep their old values, but the caption and time are still
        // refreshed.
        if (write_puzzle_file(write) != 0) {
            services_.settings.write(kSettings, "CurFile", write.name);
            board::set_field_text(puzzle_.FILENAME, file_name_text(write.name));
            // Saved before any time counted: the puzzle starts afresh.
            if (glance) load_play_actions();
        }
        update_caption();
        show_time();
    }
    board_->ClockCommand(board::clock_command::kStart);
}

void MainWindow::export_puzzle(int template_number) {
    if (refuse_empty_board()) return;
    const auto& templates = services_.language.templates();
    // The template number counts from 1. A number out of range returns before the clock is paused.
    if (template_number < 1 || template_number > static_cast<int>(templates.size())) return;
    const dialogs::ExportTemplate& chosen =
        templates[static_cast<std::size_t>(template_number - 1)];
    pause_clock();
    runtime::FileRequest request;
    request.kind = runtime::FileRequest::Kind::Save;
    request.start_path = services_.settings.read_text(kSettings, "CurExportDir");
    request.filter_1252 = chosen.Extension;
    const std::optional<runtime::FileChoice> choice = runtime::choose_file(this, request);
    if (choice && !choice->path.empty()) {
        std::string path = choice->path;
        // A name with no dot takes the template's default extension; for example "grid" plus
        // ".htm" becomes "grid.htm". The folder is remembered as CurExportDir for the next export.
        if (file_name_part(path).find('.') == std::string_view::npos)
            path += default_extension(chosen.TemplatePath.string());
        services_.settings.write(kSettings, "CurExportDir", folder_part(path));
        PuzzleWrite write;
        write.name = path;
        write.mode = WriteMode::ExportAndOpen;
        write.template_path = chosen.TemplatePath.string();
        write_puzzle_file(write);
        update_caption();
    }
    board_->ClockCommand(board::clock_command::kStart);
}

std::string MainWindow::default_extension(const std::string& template_path) {
    std::string exp;
    if (utility::read_whole_file(board::exp_path_of(template_path), exp, kMaxRenderedBytes))
        return {};
    // The key is spelled "DefaulExtension" as it stands in the code. Only a value starting with
    // "." is used; anything else leaves the typed name alone.
    const std::string extension =
        board::exp_value(exp, "Options", "DefaulExtension").value_or(std::string{});
    return extension.starts_with('.') ? extension : std::string{};
}

// Copy and Paste

void MainWindow::copy_puzzle() {
    const std::string stored = services_.settings.read_text(kSettings, "CopyFormat");
    const std::string format = read_copy_format(services_.settings);
    // When read_copy_format yields something other than the stored text, the stored CopyFormat is
    // cleared.
    if (format != stored) services_.settings.write(kSettings, "CopyFormat", "");
    board_->RenderText(format, nullptr, 0, true, false);
}

void MainWindow::copy_with_template(int template_number) {
    const std::filesystem::path path = services_.language.TemplatePath(template_number);
    std::error_code ignored;
    // A missing template, or one that is not a file, falls back to rendering with an empty format.
    if (path.empty() || !std::filesystem::is_regular_file(path, ignored)) {
        board_->RenderText({}, nullptr, 0, true, false);
        return;
    }
    // With a buffer but not into it: the template's text goes to the clipboard.
    std::string text;
    board_->RenderText(path.string(), &text, kMaxRenderedBytes, false, false);
}

void MainWindow::paste_puzzle() {
    // A zero result from ParseText ends the paste. Otherwise the pasted grid is checked like an
    // opened .txt file, with OK pressed.
    if (board_->ParseText(runtime::clipboard_text(), true) == 0) return;
    check_after_load(true);
}

}  // namespace app::window
