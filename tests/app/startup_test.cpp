/*
 * Runs start_program, which parses the command line, settles the settings and documents folders,
 * and opens the settings and configuration files. It also finds the help page and, when asked,
 * tidies up after an upgrade. Each test builds a UserEnvironment first, so HOME and the XDG
 * variables point into a temporary folder before the helper reads them.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/user_environment.h"

namespace {

using test_support::read_file;
using test_support::UserEnvironment;
using test_support::write_file;

// user_folders_from_environment reads the variables when called, so the UserEnvironment must
// already be in place.
app::StartedProgram start(const UserEnvironment& user, std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "redizi");
    return app::start_program(arguments, user.program_folder(), user.home(),
                              app::user_folders_from_environment());
}

TEST(Startup, AFreshStartSettlesFoldersAndWritesTheDefaultsInUse) {
    UserEnvironment user;
    const app::StartedProgram program = start(user, {"/lng:Deutsch"});
    EXPECT_EQ(program.options.language, "Deutsch");
    EXPECT_EQ(program.location.settings_folder, user.data_folder());
    EXPECT_EQ(program.location.documents_folder, user.documents_folder());
    EXPECT_EQ(program.settings.file(), user.data_folder() / "ReDiZi.ini");
    EXPECT_EQ(program.configuration.file(), user.program_folder() / "ReDiZi.cfg");
    EXPECT_EQ(program.play_list_file, user.program_folder() / "ReDiZi.cfg");
    EXPECT_EQ(program.help_file, user.program_folder() / "Help" / "help.html");
    EXPECT_EQ(program.global.tip_seconds, 10);
    // The default font is read back from the settings file in the data folder, which the start has
    // filled.
    EXPECT_EQ(program.settings.read_text("Options", "FontFace"), "MS Sans Serif");
    // The configuration file is read, never written.
    EXPECT_FALSE(std::filesystem::exists(user.program_folder() / "ReDiZi.cfg"));
}

TEST(Startup, PlayListNamesWithoutAFolderLiveBesideTheProgram) {
    const std::filesystem::path program = "/opt/redizi/";
    // A bare or relative name is joined to the program folder; an absolute one is kept.
    EXPECT_EQ(app::play_list_path("games.cfg", program), "/opt/redizi/games.cfg");
    EXPECT_EQ(app::play_list_path("lists/games.cfg", program), "/opt/redizi/lists/games.cfg");
    EXPECT_EQ(app::play_list_path("/srv/games.cfg", program), "/srv/games.cfg");
}

TEST(Startup, TheLocalHelpPageIsFoundInAnyCase) {
    UserEnvironment user;
    std::filesystem::create_directory(user.program_folder() / "help");
    write_file(user.program_folder() / "help" / "Help.HTML", "<p>");
    EXPECT_EQ(app::local_help_file(user.program_folder()),
              user.program_folder() / "help" / "Help.HTML");
}

TEST(Startup, TheTidyUpRunsOnlyWhenAsked) {
    UserEnvironment user;
    // Svenska.lng is the replacement that lets the tidy-up remove Svensk.lng, and a start without
    // "did" leaves both in place.
    write_file(user.program_folder() / "Svensk.lng", "x");
    write_file(user.program_folder() / "Svenska.lng", "x");
    start(user, {});
    EXPECT_TRUE(std::filesystem::exists(user.program_folder() / "Svensk.lng"));
    start(user, {"did"});
    EXPECT_FALSE(std::filesystem::exists(user.program_folder() / "Svensk.lng"));
}

}  // namespace
