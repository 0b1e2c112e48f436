// Writes the built-in Language files into a folder at build time, so that an
// installed program finds them in its shared folder instead of writing them
// there on its first start.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "dialogs/language_list.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: write_language_files FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    dialogs::write_missing_builtin_files(folder);
    return 0;
}
