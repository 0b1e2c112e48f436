// Runs a copy of hoister from a temporary program folder against a temporary
// hive, with a stand-in main program that records that it ran.

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

using test_support::read_file;
using test_support::TempFolder;
using test_support::wait_for_file;
using test_support::write_file;
using test_support::write_script;

// Exit status the tests expect when the hive has no App Paths entry, or the entry's Path is empty
// or absent; in each such case the hive stays as it was and nothing starts.
constexpr int kNoAppPathsEntry = 131;
// Section header of the entry hoister edits; hive_with_path puts it between two other sections, so
// every rewrite is also checked to keep those sections byte for byte.
const std::string kEntry = R"([SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\ReDiZi.exe])";

// Installed as "redizi" beside hoister: it writes the user id and the three display variables to
// ran.tmp, then renames that file to "ran", so a waiting test only ever sees "ran" with its full
// line in it.
constexpr const char* kRecorder =
    "dir=$(dirname \"$0\")\n"
    "echo \"uid=$(id -u) display=$DISPLAY wayland=$WAYLAND_DISPLAY xauthority=$XAUTHORITY\" "
    "> \"$dir/ran.tmp\"\n"
    "mv \"$dir/ran.tmp\" \"$dir/ran\"\n";

// Result of one run: the exit status, which is -1 when the child did not exit normally, and
// everything it wrote to stderr.
struct Outcome {
    int exit_code = -1;
    std::string error_output;
};

// Each test gets a fresh temporary root holding hoister and the script under "new place", an "old
// place" folder a Path can point at, and the hive path, which each test fills itself.
class Hoister : public ::testing::Test {
  protected:
    // The old folder gets a file but no "redizi", so a Path naming it names a folder without the
    // program.
    void SetUp() override {
        ASSERT_FALSE(root_.path().empty());
        install_into(root_ / "new place");
        std::filesystem::create_directories(old_);
        write_script(old_ / "unrelated", "");
    }

    // Copies the built hoister into folder and puts the recording script beside it; calling it
    // again moves the installation, and run and started then use the new folder.
    void install_into(const std::filesystem::path& folder) {
        installed_ = folder;
        std::filesystem::create_directories(installed_);
        std::filesystem::copy_file(HOISTER_BINARY, installed_ / "hoister");
        write_script(installed_ / "redizi", kRecorder);
    }

    // The path goes in verbatim; an empty path gives "Path=" with no value, which hoister treats
    // like a missing entry.
    std::string hive_with_path(const std::string& path) const {
        return "; machine-wide keys\n[SOFTWARE\\ZEVO]\nNote=kept\n\n" + kEntry +
               "\n@=/somewhere/redizi\nPath=" + path + "\n\n[SOFTWARE\\Other]\nPath=/x\n";
    }

    // Runs the installed copy; `variables` are its whole environment besides PATH.
    Outcome run(std::vector<std::string> variables, rlim_t file_size_limit = RLIM_INFINITY) {
        // Appended last, so the child sees exactly the test's variables plus these two;
        // REDIZI_REGISTRY points hoister at the temporary hive.
        variables.push_back("PATH=/usr/bin:/bin");
        variables.push_back("REDIZI_REGISTRY=" + hive_.string());
        std::vector<char*> envp;
        // envp points into the strings of variables, which stay alive until execve has copied
        // them.
        for (std::string& variable : variables) envp.push_back(variable.data());
        envp.push_back(nullptr);
        const std::string program = (installed_ / "hoister").string();
        const std::string errors = (root_ / "stderr").string();

        const pid_t child = ::fork();
        if (child == 0) {
            // Exit 126 when stderr cannot be redirected and 125 when execve fails, statuses no
            // test expects, so set-up failures show up as wrong exit codes.
            if (std::freopen(errors.c_str(), "w", stderr) == nullptr) ::_exit(126);
            // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing
            // hoister, so hoister can report the failure itself.
            if (file_size_limit != RLIM_INFINITY) {
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{file_size_limit, file_size_limit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
            ::execve(program.c_str(), argv, envp.data());
            ::_exit(125);
        }
        // Waits only for hoister; a program it started may still be running, which is why started
        // polls for "ran".
        int status = 0;
        ::waitpid(child, &status, 0);
        // The exit code when hoister exited, -1 when a signal ended it.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                read_file(root_ / "stderr").value_or("")};
    }

    // The invoking user is this test's own, on an X display as sudo passes it on.
    std::vector<std::string> as_this_user() const {
        // SUDO ids equal to this process's effective ids, so switching user lands on the same
        // user, plus a DISPLAY so a program may be started.
        return {"SUDO_UID=" + std::to_string(::geteuid()),
                "SUDO_GID=" + std::to_string(::getegid()), "DISPLAY=:7"};
    }

    bool started() const { return wait_for_file(installed_ / "ran").has_value(); }
    // hoister has ended; a program it started would have run by now.
    bool not_started() const {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return !std::filesystem::exists(installed_ / "ran");
    }

    TempFolder root_;
    std::filesystem::path installed_;
    const std::filesystem::path old_ = root_ / "old place";
    const std::filesystem::path hive_ = root_ / "registry.ini";
};

// Path names the old folder, so hoister rewrites it to the folder it runs from, with no trailing
// separator, and then starts the program.
TEST_F(Hoister, MovedProgramGetsItsPathRewrittenAndIsStarted) {
    write_file(hive_, hive_with_path(old_.string()));
    const Outcome outcome = run(as_this_user());
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_EQ(outcome.error_output, "");
    EXPECT_EQ(read_file(hive_), hive_with_path(installed_.string()));
    EXPECT_TRUE(started());
}

TEST_F(Hoister, CorrectPathIsLeftAloneAndTheProgramStarted) {
    // A path with a trailing separator counts as correct too; the unchanged write time shows the
    // hive was not rewritten at all, not just rewritten with the same bytes.
    for (const std::filesystem::path& path : {installed_, installed_ / ""}) {
        const std::string hive = hive_with_path(path.string());
        write_file(hive_, hive);
        const auto written = std::filesystem::last_write_time(hive_);
        // Clears the previous round's marker so started reflects only this run.
        std::filesystem::remove(installed_ / "ran");
        EXPECT_EQ(run(as_this_user()).exit_code, 0);
        EXPECT_EQ(read_file(hive_), hive);
        EXPECT_EQ(std::filesystem::last_write_time(hive_), written);
        EXPECT_TRUE(started()) << path;
    }
}

TEST_F(Hoister, MissingOrEmptyEntryEndsWith131AndStartsNothing) {
    // No entry section, an entry with an empty Path, and an entry with no Path line.
    const std::vector<std::string> hives = {
        "[SOFTWARE\\ZEVO]\nNote=kept\n",
        hive_with_path(""),
        kEntry + "\n@=/somewhere/redizi\n",
    };
    for (const std::string& hive : hives) {
        write_file(hive_, hive);
        EXPECT_EQ(run(as_this_user()).exit_code, kNoAppPathsEntry) << hive;
        EXPECT_EQ(read_file(hive_), hive);
    }
    // A missing hive also ends with 131, and hoister does not create it.
    std::filesystem::remove(hive_);
    EXPECT_EQ(run(as_this_user()).exit_code, kNoAppPathsEntry);
    EXPECT_FALSE(std::filesystem::exists(hive_));
    EXPECT_TRUE(not_started());
}

// The program exists only in the old folder and Path names a folder that is not there: hoister
// exits 0 but neither rewrites the hive nor starts either copy.
TEST_F(Hoister, WithoutTheProgramBesideItNothingIsWrittenOrStarted) {
    std::filesystem::remove(installed_ / "redizi");
    write_script(old_ / "redizi", kRecorder);
    write_file(hive_, hive_with_path(root_ / "gone"));
    EXPECT_EQ(run(as_this_user()).exit_code, 0);
    EXPECT_EQ(read_file(hive_), hive_with_path(root_ / "gone"));
    EXPECT_TRUE(not_started());
    EXPECT_FALSE(std::filesystem::exists(old_ / "ran"));
}

TEST_F(Hoister, ProgramNameMatchesWithoutRegardToCase) {
    // A program file named with capitals still counts as the program beside hoister.
    std::filesystem::rename(installed_ / "redizi", installed_ / "ReDiZi");
    write_file(hive_, hive_with_path(old_.string()));
    EXPECT_EQ(run(as_this_user()).exit_code, 0);
    EXPECT_EQ(read_file(hive_), hive_with_path(installed_.string()));
    EXPECT_TRUE(started());
}

TEST_F(Hoister, FailedWriteIsReportedButChangesNothingElse) {
    // Larger than the file size limit, so reading works and rewriting cannot.
    const std::string padding = "; " + std::string(8000, '-') + "\n";
    const std::string hive = padding + hive_with_path(old_.string());
    write_file(hive_, hive);
    // The hive is over 8000 bytes and the limit is 4096, so reading it works and any rewrite fails
    // partway.
    const Outcome outcome = run(as_this_user(), 4096);
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_NE(outcome.error_output.find("cannot set"), std::string::npos) << outcome.error_output;
    // The failed write leaves the hive byte for byte as it was, and the program still starts.
    EXPECT_EQ(read_file(hive_), hive);
    EXPECT_TRUE(started());
}

TEST_F(Hoister, FolderNameThatWouldAddLinesIsNeverWritten) {
    // Written as a Path value, this folder name would add a new section to the hive; hoister
    // reports "cannot set", leaves the hive alone and still starts the program.
    install_into(root_ / "odd\n[SOFTWARE\\Classes]\n@=");
    const std::string hive = hive_with_path(old_.string());
    write_file(hive_, hive);
    const Outcome outcome = run(as_this_user());
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_NE(outcome.error_output.find("cannot set"), std::string::npos) << outcome.error_output;
    EXPECT_EQ(read_file(hive_), hive);
    EXPECT_TRUE(started());
}

TEST_F(Hoister, ElevatedRunStartsTheProgramAsTheInvokingUser) {
    const passwd* entry = ::getpwnam("nobody");
    if (::geteuid() != 0 || entry == nullptr) GTEST_SKIP() << "needs root and an account 'nobody'";
    const uid_t nobody = entry->pw_uid;
    ::chmod(root_.path().c_str(), 0755);
    ::chmod(installed_.c_str(), 0777);
    write_file(hive_, hive_with_path(old_.string()));
    EXPECT_EQ(run({"SUDO_UID=" + std::to_string(nobody), "SUDO_GID=" + std::to_string(nobody),
                   "DISPLAY=:7"})
                  .exit_code,
              0);
    EXPECT_EQ(read_file(hive_), hive_with_path(installed_.string()));
    // Only DISPLAY was passed, so the program runs under nobody's uid with WAYLAND_DISPLAY and
    // XAUTHORITY empty.
    EXPECT_EQ(wait_for_file(installed_ / "ran"),
              "uid=" + std::to_string(nobody) + " display=:7 wayland= xauthority=\n");
}

// pkexec keeps no display variable; sudo keeps DISPLAY and XAUTHORITY, and a
// desktop that keeps more passes WAYLAND_DISPLAY on.
TEST_F(Hoister, TheProgramStartsOnlyOnANamedDisplayAndSeesIt) {
    const std::string uid = std::to_string(::geteuid());
    struct Case {
        std::vector<std::string> variables;
        std::optional<std::string> seen;  // what the program saw; nothing: not started
    };
    // Without a display variable, or with both empty, nothing starts and stderr says why; with
    // DISPLAY or WAYLAND_DISPLAY set, the program sees the values it was given, XAUTHORITY
    // included.
    const std::vector<Case> cases = {
        {{"PKEXEC_UID=" + uid}, std::nullopt},
        {{"SUDO_UID=" + uid, "DISPLAY=", "WAYLAND_DISPLAY="}, std::nullopt},
        {{"PKEXEC_UID=" + uid, "DISPLAY=:1", "XAUTHORITY=/run/user/1000/xauth"},
         "display=:1 wayland= xauthority=/run/user/1000/xauth"},
        {{"SUDO_UID=" + uid, "WAYLAND_DISPLAY=wayland-0"},
         "display= wayland=wayland-0 xauthority="},
    };
    // Path is already correct, so only the starting is tested.
    write_file(hive_, hive_with_path(installed_.string()));
    for (const Case& each : cases) {
        std::filesystem::remove(installed_ / "ran");
        const Outcome outcome = run(each.variables);
        EXPECT_EQ(outcome.exit_code, 0);
        if (each.seen) {
            // The last variable names the case in failure output.
            EXPECT_EQ(outcome.error_output, "") << each.variables.back();
            EXPECT_EQ(wait_for_file(installed_ / "ran"), "uid=" + uid + " " + *each.seen + "\n");
        } else {
            EXPECT_NE(outcome.error_output.find("was not started: no display is known"),
                      std::string::npos)
                << outcome.error_output;
            EXPECT_TRUE(not_started()) << each.variables.back();
        }
    }
}

TEST_F(Hoister, ElevatedRunForAnUnknownUserStartsNothing) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root";
    write_file(hive_, hive_with_path(old_.string()));
    // Root with neither SUDO nor PKEXEC ids: the hive is still rewritten, but nothing starts and
    // stderr says "not starting".
    const Outcome outcome = run({});
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_NE(outcome.error_output.find("not starting"), std::string::npos) << outcome.error_output;
    EXPECT_EQ(read_file(hive_), hive_with_path(installed_.string()));
    EXPECT_TRUE(not_started());
}

}  // namespace
