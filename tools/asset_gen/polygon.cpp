/*
 * Builds outlines as lists of points and derives new outlines from them, leaving the source
 * polygon untouched. The last point joins back to the first without being repeated, which is why
 * the loops over edges wrap their index with a modulo. ClippedTo relies on SignedArea to learn
 * which way the clip polygon winds.
 */
#include "polygon.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace grim::art {

Polygon Polygon::Rect(double x, double y, double w, double h) {
    return Polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

Polygon Polygon::RoundRect(double x, double y, double w, double h, double r, int steps) {
    // The radius is held to half the shorter side so that neighbouring corners cannot overlap;
    // zero or less falls back to square corners.
    r = std::min({r, w / 2, h / 2});
    if (r <= 0) return Rect(x, y, w, h);
    Polygon p;
    const Vec2 centres[4] = {
        {x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    for (int c = 0; c < 4; ++c) {
        // Corners run from top right through bottom right and bottom left to top left, matching
        // centres. With y pointing down, -90 degrees is up, so corner 0 goes from the top edge to
        // the right edge. Both ends of each arc are added: steps = 4 gives 20 points.
        const double start = -90 + 90 * c;
        for (int i = 0; i <= steps; ++i) {
            const double a = (start + 90.0 * i / steps) * M_PI / 180.0;
            p.Add({centres[c].x + r * std::cos(a), centres[c].y + r * std::sin(a)});
        }
    }
    return p;
}

Polygon Polygon::Ellipse(double cx, double cy, double rx, double ry, int segments) {
    Polygon p;
    for (int i = 0; i < segments; ++i) {
        const double a = 2 * M_PI * i / segments;
        p.Add({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return p;
}

Polygon Polygon::Star(double cx, double cy, double outer, double inner, int points,
                      double rotationDeg) {
    Polygon p;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and inner corners alternate, 180 / points degrees apart: five tips make ten points,
        // 36 degrees from each other.
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = (rotationDeg + 180.0 * i / points) * M_PI / 180.0;
        p.Add({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

Polygon Polygon::Trapezoid(double x0, double x1, double y0, double x2, double x3, double y1) {
    return Polygon({{x0, y0}, {x1, y0}, {x3, y1}, {x2, y1}});
}

// Two arcs joined by the tangent lines. Equal radii give phi = 90 degrees and two half circles; ra
// = 10, rb = 5 and len = 10 give acos(0.5) = 60, so b gets 120 degrees and a gets 240. The clamp
// keeps acos defined when one circle contains the other, and coincident centres, which have no
// axis, yield the larger circle.
Polygon Polygon::Capsule(Vec2 a, Vec2 b, double ra, double rb, int segments) {
    const Vec2 d = b - a;
    const double len = d.Length();
    if (len < 1e-6) return Circle(a.x, a.y, std::max(ra, rb), segments * 2);
    const double base = std::atan2(d.y, d.x);
    // Tangent lines of two circles: the angle between the axis and the touching radius.
    const double phi = std::acos(std::clamp((ra - rb) / len, -1.0, 1.0));
    Polygon p;
    for (int i = 0; i <= segments; ++i) {  // around b, from one tangent to the other
        const double t = base - phi + 2 * phi * i / segments;
        p.Add({b.x + rb * std::cos(t), b.y + rb * std::sin(t)});
    }
    for (int i = 0; i <= segments; ++i) {  // around a, the far side
        const double t = base + phi + (2 * M_PI - 2 * phi) * i / segments;
        p.Add({a.x + ra * std::cos(t), a.y + ra * std::sin(t)});
    }
    return p;
}

Polygon Polygon::Translated(Vec2 d) const {
    Polygon p;
    for (Vec2 v : points_) p.Add(v + d);
    return p;
}

Polygon Polygon::Scaled(double sx, double sy, Vec2 about) const {
    Polygon p;
    for (Vec2 v : points_) p.Add({about.x + (v.x - about.x) * sx, about.y + (v.y - about.y) * sy});
    return p;
}

Polygon Polygon::Rotated(double degrees, Vec2 about) const {
    Polygon p;
    for (Vec2 v : points_) p.Add(about + (v - about).Rotated(degrees));
    return p;
}

// Scales each point's distance from the mean of the points by a factor between 1 - amount and 1 +
// amount, as the wave weights add up to 1. The waves make two and three whole turns, so the
// outline meets itself without a jump; the seed only shifts their phase.
Polygon Polygon::Wobbled(double amount, unsigned seed) const {
    if (points_.empty()) return *this;
    Vec2 c{};
    for (Vec2 v : points_) c = c + v;
    c = c * (1.0 / points_.size());
    Polygon p;
    for (size_t i = 0; i < points_.size(); ++i) {
        // Two low-frequency waves around the outline: smooth, not noisy.
        const double t = 2 * M_PI * i / points_.size();
        const double k = 1 + amount * (0.6 * std::sin(2 * t + seed * 1.7) +
                                       0.4 * std::sin(3 * t + seed * 0.9 + 1.3));
        p.Add(c + (points_[i] - c) * k);
    }
    return p;
}

double Polygon::SignedArea() const {
    double a = 0;
    for (size_t i = 0; i < points_.size(); ++i) {
        const Vec2 p = points_[i], q = points_[(i + 1) % points_.size()];
        a += p.Cross(q);
    }
    return a / 2;
}

// With no points the box stays inverted, lo at the largest double and hi at its negative.
std::pair<Vec2, Vec2> Polygon::Bounds() const {
    Vec2 lo{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    Vec2 hi{-lo.x, -lo.y};
    for (Vec2 v : points_) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    return {lo, hi};
}

// Cuts the outline by each edge of `clip` in turn, passing the remainder on to the next. A concave
// outline that falls into several pieces still comes back as one polygon, its pieces linked along
// the cutting edge. The result can have fewer than three points, so test Empty before drawing it.
Polygon Polygon::ClippedTo(const Polygon& clip) const {
    if (Empty() || clip.Empty()) return {};
    // Multiplying by the winding sign lets `clip` run either way round.
    const double orientation = clip.SignedArea() >= 0 ? 1.0 : -1.0;
    std::vector<Vec2> output = points_;
    const auto& c = clip.points_;
    for (size_t i = 0; i < c.size() && !output.empty(); ++i) {
        const Vec2 a = c[i], b = c[(i + 1) % c.size()];
        auto inside = [&](Vec2 p) { return orientation * (b - a).Cross(p - a) >= 0; };
        auto cut = [&](Vec2 p, Vec2 q) {
            const double d1 = (b - a).Cross(p - a), d2 = (b - a).Cross(q - a);
            // The distances have different signs or one is zero, never both, because cut is called
            // only for ends on opposite sides; the divisor is therefore not zero. With d1 = 3 and
            // d2 = -1 the cut lies at t = 0.75.
            const double t = d1 / (d1 - d2);
            return p + (q - p) * t;
        };
        std::vector<Vec2> input;
        input.swap(output);
        for (size_t j = 0; j < input.size(); ++j) {
            const Vec2 p = input[j], q = input[(j + 1) % input.size()];
            const bool pin = inside(p), qin = inside(q);
            // The kept point goes before the crossing, which preserves the order of the outline.
            if (pin) output.push_back(p);
            if (pin != qin) output.push_back(cut(p, q));
        }
    }
    return Polygon(std::move(output));
}

}  // namespace grim::art
