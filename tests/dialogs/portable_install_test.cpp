/*
 * Runs the portable-copy dialogs end to end in a temporary tree. The fixture builds a program
 * folder, settings and documents folders, and three mount points, then replaces the folder
 * chooser, the message box and the beep with hooks that record each request and reply from queued
 * answers. Each test fills choices_ and answers_, calls ChoosePortableTarget, InstallPortableCopy
 * or MakePortableCopy with a null parent, and compares the recorded chooser starts, messages,
 * beeps and resulting files with what it expects. The destructor clears the hooks, so they are
 * installed only while a fixture exists.
 */
#include "dialogs/portable_install.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QGuiApplication>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "runtime/beep.h"
#include "runtime/folder_chooser.h"
#include "runtime/message_hook.h"
#include "tests/support/temp_folder.h"
#include "utility/profile.h"

namespace {

namespace button = runtime::message_button;
using runtime::MessageIcon;
using test_support::read_file;
using test_support::TempFolder;
using test_support::write_file;

// One message box as the hook saw it, compared member by member through the defaulted equality.
struct SeenMessage {
    std::string text;
    MessageIcon icon;
    int buttons;
    int default_button;
    bool busy_cursor;  // shown over the message

    bool operator==(const SeenMessage&) const = default;
};

// Lets gtest print SeenMessage values, so a failed comparison shows the text, icon, buttons and
// default.
std::ostream& operator<<(std::ostream& out, const SeenMessage& m) {
    return out << '"' << m.text << "\" icon " << int(m.icon) << " buttons " << m.buttons
               << " default " << m.default_button << (m.busy_cursor ? " busy" : "");
}

// Expected messages always carry busy_cursor false, so each comparison also asserts that no
// override cursor was active while the box was shown.
SeenMessage message(std::string text, MessageIcon icon, int buttons, int default_button = 0) {
    return {std::move(text), icon, buttons, default_button, false};
}

// The explicit length of 16 keeps the embedded zero byte and the bytes after it, which a plain
// C-string constructor would drop.
const std::string kElf(
    "\x7f"
    "ELF\x02\x01\x01\x00program",
    16);

// A program folder, settings and documents folders, and temporary folders
// standing for drives: a stick, a DVD and a home on the system's drive. The
// user is played by answers to the folder chooser and the message boxes.
class PortableInstall : public testing::Test {
  protected:
    PortableInstall() {
        file("program/redizi", kElf, 0755);
        file("program/hoister", kElf, 0755);
        file("program/English.lng", "[Language]\n");
        file("program/Norsk.lng", "[Language]\nnorsk\n", 0755);  // execute bits, as on FAT
        file("program/empty.txt", "");
        file("program/ReDiZi.cfg", "[PlayList]\nButtons=1\n");
        file("program/Template/html.tpl", "<html>");
        file("program/Template/html.exp", "[Options]");
        file("program/help/help.html", "<p>help</p>");
        file("program/help/images/board.png", "png");
        file("settings/ReDiZi.ini", "[Options]\nShowTip=0\n");
        file("settings/default.sdk_", "working puzzle");
        file("documents/mine.sdk", "my puzzle");
        std::filesystem::create_directories(at("stick"));
        std::filesystem::create_directories(at("dvd") / "movies");
        std::filesystem::create_directories(at("home"));
        // Records where each chooser opens and returns the next queued choice; with the queue
        // empty it returns no path, which the dialogs treat as a cancelled chooser.
        runtime::set_folder_chooser([this](const runtime::FolderRequest& request) {
            starts_.push_back(request.start_path);
            std::optional<std::string> answer;
            if (!choices_.empty()) {
                answer = choices_.front();
                choices_.pop_front();
            }
            return answer;
        });
        // Every box must carry the caption "ReDiZi". Once the queued answers run out, each further
        // box gets kCancel.
        runtime::set_message_hook([this](const runtime::MessageRequest& request) {
            EXPECT_EQ(request.caption, "ReDiZi");
            seen_.push_back({request.text, request.icon, request.buttons, request.default_button,
                             QGuiApplication::overrideCursor() != nullptr});
            if (answers_.empty()) return button::kCancel;
            const int answer = answers_.front();
            answers_.pop_front();
            return answer;
        });
        runtime::set_beep_listener([this](runtime::Beep kind) { beeps_.push_back(kind); });
    }
    // Empty functions replace the hooks, because the hooks capture `this` and must not outlive the
    // fixture.
    ~PortableInstall() override {
        runtime::set_folder_chooser({});
        runtime::set_message_hook({});
        runtime::set_beep_listener({});
    }

    // The temporary root is made canonical, so expected paths built here match the resolved paths
    // that the dialogs print and compare.
    std::filesystem::path at(const std::filesystem::path& relative) const {
        return std::filesystem::canonical(temp_.path()) / relative;
    }
    // Sets the mode after writing; the default of 0644 gives data files no execute bits.
    void file(const std::string& relative, std::string_view bytes, mode_t mode = 0644) const {
        write_file(temp_.write(relative, bytes), bytes);
        ::chmod(at(relative).c_str(), mode);
    }
    // Fields are mount point, device, removable, optical and holds files: "/" is the fixed system
    // drive, the stick is removable, and the DVD is removable and optical.
    std::vector<utility::Drive> drives() const {
        return {{"/", "/dev/sda2", false, false, true},
                {at("stick"), "/dev/sdb1", true, false, true},
                {at("dvd"), "/dev/sr0", true, true, true}};
    }
    // Executable, program folder, settings folder and documents folder; appending "" gives each
    // folder path a trailing separator.
    dialogs::PortableSources sources() const {
        return {at("program/redizi"), at("program") / "", at("settings") / "",
                at("documents") / ""};
    }
    std::optional<std::filesystem::path> choose() const {
        return dialogs::ChoosePortableTarget(nullptr, drives(), at("home"));
    }
    bool install(const std::filesystem::path& target) const {
        return dialogs::InstallPortableCopy(nullptr, target, sources());
    }
    // Every file below `folder`, relative, with its bytes.
    std::map<std::string, std::string> files_below(const std::filesystem::path& folder) const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files[entry.path().lexically_relative(folder).string()] =
                    read_file(entry.path()).value_or("?");
        return files;
    }
    // Reads a key from the [Settings] section of the target's ReDiZi.cfg; "-" means the key, or
    // the file, is absent.
    std::string configuration(const std::filesystem::path& folder, const char* key) const {
        return utility::Profile(folder / "ReDiZi.cfg").read_text("Settings", key, "-");
    }

    TempFolder temp_;
    // Queued chooser replies; std::nullopt plays a cancelled chooser.
    std::deque<std::optional<std::string>> choices_;
    // Queued button ids returned by the message hook, one for each box.
    std::deque<int> answers_;
    std::vector<std::string> starts_;
    std::vector<SeenMessage> seen_;
    std::vector<runtime::Beep> beeps_;
};

// The chooser first opens at the stick, the default target. A drive root is proposed with
// ZEVO/ReDiZi/ below it, and a deeper folder only gets a trailing separator. An invalid drive
// shows an error, beeps once and reopens the chooser at the rejected folder. No reopens it at the
// proposed folder. Cancel, or any other reply such as 64, ends with no target.
TEST_F(PortableInstall, ChoosingAsksUntilAValidFolderIsConfirmed) {
    const std::string stick = at("stick").string();
    const std::string home = at("home").string();
    const std::string movies = at("dvd/movies").string();
    const std::string proposed = stick + "/ZEVO/ReDiZi/";
    const SeenMessage confirm_proposed =
        message("Installing ReDiZi in: \r\n" + proposed + " ? ", MessageIcon::Question,
                button::kYes | button::kNo | button::kCancel, button::kYes);
    struct Case {
        const char* what;
        std::vector<std::optional<std::string>> choices;
        std::vector<int> answers;
        std::optional<std::filesystem::path> target;
        std::vector<std::string> starts;
        std::vector<SeenMessage> messages;
        int beeps;
    };
    const Case cases[] = {
        {"a stick's root, Yes", {stick}, {button::kYes}, proposed, {stick}, {confirm_proposed}, 0},
        {"a folder on the stick, Yes",
         {stick + "/games"},
         {button::kYes},
         stick + "/games/",
         {stick},
         {message("Installing ReDiZi in: \r\n" + stick + "/games/ ? ", MessageIcon::Question,
                  button::kYes | button::kNo | button::kCancel, button::kYes)},
         0},
        {"the system's drive, then cancelled",
         {home, std::nullopt},
         {button::kOk},
         std::nullopt,
         {stick, home},
         {message("Not valid drive. \r\n" + home, MessageIcon::Error, button::kOk)},
         1},
        {"an optical drive, then the stick",
         {movies, stick},
         {button::kOk, button::kYes},
         proposed,
         {stick, movies},
         {message("Not valid drive. \r\n" + movies, MessageIcon::Error, button::kOk),
          confirm_proposed},
         1},
        {"No opens the chooser at the proposed folder",
         {stick, std::nullopt},
         {button::kNo},
         std::nullopt,
         {stick, proposed},
         {confirm_proposed},
         0},
        {"Cancel", {stick}, {button::kCancel}, std::nullopt, {stick}, {confirm_proposed}, 0},
        {"the question closed", {stick}, {64}, std::nullopt, {stick}, {confirm_proposed}, 0},
        {"the chooser cancelled", {std::nullopt}, {}, std::nullopt, {stick}, {}, 0},
    };
    // Queues and recordings are reset for every case, so one case's leftover answers cannot feed
    // the next.
    for (const Case& c : cases) {
        choices_.assign(c.choices.begin(), c.choices.end());
        answers_.assign(c.answers.begin(), c.answers.end());
        starts_.clear();
        seen_.clear();
        beeps_.clear();
        EXPECT_EQ(choose(), c.target) << c.what;
        EXPECT_EQ(starts_, c.starts) << c.what;
        EXPECT_EQ(seen_, c.messages) << c.what;
        EXPECT_EQ(beeps_, std::vector<runtime::Beep>(c.beeps, runtime::Beep::Default)) << c.what;
        EXPECT_TRUE(std::filesystem::is_empty(at("stick"))) << c.what;  // choosing makes nothing
    }
}

// With only the system drive known there is no removable default, so the chooser starts at home.
TEST_F(PortableInstall, WithoutARemovableDriveTheChooserStartsAtHome) {
    choices_ = {std::nullopt};
    EXPECT_EQ(dialogs::ChoosePortableTarget(nullptr, {{"/", "/dev/sda2", false, false, true}},
                                            at("home")),
              std::nullopt);
    EXPECT_EQ(starts_, std::vector<std::string>{at("home").string()});
}

// Yes confirms the proposed folder and OK closes the success message. The expected map shows that
// Template and help arrive as TEMPLATE and Help, that hoister, help/images and empty.txt are left
// out, that settings and documents land flat in the target, and that ReDiZi.cfg gains a [Settings]
// section marking the copy portable.
TEST_F(PortableInstall, TheWholeCommandCopiesTheProgramItsFilesSettingsAndDocuments) {
    choices_ = {at("stick").string()};
    answers_ = {button::kYes, button::kOk};
    dialogs::MakePortableCopy(nullptr, sources(), drives(), at("home"));
    const std::filesystem::path target = at("stick") / "ZEVO" / "ReDiZi";
    const std::map<std::string, std::string> expected = {
        {"redizi", kElf},
        {"English.lng", "[Language]\n"},
        {"Norsk.lng", "[Language]\nnorsk\n"},
        {"ReDiZi.cfg",
         "[PlayList]\nButtons=1\n[Settings]\nApplicationData=%ProgramPath%\n"
         "PersonalData=%ProgramPath%\nInstallation=Portable\n"},
        {"TEMPLATE/html.tpl", "<html>"},
        {"TEMPLATE/html.exp", "[Options]"},
        {"Help/help.html", "<p>help</p>"},
        {"ReDiZi.ini", "[Options]\nShowTip=0\n"},
        {"default.sdk_", "working puzzle"},
        {"mine.sdk", "my puzzle"},
    };
    EXPECT_EQ(files_below(target), expected);
    struct stat info {};
    ASSERT_EQ(::stat((target / "redizi").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0755u);
    ASSERT_EQ(seen_.size(), 2u);
    EXPECT_EQ(seen_[1], message("Program installed. " + target.string() + "/",
                                MessageIcon::Information, button::kOk));
    // The busy cursor set during copying must be gone once the command returns.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Installed, the program lives in bin/ and its files in share/redizi/: the
// copy takes both, and then has everything in its one folder.
TEST_F(PortableInstall, AnInstalledProgramBringsItselfAndItsSharedFilesTogether) {
    file("usr/bin/redizi", kElf + "installed", 0755);
    file("usr/bin/redizi-engine", kElf, 0755);
    file("usr/share/redizi/English.lng", "[Language]\n");
    file("usr/share/redizi/TEMPLATE/Web.tpl", "<html>");
    // The single OK answers the success message; here the settings and documents folders are
    // passed without trailing separators.
    answers_ = {button::kOk};
    EXPECT_TRUE(dialogs::InstallPortableCopy(
        nullptr, at("stick"),
        {at("usr/bin/redizi"), at("usr/share/redizi") / "", at("settings"), at("documents")}));
    const std::map<std::string, std::string> files = files_below(at("stick"));
    EXPECT_EQ(files.at("redizi"), kElf + "installed");
    EXPECT_EQ(files.at("English.lng"), "[Language]\n");
    EXPECT_EQ(files.at("TEMPLATE/Web.tpl"), "<html>");
    // Only the named executable is taken from bin/, not its neighbours.
    EXPECT_FALSE(files.contains("redizi-engine"));
    EXPECT_FALSE(files.contains("Help/help.html"));
    EXPECT_EQ(configuration(at("stick"), "Installation"), "Portable");
}

// Another name of the program folder is the program folder: nothing of it is
// copied over itself, and no byte of it is lost.
TEST_F(PortableInstall, IntoTheProgramFolderOnlySettingsAndDocumentsAreCopied) {
    std::filesystem::create_directory_symlink(at("program"), at("link"));
    const std::map<std::string, std::string> program = files_below(at("program"));
    // Five spellings of one folder: plain, with a trailing separator, with ".", and through a link
    // with and without a separator.
    for (const std::filesystem::path& target :
         {at("program"), at("program") / "", at("program") / ".", at("link"), at("link") / ""}) {
        answers_ = {button::kOk};
        EXPECT_TRUE(install(target)) << target;
        std::map<std::string, std::string> expected = program;
        expected["ReDiZi.ini"] = "[Options]\nShowTip=0\n";
        expected["default.sdk_"] = "working puzzle";
        expected["mine.sdk"] = "my puzzle";
        expected["ReDiZi.cfg"] =
            "[PlayList]\nButtons=1\n[Settings]\nApplicationData=%ProgramPath%\n"
            "PersonalData=%ProgramPath%\nInstallation=Portable\n";
        EXPECT_EQ(files_below(at("program")), expected) << target;
        // Nothing from Template is copied, so no upper-case TEMPLATE folder appears beside it.
        EXPECT_FALSE(std::filesystem::exists(at("program") / "TEMPLATE")) << target;
    }
}

TEST_F(PortableInstall, TheSettingsFolderAsTargetIsNotCopiedOntoItself) {
    std::filesystem::create_directory_symlink(at("settings"), at("settings-link"));
    answers_ = {button::kOk};
    // The target is a link to the settings folder, so the settings files stay where they are, the
    // documents and configuration are added, and the install still succeeds.
    EXPECT_TRUE(install(at("settings-link")));
    EXPECT_EQ(read_file(at("settings/ReDiZi.ini")), "[Options]\nShowTip=0\n");
    EXPECT_EQ(read_file(at("settings/default.sdk_")), "working puzzle");
    EXPECT_EQ(read_file(at("settings/mine.sdk")), "my puzzle");
    EXPECT_EQ(configuration(at("settings"), "Installation"), "Portable");
}

// A file that cannot be copied (here a folder stands in its way) asks: OK goes
// on with the next file, Cancel ends the installation and keeps what was copied.
TEST_F(PortableInstall, AFailedFileAsksWhetherToGoOn) {
    const std::filesystem::path target = at("stick") / "copy";
    const SeenMessage failed = message("Error copying file:  English.lng \r\nErrorCode = 21",
                                       MessageIcon::Warning, button::kOk | button::kCancel);
    struct Case {
        int answer;
        bool installed;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // OK skips English.lng and goes on, ending with a success box. Cancel stops right after the
    // executable, so no configuration is written and configuration() reads "-".
    const Case cases[] = {
        {button::kOk, true, {"redizi", "Norsk.lng", "TEMPLATE/html.tpl", "mine.sdk"}, {}},
        {button::kCancel,
         false,
         {"redizi"},
         {"Norsk.lng", "ReDiZi.cfg", "TEMPLATE", "Help", "ReDiZi.ini", "mine.sdk"}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(target);
        // A folder named English.lng makes copying that file fail.
        std::filesystem::create_directories(target / "English.lng");
        answers_ = {c.answer, button::kOk};
        seen_.clear();
        EXPECT_EQ(install(target), c.installed);
        ASSERT_FALSE(seen_.empty());
        EXPECT_EQ(seen_[0], failed);
        EXPECT_EQ(seen_.size(), c.installed ? 2u : 1u);
        for (const std::string& name : c.present)
            EXPECT_TRUE(std::filesystem::exists(target / name)) << name;
        for (const std::string& name : c.absent)
            EXPECT_FALSE(std::filesystem::exists(target / name)) << name;
        EXPECT_EQ(configuration(target, "Installation"), c.installed ? "Portable" : "-");
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

// A missing executable offers only Cancel, the install fails, and the stick stays empty.
TEST_F(PortableInstall, AProgramThatCannotBeCopiedEndsTheInstallation) {
    std::filesystem::remove(at("program/redizi"));
    EXPECT_FALSE(install(at("stick")));
    EXPECT_EQ(seen_,
              std::vector<SeenMessage>{message("Error copying file:  redizi \r\nErrorCode = 2",
                                               MessageIcon::Warning, button::kCancel)});
    EXPECT_TRUE(std::filesystem::is_empty(at("stick")));
}

// Without its configuration the copy would not be portable: no success then.
TEST_F(PortableInstall, AConfigurationThatCannotBeWrittenIsReported) {
    // A folder where ReDiZi.cfg should go makes both copying the program's configuration and
    // writing the portable settings fail, while the documents are still copied.
    std::filesystem::create_directories(at("stick/copy/ReDiZi.cfg"));
    answers_ = {button::kOk, button::kOk};
    EXPECT_FALSE(install(at("stick/copy")));
    ASSERT_EQ(seen_.size(), 2u);  // the configuration file of the program folder fails first
    EXPECT_EQ(seen_[0].text, "Error copying file:  ReDiZi.cfg \r\nErrorCode = 21");
    EXPECT_TRUE(seen_[1].text.starts_with("Error writing file:  ReDiZi.cfg \r\nErrorCode = "))
        << seen_[1].text;
    EXPECT_EQ(seen_[1].icon, MessageIcon::Warning);
    EXPECT_TRUE(std::filesystem::exists(at("stick/copy/mine.sdk")));
}

// A file in place of a parent folder makes creating the target fail, with an error box that offers
// only OK.
TEST_F(PortableInstall, AFolderThatCannotBeMadeIsReported) {
    file("stick/file", "in the way");
    EXPECT_FALSE(install(at("stick/file/ZEVO")));
    EXPECT_EQ(seen_,
              std::vector<SeenMessage>{message("Error Creating Directory. \r\nErrorCode = 20",
                                               MessageIcon::Error, button::kOk)});
}

}  // namespace
