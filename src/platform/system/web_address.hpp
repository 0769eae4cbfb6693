#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace grim {

// An http:// or https:// address of a server the game talks to: scheme, host, port and the
// path the server's requests go under. Anything else (another scheme, no host, a user name or
// password, a query, spaces or control characters) is not one, so an address from a settings
// file or the command line cannot smuggle anything into a request.
struct WebAddress {
    bool https = false;
    std::string host;      // a name or IPv4 address; an IPv6 address without its brackets
    int port = 0;          // 80 or 443 when the address names none
    std::string basePath;  // "" or "/some/path", never with a trailing '/'

    static std::optional<WebAddress> Parse(std::string_view text);

    // "http://host:port", as requests' connections need it.
    std::string Origin() const;
    // The address as written back: scheme, host, the port when not the default, the path.
    std::string Text() const;

    bool operator==(const WebAddress&) const = default;
};

}  // namespace grim
