#pragma once

#include <memory>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "services/house_ad_provider.hpp"

namespace grim {

class UiText;

// The house ad's full-screen panel: the promoted item with a small looping animation, a
// title, a countdown to the reward and a close button (and the store-page link when the
// build has one). It counts real time, since the game may stand still behind it.
class HouseAdPlayer : public Component {
public:
    HouseAdProvider::Promotion promotion;
    float duration = 5;
    float elapsed = 0;
    bool finished = false;

    // What the panel shows.
    std::string titleText, nameText, countdownText, closeText, linkText;
    bool linkShown = false;
    Weak<GameObject> picture;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Buttons.
    void Close();
    void OpenLink();

private:
    friend class HouseAdProvider;
    void Refresh();
    void End();
    HouseAdProvider* provider_ = nullptr;
    std::weak_ptr<int> providerLife_;
    bool ended_ = false;
    Weak<UiText> title_, name_, countdown_, link_;
};

}  // namespace grim
