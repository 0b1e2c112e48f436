/*
 * Turns a puzzle file's bytes into the board's VAL, PUZZLE and STRIKEOUTS blocks, and turns those
 * blocks back into bytes. A file ending in .txt goes to the board's text recogniser, a file under
 * 91 bytes holds raw cell values, and any other file is a binary header whose version decides
 * which later blocks may follow. FileCursor keeps every read inside the bytes. Each block is first
 * encoded from its current contents, the file's bytes are laid over that image, and the image is
 * decoded back only when the read succeeds, so bytes a file lacks keep their present values.
 * Writing always produces the version-8 layout that the reader checks for.
 */
#include "board/puzzle_file.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "board/ascii_case.h"
#include "board/block_bytes.h"
#include "board/board.h"
#include "board/text_fields.h"

namespace board {

namespace {

// NSIZE at offset 12 counts its own two bytes, so a full header of 98 covers offsets 14 to 109,
// the 96 bytes before the values.
constexpr std::size_t kHeaderFieldsAt = 14;  // FLFLAGS: the first byte NSIZE covers
constexpr std::size_t kHeaderFieldsMax = kValDataOffset - kHeaderFieldsAt;
// Length prefixes that announce a block: 1402 is the whole state block of version 5 and later;
// older files carry either its first 742 bytes or a 1024-byte record whose first 328 bytes are the
// 82 colour entries.
constexpr std::int32_t kStateBlock = 1402;
constexpr std::int32_t kOldStateBlock = 742;
constexpr std::int32_t kOldColourBlock = 1024;
constexpr std::size_t kOldColourBytes = 328;
constexpr std::size_t kColourAt = 414;
constexpr std::int32_t kStrikeoutBlock = 36;
// Leaves one of FILENAME's 64 bytes for the terminating zero.
constexpr std::size_t kFileNameMax = 63;

// Only '/' separates folders; a path without one is taken whole.
std::string_view file_name_of(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void store_file_name(PUZZLE& puzzle, std::string_view path) {
    set_field_text(puzzle.FILENAME, file_name_of(path).substr(0, kFileNameMax));
}

// Sequential reads over the file's bytes; a read that does not fit fails
// and leaves the position where it was.
class FileCursor {
  public:
    explicit FileCursor(std::string_view bytes) : bytes_(bytes) {}
    std::size_t size() const { return bytes_.size(); }
    void seek(std::size_t at) { at_ = at; }
    bool fits(std::size_t count) const {
        // seek does not check its target, so the position is compared with the size first;
        // otherwise the unsigned subtraction would wrap and let a read past the end pass.
        return at_ <= bytes_.size() && bytes_.size() - at_ >= count;
    }
    // These reads are unchecked. read_header uses them only for offsets 0-13, and those bytes
    // exist because only files of at least 91 bytes reach it.
    std::uint16_t u16_at(std::size_t at) const {
        return static_cast<std::uint16_t>(byte(at) | byte(at + 1) << 8);
    }
    std::int32_t long_at(std::size_t at) const {
        std::array<std::uint8_t, 4> b{byte(at), byte(at + 1), byte(at + 2), byte(at + 3)};
        return read_long(b);
    }
    std::optional<std::int32_t> next_long() {
        if (!fits(4)) return std::nullopt;
        at_ += 4;
        return long_at(at_ - 4);
    }
    // Lays the next `count` bytes over `image` from `offset`.
    template <std::size_t N>
    bool read_over(std::array<std::uint8_t, N>& image, std::size_t offset, std::size_t count) {
        // Also fails when the bytes would run past the image: a values read at offset 110 of the
        // 192-byte header image allows at most 82 bytes.
        if (!fits(count) || offset + count > N) return false;
        std::memcpy(image.data() + offset, bytes_.data() + at_, count);
        at_ += count;
        return true;
    }
    bool skip(std::size_t count) {
        if (!fits(count)) return false;
        at_ += count;
        return true;
    }

  private:
    std::uint8_t byte(std::size_t at) const { return static_cast<std::uint8_t>(bytes_[at]); }
    std::string_view bytes_;
    std::size_t at_ = 0;
};

void terminate_texts(VAL& val) {
    // Forces the last byte of each text field to zero, whatever the file held there.
    val.CAPTION.back() = '\0';
    val.FONTFACE.back() = '\0';
    val.KEYSEQUENCE.back() = 0;
}

// The header as the file gives it: nullopt when it is cut short.
std::optional<VAL> read_header(FileCursor& file, const VAL& current) {
    // Starting from the current header means fields an older file lacks keep the board's values.
    VAL head = current;
    head.SIZE = file.u16_at(0);
    head.LPHEADER = file.u16_at(2);
    head.LPDATA = file.u16_at(4);
    // Capped at 82 so the value bytes cannot spill past V.
    head.WDATA = std::min(file.u16_at(6), kValDataBytes);
    head.DWVERSION = file.long_at(8);
    const int version = head.DWVERSION;
    // An out-of-range version is returned as it stands; ReadPuzzleFile rejects it.
    if (version < 1 || version > 1000) return head;
    // Versions below 6 have no NSIZE-counted fields, and their flags are cleared.
    if (version < 6) {
        head.FLFLAGS = 0;
        return head;
    }
    head.NSIZE = file.u16_at(12);
    // NSIZE counts itself; never more than the header fields hold.
    const auto count =
        static_cast<std::size_t>(std::clamp(head.NSIZE - 2, 0, int{kHeaderFieldsMax}));
    ValBytes image = encode_val(head);
    file.seek(kHeaderFieldsAt);
    if (!file.read_over(image, kHeaderFieldsAt, count)) return std::nullopt;
    head = decode_val(image);
    terminate_texts(head);
    // A version-6 file's nonzero flags collapse to the read-only bit alone.
    if (version == 6 && head.FLFLAGS != 0) head.FLFLAGS = kReadOnly;
    return head;
}

// Returns 2 when no state block was read whole. Otherwise it returns 5 for version 5 and later or
// 3 for older files, plus one when a whole strike-out block follows. A version-5 file must
// announce exactly 1402 bytes; lengths of 742 or 1024 are accepted only from older files.
int read_state_blocks(FileCursor& file, int version, PUZZLE& puzzle, STRIKEOUTS* strikeouts) {
    PuzzleBytes image = encode_puzzle(puzzle);
    const auto length = file.next_long();
    bool state = false;
    if (version >= 5) {
        state = length == kStateBlock && file.read_over(image, 0, kPuzzleFileBytes);
    } else if (length == kOldStateBlock) {
        state = file.read_over(image, 0, kOldStateBlock);
    } else if (length == kOldColourBlock) {
        // Only the colour entries are kept; the rest of the record is skipped.
        state = file.read_over(image, kColourAt, kOldColourBytes) &&
                file.skip(kOldColourBlock - kOldColourBytes);
    }
    // The puzzle is decoded only after a whole block, so it stays untouched when no block fits.
    if (!state) return 2;
    decode_puzzle(image, puzzle);
    const int with_state = version >= 5 ? 5 : 3;
    StrikeoutBytes strike_image{};
    if (strikeouts == nullptr || file.next_long() != kStrikeoutBlock ||
        !file.read_over(strike_image, 0, kStrikeoutBytes))
        return with_state;
    *strikeouts = decode_strikeouts(strike_image);
    return with_state + 1;
}

// A file without a font face takes the board's; an Arial digit puzzle keeps
// the board's symbols.
void restore_font(VAL& val, const VAL& kept, const PUZZLE& puzzle) {
    const std::string_view face = field_text(val.FONTFACE);
    // A five-character name that ends in "arial", in any case, is "arial" itself.
    const bool arial = face.size() == 5 && ends_with_ignoring_case(face, "arial");
    if (face.empty()) val.FONTFACE = kept.FONTFACE;
    if (face.empty() || (arial && !is_letter_mode(puzzle))) {
        val.CHARSET = kept.CHARSET;
        val.KEYSEQUENCE = kept.KEYSEQUENCE;
    }
}

PuzzleFileResult read_text_file(std::string_view path, std::string_view bytes, Board* board,
                                PUZZLE* puzzle) {
    // Files of 5000 bytes or more are refused. The text is framed by carriage returns before the
    // recogniser sees it, and a recognised puzzle is left in edit mode.
    if (puzzle == nullptr || board == nullptr || bytes.size() >= kMaxTextFileBytes) return {};
    std::string text = "\r";
    text.append(bytes).append("\r");
    if (board->ParseText(text, false) == 0) return {};
    puzzle->MODUS |= kEditMode;
    store_file_name(*puzzle, path);
    return {.code = 1};
}

}  // namespace

PuzzleFileResult ReadPuzzleFile(std::string_view path, std::string_view bytes, VAL& val,
                                Board* board, STRIKEOUTS* strikeouts, PUZZLE* puzzle) {
    if (ends_with_ignoring_case(path, ".txt")) return read_text_file(path, bytes, board, puzzle);
    // Each byte becomes one cell's value, starting at cell 1, for at most 82 cells; an empty file
    // fails.
    if (bytes.size() < kRawValuesBelow) {
        if (puzzle == nullptr || bytes.empty()) return {};
        const auto count = std::min(bytes.size(), std::size_t{kValDataBytes});
        val.WDATA = static_cast<std::uint16_t>(count);
        for (std::size_t i = 0; i < count; ++i)
            val.V[static_cast<int>(i) + 1] = static_cast<std::uint8_t>(bytes[i]);
        store_file_name(*puzzle, path);
        return {.code = 1};
    }
    FileCursor file(bytes);
    const auto header = read_header(file, val);
    if (!header) return {};
    VAL head = *header;
    const int version = head.DWVERSION;
    if (version < 1 || version > 1000) return {.bad_version = true};
    const bool newer = version > kFormatVersion;
    // The peek returns FLFLAGS before the read-only bit is cleared.
    if (puzzle == nullptr) return {.code = head.FLFLAGS, .newer_version = newer};

    head.FLFLAGS &= ~kReadOnly;
    ValBytes image = encode_val(head);
    file.seek(head.LPDATA);
    // This read fails before `val` changes. After this point, a missing state block still leaves
    // the new values in place, with code 2.
    if (!file.read_over(image, kValDataOffset, head.WDATA)) return {};
    // The board's header is kept so restore_font can take its font back.
    const VAL kept = val;
    val = decode_val(image);
    const int code = read_state_blocks(file, version, *puzzle, strikeouts);
    if (version >= 5) restore_font(val, kept, *puzzle);
    store_file_name(*puzzle, path);
    return {.code = code, .newer_version = newer};
}

// Size, offsets and version are always rewritten. The output is 192 header bytes, then the 1402
// state bytes and the 36 strike-out bytes, each after a four-byte length: 1638 bytes in all.
std::string WritePuzzleFile(const VAL& val, const PUZZLE& puzzle, const STRIKEOUTS& strikeouts) {
    VAL out = val;
    out.SIZE = kValSize;
    out.NSIZE = kValHeaderSize;
    out.LPHEADER = kValHeaderOffset;
    out.LPDATA = kValDataOffset;
    out.WDATA = kValDataBytes;
    out.DWVERSION = kFormatVersion;
    if (out.FLFLAGS < 0) out.FLFLAGS = 0;
    for (CString32* field : {&out.CAPTION, &out.FONTFACE}) {
        std::string_view text = field_text(*field);
        // Trailing blanks are dropped and the text is cut to 31 bytes; an empty or all-blank field
        // gives npos, which wraps to 0 after adding one. The field is then blank-filled, with a
        // zero after the text and in the last byte: "Easy  " becomes "Easy", a zero, blanks, then
        // a zero.
        text = text.substr(0, std::min(text.find_last_not_of(' ') + 1, field->size() - 1));
        const std::string kept(text);
        field->fill(' ');
        field->back() = '\0';
        std::copy(kept.begin(), kept.end(), field->begin());
        if (kept.size() < field->size() - 1) (*field)[kept.size()] = '\0';
    }
    std::string bytes;
    bytes.reserve(kPuzzleFileSize);
    auto append = [&bytes](const auto& block) { bytes.append(block.begin(), block.end()); };
    auto append_long = [&](std::int32_t value) {
        std::array<std::uint8_t, 4> b{};
        write_long(value, b);
        append(b);
    };
    append(encode_val(out));
    append_long(kStateBlock);
    append(encode_puzzle(puzzle));
    append_long(kStrikeoutBlock);
    append(encode_strikeouts(strikeouts));
    return bytes;
}

std::string caption_from_file_name(std::string_view path) {
    std::string_view name = file_name_of(path);
    const auto dot = name.find_last_of('.');
    // dot > 0 keeps a leading dot, so ".sudoku" stays whole while "easy.sud" gives "easy"; cutting
    // to 31 characters leaves room for CAPTION's terminating zero.
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name.substr(0, 31));
}

}  // namespace board
