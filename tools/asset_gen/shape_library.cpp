/*
 * Computes the outlines of symbols around a point, without drawing them. Most take a centre c and
 * a scale s that multiplies every offset, with y pointing down, so negative offsets lie above the
 * centre. Curved symbols come back as Path and straight-edged ones as Polygon; only the latter can
 * be clipped or given a shadow band by Painter.
 */
#include "shape_library.hpp"

#include <cmath>

namespace grim::art {

// Starts at the bottom tip, climbs the left lobe to the notch and returns down the right one. The
// second curve mirrors the first with its control points in reverse order, so change both
// together.
Path ShapeLibrary::Heart(Vec2 c, double s) {
    Path h;
    h.MoveTo(c.x, c.y + 22 * s)
        .CubicTo(c.x - 36 * s, c.y - 2 * s, c.x - 22 * s, c.y - 32 * s, c.x, c.y - 14 * s)
        .CubicTo(c.x + 22 * s, c.y - 32 * s, c.x + 36 * s, c.y - 2 * s, c.x, c.y + 22 * s)
        .Close();
    return h;
}

// The last curve ends at c itself, and Close draws the straight edge from there up to the tip.
Path ShapeLibrary::Flame(Vec2 c, double s) {
    Path f;
    f.MoveTo(c.x, c.y - 30 * s)
        .QuadTo(c.x + 28 * s, c.y - 4 * s, c.x + 19 * s, c.y + 17 * s)
        .QuadTo(c.x + 10 * s, c.y + 30 * s, c.x, c.y + 30 * s)
        .QuadTo(c.x - 21 * s, c.y + 30 * s, c.x - 21 * s, c.y + 10 * s)
        .QuadTo(c.x - 21 * s, c.y - 7 * s, c.x - 7 * s, c.y - 14 * s)
        .QuadTo(c.x - 7 * s, c.y - 3 * s, c.x, c.y)
        .Close();
    return f;
}

// The last curve already returns to the tip; Close makes the outline join there rather than end in
// two loose line ends.
Path ShapeLibrary::Drop(Vec2 c, double s) {
    Path d;
    d.MoveTo(c.x, c.y - 30 * s)
        .QuadTo(c.x + 24 * s, c.y + 3 * s, c.x + 21 * s, c.y + 14 * s)
        .QuadTo(c.x + 14 * s, c.y + 30 * s, c.x, c.y + 30 * s)
        .QuadTo(c.x - 14 * s, c.y + 30 * s, c.x - 21 * s, c.y + 14 * s)
        .QuadTo(c.x - 24 * s, c.y + 3 * s, c.x, c.y - 30 * s)
        .Close();
    return d;
}

// The two inner corners make this concave: it can be clipped, but cannot serve as the convex
// `clip` of ClippedTo.
Polygon ShapeLibrary::Lightning(Vec2 c, double s) {
    return Polygon({{c.x + 6 * s, c.y - 30 * s},
                    {c.x - 16 * s, c.y + 4 * s},
                    {c.x - 1 * s, c.y + 4 * s},
                    {c.x - 8 * s, c.y + 30 * s},
                    {c.x + 16 * s, c.y - 6 * s},
                    {c.x + 1 * s, c.y - 6 * s}});
}

// Returns a single arm, pointing up at 0 and turned by `arm` degrees about c. A whole flake takes
// several calls, for example six at steps of 60.
Polygon ShapeLibrary::Snowflake(Vec2 c, double s, double arm) {
    return Polygon::Capsule(c, c + Vec2{0, -28 * s}.Rotated(arm), 3.5 * s, 3.5 * s, 4);
}

Polygon ShapeLibrary::Arrow(Vec2 from, Vec2 to, double width) {
    const Vec2 d = to - from;
    const double len = d.Length();
    if (len < 1e-6) return {};
    const Vec2 u = d * (1.0 / len), n{-u.y, u.x};
    // The head is at most half the length, so a short arrow keeps some shaft. From (0, 0) to (100,
    // 0) with width 10 the head is 16 long and 20 across; at length 20 it shrinks to 10 long.
    const double head = std::min(len * 0.5, width * 1.6);
    const Vec2 neck = to - u * head;
    return Polygon({from + n * (width / 2), neck + n * (width / 2), neck + n * width, to,
                    neck - n * width, neck - n * (width / 2), from - n * (width / 2)});
}

Polygon ShapeLibrary::Gear(Vec2 c, double r, int teeth) {
    Polygon g;
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = 2 * M_PI * i / (teeth * 4);
        // Each tooth takes four points, two on the outer radius and two at 0.78 of it, with
        // sloping flanks between. Eight teeth give 32 points, 11.25 degrees apart.
        const double rr = (i % 4 == 0 || i % 4 == 1) ? r : r * 0.78;
        g.Add({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
    }
    return g;
}

Path ShapeLibrary::Shield(Vec2 c, double s) {
    Path p;
    p.MoveTo(c.x, c.y - 30 * s)
        .QuadTo(c.x + 14 * s, c.y - 22 * s, c.x + 26 * s, c.y - 22 * s)
        .QuadTo(c.x + 26 * s, c.y + 14 * s, c.x, c.y + 30 * s)
        .QuadTo(c.x - 26 * s, c.y + 14 * s, c.x - 26 * s, c.y - 22 * s)
        .QuadTo(c.x - 14 * s, c.y - 22 * s, c.x, c.y - 30 * s)
        .Close();
    return p;
}

// `size` is the full span and `t` the thickness of the bars. Keep t below size: when they are
// equal the arms vanish and a square is left.
Polygon ShapeLibrary::Plus(Vec2 c, double size, double t) {
    const double a = size / 2, b = t / 2;
    return Polygon({{c.x - b, c.y - a},
                    {c.x + b, c.y - a},
                    {c.x + b, c.y - b},
                    {c.x + a, c.y - b},
                    {c.x + a, c.y + b},
                    {c.x + b, c.y + b},
                    {c.x + b, c.y + a},
                    {c.x - b, c.y + a},
                    {c.x - b, c.y + b},
                    {c.x - a, c.y + b},
                    {c.x - a, c.y - b},
                    {c.x - b, c.y - b}});
}

// The arms keep their length, so `size` is measured along the diagonals.
Polygon ShapeLibrary::Cross(Vec2 c, double size, double t) {
    return Plus(c, size, t).Rotated(45, c);
}

// Points up. The feet are t wide and the inner peak sits 1.2 * t below the outer one; t must stay
// under w / 2, where the inner corners of the feet would meet.
Polygon ShapeLibrary::Chevron(Vec2 c, double w, double h, double t) {
    return Polygon({{c.x - w / 2, c.y + h / 2},
                    {c.x, c.y - h / 2},
                    {c.x + w / 2, c.y + h / 2},
                    {c.x + w / 2 - t, c.y + h / 2},
                    {c.x, c.y - h / 2 + t * 1.2},
                    {c.x - w / 2 + t, c.y + h / 2}});
}

Polygon ShapeLibrary::BulletShape(Vec2 c, double s) {
    Polygon b;
    b.Add({c.x - 8 * s, c.y + 26 * s});
    b.Add({c.x - 8 * s, c.y - 10 * s});
    // Only the inner points of the nose are added here, since i = 0 and i = 8 would repeat the
    // shoulder points added before and after. At i = 4 the tip is at -10 - 16 = -26, which
    // balances the base at +26.
    for (int i = 1; i < 8; ++i) {
        const double a = M_PI + M_PI * i / 8;
        b.Add({c.x + 8 * s * std::cos(a), c.y - 10 * s + 16 * s * std::sin(a)});
    }
    b.Add({c.x + 8 * s, c.y - 10 * s});
    b.Add({c.x + 8 * s, c.y + 26 * s});
    return b;
}

// Both circles run the same way round, so the inner one is a hole only under the even-odd fill
// rule; a nonzero fill gives a full disc.
Path ShapeLibrary::Ring(Vec2 c, double outer, double inner) {
    Path r;
    r.AddPolygon(Polygon::Circle(c.x, c.y, outer, 40))
        .AddPolygon(Polygon::Circle(c.x, c.y, inner, 40));
    return r;
}

// The waist is 6 * s wide, so the two halves stay one polygon instead of touching at a point.
Polygon ShapeLibrary::Hourglass(Vec2 c, double s) {
    return Polygon({{c.x - 18 * s, c.y - 28 * s},
                    {c.x + 18 * s, c.y - 28 * s},
                    {c.x + 3 * s, c.y},
                    {c.x + 18 * s, c.y + 28 * s},
                    {c.x - 18 * s, c.y + 28 * s},
                    {c.x - 3 * s, c.y}});
}

// Laid out upright with the jaws at the top, then turned about c, so the offsets are easiest to
// edit as if unrotated.
Polygon ShapeLibrary::Wrench(Vec2 c, double s) {
    Polygon w({{c.x - 5 * s, c.y - 8 * s},
               {c.x - 14 * s, c.y - 18 * s},
               {c.x - 8 * s, c.y - 28 * s},
               {c.x - 2 * s, c.y - 20 * s},
               {c.x + 4 * s, c.y - 20 * s},
               {c.x + 8 * s, c.y - 28 * s},
               {c.x + 14 * s, c.y - 18 * s},
               {c.x + 5 * s, c.y - 8 * s},
               {c.x + 5 * s, c.y + 26 * s},
               {c.x - 5 * s, c.y + 26 * s}});
    return w.Rotated(-40, c);
}

Polygon ShapeLibrary::Tag(Vec2 c, double s) {
    return Polygon({{c.x - 26 * s, c.y - 14 * s},
                    {c.x + 10 * s, c.y - 14 * s},
                    {c.x + 28 * s, c.y},
                    {c.x + 10 * s, c.y + 14 * s},
                    {c.x - 26 * s, c.y + 14 * s}})
        .Rotated(-30, c);
}

// The upright shape reaches 30 * s above c but only 4 * s below, so the final turn swings it to
// one side of c.
Polygon ShapeLibrary::Knife(Vec2 c, double s) {
    return Polygon({{c.x - 4 * s, c.y + 4 * s},
                    {c.x - 4 * s, c.y - 22 * s},
                    {c.x + 2 * s, c.y - 30 * s},
                    {c.x + 6 * s, c.y - 20 * s},
                    {c.x + 6 * s, c.y + 4 * s}})
        .Rotated(35, c);
}

}  // namespace grim::art
