#include <gtest/gtest.h>

#include <cmath>

#include "progress/data_controller.hpp"
#include "zombie_fixture.hpp"

namespace grim::test {
namespace {

// The drop roll with its pick-ups replaced by plain markers, so that many rolls can be
// counted without filling the world with bodies.
class Drops : public ZombieBattle {
  protected:
    struct Tally {
        int rolls = 0, drops = 0, chests[3] = {0, 0, 0}, coinDrops = 0, secondCoins = 0,
            thirdCoins = 0;
    };
    Enemy* Roller(int map, int wave) {
        Start(map);
        gc().wave = wave;
        Enemy* z = Zombie("Zombie", {10, 0});
        z->coin = Marker(coins_);
        for (int k = 0; k < 3; ++k) z->chests[k] = Marker(chests_[k]);
        return z;
    }
    // A pick-up stand-in that only counts itself.
    static Template Marker(int& counter) {
        int* c = &counter;
        return Template{"Marker", [c](Scene& s) {
                            ++*c;
                            GameObject* o = s.CreateObject("Marker");
                            s.Destroy(o);
                            return o;
                        }};
    }
    // One roll: how many coins, which chest (-1 none).
    std::pair<int, int> RollOnce(Enemy& z) {
        coins_ = 0;
        for (int& c : chests_) c = 0;
        z.Coins();
        int chest = -1;
        for (int k = 0; k < 3; ++k)
            if (chests_[k] > 0) chest = k;
        return {coins_, chest};
    }
    // `forced`: every roll is the next-to-last zombie of a dry wave.
    Tally Roll(Enemy& z, int n, bool forced) {
        Tally t;
        for (int i = 0; i < n; ++i) {
            gc().enemiesAlive = forced ? 2 : 10;
            gc().coinThisRound = false;
            const auto [coins, chest] = RollOnce(z);
            t.rolls++;
            const bool dropped = coins > 0 || chest >= 0;
            t.drops += dropped;
            EXPECT_EQ(gc().coinThisRound, dropped);
            if (chest >= 0) {
                t.chests[chest]++;
                EXPECT_EQ(coins, 0);
            }
            t.coinDrops += coins >= 1;
            t.secondCoins += coins >= 2;
            t.thirdCoins += coins >= 3;
            if (i % 200 == 0) scene().FlushDestroyed();
        }
        scene().FlushDestroyed();
        return t;
    }
    void EquipCoinsUpgrade(int level) {
        DataController& d = *DataController::instance;
        d.totemUp[6] = true;
        d.totemUpgrades[6] = level;
    }
    // Within four standard deviations of n draws at probability p.
    static void Near(int count, int n, double p, const char* what) {
        const double mean = n * p, sd = std::sqrt(n * p * (1 - p));
        EXPECT_NEAR(count, mean, 4 * sd + 1) << what << ": " << count << " of " << n;
    }
    int coins_ = 0;
    int chests_[3] = {0, 0, 0};
};

TEST_F(Drops, TheNextToLastZombieOfADryWaveAlwaysDrops) {
    Enemy* z = Roller(1, 1);
    const Tally forced = Roll(*z, 300, true);
    EXPECT_EQ(forced.drops, 300);
    // Once something dropped this wave, the rule no longer applies.
    int drops = 0;
    for (int i = 0; i < 300; ++i) {
        gc().enemiesAlive = 2;
        gc().coinThisRound = true;
        const auto [coins, chest] = RollOnce(*z);
        drops += coins > 0 || chest >= 0;
    }
    EXPECT_LT(drops, 60);  // about 1 in 15
    EXPECT_GT(drops, 3);
}

TEST_F(Drops, SharesWithoutTheUpgrade) {
    Enemy* z = Roller(1, 2);
    const Tally early = Roll(*z, 15000, false);
    Near(early.drops, early.rolls, 1.0 / 15, "drops in waves 1..3");
    const Tally all = Roll(*z, 12000, true);
    Near(all.chests[0] + all.chests[1] + all.chests[2], all.rolls, 3.0 / 107, "chests");
    EXPECT_EQ(all.chests[2], 0);  // the epic chest needs the upgrade
    Near(all.secondCoins, all.coinDrops, 1.0 / 21, "second coins");
    EXPECT_EQ(all.thirdCoins, 0);
    gc().wave = 9;
    const Tally later = Roll(*z, 9000, false);
    Near(later.drops, later.rolls, 3.0 / 15, "drops in waves 8..11");
}

TEST_F(Drops, SharesWithTheCoinsUpgradeAtLevelThree) {
    Enemy* z = Roller(1, 1);
    EquipCoinsUpgrade(3);
    const Tally t = Roll(*z, 6000, false);
    Near(t.drops, t.rolls, 7.0 / 15, "drops");
    const Tally all = Roll(*z, 12000, true);
    const int chests = all.chests[0] + all.chests[1] + all.chests[2];
    Near(chests, all.rolls, 9.0 / 107, "chests");
    // A chest is normal unless r3 <= 0 (4 in 30); then epic one time in 30.
    Near(all.chests[1] + all.chests[2], chests, 4.0 / 30, "better chests");
    EXPECT_GT(all.thirdCoins, 0);
}

TEST_F(Drops, RealPickupsComeOutAtTheZombie) {
    Start(1);
    Enemy* z = Zombie("Zombie", {10, 0});
    gc().enemiesAlive = 2;
    z->Damage(z->life, 0);
    Steps(1);
    const Vec2 at = z->transform->position().xy();
    int near = 0;
    for (const auto& o : scene().objects())
        if ((o->name == "Coin" || o->name == "Chest") &&
            Vec2::Distance(o->transform.position().xy(), at) < 1.5f)
            ++near;
    EXPECT_GE(near, 1);
    EXPECT_EQ(gc().enemiesAlive, 1);
}

}  // namespace
}  // namespace grim::test
