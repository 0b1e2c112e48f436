#include "app/window/portable_copy_command.h"

#include "app/window/main_window.h"
#include "dialogs/portable_install.h"
#include "utility/drives.h"
#include "utility/program_files.h"
#include "utility/special_folders.h"

namespace app::window {

void make_portable_copy(QWidget* parent, const MainWindowServices& services) {
    // The program copies itself, whatever name it was started by; installed,
    // its shipped files lie in the program folder apart from it.
    const dialogs::PortableSources sources{
        utility::own_program_file().value_or(std::filesystem::path()),
        services.options.program_folder, services.settings_folder, services.documents_folder};
    dialogs::MakePortableCopy(parent, sources, utility::system_drives(),
                              utility::home_folder().value_or(std::filesystem::path("/")));
}

}  // namespace app::window
