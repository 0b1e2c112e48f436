// Controls and keys that no command takes: each gives the error beep.
#pragma once

namespace app::window {

// A control whose command is still to come: error beep.
void later_command(int control_number, bool right);
// A key the board passes on that no command takes: error beep.
void later_key(int key_code);

}  // namespace app::window
