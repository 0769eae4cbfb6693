#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace grim {

// A rewarded-video advertising service as the game sees it: initialise, load one video,
// ask whether it is loaded, show it, and six events. Providers post their events here; they
// reach the subscribers only from DispatchEvents, which the game calls on its main loop, so
// a handler never runs inside a provider's own call.
class RewardedVideoService {
public:
    enum class Event { Loaded, FailedToLoad, Opened, Closed, Rewarded, LeftApplication };
    struct Handlers {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void()> opened;
        std::function<void()> closed;
        // The amount the service reports; the game decides the reward itself.
        std::function<void(const std::string& type, double amount)> rewarded;
        std::function<void()> leftApplication;
    };

    virtual ~RewardedVideoService() = default;

    virtual void Initialize(const std::string& appId) = 0;
    // An empty default request for the ad unit `adUnitId`.
    virtual void LoadAd(const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    void Subscribe(Handlers h) { handlers_ = std::move(h); }
    // Delivers the events posted so far, in order. Events posted by a handler wait for the
    // next call, so a provider that fails at once cannot spin the loop.
    void DispatchEvents();
    size_t pendingEvents() const { return queue_.size(); }

    // The service object shared by the whole run: the desktop provider unless a test or
    // the command line installs another.
    static RewardedVideoService& Shared();
    static void SetShared(std::unique_ptr<RewardedVideoService> service);

protected:
    void Post(Event e, std::string text = {}, double amount = 0);

private:
    struct Posted {
        Event event;
        std::string text;
        double amount;
    };
    Handlers handlers_;
    std::deque<Posted> queue_;
};

}  // namespace grim
