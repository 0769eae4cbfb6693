#pragma once

#include <string>

#include "services/rewarded_video_service.hpp"

namespace grim {

// A provider that never has a video: every load fails (on the next dispatch) and Show does
// nothing. For tests, and for running with videos switched off.
class FailingVideoProvider : public RewardedVideoService {
public:
    void Initialize(const std::string& appId) override;
    void LoadAd(const std::string& adUnitId) override;
    bool IsLoaded() const override { return false; }
    void Show() override;

    std::string appId;
    int loads = 0;
    int shows = 0;
};

}  // namespace grim
