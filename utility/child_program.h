// A program started as our own child, so that we can learn when it has ended
// and with what exit status, without blocking: the caller asks from time to
// time. The arguments reach the program as they are; no shell is involved.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace utility {

class ChildProgram {
  public:
    ChildProgram() = default;
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;
    // A child still running is left to run; it is reaped when we end.
    ~ChildProgram();

    // Starts `program` with `arguments` after its own name: the error of the
    // start (a missing or non-executable program) when it could not run.
    // Refused while an earlier child still runs.
    std::error_code start(const std::filesystem::path& program,
                          const std::vector<std::string>& arguments);

    bool running() const { return pid_ > 0; }
    // Once the child has ended: its exit status (128 + the signal that ended
    // it); nullopt while it runs or when none was started. Never blocks.
    std::optional<int> poll();

  private:
    pid_t pid_ = -1;
};

}  // namespace utility
