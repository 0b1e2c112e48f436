// Arbitrary bytes as a menu text from a language file: the tree must number
// its items 1 … count in order, stay within the nesting limit, and find every
// item by its number.
#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/menu_text.h"

namespace {

void check(const std::vector<runtime::MenuEntry>& entries, int depth, int& next_number,
           const runtime::MenuTree& tree) {
    if (depth > runtime::kMaxMenuDepth) __builtin_trap();
    for (const runtime::MenuEntry& entry : entries) {
        if (entry.kind == runtime::MenuEntry::Kind::Item) {
            if (entry.number != next_number++) __builtin_trap();
            if (runtime::find_menu_item(tree, entry.number) != &entry) __builtin_trap();
        } else if (entry.number != 0) {
            __builtin_trap();
        }
        for (const runtime::MenuRun& run : entry.label) {
            if (run.text.empty()) __builtin_trap();
        }
        if (entry.kind == runtime::MenuEntry::Kind::Submenu) {
            check(entry.entries, depth + 1, next_number, tree);
        } else if (!entry.entries.empty()) {
            __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const runtime::MenuTree tree = runtime::parse_menu_text(text);
    int next_number = 1;
    check(tree.entries, 0, next_number, tree);
    if (tree.item_count != next_number - 1) __builtin_trap();
    return 0;
}
