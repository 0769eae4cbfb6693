#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "director/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/templates.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_text.hpp"
#include "player/ability.hpp"
#include "player/ability_wave.hpp"
#include "player/explosion.hpp"
#include "player/misile.hpp"
#include "player/player.hpp"
#include "progress/data_controller.hpp"
#include "support/battle_fixture.hpp"
#include "zombies/boss.hpp"
#include "zombies/shield.hpp"
#include "zombies/zombie_base.hpp"

namespace grim::test {
namespace {

class Abilities : public BattleFixture {
protected:
    // A battle of a level-2 player who chose ability `type` (with the recharge upgrade at
    // `upgrade`, 0 for none); the countdown is held, so it stands between waves.
    Ability& Start(int type, int upgrade = 0, int level = 2) {
        StartBattle(1, [&](DataController& d) {
            d.level = level;
            d.cAbility = type;
            d.playerUp[4] = upgrade > 0;
            d.playerUpgrades[4] = upgrade;
        });
        ability = Ability::instance.get();
        player = Player::instance.get();
        EXPECT_NE(ability, nullptr);
        EXPECT_NE(player, nullptr);
        return *ability;
    }
    // As if a wave were running.
    void InWave() { gc().waveOver = false; }
    UiButton& button() { return *ability->btn; }
    bool ready() { return ability->btn->interactable; }
    std::string rounds() { return ability->roundText->text; }
    // How full the button's charge indicator is.
    float Charge() { return ability->btnI2->fillAmount; }
    bool Flag(int type) {
        switch (type) {
            case 1: return gc().infiniteAmmo;
            case 2: return gc().plusDamage;
            case 3: return gc().inmortal;
            case 4: return gc().ultraFast;
            case 5: return gc().x2p;
            default: return false;
        }
    }
    bool AnyFlag() {
        for (int t = 1; t <= 5; ++t)
            if (Flag(t)) return true;
        return false;
    }
    // The wave-end step, with the next countdown held again.
    void EndWave() {
        gc().WaveEnd();
        gc().timeBtwWaves = 1e6f;
    }
    int EffectsOnAvatar() {
        int n = 0;
        for (Transform* t : avatar()->transform.children())
            if (!t->gameObject()->destroyed() && t->gameObject()->name.rfind("AbilityEffect", 0) == 0) ++n;
        return n;
    }
    ZombieBase* Zombie(float x, const char* templ = "Zombie") {
        auto* z = StandingZombie(x, templ)->GetComponent<ZombieBase>();
        return z;
    }

    Ability* ability = nullptr;
    Player* player = nullptr;
};

TEST_F(Abilities, TheButtonShowsFromLevelTwoWithAChosenAbility) {
    struct Case {
        int level, type;
        bool shown;
    };
    for (const Case& c : {Case{1, 3, false}, Case{2, 10, false}, Case{2, 3, true}, Case{5, 0, true}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", ability " << c.type);
        TearDown();
        SetUp();
        Start(c.type, 0, c.level);
        ASSERT_TRUE(gc().abilityButton);
        EXPECT_EQ(gc().abilityButton->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_TRUE(ready());
            EXPECT_EQ(ability->type, c.type);
            EXPECT_EQ(rounds(), "");
        }
    }
}

TEST_F(Abilities, PressingBetweenWavesDoesNothing) {
    Start(2);
    ASSERT_TRUE(gc().waveOver);
    button().Click();
    Input::Press(Key::Q);
    Frames(1);
    Input::Release(Key::Q);
    Seconds(1);
    EXPECT_TRUE(ready());
    EXPECT_FALSE(AnyFlag());
    EXPECT_EQ(rounds(), "");
    EXPECT_EQ(player->eyesColor, 10);
    EXPECT_EQ(EffectsOnAvatar(), 0);
    EXPECT_EQ(TakeSounds(), std::vector<int>{});
    // In the wave the key does press it.
    InWave();
    Input::Press(Key::Q);
    Frames(1);
    Input::Release(Key::Q);
    EXPECT_FALSE(ready());
    EXPECT_TRUE(gc().plusDamage);
}

TEST_F(Abilities, EachLastingAbilitySetsItsFlagForItsDurationAndClearsIt) {
    struct Case {
        int type;
        float duration;
        int eyes;  // while it runs; 10: the normal eyes
    };
    for (const Case& c : {Case{1, 12, 10}, Case{2, 13, 1}, Case{3, 13, 2}, Case{4, 15, 3}, Case{5, 10, 4}}) {
        SCOPED_TRACE(c.type);
        TearDown();
        SetUp();
        Start(c.type);
        InWave();
        button().Click();
        EXPECT_FALSE(ready());
        EXPECT_EQ(ability->duration, c.duration);
        EXPECT_EQ(rounds(), "3");
        EXPECT_EQ(TakeSounds(), std::vector<int>{3});  // the ability sound
        for (int t = 1; t <= 5; ++t) EXPECT_EQ(Flag(t), t == c.type) << t;
        EXPECT_EQ(player->eyesColor, c.eyes);
        EXPECT_EQ(EffectsOnAvatar(), 1);
        Seconds(c.duration / 2);
        EXPECT_NEAR(Charge(), 0.5f, 0.02f);  // the charge runs down over the ability's time
        Seconds(c.duration / 2 - 0.1);
        EXPECT_TRUE(Flag(c.type));
        if (c.type == 1) player->SetEyesColor(0);  // whatever else coloured them meanwhile
        Seconds(0.2);
        EXPECT_FALSE(AnyFlag());
        // Infinite ammunition neither coloured the eyes nor restores them at its end.
        EXPECT_EQ(player->eyesColor, c.type == 1 ? 0 : 10);
        Seconds(2);
        EXPECT_EQ(EffectsOnAvatar(), 0);  // the effect faded and went
        EXPECT_FALSE(ready());            // it waits for wave ends, then recharges
        EXPECT_FLOAT_EQ(Charge(), 0);
    }
}

TEST_F(Abilities, ARunningAbilityOutlastsAWaveEnd) {
    Start(3);
    InWave();
    button().Click();
    Seconds(2);
    EndWave();
    EXPECT_TRUE(gc().waveOver);
    EXPECT_TRUE(gc().inmortal);
    EXPECT_EQ(rounds(), "2");  // the count starts from the first wave end after use
    const int hearts = gc().life;
    gc().PlayerDamage();
    EXPECT_EQ(gc().life, hearts);
    Seconds(10.9);
    EXPECT_TRUE(gc().inmortal);
    Seconds(0.2);
    EXPECT_FALSE(gc().inmortal);
    gc().PlayerDamage();
    EXPECT_EQ(gc().life, hearts - 1);
}

TEST_F(Abilities, TheRechargeCountsWaveEndsThenSecondsShorterWithTheUpgrade) {
    struct Case {
        int upgrade;
        std::vector<std::string> counts;  // shown after use, then after each wave end that counts
        float seconds;
    };
    for (const Case& c : {Case{0, {"3", "2", "1"}, 60}, Case{1, {"2", "1"}, 50}, Case{2, {"1"}, 40},
                          Case{3, {"0"}, 30}}) {
        SCOPED_TRACE(c.upgrade);
        TearDown();
        SetUp();
        Start(6, c.upgrade);
        EXPECT_FLOAT_EQ(ability->time, c.seconds);
        InWave();
        button().Click();
        Seconds(1);
        EXPECT_EQ(rounds(), c.counts[0]);
        for (size_t i = 1; i < c.counts.size(); ++i) {
            EndWave();
            EXPECT_EQ(rounds(), c.counts[i]);
            EXPECT_FALSE(ability->IsInvoking("SetAbility"));
        }
        // The next wave end starts the recharge.
        EndWave();
        EXPECT_EQ(rounds(), "");
        EXPECT_TRUE(ability->IsInvoking("SetAbility"));
        Seconds(c.seconds / 2);
        EXPECT_NEAR(Charge(), 0.5f, 0.02f);
        EndWave();  // a wave end during the recharge does not start it over
        Seconds(c.seconds / 2 - 0.1);
        EXPECT_FALSE(ready());
        EXPECT_GT(Charge(), 0.98f);
        Seconds(0.2);
        EXPECT_TRUE(ready());
        EXPECT_FLOAT_EQ(Charge(), 1);
        // Ready again: a wave end changes nothing, and it can be used once more.
        EndWave();
        EXPECT_TRUE(ready());
        EXPECT_EQ(rounds(), "");
        InWave();
        button().Click();
        EXPECT_FALSE(ready());
    }
}

TEST_F(Abilities, TheShockWaveHitsEachTargetInReachOnceForAQuarterSecond) {
    Start(6);
    Steps(20);
    const float x = avatar()->transform.position().x;
    ZombieBase* near1 = Zombie(x + 2);
    ZombieBase* near2 = Zombie(x - 3, "ZombieBig");
    ZombieBase* late = Zombie(x + 12);
    ZombieBase* far = Zombie(x - 14);
    gc().wave = 5;
    ZombieBase* boss = Zombie(x + 3.5f, "BossJumping");
    Boss* shielded = Zombie(x - 1.5f, "BossHeavy")->gameObject->GetComponent<Boss>();
    ASSERT_NE(shielded, nullptr);
    Weak<GameObject> shield(shielded->gameObject->Find("Shield"));
    ASSERT_TRUE(shield);
    boss->life = 1000000;
    shielded->life = 1000000;
    const int life0 = 1000000;
    InWave();
    button().Click();
    EXPECT_EQ(TakeSounds(), std::vector<int>{});  // no ability sound for the wave
    EXPECT_EQ(player->eyesColor, 0);
    AbilityWave* w = scene().FindObjectOfType<AbilityWave>();
    ASSERT_NE(w, nullptr);
    Weak<GameObject> wave(w->gameObject);
    EXPECT_EQ(w->gameObject->parent(), avatar());
    Seconds(0.1);
    // A zombie that walks in while the wave is out is caught too.
    late->transform->SetPosition(Vec2{x + 4, 0.05f});
    Seconds(0.1);
    EXPECT_TRUE(wave);
    Seconds(0.1);
    EXPECT_FALSE(wave);  // gone after a quarter of a second
    // Moved in after the wave: untouched.
    far->transform->SetPosition(Vec2{x + 1, 0.05f});
    Seconds(0.5);
    EXPECT_EQ(life0 - near1->life, 2000);
    EXPECT_EQ(life0 - near2->life, 2000);
    EXPECT_EQ(life0 - late->life, 2000);
    EXPECT_EQ(far->life, life0);
    EXPECT_EQ(life0 - boss->life, 2000);
    EXPECT_FALSE(shield);  // its 420 of life did not stand 2000
    EXPECT_EQ(player->eyesColor, 10);  // white for half a second only
    EXPECT_FALSE(AnyFlag());
}

TEST_F(Abilities, BomberDropsTwentyFiveMissilesThatLandInTheZone) {
    Start(0);
    // The zone: the field between the spawn points, inside them.
    EXPECT_FLOAT_EQ(ability->limit1.x, -32);
    EXPECT_FLOAT_EQ(ability->limit2.x, 32);
    InWave();
    button().Click();
    EXPECT_EQ(TakeSounds(), std::vector<int>{});
    EXPECT_EQ(player->eyesColor, 10);
    std::set<uint64_t> missiles, blasts;
    std::vector<float> landed;
    for (int step = 0; step < 400; ++step) {
        Steps(1);
        for (const auto& o : scene().objects()) {
            if (o->destroyed()) continue;
            if (o->GetComponent<Misile>()) {
                if (missiles.insert(o->id()).second) {
                    EXPECT_NEAR(o->transform.position().y, 15, 0.5f);
                    EXPECT_FLOAT_EQ(o->transform.rotation(), -90);
                    EXPECT_EQ(o->GetComponent<Misile>()->dg, 100);
                }
            }
            if (auto* e = o->GetComponent<Explosion>(); e && blasts.insert(o->id()).second) {
                EXPECT_EQ(e->dg, 100);
                landed.push_back(o->transform.position().x);
            }
        }
    }
    EXPECT_EQ(missiles.size(), 25u);
    EXPECT_EQ(blasts.size(), 25u);
    for (float lx : landed) {
        EXPECT_GE(lx, -32.5f);
        EXPECT_LE(lx, 31.5f);
    }
    // Spread over the zone, not all in one place.
    const auto [lo, hi] = std::minmax_element(landed.begin(), landed.end());
    ASSERT_FALSE(landed.empty());
    EXPECT_GT(*hi - *lo, 20);
}

TEST_F(Abilities, AMissileThatFallsThroughAGapInTheGroundGoesWithoutABlast) {
    // Map 3's ground has gaps between 18 and 20 on either side of the totem.
    StartBattle(3, [](DataController& d) {
        d.level = 2;
        d.cAbility = 0;
    });
    GameObject* m = scene().Instantiate(Templates::Get("Misile"), Vec2{19, 15}, 0);
    m->GetComponent<Misile>()->Create(100);
    Weak<GameObject> missile(m);
    Seconds(Misile::kLifeSeconds - 0.1);
    ASSERT_TRUE(missile);
    EXPECT_LT(missile->transform.position().y, -5);  // down in the pit
    Seconds(0.2);
    EXPECT_FALSE(missile);
    EXPECT_EQ(scene().FindObjectOfType<Explosion>(), nullptr);
}

TEST_F(Abilities, TheFirstBattleWithAnAbilityShowsTheHintOnce) {
    StartBattle(1, [](DataController& d) {
        d.level = 2;
        d.cAbility = 0;
        d.firsAbil = true;
    });
    ability = Ability::instance.get();
    ASSERT_NE(ability, nullptr);
    EXPECT_FALSE(record().firsAbil);
    DataController::instance->LoadData();
    EXPECT_FALSE(record().firsAbil);  // saved
    ASSERT_TRUE(ability->trythis);
    Seconds(13.5);
    EXPECT_FALSE(ability->trythis->activeSelf());
    Seconds(1);
    EXPECT_TRUE(ability->trythis->activeSelf());
    InWave();
    ability->btn->Click();
    EXPECT_FALSE(ability->trythis->activeSelf());
}

}  // namespace
}  // namespace grim::test
