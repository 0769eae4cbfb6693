/*
 * Turns a weapon number and level into firing statistics and runs shooting, melee and reloading on
 * them. ChangeWeapon comes first: it combines table row, attachments and totem discounts, then
 * publishes clip sizes and costs to the director slot that number selects. A press enters through
 * OnShoot, which fires if it may and leaves the pacing to delayed calls; these reopen the ready
 * flag, repeat automatic fire or finish a reload. Rounds are stored in the director, so they are
 * counted through SlotClip and SlotReserve. Emptying the clip starts a reload, and firing or
 * changing weapon cancels one in progress.
 */
#include "player/shooting.hpp"

#include <algorithm>

#include "catalogue/sm.hpp"
#include "director/cm_camera.hpp"
#include "director/game_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/saturate.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/ui_button.hpp"
#include "player/bullet.hpp"
#include "player/gun.hpp"
#include "player/nail.hpp"
#include "player/player.hpp"
#include "player/rocket.hpp"
#include "player/sprite_placement.hpp"
#include "progress/data_controller.hpp"

namespace grim {

namespace {

// The position in this table is the weapon number, and kTable, kAttachments and the saved gunPlus
// flags are indexed by the same number. Rows must keep the same order in all three tables; a row
// left out at the end would be filled with zeros and have a null name.
constexpr WeaponInfo kInfo[Shooting::kWeapons] = {
    {"Clock", 1, 1.0f, {0.7f, 0.32f}},    {"Uzi", 1, 1.7f, {0.5f, 0.26f}},
    {"AK-17", 1, 1.2f, {1.65f, 0.13f}},   {"Shotgun", 1, 0.7f, {1.45f, 0.1f}},
    {"Revolver", 1, 0.85f, {0.8f, 0.3f}}, {"MA-2", 1, 1.5f, {1.2f, 0.2f}},
    {"Sniper", 1, 0.6f, {1.7f, 0.0f}},    {"Bazooka", 2, 1.5f, {0.9f, 0.0f}},
    {"RK-7", 1, 1.4f, {2.0f, 0.25f}},     {"Nailgun", 3, 1.0f, {0.6f, 0.3f}},
};

// By weapon and level: fire rate, reload s, damage, accuracy, bullet life, clip, reserve,
// melee, upgrade cost, ammunition cost, and the Bazooka's blast size or the Nailgun's nail
// duration.
constexpr WeaponLevel kTable[Shooting::kWeapons * Shooting::kLevels] = {
    {70, 2.3f, 15, 80, 1, 12, 60, 12, 650, 120, 0.0f},       // 0 Clock  L1
    {73, 2.1f, 25, 83, 1, 18, 90, 15, 1100, 250, 0.0f},      // 0 Clock  L2
    {78, 1.8f, 45, 85, 2, 25, 150, 19, 1700, 750, 0.0f},     // 0 Clock  L3
    {83, 1.3f, 85, 88, 2, 35, 245, 25, 2400, 1100, 0.0f},    // 0 Clock  L4
    {85, 1.0f, 125, 90, 3, 50, 350, 45, 0, 1400, 0.0f},      // 0 Clock  L5
    {86, 3.2f, 10, 30, 1, 20, 100, 8, 780, 200, 0.0f},       // 1 Uzi  L1
    {87, 2.9f, 18, 33, 1, 32, 192, 12, 1400, 480, 0.0f},     // 1 Uzi  L2
    {88, 2.5f, 35, 36, 1, 45, 270, 15, 2000, 850, 0.0f},     // 1 Uzi  L3
    {88, 2.1f, 55, 40, 1, 60, 360, 22, 2600, 1300, 0.0f},    // 1 Uzi  L4
    {88, 1.8f, 75, 44, 2, 80, 420, 35, 0, 1650, 0.0f},       // 1 Uzi  L5
    {80, 4.0f, 20, 76, 1, 24, 120, 12, 1000, 270, 0.0f},     // 2 AK-17  L1
    {82, 3.6f, 30, 80, 1, 32, 192, 15, 1700, 650, 0.0f},     // 2 AK-17  L2
    {84, 3.2f, 45, 82, 1, 42, 252, 20, 2600, 1050, 0.0f},    // 2 AK-17  L3
    {85, 2.8f, 80, 85, 2, 54, 324, 32, 3200, 1600, 0.0f},    // 2 AK-17  L4
    {86, 2.5f, 105, 85, 2, 65, 390, 45, 0, 2000, 0.0f},      // 2 AK-17  L5
    {-5, 5.0f, 28, 30, 1, 7, 28, 24, 1200, 350, 0.0f},       // 3 Shotgun  L1
    {8, 4.6f, 50, 35, 1, 12, 55, 30, 1900, 750, 0.0f},       // 3 Shotgun  L2
    {22, 4.1f, 75, 40, 1, 21, 105, 40, 2800, 1200, 0.0f},    // 3 Shotgun  L3
    {30, 3.7f, 100, 44, 1, 30, 180, 60, 4000, 1850, 0.0f},   // 3 Shotgun  L4
    {34, 3.4f, 120, 46, 1, 40, 240, 80, 0, 2300, 0.0f},      // 3 Shotgun  L5
    {0, 4.8f, 70, 90, 2, 7, 35, 25, 1400, 360, 0.0f},        // 4 Revolver  L1
    {10, 4.5f, 120, 92, 2, 15, 90, 40, 2100, 750, 0.0f},     // 4 Revolver  L2
    {20, 4.2f, 185, 94, 3, 24, 144, 65, 2800, 1250, 0.0f},   // 4 Revolver  L3
    {30, 3.9f, 220, 94, 4, 34, 184, 80, 3600, 1800, 0.0f},   // 4 Revolver  L4
    {40, 3.7f, 270, 94, 4, 45, 270, 100, 0, 2450, 0.0f},     // 4 Revolver  L5
    {51, 4.0f, 45, 90, 1, 24, 120, 25, 1700, 500, 0.0f},     // 5 MA-2  L1
    {54, 3.8f, 60, 91, 1, 36, 234, 30, 2400, 800, 0.0f},     // 5 MA-2  L2
    {59, 3.5f, 75, 93, 1, 51, 306, 42, 3100, 1200, 0.0f},    // 5 MA-2  L3
    {62, 3.2f, 90, 93, 1, 66, 396, 50, 3900, 1950, 0.0f},    // 5 MA-2  L4
    {65, 3.0f, 105, 94, 1, 78, 468, 55, 0, 2500, 0.0f},      // 5 MA-2  L5
    {-35, 3.8f, 95, 95, 3, 12, 72, 35, 2000, 700, 0.0f},     // 6 Sniper  L1
    {-28, 3.3f, 170, 95, 3, 18, 108, 50, 2800, 1000, 0.0f},  // 6 Sniper  L2
    {-20, 2.7f, 245, 95, 4, 30, 180, 75, 3700, 1600, 0.0f},  // 6 Sniper  L3
    {-10, 2.4f, 380, 95, 4, 42, 252, 80, 4700, 2100, 0.0f},  // 6 Sniper  L4
    {0, 2.2f, 450, 95, 5, 50, 300, 95, 0, 2800, 0.0f},       // 6 Sniper  L5
    {60, 3.0f, 400, 90, 1, 1, 8, 30, 2200, 550, 6.0f},       // 7 Bazooka  L1
    {70, 2.6f, 750, 91, 1, 1, 14, 40, 2800, 900, 8.0f},      // 7 Bazooka  L2
    {80, 2.0f, 1100, 92, 1, 1, 24, 50, 3600, 1100, 10.0f},   // 7 Bazooka  L3
    {94, 1.7f, 1500, 95, 1, 1, 36, 65, 4400, 1400, 12.0f},   // 7 Bazooka  L4
    {95, 1.4f, 2000, 95, 1, 1, 50, 85, 0, 1800, 14.0f},      // 7 Bazooka  L5
    {81, 8.0f, 40, 70, 1, 60, 240, 30, 2600, 1200, 0.0f},    // 8 RK-7  L1
    {82, 7.5f, 65, 72, 1, 75, 375, 38, 3300, 1800, 0.0f},    // 8 RK-7  L2
    {83, 7.0f, 95, 75, 1, 90, 450, 50, 4000, 2100, 0.0f},    // 8 RK-7  L3
    {85, 6.6f, 110, 78, 1, 110, 550, 63, 4800, 2600, 0.0f},  // 8 RK-7  L4
    {85, 6.2f, 135, 80, 2, 130, 650, 75, 0, 3500, 0.0f},     // 8 RK-7  L5
    {65, 4.0f, 50, 90, 1, 20, 100, 40, 2900, 800, 4.0f},     // 9 Nailgun  L1
    {68, 3.8f, 62, 91, 1, 30, 150, 55, 3600, 900, 4.4f},     // 9 Nailgun  L2
    {71, 3.6f, 75, 92, 1, 45, 270, 68, 4600, 1200, 4.8f},    // 9 Nailgun  L3
    {73, 3.3f, 88, 93, 1, 50, 300, 80, 5200, 1400, 5.2f},    // 9 Nailgun  L4
    {75, 3.1f, 100, 95, 1, 65, 390, 90, 0, 1600, 5.6f},      // 9 Nailgun  L5
};

// What each attachment slot adds: damage, accuracy, fire rate, reload s, slot 4, melee,
// slot 6, reserve.
constexpr WeaponAttachment kAttachments[Shooting::kWeapons] = {
    {15, 12, 10, -0.6f, 1, 8, 8, 40}, {10, 16, 6, -0.7f, 1, 7, 10, 40},
    {12, 9, 11, -0.7f, 1, 8, 8, 40},  {12, 9, 11, -0.7f, 1, 8, 4, 16},
    {12, 5, 11, -0.8f, 1, 10, 4, 20}, {9, 7, 11, -0.9f, 1, 10, 12, 60},
    {10, 5, 12, -0.9f, 1, 13, 6, 36}, {50, 5, 15, -0.7f, 4, 12, 2, 5},
    {10, 8, 6, -0.7f, 1, 10, 16, 64}, {10, 6, 8, -0.7f, 0.6f, 10, 8, 40},
};

// Row positions in the tables above, so they must follow any reordering; kBurst is the MA-2.
constexpr int kBazooka = 7, kNailgun = 9, kShotgun = 3, kBurst = 5;
// Both limits apply after the attachments are added. The speed limit keeps gunRatio at 0.06 s or
// more: a speed of 100 would make it zero, and it is used as a divisor.
constexpr int kMaxAcc = 99, kMaxGunSpeed = 94;
// The reload time is a divisor too, for the indicator's speed. The shortest time the tables can
// give is 1.0 - 0.6 = 0.4 s, for the Clock at level 5.
constexpr float kMinReload = 0.3f;

}  // namespace

const WeaponInfo& Shooting::Info(int gunType) {
    return kInfo[gunType >= 0 && gunType < kWeapons ? gunType : 0];
}

// Levels count from 1 but rows from 0, five to a weapon: weapon 7 at level 3 reads row 7 * 5 + 3 -
// 1 = 37. A level outside 1..5 takes the nearest one and an unknown weapon reads the Clock, so the
// index stays inside the table.
const WeaponLevel& Shooting::Stats(int gunType, int lvl) {
    const int w = gunType >= 0 && gunType < kWeapons ? gunType : 0;
    const int l = std::clamp(lvl, 1, kLevels);
    return kTable[w * kLevels + l - 1];
}

const WeaponAttachment& Shooting::Attachment(int gunType) {
    return kAttachments[gunType >= 0 && gunType < kWeapons ? gunType : 0];
}

// Delayed calls name their method by string, so a method passed to Invoke or InvokeRepeating needs
// an entry here, spelled as at the call.
const InvokeTable& Shooting::Invokables() const {
    static const InvokeTable t = InvokeTable::Of<Shooting>({
        {"SetReady", &Shooting::SetReady},
        {"EnableHit", &Shooting::EnableHit},
        {"ReloadComplete", &Shooting::ReloadComplete},
        {"StartShooting", &Shooting::StartShooting},
        {"ShootAgain", &Shooting::ShootAgain},
    });
    return t;
}

// Selects slot 1, overriding a SetNumber made before Start ran.
void Shooting::Start() {
    ready = true;
    number = 1;
}

GameController* Shooting::Director() const {
    return GameController::instance.get();
}

// Returns a reference into the director, so writing to it changes the shared count. Without a
// director the clip and the reserve are the same scratch value, which starts at 0: the clip reads
// as empty and Reload finds nothing to load.
int& Shooting::SlotClip() {
    GameController* gc = Director();
    if (!gc) return scratch_;
    return number == 2 ? gc->ammoClip2 : gc->ammoClip;
}

int& Shooting::SlotReserve() {
    GameController* gc = Director();
    if (!gc) return scratch_;
    return number == 2 ? gc->ammoLeft2 : gc->ammoLeft;
}

// The size that ChangeWeapon published for the slot, attachments included.
int Shooting::SlotClipSize() const {
    GameController* gc = Director();
    if (!gc) return ammo;
    return number == 2 ? gc->ammoSizeClip2 : gc->ammoSizeClip;
}

// The slot must be selected with SetNumber beforehand, because the results are written to the
// director under the current number. Statistics are rebuilt from the table on each change, so
// attachments never add up over repeated calls. A `first` of 0 also calls the director's SetAmmo
// and grants weapon experience; other values skip both.
void Shooting::ChangeWeapon(int gunType, int lvl, int first) {
    type = gunType;
    level = std::min(lvl, kLevels);
    DataController* data = DataController::instance.get();
    if (gunType >= 0 && gunType < kWeapons) {
        const WeaponInfo& info = Info(gunType);
        if (GameObject* sp = shotpoint.get())
            sp->transform.localPosition = {info.shotPoint.x, info.shotPoint.y,
                                           sp->transform.localPosition.z};
        clip = info.shotSound == 2 ? shot2 : info.shotSound == 3 ? shot3 : shot1;
        if (AudioSource* a = aud.get()) a->pitch = info.pitch;
        // Attachment slot 6 overwrites this below, so it has to go back to 1 first or a removed
        // attachment would keep its effect.
        if (gunType == kBazooka) rocketLevel = 1;
        const WeaponLevel& row = Stats(gunType, lvl);
        gunSpeed = row.gunSpeed;
        gunReloadTime = row.reload;
        damage = row.damage;
        acc = row.acc;
        life = row.life;
        ammo = row.ammo;
        ammoSize = row.ammoSize;
        meleeDg = row.melee;
        upgradeCost = row.upgradeCost;
        ammoCost = row.ammoCost;
        if (gunType == kBazooka) explosionRange = static_cast<int>(row.extra);
        if (gunType == kNailgun) nailDuration = row.extra;
        const WeaponAttachment& at = Attachment(gunType);
        // The eight flags follow the field order of WeaponAttachment. With slots 0 and 3 fitted, a
        // level 1 Clock goes from damage 15 to 30 and from a 2.3 s reload to 1.7 s.
        for (int k = 0; k < 8; ++k) {
            if (!data || !data->gunPlus[gunType][k]) continue;
            switch (k) {
                case 0:
                    damage += at.damage;
                    break;
                case 1:
                    acc += at.acc;
                    break;
                case 2:
                    gunSpeed += at.gunSpeed;
                    break;
                case 3:
                    gunReloadTime += at.reload;
                    break;
                case 4:
                    // One slot, three meanings: a level 1 Bazooka goes from blast size 6 to 10, a
                    // level 1 Nailgun from 4.0 to 4.6 s of nail duration, and other weapons gain 1
                    // life.
                    if (gunType == kBazooka)
                        explosionRange += static_cast<int>(at.slot4);
                    else if (gunType == kNailgun)
                        nailDuration += at.slot4;
                    else
                        life += static_cast<int>(at.slot4);
                    break;
                case 5:
                    meleeDg += at.melee;
                    break;
                case 6:
                    // Assigned, not added: the Bazooka's value is a rocket level, and its clip
                    // stays at one round.
                    if (gunType == kBazooka)
                        rocketLevel = at.slot6;
                    else
                        ammo += at.slot6;
                    break;
                case 7:
                    ammoSize += at.reserve;
                    break;
            }
        }
        SetWeaponSprite();
    }
    // Limits come after the attachments, which can pass them: a level 1 Sniper with slot 1 reaches
    // 95 + 5 = 100 and is held at 99.
    acc = std::min(acc, kMaxAcc);
    gunSpeed = std::min(gunSpeed, kMaxGunSpeed);
    gunReloadTime = std::max(gunReloadTime, kMinReload);
    // A ReloadComplete still pending from the previous weapon would otherwise fill the slot now in
    // use.
    CancelReload();
    // Each totem level takes off a seventh, rounded down: a cost of 120 at level 3 becomes 120 - 3
    // * 17 = 69. TotemUpgradeLevel is at most 3, so a price cannot drop below zero.
    if (data) ammoCost -= data->TotemUpgradeLevel(3) * (ammoCost / 7);
    if (data) upgradeCost -= data->TotemUpgradeLevel(5) * (upgradeCost / 7);
    if (GameController* gc = Director()) {
        if (number == 2) {
            gc->ammoSizeClip2 = ammo;
            gc->ammoSize2 = ammoSize;
            gc->upCost2 = upgradeCost;
            gc->ammoCost2 = ammoCost;
        } else {
            gc->ammoSizeClip = ammo;
            gc->ammoSize = ammoSize;
            gc->upCost1 = upgradeCost;
            gc->ammoCost1 = ammoCost;
        }
    }
    // Seconds between shots: speed 70 gives 0.3 s, and the level 1 Sniper's -35 gives 1.35 s. The
    // fire control's animation runs at the inverse, so it keeps pace with the weapon.
    gunRatio = static_cast<float>(100 - gunSpeed) / 100.0f;
    SetAnimSpeed(kShootAnim, 1.0f / gunRatio);
    if (first == 0) {
        if (GameController* gc = Director()) gc->SetAmmo(number);
        if (data) {
            // Level 3 earns 15 experience. GunXp saves only when a level is reached, hence the
            // explicit save after it.
            data->GunXp(gunType, SatMul(5, lvl));
            data->SaveData();
        }
    }
    // Left until after SetAmmo, because the picture depends on whether the slot holds a round.
    if (type == kBazooka) ShowBazooka(SlotClip() < 1);
}

// Automatic weapons fire once and then repeat until Release. The others fire once per press and
// stay blocked until SetReady runs.
void Shooting::OnShoot() {
    if (IsAutomatic(type)) {
        // A second press without a release must not double the rate.
        if (IsInvoking("StartShooting")) return;
        StartShooting();
        InvokeRepeating("StartShooting", gunRatio, gunRatio);
        return;
    }
    if (type < 0 || type >= kWeapons) return;
    // Tested before `ready`, so pressing with an empty clip clicks and asks for a reload even
    // while the last shot's delay is running.
    if (SlotClip() < 1) {
        PlayClip(kNoAmmoClip);
        Reload();
        return;
    }
    if (!ready) return;
    switch (type) {
        // Three bullets for one round, each with the full damage. The first keeps the weapon's
        // accuracy and the other two lose a random amount: with accuracy 30 and a draw of 10, a
        // bullet flies with 20. Their short 0.25 lifetime sets them apart from the 2 of the single
        // shots.
        case kShotgun: {
            const int r = Random::Range(10, 29);
            const int r2 = Random::Range(10, 29);
            FireBullet(acc, 0.25f);
            PlayShot();
            FireBullet(acc - r, 0.25f);
            PlayShot();
            FireBullet(acc - r2, 0.25f);
            AnimTrigger(kWeaponAnim, "Shoot");
            AnimTrigger(kShootAnim, "Shoot");
            Invoke("SetReady", gunRatio);
            CancelReload();
            UseShot();
            FinalSteps();
            break;
        }
        case kBazooka: {
            const float direction =
                transform->parent() ? transform->parent()->localScale.x : transform->localScale.x;
            if (GameObject* o = Fire(rocket))
                if (Rocket* rk = o->GetComponent<Rocket>())
                    rk->Create(damage, explosionRange, direction, rocketLevel);
            AnimTrigger(kWeaponAnim, "Shoot");
            PlayShot();
            AnimTrigger(kShootAnim, "Shoot");
            Invoke("SetReady", gunRatio);
            // CancelReload has to precede UseShot: the last round makes UseShot start a new
            // reload, which the reverse order would cancel at once.
            CancelReload();
            UseShot();
            FinalSteps();
            // The launcher looks empty until ReloadComplete shows it loaded. Its clip holds one
            // round, so when rounds are counted the reload time sets the pace: 3.0 s at level 1,
            // against a gunRatio of 0.4 s.
            ShowBazooka(true);
            break;
        }
        case kNailgun:
            if (GameObject* o = Fire(nail))
                if (Nail* n = o->GetComponent<Nail>()) n->Create(damage, acc, 0.8f, nailDuration);
            AnimTrigger(kWeaponAnim, "Shoot");
            PlayShot();
            AfterShot();
            break;
        // One bullet now and two from ShootAgain, 0.1 and 0.2 s later. The burst ends before the
        // next press is accepted: even at level 5 with the fire rate attachment the speed is 65 +
        // 11 = 76, a wait of 0.24 s.
        case kBurst:
            FireBullet(acc, 2);
            Invoke("ShootAgain", 0.1f);
            Invoke("ShootAgain", 0.2f);
            AnimTrigger(kWeaponAnim, "Shoot3");
            AfterShot();
            break;
        default:  // single shot: Clock, Revolver, Sniper
            FireBullet(acc, 2);
            AnimTrigger(kWeaponAnim, "Shoot");
            PlayShot();
            AfterShot();
            break;
    }
}

// Does nothing unless automatic fire is running. The half interval of blocking stops quick tapping
// from beating the weapon's rate: at speed 86 the interval is 0.14 s, so the next immediate shot
// has to wait 0.07 s.
void Shooting::Release() {
    if (!IsInvoking("StartShooting")) return;
    CancelInvoke("StartShooting");
    ready = false;
    Invoke("SetReady", gunRatio * 0.5f);
}

// Runs directly on the press and then on each repeat. The repeat goes on while the clip is empty,
// so holding the control resumes fire once the reload is done.
void Shooting::StartShooting() {
    if (SlotClip() < 1) {
        PlayClip(kNoAmmoClip);
        Reload();
        return;
    }
    if (!ready) return;
    FireBullet(acc, 1.5f);
    PlayShot();
    AnimTrigger(kWeaponAnim, "Shoot2");
    PlayShot();
    AnimTrigger(kShootAnim, "Shoot");
    CancelReload();
    UseShot();
    if (CMCamera* cam = CMCamera::instance.get()) cam->Shake(0.15f, 0.9f, 0.9f);
    // These steps stand in for FinalSteps, which would clear `ready`; no SetReady is queued here,
    // so the following repeats would fire nothing.
    Fire(bul);
    if (Player* p = Player::instance.get()) p->OnShoot();
}

// Takes its own round from the clip, so a full burst costs three: one in UseShot and one in each
// of these calls.
void Shooting::ShootAgain() {
    FireBullet(acc, 2);
    PlayShot();
    if (GameController* gc = Director(); gc && gc->infiniteAmmo) return;
    SlotClip() -= 1;
    if (SlotClip() < 1) Reload();
    if (GameController* gc = Director()) gc->UpdateText();
}

void Shooting::AfterShot() {
    AnimTrigger(kShootAnim, "Shoot");
    // Keeps a SetReady already queued instead of adding a second one, which would reopen firing at
    // another moment.
    if (!IsInvoking("SetReady")) Invoke("SetReady", gunRatio);
    CancelReload();
    UseShot();
    FinalSteps();
}

// Infinite ammunition leaves the counts alone, so the clip never runs down and no reload starts
// from here.
void Shooting::UseShot() {
    GameController* gc = Director();
    if (gc && gc->infiniteAmmo) return;
    SlotClip() -= 1;
    if (SlotClip() < 1) Reload();
    if (gc) gc->UpdateText();
}

// Clears `ready`, so the caller must have a SetReady queued or the weapon stays blocked.
void Shooting::FinalSteps() {
    ready = false;
    if (CMCamera* cam = CMCamera::instance.get()) cam->Shake(0.15f, 0.9f, 0.9f);
    Fire(bul);
    if (Player* p = Player::instance.get()) p->OnShoot();
}

// Rounds move only in ReloadComplete, so an interrupted reload costs no ammunition and the next
// one starts from the beginning.
void Shooting::CancelReload() {
    if (!isReloading) return;
    isReloading = false;
    CancelInvoke("ReloadComplete");
    AnimTrigger(kReloadAnim, "Cancel");
}

// The swing takes gunRatio / 0.8, and the animation speed is the inverse of that: a gunRatio of
// 0.3 gives 0.375 s at speed 2.67. The control stays off for the same time, so swings cannot
// overlap.
void Shooting::Hit() {
    if (!hitInteractable) return;
    SetAnimSpeed(kHitAnim, 0.8f / gunRatio);
    AnimTrigger(kHitAnim, "Hit");
    AnimTrigger(kWeaponAnim, "Hit");
    SetHitInteractable(false);
    Invoke("EnableHit", gunRatio / 0.8f);
    if (Gun* g = gameObject->GetComponentInChildren<Gun>(true)) g->Swing(gunRatio / 0.8f);
}

void Shooting::EnableHit() {
    SetHitInteractable(true);
}

void Shooting::SetReady() {
    ready = true;
}

// Safe to repeat on each empty click: a running reload keeps its finishing time, and an empty
// reserve or a full clip starts nothing.
void Shooting::Reload() {
    if (isReloading) return;
    if (SlotReserve() <= 0) return;
    if (SlotClip() >= SlotClipSize()) return;
    isReloading = true;
    Invoke("ReloadComplete", gunReloadTime);
    SetAnimSpeed(kReloadAnim, 1.0f / gunReloadTime);
    AnimTrigger(kReloadAnim, "Reload");
}

void Shooting::ReloadComplete() {
    PlayClip(kReloadClip);
    int& clipCount = SlotClip();
    int& reserve = SlotReserve();
    const int need = SlotClipSize() - clipCount;
    // With 5 of 12 rounds and 60 in reserve, 7 move and 53 remain. With only 4 in reserve the clip
    // ends at 9 and the reserve at 0.
    if (need < reserve) {
        reserve -= need;
        clipCount = SlotClipSize();
    } else {
        clipCount += reserve;
        reserve = 0;
    }
    if (type == kBazooka) ShowBazooka(false);
    if (GameController* gc = Director()) gc->UpdateText();
    isReloading = false;
}

// Returns null for an unset template, so callers test the result before using it.
GameObject* Shooting::Fire(const Template& t) {
    if (!t) return nullptr;
    // Casings leave from the weapon itself, projectiles from the muzzle.
    const bool casing = &t == &bul;
    GameObject* from = !casing && shotpoint ? shotpoint.get() : gameObject;
    GameObject* o = scene().Instantiate(t, from->transform.position(), 0);
    // Casings are left out, so the casing thrown after a shot does not replace the projectile
    // recorded here.
    if (!casing) bulletAccesor = o;
    return o;
}

// The caller chooses accuracy and lifetime, which differ by way of firing, while damage and life
// come from the current statistics.
void Shooting::FireBullet(int accuracy, float lifetime) {
    if (GameObject* o = Fire(bullet))
        if (Bullet* b = o->GetComponent<Bullet>())
            b->Create(type, damage, accuracy, life, lifetime);
}

// Looks and sounds.

namespace {
// Without a progress record the weapon is silent.
bool SoundOn() {
    const DataController* d = DataController::instance.get();
    return d && d->sound;
}
// Falls back to camouflage 0 when there is no record or the weapon has no entry.
int Camouflage(int w) {
    const DataController* d = DataController::instance.get();
    return d && w >= 0 && w < static_cast<int>(d->gunCammo.size()) ? d->gunCammo[w] : 0;
}
}  // namespace

void Shooting::PlayShot() {
    AudioSource* a = aud.get();
    if (a && clip && SoundOn()) a->PlayOneShot(clip);
}

void Shooting::PlayClip(ClipKind which) {
    AudioSource* a = aud.get();
    const AudioClip* c = which == kNoAmmoClip ? noAmmo : reloadClip;
    if (a && c && SoundOn()) a->PlayOneShot(c);
}

// The targets are weak handles, so an animator that is unset or already destroyed is skipped.
void Shooting::AnimTrigger(AnimTarget target, const char* trigger) {
    const Weak<Animator>* w = target == kWeaponAnim  ? &anim
                              : target == kShootAnim ? &shootAnim
                              : target == kHitAnim   ? &hitAnim
                                                     : &reloadAnim;
    if (Animator* a = w->get()) a->SetTrigger(trigger);
}

void Shooting::SetAnimSpeed(AnimTarget target, float speed) {
    const Weak<Animator>* w = target == kShootAnim    ? &shootAnim
                              : target == kHitAnim    ? &hitAnim
                              : target == kReloadAnim ? &reloadAnim
                                                      : &anim;
    if (Animator* a = w->get()) a->speed = speed;
}

// Hit reads the flag and not the button, so the swing delay holds even when no button is attached.
void Shooting::SetHitInteractable(bool on) {
    hitInteractable = on;
    if (UiButton* b = btnHit.get()) b->interactable = on;
}

void Shooting::SetWeaponSprite() {
    if (type == kBazooka) return;  // by its load, below
    const SM* sm = SM::instance.get();
    if (!sm) return;
    const SM::Set& set = sm->Weapon(type);
    const int c = Camouflage(type);
    // A camouflage number beyond the set leaves the previous sprite in place.
    if (c >= 0 && c < static_cast<int>(set.size()))
        SpritePlacement::Show(sr.get(), set[static_cast<size_t>(c)]);
}

void Shooting::ShowBazooka(bool empty) {
    const SM* sm = SM::instance.get();
    if (!sm) return;
    // Sprites come in pairs, loaded then empty: camouflage 3 uses 6 and 7. The 64-bit index keeps
    // a huge stored number from overflowing before the range check.
    const int64_t i = 2 * int64_t{Camouflage(kBazooka)} + (empty ? 1 : 0);
    if (i >= 0 && i < static_cast<int64_t>(sm->baz.size()))
        SpritePlacement::Show(sr.get(), sm->baz[static_cast<size_t>(i)]);
}

}  // namespace grim
