#include "app_icon_art.hpp"

#include "painter.hpp"
#include "totem_art.hpp"

namespace grim::art {

SvgDocument AppIconArt::Draw() {
    constexpr double s = kSize;
    SvgDocument doc(kSize, kSize);
    Painter p(doc);
    // The tile: dusk sky with a low moon, so the totem's outline reads at 16 pixels too.
    const Polygon tile = Polygon::RoundRect(8, 8, s - 16, s - 16, 40);
    p.Flat(tile, doc.LinearGradient({0, 8}, {0, s - 8},
                                    {{0, H("#2c2350")}, {0.6, H("#8a3a5a")}, {1, H("#e8864a")}}));
    p.Flat(Polygon::Ellipse(s * 0.5, s * 0.44, 78, 78, 48), H("#f6e2a8").WithAlpha(0.9));
    // The hill the totem stands on, kept inside the tile's rounded corners.
    p.Flat(Polygon::RoundRect(8, s - 62, s - 16, 54, 40), H("#3a5a2a"));
    p.Flat(Polygon::Ellipse(s * 0.5, s - 58, 104, 20, 40), H("#4a7a34"));
    // The totem, scaled to stand from the hill to near the tile's top.
    constexpr double scale = 0.68;
    const double w = TotemArt::kWidth * scale, h = TotemArt::kHeight * scale;
    doc.BeginGroup(SvgDocument::Translate((s - w) / 2, s - 52 - h) + " " +
                   SvgDocument::Scale(scale, scale));
    TotemArt::Draw(doc, 0);
    doc.EndGroup();
    p.Outline(tile);
    return doc;
}

}  // namespace grim::art
