#pragma once

#include <functional>

namespace grim {

// What the online glue asks of the menu, which sits above it: the gift timer's video reward,
// the sounds, holding the background music while a video plays, and the share reward. The
// menu registers how to find the one in charge.
class VideoMenu {
  public:
    virtual ~VideoMenu() = default;
    virtual void MinusTimeGiftVideo() = 0;
    virtual void PlaySound(int x) = 0;
    virtual void BackSound(bool on) = 0;
    virtual void FShare() = 0;

    static void Register(std::function<VideoMenu*()> current);
    // The menu in charge; null without one (in battle) or before the menu registered.
    static VideoMenu* Current();
};

}  // namespace grim
