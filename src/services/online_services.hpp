#pragma once

#include <functional>
#include <memory>

namespace grim {

// The menu's door to the online glue: the leaderboards (PlayServices), the rewarded videos
// (ADManager) and the social share (FacebookManager). Each glue component attaches itself
// when it is created, with its LifeToken(); once it is destroyed its service reads as absent.
// Without a service the menu offers nothing that needs it.
class OnlineServices {
  public:
    using IntFn = std::function<void(int)>;
    using Fn = std::function<void()>;

    // `update(x)` submits the score of leaderboard number x; `open(x)` shows leaderboard x
    // (0: all of them).
    static void AttachLeaderboards(std::weak_ptr<const void> owner, IntFn update, IntFn open);
    // `display()` shows the loaded rewarded video, if any.
    static void AttachVideos(std::weak_ptr<const void> owner, Fn display);
    // `feedShare()` posts the game's link to the player's feed.
    static void AttachSocial(std::weak_ptr<const void> owner, Fn feedShare);
    static void DetachAll();

    static bool HasLeaderboards();
    static bool HasVideos();
    static bool HasSocial();

    // Each returns false (and does nothing) when its service is absent.
    static bool UpdateLeaderboard(int x);
    static bool OpenLeaderboard(int x);
    static bool DisplayVideo();
    static bool FeedShare();
};

}  // namespace grim
