#include "services/rewarded_video_service.hpp"

#include <deque>

#include "services/house_ad_provider.hpp"

namespace grim {

namespace {
std::unique_ptr<RewardedVideoService>& SharedSlot() {
    static std::unique_ptr<RewardedVideoService> s;
    return s;
}
}  // namespace

RewardedVideoService& RewardedVideoService::Shared() {
    auto& s = SharedSlot();
    if (!s) s = std::make_unique<HouseAdProvider>();
    return *s;
}

void RewardedVideoService::SetShared(std::unique_ptr<RewardedVideoService> service) {
    SharedSlot() = std::move(service);
}

void RewardedVideoService::Post(Event e, std::string text, double amount) {
    queue_.push_back({e, std::move(text), amount});
}

void RewardedVideoService::DispatchEvents() {
    // Called every frame: most frames have nothing to hand out.
    if (queue_.empty()) return;
    // Events posted by a handler wait for the next dispatch.
    std::deque<Posted> batch;
    batch.swap(queue_);
    // Copies: a handler may subscribe anew or replace the shared service.
    const Handlers h = handlers_;
    for (const Posted& p : batch) {
        switch (p.event) {
            case Event::Loaded:
                if (h.loaded) h.loaded();
                break;
            case Event::FailedToLoad:
                if (h.failedToLoad) h.failedToLoad(p.text);
                break;
            case Event::Opened:
                if (h.opened) h.opened();
                break;
            case Event::Closed:
                if (h.closed) h.closed();
                break;
            case Event::Rewarded:
                if (h.rewarded) h.rewarded(p.text, p.amount);
                break;
            case Event::LeftApplication:
                if (h.leftApplication) h.leftApplication();
                break;
        }
    }
}

}  // namespace grim
