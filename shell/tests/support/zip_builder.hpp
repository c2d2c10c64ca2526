#pragma once

#include <string>
#include <vector>

namespace rizovor::testing {

// Builds zip archives in memory for package tests, including the hostile kinds.
class ZipBuilder {
public:
    // `mode` holds the Unix type and permission bits; 0 writes an entry without Unix attributes.
    ZipBuilder& file(std::string name, std::string content, unsigned mode = 0100644);
    ZipBuilder& executable(std::string name, std::string content) { return file(std::move(name), std::move(content), 0100755); }
    ZipBuilder& folder(std::string name);
    ZipBuilder& link(std::string name, std::string target);

    std::string bytes() const;

private:
    struct Entry {
        std::string name;
        std::string content;
        unsigned mode;
        bool folder;
    };
    std::vector<Entry> entries_;
};

// Rewrites the declared uncompressed size of the first entry, in its local header and in the central
// directory, so that the entry yields more bytes than it declares.
std::string with_first_entry_size(std::string zip, unsigned declared_size);

// Renames entries by rewriting their names in place (same length): how duplicate names are made,
// which the library itself refuses to write.
std::string with_renamed_entries(std::string zip, const std::string& from, const std::string& to);

}  // namespace rizovor::testing
