#include <fcntl.h>
#include <stdio.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cerrno>
#include <system_error>
#include <utility>
#include <vector>

#include "private_files.hpp"

namespace fs = std::filesystem;

namespace rizovor {

namespace {

std::string os_error_text(int error_number) { return std::generic_category().message(error_number); }

bool process_running(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

}  // namespace

Status create_private_folders(const fs::path& folder) {
    std::vector<fs::path> missing;
    for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
        struct stat info {};
        if (::stat(at.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) return fail(os_error_text(ENOTDIR));
            break;
        }
        if (errno != ENOENT) return fail(os_error_text(errno));
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) return fail(os_error_text(errno));
    }
    return Ok{};
}

Status write_private_file(const fs::path& target, std::string_view text) {
    static std::atomic<unsigned> counter{0};
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder / temp_file_name(target.filename().string(), ::getpid(), counter++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno != EEXIST) return fail(os_error_text(errno));
    }
    if (fd < 0) return fail(os_error_text(EEXIST));

    auto abandon = [&](int error_number) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return fail(os_error_text(error_number));
    };
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon(errno);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return abandon(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return abandon(errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) return abandon(errno);
    return Ok{};
}

Result<fs::path> create_private_temp_file(const fs::path& folder, std::string_view prefix) {
    if (auto made = create_private_folders(folder); !made) return Error{made.error()};
    std::string pattern = (folder / (std::string(prefix) + "XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);  // 0600
    if (fd < 0) return fail(os_error_text(errno));
    ::close(fd);
    return fs::path(pattern);
}

Result<fs::path> create_private_temp_folder(const fs::path& parent, std::string_view prefix) {
    if (auto made = create_private_folders(parent); !made) return Error{made.error()};
    std::string pattern = (parent / (std::string(prefix) + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) return fail(os_error_text(errno));  // 0700
    return fs::path(pattern);
}

Result<bool> make_private_folder(const fs::path& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return fail(os_error_text(errno));
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool private_folder_of_this_user(const fs::path& folder) {
    if (!create_private_folders(folder)) return false;
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

Result<std::optional<NewPrivateFile>> NewPrivateFile::create(const fs::path& path, bool executable) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, executable ? 0700 : 0600);
    if (fd < 0) {
        if (errno == EEXIST) return std::optional<NewPrivateFile>();
        return fail(os_error_text(errno));
    }
    return std::optional<NewPrivateFile>(NewPrivateFile(fd));
}

NewPrivateFile::~NewPrivateFile() {
    if (fd_ >= 0) ::close(fd_);
}

Status NewPrivateFile::write(std::string_view bytes) {
    if (fd_ < 0) return fail(os_error_text(EBADF));
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t put = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            return fail(os_error_text(errno));
        }
        done += static_cast<std::size_t>(put);
    }
    return Ok{};
}

Status NewPrivateFile::close() {
    if (fd_ < 0) return fail(os_error_text(EBADF));
    const int closed = ::close(std::exchange(fd_, -1));
    if (closed != 0) return fail(os_error_text(errno));
    return Ok{};
}

Status publish_download(const fs::path& temp, const fs::path& target, bool replace) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::chmod(temp.c_str(), 0666 & ~mask) != 0) return fail(os_error_text(errno));
    const unsigned flags = replace ? 0 : RENAME_NOREPLACE;
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), flags) != 0) return fail(os_error_text(errno));
    return Ok{};
}

std::optional<std::string> read_small_regular_file(const fs::path& path, std::size_t max_bytes) {
    // Non-blocking, so opening a pipe with no writer returns at once; the type check then refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::uint64_t>(info.st_size) > max_bytes) {
        return std::nullopt;
    }
    // The file may grow after the size check: room for one byte more than the limit tells.
    std::string text(max_bytes + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        const ssize_t got = ::read(fd, text.data() + done, text.size() - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
        if (done > max_bytes) return std::nullopt;
    }
    text.resize(done);
    return text;
}

void keep_private(const fs::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || info.st_uid != ::geteuid()) return;
    if (S_ISDIR(info.st_mode) && (info.st_mode & 077) != 0) ::chmod(path.c_str(), info.st_mode & 0700);
    if (S_ISREG(info.st_mode) && (info.st_mode & 077) != 0) ::chmod(path.c_str(), info.st_mode & 0600);
}

std::size_t remove_stale_temp_files(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string target_name = target.filename().string();
    std::size_t removed = 0;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const auto owner = temp_file_owner(it->path().filename().string(), target_name);
        if (!owner || (*owner != ::getpid() && process_running(*owner))) continue;
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace rizovor
