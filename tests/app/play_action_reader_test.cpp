/*
 * Checks read_play_actions, which reads ReDiZi.cfg in the program folder it is given and turns the
 * Completed, Timer_n and Cell_n sections into PlayAction values. Each parameter case writes its
 * configuration into a fresh temporary folder that already holds document files and a viewer
 * script, puts that folder's path in place of every "<root>", and compares one descriptive line
 * per action read. The cases cover the DocumentPath setting, how files and OpenWith programs are
 * found, defaults from the Execute section, the range of steps and section counts, and the parsing
 * of Link lists.
 */
#include "app/play_action_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_folder.h"

namespace {

using app::PlayAction;
using app::PlayActionKind;
using test_support::TempFolder;

// One action as a line: kind and number, step, repeats, first trigger, file,
// program, wait mode and links; paths below the test's folder start with "~".
std::string describe(const PlayAction& action, const std::string& root) {
    // Swaps the temporary folder prefix for "~", so the expected lines do not depend on where the
    // folder was made.
    const auto shorter = [&root](std::string path) {
        if (path.starts_with(root)) path.replace(0, root.size(), "~");
        return path;
    };
    // Any kind other than Timer or Cell prints as E; in these cases only the Completed section
    // gives one, with number 0.
    const char kind = action.kind == PlayActionKind::Timer  ? 'T'
                      : action.kind == PlayActionKind::Cell ? 'C'
                                                            : 'E';
    std::string text = kind + std::to_string(action.number) +
                       " step=" + std::to_string(action.step) +
                       " rep=" + std::to_string(action.repeats) +
                       " next=" + std::to_string(action.next_trigger) + " " + shorter(action.file);
    // with= appears only when a program is set, so lines without one go straight from the file to
    // wait=.
    if (!action.open_with.empty()) text += " with=" + shorter(action.open_with);
    text += " wait=" + std::to_string(action.wait);
    // A link of any kind other than Timer prints as -C.
    for (const app::PlayActionKey& link : action.links)
        text += (link.kind == PlayActionKind::Timer ? " -T" : " -C") + std::to_string(link.number);
    return text;
}

std::string long_link() {
    std::string link;
    // Makes 70 links, cell_1 to cell_70, more than the 64 the reader keeps.
    for (int n = 1; n <= 70; ++n) link += "cell_" + std::to_string(n) + ",";
    return link;
}

struct ReaderCase {
    const char* name;
    std::string configuration;
    std::vector<std::string> expected;
};

class PlayActionReader : public testing::TestWithParam<ReaderCase> {};

TEST_P(PlayActionReader, ReadsTheActionsOfTheConfiguration) {
    const ReaderCase& c = GetParam();
    TempFolder root;
    // The empty last part leaves a trailing separator on the path, the form read_play_actions is
    // called with here.
    const std::filesystem::path program = root / "program" / "";
    root.write("program/DOCS/a.txt", "a");
    root.write("program/DOCS/b.txt", "b");
    root.write("program/mine/m.txt", "m");
    root.write("program/beside.txt", "beside");
    root.write("elsewhere/c.txt", "c");
    // The script makes OpenWith=viewer name an existing program in the program folder;
    // no-such-viewer names none and is dropped.
    test_support::write_script(program / "viewer", "exit 0\n");
    std::string text = c.configuration;
    // Replaces each six-character "<root>" until none is left, so absolute paths can appear in the
    // configuration.
    for (std::size_t at; (at = text.find("<root>")) != std::string::npos;)
        text.replace(at, 6, root.path().string());
    root.write("program/ReDiZi.cfg", text);

    std::vector<std::string> got;
    // Actions are compared in the order the reader returns them: the completion action, then
    // timers, then cells, as the expected lines show.
    for (const PlayAction& action : app::read_play_actions(program))
        got.push_back(describe(action, root.path().string()));
    EXPECT_EQ(got, c.expected);
}

// A Timer value counts minutes at 6000 steps each, so Timer=2 gives step 12000 and a first trigger
// one further, 12001; Timer=2147483647 gives 12884901882000 without overflow. A Cell Count gives
// step and trigger alike. Continue sets the repeats (default 1); zero or negative steps, text
// values, Timer sections past 255 and negative Cells drop actions. An empty DocumentPath means the
// DOCS folder, a missing one or "-" means no actions, and Open= empty or DEFAULT takes the DefOpen
// file of its kind.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayActionReader,
    testing::Values(
        ReaderCase{
            "NoDocumentPathNoActions", "[Execute]\nTimers=1\n[Timer_1]\nTimer=2\nOpen=a.txt\n", {}},
        ReaderCase{
            "DashDocumentPathNoActions",
            "[Settings]\nDocumentPath=-  \n[Execute]\nTimers=1\n[Timer_1]\nTimer=2\nOpen=a.txt\n",
            {}},
        ReaderCase{"EveryKindWithItsOptions",
                   "[Settings]\nDocumentPath=\n[Execute]\nTimers=1\nCells=1\nWaitOnRun=2\n"
                   "OpenWith=viewer\n"
                   "[Completed]\nOpen=b.txt\nContinue=0\n"
                   "[Timer_1]\nTimer=2\nContinue=3\nOpen=a.txt\nLink=cell_1\nWaitOnRun=1\n"
                   "[Cell_1]\nCount=10\nOpen=b.txt\nOpenWith=\n",
                   {"E0 step=0 rep=0 next=0 ~/program/DOCS/b.txt with=~/program/viewer wait=2",
                    "T1 step=12000 rep=3 next=12001 ~/program/DOCS/a.txt with=~/program/viewer "
                    "wait=1 -C1",
                    "C1 step=10 rep=1 next=10 ~/program/DOCS/b.txt wait=2"}},
        ReaderCase{"RelativeAndAbsoluteDocumentFolders",
                   "[Settings]\nDocumentPath=mine\n[Execute]\nCells=1\n[Cell_1]\nCount=1\n"
                   "Open=m.txt\n",
                   {"C1 step=1 rep=1 next=1 ~/program/mine/m.txt wait=0"}},
        ReaderCase{"AbsoluteDocumentFolder",
                   "[Settings]\nDocumentPath=<root>/elsewhere\n[Execute]\nCells=1\n"
                   "[Cell_1]\nCount=1\nOpen=c.txt\n",
                   {"C1 step=1 rep=1 next=1 ~/elsewhere/c.txt wait=0"}},
        // Not in the documents folder: the name itself, from the program
        // folder or absolute; found nowhere: left out.
        ReaderCase{"FilesFoundBesideOrDropped",
                   "[Settings]\nDocumentPath=\n[Execute]\nCells=4\nDefOpenCell=a.txt\n"
                   "[Cell_1]\nCount=1\nOpen=beside.txt\n"
                   "[Cell_2]\nCount=2\nOpen=<root>/elsewhere/c.txt\n"
                   "[Cell_3]\nCount=3\nOpen=missing.txt\n"
                   "[Cell_4]\nCount=4\nOpen=DEFAULT  \n",
                   {"C1 step=1 rep=1 next=1 ~/program/beside.txt wait=0",
                    "C2 step=2 rep=1 next=2 ~/elsewhere/c.txt wait=0",
                    "C4 step=4 rep=1 next=4 ~/program/DOCS/a.txt wait=0"}},
        ReaderCase{"DefaultFilesAndAMissingProgram",
                   "[Settings]\nDocumentPath=\n[Execute]\nTimers=2\nDefOpenTimer=b.txt\n"
                   "OpenWith=no-such-viewer\n[Timer_1]\nTimer=1\n[Timer_2]\nTimer=3\nOpen=\n"
                   "OpenWith=viewer\n",
                   {"T1 step=6000 rep=1 next=6001 ~/program/DOCS/b.txt wait=0",
                    "T2 step=18000 rep=1 next=18001 ~/program/DOCS/b.txt with=~/program/viewer "
                    "wait=0"}},
        // Negative steps would never move on; minutes far beyond a day do
        // not overflow.
        ReaderCase{"ZeroAndNegativeStepsLeftOut",
                   "[Settings]\nDocumentPath=\n[Execute]\nTimers=3\nCells=2\nDefOpenTimer=a.txt\n"
                   "DefOpenCell=a.txt\n[Timer_1]\nTimer=-2\n[Timer_2]\nTimer=0\n"
                   "[Timer_3]\nTimer=2147483647\n[Cell_1]\nCount=-1\n[Cell_2]\nCount=x\n",
                   {"T3 step=12884901882000 rep=1 next=12884901882001 ~/program/DOCS/a.txt "
                    "wait=0"}},
        ReaderCase{"SectionCountsClampedTo255",
                   "[Settings]\nDocumentPath=\n[Execute]\nTimers=300\nCells=-5\n"
                   "DefOpenTimer=a.txt\n[Timer_255]\nTimer=1\n[Timer_256]\nTimer=1\n"
                   "[Cell_1]\nCount=1\nOpen=a.txt\n",
                   {"T255 step=6000 rep=1 next=6001 ~/program/DOCS/a.txt wait=0"}},
        ReaderCase{"LinksOfBothKindsAtMost64",
                   "[Settings]\nDocumentPath=\n[Execute]\nTimers=2\nDefOpenTimer=a.txt\n"
                   "[Timer_1]\nTimer=1\nLink=Timer_2, CELL_3,foo,cell_x,timer_0\n"
                   "[Timer_2]\nTimer=1\nLink=" +
                       long_link() + "\n",
                   {"T1 step=6000 rep=1 next=6001 ~/program/DOCS/a.txt wait=0 -T2 -C3",
                    [] {
                        // Of the 70 links of Timer_2, only the first 64 are kept.
                        std::string text =
                            "T2 step=6000 rep=1 next=6001 ~/program/DOCS/a.txt wait=0";
                        // Builds the suffix -C1 to -C64 for those 64 kept links.
                        for (int n = 1; n <= 64; ++n) text += " -C" + std::to_string(n);
                        // The next case cuts a Link value at 1023 characters: 1010 commas plus
                        // "cell_1,cell_22" make 1024, so the last character is lost and cell_22
                        // reads as cell_2, giving -C2.
                        return text;
                    }()}},
        ReaderCase{"LinkCutAt1023Characters",
                   "[Settings]\nDocumentPath=\n[Execute]\nTimers=1\nDefOpenTimer=a.txt\n"
                   "[Timer_1]\nTimer=1\nLink=" +
                       std::string(1010, ',') + "cell_1,cell_22\n",
                   {"T1 step=6000 rep=1 next=6001 ~/program/DOCS/a.txt wait=0 -C1 -C2"}}),
    [](const testing::TestParamInfo<ReaderCase>& shown) { return std::string(shown.param.name); });

// Without a ReDiZi.cfg the result is empty even though a DOCS folder with a file exists.
TEST(PlayActionReaderFile, NoConfigurationFileNoActions) {
    TempFolder root;
    root.write("DOCS/a.txt", "a");
    EXPECT_TRUE(app::read_play_actions(root.path() / "").empty());
}

}  // namespace
