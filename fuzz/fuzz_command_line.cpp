// libFuzzer target for the command line. The input is the arguments separated
// by NUL bytes. Every switch value must read back from the raw command line
// built of them, and the options must keep to their rules.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/start_options.h"
#include "app/switch_lookup.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments = {"/opt/redizi/redizi"};
    for (std::size_t begin = 0; begin <= input.size();) {
        const std::size_t end = std::min(input.find('\0', begin), input.size());
        arguments.push_back(input.substr(begin, end - begin));
        begin = end + 1;
    }
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());

    // A single "/f:" argument whose value has no trailing blanks reads back whole.
    if (arguments.size() == 2 && arguments[1].starts_with("/f:") && !arguments[1].ends_with(' ')) {
        const std::string line = app::raw_command_line(pointers);
        const std::string value = arguments[1].substr(3);
        require(app::find_switch(line, "/f:") == (value.empty() ? "/f:" : value));
    }

    const app::StartOptions options =
        app::parse_start_options(pointers, "/nonexistent/redizi/", "/nonexistent/work");
    require(!options.play_list.empty());
    require(options.language.size() <= app::kLanguageWidth);
    if (options.batch_count != 0) {
        const std::string& level = options.level;
        const std::int32_t number = app::read_whole_number(level);
        require(level == "*" || (number >= 1 && number <= 9) || (number >= 17 && number <= 50));
        require(!options.output_file.empty() && !options.template_name.empty());
    }
    return 0;
}
