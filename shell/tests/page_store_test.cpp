#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "page_store.hpp"

namespace fs = std::filesystem;
using rizovor::serve_page;

namespace {

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(PageStore, EveryBuiltAssetRoundTrips) {
    const fs::path root = RIZOVOR_ASSET_DIR;
    int count = 0;
    for (const auto& file : fs::recursive_directory_iterator(root)) {
        if (!file.is_regular_file() || file.path().filename().string().front() == '.') continue;
        const std::string path = "/" + fs::relative(file.path(), root).generic_string();
        const auto response = serve_page(rizovor::page_store_entries(), path);
        ASSERT_EQ(response.status, 200) << path;
        EXPECT_EQ(response.body, read_file(file.path())) << path;
        ++count;
    }
    EXPECT_EQ(count, static_cast<int>(rizovor::page_store_entries().size()));
    EXPECT_GE(count, 2);
}

TEST(PageStore, HtmlDocumentsCarryTheContentPolicy) {
    for (const char* path : {"/index.html", "/demo/index.html", "/demo/index.html?demo=1", "/"}) {
        const auto response = serve_page(rizovor::page_store_entries(), path);
        ASSERT_EQ(response.status, 200) << path;
        EXPECT_EQ(response.content_type, "text/html; charset=utf-8") << path;
        ASSERT_TRUE(response.content_security_policy.has_value()) << path;
        EXPECT_NE(response.content_security_policy->find("frame-ancestors 'none'"), std::string::npos);
    }
}

TEST(PageStore, UnknownPathIsAClear404) {
    const auto response = serve_page(rizovor::page_store_entries(), "/nope.js");
    EXPECT_EQ(response.status, 404);
    EXPECT_NE(response.body.find("/nope.js"), std::string::npos);
    EXPECT_FALSE(response.content_security_policy.has_value());
}

TEST(PageStore, ContentTypes) {
    const std::pair<const char*, const char*> cases[] = {
        {"/a/index-1.js", "text/javascript; charset=utf-8"},
        {"/a/x.css", "text/css; charset=utf-8"},
        {"/a/shield.svg", "image/svg+xml"},
        {"/a/blob.bin", "application/octet-stream"},
    };
    for (const auto& [path, type] : cases) EXPECT_EQ(rizovor::content_type_for(path), type) << path;
}
