// The drawing idioms every picture shares: a flat fill, one shadow band on the side away from
// the light (top left), a soft highlight, and a dark outline on top.
#pragma once

#include <vector>

#include "palette.hpp"
#include "svg_document.hpp"

namespace grim::art {

enum class ShadeSide { Bottom, Right, Left, Top, None };

class Painter {
  public:
    explicit Painter(SvgDocument& doc, double outline = palette::kOutlineWidth)
        : doc_(doc), outline_(outline) {}

    SvgDocument& Doc() { return doc_; }
    double OutlineWidth() const { return outline_; }

    // Fill, shadow band covering `shade` of the shape's extent on `side`, outline.
    void Shape(const Polygon& p, Color fill, ShadeSide side = ShadeSide::Bottom,
               double shade = 0.35);
    void Shape(const Path& p, Color fill);
    void Flat(const Polygon& p, Paint fill);
    void Flat(const Path& p, Paint fill);
    void Outline(const Polygon& p);
    void Outline(const Path& p);
    // Draws `decoration` only where it lies inside the convex `inside`.
    void Inside(const Polygon& inside, const Polygon& decoration, Paint fill);
    // A darker band of `p` on `side`, without outline (for shapes already drawn).
    void ShadeBand(const Polygon& p, ShadeSide side, double fraction, Color shadow);
    // A small rounded highlight near the top-left of the shape's box.
    void Shine(const Polygon& p, double size = 0.18);
    void Line(const std::vector<Vec2>& points, Paint color, double width);
    // A line of `width` in `color` along `path`, with the dark outline around it.
    void OutlinedStroke(const Path& path, Paint color, double width);
    void Dot(Vec2 c, double r, Paint color, bool outlined = false);

  private:
    SvgDocument& doc_;
    double outline_;
};

}  // namespace grim::art
