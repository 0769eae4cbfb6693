// The bot between waves: what to buy with its points, and the walk from spot to spot to
// press the shop's buttons and touch the defences it repairs.
#include <algorithm>
#include <cmath>

#include "autoplay/autoplay_bot.hpp"
#include "battle/coin.hpp"
#include "battle/game_chest.hpp"
#include "defences/defence.hpp"
#include "defences/tower.hpp"
#include "defences/worn_defence.hpp"
#include "director/game_controller.hpp"
#include "director/shopping.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/ui_button.hpp"
#include "player/player.hpp"
#include "player/shooting.hpp"
#include "progress/data_controller.hpp"

namespace grim {

namespace {
constexpr int kEmpty = 1000;
// The shops close when the next wave begins: no errand starts this close to it.
constexpr float kLastErrand = 2.0f;
constexpr double kErrandTimeout = 4.0;
// A defence works on its own but only on its side and only while it stands: its strength
// counts as much as the same strength in the avatar's hands.
constexpr float kDefenceWeight = 1.0f;
// How much better a buy out of reach must be to wait for it.
constexpr float kWorthWaiting = 1.3f;
// A repair is due when a defence is down to this share of its life.
constexpr float kRepairShare = 0.6f;
// Ammunition is bought when the reserve is below this share.
constexpr float kAmmoShare = 0.5f;

int SlotWeapon(const GameController& gc, int slot) { return slot == 1 ? gc.gunType : gc.gunType2; }
int SlotLevel(const GameController& gc, int slot) { return slot == 1 ? gc.gunlevel1 : gc.gunlevel2; }
}  // namespace

// What a weapon at a level is worth: the damage it deals per second over clips and reloads,
// with a bonus for bullets that pass through, pellets, blasts and nails.
float AutoplayBot::SlotValue(int w, int lvl) const {
    if (w < 0 || w >= Shooting::kWeapons) return 0;
    const WeaponLevel& s = Shooting::Stats(w, std::clamp(lvl, 1, Shooting::kLevels));
    const float interval = std::max(0.06f, static_cast<float>(100 - std::min(s.gunSpeed, 94)) / 100.0f);
    const float through = 1.0f + 0.4f * static_cast<float>(std::min(s.life, 3) - 1);
    float perShot = static_cast<float>(s.damage) * through;
    float shotsPerPull = 1;
    if (w == 3) perShot *= 2.2f;  // three pellets, two of them spread
    if (w == 5) shotsPerPull = 3;  // the burst: three shots from the clip per pull
    if (w == 7) perShot *= 2.0f;   // the blast takes the crowd around
    if (w == 9) perShot *= 1.0f + s.extra / 0.8f * 0.5f;  // the nail keeps hurting
    const float clip = static_cast<float>(std::max(1, s.ammo));
    const float cycle = clip / shotsPerPull * interval + s.reload;
    return perShot * clip / cycle;
}

float AutoplayBot::LoadoutValue(float a, float b) const {
    // The better weapon does the work; the other one is there when it runs dry.
    return std::max(a, b) + 0.25f * std::min(a, b);
}

float AutoplayBot::DefenceValue(int kind, int level) const {
    const int l = std::clamp(level, 1, 5) - 1;
    switch (kind) {
        case 0: return 4.0f + static_cast<float>(l) * 3.0f;  // a fence holds them in front of the guns
        case 1: return 6.0f + static_cast<float>(l) * 5.0f;  // spikes hurt and slow
        case 2: case 3: case 4: case 5: {
            const Tower::Row& r = Tower::kRows[kind - 2][l];
            // Slows, burns and poison add to the plain hits.
            static constexpr float kExtra[4] = {1.0f, 1.6f, 2.6f, 2.4f};
            return static_cast<float>(r.damage) / r.rest * kExtra[kind - 2] * (l == 4 ? 2.0f : 1.0f);
        }
        case 7: return 30.0f + static_cast<float>(l) * 12.0f;  // rockets with a blast
        default: return 0;  // mines go off once: not worth a place
    }
}

const GameObject* AutoplayBot::NearestPickup() const {
    const GameObject* best = nullptr;
    for (const auto& o : engine_.scene().objects()) {
        if (o->destroyed() || !o->activeInHierarchy() || o->parent()) continue;
        if (!o->GetComponent<Coin>() && !o->GetComponent<GameChest>()) continue;
        const Vec3 at = o->transform.position();
        // On the stretch of ground the bot keeps to, and not down a gap.
        if (std::abs(at.x) > 14 || at.y < -0.5f) continue;
        if (!best || std::abs(at.x - me_.x) < std::abs(best->transform.position().x - me_.x)) best = o.get();
    }
    return best;
}

Shopping* AutoplayBot::Spot(const GameController& gc, int n) const { return gc.ShopSpot(n); }

WornDefence* AutoplayBot::DefenceOn(const GameController& gc, int spot) const {
    if (spot < 0 || spot >= static_cast<int>(gc.towers.size())) return nullptr;
    GameObject* o = gc.towers[static_cast<size_t>(spot)].get();
    return o && !o->destroyed() ? o->GetComponent<WornDefence>() : nullptr;
}

bool AutoplayBot::AtSpot(const GameController& gc, int spot) const {
    const Shopping* s = Spot(gc, spot);
    const GameObject* panel = gc.shopList.get();
    return s && s->listOpen && gc.shopNumber == s->number && panel && panel->activeInHierarchy();
}

void AutoplayBot::Shop(GameController& gc) {
    HoldFire(false, true);
    if (countdownWave_ != gc.wave) {
        countdownWave_ = gc.wave;
        refused_.clear();
        errand_ = {};
    }
    // The first battle's tutorial: read on through its panel.
    if (gc.tuto) {
        GameObject* panel = gc.tutoP.get();
        if (panel && panel->activeInHierarchy() && Time::time() - errandSince_ > 0.5) {
            std::vector<UiButton*> buttons;
            panel->GetComponentsInChildren<UiButton>(buttons);
            for (UiButton* b : buttons)
                if (Press(b)) break;
            errandSince_ = Time::time();
            return;
        }
    }
    if (errand_.task == Task::None && gc.timeBtwWaves > kLastErrand) {
        errand_ = Plan(gc);
        errandSince_ = Time::time();
    }
    if (errand_.task != Task::None) {
        RunErrand(gc);
        return;
    }
    // Nothing to buy: pick up what the zombies dropped, else wait at the totem with a full
    // clip and the better weapon in hand.
    Player* p = Player::instance.get();
    const GameObject* totem = engine_.scene().FindWithTag("Defend");
    const float home = (totem ? totem->transform.position().x : 0) + static_cast<float>(side_) * 1.0f;
    const GameObject* drop = NearestPickup();
    if (drop && gc.timeBtwWaves > kLastErrand)
        Walk(drop->transform.position().x, 0.1f);
    else
        Walk(home, 0.5f);
    const bool one = gc.currentButton == 1;
    GameObject* w = p ? p->shooting.get() : nullptr;
    const Shooting* weapon = w ? w->GetComponent<Shooting>() : nullptr;
    if (weapon && !weapon->isReloading && (one ? gc.ammoClip < gc.ammoSizeClip && gc.ammoLeft > 0
                                               : gc.ammoClip2 < gc.ammoSizeClip2 && gc.ammoLeft2 > 0))
        Tap(Key::R);
    if (gc.secondWeapon) {
        const float v1 = gc.ammoClip + gc.ammoLeft > 0 ? SlotValue(gc.gunType, gc.gunlevel1) : 0;
        const float v2 = gc.ammoClip2 + gc.ammoLeft2 > 0 ? SlotValue(gc.gunType2, gc.gunlevel2) : 0;
        const int best = v2 > v1 ? 2 : 1;
        if (best != gc.currentButton && !(weapon && weapon->isReloading)) {
            Press((best == 1 ? gc.weaponB1 : gc.weaponB2).get());
        }
    }
}

AutoplayBot::Errand AutoplayBot::Plan(GameController& gc) {
    const DataController* d = DataController::instance.get();
    const int points = gc.points;
    std::vector<Errand> options;
    auto refused = [&](const Errand& e) {
        return std::any_of(refused_.begin(), refused_.end(), [&](const Errand& r) {
            return r.task == e.task && r.spot == e.spot && r.arg == e.arg;
        });
    };
    // Everything worth buying, affordable or not: what is not is saved up for.
    auto offer = [&](Errand e) {
        if (e.cost >= 0 && !refused(e)) options.push_back(e);
    };

    // Ammunition for the weapons carried, when half the reserve is gone.
    for (int slot = 1; slot <= (gc.secondWeapon ? 2 : 1); ++slot) {
        const int reserve = slot == 1 ? gc.ammoLeft : gc.ammoLeft2;
        const int size = slot == 1 ? gc.ammoSize : gc.ammoSize2;
        const int cost = slot == 1 ? gc.ammoCost1 : gc.ammoCost2;
        if (static_cast<float>(reserve) < kAmmoShare * static_cast<float>(size))
            offer({Task::Ammo, gc.weaponShopN, SlotWeapon(gc, slot), cost, 1000.0f - static_cast<float>(slot)});
    }

    // Repairs of worn defences.
    for (int spot = 0; spot < static_cast<int>(gc.towers.size()); ++spot) {
        const WornDefence* wd = DefenceOn(gc, spot);
        if (!wd || wd->startLife <= 0) continue;
        const float share = static_cast<float>(wd->life) / static_cast<float>(wd->startLife);
        if (share < kRepairShare) offer({Task::Repair, spot, 0, wd->fixPrice, 500.0f + (1.0f - share)});
    }

    // Weapons: a better one bought, or one carried upgraded.
    const float a = SlotValue(gc.gunType, gc.gunlevel1);
    const float b = gc.secondWeapon ? SlotValue(gc.gunType2, gc.gunlevel2) : 0;
    const float carried = LoadoutValue(a, b);
    for (int w = 0; w < Shooting::kWeapons; ++w) {
        if (!d || !d->gunsB[static_cast<size_t>(w)] || w == gc.gunType || (gc.secondWeapon && w == gc.gunType2))
            continue;
        const float v = SlotValue(w, 1);
        // The first weapon bought opens the second slot; later ones replace the weaker one.
        const bool intoOne = gc.secondWeapon && a <= b;
        const float after = intoOne ? LoadoutValue(v, b) : LoadoutValue(a, v);
        const int cost = gc.weaponCost[static_cast<size_t>(w)];
        if (after > carried && cost > 0)
            offer({Task::BuyWeapon, gc.weaponShopN, w, cost, (after - carried) / static_cast<float>(cost)});
    }
    for (int slot = 1; slot <= (gc.secondWeapon ? 2 : 1); ++slot) {
        const int w = SlotWeapon(gc, slot);
        const int lvl = SlotLevel(gc, slot);
        const int cost = slot == 1 ? gc.upCost1 : gc.upCost2;
        if (!d || w < 0 || w >= Shooting::kWeapons || cost <= 0 || lvl > d->gunLevel[static_cast<size_t>(w)])
            continue;
        const float up = SlotValue(w, lvl + 1);
        const float after = slot == 1 ? LoadoutValue(up, b) : LoadoutValue(a, up);
        if (after > carried) offer({Task::UpgradeWeapon, gc.weaponShopN, w, cost, (after - carried) / static_cast<float>(cost)});
    }

    // Defences: the outermost place on each side holds the zombies (fence or spikes), the
    // others shoot.
    const GameObject* totem = engine_.scene().FindWithTag("Defend");
    const float totemX = totem ? totem->transform.position().x : 0;
    float outer[2] = {0, 0};
    for (int spot = 0; spot < static_cast<int>(gc.shop.size()); ++spot) {
        const Shopping* s = Spot(gc, spot);
        if (!s || s->type != 1) continue;
        const float dx = s->transform->position().x - totemX;
        float& o = outer[dx < 0 ? 0 : 1];
        o = std::max(o, std::abs(dx));
    }
    for (int spot = 0; spot < static_cast<int>(gc.shop.size()); ++spot) {
        const Shopping* s = Spot(gc, spot);
        if (!s || s->type != 1) continue;
        const float dx = s->transform->position().x - totemX;
        const bool front = std::abs(dx) >= outer[dx < 0 ? 0 : 1] - 0.01f;
        if (s->towerType == kEmpty) {
            for (int k = 0; k < 8; ++k) {
                if (!d || !d->towersB[static_cast<size_t>(k)]) continue;
                const bool holds = k == 0 || k == 1;
                if (holds != front || DefenceValue(k, 1) <= 0) continue;
                const int cost = gc.towerCost[static_cast<size_t>(k)];
                if (cost > 0)
                    offer({Task::BuyDefence, spot, k, cost, kDefenceWeight * DefenceValue(k, 1) / static_cast<float>(cost)});
            }
        } else if (s->towerType >= 0 && s->towerType < 8 && s->upgradePrice > 0 && d &&
                   d->towerLevel[static_cast<size_t>(s->towerType)] >= s->towerLevel) {
            const float gain = DefenceValue(s->towerType, s->towerLevel + 1) - DefenceValue(s->towerType, s->towerLevel);
            if (gain > 0)
                offer({Task::UpgradeDefence, spot, s->towerType, s->upgradePrice,
                       kDefenceWeight * gain / static_cast<float>(s->upgradePrice)});
        }
    }

    // The best buy within reach; but a clearly better one that the next wave's points will
    // pay for is worth waiting for (ammunition and repairs do not wait).
    const Errand* now = nullptr;
    const Errand* later = nullptr;
    for (const Errand& e : options) {
        if (e.cost <= points && (!now || e.score > now->score)) now = &e;
        if (!later || e.score > later->score) later = &e;
    }
    const int64_t perWave = summary_.wavesCleared > 0 ? summary_.pointsEarned / summary_.wavesCleared : 0;
    const int64_t income = std::max<int64_t>(300, perWave);
    if (later && later != now && later->cost > points && later->cost <= points + income &&
        later->score > kWorthWaiting * (now ? now->score : 0) && (!now || now->score < 100))
        return {};
    return now ? *now : Errand{};
}

void AutoplayBot::RunErrand(GameController& gc) {
    const double now = Time::time();
    Shopping* spot = Spot(gc, errand_.spot);
    if (!spot || !gc.waveOver || now - errandSince_ > kErrandTimeout) {
        refused_.push_back(errand_);
        errand_ = {};
        return;
    }
    Walk(spot->transform->position().x, 0.15f);
    if (!AtSpot(gc, errand_.spot)) return;

    const Errand e = errand_;
    auto done = [&](bool ok) {
        if (!ok) refused_.push_back(e);
        errand_ = {};
    };
    auto weaponButton = [&](int w, int role) -> UiButton* {
        const size_t i = static_cast<size_t>(w) * 3 + static_cast<size_t>(role);
        return i < spot->weaponB.size() ? spot->weaponB[i].get() : nullptr;
    };
    switch (e.task) {
        case Task::Ammo: {
            const int before = gc.points;
            Press(weaponButton(e.arg, 2));
            const bool ok = gc.points < before;
            if (ok) summary_.ammoBought += 1;
            done(ok);
            break;
        }
        case Task::BuyWeapon: {
            // The weapon goes into the slot in use: change to the one to give up first.
            const int slot = !gc.secondWeapon ? 2
                             : SlotValue(gc.gunType, gc.gunlevel1) > SlotValue(gc.gunType2, gc.gunlevel2) ? 2
                                                                                                         : 1;
            if (gc.secondWeapon && gc.currentButton != slot) {
                if (!Press((slot == 1 ? gc.weaponB1 : gc.weaponB2).get())) done(false);
                break;
            }
            Press(weaponButton(e.arg, 0));
            const bool ok = gc.gunType == e.arg || gc.gunType2 == e.arg;
            if (ok) summary_.weaponsBought += 1;
            done(ok);
            break;
        }
        case Task::UpgradeWeapon: {
            const int before = gc.gunType == e.arg ? gc.gunlevel1 : gc.gunlevel2;
            Press(weaponButton(e.arg, 1));
            const bool ok = (gc.gunType == e.arg ? gc.gunlevel1 : gc.gunlevel2) > before;
            if (ok) summary_.weaponUpgrades += 1;
            done(ok);
            break;
        }
        case Task::BuyDefence: {
            Press(spot->ButtonsOf(e.arg)[0].get());
            const bool ok = spot->towerType == e.arg;
            if (ok) summary_.defencesBought += 1;
            done(ok);
            break;
        }
        case Task::UpgradeDefence: {
            const int before = spot->towerLevel;
            if (spot->towerType >= 0 && spot->towerType < 8)
                Press(spot->ButtonsOf(spot->towerType)[2].get());
            const bool ok = spot->towerLevel > before;
            if (ok) summary_.defenceUpgrades += 1;
            done(ok);
            break;
        }
        case Task::Repair: {
            WornDefence* wd = DefenceOn(gc, e.spot);
            if (!wd || wd->life >= wd->startLife) {
                done(wd != nullptr);
                break;
            }
            // The fix prompt comes up as the avatar steps to the defence; then a touch on it.
            const GameObject* prompt = wd->fix.get();
            if (wd->canFix && prompt && prompt->activeSelf() && !touchDown_) {
                TouchWorld(wd->transform->position().xy() + Vec2{0, 0.6f});
                pending_ = {2, wd->fixPrice, 0, e.spot};
                done(true);
            }
            break;
        }
        case Task::None: break;
    }
}

}  // namespace grim
