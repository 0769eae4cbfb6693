#pragma once

#include <optional>
#include <string>

namespace grim::lb {

// The anonymous devices' session tokens and display names. A token is 256 random bits from
// OpenSSL, sent to the device once as 64 hex digits; the server keeps only its SHA-256 digest,
// so a copy of the database lets nobody submit as a player.
struct DeviceTokens {
    // A new token, or nullopt when the random generator fails (then nobody is registered).
    static std::optional<std::string> NewToken();
    // The SHA-256 digest of a token, as 64 lower-case hex digits.
    static std::string Digest(const std::string& token);
    // Whether a text has the shape of a token (64 lower-case hex digits, as issued); anything
    // else is never looked up.
    static bool LooksLikeToken(const std::string& text);
    // A display name for a new anonymous player, "Survivor " and six random hex digits; never
    // taken from what the device sends. nullopt when the random generator fails.
    static std::optional<std::string> NewDisplayName();
};

}  // namespace grim::lb
