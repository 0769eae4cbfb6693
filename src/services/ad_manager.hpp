#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class RewardedVideoService;
class Scene;

// Keeps one rewarded video loaded and shows it when a screen asks; when the service reports
// a video watched to the end, grants the reward that the asking screen wrote into the
// progress record's rewardType. Lives for the whole run, like the progress holder.
class ADManager : public Component {
public:
    static GlobalInstance<ADManager> instance;

    std::string idApp;
    RewardedVideoService* videoAd = nullptr;

    // The store's coin-video reward (kind 0); set by the store while it exists.
    static void SetCoinVideoReward(std::weak_ptr<const void> store, std::function<void()> fn);

    // Shows the director's videos through the glue and adds the glue to every battle scene
    // (before the battle screen's objects, so register it before the screen).
    static void Register();
    // Adds the glue's object to a scene; an existing one keeps its place.
    static GameObject* AddToScene(Scene& scene);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void RequestVideo();
    // Shows the loaded video; does nothing when none is loaded.
    void DisplayVideo();

    // The service's events.
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdRewarded(const std::string& type, double amount);
    void HandleOnAdLeavingApplication();

private:
    void BackSound(bool on);
};

}  // namespace grim
