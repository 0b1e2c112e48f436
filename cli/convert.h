// redizi-engine convert: puzzle files and pasted layouts read by the
// program's own readers and written in one of its text forms or as a
// puzzle file.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "cli/options.h"

namespace cli {

// The puzzle in `bytes` (named `name`) written in `format`; nothing when
// the bytes hold no puzzle. A name ending in ".sdk", or bytes that begin
// like a puzzle file, are read as a puzzle file, anything else as text.
std::optional<std::string> convert_puzzle(std::string_view name, std::string_view bytes,
                                          std::string_view format);

// Converts each file of `options` (or `in`) and writes the results in order
// to `out`, or to the output file, which is replaced only when every input was
// read (until then it keeps its old contents). Returns 0, 1 when some input was
// not read or the output not written, 2 when the output is one of the inputs.
int run_convert(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace cli
