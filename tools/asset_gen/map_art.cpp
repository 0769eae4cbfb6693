/*
 * Draws five SVG sprites for each map in a table of looks: a sky, a far range, a row of near
 * plants, a ground tile and a platform. Generate walks the table, gives each sprite a fresh
 * document and hands the result to the catalogue. The enums in a row pick the shapes and its
 * colours tint them. Contours come from sums of whole-number waves, and shapes near an edge are
 * drawn again a width away, so that copies of a layer can join side by side. Later shapes cover
 * earlier ones, so the order of calls sets the depth.
 */
#include "map_art.hpp"

#include <cmath>
#include <functional>
#include <string>

#include "painter.hpp"
#include "random.hpp"

namespace grim::art {

namespace {

using palette::kOutline;

// Picks the branch in DrawSky. None of the switches over these four enums has a default, so a new
// value draws nothing there until it gets its own case.
enum class Sky { Sun, LowSun, Moon, TwoMoons, Haze };
enum class Far { Mountains, Volcano, IcePeaks, Mesas, Hills, Peaks, Spires, DeadHills };
enum class Near { Pines, Palms, SnowPines, Cacti, RoundTrees, BluePines, Mushrooms, DeadTrees };
// Chooses the specks in the ground body; Grass also adds tufts along the surface, and Toxic adds
// pools on it.
enum class Detail { Grass, Sand, Snow, Rocks, Toxic };

// One row per map. The title only seeds the random placement, so changing it rearranges stars,
// clouds and plants, while the output folder comes from the row's position and stays the same.
struct MapLook {
    const char* title;
    // skyBottom is reused outside the gradient: it fades the rear far range and colours the
    // stripes across a low sun.
    Color skyTop, skyBottom;
    Sky sky;
    bool clouds, stars, aurora;
    Color far;
    Far farShape;
    // nearAccent changes role with the plant: trunk for Pines, Palms and RoundTrees, flower on
    // Cacti, stalk and spots on Mushrooms, barrel lid among DeadTrees.
    Color nearColor, nearAccent;
    Near near;
    Color groundTop, groundBody;
    Detail detail;
};

// clang-format off
const MapLook kMapLooks[MapArt::kMaps] = {
    {"the_forest", H("#5ab8f8"), H("#d8f4ff"), Sky::Sun, true, false, false, H("#6a9a8a"), Far::Mountains, H("#2e7a4a"), H("#6a4a2a"), Near::Pines, H("#5abe4a"), H("#7a5030"), Detail::Grass},
    {"bad_island", H("#7a3a8a"), H("#ffb070"), Sky::LowSun, true, false, false, H("#5a3050"), Far::Volcano, H("#2e5a3a"), H("#8a5a30"), Near::Palms, H("#f0d090"), H("#c8a060"), Detail::Sand},
    {"north_pole", H("#101c48"), H("#4a7ac0"), Sky::Moon, false, true, true, H("#c8e0f0"), Far::IcePeaks, H("#3a6a7a"), H("#f4faff"), Near::SnowPines, H("#f4faff"), H("#9ac8e8"), Detail::Snow},
    {"red", H("#b8301e"), H("#ffa060"), Sky::Sun, false, false, false, H("#8a3020"), Far::Mesas, H("#4a7a30"), H("#e8d070"), Near::Cacti, H("#d86a40"), H("#9a3a20"), Detail::Rocks},
    {"the_hills", H("#6ac8ff"), H("#eafcff"), Sky::Sun, true, false, false, H("#7ac85a"), Far::Hills, H("#3a9a40"), H("#7a5a30"), Near::RoundTrees, H("#6ad05a"), H("#8a6a3a"), Detail::Grass},
    {"blue_mountain", H("#1a2a6a"), H("#8a9ae0"), Sky::Moon, false, true, false, H("#3a5aa8"), Far::Peaks, H("#243c78"), H("#dde8ff"), Near::BluePines, H("#8a9ac8"), H("#4a5a88"), Detail::Rocks},
    {"weird_red", H("#3a0820"), H("#c02a4a"), Sky::TwoMoons, false, true, false, H("#6a1a3a"), Far::Spires, H("#e04a6a"), H("#f4d0e0"), Near::Mushrooms, H("#a02a40"), H("#5a1028"), Detail::Rocks},
    {"poison", H("#1e2a14"), H("#8ab040"), Sky::Haze, false, false, false, H("#3a4a2a"), Far::DeadHills, H("#2a2a1a"), H("#7ac030"), Near::DeadTrees, H("#7ac030"), H("#3a3a2a"), Detail::Toxic},
};
// clang-format on

constexpr int kSkyW = 1600, kSkyH = 900;
// The width is a multiple of the 8 px and 4 px sampling steps (2400 / 8 = 300), so the last
// contour point lands on the right edge.
constexpr int kFarW = 2400, kFarH = 600;
constexpr int kNearW = 2400, kNearH = 480;
constexpr int kGroundW = 800, kGroundH = 260;

// A periodic profile: integer frequencies make the left and right edges meet.
struct Wave {
    double amplitude;
    int frequency;
    double phase;
};

// Sums the waves at x. With sharp set, asin(sin t) folds the sine into straight ramps, and taking
// the size and rescaling gives a zigzag from -1 to 1 that peaks at both the crest and the trough
// of the sine. A sharp wave of frequency 3 therefore shows six peaks across the width, not three.
double Profile(const std::vector<Wave>& waves, double x, double width, bool sharp) {
    double h = 0;
    for (const Wave& w : waves) {
        const double t = 2 * M_PI * w.frequency * x / width + w.phase;
        h += w.amplitude *
             (sharp ? (1 - 2 * std::fabs(std::asin(std::sin(t)) / (M_PI / 2))) * -1 : std::sin(t));
    }
    return h;
}

// The filled area under a profile, from y = base - profile down to the bottom edge.
Polygon Silhouette(int width, int height, double base, const std::function<double(double)>& profile,
                   double step = 8) {
    Polygon p;
    // The two bottom corners lie 2 px below the canvas, which keeps a 4 px outline along the base
    // out of the picture.
    p.Add({0, static_cast<double>(height) + 2});
    // y grows downwards, so a positive profile raises the contour: base 420 with a profile of 90
    // gives y = 330. The 0.01 allows for rounding error in the last step.
    for (double x = 0; x <= width + 0.01; x += step) p.Add({x, base - profile(x)});
    p.Add({static_cast<double>(width), static_cast<double>(height) + 2});
    return p;
}

// Draws `draw` at x and, near the edges, once more a width away so the layer tiles.
void Wrapped(double x, double reach, int width, const std::function<void(double)>& draw) {
    // With width 2400 and reach 80, x = 30 is drawn at 30 and 2430, so the part cut off on the
    // left reappears on the right.
    draw(x);
    if (x - reach < 0) draw(x + width);
    if (x + reach > width) draw(x - width);
}

// ---- sky
// --------------------------------------------------------------------------------------------

void DrawSky(SvgDocument& doc, const MapLook& m) {
    Painter p(doc);
    doc.Rect(
        0, 0, kSkyW, kSkyH, 0,
        Style::Fill(doc.LinearGradient({0, 0}, {0, kSkyH}, {{0, m.skyTop}, {1, m.skyBottom}})));
    // Each layer of each map has its own seed. Numbers are taken in order, so another rng call
    // here shifts the haze or clouds that follow.
    Random rng(std::string("sky-") + m.title);
    if (m.stars)
        for (int i = 0; i < 90; ++i) {
            const double r = rng.Real(1.2, 3.2);
            doc.Circle({rng.Real(0, kSkyW), rng.Real(0, kSkyH * 0.7)}, r,
                       Style::Fill(Color(255, 255, 240, rng.Real(0.5, 1.0))));
        }
    if (m.aurora)
        for (int b = 0; b < 3; ++b) {
            // The upper edge runs left to right and the lower one back again, so the points form
            // one closed ribbon.
            Polygon band;
            const double y0 = 150 + b * 70;
            for (double x = 0; x <= kSkyW; x += 20) band.Add({x, y0 + 50 * std::sin(x / 230 + b)});
            for (double x = kSkyW; x >= 0; x -= 20)
                band.Add({x, y0 + 60 + 40 * std::sin(x / 200 + b * 1.7)});
            doc.Draw(band, Style::Fill(Color(b == 1 ? 120 : 80, 255, b == 2 ? 220 : 160, 0.22)));
        }
    switch (m.sky) {
        case Sky::Sun:
            doc.Circle({1240, 190}, 150, Style::Fill(Color(255, 250, 200, 0.25)));
            p.Dot({1240, 190}, 95, H("#fff4b0"), true);
            break;
        case Sky::LowSun:
            doc.Circle({800, 700}, 330, Style::Fill(Color(255, 220, 150, 0.25)));
            p.Dot({800, 700}, 210, H("#ffcf70"), true);
            for (int i = 0; i < 4; ++i)
                doc.Rect(560, 660 + i * 40.0, 480, 12, 6, Style::Fill(m.skyBottom.WithAlpha(0.8)));
            break;
        case Sky::Moon:
            p.Dot({1180, 200}, 85, H("#f4f0dc"), true);
            for (Vec2 c : {Vec2{1150, 180}, Vec2{1215, 230}, Vec2{1190, 150}})
                p.Dot(c, 12, H("#d8d2b8"));
            break;
        case Sky::TwoMoons:
            p.Dot({1150, 220}, 110, H("#ffd0b0"), true);
            p.Dot({1320, 120}, 45, H("#f4f0ff"), true);
            p.Dot({1110, 190}, 18, H("#e0a890"));
            break;
        case Sky::Haze:
            p.Dot({400, 250}, 70, H("#e8ffa0").WithAlpha(0.7));
            for (int i = 0; i < 5; ++i)
                doc.Ellipse({rng.Real(0, kSkyW), 500 + i * 70.0}, rng.Real(350, 600), 50,
                            Style::Fill(Color(200, 255, 120, 0.12)));
            break;
    }
    if (m.clouds)
        for (int i = 0; i < 6; ++i) {
            const Vec2 c{rng.Real(80, kSkyW - 80), rng.Real(80, 420)};
            // Scales both the offsets and the radius of the four puffs, so a cloud keeps its shape
            // at every size.
            const double s = rng.Real(0.7, 1.3);
            const Color cloud = m.sky == Sky::LowSun ? H("#ffd8c8") : H("#ffffff");
            for (Vec2 d : {Vec2{-60, 12}, Vec2{0, -10}, Vec2{60, 10}, Vec2{20, 18}})
                doc.Circle(c + d * s, 46 * s, Style::Fill(cloud.WithAlpha(0.9)));
        }
}

// ---- far layer
// ----------------------------------------------------------------------------------------

void DrawFar(SvgDocument& doc, const MapLook& m) {
    Painter p(doc);
    Random rng(std::string("far-") + m.title);
    const Color c = m.far, back = m.far.Mix(m.skyBottom, 0.45);
    // Draws one full-width range. Calls must go from back to front, since each fills everything
    // from its contour down to the bottom edge and hides what was there.
    auto layer = [&](Color col, double base, const std::vector<Wave>& w, bool sharp,
                     double snowLine = -1) {
        const Polygon s =
            Silhouette(kFarW, kFarH, base, [&](double x) { return Profile(w, x, kFarW, sharp); });
        p.Flat(s, col);
        if (snowLine > 0) p.Inside(Polygon::Rect(0, 0, kFarW, base - snowLine), s, H("#f4faff"));
        doc.Draw(s, Style::Stroke(col.Darker(0.25), 4));
    };
    switch (m.farShape) {
        case Far::Mountains:
            layer(back, 330, {{120, 3, 0.4}, {60, 7, 1.3}, {20, 13, 0.2}}, true);
            layer(c, 420, {{90, 4, 2.1}, {40, 9, 0.7}}, true);
            break;
        case Far::Volcano: {
            // Sea, then the volcano repeated twice across the tile.
            doc.Rect(0, 440, kFarW, 160, 0, Style::Fill(H("#3a6aa8")));
            for (int i = 0; i < 10; ++i)
                doc.Rect(rng.Real(0, kFarW - 200), rng.Real(460, 580), rng.Real(80, 200), 5, 2,
                         Style::Fill(Color(255, 230, 200, 0.4)));
            // The cones stand 1200 px apart, half the tile, so their spacing stays even across the
            // seam. They span x = 180 to 1020 and 1380 to 2220, and so need no wrapping.
            for (double x0 : {600.0, 1800.0}) {
                const Polygon cone(
                    {{x0 - 420, 452}, {x0 - 70, 150}, {x0 + 70, 150}, {x0 + 420, 452}});
                p.Shape(cone, c, ShadeSide::Right, 0.4);
                p.Flat(Polygon({{x0 - 70, 150},
                                {x0 + 70, 150},
                                {x0 + 40, 190},
                                {x0 + 10, 170},
                                {x0 - 30, 200}}),
                       H("#ff6a2a"));
                for (int k = 0; k < 3; ++k)
                    doc.Circle({x0 - 30 + k * 40.0, 110.0 - k * 40}, 36 + k * 10.0,
                               Style::Fill(Color(90, 70, 80, 0.5)));
            }
            break;
        }
        case Far::IcePeaks:
            layer(back, 330, {{140, 3, 1.0}, {50, 8, 0.3}}, true, 260);
            layer(c, 430, {{100, 5, 0.2}, {30, 11, 1.1}}, true, 330);
            break;
        case Far::Mesas: {
            for (int pass = 0; pass < 2; ++pass) {
                const Color col = pass == 0 ? back : c;
                const double base = pass == 0 ? 360 : 450;
                // These amplitudes are compared with thresholds and are not pixel heights; the sum
                // lies between -1.6 and 1.6.
                const std::vector<Wave> w = {{1, 3, pass * 1.7}, {0.6, 7, 0.4 + pass}};
                // Flat tops: the profile is clipped into plateaus.
                const Polygon s = Silhouette(
                    kFarW, kFarH, base,
                    [&](double x) {
                        const double v = Profile(w, x, kFarW, false);
                        // In the front pass v = 0.5 gives a 150 px mesa, v = 0 a 60 px shelf and v
                        // = -1 the base level. With nothing between the levels, each wall slants
                        // by just one 4 px step.
                        return v > 0.3 ? 190.0 - pass * 40 : v > -0.4 ? 60.0 : 0.0;
                    },
                    4);
                p.Flat(s, col);
                doc.Draw(s, Style::Stroke(col.Darker(0.25), 4));
                for (int i = 0; i < 6; ++i)
                    doc.Rect(0, base - 170 + pass * 40 + i * 28.0, kFarW, 5, 0,
                             Style::Fill(col.Darker(0.12).WithAlpha(0.6)));
            }
            break;
        }
        case Far::Hills:
            layer(back, 380, {{70, 2, 0.3}, {40, 5, 1.9}}, false);
            layer(c, 470, {{60, 3, 1.2}, {30, 7, 0.5}}, false);
            break;
        case Far::Peaks:
            layer(back, 300, {{170, 4, 0.7}, {60, 9, 0.1}}, true, 200);
            layer(c, 420, {{130, 5, 2.4}, {40, 12, 0.9}}, true, 320);
            break;
        case Far::Spires: {
            layer(back, 470, {{40, 3, 0.2}}, false);
            for (int i = 0; i < 14; ++i) {
                // Spires start about 171 px apart and shift by up to 40. Only the first can cross
                // an edge: its x lies between -40 and 40, while the last ends by about 2229 + 40 +
                // 80 = 2349.
                const double x = i * (kFarW / 14.0) + rng.Real(-40, 40);
                const double h = rng.Real(180, 380), w = rng.Real(40, 80);
                Wrapped(x, w, kFarW, [&](double xx) {
                    p.Shape(Polygon({{xx - w, 520},
                                     {xx - w * 0.3, 520 - h * 0.6},
                                     {xx, 520 - h},
                                     {xx + w * 0.3, 520 - h * 0.55},
                                     {xx + w, 520}}),
                            c, ShadeSide::Right, 0.4);
                    p.Dot({xx, 520 - h}, 12, H("#ff8ab0"), true);
                });
            }
            layer(c.Darker(0.2), 540, {{20, 6, 0.1}}, false);
            break;
        }
        case Far::DeadHills:
            layer(back, 400, {{80, 3, 0.9}, {30, 8, 0.2}}, false);
            layer(c, 480, {{50, 4, 2.2}, {25, 9, 0.4}}, false);
            for (int i = 0; i < 8; ++i)
                doc.Ellipse({rng.Real(0, kFarW), rng.Real(380, 520)}, rng.Real(200, 380), 36,
                            Style::Fill(Color(180, 255, 90, 0.14)));
            break;
    }
}

// ---- near layer
// -------------------------------------------------------------------------------------------

void Pine(Painter& p, double x, double ground, double h, Color leaf, Color trunk, bool snow) {
    p.Shape(Polygon::Rect(x - h * 0.05, ground - h * 0.25, h * 0.1, h * 0.25), trunk,
            ShadeSide::Right);
    // Tiers go from top to bottom, each covering the foot of the one above. For h = 100 they span
    // 100 to 52, 78 to 36 and 56 to 20 px above the ground, with half widths of 22, 31 and 40.
    for (int i = 0; i < 3; ++i) {
        const double top = ground - h + i * h * 0.22,
                     bottom = ground - h * 0.2 - (2 - i) * h * 0.16;
        const double w = h * (0.22 + i * 0.09);
        const Polygon tier({{x, top}, {x + w, bottom}, {x - w, bottom}});
        p.Shape(tier, leaf, ShadeSide::Right, 0.35);
        if (snow)
            p.Inside(Polygon::Rect(x - w, top, 2 * w, (bottom - top) * 0.4), tier, H("#f4faff"));
    }
}

// Sets one row of plants across the tile, each in its own slot, so the row is irregular without
// long gaps. The switch runs inside the callback of Wrapped and must place everything relative to
// xx, not x, or the edge copy would land on the first one.
void DrawNear(SvgDocument& doc, const MapLook& m) {
    Painter p(doc);
    Random rng(std::string("near-") + m.title);
    const double ground = kNearH - 10;
    const Color leaf = m.nearColor, other = m.nearAccent;
    const int count = m.near == Near::Palms || m.near == Near::Mushrooms ? 9 : 14;
    for (int i = 0; i < count; ++i) {
        // With 14 slots, i = 2 gives x between 360 and about 497; neighbours stay at least a fifth
        // of a slot apart.
        const double x = (i + rng.Real(0.1, 0.9)) * kNearW / count;
        const double h = rng.Real(200, 400);
        Wrapped(x, h * 0.6, kNearW, [&](double xx) {
            switch (m.near) {
                case Near::Pines:
                    Pine(p, xx, ground, h, leaf.Darker(rng.Real(0, 0.15)), other, false);
                    break;
                case Near::SnowPines:
                    Pine(p, xx, ground, h, leaf, H("#5a4a3a"), true);
                    break;
                case Near::BluePines:
                    Pine(p, xx, ground, h, leaf, H("#1a2448"), true);
                    break;
                case Near::Palms: {
                    Path trunk;
                    trunk.MoveTo(xx - 10, ground)
                        .QuadTo(xx + 30, ground - h * 0.5, xx + 10, ground - h)
                        .LineTo(xx + 26, ground - h)
                        .QuadTo(xx + 46, ground - h * 0.5, xx + 12, ground)
                        .Close();
                    p.Shape(trunk, other);
                    for (int k = 0; k < 5; ++k) {
                        // Angles run from -170 to -10 degrees, which points upwards because y
                        // grows downwards. The 40 px added to each tip makes the fronds droop: the
                        // outermost end about 30 px below the crown, the middle one 20 px above
                        // it.
                        const double a = (-170 + k * 40) * M_PI / 180.0;
                        const Vec2 top{xx + 18, ground - h};
                        const Vec2 tip = top + Vec2{std::cos(a) * 120, std::sin(a) * 60 + 40};
                        p.Shape(Polygon({top, top + (tip - top) * 0.5 + Vec2{0, -22}, tip,
                                         top + (tip - top) * 0.5 + Vec2{0, 10}}),
                                leaf, ShadeSide::None);
                    }
                    break;
                }
                case Near::Cacti: {
                    const double w = 34;
                    p.Shape(Polygon::RoundRect(xx - w / 2, ground - h * 0.7, w, h * 0.7, w / 2),
                            leaf, ShadeSide::Right);
                    p.Shape(Polygon::RoundRect(xx - w * 1.6, ground - h * 0.5, w * 0.7, h * 0.22,
                                               w * 0.35),
                            leaf, ShadeSide::Right);
                    p.Shape(Polygon::RoundRect(xx + w * 0.9, ground - h * 0.6, w * 0.7, h * 0.26,
                                               w * 0.35),
                            leaf, ShadeSide::Right);
                    p.Dot({xx, ground - h * 0.7 + 6}, 8, other, true);
                    break;
                }
                case Near::RoundTrees:
                    // The crown's lower edge is at 0.6h - 0.28h = 0.32h above the ground, so it
                    // hides the top of this 0.45h trunk and has to come second.
                    p.Shape(Polygon::Rect(xx - 12, ground - h * 0.45, 24, h * 0.45), other,
                            ShadeSide::Right);
                    p.Shape(Polygon::Circle(xx, ground - h * 0.6, h * 0.28, 32)
                                .Wobbled(0.05, static_cast<unsigned>(xx)),
                            leaf, ShadeSide::Right, 0.35);
                    break;
                case Near::Mushrooms: {
                    p.Shape(Polygon::RoundRect(xx - 18, ground - h * 0.6, 36, h * 0.6, 14), other,
                            ShadeSide::Right);
                    Polygon cap;
                    for (int k = 0; k <= 20; ++k) {
                        // From pi to 2 pi the sine is negative, which is upwards here: the points
                        // trace the upper half of an ellipse from left to right, and closing the
                        // polygon gives the flat underside.
                        const double a = M_PI + M_PI * k / 20;
                        cap.Add({xx + h * 0.3 * std::cos(a),
                                 ground - h * 0.58 + h * 0.22 * std::sin(a)});
                    }
                    p.Shape(cap, leaf, ShadeSide::Right, 0.35);
                    for (int k = 0; k < 4; ++k)
                        p.Dot({xx - h * 0.18 + k * h * 0.12, ground - h * 0.68 - (k % 2) * 12}, 9,
                              other, true);
                    break;
                }
                case Near::DeadTrees: {
                    p.Shape(Polygon::Trapezoid(xx - 8, xx + 8, ground - h * 0.8, xx - 18, xx + 18,
                                               ground),
                            leaf, ShadeSide::Right);
                    for (int k = 0; k < 3; ++k) {
                        const double y = ground - h * (0.4 + k * 0.14);
                        const double dir = k % 2 ? 1 : -1;
                        p.Shape(
                            Polygon::Capsule({xx, y}, {xx + dir * h * 0.25, y - h * 0.12}, 7, 3),
                            leaf, ShadeSide::None);
                    }
                    break;
                }
            }
        });
    }
    // Toxic barrels for the poison swamp.
    if (m.near == Near::DeadTrees)
        for (int i = 0; i < 5; ++i) {
            // A barrel reaches 24 px to either side of x, so the 100 px margin keeps it whole
            // within the tile without Wrapped.
            const double x = rng.Real(100, kNearW - 100);
            p.Shape(Polygon::RoundRect(x - 24, ground - 64, 48, 64, 6), H("#e0c030"),
                    ShadeSide::Right);
            p.Flat(Polygon::Rect(x - 24, ground - 46, 48, 8), H("#2a2a1a"));
            p.Flat(Polygon::Ellipse(x, ground - 64, 22, 6, 16), other);
        }
}

// ---- ground and platform
// ---------------------------------------------------------------------------------------

void GroundDetail(Painter& p, const MapLook& m, double width, double top, double bottom,
                  Random& rng) {
    for (int i = 0; i < static_cast<int>(width / 28); ++i) {
        // The margins exceed the largest radius of 7, so no speck is cut at the tile's sides or
        // bottom. DrawGround passes top = 56, which puts specks at y = 86 or lower, clear of the
        // surface strip that ends by y = 73.
        const double x = rng.Real(8, width - 8), y = rng.Real(top + 30, bottom - 10);
        switch (m.detail) {
            case Detail::Grass:
            case Detail::Rocks:
                p.Dot({x, y}, rng.Real(3, 7), m.groundBody.Darker(0.2));
                break;
            case Detail::Sand:
                p.Dot({x, y}, rng.Real(2, 4), m.groundBody.Lighter(0.25));
                break;
            case Detail::Snow:
                p.Dot({x, y}, rng.Real(3, 6), m.groundBody.Lighter(0.3));
                break;
            case Detail::Toxic:
                p.Dot({x, y}, rng.Real(3, 7), H("#9ae040").WithAlpha(0.6));
                break;
        }
    }
}

void GroundTop(Painter& p, const MapLook& m, double width, double top, double band) {
    const std::vector<Wave> edge = {{4, 5, 0.3}, {2, 13, 1.2}};
    Polygon surface;
    std::vector<Vec2> upper, lower;
    for (double x = 0; x <= width + 0.01; x += 8) {
        upper.push_back({x, top + Profile(edge, x, width, false)});
        surface.Add(upper.back());
    }
    for (double x = width; x >= -0.01; x -= 8) {
        // The shift by 17 and the factor 1.5 keep the lower edge from echoing the upper one. Both
        // leave the wave periodic, so its ends still meet.
        lower.push_back({x, top + band + Profile(edge, x + 17, width, false) * 1.5});
        surface.Add(lower.back());
    }
    p.Flat(surface, m.groundTop);
    // For the ground tile this stripe covers y = 46.9 to 54.5. The upper edge dips to 32 at most
    // and the lower one rises to 55 at most, so the stripe stays inside the strip.
    p.Flat(Polygon::Rect(0, top + band * 0.55, width, band * 0.2)
               .ClippedTo(Polygon::Rect(0, 0, width, 10000)),
           m.groundTop.Darker(0.08));
    // The outline runs along the top and the bottom only: tiles laid side by side join
    // without a dark line where they meet.
    p.Line(upper, kOutline, 4);
    p.Line(lower, kOutline, 4);
    if (m.detail == Detail::Grass)
        for (double x = 6; x < width; x += 22)
            p.Flat(Polygon({{x, top + 2}, {x + 5, top - 12}, {x + 10, top + 2}}),
                   m.groundTop.Darker(0.12));
    // On the 800 px tile the pools fall at x = 60, 320 and 580 and reach 40 px to each side, so
    // none crosses a seam.
    if (m.detail == Detail::Toxic)
        for (double x = 60; x < width; x += 260)
            p.Flat(Polygon::Ellipse(x, top + band * 0.4, 40, 7, 20), H("#c8ff60"));
}

void DrawGround(SvgDocument& doc, const MapLook& m) {
    Painter p(doc);
    Random rng(std::string("ground-") + m.title);
    const double top = 26;
    // The body starts 10 px below top because the surface's upper edge dips by up to 6 px, and
    // soil starting at y = 26 would show above it. The strip drawn last hides the body's straight
    // edge at y = 36.
    doc.Rect(0, top + 10, kGroundW, kGroundH - top - 10, 0,
             Style::Fill(doc.LinearGradient({0, top}, {0, kGroundH},
                                            {{0, m.groundBody}, {1, m.groundBody.Darker(0.35)}})));
    GroundDetail(p, m, kGroundW, top + 30, kGroundH, rng);
    GroundTop(p, m, kGroundW, top, 38);
}

void DrawPlatform(SvgDocument& doc, const MapLook& m) {
    Painter p(doc);
    const Polygon body({{6, 26}, {354, 26}, {330, 60}, {260, 74}, {100, 74}, {30, 60}});
    p.Flat(body, m.groundBody);
    // Shading goes on before the outline, so it cannot darken or cover the line.
    p.ShadeBand(body, ShadeSide::Bottom, 0.4, palette::kShadow);
    p.Outline(body);
    // The slab spans y = 12 to 36 and hides the top 10 px of the body, upper outline included; it
    // sticks out 4 px on either side.
    const Polygon top = Polygon::RoundRect(2, 12, 356, 24, 10);
    p.Shape(top, m.groundTop, ShadeSide::Bottom, 0.3);
}

}  // namespace

void MapArt::Generate(AssetCatalogue& c) const {
    for (int i = 0; i < kMaps; ++i) {
        const MapLook& m = kMapLooks[i];
        // Folders are numbered from 1 in table order, so inserting or moving a row changes which
        // art each number holds.
        const std::string folder = "Maps/Map" + std::to_string(i + 1);
        {
            SvgDocument d(kSkyW, kSkyH);
            DrawSky(d, m);
            // The pivot is in canvas pixels: the centre for the sky, the middle of the bottom edge
            // for the far and near layers.
            c.AddSprite(folder, d, {"sky", {kSkyW / 2.0, kSkyH / 2.0}, {}, ""});
        }
        {
            SvgDocument d(kFarW, kFarH);
            DrawFar(d, m);
            c.AddSprite(folder, d, {"far", {kFarW / 2.0, static_cast<double>(kFarH)}, {}, ""});
        }
        {
            SvgDocument d(kNearW, kNearH);
            DrawNear(d, m);
            c.AddSprite(folder, d, {"near", {kNearW / 2.0, static_cast<double>(kNearH)}, {}, ""});
        }
        // The ground's pivot is on its walking surface.
        {
            SvgDocument d(kGroundW, kGroundH);
            DrawGround(d, m);
            c.AddSprite(folder, d, {"ground", {kGroundW / 2.0, 30}, {}, ""});
        }
        {
            SvgDocument d(360, 80);
            DrawPlatform(d, m);
            c.AddSprite(folder, d, {"platform", {180, 14}, {}, ""});
        }
    }
}

}  // namespace grim::art
