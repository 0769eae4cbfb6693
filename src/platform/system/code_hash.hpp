#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grim {

// A slow salted hash for short secrets a player types (redeem codes): PBKDF2 with
// HMAC-SHA-256 from the system's crypto library, so that a digest kept in the game cannot be
// turned back into its text by trying guesses quickly. Digests are compared in constant time.
class CodeHash {
public:
    using Digest = std::array<uint8_t, 32>;

    // The digest of `text` under `salt`; nullopt only if the crypto library fails.
    static std::optional<Digest> Derive(std::string_view text, std::string_view salt,
                                        int iterations);
    // Whether two digests are equal, taking the same time whatever they hold.
    static bool Same(const Digest& a, const Digest& b);

    // Overwrites a secret's bytes (a typed code) before the text is dropped.
    static void Wipe(std::string& secret);

    static std::string Hex(const Digest& d);
    static std::optional<Digest> FromHex(std::string_view hex);
};

}  // namespace grim
