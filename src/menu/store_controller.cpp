/*
 * Runs the store window: it sells offers, pays the timed video gift and redeems codes, all against
 * the balances and marks held in DataController. A purchase passes from Buy through the selection
 * fields into NormalBuy, which grants, charges and saves. The video gift starts in ShowRewardVideo
 * and comes back through the ad callback to PlusCoinsVideo, while Update keeps its countdown
 * current. A typed code goes from AddPromo through GetPromo to Grant, and a delayed SetRedeemB
 * then reopens the form or makes way for another code. Widgets are held by weak handles that are
 * tested before use, so an absent one is skipped.
 */
#include "menu/store_controller.hpp"

#include <cstdio>

#include "menu/menu_controller.hpp"
#include "menu/redeem_codes.hpp"
#include "menu/store_texts.hpp"
#include "menu/wait_clock.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/saturate.hpp"
#include "platform/core/scene.hpp"
#include "platform/system/code_hash.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_input_field.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_scroll_view.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"
#include "services/ad_manager.hpp"
#include "services/online_services.hpp"

namespace grim {

GlobalInstance<StoreController> StoreController::instance;

namespace {
constexpr float kRedeemPause = 0.6f;
constexpr int kCheatSlot = 11;
constexpr int kSquadSlot = 12;
// Character numbers in the sprite catalogue, both ends included; they must stay below
// SM::kCharacters.
constexpr int kFirstSquad = 24, kLastSquad = 31;
constexpr Color kTabBack{0.15f, 0.3f, 0.4f, 1};
constexpr Color kTabIcon{0.3f, 0.3f, 0.3f, 0.3f};
constexpr Color kTabBackOn{0.15f, 0.5f, 0.8f, 1};

DataController* Data() { return DataController::instance.get(); }
MenuController* Menu() { return MenuController::instance.get(); }
int Idiom() { return Data() ? Data()->idiom : 0; }
void PlaySound(int x) {
    if (MenuController* m = Menu()) m->PlaySound(x);
}
void UpdateMenu() {
    if (MenuController* m = Menu()) m->UpdateMenu();
}
void SetText(const Weak<UiText>& t, const std::string& s) {
    if (UiText* w = t.get()) w->text = s;
}
void SetColor(const Weak<UiImage>& i, Color c) {
    if (UiImage* w = i.get()) w->color = c;
}
}  // namespace

// Invoke finds its target by name, so the string here must equal the one AddPromo passes. The base
// class's table is linked in to keep its names reachable.
const InvokeTable& StoreController::Invokables() const {
    static const InvokeTable table = InvokeTable::Of<StoreController>(
        {{"SetRedeemB", &StoreController::SetRedeemB}}, &Component::Invokables());
    return table;
}

void StoreController::Awake() {
    if (!instance) instance = this;
    // The callback holds a weak handle, so a reward that arrives after this component is gone pays
    // nothing instead of touching a dead object.
    Weak<StoreController> self(this);
    ADManager::SetCoinVideoReward(LifeToken(), [self] {
        if (StoreController* s = self.get()) s->PlusCoinsVideo();
    });
}

void StoreController::Start() {
    // This call also fills secondsLeft, which the countdown below reads.
    ready = IsCoinsReady();
    ShowReady(ready);
    if (!ready) {
        timer = Countdown(secondsLeft);
        SetText(timerText, timer);
    }
    CheckIdiom();
}

// Switches the tile once, when the wait runs out, and rewrites the countdown while it lasts. The
// way back to waiting is not taken here: PlusCoinsVideo clears ready itself.
void StoreController::Update() {
    if (IsCoinsReady()) {
        if (!ready) {
            ready = true;
            ShowReady(true);
        }
    } else if (!ready) {
        timer = Countdown(secondsLeft);
        SetText(timerText, timer);
    }
    // After a code was accepted the form makes way for the way to another one.
    Show(anotherB, RedeemCodes::Any() && reedemP && !reedemP->activeSelf());
}

// A query with side effects: it refreshes secondsLeft, and diff from ms, so callers run it before
// formatting the countdown. Without save data it answers false and leaves them unchanged.
bool StoreController::IsCoinsReady() {
    DataController* d = Data();
    if (!d) return false;
    secondsLeft = WaitClock::SecondsLeft(d->coinsTime, secondsLimit, ms);
    diff = ms * 10'000;
    return secondsLeft <= 0;
}

std::string StoreController::Countdown(float seconds) {
    // The fraction is cut off and negative input becomes zero: 754.9 gives 754, shown as 0:12:34.
    const auto total = seconds > 0 ? static_cast<long long>(seconds) : 0LL;
    const long long h = total / 3600, m = total % 3600 / 60, s = total % 60;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", h, m, s);
    return buf;
}

void StoreController::ShowReady(bool on) {
    Show(videoB1, on);
    Show(timeB1, !on);
}

void StoreController::OpenStore(int x) {
    // The texts are written again at each opening, so a language changed since the last one takes
    // effect.
    CheckIdiom();
    Show(money, true);
    Show(store, true);
    ChangePanel(x);
}

void StoreController::CloseStore() {
    if (UiInputField* f = input.get()) f->EndEdit();
    Show(store, false);
}

void StoreController::ChangePanel(int x) {
    // A bad number returns before page or a widget changes, so the current page stays up.
    if (x < 0 || x >= kPages) return;
    page = x;
    // All tabs and pages are reset first and one is then lit, so the previous page need not be
    // known.
    for (const auto& b : btnColor) SetColor(b, kTabBack);
    for (const auto& i : buttonsI) SetColor(i, kTabIcon);
    for (const auto& p : panels) Show(p, false);
    GameObject* shown = panels[static_cast<size_t>(x)].get();
    if (shown) {
        shown->SetActive(true);
        if (UiRect* r = shown->GetComponent<UiRect>()) r->SetAnchoredPosition({0, 0});
        if (UiScrollView* v = scr.get()) v->SetContent(shown);
    }
    // The two lists are filled while the screen is built and may be shorter than kPages, hence the
    // size checks.
    if (static_cast<size_t>(x) < btnColor.size()) SetColor(btnColor[static_cast<size_t>(x)], kTabBackOn);
    if (static_cast<size_t>(x) < buttonsI.size()) SetColor(buttonsI[static_cast<size_t>(x)], Color::White());
    if (x == kCodesPage) {
        // A build without codes says so and takes none.
        const bool any = RedeemCodes::Any();
        Show(noCodes, !any);
        Show(reedemP, any);
        Show(mesa, false);
        Show(err, false);
        if (UiInputField* f = input.get(); f && any) f->Focus();
    } else if (UiInputField* f = input.get()) {
        f->EndEdit();
    }
}

// Buys with the type, cant and costType set beforehand. The offer {1, 3, 550, 1, 5} takes 5 gems
// and adds 550 coins; with 4 gems it plays sound 1 and changes nothing.
void StoreController::NormalBuy(int cos) {
    DataController* d = Data();
    if (!d) return;
    cost = cos;
    // A free or negative price would hand out currency: such an offer is refused.
    if (cos <= 0) {
        PlaySound(1);
        return;
    }
    // Points at the balance that pays, so the check and the deduction below use the same one. An
    // unknown costType gives null and ends the purchase.
    int* purse = costType == 1 ? &d->gems : costType == 0 ? &d->coins : nullptr;
    if (!purse) return;
    if (*purse < cos) {
        PlaySound(1);
        return;
    }
    // The grant comes before the charge: an unknown type leaves through the last branch with
    // nothing deducted or saved.
    if (type == 3) {
        SatAddTo(d->coins, cant);
    } else if (type == 4) {
        SatAddTo(d->gems, cant);
    } else if (type >= 0 && type <= 2) {
        SatAddTo(d->chest[static_cast<size_t>(type)], cant);
    } else {
        return;
    }
    *purse -= cos;
    d->SaveData();
    UpdateMenu();
    PlaySound(0);
}

void StoreController::Buy(const Offer& o) {
    // NormalBuy takes the price alone as an argument and reads the rest from these fields, so all
    // three must be set before it runs.
    SetType(o.type);
    SetCant(o.cant);
    SetCostType(o.costType);
    NormalBuy(o.cost);
}

void StoreController::ShowRewardVideo(int x) {
    if (x != 0) return;
    DataController* d = Data();
    if (!d || !IsCoinsReady()) {
        PlaySound(1);
        return;
    }
    // The reward kind is stored and saved before the video is asked for, not after it has played.
    d->rewardType = 0;
    d->SaveData();
    OnlineServices::DisplayVideo();
}

void StoreController::PlusCoinsVideo() {
    DataController* d = Data();
    // Paid only while the video is due: a second reward within the wait pays nothing.
    if (!d || !IsCoinsReady()) return;
    SatAddTo(d->coins, kVideoCoins);
    d->coinsTime = WaitClock::Now();
    // Called for its side effect: with the new start time, secondsLeft becomes the full wait, and
    // the countdown below does not show the old value.
    IsCoinsReady();
    // Update never clears this flag, so without this line the countdown would stand still and the
    // button would not return.
    ready = false;
    d->SaveData();
    UpdateMenu();
    ShowReady(false);
    timer = Countdown(secondsLeft);
    SetText(timerText, timer);
}

// Returns true the first time a code is used in a save; an unknown code or one already marked
// gives false.
bool StoreController::GetPromo(const std::string& t) {
    DataController* d = Data();
    if (!d) return false;
    const int slot = RedeemCodes::Match(t);
    if (slot < 0 || d->codes[static_cast<size_t>(slot)]) return false;
    // Marked before Grant, because slots 11 and 12 save inside Grant, and 12 then loads a scene;
    // the mark has to be part of that save.
    d->codes[static_cast<size_t>(slot)] = true;
    Grant(slot);
    return true;
}

// Uses the data without a null check, relying on GetPromo having made it. Most slots just change
// balances, which AddPromo saves afterwards.
void StoreController::Grant(int slot) {
    DataController* d = Data();
    auto& chest = d->chest;
    switch (slot) {
        case 0: SatAddTo(chest[1], 1); break;
        case 1: SatAddTo(chest[0], 3); break;
        case 2: SatAddTo(d->gems, 1); break;
        case 3: SatAddTo(d->coins, 132); break;
        case 4: SatAddTo(chest[2], 1); break;
        case 5: SatAddTo(chest[1], 1); break;
        case 6: SatAddTo(chest[1], 1); SatAddTo(chest[0], 1); break;
        case 7: SatAddTo(chest[0], 1); SatAddTo(d->coins, 30); break;
        case 8: SatAddTo(chest[2], 1); SatAddTo(d->coins, 200); break;
        case 9: SatAddTo(d->coins, 100); break;
        case 10: SatAddTo(chest[1], 1); SatAddTo(d->coins, 75); break;
        case kCheatSlot:
            d->SaveData();
            if (MenuController* m = Menu()) m->MegaHack();
            break;
        case kSquadSlot:
            // Marks characters 24 to 31, eight in all, and saves before the scene is loaded.
            for (int n = kFirstSquad; n <= kLastSquad; ++n) d->playersB[static_cast<size_t>(n)] = true;
            d->SaveData();
            scene().LoadScene("Menu");  // the first scene
            break;
        default: break;
    }
}

// Reached from the button and from Enter in the field, so the lock is tested here and not left to
// the button. The button stays locked until SetRedeemB runs.
void StoreController::AddPromo() {
    UiButton* b = redeemB.get();
    if (b && !b->interactable) return;  // the last attempt is still being answered
    UiInputField* f = input.get();
    // The text is copied out first because the field is emptied whether or not the code is
    // accepted.
    std::string typed = f ? f->text : std::string();
    if (f) {
        f->EndEdit();
        CodeHash::Wipe(f->text);
        f->SetText("");
    }
    const bool ok = RedeemCodes::Any() && GetPromo(typed);
    CodeHash::Wipe(typed);
    Show(mesa, ok);
    Show(err, !ok);
    PlaySound(ok ? 0 : 1);
    // Carries the result over the pause to SetRedeemB.
    codeAcc = ok;
    if (Animator* a = redeemAnim.get()) a->SetTrigger("Mes");
    if (b) b->interactable = false;
    UpdateMenu();
    if (DataController* d = Data()) d->SaveData();
    Invoke("SetRedeemB", kRedeemPause);
}

// Ends the pause begun by AddPromo. An accepted code hides the form, which makes Update offer
// another one; a refused code gets the field focused again, provided the form is still visible.
// The button is unlocked in both cases.
void StoreController::SetRedeemB() {
    if (codeAcc) {
        Show(reedemP, false);
        codeAcc = false;
    } else if (UiInputField* f = input.get(); f && reedemP && reedemP->activeInHierarchy()) {
        f->Focus();  // ready for the next try straight away
    }
    if (UiButton* b = redeemB.get()) b->interactable = true;
}

void StoreController::AnotherCode() {
    Show(mesa, false);
    Show(err, false);
    // Showing the form again also makes Update hide the button that led here.
    Show(reedemP, RedeemCodes::Any());
    if (UiInputField* f = input.get()) f->Focus();
}

void StoreController::CheckIdiom() {
    const int l = Idiom();
    using T = StoreTexts;
    // Labels are stored in offer order and the chest offers run through kinds 0, 1, 2 in turn, so
    // label 7 is kind 1.
    for (size_t i = 0; i < chestText.size(); ++i) SetText(chestText[i], T::Get(T::chests[i % 3], l));
    SetText(redemT, T::Get(T::redeemTitle, l));
    SetText(titleText, T::Get(T::title, l));
    for (size_t i = 0; i < tabText.size(); ++i) SetText(tabText[i], T::Get(T::tabs[i], l));
    SetText(freeText, T::Get(T::freeCoins, l));
    SetText(nextText, T::Get(T::nextVideo, l));
    SetText(redeemLabel, T::Get(T::redeem, l));
    SetText(anotherLabel, T::Get(T::another, l));
    SetText(noCodesText, T::Get(T::noCodes, l));
    SetText(mesaText, T::Get(T::accepted, l));
    SetText(errText, T::Get(T::refused, l));
    if (UiInputField* f = input.get()) f->placeholder = T::Get(T::placeholder, l);
}

}  // namespace grim
