/*
 * Builds and runs the full-screen panel of one promotion and tells its provider how it ended.
 * Awake creates the canvas, texts and buttons, Start chooses the words, and Update counts real
 * time until the reward is due. Refresh copies the strings and the animation to the screen. Once
 * ended_ is set, Close, OpenLink and OnDestroy report nothing more.
 */
#include "services/house_ad_player.hpp"

#include <cmath>

#include "catalogue/sm.hpp"
#include "grim/settings.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/system/system.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_panel.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"

namespace grim {

namespace {
// Without a data controller the panel speaks English.
bool Spanish() {
    const DataController* d = DataController::instance.get();
    return d && d->idiom == 1;
}

GameObject* Element(GameObject* parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
    return UiBuilder(parent->scene()).Object(name, parent, anchor, pos, size);
}

// The text starts empty; Refresh writes the words into it later.
UiText* Words(GameObject* o, float size, Color c) {
    auto* t = o->AddComponent<UiText>("", size);
    t->color = c;
    t->bold = true;
    return t;
}
}  // namespace

void HouseAdPlayer::Awake() {
    // Above every other canvas, and it takes every touch while it plays.
    auto* canvas = gameObject->AddComponent<Canvas>();
    canvas->sortingOrder = 1000;
    // Laid out over the whole screen: it shrinks with the UI scale, grows while it stays whole.
    canvas->followsUiScale = true;
    canvas->fitSize = {kCanvasWidth, kCanvasHeight};
    GameObject* back = Element(gameObject, "Back", {0.5f, 0.5f}, {0, 0}, {0, 0});
    back->GetComponent<UiRect>()->Stretch();
    back->AddComponent<UiImage>()->color = {0.05f, 0.06f, 0.1f, 0.94f};
    auto* panel = back->AddComponent<UiPanel>();
    panel->modal = true;
    GameObject* glow = Element(back, "Glow", {0.5f, 0.5f}, {0, 20}, {460, 460});
    auto* g = glow->AddComponent<UiImage>(SM::SpriteRef("Effects#7"),
                                          Color{1, 0.85f, 0.4f, 0.5f});
    // The glow and the picture are decoration and must not catch touches meant for the panel and
    // its buttons.
    g->raycastTarget = false;
    // HouseAdProvider::Show sets the picture before this runs; without one the panel still works,
    // with texts and buttons only.
    if (GameObject* p = picture.get()) {
        p->SetParent(back, false);
        auto* r = p->AddComponent<UiRect>();
        r->size = {320, 320};
        p->transform.localPosition = {0, 20, 0};
        auto* i = p->AddComponent<UiImage>(SM::SpriteRef(promotion.sprite));
        i->preserveAspect = true;
        i->raycastTarget = false;
    }
    title_ = Words(Element(back, "Title", {0.5f, 1}, {0, -70}, {900, 70}), 54, {1, 0.84f, 0.3f, 1});
    name_ = Words(Element(back, "Name", {0.5f, 0}, {0, 150}, {900, 60}), 44, Color::White());
    countdown_ = Words(Element(back, "Countdown", {0.5f, 0}, {0, 80}, {600, 44}), 32,
                       {0.8f, 0.85f, 0.9f, 1});
    GameObject* close = Element(back, "Close", {1, 1}, {-50, -50}, {64, 64});
    close->AddComponent<UiImage>(SM::SpriteRef("UI/Controls#12"))->preserveAspect = true;
    Weak<HouseAdPlayer> self(this);
    // No default button: an Enter pressed by habit must not throw the reward away.
    close->AddComponent<UiButton>()->AddListener([self] {
        if (HouseAdPlayer* p = self.get()) p->Close();
    });
    // Without a store page no link button is built, link_ stays empty and Refresh passes over it.
    if (settings::kStorePageUrl[0] != '\0') {
        GameObject* link = Element(back, "Link", {0, 0}, {120, 60}, {180, 64});
        link->AddComponent<UiImage>(SM::SpriteRef("UI/Buttons#1"));
        link_ = Words(Element(link, "Text", {0.5f, 0.5f}, {0, 0}, {170, 60}), 30, Color::White());
        link->AddComponent<UiButton>()->AddListener([self] {
            if (HouseAdPlayer* p = self.get()) p->OpenLink();
        });
    }
}

// The title's language is settled once here, while Refresh asks again for the countdown's.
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
    // The same test that Awake used to build the button, kept so that OpenLink can refuse when
    // there is no page.
    linkShown = settings::kStorePageUrl[0] != '\0';
    linkText = es ? "Mas" : "More";
    Refresh();
}

void HouseAdPlayer::Update() {
    // The panel may get another update before it is removed; this keeps the reward from being
    // reported twice.
    if (finished) return;
    // Real time: behind the panel the game may run at 0.001 of its speed.
    elapsed += Time::unscaledDeltaTime();
    if (elapsed >= duration) {
        // Cut back to the duration, so that the last Refresh shows 0 however long the frame was.
        elapsed = duration;
        finished = true;
        Refresh();
        // provider_ is a bare pointer, so the life token is checked before each call through it:
        // it expires with the provider.
        if (provider_ && !providerLife_.expired()) provider_->PlayerFinished();
        End();
        return;
    }
    Refresh();
}

void HouseAdPlayer::Refresh() {
    // Rounded up, so 0 appears only when the time is over: with a duration of 5, an elapsed 0.2
    // leaves 4.8 and shows 5, and 4.1 leaves 0.9 and shows 1.
    const int left = static_cast<int>(std::ceil(duration - elapsed));
    countdownText = (Spanish() ? "Premio en " : "Reward in ") + std::to_string(left < 0 ? 0 : left);
    if (UiText* t = title_.get()) t->text = titleText;
    if (UiText* t = name_.get()) t->text = nameText;
    if (UiText* t = countdown_.get()) t->text = countdownText;
    if (UiText* t = link_.get()) t->text = linkText;
    // The promoted item turns and breathes gently.
    if (GameObject* p = picture.get()) {
        const float t = elapsed;
        // The scale stays between 0.92 and 1.08, the rotation within 6 either way and the height
        // within 0.15. All follow from elapsed, so the movement keeps real time too.
        const float s = 1.0f + 0.08f * std::sin(t * 4.0f);
        p->transform.localScale = {s, s, 1};
        p->transform.localRotation = 6.0f * std::sin(t * 2.0f);
        p->transform.localPosition = {0, 0.15f * std::sin(t * 3.0f), 0};
    }
}

void HouseAdPlayer::Close() {
    if (ended_) return;
    // After a finished video PlayerFinished has already posted Closed, so only an unfinished one
    // is reported here.
    if (!finished && provider_ && !providerLife_.expired()) provider_->PlayerClosedEarly();
    End();
}

void HouseAdPlayer::OpenLink() {
    if (ended_ || !linkShown) return;
    Browser::OpenUrl(settings::kStorePageUrl);
    // Leaving for the store page ends the video without a reward, even if little time was left.
    if (provider_ && !providerLife_.expired()) provider_->PlayerLeft();
    End();
}

void HouseAdPlayer::End() {
    // Set before Destroy, so that OnDestroy does not report a second close.
    ended_ = true;
    scene().Destroy(gameObject);
}

// Removed with its scene while playing: the video counts as closed, without reward.
void HouseAdPlayer::OnDestroy() {
    if (!ended_ && provider_ && !providerLife_.expired()) provider_->PlayerClosedEarly();
    ended_ = true;
}

}  // namespace grim
