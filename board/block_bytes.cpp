/*
 * Converts the VAL, PUZZLE and STRIKEOUTS blocks to and from fixed-size little-endian byte arrays.
 * Each encoder pushes fields through a Writer and its decoder pulls them through a Reader in the
 * same order, so the field sequence of an encoder and its decoder must stay identical. Both
 * cursors start at zero and advance by 2 for a u16, by 4 for an i32 and by one per element of a
 * byte array. read_long and write_long are the shared four-byte primitives.
 */
#include "board/block_bytes.h"

#include <algorithm>

namespace board {

namespace {

// Appends fields at a cursor that only moves forward; the span must be large enough for every
// field written.
class Writer {
  public:
    explicit Writer(std::span<std::uint8_t> out) : out_(out) {}
    void u16(std::uint16_t value) {
        // Low byte first: 0x1234 is written as 0x34, then 0x12.
        out_[at_++] = static_cast<std::uint8_t>(value);
        out_[at_++] = static_cast<std::uint8_t>(value >> 8);
    }
    void i32(std::int32_t value) {
        // first<4>() gives the fixed-extent span that write_long takes.
        write_long(value, out_.subspan(at_).first<4>());
        at_ += 4;
    }
    template <class Bytes>
    void bytes(const Bytes& field) {
        // Each element is narrowed to one byte, so a char array is copied byte for byte.
        for (const auto b : field) out_[at_++] = static_cast<std::uint8_t>(b);
    }
    template <class T>
    void longs(const PerCell<T>& field) {
        // Each PerCell entry becomes four bytes, in the container's iteration order.
        for (const auto& entry : field) i32(entry);
    }

  private:
    std::span<std::uint8_t> out_;
    std::size_t at_ = 0;
};

class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}
    std::uint16_t u16() {
        // The high byte is promoted to int before the shift, so the OR yields the full 16 bits.
        const auto value = static_cast<std::uint16_t>(in_[at_] | in_[at_ + 1] << 8);
        at_ += 2;
        return value;
    }
    std::int32_t i32() {
        const std::int32_t value = read_long(in_.subspan(at_).first<4>());
        at_ += 4;
        return value;
    }
    template <class Bytes>
    void bytes(Bytes& field) {
        for (auto& b : field) b = static_cast<std::remove_reference_t<decltype(b)>>(in_[at_++]);
    }
    template <class T>
    void longs(PerCell<T>& field) {
        for (auto& entry : field) entry = i32();
    }

  private:
    std::span<const std::uint8_t> in_;
    std::size_t at_ = 0;
};

}  // namespace

std::int32_t read_long(std::span<const std::uint8_t, 4> bytes) {
    // Bytes {0x78, 0x56, 0x34, 0x12} give 0x12345678. The value is assembled unsigned, so shifting
    // into the top byte is well defined, then cast: 0xFFFFFFFF becomes -1.
    const std::uint32_t u = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
                            std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
    return static_cast<std::int32_t>(u);
}

void write_long(std::int32_t value, std::span<std::uint8_t, 4> bytes) {
    const auto u = static_cast<std::uint32_t>(value);
    // Byte i takes bits 8i to 8i+7, so -1 is written as four 0xFF bytes.
    for (std::size_t i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

ValBytes encode_val(const VAL& val) {
    // Zero-initialised, so any bytes that no field covers stay 0.
    ValBytes out{};
    Writer w(out);
    w.u16(val.SIZE);
    w.u16(val.LPHEADER);
    w.u16(val.LPDATA);
    w.u16(val.WDATA);
    w.i32(val.DWVERSION);
    w.u16(val.NSIZE);
    w.i32(val.FLFLAGS);
    w.bytes(val.CAPTION);
    w.i32(val.DWTIME);
    w.i32(val.DWKEYPRESSED);
    w.bytes(val.FONTFACE);
    w.i32(val.CHARSET);
    w.bytes(val.KEYSEQUENCE);
    w.bytes(val.V);
    return out;
}

VAL decode_val(const ValBytes& bytes) {
    VAL val;
    Reader r(bytes);
    val.SIZE = r.u16();
    val.LPHEADER = r.u16();
    val.LPDATA = r.u16();
    val.WDATA = r.u16();
    val.DWVERSION = r.i32();
    val.NSIZE = r.u16();
    val.FLFLAGS = r.i32();
    r.bytes(val.CAPTION);
    val.DWTIME = r.i32();
    val.DWKEYPRESSED = r.i32();
    r.bytes(val.FONTFACE);
    val.CHARSET = r.i32();
    r.bytes(val.KEYSEQUENCE);
    r.bytes(val.V);
    return val;
}

PuzzleBytes encode_puzzle(const PUZZLE& puzzle) {
    PuzzleBytes out{};
    Writer w(out);
    w.i32(puzzle.MODUS);
    w.bytes(puzzle.ORG);
    w.longs(puzzle.FLAGS);
    w.longs(puzzle.COLOR);
    w.i32(puzzle.SHOWTIP);
    w.longs(puzzle.CURTIP);
    w.longs(puzzle.ORGTIP);
    return out;
}

// Writes into an existing PUZZLE, so members the Reader does not touch keep their values.
void decode_puzzle(const PuzzleBytes& bytes, PUZZLE& puzzle) {
    Reader r(bytes);
    puzzle.MODUS = r.i32();
    r.bytes(puzzle.ORG);
    r.longs(puzzle.FLAGS);
    r.longs(puzzle.COLOR);
    puzzle.SHOWTIP = r.i32();
    r.longs(puzzle.CURTIP);
    r.longs(puzzle.ORGTIP);
}

StrikeoutBytes encode_strikeouts(const STRIKEOUTS& strikeouts) {
    StrikeoutBytes out{};
    Writer w(out);
    w.i32(strikeouts.CUR);
    w.bytes(strikeouts.V);
    return out;
}

STRIKEOUTS decode_strikeouts(const StrikeoutBytes& bytes) {
    STRIKEOUTS strikeouts;
    Reader r(bytes);
    strikeouts.CUR = r.i32();
    r.bytes(strikeouts.V);
    return strikeouts;
}

}  // namespace board
