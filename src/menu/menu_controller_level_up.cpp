// The level-up side of the menu: the cards of the levels reached since the last visit, their
// grants, and the panel that shows them one page at a time.
#include <algorithm>

#include "menu/level_up_rewards.hpp"
#include "menu/menu_controller.hpp"
#include "menu/menu_texts.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/sprite.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"

namespace grim {

namespace {
// The two defence kinds whose icons ShowCardIcon treats specially, one by tint and one by
// mirroring.
constexpr int kMineKind = 6;
constexpr int kMissileKind = 7;
// The icon area of a card: pictures are fitted into it, keeping their proportions.
constexpr Vec2 kIconBox{260, 150};

// Levels count from 1, cards from 0. A level without a card gives null, which is still queued and
// takes up a page.
template <size_t N>
GameObject* Card(const std::array<Weak<GameObject>, N>& cards, int level) {
    if (level < 1 || level > static_cast<int>(N)) return nullptr;
    return cards[static_cast<size_t>(level - 1)].get();
}

void Trigger(const Weak<Animator>& a, const char* name) {
    if (Animator* anim = a.get()) anim->SetTrigger(name);
}

void SetTexts(const std::vector<Weak<UiText>>& texts, const auto& textOf) {
    for (size_t k = 0; k < texts.size(); ++k)
        if (UiText* t = texts[k].get()) t->text = textOf(static_cast<int>(k));
}
}  // namespace

// A full list drops only the card. The callers do not look at the outcome and go on to grant the
// level, so the reward does not depend on there being room to show it.
void MenuController::QueueCard(int type, int type2, GameObject* card) {
    if (levelUpCount >= kMaxCards) {
        Log::Write("Level-up list full");
        return;
    }
    const auto k = static_cast<size_t>(levelUpCount);
    levelImages[k] = card;
    luType[k] = type;
    luType2[k] = type2;
    ++levelUpCount;
}

// Queues cards in display order: player, weapons, defences. Each pending flag is cleared as its
// level is handled, so a second run before the next level-up finds nothing. The record is not
// saved here; Start does that afterwards.
void MenuController::BuildLevelUpList() {
    DataController* d = DataController::instance.get();
    levelUpCount = 0;
    lcount = 0;
    if (!d) return;

    if (d->levelUp) {
        d->levelUp = false;
        QueueCard(0, 0, Card(levelP, d->level));
        const LevelUpRewards::PlayerGrant shown = LevelUpRewards::GrantPlayerLevel(*d, d->level);
        if (shown.chestHint) Show(tutChes, true);
        if (shown.lucas) Show(levelLucas, true);
    }
    for (int w = 0; w < static_cast<int>(d->gunLevelUp.size()); ++w) {
        if (!d->gunLevelUp[static_cast<size_t>(w)]) continue;
        const int n = d->gunLevel[static_cast<size_t>(w)];
        QueueCard(1, w, Card(levelPG, n));
        d->gunLevelUp[static_cast<size_t>(w)] = false;
        LevelUpRewards::GrantWeaponLevel(*d, w, n);
        Log::Write("WeaponLevelUp: " + std::to_string(w));
    }
    for (int t = 0; t < static_cast<int>(d->towerLevelUp.size()); ++t) {
        if (!d->towerLevelUp[static_cast<size_t>(t)]) continue;
        const int n = d->towerLevel[static_cast<size_t>(t)];
        QueueCard(2, t, Card(levelPT, n));
        d->towerLevelUp[static_cast<size_t>(t)] = false;
        LevelUpRewards::GrantTowerLevel(*d, t, n);
        Log::Write("TowerLevelUp: " + std::to_string(t));
    }
}

// Opens the panel on the first call and turns to the next card on later ones. lcount counts from 1
// and is raised before the delayed steps run. With two cards, the first call makes it 1 and
// SetOnLevel shows card 0; the second makes it 2, SetOffLevel hides card 0 at 0.38 s and
// SetOnLevel shows card 1 at 0.4 s.
void MenuController::SetLevelUpPanel() {
    if (blockLevelUp) return;
    if (lcount < levelUpCount) {
        if (lcount == 0) {
            Show(levelUpPanel, true);
            Trigger(levelUpAnim, "First");
            Show(leftB, false);
            PlayClip(levelUpClip);
            // The Spanish texts are written once, when the panel opens; for other languages the
            // cards keep the texts they came with.
            if (DataController* d = DataController::instance.get(); d && d->idiom == 1)
                WriteSpanishCardTexts();
        } else {
            Trigger(levelUpAnim, "Next");
            Invoke("SetOffLevel", 0.38f);
        }
        lcount += 1;
        Invoke("SetOnLevel", 0.4f);
    }
    // The block lasts 0.5 s, longer than the slowest page step (0.4 s), so the delayed steps of
    // one press finish before another can change lcount.
    blockLevelUp = true;
    Invoke("SetBlockLevelUp", kPageBlock);
}

void MenuController::SetBlockLevelUp() {
    blockLevelUp = false;
}

void MenuController::SetOnLevel() {
    // A card number outside the list (never reached by the buttons) shows nothing.
    if (lcount < 1 || lcount > levelUpCount) return;
    // On the last card the close button takes the place of the next button.
    if (lcount == levelUpCount) {
        Show(rightB, false);
        Show(xb, true);
    }
    const auto k = static_cast<size_t>(lcount - 1);
    Show(levelImages[k], true);
    // Player cards have no separate picture, so the icon left by a weapon or defence card is
    // hidden.
    if (luType[k] == 0) {
        Show(imageLevel, false);
        return;
    }
    ShowCardIcon(luType[k], luType2[k]);
}

// One icon widget serves all weapon and defence cards. Colour, position and scale are reset first,
// because the previous card may have left the mine's tint or the missile's mirroring behind.
void MenuController::ShowCardIcon(int type, int item) {
    UiImage* icon = levelUpI.get();
    if (icon) {
        icon->color = Color::White();
        icon->gameObject->transform.localPosition = Vec3{0, 0, 0};
        icon->gameObject->transform.localScale = Vec3{1, 1, 1};
    }
    Show(imageLevel, true);
    const bool weapon = type == 1;
    if (UiImage* back = levelUpIBack.get())
        back->color = weapon ? Color{0.3f, 0.85f, 1, 0.5f} : Color{0.35f, 1, 0.3f, 0.5f};
    if (!icon) return;
    // Numbers outside the icon tables keep the icon as it is.
    const int count = weapon ? static_cast<int>(weaponS.size()) : static_cast<int>(towerS.size());
    if (item < 0 || item >= count) return;
    const Sprite* s =
        weapon ? weaponS[static_cast<size_t>(item)] : towerS[static_cast<size_t>(item)];
    if (!s) return;
    icon->sprite = s;
    icon->SetNativeSize();
    // Long weapons and tall towers alike fill the icon area without stretching.
    if (UiRect* r = icon->gameObject->GetComponent<UiRect>()) {
        const Vec2 native = r->size;
        if (native.x > 0 && native.y > 0) {
            // The smaller ratio keeps both sides inside the box. A 520 x 150 picture gives
            // min(0.5, 1) = 0.5 and becomes 260 x 75; a 130 x 50 one gives min(2, 3) = 2 and grows
            // to 260 x 100. The check above avoids dividing by zero.
            const float fit = std::min(kIconBox.x / native.x, kIconBox.y / native.y);
            r->size = native * fit;
        }
        // Towers stand on the card's floor line; weapons float in the middle.
        r->SetAnchoredPosition(weapon ? Vec2{0, 0} : Vec2{0, -10});
    }
    if (!weapon && item == kMineKind) icon->color = Color{0.25f, 0.5f, 0.25f, 1};
    // A negative x scale mirrors the picture left to right.
    if (!weapon && item == kMissileKind) icon->gameObject->transform.localScale = Vec3{-1, 1, 1};
}

void MenuController::SetOffLevel() {
    // lcount already names the new card, so the one being left is at index lcount - 2.
    if (lcount >= 2) Show(levelImages[static_cast<size_t>(lcount - 2)], false);
    Show(leftB, true);
}

void MenuController::SetPreviousLevel() {
    if (blockLevelUp) return;
    // The first card has no previous one (its button is hidden there).
    if (lcount > 1) {
        lcount -= 1;
        Trigger(levelUpAnim, "Prev");
        Invoke("SetOnLevel", 0.35f);
        // Runs before SetOnLevel despite being queued after it: cards are cleared at 0.03 s and
        // the previous one appears at 0.35 s.
        Invoke("SetOffLevel2", 0.03f);
        if (lcount <= 1) Show(leftB, false);
        Log::Write("Set prev " + std::to_string(lcount));
    }
    blockLevelUp = true;
    Invoke("SetBlockLevelUp", kPageBlock);
}

void MenuController::SetOffLevel2() {
    // Hides the whole list, so it need not know which card was left. After a step back the current
    // card cannot be the last, so the next button returns and the close button goes.
    for (int k = 0; k < levelUpCount; ++k) Show(levelImages[static_cast<size_t>(k)], false);
    Show(rightB, true);
    Show(xb, false);
}

void MenuController::CloseLevelUpPanel() {
    Show(levelUpPanel, false);
}

// The position in each list selects the text, so the widgets must be in table order; only
// cardHeadings carry their own kind.
void MenuController::WriteSpanishCardTexts() {
    constexpr int es = MenuTexts::kSpanish;
    const auto upgrade = [](int k) { return MenuTexts::UpgradeSlot(k, es); };
    const auto inGame = [](int k) { return MenuTexts::InGameLevel(k, es); };
    SetTexts(levelUpT, upgrade);
    SetTexts(upWeaponT, upgrade);
    SetTexts(upTowerT, upgrade);
    SetTexts(lupWeaponT, inGame);
    SetTexts(lupTowerT, inGame);
    SetTexts(tUpT, [](int k) { return MenuTexts::TotemUpgrade(k, es); });
    for (auto& [heading, kind] : cardHeadings)
        if (UiText* t = heading.get()) t->text = MenuTexts::CardHeading(kind, es);
    SetTexts(levelToName, [](int k) { return MenuTexts::TowerName(k, es); });
    SetTexts(abilityT, [](int k) {
        const char* t = MenuTexts::Get(MenuTexts::abilities, static_cast<size_t>(k), es);
        // Building a std::string from a null pointer is undefined, so a missing entry becomes an
        // empty text.
        return std::string(t ? t : "");
    });
    SetTexts(levelUpNameTower, [](int k) {
        const char* t = MenuTexts::Get(MenuTexts::towerAttachments, static_cast<size_t>(k), es);
        return std::string(t ? t : "");
    });
}

}  // namespace grim
