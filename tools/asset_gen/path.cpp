/*
 * Appends SVG path commands to one string, each a letter followed by its space-separated numbers,
 * such as M 1 2.5 L 4 0. The public calls return the path itself so that they can be chained.
 */
#include "path.hpp"

#include "number_format.hpp"

namespace grim::art {

void Path::Command(char c) {
    if (!d_.empty()) d_ += ' ';
    d_ += c;
}

void Path::Number(double v) {
    d_ += ' ';
    d_ += FormatNumber(v);
}

Path& Path::MoveTo(double x, double y) {
    Command('M');
    Number(x);
    Number(y);
    return *this;
}

Path& Path::LineTo(double x, double y) {
    Command('L');
    Number(x);
    Number(y);
    return *this;
}

Path& Path::QuadTo(double cx, double cy, double x, double y) {
    Command('Q');
    for (double v : {cx, cy, x, y}) Number(v);
    return *this;
}

Path& Path::CubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    Command('C');
    for (double v : {c1x, c1y, c2x, c2y, x, y}) Number(v);
    return *this;
}

Path& Path::ArcTo(double rx, double ry, double rotation, bool large, bool sweep, double x,
                  double y) {
    Command('A');
    // The two flags pass through Number as well; FormatNumber trims 1.00 to the bare 1 that the
    // arc syntax requires.
    for (double v : {rx, ry, rotation, large ? 1.0 : 0.0, sweep ? 1.0 : 0.0, x, y}) Number(v);
    return *this;
}

Path& Path::Close() {
    Command('Z');
    return *this;
}

Path& Path::AddPolygon(const Polygon& polygon) {
    const auto& pts = polygon.Points();
    // Fewer than three points leave the path unchanged. The last point need not repeat the first,
    // since Close draws that side.
    if (pts.size() < 3) return *this;
    MoveTo(pts[0]);
    for (size_t i = 1; i < pts.size(); ++i) LineTo(pts[i]);
    return Close();
}

}  // namespace grim::art
