// The switches of the command line ("/count:3", "/f:out") looked up in the
// raw command line, as the program has always read them:
//
//   redizi /c:3 /File:"my ""best"" puzzles" /l:+5 puzzle.sdk
//   ^skipped    ^token after a blank; first character exact, rest any case
//
// A value in double quotes runs to a closing quote followed by a blank or the
// end, two quotes standing for one; any other value runs to the next blank.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace app {

// The raw command line of a process: the arguments joined by blanks, each one
// that holds a blank, a control character or a quote put in quotes (quotes
// doubled); for a switch only its value is quoted, so "/f:a b" gives /f:"a b".
std::string raw_command_line(std::span<const char* const> arguments);

// Whether `argument` starts with `name` (a switch name ending in a colon):
// the first character exactly, the others without regard to case.
bool starts_with_switch(std::string_view argument, std::string_view name);

// The value of the switch `name` ("/count:") in `command_line`, stripped of
// trailing blanks: empty when the switch is not there, the name itself when
// nothing follows its colon. Text inside a quoted value is never a switch.
std::string find_switch(std::string_view command_line, std::string_view name);

}  // namespace app
