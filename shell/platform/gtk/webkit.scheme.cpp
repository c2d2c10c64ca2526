#include <libsoup/soup.h>

#include <string>

#include "gtk.platform.hpp"
#include "page_store.hpp"

namespace rizovor::platform {

namespace {

const char* reason_for(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        default: return "Internal Server Error";
    }
}

void serve_request(WebKitURISchemeRequest* request, gpointer) {
    const std::string uri = webkit_uri_scheme_request_get_uri(request);
    const char* path = webkit_uri_scheme_request_get_path(request);
    // Only the store's one host exists; anything else is a plain 404.
    PageResponse page = uri.starts_with(kPageStoreBase)
                            ? serve_page(page_store_entries(), path ? path : "/")
                            : PageResponse{404, "text/plain; charset=utf-8", "404 Not Found: " + uri, std::nullopt};

    const gsize length = page.body.size();
    auto* bytes = g_bytes_new(page.body.data(), length);
    auto stream = adopt_object(g_memory_input_stream_new_from_bytes(bytes));
    g_bytes_unref(bytes);

    auto response = adopt_object(webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(length)));
    webkit_uri_scheme_response_set_status(response.get(), page.status, reason_for(page.status));
    webkit_uri_scheme_response_set_content_type(response.get(), page.content_type.c_str());
    auto* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    if (page.content_security_policy)
        soup_message_headers_append(headers, "Content-Security-Policy", page.content_security_policy->c_str());
    webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes ownership
    webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace

void register_page_store(WebKitWebContext* context) {
    const std::string scheme(kPageStoreScheme);
    webkit_web_context_register_uri_scheme(context, scheme.c_str(), serve_request, nullptr, nullptr);
    auto* security = webkit_web_context_get_security_manager(context);
    // Secure and CORS-enabled, so module scripts with `crossorigin` and dynamic imports load.
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace rizovor::platform
