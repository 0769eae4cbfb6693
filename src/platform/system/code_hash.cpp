/*
 * Derives a 32-byte digest from a text and a salt, compares digests, and converts them to and from
 * hex text. A digest kept as hex goes through FromHex, and Same then compares it with a fresh one
 * from Derive. The two match only if salt and iteration count are the same as when the kept one
 * was made.
 */
#include "platform/system/code_hash.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace grim {

std::optional<CodeHash::Digest> CodeHash::Derive(std::string_view text, std::string_view salt,
                                                 int iterations) {
    Digest out{};
    if (iterations < 1) return std::nullopt;
    const int ok = PKCS5_PBKDF2_HMAC(text.data(), static_cast<int>(text.size()),
                                     reinterpret_cast<const unsigned char*>(salt.data()),
                                     static_cast<int>(salt.size()), iterations, EVP_sha256(),
                                     static_cast<int>(out.size()), out.data());
    if (ok != 1) return std::nullopt;
    return out;
}

bool CodeHash::Same(const Digest& a, const Digest& b) {
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

void CodeHash::Wipe(std::string& secret) {
    // clear() alone only sets the length to 0 and may leave the bytes in memory; OPENSSL_cleanse
    // is a write the compiler does not drop.
    if (!secret.empty()) OPENSSL_cleanse(secret.data(), secret.size());
    secret.clear();
}

std::string CodeHash::Hex(const Digest& d) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s;
    s.reserve(d.size() * 2);
    for (uint8_t b : d) {
        // High half first: 0x3f gives '3' and then 'f', the order FromHex reads back.
        s.push_back(kDigits[b >> 4]);
        s.push_back(kDigits[b & 15]);
    }
    return s;
}

std::optional<CodeHash::Digest> CodeHash::FromHex(std::string_view hex) {
    Digest d{};
    // Exactly 64 characters, which also keeps the indexing below in bounds.
    if (hex.size() != d.size() * 2) return std::nullopt;
    const auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (size_t i = 0; i < d.size(); ++i) {
        const int hi = nibble(hex[2 * i]), lo = nibble(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        d[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return d;
}

}  // namespace grim
