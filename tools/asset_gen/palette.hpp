// Colours and line widths shared by every picture, so the whole game reads as one style.
#pragma once

#include "color.hpp"

namespace grim::art::palette {

inline constexpr Color kOutline{43, 34, 51};
inline constexpr double kOutlineWidth = 4.0;  // at 100 px per world unit
inline constexpr double kThinLine = 2.5;
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{20, 16, 24};
inline constexpr Color kShadow{0, 0, 0, 0.22};
inline constexpr Color kHighlight{255, 255, 255, 0.35};
inline constexpr Color kMetal{150, 158, 170};
inline constexpr Color kDarkMetal{78, 84, 96};
inline constexpr Color kBrass{214, 170, 70};
inline constexpr Color kWood{156, 102, 58};
inline constexpr Color kGold{246, 196, 48};
inline constexpr Color kRed{224, 68, 62};
inline constexpr Color kGreen{92, 186, 92};
inline constexpr Color kBlue{70, 140, 230};
inline constexpr Color kIce{150, 220, 255};
inline constexpr Color kFire{255, 130, 40};
inline constexpr Color kPoison{150, 220, 60};

}  // namespace grim::art::palette
