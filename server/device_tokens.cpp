/*
 * Random bytes and SHA-256 digests become text through one hex helper, whose digit table sets the
 * case: lower for tokens and digests, upper for names.
 */
#include "device_tokens.hpp"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>

namespace grim::lb {
namespace {

// Writes the high four bits first, so 0x3f becomes "3f"; `digits` must hold 16 characters.
std::string Hex(const unsigned char* bytes, size_t count, const char* digits) {
    std::string out;
    out.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

constexpr const char* kLower = "0123456789abcdef";
constexpr const char* kUpper = "0123456789ABCDEF";

}  // namespace

std::optional<std::string> DeviceTokens::NewToken() {
    std::array<unsigned char, 32> bytes{};
    // Without this check a failed call could turn the zero-filled array into a token.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return std::nullopt;
    return Hex(bytes.data(), bytes.size(), kLower);
}

std::string DeviceTokens::Digest(const std::string& token) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    // Hashes the hex text, not the 32 bytes behind it, so changing a letter's case changes the
    // digest.
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest.data());
    return Hex(digest.data(), digest.size(), kLower);
}

bool DeviceTokens::LooksLikeToken(const std::string& text) {
    // Two digits for each of NewToken's 32 bytes.
    if (text.size() != 64) return false;
    for (char c : text) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (!hex) return false;
    }
    return true;
}

std::optional<std::string> DeviceTokens::NewDisplayName() {
    // Three bytes give 16,777,216 possible suffixes, so names can repeat.
    std::array<unsigned char, 3> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return std::nullopt;
    return "Survivor " + Hex(bytes.data(), bytes.size(), kUpper);
}

}  // namespace grim::lb
