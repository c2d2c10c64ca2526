#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "private_files.hpp"
#include "single_instance.hpp"
#include "support/temp_folder.hpp"

using rizovor::decode_handover;
using rizovor::encode_handover;
using rizovor::Handover;

namespace {

TEST(SingleInstance, HandoverRoundTrips) {
    const Handover cases[] = {
        {{"/usr/bin/rizovor-desktop"}, "/home/ana"},
        {{"rizovor-desktop", "--flag", "with space", "quote\"and\\slash", "line\nbreak", "ünïcode"}, "/tmp/a b"},
        {{}, ""},
    };
    for (const auto& handover : cases) {
        const std::string message = encode_handover(handover);
        EXPECT_TRUE(message.ends_with('\n'));
        EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line only";
        const auto decoded = decode_handover(message);
        ASSERT_TRUE(decoded.ok()) << decoded.error();
        EXPECT_EQ(decoded->argv, handover.argv);
        EXPECT_EQ(decoded->cwd, handover.cwd);
    }
}

TEST(SingleInstance, ArgumentsThatAreNotUtf8StillMakeAHandover) {
    const auto decoded = decode_handover(encode_handover({{"a\xff" "b"}, "/x\xfe"}));
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    ASSERT_EQ(decoded->argv.size(), 1u);
    EXPECT_TRUE(decoded->argv[0].starts_with("a"));
}

TEST(SingleInstance, MalformedHandoversAreRejected) {
    const char* cases[] = {
        "",
        "{\"argv\":[],\"cwd\":\"/\"}",  // no line end: cut off
        "not json\n",
        "[1]\n",
        "{\"cwd\":\"/\"}\n",
        "{\"argv\":[],\"cwd\":3}\n",
        "{\"argv\":[1],\"cwd\":\"/\"}\n",
        "{\"argv\":\"x\",\"cwd\":\"/\"}\n",
    };
    for (const char* message : cases) EXPECT_FALSE(decode_handover(message).ok()) << message;
    EXPECT_FALSE(decode_handover(std::string(rizovor::kHandoverMaxBytes + 1, ' ')).ok());
}

TEST(SingleInstance, PathsFollowTheRuntimeFolderElseTheUsersOwnCache) {
    const auto runtime = rizovor::instance_paths("com.zezazuze.rizovor.desktop", "/run/user/1000", "/home/u/.cache", 1000);
    ASSERT_TRUE(runtime.ok());
    EXPECT_EQ(runtime->folder, "/run/user/1000/com.zezazuze.rizovor.desktop");
    EXPECT_EQ(runtime->socket, "/run/user/1000/com.zezazuze.rizovor.desktop/instance.sock");
    EXPECT_EQ(runtime->lock, "/run/user/1000/com.zezazuze.rizovor.desktop/instance.lock");

    const std::string too_long = "/" + std::string(100, 'r');
    struct Case {
        const char* runtime;
        const char* cache;
        const char* folder;
    };
    const Case cases[] = {
        // Without a runtime folder, never a name in /tmp that another user could take first.
        {nullptr, "/home/u/.cache", "/home/u/.cache/com.zezazuze.rizovor.desktop"},
        {"", "/home/u/.cache", "/home/u/.cache/com.zezazuze.rizovor.desktop"},
        {"relative/dir", "/home/u/.cache", "/home/u/.cache/com.zezazuze.rizovor.desktop"},
        {too_long.c_str(), "/home/u/.cache", "/home/u/.cache/com.zezazuze.rizovor.desktop"},
        {nullptr, nullptr, "/tmp/com.zezazuze.rizovor.desktop-42"},
        {nullptr, "relative/cache", "/tmp/com.zezazuze.rizovor.desktop-42"},
        {nullptr, too_long.c_str(), "/tmp/com.zezazuze.rizovor.desktop-42"},
    };
    for (const auto& c : cases) {
        const auto paths = rizovor::instance_paths("com.zezazuze.rizovor.desktop", c.runtime, c.cache, 42);
        ASSERT_TRUE(paths.ok());
        EXPECT_EQ(paths->folder, c.folder) << (c.runtime ? c.runtime : "null") << " " << (c.cache ? c.cache : "null");
    }
    for (const char* bad : {"", "../etc", "a/b", "a b"}) {
        EXPECT_FALSE(rizovor::instance_paths(bad, "/run/user/1", "/home/u/.cache", 1).ok());
    }
}

// The folder the guard would use in /tmp (no runtime folder, no usable cache folder) can be made first
// by anyone: only one of this user's, closed to others, holds the socket.
TEST(SingleInstance, TheGuardsFolderIsTrustedOnlyWhenItIsThisUsersAndClosedToOthers) {
    namespace fs = std::filesystem;
    rizovor::testing::TempFolder temp;
    const fs::path fresh = temp / "missing" / "com.zezazuze.rizovor.desktop-42";
    EXPECT_TRUE(rizovor::private_folder_of_this_user(fresh));
    EXPECT_EQ(fs::status(fresh).permissions() & fs::perms::all, fs::perms::owner_all);

    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case refused[] = {
        {"open to everyone", [](const fs::path& at) { fs::create_directory(at); ::chmod(at.c_str(), 0777); }},
        {"readable by others", [](const fs::path& at) { fs::create_directory(at); ::chmod(at.c_str(), 0755); }},
        {"open to the group", [](const fs::path& at) { fs::create_directory(at); ::chmod(at.c_str(), 0770); }},
        {"a link to a private folder",
         [&](const fs::path& at) { fs::create_directory_symlink(fresh, at); }},
        {"a file", [](const fs::path& at) { rizovor::testing::write_bytes(at, ""); }},
    };
    for (const auto& c : refused) {
        const fs::path at = temp / c.name;
        c.make(at);
        EXPECT_FALSE(rizovor::private_folder_of_this_user(at)) << c.name;
    }

    // Another user's folder needs a second user: as root, the folder is given to nobody.
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || !nobody) GTEST_SKIP() << "another user's folder needs root";
    const fs::path theirs = temp / "theirs";
    fs::create_directory(theirs);
    ::chmod(theirs.c_str(), 0700);
    ASSERT_EQ(::chown(theirs.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    EXPECT_FALSE(rizovor::private_folder_of_this_user(theirs));
}

}  // namespace
