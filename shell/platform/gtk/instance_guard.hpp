#pragma once

#include <glib.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform.hpp"

namespace rizovor::platform {

// One running instance per user: a lock file held for the process's life plus a Unix socket that
// takes later launches' hand-overs. The kernel drops the lock when a process dies, so leftovers of
// a crashed instance never block a start.
class InstanceGuard {
public:
    InstanceGuard() = default;
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    InstanceRole claim(std::string_view bundle_id, const std::vector<std::string>& arguments,
                       SecondInstanceHandler on_second_instance);
    // Gives the guard up so a new process can take it (the restart).
    void release();

private:
    static gboolean on_connection(gint fd, GIOCondition, gpointer self);
    void listen_for_launches();

    InstancePaths paths_;
    int lock_fd_ = -1;
    int listen_fd_ = -1;
    guint watch_ = 0;
    SecondInstanceHandler on_second_instance_;
};

}  // namespace rizovor::platform
