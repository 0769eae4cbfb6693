#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/handle.hpp"
#include "services/rewarded_video_service.hpp"

namespace grim {

class HouseAdPlayer;
class Scene;

// The desktop provider. Desktop stores forbid paid advertising rewards, so the game's
// "videos" are its own: a full-screen panel that presents something from the game's
// catalogue (a character, a weapon, a camouflage or a totem) for a few seconds. Watching to
// the end is rewarded; closing early is not; the store-page link leaves the application.
class HouseAdProvider : public RewardedVideoService {
public:
    struct Promotion {
        enum class Kind { Character, Weapon, Camouflage, Totem };
        Kind kind = Kind::Character;
        int number = 0;  // character, weapon or totem number
        int cammo = 0;   // camouflage number (weapons and camouflages)
        std::string sprite;  // "Folder#index" in the sprite catalogue
        std::string name;
    };

    HouseAdProvider();
    ~HouseAdProvider() override;

    void Initialize(const std::string& appId) override;
    void LoadAd(const std::string& adUnitId) override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;

    // Seconds of real time a promotion plays before it is rewarded.
    float duration = 5;
    const std::string& appId() const { return appId_; }
    const Promotion& current() const { return current_; }
    // The panel while it plays.
    HouseAdPlayer* player() const { return player_.get(); }
    static const std::vector<Promotion>& Catalogue();

    // From the panel.
    void PlayerFinished();
    void PlayerClosedEarly();
    void PlayerLeft();

private:
    std::string appId_;
    bool initialized_ = false;
    bool loaded_ = false;
    size_t next_ = 0;  // promotions take turns, so the game's random draws stay untouched
    Promotion current_;
    Weak<HouseAdPlayer> player_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace grim
