// One SVG picture under construction. Only the features the game's SVG loader draws are offered:
// paths and basic shapes, linear and radial gradients, groups with transforms, opacity.
// No text, clip paths, masks, filters or <use>.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "path.hpp"
#include "polygon.hpp"
#include "style.hpp"

namespace grim::art {

using GradientStops = std::vector<std::pair<double, Color>>;

class SvgDocument {
  public:
    SvgDocument(int width, int height) : width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Gradients in picture coordinates; the returned paint can be used as fill or stroke.
    Paint LinearGradient(Vec2 from, Vec2 to, const GradientStops& stops);
    Paint RadialGradient(Vec2 centre, double radius, const GradientStops& stops);

    void Draw(const Path& path, const Style& style);
    void Draw(const Polygon& polygon, const Style& style);
    void Rect(double x, double y, double w, double h, double radius, const Style& style);
    void Circle(Vec2 c, double r, const Style& style);
    void Ellipse(Vec2 c, double rx, double ry, const Style& style);
    void Line(Vec2 a, Vec2 b, const Style& style);
    void Polyline(const std::vector<Vec2>& points, const Style& style);

    // Groups nest; every BeginGroup needs its EndGroup before Text() is asked for.
    void BeginGroup(const std::string& transform, double opacity = 1.0);
    void EndGroup();
    static std::string Translate(double x, double y);
    static std::string Rotate(double degrees, double cx, double cy);
    static std::string Scale(double sx, double sy);

    // The finished document text.
    std::string Text() const;

  private:
    void Element(const std::string& tag, const std::string& attributes, const Style& style);
    std::string NextId();

    int width_;
    int height_;
    int nextId_ = 0;
    int depth_ = 0;
    std::string defs_;
    std::string body_;
};

}  // namespace grim::art
