#include <gtest/gtest.h>

#include <string>

#include "single_instance.hpp"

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

TEST(SingleInstance, PathsFollowTheRuntimeFolder) {
    const auto runtime = rizovor::instance_paths("com.zezazuze.rizovor.desktop", "/run/user/1000", 1000);
    ASSERT_TRUE(runtime.ok());
    EXPECT_EQ(runtime->folder, "/run/user/1000/com.zezazuze.rizovor.desktop");
    EXPECT_EQ(runtime->socket, "/run/user/1000/com.zezazuze.rizovor.desktop/instance.sock");
    EXPECT_EQ(runtime->lock, "/run/user/1000/com.zezazuze.rizovor.desktop/instance.lock");

    const std::string too_long = "/" + std::string(100, 'r');
    for (const char* runtime_dir : {static_cast<const char*>(nullptr), "", "relative/dir", too_long.c_str()}) {
        const auto fallback = rizovor::instance_paths("com.zezazuze.rizovor.desktop", runtime_dir, 42);
        ASSERT_TRUE(fallback.ok());
        EXPECT_EQ(fallback->folder, "/tmp/com.zezazuze.rizovor.desktop-42") << (runtime_dir ? runtime_dir : "null");
    }
    for (const char* bad : {"", "../etc", "a/b", "a b"}) EXPECT_FALSE(rizovor::instance_paths(bad, "/run/user/1", 1).ok());
}

}  // namespace
