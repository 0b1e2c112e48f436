/*
 * Implements the network check and the desktop's opening of pages and files for the language
 * services.
 */
#include "app/window/program_services.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <string>

#include "runtime/desktop.h"

namespace app::window {

bool NetworkState::offline() const {
    // When the variable is set, only "1" means offline; any other value means online, without
    // checking the interfaces.
    if (const char* forced = std::getenv("REDIZI_OFFLINE"); forced != nullptr)
        return std::string_view(forced) == "1";
    ifaddrs* interfaces = nullptr;
    // If the interfaces cannot be listed, the machine counts as online.
    if (::getifaddrs(&interfaces) != 0) return false;
    bool connected = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next)
        if ((entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0)
            connected = true;
    ::freeifaddrs(interfaces);
    return !connected;
}

void DesktopPages::open_address(std::string_view address) {
    runtime::open_address(std::string(address));
}

void DesktopPages::open_file(const std::filesystem::path& file) {
    runtime::open_document(file.string());
}

}  // namespace app::window
