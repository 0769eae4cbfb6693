/*
 * Plays the game's own promotions as rewarded videos. LoadAd takes the next catalogue entry and
 * posts Loaded, Show builds a panel for it, and the panel reports its end through the Player
 * functions, which post the matching events. Show clears loaded_, and while the panel exists
 * further loads and shows are ignored.
 */
#include "services/house_ad_provider.hpp"

#include "catalogue/sm.hpp"
#include "director/battle_texts.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/system/log.hpp"
#include "player/shooting.hpp"
#include "services/house_ad_player.hpp"

namespace grim {

namespace {
constexpr const char* kTotems[4] = {"Ukaluka", "Rolulu", "Galantus", "Fruklan"};

}  // namespace

const std::vector<HouseAdProvider::Promotion>& HouseAdProvider::Catalogue() {
    static const std::vector<Promotion> list = [] {
        using K = Promotion::Kind;
        // Holds 32 characters, 10 weapons, 32 camouflages and 4 totems, 78 entries in all.
        std::vector<Promotion> v;
        // Interleaved, so that consecutive promotions show different kinds of things.
        for (int i = 0; i < 32; ++i) {
            v.push_back({K::Character, i, 0, "Players/" + SM::CharacterFolder(i) + "#0",
                         SM::CharacterName(i)});
            const int w = i % 10;
            if (i < 10)
                v.push_back(
                    {K::Weapon, w, 0, BattleTexts::WeaponSprite(w, 0), Shooting::Info(w).name});
            // Gives 1 to 23, never the 0 that the weapon entries use. A weapon that returns gets
            // another number: weapon 0 has 1 at i = 0 and 2 at i = 10, where 70 % 23 is 1.
            const int cammo = 1 + (i * 7) % 23;
            v.push_back({K::Camouflage, w, cammo, BattleTexts::WeaponSprite(w, cammo),
                         std::string(Shooting::Info(w).name) + " #" + std::to_string(cammo)});
            if (i < 4) v.push_back({K::Totem, i, 0, "Totem#" + std::to_string(i), kTotems[i]});
        }
        return v;
    }();
    return list;
}

HouseAdProvider::HouseAdProvider() = default;

HouseAdProvider::~HouseAdProvider() {
    // The panel outlives us only as a picture; it must not call back.
    if (HouseAdPlayer* p = player_.get()) p->provider_ = nullptr;
}

void HouseAdProvider::Initialize(const std::string& id) {
    appId_ = id;
    initialized_ = true;
}

void HouseAdProvider::LoadAd(const std::string&) {
    if (loaded_ || player_) return;  // one video at a time
    const auto& list = Catalogue();
    if (!initialized_ || list.empty()) {
        Post(Event::FailedToLoad, initialized_ ? "Nothing to promote" : "Not initialised");
        return;
    }
    // The counter only grows and the remainder wraps it: with 78 entries, the 79th load shows the
    // first again.
    current_ = list[next_ % list.size()];
    next_ += 1;
    loaded_ = true;
    Post(Event::Loaded);
}

void HouseAdProvider::Show() {
    Scene* s = Scene::Current();
    if (!loaded_ || player_ || !s) return;
    // The video is used up from here on, so IsLoaded is false while it plays.
    loaded_ = false;
    // Built in one go, so that the panel wakes with its promotion already set.
    s->BeginBuild();
    GameObject* root = s->CreateObject("HouseAd");
    GameObject* pic = s->CreateObject("Picture", root);
    auto* p = root->AddComponent<HouseAdPlayer>();
    p->promotion = current_;
    p->duration = duration;
    p->picture = pic;
    p->provider_ = this;
    // The panel holds this weakly and can tell from it that the provider is gone.
    p->providerLife_ = life_;
    s->EndBuild();
    player_ = p;
    Post(Event::Opened);
}

void HouseAdProvider::PlayerFinished() {
    // Posted before Closed, so that the reward is queued ahead of the end of the video.
    Post(Event::Rewarded, "house", 1);
    Post(Event::Closed);
}

void HouseAdProvider::PlayerClosedEarly() { Post(Event::Closed); }

void HouseAdProvider::PlayerLeft() {
    Post(Event::LeftApplication);
    Post(Event::Closed);
}

}  // namespace grim
