/*
 * Keeps the one registered callback that shows a video and calls it on Show; a later registration
 * replaces the earlier.
 */
#include "director/battle_video.hpp"

#include <utility>

namespace grim {

namespace {
std::function<void()>& Shower() {
    static std::function<void()> show;
    return show;
}
}  // namespace

void BattleVideo::Register(std::function<void()> show) { Shower() = std::move(show); }

void BattleVideo::Show() {
    if (Shower()) Shower()();
}

}  // namespace grim
