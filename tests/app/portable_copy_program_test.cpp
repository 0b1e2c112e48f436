// A portable copy made from an installed program, then started on its own by
// a user with an empty home: it keeps everything beside itself.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "board/puzzle_blocks.h"
#include "board/puzzle_file.h"
#include "dialogs/portable_install.h"
#include "runtime/message_hook.h"
#include "tests/app/user_environment.h"
#include "utility/profile.h"

namespace {

using test_support::read_file;
using test_support::write_file;

class PortableCopyProgram : public testing::Test {
  protected:
    PortableCopyProgram() {
        // No display: the window opens offscreen.
        user_.unset("DISPLAY");
        user_.unset("WAYLAND_DISPLAY");
        runtime::set_message_hook([this](const runtime::MessageRequest& request) {
            messages_.push_back(request.text);
            return runtime::message_button::kOk;
        });
    }
    ~PortableCopyProgram() override { runtime::set_message_hook({}); }

    // Runs the copy from the (empty) home folder; the exit status. A start
    // without arguments ends after its first paint; a batch ends by itself
    // (ending it at the first paint could come before its puzzle is written).
    int run(const std::filesystem::path& program, const std::string& arguments) const {
        const std::string quit = arguments.empty() ? "REDIZI_QUIT_AFTER_SHOW=1 " : "";
        const std::string command = "cd '" + user_.home().string() + "' && " + quit +
                                    "timeout 120 '" + program.string() + "' " + arguments + " 2>'" +
                                    (stick_.path() / "errors.txt").string() + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    test_support::UserEnvironment user_;
    test_support::TempFolder stick_;
    std::vector<std::string> messages_;
};

TEST_F(PortableCopyProgram, TheCopyStartsAsAPortableInstallationKeepingItsFilesBesideItself) {
    const std::filesystem::path program = user_.program_folder();
    std::filesystem::copy_file(REDIZI_PROGRAM_FILE, program / "redizi");
    std::filesystem::copy_file(REDIZI_PROGRAM_FILE, program / "hoister");
    std::filesystem::create_directories(program / "TEMPLATE");
    write_file(program / "TEMPLATE" / "html.tpl", "<html>CAPTION();</html>");
    std::filesystem::create_directories(program / "Help");
    write_file(program / "Help" / "help.html", "<p>help</p>");
    std::filesystem::create_directories(user_.data_folder());
    write_file(user_.data_folder() / "ReDiZi.ini", "[Options]\nLastGen=5\n");
    const std::string working_puzzle =
        board::WritePuzzleFile(board::VAL{}, board::PUZZLE{}, board::STRIKEOUTS{});
    write_file(user_.data_folder() / "default.sdk_", working_puzzle);
    std::filesystem::create_directories(user_.documents_folder());
    write_file(user_.documents_folder() / "mine.sdk", working_puzzle);

    const std::filesystem::path copy = stick_.path() / "ZEVO" / "ReDiZi";
    ASSERT_TRUE(dialogs::InstallPortableCopy(
        nullptr, copy,
        {program / "redizi", program, user_.data_folder(), user_.documents_folder()}));
    ASSERT_EQ(messages_, std::vector<std::string>{"Program installed. " + copy.string() + "/"});

    // Another user, with nothing in the home folder, starts the copy.
    std::filesystem::remove_all(user_.home());
    std::filesystem::create_directories(user_.home());
    EXPECT_EQ(run(copy / "redizi", ""), 0) << read_file(stick_.path() / "errors.txt").value_or("");

    const utility::Profile settings(copy / "ReDiZi.ini");
    EXPECT_EQ(settings.read_text("Options", "LastGen"), "5");  // the settings that came along
    EXPECT_EQ(settings.read_text("Options", "ShowTip"), "1");  // written by the copy at start
    EXPECT_EQ(read_file(copy / "default.sdk_"), working_puzzle);
    EXPECT_EQ(read_file(copy / "mine.sdk"), working_puzzle);
    EXPECT_FALSE(std::filesystem::exists(copy / "hoister"));
    EXPECT_TRUE(std::filesystem::is_empty(user_.home())) << "the copy wrote into the home folder";

    // Its relative names are its own folder's too: a batch writes beside it.
    EXPECT_EQ(run(copy / "redizi", "/c:1 /f:out /l:1"), 0)
        << read_file(stick_.path() / "errors.txt").value_or("");
    EXPECT_TRUE(std::filesystem::exists(copy / "out.txt"));
    EXPECT_TRUE(std::filesystem::is_empty(user_.home()));
}

}  // namespace
