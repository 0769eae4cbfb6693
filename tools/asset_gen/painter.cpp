/*
 * Turns shapes into styled elements of one SvgDocument. Later elements cover earlier ones, so the
 * order of calls inside a method is the layering: fill, then shadow, then outline. Inside,
 * ShadeBand and Shine first cut polygons with ClippedTo and draw nothing when fewer than three
 * points remain.
 */
#include "painter.hpp"

#include <algorithm>

namespace grim::art {

void Painter::Shape(const Polygon& p, Color fill, ShadeSide side, double shade) {
    Flat(p, fill);
    if (side != ShadeSide::None) ShadeBand(p, side, shade, palette::kShadow);
    Outline(p);
}

// A Path holds only finished text, with no points to clip, so it gets fill and outline in one
// element and no shadow band.
void Painter::Shape(const Path& p, Color fill) {
    doc_.Draw(p, Style::Outlined(fill, palette::kOutline, outline_));
}

void Painter::Flat(const Polygon& p, Paint fill) {
    doc_.Draw(p, Style::Fill(fill));
}

void Painter::Flat(const Path& p, Paint fill) {
    doc_.Draw(p, Style::Fill(fill));
}

void Painter::Outline(const Polygon& p) {
    doc_.Draw(p, Style::Stroke(palette::kOutline, outline_));
}

void Painter::Outline(const Path& p) {
    doc_.Draw(p, Style::Stroke(palette::kOutline, outline_));
}

void Painter::Inside(const Polygon& inside, const Polygon& decoration, Paint fill) {
    const Polygon clipped = decoration.ClippedTo(inside);
    if (!clipped.Empty()) Flat(clipped, fill);
}

// The band reaches at least a pixel past the box on its outer sides, so only its inner edge cuts
// the shape. For Rect(44, 60, 12, 98), Right and 0.35 it starts at x = 56 - 4.2 = 51.8, and the
// shadow fills 51.8 to 56.
void Painter::ShadeBand(const Polygon& p, ShadeSide side, double fraction, Color shadow) {
    auto [lo, hi] = p.Bounds();
    const double w = hi.x - lo.x, h = hi.y - lo.y;
    Polygon band;
    switch (side) {
        case ShadeSide::Bottom:
            band = Polygon::Rect(lo.x - 1, hi.y - h * fraction, w + 2, h + 1);
            break;
        case ShadeSide::Top:
            band = Polygon::Rect(lo.x - 1, lo.y - 1, w + 2, h * fraction + 1);
            break;
        case ShadeSide::Right:
            band = Polygon::Rect(hi.x - w * fraction, lo.y - 1, w + 1, h + 2);
            break;
        case ShadeSide::Left:
            band = Polygon::Rect(lo.x - 1, lo.y - 1, w * fraction + 1, h + 2);
            break;
        case ShadeSide::None:
            return;
    }
    // The band is convex and the shape may not be: clip the shape to the band.
    const Polygon clipped = p.ClippedTo(band);
    if (!clipped.Empty()) Flat(clipped, shadow);
}

void Painter::Shine(const Polygon& p, double size) {
    auto [lo, hi] = p.Bounds();
    const double w = hi.x - lo.x, h = hi.y - lo.y;
    // Taking the shorter side keeps the spot small on long thin shapes. A circle of radius 44 with
    // size 0.2 gives r = 88 * 0.2 = 17.6.
    const double r = std::min(w, h) * size;
    const Polygon spot = Polygon::Ellipse(lo.x + w * 0.3, lo.y + h * 0.27, r * 1.2, r * 0.7, 16)
                             .Rotated(-30, {lo.x + w * 0.3, lo.y + h * 0.27});
    // The spot is convex, the shape may not be: keep the shape's part inside the spot.
    const Polygon clipped = p.ClippedTo(spot);
    if (!clipped.Empty()) Flat(clipped, palette::kHighlight);
}

void Painter::Line(const std::vector<Vec2>& points, Paint color, double width) {
    doc_.Polyline(points, Style::Stroke(color, width));
}

void Painter::OutlinedStroke(const Path& path, Paint color, double width) {
    // The dark stroke goes first and shows 0.75 of outline_ on each side: with outline_ 4 and
    // width 10 it is 16 wide, leaving 3 a side.
    doc_.Draw(path, Style::Stroke(palette::kOutline, width + outline_ * 1.5));
    doc_.Draw(path, Style::Stroke(color, width));
}

void Painter::Dot(Vec2 c, double r, Paint color, bool outlined) {
    if (outlined)
        doc_.Circle(c, r, Style::Outlined(color, palette::kOutline, outline_));
    else
        doc_.Circle(c, r, Style::Fill(color));
}

}  // namespace grim::art
