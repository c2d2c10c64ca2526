#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "result.hpp"

namespace rizovor {

// The user's own files (the configuration, the web view's data with its bearer token) are readable
// by the user alone. The file operations are the platform layer's (platform/posix on Linux); the
// names of temporary files are decided here.

// ".<target>.<pid>.<n>.tmp": a store's temporary file beside its target.
std::string temp_file_name(std::string_view target_name, long pid, unsigned n);
// The process that made `file_name` as a temporary file for `target_name`, or nothing if it is not one.
std::optional<long> temp_file_owner(std::string_view file_name, std::string_view target_name);

// Creates `folder` with its missing ancestors; each folder made here is private (0700).
Status create_private_folders(const std::filesystem::path& folder);
// Writes `text` to a fresh private (0600) temporary file beside `target`, flushes it, then renames it
// over `target`, so an interrupted store leaves the old file or the new one, never a part.
Status write_private_file(const std::filesystem::path& target, std::string_view text);
// A new empty private (0600) file in `folder` (made private if missing), named `prefix` + a unique tail.
Result<std::filesystem::path> create_private_temp_file(const std::filesystem::path& folder, std::string_view prefix);
// Publishes a finished download kept under `temp` as `target`, readable as the user's umask allows.
// Without `replace` an existing `target` is never touched (the call fails and `temp` stays).
Status publish_download(const std::filesystem::path& temp, const std::filesystem::path& target, bool replace);
// A fresh private (0700) folder in `parent` (made private if missing), named `prefix` + a unique tail.
Result<std::filesystem::path> create_private_temp_folder(const std::filesystem::path& parent, std::string_view prefix);
// Makes `folder` private (0700) when nothing is there; false when what is there is not a folder (a link
// counts as not a folder).
Result<bool> make_private_folder(const std::filesystem::path& folder);

// True when `folder` (made private with its missing ancestors first) is a folder, not a link, owned by
// this user and closed to everyone else: a folder someone else made first, as anyone can in /tmp, or one
// opened to others is never trusted with a socket or lock.
bool private_folder_of_this_user(const std::filesystem::path& folder);

// A file made new for writing, private (0700 when `executable`, else 0600): never an existing name,
// never through a link. Closed at the end of its life when close() was not called.
class NewPrivateFile {
public:
    // Nothing when the name is taken.
    static Result<std::optional<NewPrivateFile>> create(const std::filesystem::path& path, bool executable);
    NewPrivateFile(NewPrivateFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    NewPrivateFile& operator=(NewPrivateFile&&) = delete;
    ~NewPrivateFile();
    Status write(std::string_view bytes);
    Status close();

private:
    explicit NewPrivateFile(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// The whole text of a regular file of at most `max_bytes` (a link to one counts); nothing for anything
// else there (missing, a folder, a pipe, a device, bigger). Never waits on a pipe or a device.
std::optional<std::string> read_small_regular_file(const std::filesystem::path& path, std::size_t max_bytes);

// Narrows an existing file to 0600 or folder to 0700 when it is ours and not a link; anything else is left.
void keep_private(const std::filesystem::path& path);
// Removes the temporary files of write_private_file for `target` whose process no longer runs (or is
// this one, at start); returns how many.
std::size_t remove_stale_temp_files(const std::filesystem::path& target);

}  // namespace rizovor
