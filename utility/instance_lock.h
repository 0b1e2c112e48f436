// A named lock held while a program runs, in place of a named system mutex:
// a lock file in the runtime folder, held with a shared flock so that any
// number of instances can hold it at once and another program can still ask
// whether one is running.
#pragma once

#include <filesystem>
#include <string_view>

namespace utility {

class InstanceLock {
  public:
    // Takes the lock named `name` in `folder`. Failing to take it never stops
    // the caller: held() then answers false.
    InstanceLock(const std::filesystem::path& folder, std::string_view name);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    bool held() const { return descriptor_ >= 0; }

  private:
    int descriptor_ = -1;
};

// The lock file for `name` in `folder`: the name with "/" and NUL replaced,
// then ".lock". In the shared /tmp the user's id is added, so that the lock
// belongs to one user's session as a mutex would.
std::filesystem::path instance_lock_file(const std::filesystem::path& folder,
                                         std::string_view name);

// Whether some process holds the lock `name` in `folder`.
bool is_instance_running(const std::filesystem::path& folder, std::string_view name);

}  // namespace utility
