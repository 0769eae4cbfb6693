#pragma once

#include <functional>

namespace grim {

// The rewarded video behind the director's continue and triple-coins offers. The video glue
// sits above the battle and registers how a video is shown; unregistered, nothing is shown
// (as when no video is loaded) and the offer runs out.
class BattleVideo {
  public:
    static void Register(std::function<void()> show);
    static void Show();
};

}  // namespace grim
