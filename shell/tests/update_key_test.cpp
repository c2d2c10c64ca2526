#include <gtest/gtest.h>

#include <string>

#include "base64.hpp"
#include "build_settings.hpp"
#include "support/minisign_tool.hpp"
#include "update_key.hpp"

using rizovor::decode_base64;
using rizovor::encode_base64;
using rizovor::parse_update_public_key;

namespace {

// The file text with one character replaced, so the setting keeps its 152-character length.
std::string with_char(std::string file, std::size_t at, char c) {
    file[at] = c;
    return encode_base64(file);
}

}  // namespace

TEST(UpdatePublicKey, ParsesAKeyMadeByTheSigningTool) {
    rizovor::testing::MinisignTool tool;
    const std::string file = tool.public_key_file();
    const std::string setting = encode_base64(file);
    ASSERT_EQ(setting.size(), 152u);

    const auto key = parse_update_public_key(setting);
    ASSERT_TRUE(key.ok()) << key.error();
    // The comment line ends with the id as the tool prints it.
    const std::string comment = file.substr(0, file.find('\n'));
    EXPECT_EQ(rizovor::key_id_hex(key->id), comment.substr(comment.size() - 16));
    const auto key_line = decode_base64(file.substr(comment.size() + 1, 56));
    ASSERT_TRUE(key_line);
    EXPECT_EQ(std::string(key_line->begin() + 10, key_line->end()), std::string(key->key.begin(), key->key.end()));
}

TEST(UpdatePublicKey, TheBuiltInDefaultParses) {
    const auto key = parse_update_public_key(rizovor::build::kUpdatePublicKey);
    EXPECT_TRUE(key.ok()) << key.error();
}

TEST(UpdatePublicKey, ToleratesSurroundingWhitespaceAndLowerCaseCommentId) {
    rizovor::testing::MinisignTool tool;
    std::string file = tool.public_key_file();
    const auto comment_end = file.find('\n');
    for (auto at = comment_end - 16; at < comment_end; ++at) file[at] = static_cast<char>(std::tolower(file[at]));
    EXPECT_TRUE(parse_update_public_key(" " + encode_base64(file) + "\n").ok());
}

TEST(UpdatePublicKey, RefusesMalformedSettingsWithAClearError) {
    rizovor::testing::MinisignTool tool;
    const std::string file = tool.public_key_file();
    const std::size_t comment_end = file.find('\n');
    const std::size_t key_line = comment_end + 1;
    const std::string setting = encode_base64(file);

    // A key line whose marker is "Ec" instead of "Ed": base64 of the 42 bytes with the marker changed.
    auto key_bytes = *decode_base64(file.substr(key_line, 56));
    key_bytes[1] = 'c';
    const std::string other_marker = file.substr(0, key_line) + encode_base64(key_bytes) + "\n";
    // The same key line with its id changed, while the comment keeps the old id.
    key_bytes[1] = 'd';
    key_bytes[2] ^= 0x01;
    const std::string other_id = file.substr(0, key_line) + encode_base64(key_bytes) + "\n";

    const struct {
        const char* name;
        std::string setting;
        const char* error;
    } cases[] = {
        {"empty", "", "the update public key is not set"},
        {"too short", setting.substr(0, 148), "must be 152 characters of base64, not 148"},
        {"too long", setting + "AAAA", "must be 152 characters of base64, not 156"},
        {"bad base64", setting.substr(0, 100) + "*" + setting.substr(101), "is not valid base64"},
        {"one line", with_char(file, comment_end, ' '), "public-key file of two lines"},
        {"three lines", with_char(file, 10, '\n'), "public-key file of two lines"},
        {"no id in comment", with_char(file, comment_end - 1, 'x'), "does not end with a 16-digit key id"},
        {"key line not base64", with_char(file, key_line + 5, '*'), "key line of the update public key is not valid"},
        {"other marker", encode_base64(other_marker), "its marker is not \"Ed\""},
        {"id mismatch", encode_base64(other_id), "does not match the key id of its key line"},
    };
    for (const auto& c : cases) {
        const auto key = parse_update_public_key(c.setting);
        ASSERT_FALSE(key.ok()) << c.name;
        EXPECT_NE(key.error().find(c.error), std::string::npos) << c.name << ": " << key.error();
    }
}
