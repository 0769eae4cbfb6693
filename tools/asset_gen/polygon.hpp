// A closed polygon in sprite pixels. Camouflages and clothing patterns are clipped to the
// parts they decorate here, because the SVG loader of the game has no clip paths.
#pragma once

#include <vector>

#include "vec2.hpp"

namespace grim::art {

class Polygon {
  public:
    Polygon() = default;
    explicit Polygon(std::vector<Vec2> points) : points_(std::move(points)) {}

    static Polygon Rect(double x, double y, double w, double h);
    // Corners rounded with radius r, each corner approximated by `steps` segments.
    static Polygon RoundRect(double x, double y, double w, double h, double r, int steps = 4);
    static Polygon Ellipse(double cx, double cy, double rx, double ry, int segments = 24);
    static Polygon Circle(double cx, double cy, double r, int segments = 24) {
        return Ellipse(cx, cy, r, r, segments);
    }
    // Regular star with `points` tips.
    static Polygon Star(double cx, double cy, double outer, double inner, int points,
                        double rotationDeg = -90);
    // A trapezoid: top edge from x0 to x1 at y0, bottom edge from x2 to x3 at y1.
    static Polygon Trapezoid(double x0, double x1, double y0, double x2, double x3, double y1);
    // The convex hull of a circle of radius ra at a and one of radius rb at b: limbs, bones.
    static Polygon Capsule(Vec2 a, Vec2 b, double ra, double rb, int segments = 10);

    const std::vector<Vec2>& Points() const { return points_; }
    bool Empty() const { return points_.size() < 3; }
    void Add(Vec2 p) { points_.push_back(p); }

    Polygon Translated(Vec2 d) const;
    Polygon Scaled(double sx, double sy, Vec2 about = {}) const;
    Polygon Rotated(double degrees, Vec2 about = {}) const;
    // Moves every point radially by a random-looking but fixed amount, for organic shapes.
    Polygon Wobbled(double amount, unsigned seed) const;

    double SignedArea() const;
    // Bounding box as (min, max).
    std::pair<Vec2, Vec2> Bounds() const;

    // Sutherland-Hodgman: the part of this polygon inside the convex polygon `clip`.
    Polygon ClippedTo(const Polygon& clip) const;

  private:
    std::vector<Vec2> points_;
};

}  // namespace grim::art
