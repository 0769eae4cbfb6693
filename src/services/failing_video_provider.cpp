/*
 * Answers each load with a posted FailedToLoad event and counts the loads and shows asked of it.
 */
#include "services/failing_video_provider.hpp"

namespace grim {

void FailingVideoProvider::Initialize(const std::string& id) { appId = id; }

void FailingVideoProvider::LoadAd(const std::string&) {
    ++loads;
    Post(Event::FailedToLoad, "No fill");
}

void FailingVideoProvider::Show() { ++shows; }

}  // namespace grim
