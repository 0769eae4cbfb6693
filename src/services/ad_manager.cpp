#include "services/ad_manager.hpp"

#include "battle/game_controller.hpp"
#include "grim/settings.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/scene.hpp"
#include "progress/data_controller.hpp"
#include "services/rewarded_video_service.hpp"

namespace grim {

GlobalInstance<ADManager> ADManager::instance;

namespace {
ADManager::MenuHooks& Menu() {
    static ADManager::MenuHooks hooks;
    return hooks;
}
}  // namespace

void ADManager::AttachMenu(MenuHooks hooks) { Menu() = std::move(hooks); }

GameObject* ADManager::AddToScene(Scene& scene) {
    GameObject* o = scene.CreateObject("ADManager");
    o->AddComponent<ADManager>();
    return o;
}

void ADManager::Awake() {
    if (instance && instance.get() != this) {
        scene().Destroy(gameObject);
        return;
    }
    instance = this;
    idApp = settings::kAdAppId;
    scene().DontDestroyOnLoad(gameObject);
}

void ADManager::Start() {
    if (instance.get() != this) return;
    videoAd = &RewardedVideoService::Shared();
    videoAd->Initialize(idApp);
    RewardedVideoService::Handlers h;
    h.loaded = [this] { HandleOnAdLoaded(); };
    h.failedToLoad = [this](const std::string& m) { HandleOnAdFailedToLoad(m); };
    h.opened = [this] { HandleOnAdOpened(); };
    h.closed = [this] { HandleOnAdClosed(); };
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
    if (videoAd && videoAd->IsLoaded()) videoAd->Show();
}

void ADManager::HandleOnAdLoaded() {}

void ADManager::HandleOnAdFailedToLoad(const std::string& message) {
    Log::Write("Video failed to load: " + message);
    RequestVideo();
}

void ADManager::HandleOnAdOpened() {
    if (MenuPresent()) BackSound(false);
}

void ADManager::HandleOnAdClosed() {
    if (MenuPresent()) BackSound(true);
    RequestVideo();
}

void ADManager::HandleOnAdLeavingApplication() {
    if (MenuPresent()) BackSound(true);
    RequestVideo();
}

void ADManager::HandleOnAdRewarded(const std::string&, double) {
    DataController* d = DataController::instance.get();
    const int kind = d ? d->rewardType : -1;
    GameController* gc = GameController::instance.get();
    const MenuHooks& m = Menu();
    const bool menu = MenuPresent();
    switch (kind) {
        case 0:
            if (menu && m.plusCoinsVideo) m.plusCoinsVideo();
            break;
        case 2:
            if (menu && m.minusTimeGiftVideo) m.minusTimeGiftVideo();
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
        if (m.confirmSound) m.confirmSound();
        BackSound(true);
    }
    if (DataController* dc = DataController::instance.get()) dc->SaveData();
    RequestVideo();
}

bool ADManager::MenuPresent() const { return !Menu().menu.expired(); }

void ADManager::BackSound(bool on) {
    if (Menu().backSound) Menu().backSound(on);
}

}  // namespace grim
