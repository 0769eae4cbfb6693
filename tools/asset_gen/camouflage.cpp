/*
 * Covers a group of convex parts with one camouflage that runs on unbroken from part to part.
 * Paint takes the bounds of the whole area, chooses a base fill, and has Pattern lay out coloured
 * shapes over those bounds once. It then fills each part and clips the same list of shapes into
 * it. The number of the camouflage ties three places together: the name table, the base colours
 * and the cases in Pattern must keep the same order.
 */
#include "camouflage.hpp"

#include <cmath>

#include "random.hpp"

namespace grim::art {

namespace {

// One unclipped pattern shape with its flat colour. The list order is the paint order, so later
// blots cover earlier ones.
struct Blot {
    Polygon shape;
    Color color;
};

// Pattern shapes over the box; each is later clipped to every part.
std::vector<Blot> Pattern(int camo, Vec2 lo, Vec2 hi, double s, Random& rng) {
    std::vector<Blot> out;
    const double w = hi.x - lo.x, h = hi.y - lo.y;
    // Scatters n wobbly ellipses, each 50 to 90 percent as high as it is wide. The radii are given
    // at scale 1.
    auto blobs = [&](int n, double rmin, double rmax, std::initializer_list<const char*> colors) {
        std::vector<Color> cs;
        for (const char* c : colors) cs.push_back(H(c));
        for (int i = 0; i < n; ++i) {
            const double rx = rng.Real(rmin, rmax) * s, ry = rx * rng.Real(0.5, 0.9);
            // The turn is around the middle of the box, not the blob's own centre, so it also
            // moves the blob. One that lands outside is simply clipped away later.
            const Polygon p =
                Polygon::Ellipse(rng.Real(lo.x, hi.x), rng.Real(lo.y, hi.y), rx, ry, 18)
                    .Wobbled(0.25, static_cast<unsigned>(rng.Int(0, 1000)))
                    .Rotated(rng.Real(-40, 40), {lo.x + w / 2, lo.y + h / 2});
            // Colours are taken in rotation: with two colours, blobs 0, 2, 4 get the first and 1,
            // 3, 5 the second.
            out.push_back({p, cs[i % cs.size()]});
        }
    };
    // Four-pointed sparkles. The first radius varies and the second is fixed: r = 3 at scale 1
    // gives 1.8 to 3.6 against 1.2.
    auto stars = [&](int n, const char* color, double r) {
        for (int i = 0; i < n; ++i) {
            const double x = rng.Real(lo.x, hi.x), y = rng.Real(lo.y, hi.y);
            out.push_back(
                {Polygon::Star(x, y, r * s * rng.Real(0.6, 1.2), r * s * 0.4, 4, 0), H(color)});
        }
    };
    // Number of features for the box, one per 900 square pixels at scale 1. A 300 by 90 box gives
    // 30; at scale 2 it gives 7, since each feature covers four times the area. Small boxes still
    // get one. The scale must be above zero: it divides here and is the step of several loops
    // below.
    const int area = std::max(1, static_cast<int>(w * h / (s * s * 900)));
    switch (camo) {
        case 1:
            blobs(area, 8, 14, {"#2b2e34", "#474a52"});
            break;
        // Cases 2 to 4 are one stripe in different colours. In a box 100 high it runs from 55 to
        // 67 below the top.
        case 2:
            out.push_back({Polygon::Rect(lo.x, lo.y + h * 0.55, w, h * 0.12), H("#8e2222")});
            break;
        case 3:
            out.push_back({Polygon::Rect(lo.x, lo.y + h * 0.55, w, h * 0.12), H("#34702f")});
            break;
        case 4:
            out.push_back({Polygon::Rect(lo.x, lo.y + h * 0.55, w, h * 0.12), H("#c4c8ce")});
            break;
        case 5:
            blobs(area * 3, 7, 13, {"#3e4a22", "#7a5a34", "#1f2418", "#8a9a4a"});
            break;
        case 6:
            blobs(area * 2, 7, 12, {"#b8c4cc", "#8a96a0", "#ffffff"});
            break;
        case 7:
            blobs(area * 2, 8, 14, {"#a8814a", "#e8d2a0", "#7a5a32"});
            break;
        case 8: {  // digital: squares on a grid
            // Each cell is filled with a chance of 45 percent; the others let the base colour
            // through.
            const double cell = 6 * s;
            const char* cs[3] = {"#3a4a6a", "#8a9aba", "#2a3448"};
            for (double y = lo.y; y < hi.y; y += cell)
                for (double x = lo.x; x < hi.x; x += cell)
                    if (rng.Chance(0.45))
                        out.push_back({Polygon::Rect(x, y, cell, cell), H(cs[rng.Int(0, 2)])});
            break;
        }
        case 9: {  // lava: glowing cracks
            for (int i = 0; i < area * 2; ++i) {
                Vec2 p{rng.Real(lo.x, hi.x), rng.Real(lo.y, hi.y)};
                // A crack is a chain of four tapering pieces, orange and yellow in turn. Each
                // starts where the last one ended, so the crack stays connected.
                for (int k = 0; k < 4; ++k) {
                    const Vec2 q = p + Vec2{rng.Real(-16, 16) * s, rng.Real(-10, 10) * s};
                    const Polygon crack = Polygon::Capsule(p, q, 2.6 * s, 1.4 * s, 4);
                    out.push_back({crack, H(k % 2 ? "#ffd040" : "#ff6a10")});
                    p = q;
                }
            }
            break;
        }
        case 10: {  // ocean waves
            for (double y = lo.y; y < hi.y; y += 9 * s) {
                Polygon wave;
                // The upper edge runs left to right and the lower edge comes back 3.5 * s below
                // it, which closes the ribbon. The 10 pixels of overhang keep the ends out of the
                // box.
                for (double x = lo.x - 10; x <= hi.x + 10; x += 4 * s)
                    wave.Add({x, y + 2.5 * s * std::sin(x / (6 * s))});
                for (double x = hi.x + 10; x >= lo.x - 10; x -= 4 * s)
                    wave.Add({x, y + 3.5 * s + 2.5 * s * std::sin(x / (6 * s))});
                // The row number picks the colour: row 0 is pale, row 1 blue, row 2 pale again.
                out.push_back(
                    {wave, H(static_cast<int>((y - lo.y) / (9 * s)) % 2 ? "#5ab0e0" : "#d8f0ff")});
            }
            break;
        }
        case 11:
            stars(area * 3, "#ffffff", 3);
            // The moon is added after the stars so that it covers those behind it.
            out.push_back(
                {Polygon::Circle(lo.x + w * 0.7, lo.y + h * 0.35, 6 * s, 20), H("#f4f0c0")});
            break;
        case 12: {  // electric bolts
            for (int i = 0; i < area + 1; ++i) {
                Vec2 p{rng.Real(lo.x, hi.x), lo.y - 4};
                // Each step goes down by at least 5 * s, so the bolt is sure to leave the box and
                // end the loop.
                while (p.y < hi.y + 4) {
                    const Vec2 q = p + Vec2{rng.Real(-8, 8) * s, rng.Real(5, 9) * s};
                    out.push_back({Polygon::Capsule(p, q, 2.2 * s, 2.2 * s, 3),
                                   H(i % 2 ? "#ffffff" : "#40e0ff")});
                    p = q;
                }
            }
            break;
        }
        case 13: {  // flames licking up from the bottom
            for (double x = lo.x - 6; x < hi.x + 6; x += 10 * s) {
                const double top = lo.y + h * rng.Real(0.1, 0.5);
                // Each flame is 14 * s wide at the foot but they stand 10 * s apart, so neighbours
                // overlap into one fire. The yellow core is narrower and its tip lies 0.3 * h
                // lower.
                out.push_back(
                    {Polygon({{x - 6 * s, hi.y + 2}, {x + 1 * s, top}, {x + 8 * s, hi.y + 2}}),
                     H("#ff8a1a")});
                out.push_back({Polygon({{x - 2 * s, hi.y + 2},
                                        {x + 2 * s, top + h * 0.3},
                                        {x + 5 * s, hi.y + 2}}),
                               H("#ffd040")});
            }
            break;
        }
        case 14:  // ice shards
            for (int i = 0; i < area * 3; ++i) {
                const Vec2 c{rng.Real(lo.x, hi.x), rng.Real(lo.y, hi.y)};
                const double r = rng.Real(4, 9) * s;
                out.push_back({Polygon({{c.x, c.y - r},
                                        {c.x + r * 0.4, c.y},
                                        {c.x, c.y + r},
                                        {c.x - r * 0.4, c.y}})
                                   .Rotated(rng.Real(-50, 50), c),
                               H(i % 2 ? "#ffffff" : "#8ad0f0")});
            }
            break;
        case 15: {  // dragon scales: rows of half discs
            const double r = 5 * s;
            int row = 0;
            // Odd rows are shifted by one radius, so their scales sit between those of the row
            // above.
            for (double y = lo.y - r; y < hi.y + r; y += r * 1.2, ++row)
                for (double x = lo.x - r + (row % 2) * r; x < hi.x + r; x += r * 2) {
                    Polygon scale;
                    for (int k = 0; k <= 8; ++k) {
                        // With y pointing down, angles from 0 to pi trace the lower half of the
                        // disc.
                        const double a = M_PI * k / 8;
                        scale.Add({x + r * std::cos(a), y + r * std::sin(a)});
                    }
                    out.push_back({scale, H(row % 2 ? "#1f5a2a" : "#4aa04a")});
                }
            break;
        }
        case 16:  // graffiti splashes
            blobs(area * 2, 6, 12, {"#ff4aa0", "#30d0f0", "#ffd020", "#222222", "#60e060"});
            break;
        case 17:
            blobs(area, 10, 18, {"#7a3ab0", "#d04aa0", "#3a5ad0"});
            stars(area * 3, "#ffffff", 2.5);
            break;
        case 18:  // evil: red thorns
            for (int i = 0; i < area * 3; ++i) {
                const Vec2 c{rng.Real(lo.x, hi.x), rng.Real(lo.y, hi.y)};
                const double r = rng.Real(5, 9) * s;
                out.push_back({Polygon({{c.x - r * 0.4, c.y + r * 0.5},
                                        {c.x, c.y - r},
                                        {c.x + r * 0.4, c.y + r * 0.5}})
                                   .Rotated(rng.Real(-30, 30), c),
                               H(i % 3 ? "#c81e1e" : "#ff4a2a")});
            }
            break;
        case 19:  // zombie skin: stitches and stains
            blobs(area, 5, 9, {"#8a1e1e", "#5a7a32"});
            for (int i = 0; i < area; ++i) {
                const Vec2 c{rng.Real(lo.x, hi.x), rng.Real(lo.y, hi.y)};
                out.push_back(
                    {Polygon::Rect(c.x - 10 * s, c.y - 0.8 * s, 20 * s, 1.6 * s), H("#2a3018")});
                // Four cross stitches at -8, -3, 2 and 7 (times s) from the centre of the seam.
                for (int k = 0; k < 4; ++k)
                    out.push_back(
                        {Polygon::Rect(c.x - 8 * s + k * 5 * s, c.y - 3 * s, 1.4 * s, 6 * s),
                         H("#2a3018")});
            }
            break;
        case 20: {  // planet bands and the storm
            const char* bands[4] = {"#b8784a", "#f0d8b0", "#c89060", "#e8c090"};
            int k = 0;
            // A band fills 50 to 100 percent of its 5 * s row, and the base colour shows in the
            // gap that is left.
            for (double y = lo.y; y < hi.y; y += 5 * s, ++k)
                out.push_back(
                    {Polygon::Rect(lo.x, y, w, 5 * s * rng.Real(0.5, 1.0)), H(bands[k % 4])});
            out.push_back({Polygon::Ellipse(lo.x + w * 0.62, lo.y + h * 0.6, 8 * s, 4.5 * s, 20),
                           H("#c84a2a")});
            break;
        }
        case 21:
        case 22:  // metal: diagonal shine bands
            // Three slanted bands starting at 15, 45 and 75 percent of the width. They are
            // translucent white, so silver and gold can share them; the metal colour itself comes
            // from the gradient in Paint.
            for (int i = 0; i < 3; ++i) {
                const double x = lo.x + w * (0.15 + 0.3 * i);
                out.push_back({Polygon({{x, lo.y - 2},
                                        {x + 6 * s, lo.y - 2},
                                        {x - 6 * s, hi.y + 2},
                                        {x - 12 * s, hi.y + 2}}),
                               Color(255, 255, 255, 0.45)});
            }
            break;
        case 23: {  // diamond facets
            const double cell = 9 * s;
            const char* cs[3] = {"#bff4ff", "#7ad8f4", "#e8fcff"};
            int k = 0;
            for (double y = lo.y - cell; y < hi.y + cell; y += cell)
                for (double x = lo.x - cell; x < hi.x + cell; x += cell, ++k) {
                    // Each cell is split along its diagonal. The second triangle takes the next
                    // colour in the cycle, so cell 0 uses colours 0 and 1, and cell 1 uses 1 and
                    // 2.
                    out.push_back({Polygon({{x, y}, {x + cell, y}, {x, y + cell}}), H(cs[k % 3])});
                    out.push_back({Polygon({{x + cell, y}, {x + cell, y + cell}, {x, y + cell}}),
                                   H(cs[(k + 1) % 3])});
                }
            stars(area, "#ffffff", 3);
            break;
        }
        default:
            break;
    }
    return out;
}

// Expects a number from 0 to 23 and does not check it; Paint has filtered the range before
// calling. Entry 0 is there to keep the index equal to the camouflage number.
Color Base(int camo) {
    static const char* bases[Camouflage::kCount] = {
        "#000000", "#3a3d44", "#c83a3a", "#4f9a48", "#eceef0", "#6b7a3a", "#e8eef2", "#d2b27a",
        "#5a6a8a", "#2a1a1a", "#2a7ab8", "#1c2240", "#3a2a7a", "#c82a1a", "#bfe8ff", "#2f7a3a",
        "#f0f0f0", "#2a1450", "#1a1a1a", "#7aa84a", "#d8a878", "#b8bec8", "#e8b830", "#9ae0f4"};
    return H(bases[camo]);
}

}  // namespace

// Numbers outside the table give an empty string, never null.
const char* Camouflage::Name(int camo) {
    static const char* names[kCount] = {
        "standard", "dark",   "red",   "green",  "white",    "forest", "snow", "desert",
        "pixel",    "lava",   "ocean", "night",  "electric", "fire",   "ice",  "dragon",
        "grafitti", "galaxy", "evil",  "zombie", "jupiter",  "silver", "gold", "diamond"};
    return camo >= 0 && camo < kCount ? names[camo] : "";
}

void Camouflage::Paint(Painter& painter, int camo, const std::vector<CamoPart>& parts,
                       const Polygon& area, double scale, const std::string& seed) {
    auto [lo, hi] = area.Bounds();
    // Zero, negative and too large numbers take this branch, so the code after it sees just 1 to
    // 23. This is also where a part's own colour is used.
    if (camo <= 0 || camo >= kCount) {
        // The standard finish: each part in its own colour with a soft top light.
        for (const CamoPart& part : parts) {
            painter.Flat(part.shape, part.standard);
            painter.ShadeBand(part.shape, ShadeSide::Top, 0.3, Color(255, 255, 255, 0.12));
        }
        return;
    }
    // The prefix is needed because plain Paint names this method inside the class.
    art::Paint base = Base(camo);
    if (camo == 21 || camo == 22) {
        const Color b = Base(camo);
        // The gradient spans the height of the whole area, not of one part, so the light falls
        // across the parts as on a single piece of metal.
        base = painter.Doc().LinearGradient(lo, {lo.x, hi.y},
                                            {{0, b.Lighter(0.5)}, {0.5, b}, {1, b.Darker(0.35)}});
    }
    Random rng(seed + "-camo" + std::to_string(camo));
    // Called once, before the loop. A call for each part would draw fresh random numbers and break
    // the pattern at every seam.
    const std::vector<Blot> blots = Pattern(camo, lo, hi, scale, rng);
    for (const CamoPart& part : parts) {
        painter.Flat(part.shape, base);
        for (const Blot& b : blots) painter.Inside(part.shape, b.shape, b.color);
    }
}

}  // namespace grim::art
