#pragma once

#include <array>
#include <string>

namespace grim {

// Every text the menu screen writes, in English (language 0) and Spanish (language 1).
// The tables are indexed like the widget arrays of MenuController that show them.
class MenuTexts {
  public:
    static constexpr int kEnglish = 0;
    static constexpr int kSpanish = 1;
    static constexpr int kLanguages = 2;

    using Pair = std::array<const char*, kLanguages>;

    // Mode buttons: normal, race, hard, online.
    static const std::array<Pair, 4> modes;
    // Screen buttons: player, totem, weapon, tower.
    static const std::array<Pair, 4> buttons;
    // Settings panel; entries 1 and 2 (nullptr) keep the scene's own text.
    static const std::array<Pair, 5> settings;
    // The Controls panel's title (its keys are prompts: the player's bindings, by device).
    static const std::array<Pair, 1> controls;
    // The three tutorial panels: 0, 1, 17 greet; 2..9 the first follow-up; 10..16 the second.
    static const std::array<Pair, 18> tutorial;
    // The two tutorial hints: close the panel with its x, open the chest.
    static const std::array<Pair, 2> tutorialHints;
    // Map titles, map 1 first (the same in the normal, race and hard map lists).
    static const std::array<Pair, 8> mapTitles;

    // The text of a table entry in a language; nullptr when the language is neither 0 nor 1
    // or the entry keeps the scene's text.
    template <size_t N>
    static const char* Get(const std::array<Pair, N>& table, size_t index, int idiom) {
        if (index >= N || idiom < 0 || idiom >= kLanguages) return nullptr;
        return table[index][static_cast<size_t>(idiom)];
    }

    // The unlock-at-level message for level x. False when x has no message (the text is
    // then left as it was).
    static bool UnlockText(int x, int idiom, std::string& out);
    // The level as the menu shows it: its number below the top level, "x" at the top.
    static std::string LevelLabel(int level);
    // The heading of a level-up card: 0 the player's level, 1 a weapon's, 2 a defence's.
    static std::string CardHeading(int kind, int idiom);

    // Defence kind names 0..7; any other kind gives the empty text.
    static std::string TowerName(int kind, int idiom);
    // Special abilities 0..6.
    static const std::array<Pair, 7> abilities;
    // Tower attachments 2..7 (index 0 is attachment 2), as the level-up cards name them.
    static const std::array<Pair, 6> towerAttachments;

    // The level-up cards' composed texts, k counted from 0.
    static std::string UpgradeSlot(int k, int idiom);   // "Upgrade 1", "Mejora 1"
    static std::string InGameLevel(int k, int idiom);   // "Upgrade to level 2 in game"
    static std::string TotemUpgrade(int k, int idiom);  // "Totem upgrade 1"
};

}  // namespace grim
