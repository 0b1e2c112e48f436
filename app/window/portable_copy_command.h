// The About window's copy button: a portable copy of the running program,
// its shipped files, settings and documents, onto a drive the user picks.
#pragma once

class QWidget;

namespace app::window {

struct MainWindowServices;

void make_portable_copy(QWidget* parent, const MainWindowServices& services);

}  // namespace app::window
