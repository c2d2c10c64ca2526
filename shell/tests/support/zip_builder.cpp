#include "support/zip_builder.hpp"

#include <zip.h>

#include <cstring>
#include <stdexcept>

namespace rizovor::testing {

ZipBuilder& ZipBuilder::file(std::string name, std::string content, unsigned mode) {
    entries_.push_back({std::move(name), std::move(content), mode, false});
    return *this;
}

ZipBuilder& ZipBuilder::folder(std::string name) {
    entries_.push_back({std::move(name), "", 040755, true});
    return *this;
}

ZipBuilder& ZipBuilder::link(std::string name, std::string target) {
    entries_.push_back({std::move(name), std::move(target), 0120777, false});
    return *this;
}

std::string ZipBuilder::bytes() const {
    // libzip writes nothing for an archive without entries: the end record alone is an empty zip.
    if (entries_.empty()) return std::string("PK\x05\x06", 4) + std::string(18, '\0');
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("zip: cannot create");
    zip_source_keep(buffer);
    for (const auto& entry : entries_) {
        zip_int64_t index = -1;
        if (entry.folder) {
            index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* data = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
            index = zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8);
            if (index < 0) zip_source_free(data);
        }
        if (index < 0) throw std::runtime_error("zip: cannot add " + entry.name + ": " + zip_strerror(archive));
        if (entry.mode != 0) {
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(entry.mode) << 16);
        }
    }
    if (zip_close(archive) != 0) throw std::runtime_error("zip: cannot write");

    std::string out;
    zip_stat_t stat;
    if (zip_source_open(buffer) != 0 || zip_source_stat(buffer, &stat) != 0) throw std::runtime_error("zip: read back");
    out.resize(stat.size);
    if (zip_source_read(buffer, out.data(), out.size()) != static_cast<zip_int64_t>(out.size())) {
        throw std::runtime_error("zip: read back");
    }
    zip_source_close(buffer);
    zip_source_free(buffer);
    return out;
}

std::string with_first_entry_size(std::string zip, unsigned declared_size) {
    const auto patch = [&](const char* signature, std::size_t offset) {
        const auto at = zip.find(std::string(signature, 4));
        if (at == std::string::npos) throw std::runtime_error("zip: header not found");
        for (int i = 0; i < 4; ++i) zip[at + offset + i] = static_cast<char>((declared_size >> (8 * i)) & 0xFF);
    };
    patch("PK\x03\x04", 22);  // local file header: uncompressed size
    patch("PK\x01\x02", 24);  // central directory header: uncompressed size
    return zip;
}

std::string with_renamed_entries(std::string zip, const std::string& from, const std::string& to) {
    if (from.size() != to.size()) throw std::invalid_argument("names must have the same length");
    for (auto at = zip.find(from); at != std::string::npos; at = zip.find(from, at + to.size())) {
        zip.replace(at, from.size(), to);
    }
    return zip;
}

}  // namespace rizovor::testing
