#pragma once

#include <array>

#include "director/weapon_slot.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/core/scene.hpp"

namespace grim {

class Animator;
class AudioClip;
class AudioSource;
class GameController;
class SpriteRenderer;
class UiButton;

// Statistics of one weapon at one level, as the weapon table holds them.
struct WeaponLevel {
    int gunSpeed;
    float reload;
    int damage, acc, life, ammo, ammoSize, melee, upgradeCost, ammoCost;
    float extra;  // Bazooka: blast size; Nailgun: nail duration in seconds
};

// What each fitted attachment adds to a weapon's level values.
struct WeaponAttachment {
    int damage, acc, gunSpeed;
    float reload;
    float slot4;  // bullet life (Bazooka: blast size, Nailgun: nail duration)
    int melee;
    int slot6;  // clip size (Bazooka: rocket level)
    int reserve;
};

// The fixed facts of a weapon: its name, how it fires and where its muzzle is.
struct WeaponInfo {
    const char* name;
    int shotSound;  // 1, 2 or 3: shot1, shot2, shot3
    float pitch;
    Vec2 shotPoint;
};

// The weapon the avatar carries: the statistics of the slot in use, firing, pacing by
// delayed calls, the melee swing, reloading, and the director's ammunition counts.
class Shooting : public WeaponSlot {
  public:
    static constexpr int kWeapons = 10;
    static constexpr int kLevels = 5;
    static constexpr int kNoWeapon = 11;
    static const WeaponInfo& Info(int gunType);
    static const WeaponLevel& Stats(int gunType, int lvl);
    static const WeaponAttachment& Attachment(int gunType);

    Weak<GameObject> shotpoint;  // the muzzle, a child of the weapon
    Template bullet, bul, rocket, nail;
    Weak<UiButton> btnShoot, btnHit;  // fire control, melee control
    Weak<GameObject> bulletAccesor;   // the last projectile created
    Weak<Animator> anim;              // the weapon's own: "Shoot", "Shoot2", "Shoot3", "Hit"

    int gunSpeed = 70;
    float gunRatio = 0.3f;
    float gunReloadTime = 2.3f;
    float nailDuration = 4;
    int number = 1;
    // Fire control ("Shoot"), melee control ("Hit"), reload indicator ("Reload", "Cancel").
    Weak<Animator> shootAnim, hitAnim, reloadAnim;
    bool isReloading = false;
    bool ready = true;
    int level = 1;
    int damage = 15, acc = 80, life = 1;
    int upgradeCost = 0, ammo = 12, ammoSize = 60, ammoCost = 0;
    int rocketLevel = 1, explosionRange = 6;
    int type = 0;
    int meleeDg = 12;
    Weak<SpriteRenderer> sr;
    Weak<AudioSource> aud;
    const AudioClip* shot1 = nullptr;
    const AudioClip* shot2 = nullptr;
    const AudioClip* shot3 = nullptr;
    const AudioClip* noAmmo = nullptr;
    const AudioClip* reloadClip = nullptr;
    const AudioClip* clip = nullptr;  // the shot sound in use
    // The melee control takes no press while a swing recovers.
    bool hitInteractable = true;

    void Start() override;
    const InvokeTable& Invokables() const override;

    void ChangeWeapon(int gunType, int lvl, int first) override;
    void OnShoot();
    void Release();
    void Hit();
    void Reload();
    void SetNumber(int x) override { number = x; }

    // Run by delayed calls.
    void SetReady();
    void EnableHit();
    void ReloadComplete();
    void StartShooting();
    void ShootAgain();

  private:
    GameController* Director() const;
    // The clip and reserve of the slot in use (a scratch value without a director).
    int& SlotClip();
    int& SlotReserve();
    int SlotClipSize() const;
    GameObject* Fire(const Template& t);
    void FireBullet(int accuracy, float lifetime);
    // Looks and sounds.
    enum AnimTarget { kWeaponAnim, kShootAnim, kHitAnim, kReloadAnim };
    enum ClipKind { kNoAmmoClip, kReloadClip };
    void PlayShot();
    void PlayClip(ClipKind which);
    void AnimTrigger(AnimTarget target, const char* trigger);
    void SetAnimSpeed(AnimTarget target, float speed);
    void SetHitInteractable(bool on);
    void SetWeaponSprite();
    void CancelReload();
    void UseShot();
    void AfterShot();
    void FinalSteps();
    void ShowBazooka(bool empty);
    int scratch_ = 0;
};

}  // namespace grim
