#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "result.hpp"
#include "update_key.hpp"

namespace rizovor {

// A minisign signature file: the signature over the data (plain "Ed" or BLAKE2b-512 prehashed "ED"),
// and the global signature over that signature followed by the trusted comment.
struct PackageSignature {
    bool prehashed = false;
    KeyId key_id{};
    std::array<std::uint8_t, 64> signature{};
    std::string trusted_comment;
    std::array<std::uint8_t, 64> global_signature{};
};

Result<PackageSignature> parse_signature_file(std::string_view text);

// Checks a package against the manifest's `signature` (base64 of the signature file text).
Status verify_package(const UpdatePublicKey& key, std::string_view signature_base64, std::string_view package);

// The same with the signature file text itself.
Status verify_signature(const UpdatePublicKey& key, const PackageSignature& signature, std::string_view data);

}  // namespace rizovor
