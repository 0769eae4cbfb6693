// The defence shop: prices, buying, upgrading, selling and destroyed defences, and the shop
// panel that a shop spot opens.
#include <gtest/gtest.h>

#include <string>

#include "battle/shop_panel.hpp"
#include "defences/fence.hpp"
#include "defences/mine.hpp"
#include "defences/spikes.hpp"
#include "director/game_controller.hpp"
#include "director/shopping.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/front_end.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/world_text.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_events.hpp"
#include "platform/ui/ui_frame.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"
#include "support/battle_fixture.hpp"

namespace grim {
namespace {

std::string PriceOf(const Weak<UiButton>& b) {
    UiButton* x = b.get();
    if (!x) return "?";
    const UiText* t = x->gameObject->GetComponentInChildren<UiText>(true);
    return t ? t->text : "?";
}

std::string LabelOf(const Weak<UiButton>& b) {
    UiButton* x = b.get();
    if (!x || x->gameObject->transform.childCount() < 2) return "?";
    const UiText* t = x->gameObject->transform.GetChild(1)->gameObject()->GetComponent<UiText>();
    return t ? t->text : "?";
}

bool Shown(const Weak<UiButton>& b) {
    UiButton* x = b.get();
    return x && x->gameObject->activeInHierarchy();
}

class Shop : public test::BattleFixture {
protected:
    // Starts a battle with every defence kind unlocked at the given record level, and the
    // avatar standing on the first defence place left of the totem.
    Shopping& Open(int towerLevel = 0, const std::function<void(DataController&)>& more = nullptr) {
        StartBattle(1, [&](DataController& d) {
            d.towersB.fill(true);
            for (int k = 0; k < 8; ++k) d.towerLevel[static_cast<size_t>(k)] = towerLevel;
            if (more) more(d);
        });
        place = PlaceOnSide(-1);
        StandAt(place);
        return *spot(place);
    }
    GameObject* DefenceAt(int n) { return gc().towers[static_cast<size_t>(n)].get(); }
    int place = -1;
};

TEST_F(Shop, PricesFollowTheBargainAttachmentAndTheTotemDiscount) {
    StartBattle(1, [](DataController& d) {
        d.towerPlus[0][2] = true;  // bargain on fences
        d.towerPlus[7][2] = true;  // and on missile towers
        d.totemUp[4] = true;       // cheaper weapons, level 1
        d.totemUpgrades[4] = 1;
    });
    const int buy[8] = {80, 160, 200, 280, 350, 400, 30, 520};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(gc().towerCost[static_cast<size_t>(k)], buy[k]) << k;
    const int fenceSell[5] = {64, 120, 320, 600, 960};
    const int turretSell[5] = {150, 400, 1100, 2000, 3500};
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(gc().towerSellPrice[0][s], fenceSell[s]);
        EXPECT_EQ(gc().towerSellPrice[2][s], turretSell[s]);
    }
    EXPECT_EQ(gc().towerSellPrice[7][4], 6000 - 1200);
    EXPECT_EQ(gc().weaponCost[0], 215);   // 250 - 250 / 7
    EXPECT_EQ(gc().weaponCost[9], 1715);  // 2000 - 285
}

TEST_F(Shop, NinetyNinePointsCannotBuyAFence) {
    Shopping& s = Open();
    gc().points = 99;
    TakeSounds();
    gc().BuyGame(0);
    EXPECT_EQ(TakeSounds(), std::vector<int>{1});
    EXPECT_EQ(gc().points, 99);
    EXPECT_EQ(s.towerType, 1000);
    EXPECT_EQ(DefenceAt(place), nullptr);
    EXPECT_TRUE(Shown(s.fence[0]));
}

TEST_F(Shop, BuyingAFenceWithAHundredPoints) {
    Shopping& s = Open();
    const std::string levelBefore = s.levelT[0]->text;
    const int xp = PlayerXp();
    gc().points = 100;
    TakeSounds();
    gc().BuyGame(0);
    EXPECT_EQ(gc().points, 0);
    // The purchase's and the placing repair's confirmations, no refusal.
    EXPECT_EQ(TakeSounds(), (std::vector<int>{0, 0}));
    EXPECT_EQ(PlayerXp(), xp + 2);  // the purchase and its placing step
    ASSERT_NE(DefenceAt(place), nullptr);
    EXPECT_NE(DefenceAt(place)->GetComponent<Fence>(), nullptr);
    EXPECT_EQ(DefenceAt(place)->GetComponent<Fence>()->towerNumber, place);
    EXPECT_EQ(s.towerType, 0);
    EXPECT_EQ(s.towerLevel, 1);
    EXPECT_EQ(s.sellPrice, 80);
    EXPECT_EQ(s.upgradePrice, 180);
    EXPECT_EQ(gc().currentTower, 0);
    // The list now offers the sale; every buy button is gone.
    EXPECT_TRUE(Shown(s.fence[1]));
    EXPECT_EQ(PriceOf(s.fence[1]), "80");
    EXPECT_EQ(LabelOf(s.fence[1]), "Sell");
    EXPECT_EQ(PriceOf(s.fence[2]), "180");
    for (int k = 0; k < 8; ++k) EXPECT_FALSE(Shown(s.ButtonsOf(k)[0])) << k;
    EXPECT_EQ(s.levelT[0]->text, levelBefore);
}

TEST_F(Shop, TheRecordLevelCapsTheUpgradesOfABattle) {
    struct Case {
        int recordLevel;
        int upgradesOffered;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.recordLevel);
        TearDown();
        SetUp();
        Shopping& s = Open(c.recordLevel);
        gc().points = 100000;
        gc().BuyGame(0);
        int offered = 0;
        while (Shown(s.fence[2])) {
            ASSERT_LT(offered, 5);
            gc().Upgrade();
            ++offered;
        }
        EXPECT_EQ(offered, c.upgradesOffered);
        EXPECT_EQ(s.towerLevel, 1 + offered);
        EXPECT_EQ(DefenceAt(place)->GetComponent<Fence>()->level, 1 + offered);
    }
}

TEST_F(Shop, AnUpgradeWithoutThePointsChangesNothingButStillAwardsExperience) {
    Shopping& s = Open(4);
    gc().points = 100;
    gc().BuyGame(0);
    ASSERT_EQ(gc().points, 0);
    gc().points = 179;
    const int xp = PlayerXp();
    TakeSounds();
    gc().Upgrade();
    EXPECT_EQ(PlayerXp(), xp + 1);
    EXPECT_EQ(TakeSounds(), std::vector<int>{1});
    EXPECT_EQ(gc().points, 179);
    EXPECT_EQ(s.towerLevel, 1);
    EXPECT_EQ(s.upgradePrice, 180);
    EXPECT_EQ(s.sellPrice, 80);
    EXPECT_EQ(DefenceAt(place)->GetComponent<Fence>()->level, 1);
    // With exactly the price it goes through.
    gc().points = 180;
    gc().Upgrade();
    EXPECT_EQ(gc().points, 0);
    EXPECT_EQ(s.towerLevel, 2);
    EXPECT_EQ(s.upgradePrice, 300);
    EXPECT_EQ(s.sellPrice, 150);
}

TEST_F(Shop, SellingAFenceAfterTwoUpgrades) {
    for (bool bargain : {false, true}) {
        SCOPED_TRACE(bargain);
        TearDown();
        SetUp();
        Shopping& s = Open(4, [&](DataController& d) { d.towerPlus[0][2] = bargain; });
        gc().points = 100000;
        gc().BuyGame(0);
        gc().Upgrade();
        gc().Upgrade();
        ASSERT_EQ(s.towerLevel, 3);
        GameObject* fence = DefenceAt(place);
        const int before = gc().points;
        TakeSounds();
        gc().Sell();
        EXPECT_EQ(gc().points - before, bargain ? 320 : 400);
        EXPECT_EQ(TakeSounds(), std::vector<int>{0});
        EXPECT_EQ(s.towerType, 1000);
        EXPECT_TRUE(fence->destroyed());
        Frames(1);
        EXPECT_EQ(DefenceAt(place), nullptr);
        // The place is free to buy again.
        EXPECT_TRUE(Shown(s.fence[0]));
    }
}

TEST_F(Shop, ADestroyedDefenceFreesItsPlaceWithoutPayment) {
    Shopping& s = Open();
    gc().points = 30;
    gc().BuyGame(6);  // a mine
    ASSERT_EQ(s.towerType, 6);
    const int points = gc().points;
    DefenceAt(place)->GetComponent<Mine>()->Explote();
    EXPECT_EQ(s.towerType, 1000);
    EXPECT_EQ(s.towerLevel, 0);
    EXPECT_EQ(s.sellPrice, 0);
    EXPECT_EQ(gc().points, points);
    EXPECT_EQ(gc().currentTower, 1000);
    EXPECT_TRUE(Shown(s.mine[0]));
}

TEST_F(Shop, ADefenceDestroyedElsewhereLeavesTheOpenListAlone) {
    Shopping& here = Open(4);
    gc().points = 100000;
    const int other = PlaceOnSide(1);
    // A mine on another place, then the avatar comes here and buys a fence.
    StandAt(other);
    gc().BuyGame(6);
    StandAt(place);
    gc().BuyGame(0);
    ASSERT_EQ(gc().currentTower, 0);
    gc().towers[static_cast<size_t>(other)]->GetComponent<Mine>()->Explote();
    EXPECT_EQ(spot(other)->towerType, 1000);
    // The fence here can still be upgraded and sold through the list.
    EXPECT_EQ(gc().currentTower, 0);
    EXPECT_TRUE(Shown(here.fence[1]));
    gc().Upgrade();
    EXPECT_EQ(DefenceAt(place)->GetComponent<Fence>()->level, 2);
}

TEST_F(Shop, TotemUpgradeOneAddsItsBonusToEveryGain) {
    StartBattle(1, [](DataController& d) {
        d.totemUp[1] = true;
        d.totemUpgrades[1] = 2;
    });
    EXPECT_EQ(gc().points, 400);  // 200 per level to start with
    gc().points = 0;
    gc().PlusPoints(13);
    EXPECT_EQ(gc().points, 17);
    // A small gain earns one more point one time in five (a draw from 2 to 6 hitting 6).
    int bonus = 0;
    constexpr int kGains = 5000;
    for (int i = 0; i < kGains; ++i) {
        const int before = gc().points;
        gc().PlusPoints(3);
        const int got = gc().points - before;
        ASSERT_TRUE(got == 3 || got == 4) << got;
        bonus += got - 3;
    }
    EXPECT_NEAR(static_cast<double>(bonus) / kGains, 0.2, 0.02);
    // The double-points ability doubles the gain but not the bonus.
    gc().x2p = true;
    const int before = gc().points;
    gc().PlusPoints(13);
    EXPECT_EQ(gc().points - before, 26 + 4);
}

TEST_F(Shop, ThePanelOpensOnASpotBetweenWavesAndClosesWhenTheAvatarLeaves) {
    Open(2);
    GameObject* panel = gc().shopList.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(gc().shopNumber, place);
    EXPECT_TRUE(gc().towerS->activeSelf());
    EXPECT_FALSE(gc().weaponS->activeSelf());
    EXPECT_EQ(spot(place)->levelT[3]->text, "3");  // record level 2, shown as 3
    // Every spot has its mark on the ground; the one under the avatar is lit.
    auto markAlpha = [&](int n) {
        Frames(1);
        GameObject* mark = spot(n)->gameObject->Find("Marker");
        EXPECT_NE(mark, nullptr);
        return mark ? mark->GetComponent<SpriteRenderer>()->color.a : 0.0f;
    };
    const int other = place == gc().weaponShopN ? place + 1 : gc().weaponShopN;
    EXPECT_GT(markAlpha(place), markAlpha(other));
    StandAway();
    EXPECT_FALSE(panel->activeInHierarchy());
    EXPECT_FLOAT_EQ(markAlpha(place), markAlpha(other));
    // At the weapon shop the weapon list opens.
    StandAt(gc().weaponShopN);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_TRUE(gc().weaponS->activeSelf());
    EXPECT_FALSE(gc().towerS->activeSelf());
    EXPECT_EQ(spot(gc().weaponShopN)->levelG[0]->text, std::to_string(record().gunLevel[0] + 1));
    // A wave starting closes the shop; its end opens it again where the avatar stands.
    gc().timeBtwWaves = 0;
    Steps(2);
    EXPECT_FALSE(gc().waveOver);
    EXPECT_FALSE(panel->activeInHierarchy());
    gc().ShopOn(true);
    Steps(2);
    EXPECT_TRUE(panel->activeInHierarchy());
}

TEST_F(Shop, TheListSpeaksSpanish) {
    Shopping& s = Open(1, [](DataController& d) {
        d.idiom = 1;
        d.gunsB[3] = true;
    });
    EXPECT_EQ(LabelOf(s.fence[0]), "Comprar");
    EXPECT_EQ(gc().towerT[1], "Púas");
    Frames(1);  // the list shows the director's names
    ShopPanel* panel = scene().FindObjectOfType<ShopPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->names[1]->text, "Púas");
    EXPECT_EQ(gc().GetTowerName(7), "TorreMisiles");
    EXPECT_EQ(gc().GetTowerName(8), "");
    gc().points = 1000;
    gc().BuyGame(1);
    EXPECT_EQ(LabelOf(s.spikes[1]), "Vender");
    EXPECT_EQ(LabelOf(s.spikes[2]), "Mejorar");
    // The defence's own fix prompt, once it has started.
    Frames(1);
    auto* spikes = gc().towers[static_cast<size_t>(place)]->GetComponent<Spikes>();
    EXPECT_EQ(spikes->fix->transform.GetChild(1)->gameObject()->GetComponent<WorldText>()->text,
              "Arreglar");
    // And the weapon list.
    StandAt(gc().weaponShopN);
    EXPECT_EQ(LabelOf(spot(gc().weaponShopN)->weaponB[2]), "Municion");
    EXPECT_EQ(LabelOf(spot(gc().weaponShopN)->weaponB[3 * 3]), "Comprar");
}

// A tap on the screen goes through the interface to the buy button under it.
TEST_F(Shop, ATapOnTheBuyButtonBuys) {
    FrontEnd front(engine(), nullptr);  // routes touches to the interface, draws nothing
    Shopping& s = Open();
    gc().points = 100;
    Frames(1);
    UiFrame f;
    Canvas* canvas = nullptr;
    ASSERT_TRUE(UiEvents::FrameOf(s.fence[0]->gameObject, f, &canvas));
    Vec2 lo, hi;
    f.Bounds(lo, hi);
    const Vec2 screen = canvas->ToScreen((lo + hi) * 0.5f);
    Input::touches = {Touch{1, screen, Touch::Phase::Began}};
    Frames(1);
    Input::touches = {Touch{1, screen, Touch::Phase::Ended}};
    Frames(1);
    Input::touches.clear();
    EXPECT_EQ(s.towerType, 0);
    EXPECT_EQ(gc().points, 0);
}

}  // namespace
}  // namespace grim
