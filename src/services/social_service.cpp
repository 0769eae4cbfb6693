/*
 * Keeps the run's one social service and creates the browser provider on first use if none was
 * installed.
 */
#include "services/social_service.hpp"

#include "services/browser_share_provider.hpp"

namespace grim {

namespace {
std::unique_ptr<SocialService>& Slot() {
    static std::unique_ptr<SocialService> s;
    return s;
}
}  // namespace

SocialService& SocialService::Shared() {
    auto& s = Slot();
    if (!s) s = std::make_unique<BrowserShareProvider>();
    return *s;
}

// Destroys the previous service, so references taken from Shared() before this must not be used
// again.
void SocialService::SetShared(std::unique_ptr<SocialService> service) { Slot() = std::move(service); }

}  // namespace grim
