/*
 * Replaces one file with a copy of another so that the old contents survive any failure. The
 * source is opened and checked, then copied into a hidden temporary file in the destination's
 * folder. The temporary gets the source's permission bits, is flushed to disk and closed, and only
 * then is renamed over the destination. Any error after the temporary exists unlinks it.
 */
#include "utility/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "utility/file_descriptor.h"

namespace utility {

namespace {

// Reads in 64 KiB chunks until read returns 0, which is end of file. The inner loop sends the rest
// again after a short write, and an interrupted call is retried.
std::error_code copy_contents(int from, int to) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got == 0) return {};
        if (got < 0) {
            if (errno == EINTR) continue;
            return last_error();
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t written = ::write(to, buffer + done, static_cast<size_t>(got - done));
            if (written < 0) {
                if (errno == EINTR) continue;
                return last_error();
            }
            done += written;
        }
    }
}

// A destination that cannot be stat'ed, such as one that does not exist yet, counts as a different
// file.
bool same_file(const struct stat& source, const std::filesystem::path& destination) {
    struct stat info {};
    return ::stat(destination.c_str(), &info) == 0 && info.st_dev == source.st_dev &&
           info.st_ino == source.st_ino;
}

}  // namespace

std::error_code copy_file_replacing(const std::filesystem::path& source,
                                    const std::filesystem::path& destination) {
    FileDescriptor from(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (from.get() < 0) return last_error();
    struct stat info {};
    if (::fstat(from.get(), &info) != 0) return last_error();
    if (S_ISDIR(info.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    // Writing a file over itself would empty it.
    if (same_file(info, destination)) return {};

    // For /media/usb/app in process 1234 the temporary is /media/usb/.app.part-1234; being in the
    // same folder keeps the rename within one file system.
    std::string temporary_name(1, '.');
    temporary_name.append(destination.filename().string()).append(".part-");
    temporary_name.append(std::to_string(::getpid()));
    std::filesystem::path temporary = destination;
    temporary.replace_filename(temporary_name);
    FileDescriptor to(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (to.get() < 0) return last_error();
    std::error_code error = copy_contents(from.get(), to.get());
    if (!error && ::fchmod(to.get(), info.st_mode & 07777) != 0) error = last_error();
    // A removable drive may be pulled soon after: the copy is on it before it counts.
    if (!error && ::fsync(to.get()) != 0) error = last_error();
    if (const std::error_code close_error = to.close(); !error) error = close_error;
    if (!error && ::rename(temporary.c_str(), destination.c_str()) != 0) error = last_error();
    if (error) ::unlink(temporary.c_str());
    return error;
}

}  // namespace utility
