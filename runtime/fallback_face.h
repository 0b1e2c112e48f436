// The face that stands in for any font the machine does not have: clean, and
// with every glyph of the code pages the symbols use. Installed everywhere
// the program is (fonts-dejavu-core).
#pragma once

namespace runtime {

inline constexpr const char* kFallbackFace = "DejaVu Sans";

}  // namespace runtime
