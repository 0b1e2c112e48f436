/*
 * Reads small files whole and replaces files so that readers see only the old or the new contents.
 * replace_file_atomically follows a symbolic link to its target and records the target's mode and
 * owner. It creates an exclusive temporary file in the same folder, copies those attributes onto
 * it, then writes and fsyncs the contents. It renames the file over the target and fsyncs the
 * folder so the rename itself is kept; any failure before the rename unlinks the temporary file.
 */
#include "utility/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>

#include "utility/file_descriptor.h"

namespace utility {

namespace {

// Loops because write may store fewer bytes than asked; EINTR is retried, and any other error
// returns with the data partly written.
std::error_code write_all(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return last_error();
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// The file a write really goes to: the end of a chain of symbolic links.
std::filesystem::path write_target(const std::filesystem::path& file) {
    std::error_code error;
    // A regular or missing path is used as given; only a link is resolved, and if resolving fails
    // the given path is kept.
    if (!std::filesystem::is_symlink(file, error)) return file;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(file, error);
    return error ? file : resolved;
}

// Creates an unused temporary file beside `target`; mode 0666 less the umask.
int create_temporary(const std::filesystem::path& target, std::filesystem::path& name) {
    // The name is '.', the target name, '.tmp-', the pid, '-' and a number: for seed 9000 the
    // first try for hive.ini in process 4242 is .hive.ini.tmp-4242-9000.
    const auto seed = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    std::string prefix(1, '.');
    prefix.append(target.filename().string()).append(".tmp-");
    prefix.append(std::to_string(::getpid())).append(1, '-');
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        std::string file_name = prefix;
        file_name.append(std::to_string(seed + attempt));
        name = target;
        name.replace_filename(file_name);
        // O_EXCL makes creation fail with EEXIST when the name is taken, so an existing file is
        // never opened; any other error ends the search at once with errno set.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    // After 100 taken names errno is set so that the caller's last_error reports EEXIST.
    errno = EEXIST;
    return -1;
}

void sync_folder_of(const std::filesystem::path& file) {
    // A bare file name lies in the current folder.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // the rename is done; a failure here cannot be undone
    ::close(fd);
}

std::error_code fill_temporary(int fd, std::string_view contents,
                               const std::optional<struct stat>& old) {
    if (old) {
        // The mask 07777 keeps the permission bits including setuid, setgid and sticky, and drops
        // the file type bits.
        if (::fchmod(fd, old->st_mode & 07777) != 0) return last_error();
        // Only root can give the file back to another owner; others keep their own.
        if ((old->st_uid != ::geteuid() || old->st_gid != ::getegid()) &&
            ::fchown(fd, old->st_uid, old->st_gid) != 0 && errno != EPERM)
            return last_error();
    }
    if (const std::error_code error = write_all(fd, contents)) return error;
    // The contents reach the disk before the rename lets the name point at them.
    if (::fsync(fd) != 0) return last_error();
    return {};
}

}  // namespace

std::error_code read_whole_file(const std::filesystem::path& file, std::string& out,
                                std::size_t max_bytes) {
    out.clear();
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return last_error();
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return last_error();
    // A folder can be opened for reading, so it is refused explicitly.
    if (S_ISDIR(info.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0) return {};
        if (got < 0) {
            if (errno == EINTR) continue;
            const std::error_code error = last_error();
            out.clear();
            return error;
        }
        // The limit is checked before appending: with max_bytes 100, 80 bytes read and 30 more
        // arriving, the call fails with file_too_large and out is left empty.
        if (out.size() + static_cast<std::size_t>(got) > max_bytes) {
            out.clear();
            return std::make_error_code(std::errc::file_too_large);
        }
        out.append(buffer, static_cast<std::size_t>(got));
    }
}

std::error_code replace_file_atomically(const std::filesystem::path& file,
                                        std::string_view contents) {
    const std::filesystem::path target = write_target(file);
    std::optional<struct stat> old;
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        // Only a regular file may be replaced, so a folder, device or pipe gives invalid_argument;
        // a missing file (ENOENT) becomes a new file.
        if (!S_ISREG(info.st_mode)) return std::make_error_code(std::errc::invalid_argument);
        old = info;
    } else if (errno != ENOENT) {
        return last_error();
    }

    std::filesystem::path temporary;
    FileDescriptor fd(create_temporary(target, temporary));
    if (fd.get() < 0) return last_error();
    std::error_code error = fill_temporary(fd.get(), contents, old);
    // A close error is reported only when nothing failed earlier, so the first error wins.
    if (const std::error_code close_error = fd.close(); !error) error = close_error;
    // Because the temporary file lies beside the target, rename replaces the target in one step.
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) error = last_error();
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    // Runs only after a successful rename; its own failure is not reported.
    sync_folder_of(target);
    return {};
}

}  // namespace utility
