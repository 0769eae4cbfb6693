#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "services/social_service.hpp"

namespace grim {

class UiText;

// The desktop share's question: a modal window with the post's text and link, a share button
// and a cancel button. Its answer goes to `done` once; removed with its scene it answers
// "cancelled".
class ShareWindow : public Component {
public:
    SocialService::Post post;
    std::string address;  // what the share button opens
    SocialService::ShareDone done;

    // Opens the window in the current scene; null without one.
    static ShareWindow* Open(const SocialService::Post& post, std::string address,
                             SocialService::ShareDone done);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Buttons.
    void Share();
    void Cancel();

    std::string titleText, shareText, cancelText;

private:
    void Answer(const SocialService::ShareResult& r);
    bool answered_ = false;
    Weak<UiText> title_, share_, cancel_, link_;
};

}  // namespace grim
