#include "page_store.hpp"

#include <brotli/decode.h>

#include <array>
#include <utility>

namespace rizovor {

const char* const kContentSecurityPolicy =
    "default-src 'self' rizovor:; script-src 'self'; style-src 'self' 'unsafe-inline'; "
    "connect-src 'self' ipc: https: rizovor:; img-src 'self' data:; font-src 'self' data:; "
    "frame-ancestors 'none'";

std::string content_type_for(std::string_view path) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kTypes{{
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".svg", "image/svg+xml"},
        {".png", "image/png"},
        {".ico", "image/x-icon"},
        {".json", "application/json"},
        {".woff2", "font/woff2"},
        {".woff", "font/woff"},
        {".txt", "text/plain; charset=utf-8"},
        {".map", "application/json"},
    }};
    for (const auto& [suffix, type] : kTypes) {
        if (path.size() >= suffix.size() && path.substr(path.size() - suffix.size()) == suffix) return std::string(type);
    }
    return "application/octet-stream";
}

namespace {

std::string_view strip_query(std::string_view path) {
    const auto cut = path.find_first_of("?#");
    return cut == std::string_view::npos ? path : path.substr(0, cut);
}

PageResponse not_found(std::string_view path) {
    return {404, "text/plain; charset=utf-8", "404 Not Found: " + std::string(path) + " is not in the page store",
            std::nullopt};
}

}  // namespace

PageResponse serve_page(std::span<const PageStoreEntry> table, std::string_view request_path) {
    std::string path(strip_query(request_path));
    if (path.empty() || path == "/") path = "/index.html";
    if (path.back() == '/') path += "index.html";
    for (const auto& entry : table) {
        if (entry.path != path) continue;
        std::string body(entry.size, '\0');
        size_t decoded = body.size();
        if (BrotliDecoderDecompress(entry.compressed_size, entry.data, &decoded,
                                    reinterpret_cast<uint8_t*>(body.data())) != BROTLI_DECODER_RESULT_SUCCESS ||
            decoded != entry.size) {
            return {500, "text/plain; charset=utf-8", "500 Internal Error: " + path + " could not be expanded",
                    std::nullopt};
        }
        PageResponse response{200, content_type_for(path), std::move(body), std::nullopt};
        if (path.ends_with(".html")) response.content_security_policy = kContentSecurityPolicy;
        return response;
    }
    return not_found(path);
}

}  // namespace rizovor
