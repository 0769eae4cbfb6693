/*
 * Keeps one slot each for leaderboards, videos and social sharing, holding the callbacks and a
 * weak reference to their owner. The menu's calls check that the owner is alive and then run the
 * callback on the caller's thread. Attaching again replaces the whole slot.
 */
#include "services/online_services.hpp"

#include <utility>

namespace grim {

namespace {
template <class F>
struct Glue {
    // Does not keep the owner alive. The callbacks stay in the slot after it is gone, so callers
    // must check present() before using them.
    std::weak_ptr<const void> owner;
    // Presence depends on `a` alone; `b` is filled only for the leaderboards, with their open
    // callback.
    F a, b;
    // A token that never pointed anywhere also reads as expired.
    bool present() const { return !owner.expired() && a; }
};

struct All {
    Glue<OnlineServices::IntFn> leaderboards;
    Glue<OnlineServices::Fn> videos;
    Glue<OnlineServices::Fn> social;
};

All& Current() {
    static All all;
    return all;
}
}  // namespace

void OnlineServices::AttachLeaderboards(std::weak_ptr<const void> owner, IntFn update, IntFn open) {
    Current().leaderboards = {std::move(owner), std::move(update), std::move(open)};
}

void OnlineServices::AttachVideos(std::weak_ptr<const void> owner, Fn display) {
    Current().videos = {std::move(owner), std::move(display), {}};
}

void OnlineServices::AttachSocial(std::weak_ptr<const void> owner, Fn feedShare) {
    Current().social = {std::move(owner), std::move(feedShare), {}};
}

void OnlineServices::DetachAll() {
    Current() = All{};
}

bool OnlineServices::HasLeaderboards() {
    return Current().leaderboards.present();
}
bool OnlineServices::HasVideos() {
    return Current().videos.present();
}
bool OnlineServices::HasSocial() {
    return Current().social.present();
}

bool OnlineServices::UpdateLeaderboard(int x) {
    if (!HasLeaderboards()) return false;
    // A copy: the glue may attach itself anew from inside the call.
    IntFn fn = Current().leaderboards.a;
    fn(x);
    // True means the callback was called; it reports no result of its own.
    return true;
}

bool OnlineServices::OpenLeaderboard(int x) {
    // An attached service may come without an open callback, so `b` is checked separately.
    if (!HasLeaderboards() || !Current().leaderboards.b) return false;
    IntFn fn = Current().leaderboards.b;
    fn(x);
    return true;
}

bool OnlineServices::DisplayVideo() {
    if (!HasVideos()) return false;
    Fn fn = Current().videos.a;
    fn();
    return true;
}

bool OnlineServices::FeedShare() {
    if (!HasSocial()) return false;
    Fn fn = Current().social.a;
    fn();
    return true;
}

}  // namespace grim
