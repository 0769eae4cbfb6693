/*
 * Draws the defences as vector pictures and files each in the catalogue with a name, a pivot and,
 * where other parts attach, named anchor points. Generate makes a fresh document per sprite,
 * passes it to one of the Draw functions and then adds it. Pictures are built back to front, so
 * later shapes hide the ends of earlier ones. Camouflage overlays share their outline function,
 * canvas size and pivot with the body they cover. Pivots and anchors are written by hand in
 * picture pixels, with y running down, and must move with the drawing.
 */
#include "defence_art.hpp"

#include <cmath>
#include <string>

#include "camouflage.hpp"
#include "painter.hpp"
#include "random.hpp"
#include "shape_library.hpp"

namespace grim::art {

namespace {

using palette::kOutline;

const Color kPlank = H("#b07a46");
const Color kSteel = H("#9aa2ae");
const Color kLight = H("#e4e8ee");  // tinted at run time
const Color kLightDetail = H("#aab2be");

// ---- fence --------------------------------------------------------------------------------

constexpr int kFenceW = 140, kFenceH = 150;

// A plank standing on the ground from `top`; broken planks are shorter with a jagged top.
Polygon Plank(double x, double w, double top, bool pointed, bool broken, Random& rng) {
    // Planks end 4 px above the picture's lower edge, at y 146, which is also the height of the
    // fence pivot in Generate.
    const double bottom = kFenceH - 4;
    if (broken) {
        // The broken form is tested first, so it overrides pointed. The top drops by 20 to 55 px:
        // a plank with top 26 breaks somewhere between 46 and 81.
        const double t = top + rng.Real(20, 55);
        return Polygon({{x, bottom},
                        {x, t + rng.Real(0, 8)},
                        {x + w * 0.35, t - 8},
                        {x + w * 0.6, t + 6},
                        {x + w, t - 4},
                        {x + w, bottom}});
    }
    // The shoulders sit 12 px below the tip, which is centred on the plank.
    if (pointed)
        return Polygon(
            {{x, bottom}, {x, top + 12}, {x + w / 2, top}, {x + w, top + 12}, {x + w, bottom}});
    return Polygon::Rect(x, top, w, bottom - top);
}

// Draws one of three fences: pointed planks with rails, close boards with braces and bands, or
// steel plates with spikes. The generator is keyed by design and state, so every broken fence has
// its own repeatable damage. Whole fences take no numbers from it.
void DrawFence(SvgDocument& doc, int design, bool broken) {
    Painter p(doc);
    Random rng("fence" + std::to_string(design) + (broken ? "b" : ""));
    if (design == 0) {
        for (int i = 0; i < 4; ++i) {
            // The third plank is missing and the second is snapped; the other two stay whole.
            const bool gone = broken && i == 2;
            if (gone) continue;
            const Polygon pl =
                Plank(12 + i * 30, 24, 26 + (i % 2) * 6, true, broken && i == 1, rng);
            p.Shape(pl, kPlank.Darker(i % 2 ? 0.06 : 0), ShadeSide::Right, 0.3);
            p.Dot({24 + i * 30.0, 64}, 2.5, H("#5a3a1e"));
            p.Dot({24 + i * 30.0, 114}, 2.5, H("#5a3a1e"));
        }
        // The upper rail goes over the planks and stays whole in both states, so it bridges the
        // gap left by the missing plank.
        p.Shape(Polygon::Rect(4, 56, 132, 14), kPlank.Darker(0.15), ShadeSide::Bottom);
        // The lower rail breaks to a stub about half its length, turned 8 degrees about its left
        // end.
        if (broken)
            p.Shape(Polygon({{4, 106}, {70, 104}, {76, 120}, {8, 122}}).Rotated(8, {4, 106}),
                    kPlank.Darker(0.15), ShadeSide::Bottom);
        else
            p.Shape(Polygon::Rect(4, 106, 132, 14), kPlank.Darker(0.15), ShadeSide::Bottom);
    } else if (design == 1) {
        // Boards are 24 px wide at a pitch of 26, leaving 2 px between them. The second and fourth
        // are the ones that break.
        for (int i = 0; i < 5; ++i) {
            const Polygon pl =
                Plank(6 + i * 26, 24, 18 + (i % 2) * 4, false, broken && (i == 1 || i == 3), rng);
            p.Shape(pl, kPlank.Darker(0.1 + (i % 2) * 0.06), ShadeSide::Right, 0.3);
        }
        // A whole fence has two crossing braces; a broken one keeps only the upper left part of
        // the first.
        if (!broken) {
            p.Shape(Polygon::Capsule({14, 40}, {126, 128}, 7, 7, 6), kPlank.Darker(0.25),
                    ShadeSide::None);
            p.Shape(Polygon::Capsule({126, 40}, {14, 128}, 7, 7, 6), kPlank.Darker(0.25),
                    ShadeSide::None);
        } else {
            p.Shape(Polygon::Capsule({14, 40}, {60, 80}, 7, 7, 6), kPlank.Darker(0.25),
                    ShadeSide::None);
        }
        // The steel bands come after the braces and so lie on top of them. The test y < 50 picks
        // the upper band, the one that tilts when broken.
        for (double y : {34.0, 118.0}) {
            const Polygon band = Polygon::Rect(2, y, 136, 10);
            p.Shape(broken && y < 50 ? band.Rotated(-6, {2, y}) : band, kSteel, ShadeSide::Bottom);
            for (int i = 0; i < 6; ++i) p.Dot({12 + i * 23.0, y + 5}, 2.5, H("#4a4e58"));
        }
    } else {
        for (int i = 0; i < 3; ++i) {
            Polygon plate = Polygon::Rect(4 + i * 44, 36, 44, kFenceH - 40);
            // The torn plate keeps the side edges at x 48 and 92, so it still meets its neighbours
            // without a gap.
            if (broken && i == 1)
                plate = Polygon(
                    {{48, kFenceH - 4}, {48, 70}, {62, 58}, {76, 74}, {92, 60}, {92, kFenceH - 4}});
            p.Shape(plate, kSteel.Darker(i % 2 ? 0.08 : 0), ShadeSide::Right, 0.3);
            // The upper bolts of the torn plate are left out because y 46 lies above its ragged
            // edge, which starts at 58.
            for (double y : {46.0, 132.0})
                if (!(broken && i == 1 && y < 80)) {
                    p.Dot({12 + i * 44.0, y}, 3, H("#4a4e58"));
                    p.Dot({40 + i * 44.0, y}, 3, H("#4a4e58"));
                }
        }
        // Hazard stripes and spikes on top.
        const Polygon stripe = Polygon::Rect(4, 96, 132, 14);
        // The fill comes first, then the slanted bars, then the outline. The bars run from x 0 to
        // 156 while the band covers only 4 to 136, so they are drawn through Inside, and the
        // outline goes last to stay unbroken.
        p.Flat(stripe, H("#f0c030"));
        for (int i = 0; i < 7; ++i)
            p.Inside(stripe,
                     Polygon({{i * 22.0, 110},
                              {i * 22.0 + 10, 110},
                              {i * 22.0 + 24, 96},
                              {i * 22.0 + 14, 96}}),
                     H("#2a2a2a"));
        p.Outline(stripe);
        // Spike feet reach y 38, 2 px below the top of the plates. When broken, the third and
        // fourth are gone and the fifth has its tip pushed 14 px to the right.
        for (int i = 0; i < 6; ++i) {
            if (broken && (i == 2 || i == 3)) continue;
            const double x = 8 + i * 22.0;
            const double lean = broken && i == 4 ? 14 : 0;
            p.Shape(Polygon({{x, 38}, {x + 8 + lean, 6}, {x + 16, 38}}), H("#c8ced8"),
                    ShadeSide::Right);
        }
        if (broken) {
            p.Dot({30, 70}, 7, H("#2a2a30"));
            p.Line({{100, 120}, {110, 130}, {104, 140}}, H("#3a3e46"), 3);
        }
    }
    if (broken) {
        // Three cracks go over everything else. Their start ranges keep the points within x 12 to
        // 128 and y 148, inside the picture.
        for (int i = 0; i < 3; ++i) {
            const double x = rng.Real(20, 120), y = rng.Real(60, 130);
            p.Line({{x, y}, {x + rng.Real(-8, 8), y + 10}, {x + rng.Real(-6, 6), y + 18}},
                   H("#3a2416"), 2.5);
        }
    }
}

// ---- spikes -------------------------------------------------------------------------------

constexpr int kSpikeW = 160, kSpikeH = 70;

// Draws a row of spikes rising from a base plate. Designs 0 and 1 have six spikes, design 2 has
// five taller ones with red tips.
void DrawSpikes(SvgDocument& doc, int design, bool broken) {
    Painter p(doc);
    Random rng("spikes" + std::to_string(design) + (broken ? "b" : ""));
    const int count = design == 2 ? 5 : 6;
    for (int i = 0; i < count; ++i) {
        // The row always spans x 10 to 150, so fewer spikes are wider: six give a step of 23.3 px,
        // five give 28.
        const double step = (kSpikeW - 20.0) / count;
        const double x = 10 + i * step;
        // Designs 0 and 1 alternate tips at y 14 and 20, while design 2 puts all of them at 4.
        double tipY = design == 2 ? 4 : 14 + (i % 2) * 6;
        double lean = 0;
        if (broken) {
            // Every second spike is shortened by 16 to 26 px. At most its tip falls to y 46, still
            // above the feet at 52.
            if (i % 2 == 1) tipY += rng.Real(16, 26);
            // Each broken spike leans, but odd ones have already taken a number for their height,
            // so changing either draw alters the spikes after it.
            lean = rng.Real(-10, 10);
        }
        const Color c = design == 0 ? H("#c08a54") : design == 1 ? H("#b8c0cc") : H("#d0d6de");
        const Polygon spike(
            {{x, kSpikeH - 18}, {x + step / 2 + lean, tipY}, {x + step, kSpikeH - 18}});
        p.Shape(spike, c, ShadeSide::Right, 0.4);
        // The red tip is centred on the spike and ignores lean, so it fits only the upright spikes
        // of the whole version.
        if (design == 2 && !broken)
            p.Flat(Polygon({{x + step / 2 - 3, tipY + 8},
                            {x + step / 2, tipY},
                            {x + step / 2 + 3, tipY + 8}}),
                   H("#a82020"));
        if (broken && i % 2 == 1)
            p.Line({{x + 4, tipY + 2}, {x + step - 4, tipY + 6}}, kOutline, 3);
    }
    const Color base = design == 0 ? H("#8a5a30") : design == 1 ? H("#a8703e") : H("#6a7280");
    // The plate starts at y 48 and is drawn after the spikes, which hides their feet at y 52. Its
    // lower edge at y 68 is the pivot height in Generate.
    const Polygon plate =
        Polygon::RoundRect(2, kSpikeH - 22, kSpikeW - 4, 20, design == 0 ? 10 : 4);
    p.Shape(plate, base, ShadeSide::Bottom, 0.4);
    if (design == 0)
        for (int i = 0; i < 4; ++i) p.Dot({24 + i * 38.0, kSpikeH - 12}, 4, base.Darker(0.3));
    else
        for (int i = 0; i < 5; ++i) p.Dot({16 + i * 32.0, kSpikeH - 12}, 3, base.Darker(0.45));
    if (broken) p.Line({{50, kSpikeH - 22}, {58, kSpikeH - 10}, {52, kSpikeH - 2}}, kOutline, 3);
}

// ---- turret (faces right) -----------------------------------------------------------------

Polygon TurretDome() {
    // Shared by the body and its camouflage so that the two outlines match. It spans x 10 to 100
    // and y 20 to 78, which puts the pivot (55, 78) at the middle of its lower edge.
    return Polygon::RoundRect(10, 20, 90, 58, 26);
}

// The barrel is drawn before the dome, which covers its inner end. Damage shortens and tilts the
// barrel and adds marks on top, but leaves the dome outline alone, so the same camouflage fits
// both states.
void DrawTurretBody(SvgDocument& doc, bool damaged) {
    Painter p(doc);
    const Polygon barrel = damaged ? Polygon::RoundRect(88, 34, 46, 12, 3).Rotated(8, {88, 40})
                                   : Polygon::RoundRect(88, 32, 50, 14, 3);
    p.Shape(barrel, kLightDetail, ShadeSide::Bottom);
    // The muzzle ring is centred on y 39 and ends at x 138, where the muzzle anchor lies. On the
    // damaged turret it sits 7 px lower to follow the tilted barrel.
    p.Shape(Polygon::RoundRect(124, damaged ? 36 : 29, 14, 20, 3), kLightDetail.Darker(0.2),
            ShadeSide::Bottom);
    const Polygon dome = TurretDome();
    p.Flat(dome, kLight);
    // The darker skirt begins at y 62, exactly where the camouflage stops, so it stays visible
    // under the overlay.
    p.Inside(dome, Polygon::Rect(0, 62, 140, 20), kLightDetail);
    p.ShadeBand(dome, ShadeSide::Bottom, 0.22, palette::kShadow);
    p.Shine(dome, 0.25);
    p.Outline(dome);
    // A sensor eye at the front and a hatch on top.
    p.Dot({84, 40}, 7, H("#30363e"), true);
    p.Dot({84, 40}, 3, damaged ? H("#606060") : H("#ff5040"));
    p.Shape(Polygon::RoundRect(34, 12, 36, 12, 5), kLightDetail, ShadeSide::Bottom);
    if (damaged) {
        p.Line({{30, 30}, {42, 44}, {36, 56}}, kOutline, 3);
        p.Line({{64, 60}, {72, 52}}, kOutline, 3);
        // Soot is partly transparent so the shading of the dome still shows through.
        p.Flat(Polygon::Ellipse(56, 36, 14, 9, 16).Wobbled(0.2, 3), Color(30, 30, 30, 0.45));
        p.Dot({20, 50}, 4, Color(30, 30, 30, 0.6));
    }
}

// The column goes first, then the ground plate over its lower end and the collar over its top. The
// body anchor at (55, 2) lies in the collar, and the ground plate ends at the pivot height of 68.
void DrawTurretFoot(SvgDocument& doc) {
    Painter p(doc);
    p.Shape(Polygon::Trapezoid(40, 70, 4, 30, 80, 50), kLightDetail, ShadeSide::Right);
    p.Shape(Polygon::RoundRect(8, 48, 94, 20, 6), kLight, ShadeSide::Bottom, 0.4);
    for (int i = 0; i < 4; ++i) p.Dot({22 + i * 22.0, 58}, 3, H("#6a7280"));
    p.Shape(Polygon::RoundRect(34, 0, 42, 10, 4), kLight, ShadeSide::Bottom);
}

void DrawTurretCammo(SvgDocument& doc) {
    Painter p(doc);
    const Polygon dome = TurretDome();
    // Only the part above y 62 is painted: the clip starts at 20 and is 42 high.
    const Polygon armour = dome.ClippedTo(Polygon::Rect(0, 20, 140, 42));
    Camouflage::Paint(p, 5, {{armour, kLight}}, Polygon::Rect(10, 20, 90, 58), 1.0, "turret");
    p.Outline(dome);
    // The paint covers the sensor eye of the body below, so it is drawn again at the same place.
    p.Dot({84, 40}, 7, H("#30363e"), true);
    p.Dot({84, 40}, 3, H("#ff5040"));
}

// Draws a symbol on a dark disc. The kinds follow the order of the emblem names in Generate; any
// value other than 0 or 1 gives the poison drop.
void DrawEmblem(SvgDocument& doc, int kind) {
    Painter p(doc, 3);
    const Vec2 c{24, 24};
    p.Dot(c, 21, H("#2a2f38"), true);
    if (kind == 0) {  // ice: snowflake
        // Three strokes through the centre, turned by 0, 60 and 120 degrees, make six arms. Each
        // arm gets a small V at 0.55 of its length, which is 8.25 px from the centre.
        for (int i = 0; i < 3; ++i) {
            const Vec2 d = Vec2{0, -15}.Rotated(60.0 * i);
            p.Line({c - d, c + d}, palette::kIce, 4);
            for (double s : {1.0, -1.0}) {
                const Vec2 a = c + d * (0.55 * s);
                p.Line(
                    {a + (d * 0.35).Rotated(45 * s) * -1, a, a + (d * 0.35).Rotated(-45 * s) * -1},
                    palette::kIce, 3);
            }
        }
    } else if (kind == 1) {  // fire: flame
        const Path flame = ShapeLibrary::Flame({c.x, c.y}, 0.58);
        p.Flat(flame, palette::kFire);
        p.Flat(Polygon::Ellipse(c.x, c.y + 9, 5, 7, 14), H("#ffd040"));
    } else {  // poison: drop with bubbles
        const Path drop = ShapeLibrary::Drop({c.x, c.y}, 0.58);
        p.Flat(drop, palette::kPoison);
        p.Dot({c.x - 4, c.y + 6}, 3.5, H("#e8ffb0"));
        p.Dot({c.x + 4, c.y - 1}, 2, H("#e8ffb0"));
    }
}

// ---- missile tower (faces left) -------------------------------------------------------------

void DrawLauncher(SvgDocument& doc, double k, bool upgraded) {
    // The layout is written for the small size and scaled by k. The outline is doubled for the
    // upgraded launcher because that sprite is shown at half size, which brings its lines back to
    // the normal width.
    Painter p(doc, palette::kOutlineWidth * (upgraded ? 2.0 : 1.0));
    auto R = [&](double x, double y, double w, double h, double r) {
        return Polygon::RoundRect(x * k, y * k, w * k, h * k, r * k);
    };
    const int rockets = upgraded ? 4 : 3;
    // The rockets share 36 units of height: three are 12 units apart, four are 9 apart.
    const double pitch = 36.0 / rockets;
    for (int i = 0; i < rockets; ++i) {
        const double y = 4 + i * pitch;
        // The noses point left, with tips at x 2 and backs at x 14. The pod begins at x 12 and is
        // drawn later, so it hides the backs.
        p.Shape(
            Polygon(
                {{2 * k, (y + pitch / 2) * k}, {14 * k, y * k + 1}, {14 * k, (y + pitch) * k - 1}}),
            palette::kRed, ShadeSide::None);
    }
    const Polygon pod = R(12, 2, upgraded ? 88 : 84, 40, 6);
    p.Shape(pod, kLight, ShadeSide::Bottom, 0.3);
    p.Shape(R(12, 2, 8, 40, 2), kLightDetail, ShadeSide::None);
    // One line fewer than there are rockets, splitting the full pod height of 40 evenly: three
    // rockets give lines at y 15.3 and 28.7.
    for (int i = 1; i < rockets; ++i)
        p.Line({{20 * k, (2 + i * 40.0 / rockets) * k}, {94 * k, (2 + i * 40.0 / rockets) * k}},
               kLightDetail, 2 * k);
    // The upgrade adds fins reaching past the pod to x 106 and two yellow stripes; the basic
    // launcher has a single round cap instead.
    if (upgraded) {
        p.Shape(Polygon({{70 * k, 2 * k}, {100 * k, -0.0}, {106 * k, 10 * k}, {96 * k, 12 * k}})
                    .Translated({0, 2 * k}),
                kLightDetail, ShadeSide::None);
        p.Shape(Polygon({{70 * k, 42 * k}, {100 * k, 44 * k}, {106 * k, 34 * k}, {96 * k, 32 * k}}),
                kLightDetail, ShadeSide::None);
        p.Flat(Polygon::Rect(40 * k, 10 * k, 6 * k, 26 * k), H("#f0c030"));
        p.Flat(Polygon::Rect(52 * k, 10 * k, 6 * k, 26 * k), H("#f0c030"));
    } else {
        p.Dot({80 * k, 22 * k}, 5 * k, kLightDetail, true);
    }
}

Polygon TowerArmour() {
    // Shared by the tower base and its camouflage so the overlay fits the plate exactly.
    return Polygon::Trapezoid(20, 140, 36, 12, 148, 92);
}

void DrawTowerBase(SvgDocument& doc) {
    Painter p(doc);
    // The legs start at y 86 and the armour drawn over them ends at 92, so their upper ends are
    // hidden.
    for (double x : {26.0, 120.0})
        p.Shape(Polygon::Trapezoid(x, x + 14, 86, x - 6, x + 20, 116), kLightDetail,
                ShadeSide::Right);
    const Polygon armour = TowerArmour();
    p.Shape(armour, kLight, ShadeSide::Bottom, 0.3);
    // The mounting bar's top is at y 24, just below the two launcher anchors at y 20.
    p.Shape(Polygon::RoundRect(36, 24, 88, 16, 6), kLightDetail, ShadeSide::Bottom);
    p.Shape(Polygon::RoundRect(50, 52, 60, 22, 4), H("#3a4048"), ShadeSide::None);
    p.Flat(Polygon::Rect(56, 58, 48, 4), H("#60d0ff"));
    for (int i = 0; i < 5; ++i) p.Dot({30 + i * 25.0, 84}, 3, H("#6a7280"));
}

void DrawTowerCammo(SvgDocument& doc) {
    Painter p(doc);
    const Polygon armour = TowerArmour();
    Camouflage::Paint(p, 5, {{armour, kLight}}, armour, 1.2, "missile");
    p.Outline(armour);
    // The paint covers the window of the base, so the window and its light strip are repeated with
    // the same coordinates; move them in both functions together.
    p.Shape(Polygon::RoundRect(50, 52, 60, 22, 4), H("#3a4048"), ShadeSide::None);
    p.Flat(Polygon::Rect(56, 58, 48, 4), H("#60d0ff"));
}

// ---- mine -----------------------------------------------------------------------------------

Polygon MineDome() {
    Polygon dome;
    for (int i = 0; i <= 16; ++i) {
        // With y running down, angles from pi to two pi trace the upper half of an ellipse: from
        // (11, 24) over the top at (45, 6) to (79, 24). The straight closing edge is the
        // underside.
        const double a = M_PI + M_PI * i / 16;
        dome.Add({45 + 34 * std::cos(a), 24 + 18 * std::sin(a)});
    }
    return dome;
}

void DrawMine(SvgDocument& doc) {
    Painter p(doc);
    // The ground plate goes first so the dome, whose flat edge is at y 24, stands on it. The
    // detonator then overlaps the top of the dome, and the plate ends at the pivot height of 32.
    p.Shape(Polygon::RoundRect(4, 20, 82, 12, 5), kLightDetail, ShadeSide::Bottom, 0.4);
    p.Shape(MineDome(), kLight, ShadeSide::Right, 0.3);
    p.Shape(Polygon::RoundRect(38, 0, 14, 9, 3), H("#3a4048"), ShadeSide::None);
    p.Dot({45, 4}, 3, H("#ff4030"));
    for (int i = 0; i < 5; ++i) p.Dot({14 + i * 15.5, 26}, 2.5, H("#6a7280"));
}

void DrawMineCammo(SvgDocument& doc) {
    Painter p(doc);
    const Polygon dome = MineDome();
    // The pattern area is 10 to 80 by 6 to 24, which just encloses the dome.
    Camouflage::Paint(p, 5, {{dome, kLight}}, Polygon::Rect(10, 6, 70, 18), 0.8, "mine");
    p.Outline(dome);
}

}  // namespace

// Adds every defence sprite to the catalogue, grouped by folder. Each entry gives the name, the
// pivot, the anchors and the facing, which is empty for pictures without a direction.
void DefenceArt::Generate(AssetCatalogue& catalogue) const {
    const char* fenceNames[3] = {"fence_normal", "fence2", "fence3"};
    for (int d = 0; d < 3; ++d)
        for (bool broken : {false, true}) {
            SvgDocument doc(kFenceW, kFenceH);
            DrawFence(doc, d, broken);
            catalogue.AddSprite("Defences/Fence", doc,
                                {std::string(fenceNames[d]) + (broken ? "_broken" : ""),
                                 {kFenceW / 2.0, kFenceH - 4.0},
                                 {},
                                 ""});
        }
    for (int d = 0; d < 3; ++d)
        for (bool broken : {false, true}) {
            // The pivot at y 68 is the lower edge of the base plate, so whole and broken spikes
            // stand at the same height.
            SvgDocument doc(kSpikeW, kSpikeH);
            DrawSpikes(doc, d, broken);
            catalogue.AddSprite("Defences/Spikes", doc,
                                {"spikes" + std::to_string(d + 1) + (broken ? "_broken" : ""),
                                 {kSpikeW / 2.0, kSpikeH - 2.0},
                                 {},
                                 ""});
        }
    // Both states share canvas, pivot and anchors, so swapping one for the other does not shift
    // the turret or its symbol.
    for (bool damaged : {false, true}) {
        SvgDocument doc(140, 90);
        DrawTurretBody(doc, damaged);
        catalogue.AddSprite("Defences/Turret", doc,
                            {damaged ? "body_damaged" : "body",
                             {55, 78},
                             {{"muzzle", {138, 39}}, {"symbol", {56, 48}}},
                             "right"});
    }
    {
        SvgDocument doc(110, 70);
        DrawTurretFoot(doc);
        catalogue.AddSprite("Defences/Turret", doc,
                            {"foot", {55, 68}, {{"body", {55, 2}}}, "right"});
    }
    {
        // Same canvas and pivot as the body, so the overlay lands on the dome without an offset.
        SvgDocument doc(140, 90);
        DrawTurretCammo(doc);
        catalogue.AddSprite("Defences/Turret", doc, {"cammo", {55, 78}, {}, "right"});
    }
    const char* emblems[3] = {"ice", "fire", "poison"};
    for (int k = 0; k < 3; ++k) {
        SvgDocument doc(48, 48);
        DrawEmblem(doc, k);
        catalogue.AddSprite("Defences/TurretEmblems", doc, {emblems[k], {24, 24}, {}, ""});
    }
    {
        // The muzzle anchor (2, 22) is level with the middle of the rocket noses, whose tips also
        // lie at x 2.
        SvgDocument doc(110, 44);
        DrawLauncher(doc, 1.0, false);
        catalogue.AddSprite("Defences/MissileTower", doc,
                            {"launcher", {64, 22}, {{"muzzle", {2, 22}}}, "left"});
    }
    {
        // Drawn at twice the size: the tower shows it on launchers scaled by one half.
        SvgDocument doc(220, 88);
        // Canvas, pivot and muzzle are exactly twice those of the basic launcher: (64, 22) becomes
        // (128, 44) and (2, 22) becomes (4, 44). Halving the sprite therefore puts them back in
        // the same places.
        DrawLauncher(doc, 2.0, true);
        catalogue.AddSprite("Defences/MissileTower", doc,
                            {"launcher_upgraded", {128, 44}, {{"muzzle", {4, 44}}}, "left"});
    }
    {
        SvgDocument doc(160, 120);
        DrawTowerBase(doc);
        catalogue.AddSprite(
            "Defences/MissileTower", doc,
            {"base", {80, 118}, {{"launcher1", {58, 20}}, {"launcher2", {106, 20}}}, "left"});
    }
    {
        SvgDocument doc(160, 120);
        DrawTowerCammo(doc);
        catalogue.AddSprite("Defences/MissileTower", doc, {"cammo", {80, 118}, {}, "left"});
    }
    {
        SvgDocument doc(90, 34);
        DrawMine(doc);
        catalogue.AddSprite("Defences/Mine", doc, {"mine", {45, 32}, {}, ""});
    }
    {
        // Canvas and pivot repeat those of the mine, which keeps the painted dome aligned with the
        // one beneath.
        SvgDocument doc(90, 34);
        DrawMineCammo(doc);
        catalogue.AddSprite("Defences/Mine", doc, {"cammo", {45, 32}, {}, ""});
    }
}

}  // namespace grim::art
