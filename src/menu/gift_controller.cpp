/*
 * Runs two separate waits from times kept in the save data, one for the gift and one for the next
 * shortening, and turns a press of the button into whichever is due. Update polls both, and the
 * flags ready and ready2 let it announce the end of a wait once, until OpenGift or Complete stamps
 * a new time and clears the flag. An opening is spread over delayed calls: OnOpen starts the
 * animation, OpenGift grants and saves, HideGift clears the displays. During the first delay
 * opening_ blocks further presses.
 */
#include "menu/gift_controller.hpp"

#include <algorithm>
#include <cstdio>

#include "menu/menu_controller.hpp"
#include "menu/store_controller.hpp"
#include "menu/store_texts.hpp"
#include "menu/wait_clock.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/saturate.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"

namespace grim {

GlobalInstance<GiftController> GiftController::instance;

namespace {
DataController* Data() { return DataController::instance.get(); }
MenuController* Menu() { return MenuController::instance.get(); }
void SetText(const Weak<UiText>& t, const std::string& s) {
    if (UiText* w = t.get()) w->text = s;
}
// A display and its text.
void ShowDisplay(const Weak<GameObject>& o, const std::string& text) {
    GameObject* g = o.get();
    if (!g) return;
    g->SetActive(true);
    if (UiText* t = g->GetComponentInChildren<UiText>(true)) t->text = text;
}
std::string Plus(int n) {
    std::string s = std::to_string(n);
    s.insert(s.begin(), '+');
    return s;
}
}  // namespace

// Invoke is given these methods by name, so a delayed step must be listed here under the same
// spelling.
const InvokeTable& GiftController::Invokables() const {
    static const InvokeTable table =
        InvokeTable::Of<GiftController>({{"OpenGift", &GiftController::OpenGift},
                                         {"SetButtonOn", &GiftController::SetButtonOn},
                                         {"HideGift", &GiftController::HideGift}},
                                        &Component::Invokables());
    return table;
}

// The first controller keeps the global place; a later one doesn't take it over while the first is
// there.
void GiftController::Awake() {
    if (!instance) instance = this;
}

void GiftController::Start() {
    button_ = gameObject->GetComponent<UiButton>();
    anim_ = gameObject->GetComponent<Animator>();
    aud_ = gameObject->GetComponent<AudioSource>();
}

// More than a question: it also refreshes secondsLeft, which the countdown text is made from, so
// it has to run before that text is written and again after giftTime changes.
bool GiftController::GiftReady() {
    DataController* d = Data();
    if (!d) return false;
    secondsLeft = WaitClock::SecondsLeft(d->giftTime, secondsLimit, ms);
    diff = ms * 10'000;
    return secondsLeft <= 0;
}

bool GiftController::ShorteningAllowed() {
    DataController* d = Data();
    if (!d) return false;
    secondsLeft2 = WaitClock::SecondsLeft(d->plusGiftTime, secondsLimit2, ms2);
    diff2 = ms2 * 10'000;
    return secondsLeft2 <= 0;
}

void GiftController::Update() {
    const int idiom = Data() ? Data()->idiom : 0;
    if (GiftReady()) {
        // Once ready is set, neither text nor trigger is repeated, and the countdown stays away
        // until OpenGift clears the flag.
        if (!ready) {
            SetText(timerText, StoreTexts::Get(StoreTexts::giftReady, idiom));
            if (Animator* a = anim_.get()) a->SetTrigger("Ready");
            SetUsable(true);
            ready = true;
        }
    } else if (!ready) {
        timer = StoreController::Countdown(secondsLeft);
        SetText(timerText, timer);
    }
    if (ShorteningAllowed()) {
        if (!ready2) {
            SetText(timerText2, "-40m");
            ready2 = true;
        }
    } else if (!ready2) {
        timer2 = ShortCountdown(secondsLeft2);
        SetText(timerText2, timer2);
    }
    const DataController* d = Data();
    // The hint goes when the gift is ready, since there is no wait left to shorten, and for good
    // once the save has used up its shortenings.
    Show(videoHint, !ready && d && d->giftTimes < MenuController::kMaxGiftShortenings);
    // ready stays true through the opening delay, so opening_ is what takes the badge away at the
    // press.
    Show(readyBadge, ready && !opening_);
}

// 179.9 seconds give 179 and so "02:59"; zero and below give "00:00". Minutes don't roll over into
// hours: 3600 seconds read "60:00".
std::string GiftController::ShortCountdown(float seconds) {
    const auto total = seconds > 0 ? static_cast<long long>(seconds) : 0LL;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", total / 60, total % 60);
    return buf;
}

void GiftController::OnOpen() {
    DataController* d = Data();
    if (!d || opening_) return;
    // A due gift comes before a shortening. When neither is to be had, the press only plays a
    // sound.
    if (GiftReady() && d->level > 0) {
        if (Animator* a = anim_.get()) a->SetTrigger("Open");
        SetUsable(false);
        opening_ = true;
        Invoke("OpenGift", kOpenDelay);
    } else if (ShorteningAllowed()) {
        if (MenuController* m = Menu()) m->MinusGift();
    } else if (MenuController* m = Menu()) {
        m->PlaySound(1);
    }
}

// Draws 1 to 32 each have a gift of exactly one kind; higher ones fall to the default and grant
// nothing.
GiftController::Gift GiftController::ForDraw(int r) {
    switch (r) {
        case 1: case 8: case 9: case 10: case 11: case 30: return {15, 0, 0};
        case 2: case 7: case 12: case 13: case 14: case 32: return {25, 0, 0};
        case 4: case 18: case 23: case 24: return {50, 0, 0};
        case 21: case 29: return {75, 0, 0};
        case 3: case 15: case 16: case 17: return {0, 1, 0};
        case 5: case 19: case 25: case 26: return {0, 3, 0};
        case 6: case 20: case 27: case 28: return {0, 0, 1};
        case 22: case 31: return {0, 0, 2};
        default: return {};
    }
}

void GiftController::OpenGift() {
    DataController* d = Data();
    opening_ = false;
    if (!d) return;
    // The upper bound drops by 3 a level: 32 at level 1, 20 at level 5, which puts the
    // two-rare-chest draws 22 and 31 out of reach. At level 12 the sum is -1, and the max keeps
    // the range from turning over.
    const int r = Random::Range(1, std::max(1, 35 - 3 * d->level));
    for (const auto* o : {&coins, &chest1, &chest2}) Show(*o, false);
    last = ForDraw(r);
    if (last.coins > 0) {
        SatAddTo(d->coins, last.coins);
        ShowDisplay(coins, Plus(last.coins));
    } else if (last.normal > 0) {
        SatAddTo(d->chest[0], last.normal);
        ShowDisplay(chest1, Plus(last.normal));
    } else if (last.rare > 0) {
        SatAddTo(d->chest[1], last.rare);
        ShowDisplay(chest2, Plus(last.rare));
    }
    ready = false;
    SetUsable(true);
    // The new wait starts before the save, so the grant and its start time are stored together; a
    // save with the grant alone would leave the gift still due after a reload.
    d->giftTime = WaitClock::Now();
    GiftReady();
    d->SaveData();
    if (MenuController* m = Menu()) m->UpdateMenu();
    if (AudioSource* a = aud_.get(); a && d->sound && giftOpen) a->PlayOneShot(giftOpen);
    Invoke("HideGift", kShowGift);
}

void GiftController::HideGift() {
    for (const auto* o : {&coins, &chest1, &chest2}) Show(*o, false);
}

void GiftController::Complete() {
    DataController* d = Data();
    if (!d) return;
    d->plusGiftTime = WaitClock::Now();
    ShorteningAllowed();
    // Lets Update replace "-40m" with the new countdown between two shortenings.
    ready2 = false;
    d->SaveData();
    SetUsable(false);
    Invoke("SetButtonOn", kButtonPause);
}

void GiftController::SetButtonOn() {
    // The shortening may have made the gift ready, in which case Update enables the button before
    // this pause ends and the player can already have started an opening. Enabling it then would
    // undo the lock OnOpen set.
    if (!opening_) SetUsable(true);
}

void GiftController::SetUsable(bool on) {
    if (UiButton* b = button_.get()) b->interactable = on;
}

}  // namespace grim
