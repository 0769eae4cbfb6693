// The career bot at the menu's timed gift and in the store: chests for gems, the coin video
// and the redeem codes. The rest of the career is in career_bot.cpp.
#include "autoplay/career_bot.hpp"

#include "menu/gift_controller.hpp"
#include "menu/redeem_codes.hpp"
#include "menu/store_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/system/code_hash.hpp"
#include "platform/system/system.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/ui_events.hpp"
#include "platform/ui/ui_input_field.hpp"
#include "progress/data_controller.hpp"

namespace grim {

namespace {
constexpr int64_t kHour = 3600 * LocalClock::kTicksPerSecond;
constexpr const char* kPage = "Store/Window/View/Page";
// The house ad plays for a few seconds of real time; the bot gives it this many at most.
constexpr double kVideoSeconds = 15;

std::string PagePath(int page, const std::string& rest) { return kPage + std::to_string(page) + "/" + rest; }
}  // namespace

void CareerBot::Gift() {
    // Between visits the bot lets two hours pass on the clock, never by waiting.
    LocalClock::Advance(2 * kHour);
    Frames(2);
    GiftController* g = GiftController::instance.get();
    if (!g || !g->ready) return;
    if (!Tap("Canvas/Gift")) return;
    Seconds(2.1);
    ++summary_.gifts;
    Step("gift collected");
}

void CareerBot::Store() {
    DataController* d = DataController::instance.get();
    StoreController* sc = StoreController::instance.get();
    if (!d || !sc || Stopped()) return;
    // What a player sees from the menu: gems for a chest, the coin video's button lit (its
    // wait is over), and the codes page not yet tried.
    bool chest = false;
    for (int i = 0; i < StoreController::kChestOffers; ++i) {
        const StoreController::Offer& o = StoreController::kOffers[static_cast<size_t>(i)];
        if (o.costType == 1 && o.cost <= d->gems) chest = true;
    }
    if (!chest && !sc->ready && codesDone_) return;
    if (!Tap("Canvas/StoreB")) return;
    Seconds(0.5);
    if (chest) StoreChests();
    if (sc->ready) CoinVideo();
    if (!codesDone_) Codes();
    // (A code that hands out the squad reloads the menu: then the store is gone already.)
    for (int i = 0; i < 3 && Find("Store/Window") && !Stopped(); ++i) {
        Tap("Store/Window/Close");
        Seconds(0.3);
    }
    if (Find("Store/Window")) Stop("stuck: the store does not close");
}

void CareerBot::StoreChests() {
    // Gems go on the dearest chest they pay for, among the offers in sight.
    DataController* d = DataController::instance.get();
    Tap("Store/Window/Tab0");
    Seconds(0.3);
    for (int i = StoreController::kChestOffers - 1; i >= 0 && !Stopped(); --i) {
        const StoreController::Offer& o = StoreController::kOffers[static_cast<size_t>(i)];
        if (o.costType != 1 || o.cost > d->gems) continue;
        const int gems = d->gems;
        if (!Tap(PagePath(0, "Offer" + std::to_string(i)))) continue;
        Seconds(0.5);
        if (d->gems < gems) {
            ++summary_.purchases;
            Step("store: " + std::to_string(o.cant) + " chest(s) of kind " + std::to_string(o.type) + " for " +
                 std::to_string(o.cost) + " gems");
        }
        break;
    }
}

void CareerBot::CoinVideo() {
    // The coins page's video, watched to its end through the game's own video player; the
    // bot runs the engine's frames, whose clock the player counts, and presses nothing.
    DataController* d = DataController::instance.get();
    Tap("Store/Window/Tab1");
    Seconds(0.3);
    const int coins = d->coins;
    if (!Tap(PagePath(1, "Video/VideoB"))) return;
    if (!Find("HouseAd")) {
        Step("store: the coin video button shows no video");
        return;
    }
    for (int f = 0; f < static_cast<int>(kVideoSeconds * 50) && Find("HouseAd") && !Stopped(); ++f) Frames(1);
    if (Find("HouseAd")) return Stop("stuck: the coin video does not end");
    Frames(2);  // the reward arrives on the next frame's dispatch
    if (d->coins != coins + StoreController::kVideoCoins)
        return Fail("a coin video pays " + std::to_string(StoreController::kVideoCoins) + " coins",
                    std::to_string(coins) + " -> " + std::to_string(d->coins));
    if (!Shown(PagePath(1, "Video/Wait")))
        return Fail("the coin video waits after paying", "the video button is still shown");
    ++summary_.coinVideos;
    Step("store: coin video watched, +" + std::to_string(StoreController::kVideoCoins) + " coins");
}

void CareerBot::Codes() {
    codesDone_ = true;
    Tap("Store/Window/Tab3");
    Seconds(0.3);
    // A build without codes says so and takes none.
    if (!Shown(PagePath(3, "Form/RedeemB"))) {
        if (Shown(PagePath(3, "NoCodes"))) Step("store: this build takes no redeem codes");
        return;
    }
    // A made-up code first, then each known one twice: the second time must be refused.
    TryCode("NOT-A-CODE-" + std::to_string(settings_.seed), "a made-up code");
    for (size_t i = 0; i < settings_.redeemCodes.size() && !Stopped() && Shown("Store/Window"); ++i) {
        const std::string name = "known code " + std::to_string(i + 1);
        if (TryCode(settings_.redeemCodes[i], name) && !Stopped() && Shown("Store/Window") &&
            TryCode(settings_.redeemCodes[i], name + " again"))
            Fail("a redeem code pays once", name + " was accepted twice");
    }
    // The bot's copies of the codes go.
    for (std::string& c : settings_.redeemCodes) CodeHash::Wipe(c);
    settings_.redeemCodes.clear();
}

bool CareerBot::TryCode(const std::string& text, const std::string& name) {
    DataController* d = DataController::instance.get();
    // After an accepted code the form makes way for the button that brings it back.
    if (!Shown(PagePath(3, "Form/Box/Input"))) Tap(PagePath(3, "AnotherB"));
    GameObject* field = Find(PagePath(3, "Form/Box/Input"));
    UiInputField* f = field ? field->GetComponent<UiInputField>() : nullptr;
    if (!f) {
        Stop("stuck: the codes page has no text field");
        return false;
    }
    if (!f->focused()) TouchOn(field);
    // Typed as a player types: a letter a frame, into the field the keyboard is on.
    for (char c : text) {
        Input::textTyped = std::string(1, c);
        Frames(1);
    }
    const auto codes = d->codes;
    if (!Tap(PagePath(3, "Form/RedeemB"))) {
        Stop("stuck: the redeem button takes no touch");
        return false;
    }
    ++summary_.codesTried;
    // A code that hands out the squad reloads the menu at once.
    if (!Shown("Store/Window")) {
        ++summary_.codesRedeemed;
        WaitForScene("Menu", 5);
        Seconds(1.2);
        Step("store: " + name + " accepted, the menu starts again");
        return true;
    }
    const bool accepted = Shown(PagePath(3, "Message"));
    const bool refused = Shown(PagePath(3, "Form/Error"));
    int newSlots = 0;
    for (size_t i = 0; i < codes.size(); ++i) newSlots += d->codes[i] && !codes[i] ? 1 : 0;
    Seconds(0.7);  // the answer stands a moment before the button takes another code
    if (accepted == refused) {
        Fail("a redeem attempt is answered", name + ": " + (accepted ? "both answers shown" : "no answer shown"));
        return false;
    }
    if (accepted != (newSlots == 1)) {
        Fail("a redeem answer matches the record",
             name + (accepted ? " accepted with " : " refused with ") + std::to_string(newSlots) + " slots used");
        return false;
    }
    if (f->text.size() > 0) {
        Fail("the code field is cleared after an attempt", name);
        return false;
    }
    if (accepted) ++summary_.codesRedeemed;
    Step("store: " + name + (accepted ? " accepted" : " refused"));
    return accepted;
}

}  // namespace grim
