// The fixed table of language keys, in the order of the built-in blocks, with
// their English texts. A "\\n" is the two-character line-break escape of the
// language file format; leading blanks belong to the text.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "dialogs/site_address.h"
#include "utility/windows_1252.h"

namespace dialogs {

// Each "\\n" pair here is a backslash followed by an n, the two-character escape of the file
// format. The start therefore holds "Hi.", two escapes, the sentence and two more escapes. It is
// the first piece given to JoinedText for InfoTellAFriend, before kHomePageAddress and kOneBlank.
inline constexpr std::string_view kEnglishTellAFriendStart =
    "Hi.\\n\\nHere is a program to play and solve sudoku-puzzles.\\n\\n";
// A single space, given to JoinedText as the last piece for InfoTellAFriend, after
// kHomePageAddress. It is a view of a string literal, which has static storage, so it stays valid
// for the whole program.
inline constexpr std::string_view kOneBlank = " ";

// X(key, English text). `Language` has no built-in text.
#define REDIZI_LANGUAGE_KEYS(X)                                                                    \
    X(LangID, "en")                                                                                \
    X(Language, "")                                                                                \
    X(Caption, "ReDiZi - Quorbel")                                                                 \
    X(CaptionEdit, "ReDiZi - Quorbel  [ Edit ]")                                                   \
    X(BtnLanguage, "Language...")                                                                  \
    X(Preferences, "Preferences...")                                                               \
    X(AlwaysOnTop, "Always on top")                                                                \
    X(BtnHelp, "Help...")                                                                          \
    X(ItemHelp, "Help...   (Internet)")                                                            \
    X(ItemFAQ, "FAQ")                                                                              \
    X(BtnSolve, "Solve")                                                                           \
    X(BtnSolveTip, "Solve puzzle   Ctrl+Enter")                                                    \
    X(BtnComplete, "Complete")                                                                     \
    X(BtnCompleteTip, "Complete puzzle   Ctrl+Enter")                                              \
    X(BtnUndo, "Undo")                                                                             \
    X(BtnRedo, "Redo")                                                                             \
    X(BtnTest, "Check...")                                                                         \
    X(BtnTestTip, "Test puzzle")                                                                   \
    X(Information, "Info")                                                                         \
    X(BtnNew, "New...")                                                                            \
    X(BtnNewTip, " New puzzle...   %s\\n Right mouse button = Asymmetric puzzle")                  \
    X(BtnOpen, "Open...")                                                                          \
    X(BtnSave, "Save...")                                                                          \
    X(ItemExport, "Export")                                                                        \
    X(BtnPrint, "Print...")                                                                        \
    X(ItemPrintSolution, "with solution...")                                                       \
    X(ItemPrintMultiple, "Multiple puzzles")                                                       \
    X(BtnAdd, "Add")                                                                               \
    X(ItemReset, "Reset")                                                                          \
    X(BtnClose, "Close")                                                                           \
    X(BtnShowCandidates, "Show candidates")                                                        \
    X(BtnHint, "Hint")                                                                             \
    X(BtnSolveNext, "Solve next step")                                                             \
    X(BtnRemoveStrikeout, "Remove Strikeouts")                                                     \
    X(BtnStrikeout, "Strikeout")                                                                   \
    X(BtnUnmarkField, "Unmark Field(s)")                                                           \
    X(BtnMarkField, "Mark Field(s)")                                                               \
    X(MarkUnmark, "Unmark")                                                                        \
    X(MarkUnmarkAll, "Unmark all")                                                                 \
    X(MarkField, "Mark")                                                                           \
    X(MarkRow, "Row")                                                                              \
    X(MarkCol, "Column")                                                                           \
    X(MarkBox, "Box")                                                                              \
    X(MarkPairs, "Pairs")                                                                          \
    X(Candidates, "Candidates")                                                                    \
    X(Fields, "Fields")                                                                            \
    X(BtnOk, "Ok")                                                                                 \
    X(BtnCancel, "Cancel")                                                                         \
    X(BtnYes, "Yes")                                                                               \
    X(BtnNo, "No")                                                                                 \
    X(BtnCtrl, "Ctrl")                                                                             \
    X(Check4Updates, "Look for free update")                                                       \
    X(TellAFriend, "Tell a friend...")                                                             \
    X(BtnAbout, "About ReDiZi - Quorbel ...")                                                      \
    X(ItemNewPuzzle, "Empty")                                                                      \
    X(ItemNewPuzzle1, "Very Easy")                                                                 \
    X(ItemNewPuzzle2, "Easy")                                                                      \
    X(ItemNewPuzzle3, "Middle")                                                                    \
    X(ItemNewPuzzle4, "Hard")                                                                      \
    X(ItemNewPuzzle5, "Very Hard")                                                                 \
    X(ItemNewPuzzle6, "Expert")                                                                    \
    X(ItemNewPuzzle7, "Super Sudoku")                                                              \
    X(ItemNewPuzzle8, "Super-XXL")                                                                 \
    X(ItemOrgPuzzle, "Original puzzle")                                                            \
    X(ItemMarkOrg, "Mark")                                                                         \
    X(ChkMarkOrg, "Mark original puzzle")                                                          \
    X(ItemRestore, "Restore")                                                                      \
    X(ItemRestoreCandidates, "Reset candidates")                                                   \
    X(BtnRefresh, "Refresh")                                                                       \
    X(BtnEdit, "Edit")                                                                             \
    X(ItemCut, "Cut")                                                                              \
    X(ItemCopy, "Copy")                                                                            \
    X(ItemPaste, "Paste")                                                                          \
    X(ItemSelect_all, "Select all")                                                                \
    X(ItemShowCandidate, "Show %s")                                                                \
    X(ItemExcludeCandidate, "Exclude %s")                                                          \
    X(ItemSuggest, "Suggest ...")                                                                  \
    X(ItemReadOnly, "Read only")                                                                   \
    X(ItemHelpMe, "Help me")                                                                       \
    X(GroupBackground, "Skin")                                                                     \
    X(BackgroundColors, " Blue | Dark Blue | Brown | Grey")                                        \
    X(GroupMouseWheel, "Scroll Wheel (Mouse Wheel)")                                               \
    X(RadioMWColor, "Only mark fields (color)")                                                    \
    X(RadioMWValue, "Only change value of selected field")                                         \
    X(RadioMWAll, "Color and Value")                                                               \
    X(PromptLanguage, "Language:")                                                                 \
    X(PromptVersion, "Version")                                                                    \
    X(CaptionCandidates, "Mark Candidates")                                                        \
    X(GroupSetColor, "Coloring fields containing")                                                 \
    X(RadioAllNumbers, "all numbers")                                                              \
    X(RadioTheNumber, "the number")                                                                \
    X(RadioOneOfNumbers, "one of the numbers")                                                     \
    X(RadioOnlyNumbers, "only the numbers")                                                        \
    X(RadioOnlyNumber, "only the number")                                                          \
    X(RadioPairsAll, "pairs (all)")                                                                \
    X(RadioPairsNumber, "pairs (with the number)")                                                 \
    X(RadioPairsNumbers, "pairs (only with the numbers)")                                          \
    X(CaptionPrompt, "Caption")                                                                    \
    X(TableEmpty, "Table is empty.")                                                               \
    X(OpenError, "\\nError found in the puzzle. Try correcting errors.")                           \
    X(Completed, "Success!\\nYou have solved the puzzle.\\nTime: %s")                              \
    X(Success, "Success!\\nElapsed Time: %s ms")                                                   \
    X(Results, "Found solutions: %s")                                                              \
    X(NoSolving, "This task cannot be solved!")                                                    \
    X(ToManySolutions, "This task cannot be solved!\\nTo many solutions.")                         \
    X(ChkDontShowAgain, "Don't show this message again")                                           \
    X(InfoComplete, "\\nPress  Complete  to finish the creation of the puzzle.")                   \
    X(InfoSuggestion, "\\nNote:\\n Only one of the alternatives leads to a soloution.")            \
    X(InfoError, "Error")                                                                          \
    X(InfoCandidateColor, "Write the number(s) you want to coloring (e.g. 135).")                  \
    X(InfoTellAFriend, (JoinedText<kEnglishTellAFriendStart, kHomePageAddress, kOneBlank>::value)) \
    X(no_solution, " Error: This puzzle is insoluble.")                                            \
    X(no_hint, " No hint available.")                                                              \
    X(no_hint_candidates, " No hint available. Turn on 'Show candidates' to get more hints.")      \
    X(exclude_based_on, " Exclude based on:")                                                      \
    X(naked_single, " 'Naked Single'")                                                             \
    X(hidden_single, " 'Hidden Single'")                                                           \
    X(naked_pairs, " 'Naked Pairs'")                                                               \
    X(hidden_pairs, " 'Hidden Pairs'")                                                             \
    X(locked_candidates, " 'Locked candidates'")                                                   \
    X(naked_triples, " 'Naked Triples'")                                                           \
    X(hidden_triples, " 'Hidden Triples'")                                                         \
    X(naked_quads, " 'Naked Quads'")                                                               \
    X(hidden_quads, " 'Hidden Quads'")                                                             \
    X(x_wing, " 'X-Wing'")                                                                         \
    X(swordfish, " 'Swordfish'")                                                                   \
    X(jellyfish, " 'Jellyfish'")                                                                   \
    X(xy_wing, " 'XY-Wing'")                                                                       \
    X(colors, " 'Colors'")                                                                         \
    X(multicolors, " 'Multiple Colors'")                                                           \
    X(no_hints, " 'No hints'")                                                                     \
    X(please_wait, " %s Please wait ...")

// There is one enumerator per table entry, in table order. No enumerator sets a value, so LangID
// is 0 and each later entry is one more. key_index relies on this to use a key as an index into
// kKeyNames, kEnglishTexts and LoadedTexts. Inserting, removing or moving an entry of
// REDIZI_LANGUAGE_KEYS renumbers every later key and its table slots together. The static_assert
// in language_keys.cpp keeps kKeyCount below 256, so every key number fits this std::uint8_t type
// and the std::uint8_t list kKeysByName.
enum class LangKey : std::uint8_t {
// Drops the English text and emits the key followed by a comma. A comma after the last enumerator
// is allowed in an enum.
#define REDIZI_KEY_ENUMERATOR(key, text) key,
    // Expands once per entry, in the same order as the tables below. The enumerators and the
    // tables therefore always agree in count and position.
    REDIZI_LANGUAGE_KEYS(REDIZI_KEY_ENUMERATOR)
#undef REDIZI_KEY_ENUMERATOR
};

// The # operator turns each key into a string of its exact spelling, so names keep their mixed
// case and underscores, as in "ItemSelect_all" or "no_hint". Language files may still write a key
// in any case, because lookup and the table in language_keys.cpp compare lower-cased forms. The
// array's type and size are deduced from the initializers, all std::string_view, and kKeyCount is
// taken from that size.
inline constexpr std::array kKeyNames = {
#define REDIZI_KEY_NAME(key, text) std::string_view{#key},
    REDIZI_LANGUAGE_KEYS(REDIZI_KEY_NAME)
#undef REDIZI_KEY_NAME
};

// Equals the number of entries in REDIZI_LANGUAGE_KEYS and of LangKey enumerators, since both come
// from the same macro. Adding one entry raises it by one and grows LoadedTexts, kEnglishTexts and
// the lower-case tables with it. With the list as shown, the last key, please_wait, has the number
// kKeyCount - 1.
inline constexpr std::size_t kKeyCount = kKeyNames.size();

// Indexed by key_index, like kKeyNames. Each text keeps its "\\n" escapes as two characters, the
// same form a language file uses. The InfoTellAFriend text is wrapped in parentheses in the table
// because the preprocessor splits macro arguments at commas outside parentheses. Without them, the
// commas between the JoinedText template arguments would create extra arguments. The braces here
// then take the parenthesised expression as a single initializer.
inline constexpr std::array<std::string_view, kKeyCount> kEnglishTexts = {
#define REDIZI_KEY_TEXT(key, text) std::string_view{text},
    REDIZI_LANGUAGE_KEYS(REDIZI_KEY_TEXT)
#undef REDIZI_KEY_TEXT
};

// A plain cast is enough because the enumerators run from 0 in table order: LangID gives 0,
// Language 1 and Caption 2. The result indexes every array sized kKeyCount, including LoadedTexts.
constexpr std::size_t key_index(LangKey key) {
    return static_cast<std::size_t>(key);
}
// The view refers to a string literal, which has static storage, so it stays valid for the
// program's lifetime. key_name(LangKey::BtnOk) gives "BtnOk" in its original case.
constexpr std::string_view key_name(LangKey key) {
    return kKeyNames[key_index(key)];
}

// Longest key of the table; keys of a file that are longer cannot match.
inline constexpr std::size_t kLongestKey =
    std::ranges::max(kKeyNames, {}, &std::string_view::size).size();

// The key of a name that is already lower case, or nothing.
std::optional<LangKey> find_key(std::string_view lower_name);

// Reads the compile-time lower-case table in language_keys.cpp, which is built from kKeyNames with
// utility::lower_1252. The function is defined there because that table sits in an unnamed
// namespace of that file. The returned view points into a constant array and stays valid for the
// program's lifetime.
std::string_view lower_key_name(LangKey key);

}  // namespace dialogs
