// Arbitrary bytes pasted onto the board; a recognised puzzle is copied in
// every form and must read back to the same values.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_board.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    redizi_fuzz::FuzzBoard b;
    b.board.InitBoard();
    if (b.board.ParseText(text, true) == 0) return 0;
    const board::VAL pasted = b.val;
    for (const char* format : {"txt", ".", "-", "0"}) {
        std::string copied;
        b.board.RenderText(format, &copied, 1 << 16, false, true);
        redizi_fuzz::FuzzBoard again;
        again.val.KEYSEQUENCE = b.val.KEYSEQUENCE;
        if (again.board.ParseText(copied, true) != 1) __builtin_trap();
        for (int k = 1; k <= board::kCells; ++k)
            if (board::digit_of(again.val, k) != board::digit_of(pasted, k)) __builtin_trap();
    }
    return 0;
}
