/*
 * Starts a program detached from this process, optionally under another user account, and still
 * reports whether the exec succeeded. start_detached builds argv and envp before forking and opens
 * a close-on-exec pipe. A middle process starts a new session, forks the program and exits at
 * once; the grandchild resets its signals, switches account and execs. The parent reaps the middle
 * process and reads the pipe: end of file means the exec worked, while an int on it is the errno
 * of the failure.
 */
#include "utility/detached_start.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

extern char** environ;

namespace utility {

namespace {

std::error_code last_error() {
    return {errno, std::generic_category()};
}

// argv and envp, built before fork: the child may only make async-signal-safe calls.
struct ExecImage {
    // The strings own the text and argv and envp point into them, so the string vectors must not
    // change after the pointers are taken.
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::vector<char*> argv;
    std::vector<char*> envp;
};

// True only for an entry of the form name=value: "HOME=/x" names HOME, but "HOMEDIR=/x" does not,
// since its byte after "HOME" is 'D'.
bool names_variable(std::string_view entry, std::string_view name) {
    return entry.size() > name.size() && entry.starts_with(name) && entry[name.size()] == '=';
}

std::vector<std::string> child_environment(const std::optional<UserAccount>& run_as) {
    std::vector<std::string> replaced;
    // HOME, USER and LOGNAME are replaced only when an account with a name is given; otherwise the
    // inherited environment passes through unchanged.
    if (run_as && !run_as->name.empty()) {
        replaced.push_back("HOME=" + run_as->home);
        replaced.push_back("USER=" + run_as->name);
        replaced.push_back("LOGNAME=" + run_as->name);
    }
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text = *entry;
        const bool overridden =
            !replaced.empty() && (names_variable(text, "HOME") || names_variable(text, "USER") ||
                                  names_variable(text, "LOGNAME"));
        if (!overridden) environment.emplace_back(text);
    }
    // The replacements are added last, after every inherited entry of those names has been
    // dropped.
    environment.insert(environment.end(), replaced.begin(), replaced.end());
    return environment;
}

ExecImage exec_image(const StartRequest& request) {
    ExecImage image;
    image.arguments.push_back(request.program.string());
    image.arguments.insert(image.arguments.end(), request.arguments.begin(),
                           request.arguments.end());
    image.environment = child_environment(request.run_as);
    for (std::string& argument : image.arguments) image.argv.push_back(argument.data());
    image.argv.push_back(nullptr);
    for (std::string& variable : image.environment) image.envp.push_back(variable.data());
    image.envp.push_back(nullptr);
    return image;
}

[[noreturn]] void fail_to_parent(int report_fd) {
    // errno is taken before the write can change it; the write's result is ignored, as the process
    // exits next whatever happens.
    const int error = errno;
    [[maybe_unused]] const ssize_t ignored = ::write(report_fd, &error, sizeof error);
    ::_exit(127);
}

// In the grandchild: a clean signal state, the account switch, then exec.
[[noreturn]] void become_program(const StartRequest& request, const ExecImage& image,
                                 int report_fd) {
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    // Every handler returns to the default; signals that sigaction refuses, such as SIGKILL and
    // SIGSTOP, simply fail.
    for (int signal_number = 1; signal_number < NSIG; ++signal_number)
        ::sigaction(signal_number, &default_action, nullptr);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    if (const std::optional<UserAccount>& account = request.run_as) {
        // Groups first, then gid, then uid: once the uid is dropped the process may no longer
        // change its groups or gid.
        if (::setgroups(account->groups.size(), account->groups.data()) != 0 ||
            ::setgid(account->gid) != 0 || ::setuid(account->uid) != 0)
            fail_to_parent(report_fd);
        // The switch must have taken effect for both the real and the effective uid; otherwise
        // EPERM is reported.
        if (::getuid() != account->uid || ::geteuid() != account->uid) {
            errno = EPERM;
            fail_to_parent(report_fd);
        }
    }
    ::execve(image.argv[0], image.argv.data(), image.envp.data());
    // execve returns only on failure, with errno set.
    fail_to_parent(report_fd);
}

}  // namespace

std::error_code start_detached(const StartRequest& request) {
    const ExecImage image = exec_image(request);
    int report[2];
    // O_CLOEXEC closes the write end by itself at a successful exec, which is how the parent tells
    // success from failure.
    if (::pipe2(report, O_CLOEXEC) != 0) return last_error();

    // The middle process starts a new session, forks the program and ends at
    // once; the program is then adopted by init, which reaps it.
    const pid_t middle = ::fork();
    if (middle < 0) {
        const std::error_code error = last_error();
        ::close(report[0]);
        ::close(report[1]);
        return error;
    }
    // setsid makes the middle process, and the program it forks, leave the caller's session and
    // controlling terminal.
    if (middle == 0) {
        ::close(report[0]);
        ::setsid();
        const pid_t program = ::fork();
        // A failed second fork is reported through the pipe like a failed exec.
        if (program < 0) fail_to_parent(report[1]);
        if (program == 0) become_program(request, image, report[1]);
        ::_exit(0);
    }

    ::close(report[1]);
    int status = 0;
    // Reaps the middle process, which exits at once, retrying if interrupted; the grandchild is
    // never waited for here.
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes on a successful exec; otherwise it carries errno.
    int child_error = 0;
    ssize_t got;
    // read returns only once every copy of the write end is closed: the middle one at its exit,
    // the grandchild's at exec or exit. An exec of a missing file, for example, delivers ENOENT
    // here.
    while ((got = ::read(report[0], &child_error, sizeof child_error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    // A full int is a reported errno; an empty or short read counts as no report.
    if (got == static_cast<ssize_t>(sizeof child_error))
        return {child_error, std::generic_category()};
    // With no error on the pipe, a middle process that did not exit normally with status 0 is
    // reported as no_child_process.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::make_error_code(std::errc::no_child_process);
    return {};
}

}  // namespace utility
