/*
 * Holds the fixed wording of the store, gift and share windows as English and Spanish pairs, which
 * Get turns into one string for the player's language. Everything is static and constexpr, so no
 * StoreTexts object is needed.
 */
#pragma once

#include <array>

namespace grim {

// The store's, the gift's and the share window's texts: {English, Spanish}.
struct StoreTexts {
    using Pair = std::array<const char*, 2>;
    // The first brace opens the std::array and the second the plain array inside it; without that
    // second one, the braces of the first pair would be taken for the inner array and the list
    // would not compile.
    static constexpr std::array<Pair, 3> chests{{{"Normal Chest", "Cofre Normal"},
                                                 {"Rare Chest", "Cofre Raro"},
                                                 {"Epic Chest", "Cofre Épico"}}};
    static constexpr Pair redeemTitle{"Redeem code", "Redimir codigo"};
    static constexpr Pair title{"Store", "Tienda"};
    static constexpr std::array<Pair, 4> tabs{{{"Chests", "Cofres"},
                                               {"Coins", "Monedas"},
                                               {"Gems", "Gemas"},
                                               {"Codes", "Codigos"}}};
    static constexpr Pair freeCoins{"Free coins", "Monedas gratis"};
    static constexpr Pair nextVideo{"Next video in", "Siguiente video en"};
    static constexpr Pair placeholder{"Type your code", "Escribe tu codigo"};
    static constexpr Pair redeem{"Redeem", "Redimir"};
    static constexpr Pair accepted{"Code accepted!", "¡Codigo aceptado!"};
    static constexpr Pair refused{"Invalid or used code", "Codigo invalido o usado"};
    static constexpr Pair another{"Another code", "Otro codigo"};
    static constexpr Pair noCodes{"This version of the game has no redeem codes",
                                  "Esta version del juego no tiene codigos"};
    static constexpr Pair giftReady{"Ready", "Listo"};

    // Only language 1 reads the Spanish entry. Any other number, negative ones included, falls
    // back to English, so the index cannot leave the pair.
    static const char* Get(const Pair& p, int idiom) { return p[idiom == 1 ? 1 : 0]; }
};

}  // namespace grim
