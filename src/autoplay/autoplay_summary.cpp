/*
 * Turns the counters of a bot's battle into text: a word for the outcome, a JSON object and a line
 * to print. Json and WaveLine format the fields into a local buffer and take the outcome's words
 * from OutcomeName, so changing a word there changes both. Neither alters the summary, so they can
 * be called while the battle still runs.
 */
#include "autoplay/autoplay_summary.hpp"

#include <cstdio>

#include "battle/battle_state.hpp"

namespace grim {

const char* AutoplaySummary::OutcomeName(Outcome o) {
    switch (o) {
        case Outcome::Playing: return BattleState::Name(BattleState::Kind::Playing);
        case Outcome::WavesDone: return "waves done";
        case Outcome::Lost: return BattleState::Name(BattleState::Kind::Lost);
        case Outcome::TutorialOver: return BattleState::Name(BattleState::Kind::TutorialOver);
        case Outcome::Stalled: return "stalled";
        case Outcome::TimeUp: return "time up";
        case Outcome::LeftBattle: return "left the battle";
    }
    // Reached only by a value outside the enum; without a default case, compilers can warn about
    // an outcome not handled.
    return "";
}

std::string AutoplaySummary::Json(bool withWall) const {
    char buf[1024];
    // The object stays open here so that the wall time can follow; the brace is added last.
    // Strings go in unescaped, so they must hold no quotes or backslashes.
    int n = std::snprintf(
        buf, sizeof buf,
        "{\"map\": %d, \"mode\": \"%s\", \"seed\": %llu, \"outcome\": \"%s\", \"state\": \"%s\", "
        "\"wave\": %d, "
        "\"waves_cleared\": %d, \"points_earned\": %lld, \"points_spent\": %lld, \"points_left\": %d, "
        "\"defences_bought\": %d, \"defence_upgrades\": %d, \"repairs\": %d, "
        "\"weapons_bought\": %d, \"weapon_upgrades\": %d, \"ammo_bought\": %d, "
        "\"abilities_used\": %d, \"coins\": %d, "
        "\"zombies_killed\": %d, \"hearts\": %d, \"totem_life\": %d, \"steps\": %lld, "
        "\"game_seconds\": %.2f",
        map, hard ? "hard" : "normal", static_cast<unsigned long long>(seed), OutcomeName(outcome),
        state.c_str(), wave, wavesCleared, static_cast<long long>(pointsEarned),
        static_cast<long long>(pointsSpent), points, defencesBought, defenceUpgrades, repairs,
        weaponsBought, weaponUpgrades, ammoBought, abilitiesUsed, coins, zombiesKilled, hearts, totemLife,
        static_cast<long long>(steps), gameSeconds);
    // A formatting error gives a negative n, which as a size_t would be a huge length.
    std::string out(buf, static_cast<size_t>(n < 0 ? 0 : n));
    if (withWall) {
        // The text is already copied to out, so buf can be reused.
        std::snprintf(buf, sizeof buf, ", \"wall_seconds\": %.3f", wallSeconds);
        out += buf;
    }
    out += "}";
    return out;
}

std::string AutoplaySummary::WaveLine() const {
    char buf[512];
    // With 3 waves cleared, Playing prints "wave 3 cleared"; Lost with wave at 4 prints "wave 4"
    // and the outcome's word.
    if (outcome == Outcome::Playing || outcome == Outcome::WavesDone) {
        std::snprintf(buf, sizeof buf,
                      "wave %d cleared: %d zombies killed, points %d (earned %lld, spent %lld), "
                      "hearts %d, totem %d, defences %d, weapons %d, coins %d, %.1f s",
                      wavesCleared, zombiesKilled, points, static_cast<long long>(pointsEarned),
                      static_cast<long long>(pointsSpent), hearts, totemLife, defencesBought,
                      weaponsBought, coins, gameSeconds);
    } else {
        std::snprintf(buf, sizeof buf,
                      "wave %d %s: %d zombies killed, points %d (earned %lld, spent %lld), "
                      "hearts %d, totem %d, %.1f s",
                      wave, OutcomeName(outcome), zombiesKilled, points,
                      static_cast<long long>(pointsEarned), static_cast<long long>(pointsSpent),
                      hearts, totemLife, gameSeconds);
    }
    // The return copies the text into a std::string before buf goes away.
    return buf;
}

}  // namespace grim
