// A 2D point or direction in sprite pixels (y grows downwards, as in SVG).
#pragma once

#include <cmath>

namespace grim::art {

struct Vec2 {
    double x = 0;
    double y = 0;

    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(double s) const { return {x * s, y * s}; }
    double Cross(Vec2 o) const { return x * o.y - y * o.x; }
    double Length() const { return std::sqrt(x * x + y * y); }
    Vec2 Rotated(double degrees) const {
        const double r = degrees * M_PI / 180.0;
        return {x * std::cos(r) - y * std::sin(r), x * std::sin(r) + y * std::cos(r)};
    }
};

}  // namespace grim::art
