#pragma once

#include <functional>
#include <memory>
#include <string>

namespace grim {

// A social network as the game sees it: initialise, report the app opened, log in with read
// permissions, and share a link to the player's feed. Answers come later, on the main loop.
class SocialService {
public:
    struct Post {
        std::string recipient;  // empty: the player's own feed
        std::string link, linkName, caption, description, picture, mediaSource;
    };
    struct ShareResult {
        bool cancelled = false;
        std::string error;   // empty when none
        std::string postId;  // empty when the network gave none
    };
    using ShareDone = std::function<void(const ShareResult&)>;

    virtual ~SocialService() = default;

    // Whether the build configured this network (sharing is offered only then).
    virtual bool Configured() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Init() = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(std::function<void()> done) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void FeedShare(const Post& post, ShareDone done) = 0;

    // The service shared by the whole run: the desktop provider unless a test installs another.
    static SocialService& Shared();
    static void SetShared(std::unique_ptr<SocialService> service);
};

}  // namespace grim
