#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "services/social_service.hpp"

namespace grim {

class GameObject;
class Scene;

// The game's one contact with the social network: it initialises the service, can log the
// player in, and shares the store-page link to the player's feed; a share that went through
// earns the menu's share reward. Lives with the menu scene; without a configured network it
// offers nothing, so the menu shows no share button.
class FacebookManager : public Component {
public:
    static GlobalInstance<FacebookManager> instance;

    static constexpr const char* kLinkName = "Im sharing this from grimstake";

    // A share asked for and not answered yet: a second press waits, a stray answer pays nothing.
    bool sharing = false;

    static GameObject* AddToScene(Scene& scene);
    // The store-page link the share points to: the build's setting unless replaced (tests).
    static const std::string& StoreLink();
    static void SetStoreLink(std::string link);
    static void ResetStoreLink();
    // The post the share sends.
    static SocialService::Post SharePost();

    void Awake() override;

    void LogIn();
    void OnLogIn();
    void FeedShare();
    void OnShare(const SocialService::ShareResult& result);
};

}  // namespace grim
