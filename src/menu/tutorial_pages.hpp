#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class GameObject;

// A tutorial panel that shows its pages one at a time; the last page's button closes it.
class TutorialPages : public Component {
  public:
    std::vector<Weak<GameObject>> pages;
    int page = 0;

    void Start() override;
    // The next page, or the panel closes after the last one.
    void Next();
    void Close();

  private:
    void ShowPage();
};

}  // namespace grim
