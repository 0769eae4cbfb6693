// Interface pieces: "UI/Buttons", "UI/Panels" (panels, banner, slot, bars; bar fills pivot on
// their left end so scaling them shows an amount), "UI/Controls" (joystick base and knob,
// battle and menu buttons), "UI/Sound" (0 off, 1 on, as the sound buttons index them),
// "UI/Icons" (arrows, lock, badge, stars, hearts) and "UI/Overlays" (the damage flash).
// Stretchable pieces carry an "inset" anchor: the border to keep when slicing in nine.
#pragma once

#include "asset_catalogue.hpp"

namespace grim::art {

class UiArt {
  public:
    void Generate(AssetCatalogue& catalogue) const;
};

}  // namespace grim::art
