/*
 * Runs the special ability as a cycle of delayed calls made by name. Start loads the chosen
 * ability and its recharge upgrade; OnClick turns the button off, starts the missiles, the wave or
 * a GameController flag, and schedules the matching end. StartSetAbility then counts calls in
 * roundBtw until it may schedule SetAbility, which turns the button on again. The button's
 * `interactable` is the ready state that these steps share, and roundBtw links a press to the
 * later count.
 */
#include "player/ability.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "director/game_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/render/spark_burst.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_text.hpp"
#include "player/misile.hpp"
#include "player/player.hpp"
#include "progress/data_controller.hpp"

namespace grim {

GlobalInstance<Ability> Ability::instance;

namespace {
constexpr int kLessTimeAbility = 4;  // the player upgrade that shortens the recharge
constexpr int kNoAbility = 9;        // a chosen ability above this is none
constexpr int kSoundOfAbility = 3;
// The missile zone stays this far inside the spawn points.
constexpr float kZoneInset = 3;
// Long enough for the last particles of a stopped effect to die.
constexpr float kEffectFadeSeconds = 1.5f;

Player* AvatarOf(const Weak<GameObject>& o) {
    GameObject* p = o.get();
    return p ? p->GetComponent<Player>() : nullptr;
}
}  // namespace

const InvokeTable& Ability::Invokables() const {
    // Invoke, InvokeRepeating and CancelInvoke use these strings, as does the kStops table in
    // OnClick, so renaming a step means changing its name in each place.
    static const InvokeTable t = InvokeTable::Of<Ability>({
        {"TryThisActive", &Ability::TryThisActive},
        {"MissileAttack", &Ability::MissileAttack},
        {"StopMissile", &Ability::StopMissile},
        {"StopInfinityA", &Ability::StopInfinityA},
        {"StopPD", &Ability::StopPD},
        {"StopIn", &Ability::StopIn},
        {"StopFast", &Ability::StopFast},
        {"Stopx2", &Ability::Stopx2},
        {"SetNEyes", &Ability::SetNEyes},
        {"SetAbility", &Ability::SetAbility},
    });
    return t;
}

void Ability::Awake() {
    // When the claim fails, `current` keeps the value it had.
    if (!ClaimInstance(instance)) return;
    current = this;
}

void Ability::Start() {
    DataController* d = DataController::instance.get();
    if (d) d->LoadData();
    playerP = scene().FindWithTag("Player");
    extraRound = 0;
    time = 60;
    if (!btn) btn = gameObject->GetComponent<UiButton>();
    if (d && d->cAbility <= kNoAbility) {
        if (d->playerUp[kLessTimeAbility]) {
            const int l = d->playerUpgrades[kLessTimeAbility];
            // Each level takes ten seconds off the recharge and one wave end off the wait: level 2
            // gives 40 seconds and an extraRound of 2.
            time = 60.0f - 10.0f * static_cast<float>(l);
            extraRound = l;
        }
        // Keeps the value a valid index into the seven icons, durations and eye colours; 7 to 9
        // pass the test above and become 6.
        type = std::clamp(static_cast<int>(d->cAbility), 0, 6);
        const Sprite* icon = abSprites[static_cast<size_t>(type)];
        if (UiImage* i = btnI1.get()) i->sprite = icon;
        if (UiImage* i = btnI2.get()) i->sprite = icon;
    }
    ShowRounds("");
    PlaceLimits();
    if (d && d->firsAbil) {
        // The flag is cleared and saved before the hint is scheduled, so a later Start that loads
        // this data does not schedule it again.
        d->firsAbil = false;
        d->SaveData();
        Invoke("TryThisActive", 14);
    }
}

// Takes the lowest and highest x of the director's first two spawn points, or of the objects
// tagged "Spawn" when those give none, and pulls both ends inward.
void Ability::PlaceLimits() {
    float lo = 0, hi = 0;
    bool any = false;
    auto take = [&](const GameObject* s) {
        if (!s) return;
        const float x = s->transform.position().x;
        lo = any ? std::min(lo, x) : x;
        hi = any ? std::max(hi, x) : x;
        any = true;
    };
    if (const GameController* gc = GameController::instance.get())
        for (size_t i = 0; i < gc->spawn.size() && i < 2; ++i) take(gc->spawn[i].get());
    if (!any)
        for (const GameObject* s : scene().FindGameObjectsWithTag("Spawn")) take(s);
    // Spawn points at -20 and 20 give a zone from -17 to 17. They must be more than 7 apart, which
    // leaves over one unit between the inset ends.
    if (!any || hi - lo <= 2 * kZoneInset + 1) return;  // keep the zone the scene gave
    limit1 = {lo + kZoneInset, 0, 0};
    limit2 = {hi - kZoneInset, 0, 0};
}

// Returns whether the button was really activated, so the caller can tell a refused tap.
bool Ability::Press() {
    UiButton* b = btn.get();
    if (!b || !b->gameObject->activeInHierarchy() || !b->enabled || !b->interactable) return false;
    b->Activate();
    return true;
}

void Ability::OnClick() {
    GameController* gc = GameController::instance.get();
    // Leaves before anything changes, so a press after the wave is over does not use up the
    // ability.
    if (!gc || gc->waveOver) return;
    if (UiButton* b = btn.get()) b->interactable = false;
    if (GameObject* h = trythis.get()) h->SetActive(false);
    // Starting at the upgrade level shortens the count: level 0 shows 3 on the badge, level 2
    // shows 1.
    roundBtw = extraRound;
    duration = kDurations[static_cast<size_t>(std::clamp(type, 0, 6))];
    GameObject* avatar = playerP.get();
    switch (type) {
        case 0:
            // Measured again at each use, so the zone follows spawn points that changed after
            // Start.
            PlaceLimits();
            // Starting at 0.1 s and repeating every 0.2 s, this makes about 25 missiles before
            // StopMissile ends it at 5 s.
            InvokeRepeating("MissileAttack", 0.1f, 0.2f);
            Invoke("StopMissile", duration);
            break;
        case 6:
            if (avatar && wave)
                scene().Instantiate(wave, avatar->transform.position(), 0, avatar);
            SetEyes(kEyes[6]);
            // The wave has no flag to clear, so its eye colour is reset by a short call of its own
            // instead of Stop.
            Invoke("SetNEyes", 0.5f);
            break;
        default: {
            static constexpr const char* kStops[5] = {"StopInfinityA", "StopPD", "StopIn",
                                                      "StopFast", "Stopx2"};
            bool GameController::*const kFlags[5] = {
                &GameController::infiniteAmmo, &GameController::plusDamage,
                &GameController::inmortal, &GameController::ultraFast, &GameController::x2p};
            // Types 1 to 5 map to entries 0 to 4, so kStops, kFlags and `effects` must keep the
            // same order. Type 3 gives k = 2: it sets `inmortal`, creates effects[2] and schedules
            // StopIn after 13 s.
            const size_t k = static_cast<size_t>(type - 1);
            gc->PlaySound(kSoundOfAbility);
            gc->*kFlags[k] = true;
            Invoke(kStops[k], duration);
            const Template& fx = effects[k];
            if (avatar && fx) effectAcc = scene().Instantiate(fx, avatar->transform.position(), 0, avatar);
            if (kEyes[type] >= 0) SetEyes(kEyes[type]);
            break;
        }
    }
    if (Animator* a = anim.get()) {
        // The speed is the inverse of the duration, so a clip one second long would last exactly
        // as long as the ability.
        a->speed = 1 / duration;
        a->SetTrigger("Off");
    }
    ShowRounds(std::to_string(3 - roundBtw));
}

void Ability::ShowRounds(const std::string& text) {
    if (UiText* t = roundText.get()) t->text = text;
    if (GameObject* b = roundBadge.get()) b->SetActive(!text.empty());
}

// Counts down, then recharges. From roundBtw 0 the badge goes from 3 to 2 and then 1 on the first
// two calls, and the third starts the recharge. From 2, the first call starts it.
void Ability::StartSetAbility() {
    DataController* d = DataController::instance.get();
    if (!d || d->cAbility > kNoAbility) return;
    UiButton* b = btn.get();
    // A missing button counts as ready, so nothing is counted or recharged without one.
    const bool ready = !b || b->interactable;
    if (roundBtw < 2) {
        if (ready) return;
        ShowRounds(std::to_string(2 - roundBtw));
        roundBtw += 1;
        return;
    }
    // A recharge already under way is not started over by a later wave end.
    if (ready || IsInvoking("SetAbility")) return;
    ShowRounds("");
    if (Animator* a = anim.get()) {
        a->speed = 1 / time;
        a->SetTrigger("Play");
    }
    Invoke("SetAbility", time);
}

void Ability::SetAbility() {
    if (UiButton* b = btn.get()) b->interactable = true;
}

void Ability::TryThisActive() {
    if (Animator* a = anim2.get()) a->SetTrigger("First");
    if (GameObject* h = trythis.get()) h->SetActive(true);
}

void Ability::MissileAttack() {
    const int lo = static_cast<int>(std::trunc(limit1.x));
    // Truncation goes toward zero: ends at -16.5 and 16.5 give -16 and 15. The max below keeps the
    // range from reversing when the zone is very narrow.
    const int hi = static_cast<int>(std::trunc(limit2.x)) - 1;
    const int x = Random::Range(lo, std::max(lo, hi));
    xPos = x;
    if (!misile) return;
    misAcc = scene().Instantiate(misile, Vec3{static_cast<float>(x), kMissileHeight, 0},
                                 transform->rotation());
    if (GameObject* m = misAcc.get())
        if (Misile* mi = m->GetComponent<Misile>()) mi->Create(kMissileDamage);
}

// Ends just the repetition; missiles already created carry on.
void Ability::StopMissile() { CancelInvoke("MissileAttack"); }

// Shared end of the five flag abilities. The member pointer picks the flag, which is cleared even
// when no effect object exists.
void Ability::Stop(bool GameController::*flag, bool restoreEyes) {
    if (GameObject* fx = effectAcc.get()) {
        // The effect fades out: its particles stop coming and the object goes once they died.
        std::vector<SparkBurst*> bursts;
        fx->GetComponentsInChildren(bursts);
        for (SparkBurst* p : bursts) p->Stop();
        std::vector<SpriteRenderer*> looks;
        fx->GetComponentsInChildren(looks);
        // Sprites vanish at once, while the object itself stays for kEffectFadeSeconds so that the
        // particles already out can finish.
        for (SpriteRenderer* r : looks) r->enabled = false;
        scene().Destroy(fx, kEffectFadeSeconds);
    }
    if (GameController* gc = GameController::instance.get()) gc->*flag = false;
    // 10 is the value that SetNEyes passes as well, so both ways of ending an ability leave the
    // same eye colour.
    if (restoreEyes) SetEyes(10);
}

// Infinite ammunition never coloured the eyes, so it leaves them as they are.
void Ability::StopInfinityA() { Stop(&GameController::infiniteAmmo, false); }
void Ability::StopPD() { Stop(&GameController::plusDamage, true); }
void Ability::StopIn() { Stop(&GameController::inmortal, true); }
void Ability::StopFast() { Stop(&GameController::ultraFast, true); }
void Ability::Stopx2() { Stop(&GameController::x2p, true); }

void Ability::SetNEyes() { SetEyes(10); }

void Ability::SetEyes(int x) {
    if (Player* p = AvatarOf(playerP)) p->SetEyesColor(x);
}

}  // namespace grim
