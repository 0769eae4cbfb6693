/*
 * Tests the store against a real menu: purchases, page tabs, labels, the timed reward video and
 * redeem codes. Store() opens a menu with edited player data and returns the controller; the tests
 * then call its handlers directly and compare money, chests, sounds and widgets, often through
 * Saved() to see that the result was stored. The video tests move LocalClock by exact ticks and
 * run a frame so the store notices. The code table is static state, replaced per test and reset in
 * TearDown. Two plain tests check the offer table and the code hashing without a menu.
 */
#include <gtest/gtest.h>

#include "menu/menu_controller.hpp"
#include "menu/redeem_codes.hpp"
#include "menu/store_controller.hpp"
#include "menu/menu_fixture.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_input_field.hpp"
#include "platform/ui/ui_scroll_view.hpp"
#include "platform/system/code_hash.hpp"
#include "platform/ui/ui_text.hpp"
#include "services/ad_manager.hpp"

namespace grim::test {
namespace {

constexpr int64_t kSecond = LocalClock::kTicksPerSecond;

class StoreTest : public MenuTest {
protected:
    void TearDown() override {
        RedeemCodes::Reset();
        MenuTest::TearDown();
    }
    // The level is set before the edit runs, so an edit may override it. The reference belongs to
    // the menu just opened; take a new one after calling Store() again.
    StoreController& Store(const std::function<void(DataController&)>& edit = {}) {
        Open([&](DataController& d) {
            d.level = 2;
            if (edit) edit(d);
        });
        return *StoreController::instance;
    }
    // The reward of a video watched to the end, as the video service reports it.
    void Rewarded() { ADManager::instance->HandleOnAdRewarded("coins", 99); }
    static std::string Text(const Weak<UiText>& t) { return t ? t->text : "<none>"; }
};

TEST_F(StoreTest, ExchangesPayTheirPriceAndGrantWhatTheySay) {
    struct Case {
        // offer is an index into StoreController::kOffers, so reordering that table breaks these
        // rows. The want fields are balances after the purchase, not changes.
        int offer, coins, gems;
        int wantCoins, wantGems, normal, rare, epic;
        bool paid;
    };
    // Row {5, 2000, 1, ...}: 2000 coins less a price of 1400 leaves 600, the one gem is untouched
    // and three epic chests arrive. A refused row must end with the money it began with.
    const Case cases[] = {
        {0, 90, 0, 0, 0, 1, 0, 0, true},        // one normal chest for exactly its 90 coins
        {0, 89, 0, 89, 0, 0, 0, 0, false},      // one coin short
        {5, 2000, 1, 600, 1, 0, 0, 3, true},    // three epic chests for coins
        {7, 0, 3, 0, 0, 0, 1, 0, true},         // a rare chest for gems
        {11, 5000, 24, 5000, 24, 0, 0, 0, false},  // coins do not pay a gem price
        {12, 0, 1, 100, 0, 0, 0, 0, true},      // gems into coins
        {18, 1999, 0, 1999, 0, 0, 0, 0, false}, // coins into gems, short
        {17, 840, 0, 0, 6, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        StoreController& sc = Store([&](DataController& d) {
            d.coins = c.coins;
            d.gems = c.gems;
            d.chest = {};
        });
        // Sounds from earlier rows would otherwise add to the counts below.
        if (AudioRecorder* r = Audio::recorder()) r->Clear();
        sc.Buy(StoreController::kOffers[static_cast<size_t>(c.offer)]);
        const GameData saved = Saved();
        EXPECT_EQ(saved.coins, c.wantCoins);
        EXPECT_EQ(saved.gems, c.wantGems);
        EXPECT_EQ(saved.chest, (std::array<int32_t, 3>{c.normal, c.rare, c.epic}));
        EXPECT_EQ(Played("Sounds/chaChing"), c.paid ? 1u : 0u);
        EXPECT_EQ(Played("Sounds/error"), c.paid ? 0u : 1u);
        EXPECT_EQ(MenuController::instance->coinsText->text, std::to_string(c.wantCoins));
    }
}

// Changing coins into gems and back never pays: every gem bought costs more coins than any
// gem sold brings.
TEST(StoreOffers, NoRoundTripMakesCoins) {
    // Both values are coins per gem. Offer 12 sells 1 gem for 100 coins; offer 17 buys 6 gems for
    // 840, which is 140 each. The starting values are extremes that the first matching offer
    // replaces.
    double dearestSale = 0, cheapestPurchase = 1e9;
    for (const StoreController::Offer& o : StoreController::kOffers) {
        // Type 3 gives coins and cost type 1 takes gems, so cant / cost is what one gem brings.
        // The cast keeps the fraction that integer division would drop.
        if (o.type == 3 && o.costType == 1)
            dearestSale = std::max(dearestSale, static_cast<double>(o.cant) / o.cost);
        if (o.type == 4 && o.costType == 0)
            cheapestPurchase = std::min(cheapestPurchase, static_cast<double>(o.cost) / o.cant);
    }
    // Fails if the loop found no gem sale, in which case the next comparison would prove nothing.
    EXPECT_GT(dearestSale, 0);
    EXPECT_GT(cheapestPurchase, dearestSale);
}

TEST_F(StoreTest, AFreeOrNegativePriceIsRefused) {
    StoreController& sc = Store([](DataController& d) { d.coins = 10; });
    // Ten coins would cover either price in a plain balance check, and subtracting -50 would even
    // raise them to 60. Hence the price itself must be refused.
    for (int price : {0, -50}) {
        // NormalBuy receives only the price; what is bought, how much and in which currency come
        // from these three setters, so they go first.
        sc.SetType(3);
        sc.SetCant(1000);
        sc.SetCostType(0);
        sc.NormalBuy(price);
    }
    EXPECT_EQ(data().coins, 10);
    EXPECT_EQ(Played("Sounds/error"), 2u);
}

TEST_F(StoreTest, EachPageOpensWithItsTabLitAndTheScreensShortOfMoneyOpenTheirPage) {
    StoreController& sc = Store();
    MenuController& m = *MenuController::instance;
    for (int page = 0; page < StoreController::kPages; ++page) {
        m.OpenStore(page);
        EXPECT_TRUE(Active(sc.store));
        EXPECT_TRUE(Active(m.storePanel));
        // Checks each tab on each page, so a panel or highlight left over from the page before is
        // caught too.
        for (int i = 0; i < StoreController::kPages; ++i) {
            EXPECT_EQ(Active(sc.panels[static_cast<size_t>(i)]), i == page);
            const Color back = sc.btnColor[static_cast<size_t>(i)]->color;
            EXPECT_FLOAT_EQ(back.g, i == page ? 0.5f : 0.3f);
            EXPECT_FLOAT_EQ(sc.buttonsI[static_cast<size_t>(i)]->color.a, i == page ? 1 : 0.3f);
        }
        // The scroll view must move the visible panel, so its content has to change with the page.
        EXPECT_EQ(sc.scr->content.get(), sc.panels[static_cast<size_t>(page)].get());
    }
    EXPECT_EQ(Text(sc.chestText[4]), "Rare Chest");
    EXPECT_EQ(Text(sc.redemT), "Redeem code");
    sc.CloseStore();
    EXPECT_FALSE(Active(sc.store));
}

TEST_F(StoreTest, SpanishLabels) {
    // idiom 1 selects Spanish; it is in the player data before the menu opens.
    StoreController& sc = Store([](DataController& d) { d.idiom = 1; });
    MenuController::instance->OpenStore(0);
    EXPECT_EQ(Text(sc.chestText[0]), "Cofre Normal");
    EXPECT_EQ(Text(sc.chestText[11]), "Cofre Épico");
    EXPECT_EQ(Text(sc.redemT), "Redimir codigo");
    EXPECT_EQ(Text(sc.tabText[1]), "Monedas");
}

TEST_F(StoreTest, TheCoinVideoPaysOnceThenWaitsFifteenMinutesToTheTick) {
    StoreController& sc = Store([](DataController& d) { d.coins = 5; });
    MenuController::instance->OpenStore(StoreController::kCoinsPage);
    EXPECT_TRUE(sc.ready);
    EXPECT_TRUE(Active(sc.videoB1));
    EXPECT_FALSE(Active(sc.timeB1));
    sc.ShowRewardVideo(0);
    EXPECT_EQ(data().rewardType, 0);
    EXPECT_EQ(videos, 1);
    Rewarded();  // the service reports 99: the store pays its own 25
    EXPECT_EQ(Saved().coins, 30);
    EXPECT_EQ(MenuController::instance->coinsText->text, "30");
    EXPECT_FALSE(sc.ready);
    EXPECT_FALSE(Active(sc.videoB1));
    EXPECT_TRUE(Active(sc.timeB1));
    LocalClock::Advance(kSecond / 50);  // one frame later
    Frames(1);
    // 900 s less 0.02 s leaves 899.98 s, and the timer drops the fraction: 14 minutes 59.
    EXPECT_EQ(Text(sc.timerText), "0:14:59");
    // A second reward within the wait, and a press on the waiting tile, pay nothing.
    Rewarded();
    sc.ShowRewardVideo(0);
    EXPECT_EQ(data().coins, 30);
    EXPECT_EQ(videos, 1);
    EXPECT_EQ(Played("Sounds/error"), 1u);
    // A millisecond short of 15 minutes it still waits; at 15 minutes the button is back.
    LocalClock::Advance(900 * kSecond - kSecond / 50 - 10'000);
    Frames(1);
    EXPECT_FALSE(sc.ready);
    EXPECT_EQ(Text(sc.timerText), "0:00:00");
    LocalClock::Advance(10'000);
    Frames(1);
    EXPECT_TRUE(sc.ready);
    EXPECT_TRUE(Active(sc.videoB1));
    EXPECT_FALSE(Active(sc.timeB1));
}

TEST_F(StoreTest, AClockSetBackNeitherPaysAgainNorLocksTheVideoAwayForLong) {
    StoreController& sc = Store();
    sc.ShowRewardVideo(0);
    Rewarded();
    const int coins = data().coins;
    // Set back by a day: the wait restarts once, at its full length.
    LocalClock::Advance(-86'400 * kSecond);
    Frames(1);
    EXPECT_FALSE(sc.ready);
    EXPECT_EQ(Text(sc.timerText), "0:15:00");
    // The restarted wait blocks rewards like the first one, so turning the clock back earns
    // nothing.
    Rewarded();
    EXPECT_EQ(data().coins, coins);
    LocalClock::Advance(900 * kSecond);
    Frames(1);
    EXPECT_TRUE(sc.ready);
}

class RedeemTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // A code's index is its slot, and redeeming it sets the same index in the saved codes:
        // "Gold-132" sets codes[3]. Slots left empty here hold no code.
        std::vector<std::string> codes(RedeemCodes::kSlots);
        codes[3] = "Gold-132";
        codes[6] = "Two chests";
        codes[11] = "MEGA";
        codes[12] = "SQUAD";
        RedeemCodes::Use(RedeemCodes::Make(codes, "test-salt", 1000));
    }
    // Enters a code and tells whether it was accepted. The result is read before the wait, while
    // the answer shows; without the wait the next call would fall in the time when presses are
    // ignored.
    bool Try(StoreController& sc, const std::string& code) {
        sc.input->SetText(code);
        sc.AddPromo();
        const bool ok = Active(sc.mesa);
        Seconds(0.7);  // the button is usable again
        return ok;
    }
};

TEST_F(RedeemTest, ACodePaysOnceExactlyAsTypedAndAnythingElseFails) {
    StoreController& sc = Store([](DataController& d) { d.coins = 0; });
    MenuController::instance->OpenStore(StoreController::kCodesPage);
    EXPECT_TRUE(Active(sc.reedemP));
    EXPECT_FALSE(Active(sc.noCodes));
    EXPECT_TRUE(sc.input->focused());

    // Done by hand instead of through Try, so that the state during the answer can be checked:
    // field emptied, button disabled, code already saved.
    sc.input->SetText("Gold-132");
    sc.AddPromo();
    EXPECT_TRUE(Active(sc.mesa));
    EXPECT_FALSE(Active(sc.err));
    EXPECT_EQ(sc.input->text, "");
    EXPECT_FALSE(sc.redeemB->interactable);
    EXPECT_EQ(Played("Sounds/chaChing"), 1u);
    const GameData saved = Saved();
    EXPECT_EQ(saved.coins, 132);
    EXPECT_TRUE(saved.codes[3]);
    // A press while the answer shows does nothing.
    sc.input->SetText("Two chests");
    sc.AddPromo();
    EXPECT_EQ(data().chest[1], 0);
    Seconds(0.7);
    EXPECT_TRUE(sc.redeemB->interactable);
    EXPECT_FALSE(Active(sc.reedemP));  // accepted: the form makes way
    Frames(1);
    EXPECT_TRUE(Active(sc.anotherB));
    // After an accepted code the form stays hidden until this call brings it back.
    sc.AnotherCode();
    EXPECT_TRUE(Active(sc.reedemP));

    // The first entry is the right code, refused because it is used up. The others differ in case,
    // by a trailing space or by a missing character, or are no code at all, so there is no
    // trimming or case folding.
    for (const char* wrong : {"Gold-132", "gold-132", "GOLD-132", "Gold-132 ", "Gold-13", "nothing", ""}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(Try(sc, wrong));
        EXPECT_TRUE(Active(sc.err));
        EXPECT_TRUE(sc.input->focused());  // ready for another try
    }
    EXPECT_EQ(data().coins, 132);
    // One error for each of the seven entries above; the accepted code and the ignored press added
    // none.
    EXPECT_EQ(Played("Sounds/error"), 7u);

    EXPECT_TRUE(Try(sc, "Two chests"));
    EXPECT_EQ(data().chest, (std::array<int32_t, 3>{1, 1, 0}));
}

TEST_F(RedeemTest, TheCheatCodeAndTheSquadCode) {
    StoreController& sc = Store();
    EXPECT_TRUE(Try(sc, "MEGA"));
    EXPECT_EQ(data().level, 5);
    EXPECT_TRUE(Active(MenuController::instance->hackBtn));
    EXPECT_TRUE(Saved().codes[11]);

    sc.input->SetText("SQUAD");
    // Try is not used here because the squad code loads the menu again. Do not touch sc after the
    // next frame, as it belongs to the earlier menu.
    sc.AddPromo();
    Frames(1);
    // The code unlocks entries 24 to 31, both ends included; 23 is checked as the neighbour just
    // below.
    for (int n = 24; n <= 31; ++n) EXPECT_TRUE(Saved().playersB[static_cast<size_t>(n)]) << n;
    EXPECT_FALSE(Saved().playersB[23]);
    // One load for opening the menu and one after the code.
    EXPECT_EQ(Loads("Menu"), 2u);
}

TEST_F(RedeemTest, ABuildWithoutCodesSaysSoAndTakesNone) {
    // Replaces the table from SetUp and must come before the store opens, which chooses between
    // the form and the notice.
    RedeemCodes::Use(RedeemCodes::Make({}, "test-salt", 1000));
    StoreController& sc = Store();
    MenuController::instance->OpenStore(StoreController::kCodesPage);
    EXPECT_TRUE(Active(sc.noCodes));
    EXPECT_FALSE(Active(sc.reedemP));
    EXPECT_EQ(Text(sc.noCodesText), "This version of the game has no redeem codes");
    // An empty entry must not match an empty slot.
    EXPECT_FALSE(sc.GetPromo(""));
    EXPECT_FALSE(sc.GetPromo("anything"));
    EXPECT_EQ(Saved().codes, (std::array<bool, 50>{}));
}

TEST(RedeemCodes, DigestsArePbkdf2Sha256AndHoldNoText) {
    // The published PBKDF2-HMAC-SHA-256 vector ("passwd", "salt", one round).
    const auto d = CodeHash::Derive("passwd", "salt", 1);
    // Derive returns an optional, so it is checked before being dereferenced.
    ASSERT_TRUE(d);
    EXPECT_EQ(CodeHash::Hex(*d), "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
    const RedeemCodes::Table a = RedeemCodes::Make({"Gold-132"}, "one", 10);
    const RedeemCodes::Table b = RedeemCodes::Make({"Gold-132"}, "two", 10);
    ASSERT_TRUE(a.digests[0] && b.digests[0]);
    EXPECT_FALSE(CodeHash::Same(*a.digests[0], *b.digests[0]));  // the salt counts
    // Only slot 0 was given a code; the rest have no digest rather than the digest of an empty
    // string.
    EXPECT_FALSE(a.digests[1]);
    EXPECT_EQ(CodeHash::Hex(*a.digests[0]).find("Gold"), std::string::npos);
    // Hex and FromHex must undo each other exactly, or a table written as text would no longer
    // match its codes.
    EXPECT_EQ(CodeHash::FromHex(CodeHash::Hex(*a.digests[0])), a.digests[0]);
    // Text that is not hex yields no value instead of a partly read digest.
    EXPECT_FALSE(CodeHash::FromHex("12zz"));
    std::string secret = "Gold-132";
    CodeHash::Wipe(secret);
    EXPECT_TRUE(secret.empty());
}

}  // namespace
}  // namespace grim::test
