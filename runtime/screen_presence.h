// Whether a person can see the program's windows.
#pragma once

namespace runtime {

// True on a platform nobody sees (offscreen, minimal): a modal window there
// would wait for ever, so messages go to standard error instead.
bool nobody_sees_the_screen();

}  // namespace runtime
