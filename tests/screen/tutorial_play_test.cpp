// A new player's first battle, played to its end by a player who has only the mouse (the
// touches) or only the keyboard: from the first-start window of the menu through the
// tutorial panel, the shop, three waves and "Good Job!" back to the menu.
#include <gtest/gtest.h>

#include <cmath>

#include "director/shopping.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/ui_keyboard.hpp"
#include "platform/ui/ui_scroll_view.hpp"
#include "player/player.hpp"
#include "screen/ui_fixture.hpp"
#include "zombies/zombie_base.hpp"

namespace grim::test {
namespace {

enum class Way { Touches, Keys };

class TutorialPlay : public UiFixture, public testing::WithParamInterface<Way> {
protected:
    bool keys() const { return GetParam() == Way::Keys; }

    // Presses a button on screen: a tap at its centre, or Tab until the keyboard's
    // highlight is on it and Enter.
    void Press(UiButton* b) {
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->gameObject->activeInHierarchy()) << PathOf(b->gameObject);
        if (!keys()) {
            ScrollTo(b);
            TapOn(b->gameObject);
            return;
        }
        for (int tabs = 0; UiKeyboard::Target() != b; ++tabs) {
            ASSERT_LT(tabs, 60) << "Tab never reaches " << PathOf(b->gameObject);
            PressKey(grim::Key::Tab);
        }
        PressKey(grim::Key::Enter);
    }
    // Drags the list a button lies in until a touch at the button's centre reaches it.
    void ScrollTo(UiButton* b) {
        GameObject* view = b->gameObject->parent();
        while (view && !view->GetComponent<UiScrollView>()) view = view->parent();
        if (!view) return;
        Vec2 at, mid;
        for (int drags = 0; drags < 20; ++drags) {
            UiEvents::CentreOf(b->gameObject, at);
            if (UiEvents::HandlerAt(at) == b) return;
            UiEvents::CentreOf(view, mid);
            const float dir = at.y > mid.y ? -1.0f : 1.0f;  // screen y points down
            Input::touches.push_back({8, mid, Touch::Phase::Began});
            Frames(1);
            for (int k = 1; k <= 4; ++k) {
                SetTouch(8, mid + Vec2{0, dir * 20.0f * static_cast<float>(k)}, Touch::Phase::Moved);
                Frames(1);
            }
            SetTouch(8, mid + Vec2{0, dir * 80}, Touch::Phase::Ended);
            Frames(1);
        }
        FAIL() << "the list never shows " << PathOf(b->gameObject);
    }
    void Press(const std::string& path) {
        GameObject* o = Named(path);
        ASSERT_NE(o, nullptr) << path;
        Press(o->GetComponent<UiButton>());
    }

    // ---- The avatar's controls, held over frames ----
    static constexpr int kStick = 2, kFire = 3;
    void Steer(float dir) {
        if (keys()) {
            dir > 0 ? Input::Press(grim::Key::Right) : Input::Release(grim::Key::Right);
            dir < 0 ? Input::Press(grim::Key::Left) : Input::Release(grim::Key::Left);
            return;
        }
        Vec2 c;
        UiEvents::CentreOf(Named("BattleControls/Joystick"), c);
        const bool held = stick_;
        if (dir == 0) {
            if (held) SetTouch(kStick, c, Touch::Phase::Ended);
            stick_ = false;
            return;
        }
        if (!held) Input::touches.push_back({kStick, c, Touch::Phase::Began});
        else SetTouch(kStick, c + Vec2{100 * dir, 0}, Touch::Phase::Moved);
        stick_ = true;
    }
    void Trigger(bool down) {
        if (keys()) {
            down ? Input::Press(grim::Key::Space) : Input::Release(grim::Key::Space);
            return;
        }
        Vec2 c;
        UiEvents::CentreOf(Named("BattleControls/Fire"), c);
        if (down && !fire_) Input::touches.push_back({kFire, c, Touch::Phase::Began});
        if (!down && fire_) SetTouch(kFire, c, Touch::Phase::Ended);
        fire_ = down;
    }
    void Reload() {
        if (keys()) PressKey(grim::Key::R);
        else TapOn(Named("BattleControls/Reload"), 4);
    }
    void LetGo() {
        Steer(0);
        Trigger(false);
        Frames(1);
    }

    float MyX() { return Player::instance->transform->position().x; }
    // Walks to x and stops there.
    void WalkTo(float x) {
        for (int f = 0; f < 600 && std::fabs(MyX() - x) > 0.3f; ++f) {
            Steer(x > MyX() ? 1 : -1);
            Frames(1);
        }
        LetGo();
        Frames(10);
    }

    // The nearest living zombie's x relative to the avatar, or NaN.
    float NearestZombie() {
        float best = NAN;
        for (const auto& o : scene().objects()) {
            const auto* z = o->GetComponent<ZombieBase>();
            if (!z || o->destroyed() || !o->activeInHierarchy() || z->alreadyDead || z->life <= 0) continue;
            const float dx = o->transform.position().x - MyX();
            if (std::isnan(best) || std::fabs(dx) < std::fabs(best)) best = dx;
        }
        return best;
    }

    // One frame of a wave: face the nearest zombie and fire in bursts; reload when dry.
    void Fight() {
        const float dx = NearestZombie();
        GameController& g = gc();
        if (std::isnan(dx)) {
            Trigger(false);
            Steer(std::fabs(MyX() - 0.8f) > 0.5f ? (MyX() < 0.8f ? 1.0f : -1.0f) : 0.0f);
            Frames(1);
            return;
        }
        const bool right = dx > 0;
        if (right != Player::instance->isFacingRight) Steer(right ? 1 : -1);
        else Steer(0);
        const int clip = g.currentButton == 1 ? g.ammoClip : g.ammoClip2;
        const int left = g.currentButton == 1 ? g.ammoLeft : g.ammoLeft2;
        if (clip == 0 && left > 0) {
            Trigger(false);
            Frames(1);
            Reload();
            return;
        }
        // Pulled every other frame: the semi-automatic weapons fire on each pull.
        Trigger(std::fabs(dx) < 13 && (frame_++ % 4) < 2);
        Frames(1);
    }

    // Between waves: ammunition for both slots at the weapon shop.
    void Restock() {
        LetGo();
        WalkTo(spotX(gc().weaponShopN));
        Shopping* shop = spot(gc().weaponShopN);
        ASSERT_TRUE(Shown(gc().shopList));
        for (int w : {gc().gunType, gc().gunType2})
            if (w >= 0 && w < 10) Press(shop->weaponB[static_cast<size_t>(w * 3 + 2)].get());
        WalkTo(0.8f);
    }
    float spotX(int n) { return spot(n)->transform->position().x; }

    bool stick_ = false, fire_ = false;
    int frame_ = 0;
};

TEST_P(TutorialPlay, FromAFreshRecordToGoodJobAndBackToTheMenu) {
    // A fresh data folder: the menu opens with the first-start window a second later.
    engine().LoadSceneNow("Menu");
    RealSeconds(1.2);
    ASSERT_EQ(DataController::instance->level, 0);
    Press("Tutorial/Window/Go");
    RealSeconds(0.6);
    ASSERT_EQ(scene().name(), "Prueba");
    Frames(2);
    GameController& g = gc();
    ASSERT_TRUE(g.tuto);
    ASSERT_TRUE(Shown(g.tutoP));

    // The panel's steps, then its close; the countdown only runs after that.
    for (int step = 0; step < 7; ++step) {
        ASSERT_TRUE(Shown(g.tutoP)) << step;
        EXPECT_EQ(screen().tutoStep, step);
        Press("TutoP/NextB");
        Frames(2);
    }
    ASSERT_FALSE(Shown(g.tutoP));
    ASSERT_TRUE(g.waveOver);

    // What the panel asked for: a gun from the weapon shop, and a fire turret.
    WalkTo(spotX(g.weaponShopN));
    ASSERT_TRUE(Shown(g.shopList));
    Press(spot(g.weaponShopN)->weaponB[2 * 3 + 0].get());
    EXPECT_TRUE(g.secondWeapon);
    EXPECT_EQ(g.gunType2, 2);
    const int place = PlaceOnSide(1);
    WalkTo(spotX(place));
    ASSERT_TRUE(Shown(g.shopList));
    Press(spot(place)->ButtonsOf(4)[0].get());
    EXPECT_EQ(spot(place)->towerType, 4);
    WalkTo(0.8f);

    // Three waves.
    int lastWave = g.wave;
    for (int f = 0; f < 50 * 600 && !Shown(g.goodP); ++f) {
        ASSERT_FALSE(g.gameOver && !Shown(g.goodP) && !g.tuto) << "lost on wave " << g.wave;
        if (g.wave != lastWave) {
            lastWave = g.wave;
            Restock();
            if (HasFatalFailure()) return;
        }
        Fight();
    }
    LetGo();
    ASSERT_TRUE(Shown(g.goodP)) << "wave " << g.wave << ", hearts " << g.life << ", totem " << g.defendLife;

    // "Good Job!": the loan is back, but for the Clock at level 2.
    const DataController& d = *DataController::instance;
    EXPECT_FALSE(d.gunsB[2]);
    EXPECT_FALSE(d.towersB[4]);
    EXPECT_EQ(d.gunLevel[0], 2);
    // Its menu button, back to the menu and the first level's card, which closes.
    Press("GoodP/Box/MenuB");
    Frames(2);
    ASSERT_EQ(scene().name(), "Menu");
    EXPECT_EQ(DataController::instance->level, 1);
    RealSeconds(0.6);
    ASSERT_TRUE(Named("LevelUp/Window/Close"));
    Press("LevelUp/Window/Close");
    EXPECT_FALSE(Named("LevelUp/Window"));
    EXPECT_EQ(UiEvents::TopModal(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Alone, TutorialPlay, testing::Values(Way::Touches, Way::Keys),
                         [](const testing::TestParamInfo<Way>& i) {
                             return i.param == Way::Touches ? "WithTheMouse" : "WithTheKeyboard";
                         });

}  // namespace
}  // namespace grim::test
