#include "platform/system/web_address.hpp"

#include <charconv>

namespace grim {

namespace {
bool IsAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Letters, digits, dots, hyphens: a host name or an IPv4 address, never empty, never a lone
// dot run.
bool IsHostName(std::string_view s) {
    if (s.empty() || s.front() == '.' || s.front() == '-') return false;
    for (char c : s)
        if (!IsAlnum(c) && c != '.' && c != '-') return false;
    return true;
}
// Tests the characters and asks for at least one colon; the grouping of the digits is not
// examined.
bool IsIpv6(std::string_view s) {
    if (s.size() < 2) return false;
    for (char c : s)
        if (!IsHex(c) && c != ':' && c != '.') return false;
    return s.find(':') != std::string_view::npos;
}
// A path's characters: the unreserved ones, percent escapes and the few separators a path
// may hold. No '?', '#', spaces, quotes or anything outside ASCII.
bool IsPathChar(char c) {
    return IsAlnum(c) || std::string_view("-._~/%!$&'()*+,;=:@").find(c) != std::string_view::npos;
}
// Changes ASCII letters only, whatever the locale.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}
}  // namespace

std::optional<WebAddress> WebAddress::Parse(std::string_view text) {
    WebAddress a;
    const std::string head = Lower(text.substr(0, 8));
    if (head.rfind("https://", 0) == 0) {
        a.https = true;
        text.remove_prefix(8);
    } else if (head.rfind("http://", 0) == 0) {
        text.remove_prefix(7);
    } else {
        return std::nullopt;
    }
    // With no slash, npos makes the authority the whole rest. A query straight after the host then
    // lands in the authority and is refused there.
    const size_t slash = text.find('/');
    std::string_view authority = text.substr(0, slash);
    std::string_view path = slash == std::string_view::npos ? std::string_view() : text.substr(slash);
    a.port = a.https ? 443 : 80;

    std::string_view port;
    // An IPv6 host holds colons itself, so the brackets must be dealt with before a colon can be
    // taken as the start of the port. "[::1]:8080" gives the host "::1" and the port "8080".
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos || !IsIpv6(authority.substr(1, close - 1))) return std::nullopt;
        a.host = Lower(authority.substr(1, close - 1));
        std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return std::nullopt;
            port = rest.substr(1);
            if (port.empty()) return std::nullopt;
        }
    } else {
        const size_t colon = authority.find(':');
        if (colon != std::string_view::npos) {
            port = authority.substr(colon + 1);
            // A colon with nothing after it is refused, not read as the default port.
            if (port.empty()) return std::nullopt;
            authority = authority.substr(0, colon);
        }
        // This also turns away a user name, since '@' is not a host character. In "user:pw@host"
        // the part after the colon fails as a port instead.
        if (!IsHostName(authority)) return std::nullopt;
        a.host = Lower(authority);
    }
    if (!port.empty()) {
        int n = 0;
        const char* end = port.data() + port.size();
        auto [p, ec] = std::from_chars(port.data(), end, n);
        // The p != end test refuses trailing characters, as in "80x". The length limit refuses
        // zero padding such as "000080", which would otherwise parse as 80.
        if (ec != std::errc() || p != end || n < 1 || n > 65535 || port.size() > 5) return std::nullopt;
        a.port = n;
    }
    for (char c : path)
        if (!IsPathChar(c)) return std::nullopt;
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    // A bare "/" has become empty by now, so an address with it equals one without.
    a.basePath = std::string(path);
    return a;
}

namespace {
// "scheme://host", an IPv6 host in brackets.
std::string SchemeAndHost(const WebAddress& a) {
    std::string out = a.https ? "https://" : "http://";
    // IsHostName refuses colons, so in a parsed address a colon in the host marks IPv6.
    const bool v6 = a.host.find(':') != std::string::npos;
    if (v6) out += '[';
    out += a.host;
    if (v6) out += ']';
    return out;
}
}  // namespace

std::string WebAddress::Origin() const {
    std::string out = SchemeAndHost(*this);
    out += ':';
    out += std::to_string(port);
    return out;
}

std::string WebAddress::Text() const {
    std::string out = SchemeAndHost(*this);
    if (port != (https ? 443 : 80)) {
        out += ':';
        out += std::to_string(port);
    }
    out += basePath;
    return out;
}

}  // namespace grim
