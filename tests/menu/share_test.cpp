/*
 * Plays the share offer from press to payout. The fixture installs a network, opens the menu with
 * the offer due and calls OnlineServices::FeedShare; the network's answer then decides whether
 * chests are paid and the button goes, or an error sounds and it stays. The first tests use a fake
 * that holds the callback until the test answers, the desktop one a browser provider with its own
 * window. The service and store link are static state, so they are set before a menu opens and put
 * back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "menu/menu_controller.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/ui_text.hpp"
#include "menu/menu_fixture.hpp"
#include "services/browser_share_provider.hpp"
#include "services/facebook_manager.hpp"
#include "services/share_window.hpp"
#include "services/social_service.hpp"

namespace grim::test {
namespace {

// A network that keeps the share it was asked for until the test answers it.
class TestSocial : public SocialService {
public:
    bool configured = true;
    bool initialized = false;
    bool loggedIn = false;
    int inits = 0, opened = 0;
    std::vector<Post> posts;
    ShareDone pending;

    bool Configured() const override { return configured; }
    bool IsInitialized() const override { return initialized; }
    void Init() override {
        ++inits;
        initialized = true;
    }
    void ActivateApp() override { ++opened; }
    // Calls back at once and leaves loggedIn alone, so the test decides beforehand how the login
    // ends.
    void LogInWithReadPermissions(std::function<void()> done) override { done(); }
    bool IsLoggedIn() const override { return loggedIn; }
    void FeedShare(const Post& post, ShareDone done) override {
        posts.push_back(post);
        pending = std::move(done);
    }
    void Answer(const ShareResult& r) {
        // Calls a copy, so pending stays filled and a test can answer the same share twice. It
        // also keeps the running callback alive should it start another share, which overwrites
        // pending.
        ShareDone fn = pending;
        if (fn) fn(r);
    }
};

class ShareTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        auto s = std::make_unique<TestSocial>();
        // The pointer is borrowed: ownership moves to SocialService on the next line, so it is
        // good only while this fake remains the shared service.
        social = s.get();
        SocialService::SetShared(std::move(s));
        FacebookManager::SetStoreLink("https://store.example/grimstake");
        OnlineServices::DetachAll();  // only the real glue offers sharing here
    }
    void TearDown() override {
        SocialService::SetShared(nullptr);
        FacebookManager::ResetStoreLink();
        MenuTest::TearDown();
    }
    // The menu with the share offer due (last share a week ago, enough experience).
    MenuController& Due() {
        MenuController& m = Open([](DataController& d) {
            d.level = 2;
            d.xp = 200;
            // Starting from no chests lets the tests expect exact counts after a payout.
            d.chest = {};
            d.shareDate = DateTime::Local(LocalClock::NowTicks() - 7 * LocalClock::kTicksPerDay);
        });
        Seconds(1.6);
        return m;
    }
    TestSocial* social = nullptr;
};

TEST_F(ShareTest, ASuccessfulSharePaysTwoEpicChestsOnceAndHidesTheButton) {
    MenuController& m = Due();
    EXPECT_EQ(social->inits, 1);
    ASSERT_TRUE(Active(m.shareB));
    EXPECT_TRUE(OnlineServices::FeedShare());
    ASSERT_EQ(social->posts.size(), 1u);
    const SocialService::Post& p = social->posts[0];
    EXPECT_EQ(p.link, "https://store.example/grimstake");
    EXPECT_EQ(p.linkName, "Im sharing this from grimstake");
    // The joined string is empty only if each of the four fields is.
    EXPECT_EQ(p.recipient + p.caption + p.description + p.picture, "");
    // A second press while the network asks the player sends nothing more.
    OnlineServices::FeedShare();
    EXPECT_EQ(social->posts.size(), 1u);
    // A default result counts as success; it needs no text in its last field.
    social->Answer({});
    const GameData saved = Saved();
    EXPECT_EQ(saved.chest[2], 2);
    // Equal to the tick, which holds only while the test clock stands still between payout and
    // check.
    EXPECT_EQ(saved.shareDate.ticks, LocalClock::NowTicks());
    EXPECT_FALSE(Active(m.shareB));
    EXPECT_EQ(m.chestC[0]->text, "2");
    // A stray second answer pays nothing.
    social->Answer({});
    EXPECT_EQ(data().chest[2], 2);
}

TEST_F(ShareTest, CancelOrErrorRefusesAndKeepsTheButton) {
    // The first result is a cancel, the second an error; both must be refused alike.
    for (const SocialService::ShareResult& r :
         {SocialService::ShareResult{true, "", ""}, SocialService::ShareResult{false, "offline", ""}}) {
        MenuController& m = Due();
        // The second pass would otherwise count the first pass's error sound too and find 2
        // instead of 1.
        if (AudioRecorder* rec = Audio::recorder()) rec->Clear();
        OnlineServices::FeedShare();
        social->Answer(r);
        EXPECT_EQ(Played("Sounds/error"), 1u);
        EXPECT_EQ(Saved().chest[2], 0);
        EXPECT_TRUE(Active(m.shareB));
        // And the player may try again, and succeed.
        OnlineServices::FeedShare();
        social->Answer({false, "", "post-17"});
        EXPECT_EQ(data().chest[2], 2);
    }
}

TEST_F(ShareTest, WithoutAConfiguredNetworkOrAnHttpsLinkThereIsNoShareOffer) {
    social->configured = false;
    MenuController& m = Due();
    EXPECT_FALSE(OnlineServices::HasSocial());
    EXPECT_FALSE(Active(m.shareB));
    social->configured = true;
    // The network is configured again here, so the http scheme alone must hide the button.
    FacebookManager::SetStoreLink("http://store.example/grimstake");
    MenuController& m2 = Due();
    EXPECT_FALSE(Active(m2.shareB));
}

TEST_F(ShareTest, LogInLogsWhenThePlayerStaysLoggedOut) {
    const auto count = [] {
        return std::count(Log::Lines().begin(), Log::Lines().end(), "Canceled Log In");
    };
    Due();
    // The fake calls back with loggedIn still false, which writes the line. The second login
    // succeeds, so the count stays at 1.
    FacebookManager::instance->LogIn();
    EXPECT_EQ(count(), 1);
    social->loggedIn = true;
    FacebookManager::instance->LogIn();
    EXPECT_EQ(count(), 1);
}

// The desktop provider asks in a window, then opens the network's share page for the link.
class DesktopShareTest : public ShareTest {
protected:
    void SetUp() override {
        ShareTest::SetUp();
        // This replaces the fake, so tests of this class must not use social.
        SocialService::SetShared(
            std::make_unique<BrowserShareProvider>("https://social.example/share?u="));
    }
    // Skips objects already marked destroyed, since the scene may still list them. Returns null
    // when no window is open.
    ShareWindow* Window() {
        for (const auto& o : scene().objects())
            if (auto* w = o->GetComponent<ShareWindow>(); w && !o->destroyed()) return w;
        return nullptr;
    }
};

TEST_F(DesktopShareTest, ShareOpensTheSharePageAndPaysCancelRefuses) {
    MenuController& m = Due();
    ASSERT_TRUE(Active(m.shareB));
    OnlineServices::FeedShare();
    Frames(1);
    ShareWindow* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->titleText, "Share Grimstake");
    w->Cancel();
    Frames(1);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Played("Sounds/error"), 1u);
    EXPECT_TRUE(Active(m.shareB));

    OnlineServices::FeedShare();
    Frames(1);
    ASSERT_NE(Window(), nullptr);
    // The payout comes with the press itself: no frame runs and no answer is awaited before the
    // checks below. The link is percent-encoded to fit in one query value, so "://" becomes
    // "%3A%2F%2F".
    Window()->Share();
    EXPECT_EQ(Browser::LastOpened(),
              "https://social.example/share?u=https%3A%2F%2Fstore.example%2Fgrimstake");
    EXPECT_EQ(data().chest[2], 2);
    EXPECT_FALSE(Active(m.shareB));
}

TEST(BrowserShare, OnlyHttpsSharePagesAreConfigured) {
    EXPECT_TRUE(BrowserShareProvider("https://social.example/share?u=").Configured());
    for (const char* bad : {"", "http://social.example/share?u=", "https://", "javascript:x"})
        EXPECT_FALSE(BrowserShareProvider(bad).Configured()) << bad;
    // Encoding works on UTF-8 bytes: é is the two bytes C3 A9 and gives two escapes. A space
    // becomes %20, not a plus sign.
    EXPECT_EQ(BrowserShareProvider::Encode("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
}

}  // namespace
}  // namespace grim::test
