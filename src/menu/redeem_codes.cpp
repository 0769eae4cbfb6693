/*
 * Checks a typed code against a table of digests and tells which slot it belongs to. The table is
 * the built one unless Use has put another in its place, which holds until Reset.
 */
#include "menu/redeem_codes.hpp"

#include <utility>

namespace grim {

namespace {
// Empty means that the built table is in force.
std::optional<RedeemCodes::Table>& Replaced() {
    static std::optional<RedeemCodes::Table> t;
    return t;
}
}  // namespace

// The reference may point into the replacement, so don't keep it across Use or Reset.
const RedeemCodes::Table& RedeemCodes::Current() {
    static const Table built = BuildTable();
    return Replaced() ? *Replaced() : built;
}

void RedeemCodes::Use(Table t) { Replaced() = std::move(t); }
void RedeemCodes::Reset() { Replaced().reset(); }

bool RedeemCodes::Any() {
    for (const auto& d : Current().digests)
        if (d) return true;
    return false;
}

// Gives -1 for empty input, a table without digests or a failed derivation. One derivation serves
// all slots, as they share salt and iterations.
int RedeemCodes::Match(std::string_view typed) {
    const Table& t = Current();
    if (typed.empty() || !Any()) return -1;
    const std::optional<CodeHash::Digest> digest = CodeHash::Derive(typed, t.salt, t.iterations);
    if (!digest) return -1;
    // Every slot is compared, so the time taken does not tell which one matched.
    int found = -1;
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto& d = t.digests[static_cast<size_t>(slot)];
        const bool same = d && CodeHash::Same(*d, *digest);
        // If two slots hold the same code, the lower one wins.
        if (same && found < 0) found = slot;
    }
    return found;
}

// Position is slot: {"a", "", "b"} fills slots 0 and 2, and codes beyond the last slot are
// ignored. The digests use t.salt because the parameter has been moved from.
RedeemCodes::Table RedeemCodes::Make(const std::vector<std::string>& codes, std::string salt,
                                     int iterations) {
    Table t;
    t.salt = std::move(salt);
    t.iterations = iterations;
    for (size_t slot = 0; slot < codes.size() && slot < t.digests.size(); ++slot)
        if (!codes[slot].empty()) t.digests[slot] = CodeHash::Derive(codes[slot], t.salt, iterations);
    return t;
}

}  // namespace grim
