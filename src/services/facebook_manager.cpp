/*
 * Connects the menu's share offer to the social service and pays the reward for a share that went
 * through. Awake offers FeedShare to OnlineServices only when the network is configured and the
 * store link is https; the service's answer comes back through OnShare. The sharing flag pairs
 * each request with one answer. The callbacks hold weak handles, because an answer may come after
 * the component is gone.
 */
#include "services/facebook_manager.hpp"

#include <utility>

#include "grim/settings.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/system/log.hpp"
#include "services/online_services.hpp"
#include "services/video_menu.hpp"

namespace grim {

GlobalInstance<FacebookManager> FacebookManager::instance;

GameObject* FacebookManager::AddToScene(Scene& scene) {
    GameObject* o = scene.CreateObject("FacebookManager");
    o->AddComponent<FacebookManager>();
    return o;
}

namespace {
std::string& Link() {
    static std::string link = settings::kStorePageUrl;
    return link;
}
}  // namespace

const std::string& FacebookManager::StoreLink() { return Link(); }
void FacebookManager::SetStoreLink(std::string link) { Link() = std::move(link); }
void FacebookManager::ResetStoreLink() { Link() = settings::kStorePageUrl; }

SocialService::Post FacebookManager::SharePost() {
    SocialService::Post p;
    p.link = StoreLink();
    p.linkName = kLinkName;
    p.mediaSource = settings::kShareMediaUrl;
    return p;
}

void FacebookManager::Awake() {
    // The first component to wake stays the instance; a later one leaves it alone.
    if (!instance) instance = this;
    SocialService& s = SocialService::Shared();
    // Nothing to share without the network or without an https store page to point to.
    if (!s.Configured() || StoreLink().rfind("https://", 0) != 0) return;
    if (s.IsInitialized())
        s.ActivateApp();
    else
        s.Init();
    Weak<FacebookManager> self(this);
    OnlineServices::AttachSocial(LifeToken(), [self] {
        if (FacebookManager* f = self.get()) f->FeedShare();
    });
}

void FacebookManager::LogIn() {
    Weak<FacebookManager> self(this);
    SocialService::Shared().LogInWithReadPermissions([self] {
        if (FacebookManager* f = self.get()) f->OnLogIn();
    });
}

void FacebookManager::OnLogIn() {
    // The service's callback only tells that the login attempt ended, so the outcome is asked for
    // here.
    if (!SocialService::Shared().IsLoggedIn()) Log::Write("Canceled Log In");
}

void FacebookManager::FeedShare() {
    if (sharing) return;
    // Set before the call because a provider may answer inside it, as BrowserShareProvider does
    // when it is not configured; OnShare drops an answer that finds the flag down.
    sharing = true;
    Weak<FacebookManager> self(this);
    SocialService::Shared().FeedShare(SharePost(), [self](const SocialService::ShareResult& r) {
        if (FacebookManager* f = self.get()) f->OnShare(r);
    });
}

void FacebookManager::OnShare(const SocialService::ShareResult& result) {
    if (!sharing) return;
    sharing = false;
    VideoMenu* menu = VideoMenu::Current();
    if (result.cancelled || !result.error.empty()) {
        // A plain cancel leaves no log line, but both cases end without the reward.
        if (!result.error.empty()) Log::Write("Share failed: " + result.error);
        if (menu) menu->PlaySound(1);
        return;
    }
    // A post identifier or none, the share went through: it earns the reward.
    if (menu) menu->FShare();
}

}  // namespace grim
