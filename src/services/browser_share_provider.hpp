#pragma once

#include <string>

#include "services/social_service.hpp"

namespace grim {

// The desktop provider: no account in the game. A share asks the player in a window of the
// game first (share or cancel, as the network's own dialog would); sharing opens the
// network's share page for the link in the system browser through the engine's opener (no
// shell). The share page and the link must be https addresses, else nothing is shared.
class BrowserShareProvider : public SocialService {
public:
    BrowserShareProvider();  // the build's share page
    explicit BrowserShareProvider(std::string sharePage);

    bool Configured() const override;
    bool IsInitialized() const override { return initialized_; }
    void Init() override { initialized_ = true; }
    void ActivateApp() override { ++appOpened; }
    void LogInWithReadPermissions(std::function<void()> done) override;
    bool IsLoggedIn() const override { return true; }  // the browser holds the account
    void FeedShare(const Post& post, ShareDone done) override;

    // The address the share opens: the share page followed by the encoded link.
    std::string ShareAddress(const std::string& link) const;
    static std::string Encode(const std::string& s);
    static bool Https(const std::string& url);

    int appOpened = 0;

private:
    std::string sharePage_;
    bool initialized_ = false;
};

}  // namespace grim
