/*
 * Drives a chest from its first tap to the return to the menu. Start reads the chest kind from the
 * shared DataController record; Tap or Skip then sets a timer for ChangeSprite, which pays a fixed
 * tutorial prize or draws a tier, then a family, then the item. Each reward method shows its item,
 * then either grants it and may call SetEquip, or hands over to Duplicated, whose timers lead to a
 * coin or gem prize. Prizes change the record in memory at once. Later steps hang on named timers
 * and on the flags opened_, skip, dupli and leaving_.
 */
#include "menu/chest_controller.hpp"

#include <algorithm>

#include "catalogue/player_canvas.hpp"
#include "catalogue/sm.hpp"
#include "menu/chest_tables.hpp"
#include "menu/chest_texts.hpp"
#include "menu/menu_texts.hpp"
#include "menu/player_upgrade_catalogue.hpp"
#include "menu/totem_custom.hpp"
#include "menu/tower_custom.hpp"
#include "menu/weapon_custom.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/saturate.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/transform.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"

namespace grim {

GlobalInstance<ChestController> ChestController::instance;

namespace {
using T = ChestTables;
using Ups = PlayerUpgradeCatalogue;

constexpr int kGold = 22;  // the top level's character: never drawn while not owned
constexpr int kBazooka = 7;
constexpr int kMine = 6;
constexpr int kFence = 0;
constexpr int kMaxCammoLevel = 2;  // up to this player level camouflages go to weapons 0..4
constexpr int kUpgradeSlotLevel = 2;
constexpr int kTotemMountLevel = 3;
constexpr Vec3 kTowerIconScale{0.95f, 1.15f, 1};

void SetText(const Weak<UiText>& t, const std::string& s) {
    if (UiText* w = t.get()) w->text = s;
}
// A widget's object shown or hidden.
template <class W>
void Shown(const Weak<W>& w, bool on) {
    if (W* x = w.get()) x->gameObject->SetActive(on);
}
// An index outside the set, negative ones included, gives null, so a short icon list leaves a
// picture without a sprite instead of being read past its end.
const Sprite* At(const std::vector<const Sprite*>& set, int i) {
    return i >= 0 && i < static_cast<int>(set.size()) ? set[static_cast<size_t>(i)] : nullptr;
}
void SetSprite(const Weak<UiImage>& img, const Sprite* s) {
    if (UiImage* i = img.get()) i->sprite = s;
}
void Trigger(const Weak<Animator>& a, const char* name) {
    if (Animator* x = a.get()) x->SetTrigger(name);
}
}  // namespace

// Invoke, CancelInvoke and IsInvoking find methods by these strings. A method started by a timer
// needs its entry here, spelled exactly as at the call; the base class's table is chained behind.
const InvokeTable& ChestController::Invokables() const {
    static const InvokeTable table = InvokeTable::Of<ChestController>(
        {{"ChangeSprite", &ChestController::ChangeSprite},
         {"SetDone", &ChestController::SetDone},
         {"ActiveEquip", &ChestController::ActiveEquip},
         {"DuplicatedNext", &ChestController::DuplicatedNext},
         {"GetCoins", &ChestController::GetCoins}},
        &Component::Invokables());
    return table;
}

void ChestController::Awake() {
    ClaimInstance(instance);
}

void ChestController::Update() {
    // Escape closes the odds panel; nothing else leaves the screen but Done.
    if (Input::GetKeyDown(Key::Escape)) CloseOdds();
}

void ChestController::OnDestroy() {
    // Only the object that holds the instance clears it, so destroying another controller leaves
    // the current one reachable.
    if (instance.get() == this) instance = nullptr;
}

DataController* ChestController::Data() const {
    return DataController::instance.get();
}

int ChestController::Idiom() const {
    const DataController* d = Data();
    return d ? d->idiom : 0;
}

// Without a record the screen stays as it was built, and Tap, Skip and ChangeSprite return early
// too. The kind is settled before anything else because the taps, the chest's name and the odds
// all depend on c.
void ChestController::Start() {
    DataController* d = Data();
    if (!d) {
        Log::Write("Data dont found");
        return;
    }
    // 1. The kind, its closed picture, nothing won yet.
    c = T::ValidKind(d->cChest) ? d->cChest : T::kNormal;
    SetSprite(chestI, chestS[static_cast<size_t>(2 * c)]);
    SetText(levelI, "");
    dupli = false;
    // 2. How many taps the chest takes.
    static constexpr std::array<std::array<int, 2>, T::kKinds> kTaps{{{3, 5}, {4, 8}, {6, 11}}};
    const auto& taps = kTaps[static_cast<size_t>(c)];
    // Both ends can be drawn: a normal chest gets 3 to 5. This counts the coin taps only; the tap
    // that finds ran at 0 is the one that opens, so ran = 3 means four taps in all.
    ran = Random::Range(taps[0], taps[1]);
    // 3. Skipping comes once the player knows the game.
    if (d->xp < kMinXpForSkip) Show(skipB, false);
    // 4. Texts and, in Spanish, the attachment icons of that language.
    if (Idiom() == MenuTexts::kSpanish) {
        // The Spanish icons overwrite the list in place as far as both lists reach; entries past
        // the shorter one keep their picture. The reward methods can then index one list whatever
        // the language.
        for (size_t i = 0; i < gunAttS.size() && i < gunAttSE.size(); ++i) gunAttS[i] = gunAttSE[i];
        for (size_t i = 0; i < towerAttS.size() && i < towerAttSE.size(); ++i) towerAttS[i] = towerAttSE[i];
    }
    WriteTexts();
    FillOdds();
    UpdateCounters();
}

void ChestController::WriteTexts() {
    const int l = Idiom();
    SetText(doneT, ChestTexts::Get(ChestTexts::done, l));
    SetText(equipT, ChestTexts::Get(ChestTexts::equip, l));
    SetText(skipT, ChestTexts::Get(ChestTexts::skip, l));
    SetText(clickT, ChestTexts::Get(ChestTexts::tapHint, l));
    SetText(stampT, ChestTexts::Get(ChestTexts::duplicated, l));
    SetText(oddsT, ChestTexts::Get(ChestTexts::odds, l));
    SetText(chestName, ChestTexts::Get(ChestTexts::chestNames[static_cast<size_t>(c)], l));
}

// One flat list: the tiers fill the first T::kTiers places, and family f sits at T::kTiers + f.
// FillOdds relies on that offset.
std::vector<double> ChestController::Odds(int kind) {
    std::vector<double> p;
    for (int t = 0; t < T::kTiers; ++t) p.push_back(T::TierChance(kind, t));
    for (int f = 0; f < T::kFamilies; ++f) p.push_back(T::FamilyChance(kind, f));
    return p;
}

void ChestController::FillOdds() {
    const int l = Idiom();
    SetText(oddsTitleT, ChestTexts::Get(ChestTexts::oddsTitle, l) +
                            std::string(ChestTexts::Get(ChestTexts::chestNames[static_cast<size_t>(c)], l)));
    SetText(tiersT, ChestTexts::Get(ChestTexts::tiersTitle, l));
    SetText(familiesT, ChestTexts::Get(ChestTexts::familiesTitle, l));
    SetText(oddsNoteT, ChestTexts::Get(ChestTexts::oddsNote, l));
    const std::vector<double> p = Odds(c);
    // Rows are counted by tierOdds, so tierNames has to be at least as long. The family rows below
    // depend on familyOdds and familyNames in the same way.
    for (int t = 0; t < T::kTiers && t < static_cast<int>(tierOdds.size()); ++t) {
        SetText(tierNames[static_cast<size_t>(t)], ChestTexts::Get(ChestTexts::tiers[static_cast<size_t>(t)], l));
        SetText(tierOdds[static_cast<size_t>(t)], ChestTexts::Percent(p[static_cast<size_t>(t)]));
    }
    // Only the families this kind can give, most likely first.
    std::vector<int> order;
    for (int f = 0; f < T::kFamilies; ++f)
        if (p[static_cast<size_t>(T::kTiers + f)] > 0) order.push_back(f);
    // The stable sort leaves families with equal chances in their table order, so the panel lists
    // them the same way each time.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return p[static_cast<size_t>(T::kTiers + a)] > p[static_cast<size_t>(T::kTiers + b)];
    });
    // Rows left over are hidden. If a kind gives more families than there are rows, the least
    // likely ones are not listed.
    for (size_t row = 0; row < familyOdds.size(); ++row) {
        const bool used = row < order.size();
        Shown(familyNames[row], used);
        Shown(familyOdds[row], used);
        if (!used) continue;
        SetText(familyNames[row], ChestTexts::FamilyName(order[row], c, l));
        SetText(familyOdds[row], ChestTexts::Percent(p[static_cast<size_t>(T::kTiers + order[row])]));
    }
}

// The counters are copies of the record, not bound to it, so code that changes coins or gems has
// to call this afterwards.
void ChestController::UpdateCounters() {
    if (const DataController* d = Data()) {
        SetText(coinsText, std::to_string(d->coins));
        SetText(gemsText, std::to_string(d->gems));
    }
}

void ChestController::PlayClip(const AudioClip* clip) {
    const DataController* d = Data();
    if (!d || !d->sound || !clip) return;
    if (AudioSource* a = aud.get()) a->PlayOneShot(clip);
}

// Decoration only; the callers add the coins to the record themselves. A count of zero or less
// makes nothing, which Skip relies on when it passes ran - 1 with ran at 0.
void ChestController::Flying(int coins) {
    if (!coin || pos.empty()) return;
    for (int i = 0; i < coins; ++i) coin(pos[static_cast<size_t>(Random::Range(0, static_cast<int>(pos.size()) - 1))]);
}

// ---- Tapping and skipping ----

void ChestController::Tap() {
    DataController* d = Data();
    if (!d || opened_) return;
    // Tested before the count goes down: from ran = 3 the taps leave 2, 1 and 0, each paying a
    // coin, and the next one lands here and pays none. opened_ then shuts out further taps and
    // Skip during the delay.
    if (ran <= 0) {
        opened_ = true;
        Show(skipB, false);
        if (UiButton* b = bc.get()) b->interactable = false;
        Trigger(anim, "Open");
        Invoke("ChangeSprite", kOpenDelay);
        return;
    }
    Show(clickG, false);
    ran -= 1;
    Flying(1);
    Trigger(anim, "Click");
    SatAddTo(d->coins, 1);
    PlayClip(clickaud);
    UpdateCounters();
}

void ChestController::Skip() {
    DataController* d = Data();
    if (!d || opened_) return;
    opened_ = true;
    Show(skipB, false);
    Show(clickG, false);
    if (UiButton* b = bc.get()) b->interactable = false;
    // The picture changes after 0.1 s, and Done is set below for 1.1 s. Because that SetDone is
    // already waiting, ChangeSprite does not add its own, later one.
    Invoke("ChangeSprite", kSkipOpenDelay);
    Trigger(anim, "Open");
    if (Animator* a = anim.get()) a->speed = 2;
    if (Animator* a = giftanim.get()) a->speed = 2;
    // Has to be set before ChangeSprite runs, since Duplicated and SetEquip choose their shorter
    // delays by it.
    skip = true;
    // The taps not made are paid in one sum: with ran = 4 the record gains 4 coins and 3 fly. ran
    // is cleared only after both lines have used it.
    SatAddTo(d->coins, std::max(ran, 0));
    Flying(ran - 1);
    ran = 0;
    UpdateCounters();
    Invoke("SetDone", kSkipDoneDelay);
}

// ---- The reveal ----

void ChestController::ChangeSprite() {
    DataController* d = Data();
    if (!d) return;
    // From here the prize is settled. The two tutorial branches bypass the draw, so tier and
    // family keep -1, and they make no equip offer.
    SetSprite(chestI, chestS[static_cast<size_t>(2 * c + 1)]);
    if (d->tutC) {
        // The tutorial chest after level 1: a fixed coin prize.
        Show(giftP, true);
        HideDisplays();
        ShowCoins(kTutorialCoins, false);
        SatAddTo(d->coins, kTutorialCoins);
        // Swapping the flags makes this prize a single event: the next chest no longer enters this
        // branch. The change reaches the save together with the coins, in Done.
        d->tut1 = true;
        d->tutC = false;
    } else if (d->tutC2) {
        // The chest after level 2: the first player upgrade. A level the player already
        // holds is kept (the rule is to hand out level 1, never to take levels away).
        Show(giftP, true);
        HideDisplays();
        ShowUpgrade(At(upgradeSprite, Ups::kPlusLife));
        auto& level = d->playerUpgrades[Ups::kPlusLife];
        // Level 0 becomes 1, while a level 3 stays 3. The texts below name level 1 in both cases.
        level = std::max(level, 1);
        SetText(title, Ups::Title(Ups::kPlusLife, Idiom()));
        SetText(description, GetPlayerDescription(Ups::kPlusLife, 1));
        SetText(levelI, "Level 1");
        d->tut2 = true;
        d->tutC2 = false;
    } else {
        OpenChest();
    }
    // A duplicate's own animation opens the panel before it stamps it.
    if (!dupli) {
        // OpenChest has run to its end by now, so dupli already tells whether the drawn item was
        // owned.
        Trigger(giftanim, "Open");
        PlayClip(appl);
    }
    // A duplicate's Done comes with its replacement prize, so the chest is never given up
    // before that prize is paid.
    if (!dupli && !IsInvoking("SetDone")) Invoke("SetDone", kDoneDelay);
    // Covers the tutorial coins as well, which were added without a counter update of their own.
    UpdateCounters();
}

void ChestController::OpenChest() {
    Show(skipB, false);
    Show(giftP, true);
    HideDisplays();
    const int r = Random::Range(1, 100);
    // A roll from 1 to 100 picks the tier from the kind's table. The tier then selects the family
    // table, so a family's overall chance is the sum over the tiers of tier chance times family
    // chance.
    tier = T::Pick(T::TierTable(c), r);
    switch (tier) {
        case T::kPoor: BadPrice(); break;
        case T::kRegular: RegPrice(); break;
        default: GoodPrice(); break;
    }
}

void ChestController::Run(int drawn) {
    // Recorded before the reward runs. A duplicate's replacement calls GetCoins directly, so
    // family goes on naming the original draw. An unknown family pays coins.
    family = drawn;
    switch (drawn) {
        case T::kCoins: GetCoins(); break;
        case T::kCammo0: GetCammos(0); break;
        case T::kCammo1: GetCammos(1); break;
        case T::kCammo2: GetCammos(2); break;
        case T::kCammo3: GetCammos(3); break;
        case T::kCharacter: GetPlayer(); break;
        case T::kPlayerUpgrade: GetPlayerUp(); break;
        case T::kTotemUpgrade: TotemUpgrade(); break;
        case T::kGunAttachment: GetAttGun(); break;
        case T::kTowerAttachment: GetAttTower(); break;
        default: GetCoins(); break;
    }
}

namespace {
int DrawFamily(int tier, int kind) {
    // The roll's bounds are stored with the table, so a change to its entries has to keep lo and
    // hi in step.
    const T::Table& t = T::FamilyTable(tier, kind);
    return T::Pick(t, Random::Range(t.lo, t.hi));
}
}  // namespace

void ChestController::BadPrice() {
    Run(DrawFamily(T::kPoor, c));
}
void ChestController::RegPrice() {
    Run(DrawFamily(T::kRegular, c));
}
void ChestController::GoodPrice() {
    Run(DrawFamily(T::kGood, c));
}

// ---- The rewards ----

void ChestController::HideDisplays() {
    // The rewards share one panel and switch on only their own widgets, so this has to run before
    // each display or the previous prize stays visible. The title, description and level texts are
    // not touched.
    Shown(plusCoins, false);
    Shown(plusGems, false);
    Shown(cammos, false);
    Shown(cammoGun, false);
    Show(player, false);
    Shown(upgradeI, false);
    Shown(attI, false);
    Shown(totem, false);
}

void ChestController::ShowCoins(int amount, bool gems) {
    const std::string text = "+" + std::to_string(amount);
    Shown(plusCoins, !gems);
    Shown(plusGems, gems);
    SetText(gems ? plusGems : plusCoins, text);
}

void ChestController::ShowUpgrade(const Sprite* icon) {
    Shown(upgradeI, true);
    SetSprite(upgradeI, icon);
}

void ChestController::GetCoins() {
    DataController* d = Data();
    if (!d) return;
    // The amount and the currency both come from the chest kind and one roll. The method takes no
    // argument because DuplicatedNext also starts it by name, through a timer.
    const T::CoinPrize prize = T::Coins(c, Random::Range(T::kCoinDrawLo, T::kCoinDrawHi));
    ShowCoins(prize.amount, prize.gems);
    (prize.gems ? d->gems : d->coins) += prize.amount;
    UpdateCounters();
}

void ChestController::GetCammos(int x) {
    DataController* d = Data();
    if (!d) return;
    x = std::clamp(x, 0, 3);
    // The weapon is drawn whether or not the player has it: up to level 2 from 0..4, afterwards
    // from 0..9. Ownership matters only for the equip offer at the end.
    const int w = Random::Range(0, d->level <= kMaxCammoLevel ? 4 : 9);
    const auto& range = T::kCammoRange[static_cast<size_t>(x)];
    int a = Random::Range(range[0], range[1]);
    // Silver and gold come only from weapon levels.
    if (a == 21 || a == 22) a = Random::Range(19, 20);
    Shown(cammos, true);
    if (SM* sm = SM::instance.get()) SetSprite(cammos, At(sm->cammos, a));
    SetSprite(cammoGun, WeaponCustom::WeaponSprite(w, a));
    Shown(cammoGun, true);
    SetText(title, ChestTexts::CammoTitle(a, w));
    auto& owned = d->cammosB[static_cast<size_t>(w)][static_cast<size_t>(a)];
    if (owned) {
        // The item is already on display here, so the player sees what was doubled before the
        // stamp. Returning now skips the grant and the offer.
        Duplicated();
        return;
    }
    owned = true;
    // The camouflage stays granted even for a weapon at level 0; only the offer to wear it is
    // withheld.
    if (d->gunLevel[static_cast<size_t>(w)] >= 1) SetEquip(0, w, a);
}

void ChestController::GetPlayer() {
    DataController* d = Data();
    if (!d) return;
    const auto& range = T::kCharacterRange[static_cast<size_t>(c)];
    // Each number in the kind's range is equally likely, and drawing again after a refused 22
    // keeps the others equal. The epic range must hold some other number, or the loop would not
    // end.
    int n = Random::Range(range[0], range[1]);
    // The top level's character is not for chests while it is not owned.
    while (c == T::kEpic && n == kGold && !d->playersB[kGold]) n = Random::Range(range[0], range[1]);
    Log::Write("Player " + std::to_string(n));
    Show(player, true);
    if (SM* sm = SM::instance.get()) {
        const SM::Set& set = sm->GetPlayerSprite(n);
        for (size_t i = 0; i < playerI.size(); ++i)
            SetSprite(playerI[i], At(set, PlayerCanvas::kPartSprites[i]));
    }
    SetText(title, GetPlayerName(n));
    auto& owned = d->playersB[static_cast<size_t>(n)];
    if (owned) {
        Duplicated();
        return;
    }
    owned = true;
    // A character can be worn at once, so unlike upgrades and attachments the offer has no level
    // condition.
    SetEquip(5, 0, n);
}

void ChestController::GetPlayerUp() {
    DataController* d = Data();
    if (!d) return;
    int k = 0;
    int e = 1;
    // k is the kind and e the level; g weighs the branches. A normal chest takes kinds 1..5 in 5
    // of 7 cases and 6..18 in the other 2, at level 1. Rare and epic chests split 15 values into
    // 8, 5 and 2.
    const int g = c == T::kNormal ? Random::Range(0, 6) : Random::Range(0, 14);
    if (c == T::kNormal) {
        k = g <= 4 ? Random::Range(1, 5) : Random::Range(6, 18);
    } else if (c == T::kRare) {
        if (g <= 7) {
            e = Random::Range(1, 2);
            k = Random::Range(0, 18);
            // A triple jump stands at level 1; at level 2 it is exchanged for a kind from 2..6
            // while e stays 2.
            if (k == Ups::kTripleJump && e == 2) k = Random::Range(2, 6);
        } else if (g <= 12) {
            k = Random::Range(19, 27);
        } else {
            k = Random::Range(0, 27);
            if (k == Ups::kTripleJump) k = Random::Range(2, 6);
            // Kinds up to 6 come at level 2 or 3 here, the higher ones at 1 or 2. The level
            // therefore has to be drawn after the kind is final.
            e = k <= 6 ? Random::Range(2, 3) : Random::Range(1, 2);
        }
    } else {
        if (g <= 7) {
            k = Random::Range(0, 27);
            if (k == Ups::kTripleJump) k = Random::Range(2, 8);
            e = Random::Range(2, 3);
        } else if (g <= 12) {
            k = Random::Range(17, 27);
            e = Random::Range(2, 3);
        } else {
            k = Random::Range(7, 27);
            e = 3;
        }
    }
    ShowUpgrade(At(upgradeSprite, k));
    SetText(title, Ups::Title(k, Idiom()));
    SetText(description, GetPlayerDescription(k, e));
    SetText(levelI, Ups::LevelLine(k, e, Idiom()));
    auto& level = d->playerUpgrades[static_cast<size_t>(k)];
    // An equal or lower level counts as a duplicate: holding 3 and drawing 2 changes nothing.
    // Holding 1 and drawing 3 jumps straight to 3.
    if (level >= e) {
        Duplicated();
        return;
    }
    level = e;
    if (d->level >= kUpgradeSlotLevel) SetEquip(1, 0, k);
}

void ChestController::TotemUpgrade() {
    DataController* d = Data();
    if (!d) return;
    int t = 0;
    int e = 1;
    if (c == T::kNormal) {
        // Eight equal values: 0..4 give upgrades 0..3 and 5..6 give 4..7, both at level 1. Only
        // the value 7 can reach level 2, and then half the time, so level 2 comes in 1 of 16
        // draws.
        const int h = Random::Range(0, 7);
        if (h <= 4) {
            t = Random::Range(0, 3);
        } else if (h <= 6) {
            t = Random::Range(4, 7);
        } else {
            t = Random::Range(0, 3);
            e = Random::Range(1, 2);
        }
    } else if (c == T::kRare) {
        const int h = Random::Range(0, 8);
        if (h <= 3) {
            t = Random::Range(0, 7);
        } else if (h <= 6) {
            t = Random::Range(0, 7);
            e = 2;
        } else {
            t = Random::Range(0, 3);
            e = Random::Range(2, 3);
        }
    } else {
        // An epic chest starts at level 2. Level 3 comes from half of the values 3..5 and all of
        // 6..7: 3/16 + 4/16 = 7 of 16 draws.
        const int h = Random::Range(0, 7);
        if (h <= 2) {
            t = Random::Range(0, 7);
            e = 2;
        } else if (h <= 5) {
            t = Random::Range(0, 5);
            e = Random::Range(2, 3);
        } else {
            t = Random::Range(0, 7);
            e = 3;
        }
    }
    ShowUpgrade(At(totemUps, t));
    SetText(levelI, TotemCustom::LevelLine(e, Idiom()));
    SetText(title, TotemCustom::Title(t, Idiom()));
    SetText(description, GetTotemDescription(t, e));
    auto& level = d->totemUpgrades[static_cast<size_t>(t)];
    if (level >= e) {
        Duplicated();
        return;
    }
    level = e;
    // At level 3 Equip keeps no older totem upgrade (level - 3 = 0), which leaves room for just
    // the new one.
    if (d->level >= kTotemMountLevel) SetEquip(2, 0, t);
}

void ChestController::GetAttGun() {
    DataController* d = Data();
    if (!d) return;
    const int p = Random::Range(0, 7);
    const int w = Random::Range(0, 9);
    // Only the picture differs for the Bazooka; the owned flag, the name and the offer go on using
    // p.
    int icon = p;
    // The Bazooka's blast size and burning rockets have pictures of their own.
    if (w == kBazooka && p == 4) icon = 8;
    if (w == kBazooka && p == 6) icon = 9;
    Shown(attI, true);
    SetSprite(attI, At(gunAttS, icon));
    // Gun and tower attachments share this image, and the tower branch stretches it, so each sets
    // its own scale.
    if (UiImage* i = attI.get()) i->transform->localScale = Vec3{1, 1, 1};
    SetText(title, ChestTexts::GunAttachmentTitle(w, Idiom()));
    SetText(description, WeaponCustom::AttachmentName(w, p, Idiom()));
    auto& owned = d->gunPlusB[static_cast<size_t>(w)][static_cast<size_t>(p)];
    if (owned) {
        Duplicated();
        return;
    }
    owned = true;
    if (d->gunLevel[static_cast<size_t>(w)] >= 2) SetEquip(3, w, p);
}

void ChestController::GetAttTower() {
    DataController* d = Data();
    if (!d) return;
    int p = 0;
    int t = 0;
    // The mine takes no life, repair or rapid-fire attachment, the fence no damage or thrift
    // one: such a pair starts the draw again.
    do {
        p = Random::Range(0, 7);
        // A first 6 or 7 is drawn once more and then accepted, which makes those two rarer: 2/8
        // times 1/8 = 1/32 each, against 5/32 for each of 0..5, before refused pairs are taken
        // out.
        if (p >= 6) p = Random::Range(0, 7);
        t = Random::Range(0, 7);
    } while ((t == kMine && (p == 0 || p == 3 || p == 5)) || (t == kFence && (p == 1 || p == 6)));
    Shown(attI, true);
    SetSprite(attI, At(towerAttS, p));
    if (UiImage* i = attI.get()) i->transform->localScale = kTowerIconScale;
    SetText(title, ChestTexts::TowerAttachmentTitle(t, Idiom()));
    SetText(description, TowerCustom::AttachmentName(p, Idiom()));
    auto& owned = d->towerPlusB[static_cast<size_t>(t)][static_cast<size_t>(p)];
    if (owned) {
        Duplicated();
        return;
    }
    owned = true;
    if (d->towerLevel[static_cast<size_t>(t)] >= 1) SetEquip(4, t, p);
}

void ChestController::GetTotem() {
    DataController* d = Data();
    if (!d) return;
    const int n = Random::Range(1, 4);
    Shown(totem, true);
    if (SM* sm = SM::instance.get()) SetSprite(totem, At(sm->totem, n));
    auto& owned = d->totemsB[static_cast<size_t>(n)];
    if (owned) {
        Duplicated();
        return;
    }
    owned = true;
    SetEquip(6, 0, n);
}

// ---- Duplicates ----

void ChestController::Duplicated() {
    // Has to be set before control returns to ChangeSprite, which would otherwise play the normal
    // opening and set its own Done timer.
    dupli = true;
    Log::Write("Duplicated");
    // After Skip a SetDone is already waiting. Left alone it would show the button before the
    // replacement is paid, and leaving then would lose that prize.
    CancelInvoke("SetDone");
    // Skipped, the duplicate's sound hurries along with its animation.
    if (skip)
        if (AudioSource* a = aud.get()) a->pitch = 2;
    PlayClip(dupliAud);
    Trigger(giftanim, "Duplicated");
    Invoke("DuplicatedNext", skip ? kSkipDuplicateDelay : kDuplicateDelay);
}

void ChestController::DuplicatedNext() {
    HideDisplays();
    SetText(levelI, "");
    SetText(title, "");
    SetText(description, "");
    // The pitch belongs to the source, not to the clip, so it goes back to 1 before the next sound
    // starts.
    if (AudioSource* a = aud.get()) a->pitch = 1;
    Trigger(giftanim, "Open");
    PlayClip(appl);
    Show(doneB, false);
    // Prize and button share the 0.5 s delay. Without Skip both come 3.5 s after the duplicate was
    // found, with Skip 1.9 s after.
    Invoke("GetCoins", kReplacementDelay);
    Invoke("SetDone", kReplacementDelay);
}

// ---- Equip and Done ----

void ChestController::SetEquip(int type, int type2, int number) {
    // Only remembers the offer; the record's equipment changes when the player accepts in Equip.
    // The button comes before Done: 1.6 s against 2.1 s after the reveal, or about 0.9 s against
    // 1.1 s after Skip.
    etype = type;
    etype2 = type2;
    enumber = number;
    Invoke("ActiveEquip", skip ? kSkipEquipDelay : kEquipDelay);
}

void ChestController::ActiveEquip() {
    Show(equipB, true);
}

void ChestController::SetDone() {
    Show(doneB, true);
}

// Equip has checked the record and the range of k before calling; neither is tested again here.
void ChestController::EquipPlayerUpgrade(int k) {
    DataController* d = Data();
    auto& up = d->playerUp;
    // One start weapon and one second weapon at a time, never the same weapon in both.
    if (Ups::IsStartWeapon(k)) {
        for (int i = Ups::kFirstStartWeapon; i <= Ups::kLastStartWeapon; ++i) up[static_cast<size_t>(i)] = false;
        // The same weapon sits kSecondWeaponOffset places higher in the second-weapon kinds, so
        // its flag is cleared too. kClockLevel is left out of that pairing.
        if (k != Ups::kClockLevel) up[static_cast<size_t>(k + Ups::kSecondWeaponOffset)] = false;
    }
    if (k >= Ups::kFirstSecondWeapon) {
        for (int i = Ups::kFirstSecondWeapon; i < static_cast<int>(up.size()); ++i) up[static_cast<size_t>(i)] = false;
        up[static_cast<size_t>(k - Ups::kSecondWeaponOffset)] = false;
    }
    // The slots the level opens: the highest kinds stay, the new one always among them.
    count = 0;
    // Keeps at most 3 and at most level - 2 of the older ones, from the highest kind down. At
    // level 4 with 5, 9 and 12 on, 12 and 9 stay and 5 goes; the new one makes three.
    for (int i = static_cast<int>(up.size()) - 1; i >= 0; --i) {
        if (!up[static_cast<size_t>(i)]) continue;
        if (count + 1 > 3 || count + 1 > d->level - 2)
            up[static_cast<size_t>(i)] = false;
        else
            ++count;
    }
    // Set after the limits are applied, so the loop cannot drop the item just accepted.
    up[static_cast<size_t>(k)] = true;
}

void ChestController::Equip() {
    DataController* d = Data();
    if (!d || leaving_) return;
    // Walks the items of one kind from the first, keeping as many as the limits allow.
    const auto keep = [this](auto& flags, int limit, int levelLimit) {
        // Makes room before the new flag is set. With limit 2 and levelLimit 1, flags 1 and 5
        // leave only 1 on; a levelLimit of zero or less clears them all. The new item then comes
        // on top of those kept.
        count = 0;
        for (auto& f : flags) {
            if (!f) continue;
            if (count + 1 > limit || count + 1 > levelLimit)
                f = false;
            else
                ++count;
        }
    };
    const auto s2 = static_cast<size_t>(std::clamp(etype2, 0, 9));
    switch (etype) {
        case 0:
            d->gunCammo[s2] = enumber;
            break;
        case 1:
            // The range test is needed because the helper indexes the flags with this number
            // directly.
            if (enumber >= 0 && enumber < Ups::kKinds) EquipPlayerUpgrade(enumber);
            break;
        case 2:
            if (enumber < 0 || enumber >= TotemCustom::kUpgrades) break;
            keep(d->totemUp, 2, d->level - 3);
            d->totemUp[static_cast<size_t>(enumber)] = true;
            break;
        case 3:
            if (enumber < 0 || enumber > 7) break;
            keep(d->gunPlus[s2], 2, d->gunLevel[s2] - 2);
            d->gunPlus[s2][static_cast<size_t>(enumber)] = true;
            break;
        case 4:
            if (enumber < 0 || enumber > 7) break;
            keep(d->towerPlus[s2], 2, d->towerLevel[s2] - 1);
            d->towerPlus[s2][static_cast<size_t>(enumber)] = true;
            break;
        case 5:
            d->cplayer = enumber;
            break;
        case 6:
            d->ctotem = enumber;
            break;
        default:
            break;
    }
    // Accepting the offer also ends the visit, so the chest is counted off and the equipment saved
    // by the same path as a plain Done. Equip must not set leaving_ itself, or Done would return
    // early.
    Done();
}

void ChestController::Done() {
    DataController* d = Data();
    // A second press while the menu loads would take a second chest.
    if (!d || leaving_) return;
    leaving_ = true;
    auto& left = d->chest[static_cast<size_t>(c)];
    // Uses c, the kind Start settled on, and stops at 0, so a chest opened with none counted
    // leaves no negative number.
    left = std::max(left - 1, 0);
    // Saved after the count goes down and before the scene changes, so the prize and the used
    // chest enter the save together.
    d->SaveData();
    scene().LoadScene("Menu");
}

void ChestController::OpenOdds() {
    Show(oddsPanel, true);
}

void ChestController::CloseOdds() {
    Show(oddsPanel, false);
}

// ---- Names ----

std::string ChestController::GetPlayerName(int x) const {
    // Character, weapon and camouflage names are looked up without a language; the tower name and
    // the descriptions below pass Idiom().
    return SM::CharacterName(x);
}
std::string ChestController::GetGunName(int x) const {
    return ChestTexts::GunName(x);
}
std::string ChestController::GetCammoName(int x) const {
    return ChestTexts::CammoName(x);
}
std::string ChestController::GetTowerName(int x) const {
    return MenuTexts::TowerName(x, Idiom());
}
std::string ChestController::GetPlayerDescription(int x, int level) const {
    return Ups::ChestDescription(x, level, Idiom());
}
std::string ChestController::GetTotemDescription(int x, int level) const {
    return TotemCustom::Description(x, level, Idiom());
}
Vec2 ChestController::GetGunSize(int x) {
    return Ups::GunSize(x);
}
const Sprite* ChestController::GetGunImage(int x) {
    return Ups::GunImage(x);
}

}  // namespace grim
