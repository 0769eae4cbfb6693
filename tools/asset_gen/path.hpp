// Builds the "d" text of an SVG path.
#pragma once

#include <string>

#include "polygon.hpp"
#include "vec2.hpp"

namespace grim::art {

class Path {
  public:
    Path& MoveTo(double x, double y);
    Path& LineTo(double x, double y);
    Path& QuadTo(double cx, double cy, double x, double y);
    Path& CubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    // Elliptical arc to (x, y), as the SVG "A" command.
    Path& ArcTo(double rx, double ry, double rotation, bool large, bool sweep, double x, double y);
    Path& Close();
    Path& MoveTo(Vec2 p) { return MoveTo(p.x, p.y); }
    Path& LineTo(Vec2 p) { return LineTo(p.x, p.y); }

    // Appends a closed polygon as its own sub-path.
    Path& AddPolygon(const Polygon& polygon);

    static Path FromPolygon(const Polygon& polygon) { return Path().AddPolygon(polygon); }

    const std::string& Data() const { return d_; }
    bool Empty() const { return d_.empty(); }

  private:
    void Command(char c);
    void Number(double v);

    std::string d_;
};

}  // namespace grim::art
