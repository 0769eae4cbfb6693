#pragma once

namespace grim {

class Scene;

// The chest screen "Chest": the chest to tap, the reward panel, the Skip, Done and Equip
// buttons and the odds panel, around a ChestController.
class ChestScene {
  public:
    static void Register();
    static void Build(Scene& scene);
};

}  // namespace grim
