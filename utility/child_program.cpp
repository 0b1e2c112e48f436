#include "utility/child_program.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace utility {

namespace {

// The child starts with every signal at its default and none blocked,
// whatever the threads of this program have set up for themselves.
class SpawnAttributes {
  public:
    SpawnAttributes() {
        ::posix_spawnattr_init(&attributes_);
        sigset_t all;
        ::sigfillset(&all);
        sigset_t none;
        ::sigemptyset(&none);
        ::posix_spawnattr_setsigdefault(&attributes_, &all);
        ::posix_spawnattr_setsigmask(&attributes_, &none);
        ::posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    ~SpawnAttributes() { ::posix_spawnattr_destroy(&attributes_); }
    const posix_spawnattr_t* get() const { return &attributes_; }

  private:
    posix_spawnattr_t attributes_;
};

}  // namespace

ChildProgram::~ChildProgram() {
    poll();
}

std::error_code ChildProgram::start(const std::filesystem::path& program,
                                    const std::vector<std::string>& arguments) {
    if (running()) return std::make_error_code(std::errc::device_or_resource_busy);
    std::vector<std::string> texts;
    texts.push_back(program.string());
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    const SpawnAttributes attributes;
    pid_t pid = -1;
    const int error =
        ::posix_spawn(&pid, texts.front().c_str(), nullptr, attributes.get(), argv.data(), environ);
    if (error != 0) return {error, std::generic_category()};
    pid_ = pid;
    return {};
}

std::optional<int> ChildProgram::poll() {
    if (!running()) return std::nullopt;
    int status = 0;
    pid_t ended;
    while ((ended = ::waitpid(pid_, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    if (ended == 0) return std::nullopt;
    pid_ = -1;
    // Somebody else reaped it (a SIGCHLD set to be ignored): it has ended all the same.
    if (ended < 0) return -1;
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

}  // namespace utility
