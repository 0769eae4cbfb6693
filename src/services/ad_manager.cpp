/*
 * Plays rewarded videos and pays out their rewards. One claimed instance outlives scene changes,
 * subscribes to the shared video service in Start and loads a first video. Battle offers and the
 * menu reach DisplayVideo through callbacks, and the service's events come back through Update.
 * The payout is chosen by DataController's rewardType, so that must be set before the reward
 * arrives.
 */
#include "services/ad_manager.hpp"

#include "director/battle_contribution.hpp"
#include "director/battle_video.hpp"
#include "director/game_controller.hpp"
#include "grim/settings.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/system/log.hpp"
#include "progress/data_controller.hpp"
#include "services/online_services.hpp"
#include "services/rewarded_video_service.hpp"
#include "services/video_menu.hpp"

namespace grim {

GlobalInstance<ADManager> ADManager::instance;

namespace {
// `store` is a life token: once it expires, `fn` is no longer called.
struct CoinReward {
    std::weak_ptr<const void> store;
    std::function<void()> fn;
};
CoinReward& Coins() {
    static CoinReward c;
    return c;
}
}  // namespace

// A new registration replaces the earlier one.
void ADManager::SetCoinVideoReward(std::weak_ptr<const void> store, std::function<void()> fn) {
    Coins() = {std::move(store), std::move(fn)};
}

void ADManager::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    // The director's continue and triple-coins offers show their videos here.
    BattleVideo::Register([] {
        if (ADManager* ad = instance.get()) ad->DisplayVideo();
    });
    // Adds a manager for battles too; if one already lives on from an earlier scene, the newcomer
    // fails its claim in Awake and stays idle.
    AddBattleContribution([](Scene& s, GameController&) { AddToScene(s); });
}

GameObject* ADManager::AddToScene(Scene& scene) {
    GameObject* o = scene.CreateObject("ADManager");
    o->AddComponent<ADManager>();
    return o;
}

void ADManager::Awake() {
    if (!ClaimInstance(instance)) return;
    idApp = settings::kAdAppId;
    scene().DontDestroyOnLoad(gameObject);
    // The menu reaches the videos through its door to the online services.
    Weak<ADManager> self(this);
    OnlineServices::AttachVideos(LifeToken(), [self] {
        if (ADManager* a = self.get()) a->DisplayVideo();
    });
}

void ADManager::Start() {
    // A duplicate stops here with videoAd still null, which turns its other methods into no-ops.
    if (instance.get() != this) return;
    videoAd = &RewardedVideoService::Shared();
    videoAd->Initialize(idApp);
    RewardedVideoService::Handlers h;
    h.loaded = [this] { HandleOnAdLoaded(); };
    h.failedToLoad = [this](const std::string& m) { HandleOnAdFailedToLoad(m); };
    h.opened = [this] { HandleOnAdOpened(); };
    h.closed = [this] { HandleOnAdClosed(); };
    // The handlers hold a bare `this`, so OnDestroy has to replace them with empty ones before the
    // object goes.
    h.rewarded = [this](const std::string& t, double a) { HandleOnAdRewarded(t, a); };
    h.leftApplication = [this] { HandleOnAdLeavingApplication(); };
    videoAd->Subscribe(std::move(h));
    RequestVideo();
}

// The service's events reach the game here, once per frame in real time, so they also
// arrive while the game speed is 0 or nearly so (pause, game over).
void ADManager::Update() {
    if (videoAd) videoAd->DispatchEvents();
}

void ADManager::OnDestroy() {
    if (videoAd && instance.get() == this) videoAd->Subscribe({});
}

void ADManager::RequestVideo() {
    if (videoAd) videoAd->LoadAd(settings::kAdUnitId);
}

void ADManager::DisplayVideo() {
    // With no video loaded the request is dropped, not queued.
    if (videoAd && videoAd->IsLoaded()) videoAd->Show();
}

void ADManager::HandleOnAdLoaded() {}

void ADManager::HandleOnAdFailedToLoad(const std::string& message) {
    Log::Write("Video failed to load: " + message);
    RequestVideo();
}

void ADManager::HandleOnAdOpened() { BackSound(false); }

void ADManager::HandleOnAdClosed() {
    BackSound(true);
    RequestVideo();
}

void ADManager::HandleOnAdLeavingApplication() {
    BackSound(true);
    RequestVideo();
}

void ADManager::HandleOnAdRewarded(const std::string&, double) {
    DataController* d = DataController::instance.get();
    // Without a DataController the kind is -1, which matches no case and pays nothing.
    const int kind = d ? d->rewardType : -1;
    GameController* gc = GameController::instance.get();
    VideoMenu* menu = VideoMenu::Current();
    switch (kind) {
        case 0:
            // The coins are paid only while the store that registered the callback is still alive.
            if (!Coins().store.expired() && Coins().fn) Coins().fn();
            break;
        case 2:
            if (menu) menu->MinusTimeGiftVideo();
            break;
        case 3:
            if (gc) gc->SetContinue();
            break;
        case 4:
            if (gc) gc->X3CoinsComplete();
            break;
        default:
            break;
    }
    if (menu) {
        menu->PlaySound(0);
        menu->BackSound(true);
    }
    // Saving comes after the payout so that the record includes it.
    if (DataController* dc = DataController::instance.get()) dc->SaveData();
    RequestVideo();
}

// Only the menu has background music to hold while a video plays.
void ADManager::BackSound(bool on) {
    if (VideoMenu* menu = VideoMenu::Current()) menu->BackSound(on);
}

}  // namespace grim
