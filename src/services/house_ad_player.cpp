#include "services/house_ad_player.hpp"

#include <cmath>

#include "grim/settings.hpp"
#include "platform/game_object.hpp"
#include "platform/scene.hpp"
#include "platform/system.hpp"
#include "platform/time.hpp"
#include "progress/data_controller.hpp"

namespace grim {

namespace {
bool Spanish() {
    const DataController* d = DataController::instance.get();
    return d && d->idiom == 1;
}
}  // namespace

void HouseAdPlayer::Start() {
    using K = HouseAdProvider::Promotion::Kind;
    const bool es = Spanish();
    switch (promotion.kind) {
        case K::Character:
            titleText = es ? "Nuevo personaje" : "New character";
            break;
        case K::Weapon:
            titleText = es ? "Consigue esta arma" : "Get this weapon";
            break;
        case K::Camouflage:
            titleText = es ? "Nuevo camuflaje" : "New camouflage";
            break;
        case K::Totem:
            titleText = es ? "Nuevo totem" : "New totem";
            break;
    }
    nameText = promotion.name;
    closeText = "X";
    linkShown = settings::kStorePageUrl[0] != '\0';
    linkText = es ? "Mas" : "More";
    Refresh();
}

void HouseAdPlayer::Update() {
    if (finished) return;
    // Real time: behind the panel the game may run at 0.001 of its speed.
    elapsed += Time::unscaledDeltaTime();
    if (elapsed >= duration) {
        elapsed = duration;
        finished = true;
        Refresh();
        if (provider_ && !providerLife_.expired()) provider_->PlayerFinished();
        End();
        return;
    }
    Refresh();
}

void HouseAdPlayer::Refresh() {
    const int left = static_cast<int>(std::ceil(duration - elapsed));
    countdownText = (Spanish() ? "Premio en " : "Reward in ") + std::to_string(left < 0 ? 0 : left);
    // The promoted item turns and breathes gently.
    if (GameObject* p = picture.get()) {
        const float t = elapsed;
        const float s = 1.0f + 0.08f * std::sin(t * 4.0f);
        p->transform.localScale = {s, s, 1};
        p->transform.localRotation = 6.0f * std::sin(t * 2.0f);
        p->transform.localPosition = {0, 0.15f * std::sin(t * 3.0f), 0};
    }
}

void HouseAdPlayer::Close() {
    if (ended_) return;
    if (!finished && provider_ && !providerLife_.expired()) provider_->PlayerClosedEarly();
    End();
}

void HouseAdPlayer::OpenLink() {
    if (ended_ || !linkShown) return;
    Browser::OpenUrl(settings::kStorePageUrl);
    if (provider_ && !providerLife_.expired()) provider_->PlayerLeft();
    End();
}

void HouseAdPlayer::End() {
    ended_ = true;
    scene().Destroy(gameObject);
}

// Removed with its scene while playing: the video counts as closed, without reward.
void HouseAdPlayer::OnDestroy() {
    if (!ended_ && provider_ && !providerLife_.expired()) provider_->PlayerClosedEarly();
    ended_ = true;
}

}  // namespace grim
