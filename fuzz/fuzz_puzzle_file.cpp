// Arbitrary bytes as a puzzle file: binary (first byte even) or text, read
// in full and peeked; then the loaded blocks must survive a write and read.
#include <cstdint>
#include <string_view>

#include "board/puzzle_file.h"
#include "fuzz/fuzz_board.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view path = data[0] % 2 == 0 ? "/f/p.sdk" : "/f/p.txt";
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    redizi_fuzz::FuzzBoard b;
    board::VAL peeked{};
    board::ReadPuzzleFile(path, bytes, peeked, nullptr, nullptr, nullptr);
    if (board::ReadPuzzleFile(path, bytes, b.val, &b.board, &b.strikeouts, &b.puzzle).code == 0)
        return 0;
    b.board.Refresh(true);
    const std::string written = board::WritePuzzleFile(b.val, b.puzzle, b.strikeouts);
    redizi_fuzz::FuzzBoard again;
    if (board::ReadPuzzleFile("/f/q.sdk", written, again.val, nullptr, &again.strikeouts,
                              &again.puzzle)
            .code != 6)
        __builtin_trap();
    return 0;
}
