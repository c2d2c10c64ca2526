#include <errno.h>
#include <fcntl.h>
#include <glib-unix.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "instance_guard.hpp"
#include "private_files.hpp"

namespace rizovor::platform {

namespace {

using Clock = std::chrono::steady_clock;

// A running instance answers within this time or counts as unreachable.
constexpr auto kHandoverTimeout = std::chrono::seconds(3);
// A launch has this long to hand its arguments over once connected.
constexpr guint kLaunchReadTimeoutMs = 1000;
// A running instance may still be between taking the lock and listening.
constexpr auto kConnectRetryFor = std::chrono::milliseconds(1500);

bool fill_address(const std::filesystem::path& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.native().size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.native().size());
    return true;
}

bool wait_for(int fd, short events, Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd entry{fd, events, 0};
    return ::poll(&entry, 1, static_cast<int>(left)) == 1 && (entry.revents & events);
}

bool send_all(int fd, std::string_view bytes, Clock::time_point deadline) {
    while (!bytes.empty()) {
        if (!wait_for(fd, POLLOUT, deadline)) return false;
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// Reads until a line end, the peer's end, the limit or the deadline.
std::string read_line(int fd, Clock::time_point deadline) {
    std::string text;
    char buffer[4096];
    while (text.size() <= kHandoverMaxBytes && text.find('\n') == std::string::npos) {
        if (!wait_for(fd, POLLIN, deadline)) break;
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

bool hand_over(const InstancePaths& paths, const std::vector<std::string>& arguments) {
    sockaddr_un address{};
    if (!fill_address(paths.socket, address)) return false;
    char* cwd = ::getcwd(nullptr, 0);
    const std::string message = encode_handover({arguments, cwd ? cwd : ""});
    std::free(cwd);

    const auto give_up = Clock::now() + kConnectRetryFor;
    while (true) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            const auto deadline = Clock::now() + kHandoverTimeout;
            const bool taken = send_all(fd, message, deadline) && read_line(fd, deadline) == kHandoverAck;
            ::close(fd);
            return taken;
        }
        ::close(fd);
        if (Clock::now() >= give_up) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}  // namespace

InstanceGuard::~InstanceGuard() { release(); }

InstanceRole InstanceGuard::claim(std::string_view bundle_id, const std::vector<std::string>& arguments,
                                  SecondInstanceHandler on_second_instance) {
    auto paths = instance_paths(bundle_id, g_getenv("XDG_RUNTIME_DIR"), g_get_user_cache_dir(), ::geteuid());
    if (!paths || !private_folder_of_this_user(paths->folder)) return InstanceRole::Unguarded;
    paths_ = *paths;

    lock_fd_ = ::open(paths_.lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock_fd_ < 0) return InstanceRole::Unguarded;
    if (::flock(lock_fd_, LOCK_EX | LOCK_NB) == 0) {
        on_second_instance_ = std::move(on_second_instance);
        listen_for_launches();
        return InstanceRole::Primary;
    }
    ::close(lock_fd_);
    lock_fd_ = -1;
    return hand_over(paths_, arguments) ? InstanceRole::HandedOver : InstanceRole::Unguarded;
}

void InstanceGuard::listen_for_launches() {
    sockaddr_un address{};
    if (!fill_address(paths_.socket, address)) return;
    ::unlink(paths_.socket.c_str());  // a crashed instance's socket; we hold the lock, so it is not in use
    listen_fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listen_fd_ < 0) return;
    if (::bind(listen_fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listen_fd_, 8) != 0) {
        ::close(listen_fd_);
        listen_fd_ = -1;
        return;
    }
    watch_ = g_unix_fd_add(listen_fd_, G_IO_IN, on_connection, this);
}

gboolean InstanceGuard::on_connection(gint fd, GIOCondition, gpointer self) {
    auto* guard = static_cast<InstanceGuard*>(self);
    const int client = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0) return G_SOURCE_CONTINUE;

    // Only launches by the same user may bring the window forward.
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::geteuid()) {
        ::close(client);
        return G_SOURCE_CONTINUE;
    }
    // Read as it arrives, between other events: a launch that connects and stays silent never holds the loop.
    auto& launch = guard->launches_.emplace_back();
    launch.guard = guard;
    launch.fd = client;
    launch.watch = g_unix_fd_add(client, GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR), on_launch_readable, &launch);
    launch.timeout = g_timeout_add(kLaunchReadTimeoutMs, on_launch_timeout, &launch);
    return G_SOURCE_CONTINUE;
}

gboolean InstanceGuard::on_launch_readable(gint fd, GIOCondition, gpointer data) {
    auto* launch = static_cast<PendingLaunch*>(data);
    char buffer[4096];
    while (true) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return G_SOURCE_CONTINUE;
        if (got > 0) launch->text.append(buffer, static_cast<std::size_t>(got));
        if (got <= 0 || launch->text.find('\n') != std::string::npos || launch->text.size() > kHandoverMaxBytes) break;
    }
    launch->watch = 0;  // this source ends with the return below
    launch->guard->finish(launch);
    return G_SOURCE_REMOVE;
}

gboolean InstanceGuard::on_launch_timeout(gpointer data) {
    auto* launch = static_cast<PendingLaunch*>(data);
    launch->timeout = 0;
    launch->guard->finish(launch);
    return G_SOURCE_REMOVE;
}

void InstanceGuard::finish(PendingLaunch* launch) {
    if (launch->watch) g_source_remove(launch->watch);
    if (launch->timeout) g_source_remove(launch->timeout);
    std::optional<Handover> handover;
    if (auto decoded = decode_handover(launch->text); decoded.ok()) {
        handover = std::move(decoded.value());
        // A few bytes on a fresh connection: the socket buffer takes them without waiting.
        (void)::send(launch->fd, kHandoverAck.data(), kHandoverAck.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    ::close(launch->fd);
    launches_.remove_if([launch](const PendingLaunch& pending) { return &pending == launch; });
    if (handover && on_second_instance_) on_second_instance_(*handover);
}

void InstanceGuard::release() {
    for (auto& launch : launches_) {
        if (launch.watch) g_source_remove(launch.watch);
        if (launch.timeout) g_source_remove(launch.timeout);
        ::close(launch.fd);
    }
    launches_.clear();
    if (watch_) g_source_remove(std::exchange(watch_, 0));
    if (listen_fd_ >= 0) {
        ::close(std::exchange(listen_fd_, -1));
        ::unlink(paths_.socket.c_str());
    }
    if (lock_fd_ >= 0) ::close(std::exchange(lock_fd_, -1));
}

}  // namespace rizovor::platform
