#include "utility/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

namespace utility {

namespace {

// Never follows a link someone placed in a shared folder; a lock file of
// another user can still be locked through a read-only descriptor.
int open_lock_file(const std::filesystem::path& file) {
    int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) descriptor = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    return descriptor;
}

}  // namespace

std::filesystem::path instance_lock_file(const std::filesystem::path& folder,
                                         std::string_view name) {
    std::string file_name(name);
    for (char& c : file_name)
        if (c == '/' || c == '\0') c = '_';
    if (folder == "/tmp") {
        file_name += '-';
        file_name += std::to_string(::getuid());
    }
    return folder / (file_name + ".lock");
}

InstanceLock::InstanceLock(const std::filesystem::path& folder, std::string_view name) {
    const int descriptor = open_lock_file(instance_lock_file(folder, name));
    if (descriptor < 0) return;
    if (::flock(descriptor, LOCK_SH | LOCK_NB) != 0) {
        ::close(descriptor);
        return;
    }
    descriptor_ = descriptor;
}

InstanceLock::~InstanceLock() {
    // Closing the descriptor releases the lock; the file stays for the next run.
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool is_instance_running(const std::filesystem::path& folder, std::string_view name) {
    const int descriptor = open_lock_file(instance_lock_file(folder, name));
    if (descriptor < 0) return false;
    const bool running = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    ::close(descriptor);
    return running;
}

}  // namespace utility
