#include "app/switch_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::find_switch;
using app::raw_command_line;

std::string raw(std::vector<const char*> arguments) {
    return raw_command_line(arguments);
}

TEST(RawCommandLine, QuotesArgumentsWithBlanksOrQuotesAndSwitchValuesOnly) {
    EXPECT_EQ(raw({"/opt/redizi", "/c:3", "/f:out"}), "/opt/redizi /c:3 /f:out");
    EXPECT_EQ(raw({"redizi", "/f:my puzzles"}), "redizi /f:\"my puzzles\"");
    EXPECT_EQ(raw({"redizi", "/f:say \"hi\""}), "redizi /f:\"say \"\"hi\"\"\"");
    EXPECT_EQ(raw({"redizi", "/home/a b/x.sdk"}), "redizi \"/home/a b/x.sdk\"");
    EXPECT_EQ(raw({"/my programs/redizi", "", "a\tb"}), "\"/my programs/redizi\" \"\" \"a\tb\"");
}

TEST(RawCommandLine, EveryArgumentReadsBackAsItsSwitchValue) {
    const std::vector<std::string> values = {"plain",     "two words", "a \"quoted\" word",
                                             "\"",        "\"\"",      "end quote\"",
                                             "tab\there", "x /c:9 y"};
    for (const std::string& value : values) {
        const std::string argument = "/file:" + value;
        const std::string line = raw({"redizi", "/c:1", argument.c_str()});
        EXPECT_EQ(find_switch(line, "/file:"), value) << line;
        EXPECT_EQ(find_switch(line, "/c:"), "1") << line;
    }
}

struct LookupCase {
    const char* line;
    const char* name;
    const char* value;
};

class SwitchLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(SwitchLookup, FindsTheValueAsTheProgramAlwaysReadIt) {
    EXPECT_EQ(find_switch(GetParam().line, GetParam().name), GetParam().value) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchLookup,
    testing::Values(
        // The first token is the program, even when it looks like a switch.
        LookupCase{"/c:9 /c:3", "/c:", "3"}, LookupCase{"\"/c:9 x\" /c:4", "/c:", "4"},
        // First character exact, the rest in any case.
        LookupCase{"p /COUNT:5", "/count:", "5"}, LookupCase{"p \\count:5", "/count:", ""},
        // The short form never matches inside the long one.
        LookupCase{"p /count:5", "/c:", ""},
        // Nothing after the colon: the name itself.
        LookupCase{"p /count:", "/count:", "/count:"}, LookupCase{"p /f: x", "/f:", "/f:"},
        // A token starts after any run of blanks or control characters only.
        LookupCase{"p\t\t/f:a", "/f:", "a"}, LookupCase{"p x/f:a", "/f:", ""},
        // An unquoted value runs to the next blank; a tab does not end it.
        LookupCase{"p /f:a\tb c", "/f:", "a\tb"},
        // Quoted values: to a quote before a blank or the end, "" for a quote.
        LookupCase{"p /f:\"a b\" /c:1", "/f:", "a b"},
        LookupCase{"p /f:\"a \"\"b\"\"\"", "/f:", "a \"b\""},
        LookupCase{"p /f:\"a\"b c\" d", "/f:", "a\"b c"},
        LookupCase{"p /f:\"open ended", "/f:", "open ended"},
        // Trailing blanks are not part of a value; the first match wins.
        LookupCase{"p /f:\"a  \" /f:b", "/f:", "a"},
        // Text inside a quoted value is never a switch.
        LookupCase{"p /f:\"x /c:9\"", "/c:", ""}, LookupCase{"p \"x /c:9\" /c:2", "/c:", "2"},
        LookupCase{"p", "/c:", ""}, LookupCase{"", "/c:", ""}));

}  // namespace
