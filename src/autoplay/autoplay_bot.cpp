// The bot's frame: what it sees of the battle, the fight during a wave, and the controls it
// works. Shopping between waves is in autoplay_bot_shop.cpp.
#include "autoplay/autoplay_bot.hpp"

#include <algorithm>
#include <cmath>

#include "battle/battle_state.hpp"
#include "defences/worn_defence.hpp"
#include "director/battle_layers.hpp"
#include "director/buy_ammo.hpp"
#include "director/game_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/ui_button.hpp"
#include "player/ability.hpp"
#include "player/player.hpp"
#include "player/shooting.hpp"
#include "zombies/zombie_base.hpp"

namespace grim {

namespace {
// How far out the bot goes to meet zombies: the shop spots' stretch of ground, which every
// map has in one piece.
constexpr float kReach = 14;
// Zombies go for the avatar when it comes within about 3.5 units; the bot keeps outside that.
constexpr float kStandoff = 6;
// A zombie nearer than this to the avatar is dealt with first, wherever it is.
constexpr float kDanger = 4.0f;
// How far behind the totem it steps back from zombies at the totem.
constexpr float kBehind = 6;
// Before moving back it lets a zombie come this much nearer than the standoff.
constexpr float kSlack = 1.5f;
// What the bot shoots at: a zombie on screen and at about its height.
constexpr float kSight = 11;
constexpr float kHeightWindow = 2.6f;
constexpr float kMeleeReach = 1.9f;
// Zombies the shock wave is sure to catch, round the avatar.
constexpr float kWaveReach = 4.5f;
// The touches the bot makes have their own ids, clear of the mouse and the fingers.
constexpr int kFirstTouchId = 9000;

Shooting* WeaponOf(const Player* p) {
    GameObject* w = p ? p->shooting.get() : nullptr;
    return w ? w->GetComponent<Shooting>() : nullptr;
}
}  // namespace

AutoplayBot::AutoplayBot(Engine& engine, int waves) : engine_(engine), waves_(waves) {
    // First in the frame, so that the touches it makes are routed through the UI in the
    // same frame.
    std::weak_ptr<int> alive = alive_;
    engine_.inputHooks.insert(engine_.inputHooks.begin(), [alive, this] {
        if (!alive.expired()) Frame();
    });
}

AutoplayBot::~AutoplayBot() {
    alive_.reset();
    if (fireHeld_) Input::Release(Key::Space);
    for (Key k : taps_) Input::Release(k);
}

// ---- The frame --------------------------------------------------------------------------

void AutoplayBot::Frame() {
    EndOfFrame();
    axis_ = 0;
    if (finished()) {
        HoldFire(false, true);
        return;
    }
    GameController* gc = GameController::instance.get();
    if (!gc || (started_ && gc_.get() != gc)) {
        if (started_ && !finished()) {
            summary_.state = BattleState::Name(BattleState::Of(gc));  // "menu", or a restart's
            Finish(Outcome::LeftBattle);
        }
        return;
    }
    // The director sets the battle up before its first frame.
    if (!gc->started()) return;
    if (!started_) StartBattle(*gc);
    Observe(*gc);
    if (finished()) return;
    if (gc->pause) {
        HoldFire(false, true);
        Input::horizontal = 0;
        return;
    }
    if (gc->waveOver && zombies_.empty()) {
        Shop(*gc);
    } else {
        errand_ = {};
        Fight(*gc);
    }
    Input::horizontal = axis_;
}

void AutoplayBot::StartBattle(GameController& gc) {
    started_ = true;
    gc_ = &gc;
    wallStart_ = std::chrono::steady_clock::now();
    stepStart_ = Time::stepCount();
    timeStart_ = Time::time();
    startPoints_ = gc.points;
    lastWave_ = gc.wave;
    lastChange_ = Time::time();
    summary_.map = gc.currentMap;
    summary_.hard = gc.hardMode;
}

void AutoplayBot::Observe(GameController& gc) {
    Scene& s = engine_.scene();
    if (Player* p = Player::instance.get()) {
        me_ = p->transform->position().xy();
        facingRight_ = p->isFacingRight;
        grounded_ = p->isGrounded;
    }

    // The zombies on the field, and the ones that died since the last look.
    zombies_.clear();
    std::vector<uint64_t> dead;
    for (const auto& o : s.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        if (o->tag != "Boss" && o->tag != "Enemy") continue;
        const ZombieBase* z = o->GetComponent<ZombieBase>();
        if (!z) continue;
        if (z->alreadyDead) {
            dead.push_back(o->id());
            if (std::find(dead_.begin(), dead_.end(), o->id()) == dead_.end())
                summary_.zombiesKilled += 1;
        } else if (!z->exploded()) {
            zombies_.push_back({o->transform.position().xy()});
        }
    }
    dead_.swap(dead);

    // A box purchase or a repair shows in the next frame: what it paid is the price shown.
    if (pending_.kind == 1) {
        const bool full = pending_.slot == 1 ? gc.ammoLeft >= gc.ammoSize : gc.ammoLeft2 >= gc.ammoSize2;
        if (full) {
            summary_.pointsSpent += pending_.price;
            summary_.ammoBought += 1;
        }
    } else if (pending_.kind == 2) {
        const WornDefence* d = DefenceOn(gc, pending_.spot);
        if (d && d->life >= d->startLife) {
            summary_.pointsSpent += pending_.price;
            summary_.repairs += 1;
        }
    }
    pending_ = {};

    summary_.points = gc.points;
    summary_.pointsEarned = gc.points - startPoints_ + summary_.pointsSpent;
    summary_.coins = gc.ccoins;
    summary_.hearts = gc.life;
    summary_.totemLife = gc.defendLife;
    summary_.wave = gc.wave;
    const BattleState::Kind state = BattleState::Of(&gc);
    summary_.state = BattleState::Name(state);
    summary_.steps = Time::stepCount() - stepStart_;
    summary_.gameSeconds = Time::time() - timeStart_;
    summary_.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();

    if (gc.wave > lastWave_) {
        lastWave_ = gc.wave;
        summary_.wavesCleared = gc.wave - 1;
        if (onLine) onLine(summary_.WaveLine());
        if (waves_ > 0 && summary_.wavesCleared >= waves_) {
            Finish(Outcome::WavesDone);
            return;
        }
    }
    if (state == BattleState::Kind::Lost || state == BattleState::Kind::TutorialOver) {
        Finish(state == BattleState::Kind::Lost ? Outcome::Lost : Outcome::TutorialOver);
        return;
    }
    const int64_t signature =
        ((((static_cast<int64_t>(gc.wave) * 4099 + gc.enemiesAlive) * 4099 + gc.enemiesCount) *
              4099 +
          summary_.zombiesKilled) *
         2) +
        (gc.waveOver ? 1 : 0);
    if (signature != lastSignature_) {
        lastSignature_ = signature;
        lastChange_ = Time::time();
    } else if (Time::time() - lastChange_ > stallSeconds) {
        Finish(Outcome::Stalled);
        return;
    }
    if (maxSeconds > 0 && summary_.gameSeconds >= maxSeconds) Finish(Outcome::TimeUp);
}

void AutoplayBot::Finish(Outcome o) {
    summary_.outcome = o;
    HoldFire(false, true);
    Input::horizontal = 0;
    if (o != Outcome::WavesDone && onLine) onLine(summary_.WaveLine());
}

// ---- Fighting ---------------------------------------------------------------------------

const AutoplayBot::Zombie* AutoplayBot::PickTarget(float totemX) {
    // The nearest zombie to the totem on each side.
    const Zombie* best[2] = {nullptr, nullptr};
    for (const Zombie& z : zombies_) {
        const int i = z.pos.x < totemX ? 0 : 1;
        if (!best[i] || std::abs(z.pos.x - totemX) < std::abs(best[i]->pos.x - totemX)) best[i] = &z;
    }
    if (!best[0] && !best[1]) return nullptr;
    if (!best[0] || !best[1]) {
        side_ = best[0] ? -1 : 1;
        return best[0] ? best[0] : best[1];
    }
    const float d0 = std::abs(best[0]->pos.x - totemX), d1 = std::abs(best[1]->pos.x - totemX);
    // Stay on the side being defended unless the other one is clearly nearer.
    if (side_ == 0) side_ = d0 <= d1 ? -1 : 1;
    if (side_ < 0 && d1 + 2 < d0) side_ = 1;
    if (side_ > 0 && d0 + 2 < d1) side_ = -1;
    return side_ < 0 ? best[0] : best[1];
}

float AutoplayBot::Standoff() const {
    const GameController* gc = gc_.get();
    const int w = gc ? (gc->currentButton == 1 ? gc->gunType : gc->gunType2) : 0;
    if (w == 3) return 4.5f;  // the shotgun's pellets fly 16 units at most, and spread
    // A charged shock wave is worth letting the zombies come within its reach.
    int type = -1;
    if (gc && ChargedAbility(*gc, &type) && type == 6) return kWaveReach - 1;
    return kStandoff;
}

bool AutoplayBot::NeedsAmmoBox(const GameController& gc) const {
    if (gc.waveOver || !gc.bA) return false;
    const bool one = gc.currentButton == 1;
    const int clip = one ? gc.ammoClip : gc.ammoClip2;
    const int reserve = one ? gc.ammoLeft : gc.ammoLeft2;
    const int clipSize = one ? gc.ammoSizeClip : gc.ammoSizeClip2;
    const int cost = one ? gc.ammoCost1 : gc.ammoCost2;
    if (reserve > 0 || clip > clipSize / 4) return false;
    // The other weapon still has shots: change to it instead.
    if (gc.secondWeapon) {
        const int otherClip = one ? gc.ammoClip2 : gc.ammoClip;
        const int otherReserve = one ? gc.ammoLeft2 : gc.ammoLeft;
        if (otherClip + otherReserve > 0) return false;
    }
    return gc.points >= cost;
}

void AutoplayBot::AmmoBox(GameController& gc) {
    BuyAmmo* box = gc.bA.get();
    if (!box) return;
    HoldFire(false, true);
    const float bx = box->transform->position().x;
    const double now = Time::time();
    if (boxStepOff_) {
        // Off the box and back on: the offer is made when the avatar steps onto it.
        Walk(bx + 2.2f, 0.3f);
        if (std::abs(me_.x - (bx + 2.2f)) < 0.4f) boxStepOff_ = false;
        boxSince_ = -1;
        return;
    }
    Walk(bx, 0.15f);
    if (std::abs(me_.x - bx) > 0.3f) {
        boxSince_ = -1;
        return;
    }
    if (boxSince_ < 0) boxSince_ = now;
    const GameObject* tag = box->obj.get();
    if (tag && tag->activeSelf()) {
        if (gc.points >= box->ammoC && !touchDown_) {
            TouchWorld(box->transform->position().xy() + Vec2{0, 0.2f});
            pending_ = {1, box->ammoC, gc.currentButton, -1};
        }
    } else if (now - boxSince_ > 0.4) {
        boxStepOff_ = true;
    }
}

void AutoplayBot::Fight(GameController& gc) {
    Player* p = Player::instance.get();
    Shooting* weapon = WeaponOf(p);
    if (!p || !weapon || p->collapsed()) return;
    const GameObject* totem = engine_.scene().FindWithTag("Defend");
    const float totemX = totem ? totem->transform.position().x : 0;

    const bool one = gc.currentButton == 1;
    const int clip = one ? gc.ammoClip : gc.ammoClip2;
    const int reserve = one ? gc.ammoLeft : gc.ammoLeft2;
    const int clipSize = one ? gc.ammoSizeClip : gc.ammoSizeClip2;
    const bool dry = clip <= 0 && reserve <= 0;

    // A dry weapon gives way to the other one, if that has shots; so does an empty clip
    // while zombies are in the field, when the other weapon's clip is loaded: changing is
    // quicker than a reload.
    if (gc.secondWeapon && (dry || (clip <= 0 && !zombies_.empty()))) {
        const int otherClip = one ? gc.ammoClip2 : gc.ammoClip;
        const int otherShots = otherClip + (one ? gc.ammoLeft2 : gc.ammoLeft);
        UiButton* other = (one ? gc.weaponB2 : gc.weaponB1).get();
        if (other && (dry ? otherShots > 0 : otherClip > 0)) Press(other);
    }
    if (NeedsAmmoBox(gc)) {
        AmmoBox(gc);
        return;
    }
    boxStepOff_ = false;
    boxSince_ = -1;

    UseAbility(gc, totemX);
    const Zombie* target = PickTarget(totemX);
    if (!target) {
        // Nothing in the field: back to the totem, a full clip for what comes.
        HoldFire(false, true);
        Walk(totemX + static_cast<float>(side_) * 2.0f, 0.5f);
        if (clip < clipSize && reserve > 0 && !weapon->isReloading) Tap(Key::R);
        return;
    }
    const float standoff = dry ? 1.0f : Standoff();
    float stand;
    // A zombie at the avatar's back or side comes first, whichever side it is on: face it
    // and step away from it.
    const Zombie* close = nullptr;
    for (const Zombie& z : zombies_)
        if (std::abs(z.pos.y - me_.y) < kHeightWindow && std::abs(z.pos.x - me_.x) < kDanger &&
            (!close || std::abs(z.pos.x - me_.x) < std::abs(close->pos.x - me_.x)))
            close = &z;
    if (close && !dry) {
        target = close;
        const float away = me_.x >= close->pos.x ? 1.0f : -1.0f;
        stand = std::clamp(close->pos.x + away * standoff, -kReach, kReach);
    } else {
        const float dir = target->pos.x >= totemX ? 1.0f : -1.0f;  // the side defended
        stand = target->pos.x - dir * standoff;
        // Between the totem and the zombie, or behind the totem when the zombie is at it.
        if (dir > 0)
            stand = std::clamp(stand, totemX - kBehind, kReach);
        else
            stand = std::clamp(stand, -kReach, totemX + kBehind);
    }

    const float toTarget = target->pos.x - me_.x;
    const float face = toTarget >= 0 ? 1.0f : -1.0f;
    const float gap = std::abs(toTarget);
    // Moving back costs the shots it takes to turn round: only when the zombie is close.
    const bool tooClose = gap < standoff - kSlack;
    const bool tooFar = gap > standoff + 4.0f && std::abs(me_.x - stand) > 1.0f;
    if (tooClose || tooFar || (std::abs(me_.x - stand) > 1.0f && gap > standoff)) {
        Walk(stand, 0.3f);
    } else {
        Face(face);
    }
    // Cornered (no room to step back, a zombie about to reach it): over the zombie's head.
    if (gap < 2.5f && grounded_ && std::abs(stand - me_.x) < 0.6f) {
        Tap(Key::Up);
        axis_ = face;
    }

    const bool facing = (face > 0) == facingRight_;
    const bool inSight = gap <= kSight && std::abs(target->pos.y - me_.y) < kHeightWindow;
    const bool automatic = Shooting::IsAutomatic(weapon->type);
    HoldFire(facing && inSight && clip > 0, automatic);
    if (facing && gap < kMeleeReach && weapon->hitInteractable) Tap(Key::K);
    if (clip <= 0 && reserve > 0 && !weapon->isReloading) Tap(Key::R);
}

UiButton* AutoplayBot::ChargedAbility(const GameController& gc, int* type) const {
    const GameObject* o = gc.abilityButton.get();
    UiButton* b = o ? o->GetComponent<UiButton>() : nullptr;
    const Ability* a = Ability::instance.get();
    if (!b || !a || gc.waveOver || !o->activeInHierarchy() || !b->interactable) return nullptr;
    if (type) *type = a->type;
    return b;
}

void AutoplayBot::UseAbility(GameController& gc, float totemX) {
    int type = -1;
    UiButton* b = ChargedAbility(gc, &type);
    if (!b) return;
    // The shock wave reaches a few units round the avatar; the other abilities help as long as
    // the wave has zombies coming, so they wait for a crowd or a zombie at the avatar or the
    // totem.
    int nearMe = 0, inWaveReach = 0, nearTotem = 0;
    for (const Zombie& z : zombies_) {
        const float dx = std::abs(z.pos.x - me_.x), dy = std::abs(z.pos.y - me_.y);
        nearMe += dx < kDanger && dy < kHeightWindow;
        inWaveReach += dx < kWaveReach && dy < kHeightWindow;
        nearTotem += std::abs(z.pos.x - totemX) < kStandoff;
    }
    const bool worth = type == 6 ? inWaveReach > 0
                                    : zombies_.size() >= 4 || nearMe + nearTotem > 0;
    if (worth && Press(b)) summary_.abilitiesUsed += 1;
}

// ---- Controls ---------------------------------------------------------------------------

void AutoplayBot::Walk(float targetX, float tolerance) {
    const float dx = targetX - me_.x;
    axis_ = std::abs(dx) <= tolerance ? 0.0f : std::clamp(dx / 1.2f, -1.0f, 1.0f);
    // A gap in the ground ahead: over it.
    if (std::abs(axis_) > 0.5f && grounded_) {
        const float ahead = axis_ > 0 ? 1.3f : -1.3f;
        const uint32_t ground = layers::Mask(layers::kGround);
        if (engine_.scene().physics().OverlapPointAll({me_.x + ahead, me_.y - 0.4f}, ground).empty())
            Tap(Key::Up);
    }
}

void AutoplayBot::Face(float dir) {
    // A touch of the joystick turns the avatar round without moving it to speak of.
    if ((dir > 0) != facingRight_) axis_ = dir > 0 ? 0.02f : -0.02f;
}

void AutoplayBot::Tap(Key k) {
    if (std::find(taps_.begin(), taps_.end(), k) != taps_.end()) return;
    Input::Press(k);
    taps_.push_back(k);
}

void AutoplayBot::HoldFire(bool on, bool automatic) {
    if (!on || automatic) {
        if (on && !fireHeld_) Input::Press(Key::Space);
        if (!on && fireHeld_) Input::Release(Key::Space);
        fireHeld_ = on;
        return;
    }
    // A single-shot weapon fires on each press: press and let go in turn.
    if (fireHeld_) {
        Input::Release(Key::Space);
    } else {
        Input::Press(Key::Space);
    }
    fireHeld_ = !fireHeld_;
}

void AutoplayBot::TouchWorld(Vec2 world) {
    Touch t;
    t.id = kFirstTouchId + (touchId_++ % 100);
    t.screen = Camera::MainView().WorldToCanvas(world);
    t.phase = Touch::Phase::Began;
    Input::touches.push_back(t);
    touchDown_ = true;
}

void AutoplayBot::EndOfFrame() {
    // What was tapped last frame is let go; the finger comes off the screen.
    for (Key k : taps_) Input::Release(k);
    taps_.clear();
    if (touchDown_) {
        for (Touch& t : Input::touches)
            if (t.id >= kFirstTouchId && t.id < kFirstTouchId + 100) t.phase = Touch::Phase::Ended;
        touchDown_ = false;
    }
}

bool AutoplayBot::Press(UiButton* b) {
    GameController* gc = gc_.get();
    // Only what a player can see and use.
    if (!gc || !b || !b->gameObject->activeInHierarchy() || !b->enabled || !b->interactable)
        return false;
    const int before = gc->points;
    b->Click();
    if (gc_.get() && gc->points < before) summary_.pointsSpent += before - gc->points;
    return true;
}

}  // namespace grim
