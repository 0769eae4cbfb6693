/*
 * Turns the counters and results of one career into a single line of JSON, built by appending to a
 * string. Small helpers write the repeated shapes: escaped text, counts by chest kind, owned and
 * equipped pairs, and lists by map. The keys come out in a fixed order, so two summaries can be
 * compared as plain text. The object stays open until the last return, which lets the optional
 * wall time be added at the end.
 */
#include "autoplay/career_summary.hpp"

#include <cstdio>

namespace grim {

namespace {
// Puts a backslash before quotes and backslashes and drops control characters below 0x20 rather
// than escaping them, so a line break in the text vanishes. The text a"b becomes "a\"b" with its
// outer quotes. The cast to unsigned keeps bytes from 0x80 up, which would be negative where char
// is signed and would be dropped too.
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out + "\"";
}
std::string Kinds(const std::array<int, 3>& k) {
    return "{\"normal\":" + std::to_string(k[0]) + ",\"rare\":" + std::to_string(k[1]) +
           ",\"epic\":" + std::to_string(k[2]) + "}";
}
std::string Pair(int owned, int fitted) {
    return "{\"owned\":" + std::to_string(owned) + ",\"equipped\":" + std::to_string(fitted) + "}";
}
// Position 0 holds map 1. A map without a result still writes its 0, so the list keeps eight
// entries.
std::string List(const std::array<int, 8>& v) {
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) {
        if (i) s += ',';
        s += std::to_string(v[i]);
    }
    return s + "]";
}
}  // namespace

std::string CareerSummary::Json(bool withWall) const {
    char secs[64];
    std::snprintf(secs, sizeof secs, "%.2f", gameSeconds);
    std::string s = "{\"seed\":" + std::to_string(seed) + ",\"ended\":" + Quoted(ended);
    // The key is left out altogether when no rule failed, so its presence alone marks a faulty
    // career.
    if (!fault.empty()) s += ",\"fault\":" + Quoted(fault);
    s += ",\"steps\":" + std::to_string(steps) + ",\"level\":" + std::to_string(level) +
         ",\"experience\":" + std::to_string(xp) + ",\"coins\":" + std::to_string(coins) +
         ",\"gems\":" + std::to_string(gems) + ",\"chestsOpened\":" + Kinds(chestsOpened) +
         ",\"chestsGranted\":" + Kinds(chestsGranted) + ",\"characters\":" + std::to_string(characters) +
         ",\"weapons\":" + std::to_string(weapons) + ",\"defenceKinds\":" + std::to_string(defenceKinds) +
         ",\"totems\":" + std::to_string(totems) + ",\"camouflages\":" + Pair(camouflagesOwned, camouflagesWorn) +
         ",\"weaponAttachments\":" + Pair(weaponAttachmentsOwned, weaponAttachmentsFitted) +
         ",\"towerAttachments\":" + Pair(towerAttachmentsOwned, towerAttachmentsFitted) +
         ",\"playerUpgrades\":" + Pair(playerUpgradesOwned, playerUpgradesEquipped) +
         ",\"totemUpgrades\":" + Pair(totemUpgradesOwned, totemUpgradesEquipped) +
         ",\"purchases\":" + std::to_string(purchases) + ",\"battles\":" + std::to_string(battles) +
         ",\"hardBattles\":" + std::to_string(hardBattles) + ",\"races\":" + std::to_string(races) +
         ",\"bestWave\":" + std::to_string(bestWave) + ",\"bestHardWave\":" + std::to_string(bestHardWave) +
         ",\"bestRaceTime\":" + std::to_string(bestRaceTime) + ",\"mapBests\":{\"normal\":" + List(mapWaves) +
         ",\"hard\":" + List(mapHardWaves) + ",\"race\":" + List(mapRaceTimes) + "}" +
         ",\"gifts\":" + std::to_string(gifts) + ",\"coinVideos\":" + std::to_string(coinVideos) +
         ",\"redeemCodes\":{\"tried\":" + std::to_string(codesTried) +
         ",\"redeemed\":" + std::to_string(codesRedeemed) + "}" +
         ",\"savesWritten\":" + std::to_string(savesWritten) + ",\"gameSeconds\":" + secs;
    if (withWall) {
        char wall[64];
        std::snprintf(wall, sizeof wall, "%.2f", wallSeconds);
        s += ",\"wallSeconds\":" + std::string(wall);
    }
    return s + "}";
}

}  // namespace grim
