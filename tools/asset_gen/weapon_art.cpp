/*
 * Draws the guns in their camouflages, plus a sample tile per camouflage, and adds them to the
 * catalogue. A gun is described by a WeaponShape, built afresh by its own function and chosen by
 * number in Shape(). DrawWeapon() turns that description into a picture in fixed layers: back,
 * camouflaged parts, front, details. Generate() makes the separate sprites, and DrawInto() fits
 * the same drawing into a box within another picture. The numbers in Shape() and the order of the
 * table in Folder() must agree.
 */
#include "weapon_art.hpp"

#include <functional>
#include <string>

#include "camouflage.hpp"
#include "painter.hpp"

namespace grim::art {

namespace {

using palette::kDarkMetal;
using palette::kOutline;

// One gun in its own pixel space, with the barrel pointing right. The layers are painted in the
// order of the fields, so a part in back can have its joint hidden by a camouflaged one.
struct WeaponShape {
    const char* name;
    const char* folder;
    // Picture size; DrawInto() also uses it to work out the scale.
    int w, h;
    // Both are in picture pixels. The muzzle is exported as an anchor, so it has to follow when a
    // barrel is moved or resized.
    Vec2 pivot, muzzle;
    std::vector<Polygon> back;   // gunmetal behind the painted parts
    // Shaded and outlined in list order, so a later part's lines lie over those of an earlier one.
    std::vector<CamoPart> camo;  // parts that wear the camouflage
    std::vector<Polygon> front;  // gunmetal over the painted parts
    // Painted last, on top of the other layers; may be empty.
    std::function<void(Painter&)> details;
};

const Color kSteel = H("#4a4e58");
const Color kWoodStd = H("#a0643a");
const Color kPolymer = H("#3a3e46");

// Short form of a rounded rectangle, to keep the part lists readable.
Polygon R(double x, double y, double w, double h, double r = 3) {
    return Polygon::RoundRect(x, y, w, h, r);
}

WeaponShape Clock() {
    WeaponShape s{"clock", "Guns/Clock", 110, 78, {40, 50}, {110, 18}, {}, {}, {}, {}};
    s.back = {R(98, 12, 12, 12, 2)};
    // Grip, frame, then slide, from the bottom layer to the top.
    s.camo = {{Polygon({{24, 34}, {50, 34}, {46, 74}, {16, 72}}), kPolymer},
              {R(20, 26, 76, 12, 3), kPolymer},
              {R(12, 8, 92, 22, 4), kSteel}};
    s.details = [](Painter& p) {
        for (int i = 0; i < 4; ++i) p.Line({{20.0 + i * 5, 12}, {20.0 + i * 5, 24}}, kOutline, 2);
        // The trigger guard is an open curve; both ends sit on the frame's lower edge at 26 + 12 =
        // 38.
        p.Doc().Draw(Path().MoveTo(50, 38).QuadTo(52, 52, 64, 52).QuadTo(70, 50, 70, 38),
                     Style::Stroke(kOutline, 4));
        p.Line({{56, 38}, {58, 46}}, kOutline, 3);
        p.Dot({96, 8}, 3, kDarkMetal, true);
    };
    return s;
}

WeaponShape Uzi() {
    WeaponShape s{"uzi", "Guns/Uzi", 90, 80, {38, 48}, {88, 22}, {}, {}, {}, {}};
    // The last one is the magazine: it starts at y = 50, behind a grip that ends at 54, so it
    // seems to slide into it.
    s.back = {R(76, 17, 12, 10, 2), R(2, 16, 12, 8, 2), R(33, 50, 13, 28, 2)};
    s.camo = {{R(28, 32, 18, 22, 3), kPolymer}, {R(8, 10, 72, 26, 4), kSteel}};
    s.details = [](Painter& p) {
        p.Flat(Polygon::Rect(12, 14, 30, 5), Color(0, 0, 0, 0.25));
        for (int i = 0; i < 3; ++i) p.Line({{50.0 + i * 8, 16}, {50.0 + i * 8, 30}}, kOutline, 2);
        p.Flat(R(60, 4, 6, 7, 1), kDarkMetal);
        p.Outline(R(60, 4, 6, 7, 1));
    };
    return s;
}

WeaponShape Ak17() {
    WeaponShape s{"ak17", "Guns/Ak17", 240, 75, {73, 38}, {238, 25}, {}, {}, {}, {}};
    // The barrel starts at x = 192, behind the handguard that ends at 196. It stops at 192 + 46 =
    // 238 with its middle at 21 + 8 / 2 = 25, which gives the muzzle point.
    s.back = {R(192, 21, 46, 8, 2), R(224, 11, 6, 12, 1)};
    s.camo = {{Polygon({{2, 26}, {58, 18}, {62, 42}, {8, 54}}), kWoodStd},
              {Polygon({{70, 38}, {90, 38}, {84, 66}, {64, 64}}), kWoodStd},
              {R(56, 16, 86, 24, 3), kSteel},
              {R(140, 18, 56, 16, 4), kWoodStd}};
    // The magazine goes in front and starts at y = 38, overlapping the receiver's lower edge at
    // 40.
    s.front = {Polygon({{100, 38}, {122, 38}, {132, 70}, {110, 73}})};
    s.details = [](Painter& p) {
        for (int i = 0; i < 4; ++i)
            p.Line({{148.0 + i * 12, 22}, {148.0 + i * 12, 30}}, kOutline, 2);
        p.Line({{70, 24}, {132, 24}}, Color(0, 0, 0, 0.3), 3);
        p.Doc().Draw(Path().MoveTo(90, 40).QuadTo(92, 52, 100, 52), Style::Stroke(kOutline, 3.5));
    };
    return s;
}

WeaponShape Shotgun() {
    WeaponShape s{"shotgun", "Guns/Shotgun", 222, 36, {75, 22}, {220, 12}, {}, {}, {}, {}};
    // Barrel above, tube below. The wooden grip listed last in camo is wider than the tube and
    // wraps around it.
    s.back = {R(118, 8, 102, 8, 2), R(120, 17, 70, 7, 2)};
    s.camo = {{Polygon({{2, 16}, {62, 10}, {64, 28}, {4, 34}}), kWoodStd},
              {Polygon({{64, 24}, {80, 24}, {76, 35}, {62, 34}}), kWoodStd},
              {R(60, 6, 60, 20, 3), kSteel},
              {R(132, 15, 48, 14, 5), kWoodStd}};
    s.details = [](Painter& p) {
        for (int i = 0; i < 5; ++i) p.Line({{138.0 + i * 8, 17}, {138.0 + i * 8, 27}}, kOutline, 2);
        p.Dot({216, 6}, 2.5, kDarkMetal, true);
    };
    return s;
}

WeaponShape Revolver() {
    WeaponShape s{"revolver", "Guns/Revolver", 120, 75, {40, 48}, {118, 18}, {}, {}, {}, {}};
    s.back = {R(108, 11, 10, 14, 2), R(22, 2, 10, 12, 2)};
    // The lighter cylinder comes last because it spans 38 to 66 and bridges the gap between the
    // frame, which ends at 44, and the barrel, which starts at 56.
    s.camo = {{Polygon({{20, 34}, {42, 34}, {36, 72}, {12, 70}}), kWoodStd},
              {R(22, 10, 22, 30, 3), kSteel},
              {R(56, 10, 56, 16, 3), kSteel},
              {R(38, 6, 28, 28, 6), kSteel.Lighter(0.15)}};
    s.details = [](Painter& p) {
        for (int i = 0; i < 3; ++i)
            p.Line({{44.0 + i * 8, 10}, {44.0 + i * 8, 30}}, Color(0, 0, 0, 0.35), 2.5);
        p.Doc().Draw(Path().MoveTo(40, 38).QuadTo(42, 52, 56, 50).QuadTo(60, 46, 58, 38),
                     Style::Stroke(kOutline, 4));
        p.Line({{60, 8}, {110, 8}}, kOutline, 3);
        p.Dot({22, 54}, 2.5, palette::kBrass);
    };
    return s;
}

WeaponShape Ma2() {
    WeaponShape s{"ma2", "Guns/MA2", 182, 66, {60, 40}, {180, 20}, {}, {}, {}, {}};
    s.back = {R(136, 16, 44, 8, 2), R(92, 34, 17, 28, 2)};
    s.camo = {{Polygon({{2, 18}, {50, 14}, {52, 40}, {4, 46}}), kPolymer},
              {Polygon({{56, 36}, {74, 36}, {68, 62}, {50, 60}}), kPolymer},
              {R(48, 12, 92, 26, 5), kPolymer.Lighter(0.1)}};
    // The sight lies over the body: it spans y 2 to 12, and the body starts at 12. The dot in the
    // details is its lens, near the right end.
    s.front = {R(70, 2, 46, 10, 3)};
    s.details = [](Painter& p) {
        p.Flat(R(120, 18, 14, 6, 2), H("#e05030"));
        p.Line({{56, 28}, {116, 28}}, Color(0, 0, 0, 0.3), 3);
        p.Dot({112, 7}, 3, H("#8ad0f0"), true);
    };
    return s;
}

WeaponShape Sniper() {
    WeaponShape s{"sniper", "Guns/Sniper", 252, 59, {80, 26}, {250, 26}, {}, {}, {}, {}};
    // The two small blocks at the end are scope mounts. They span y 12 to 20 and so link the
    // scope, which ends at 15, with the body, which starts at 16.
    s.back = {R(168, 22, 74, 8, 2), R(238, 18, 12, 16, 2), R(118, 32, 16, 16, 2),
              R(110, 12, 8, 8, 1), R(140, 12, 8, 8, 1)};
    s.camo = {{Polygon({{2, 22}, {70, 18}, {72, 38}, {4, 52}}), H("#5a6a3a")},
              {Polygon({{84, 32}, {100, 32}, {96, 56}, {80, 54}}), H("#5a6a3a")},
              {R(66, 16, 106, 20, 4), H("#5a6a3a").Lighter(0.1)}};
    // Scope tube first, then the wider rings that cover its two ends.
    s.front = {R(92, 2, 72, 13, 6), R(86, 0, 10, 17, 2), R(160, 0, 10, 17, 2)};
    s.details = [](Painter& p) {
        p.Flat(R(162, 3, 6, 11, 1), H("#8ad0f0"));
        p.Line({{30, 36}, {58, 32}}, Color(0, 0, 0, 0.25), 3);
    };
    return s;
}

WeaponShape Bazooka(bool loaded) {
    // The name becomes the suffix of the sprite name. Size, pivot and muzzle are the same for both
    // states, so swapping the pictures does not shift the weapon; the muzzle stays at the tube's
    // lip at x = 180, not at the rocket's tip.
    WeaponShape s{
        loaded ? "loaded" : "empty", "Guns/Baz", 205, 48, {90, 20}, {180, 20}, {}, {}, {}, {}};
    s.back = {Polygon({{72, 30}, {88, 30}, {86, 46}, {70, 46}}),
              Polygon({{124, 30}, {138, 30}, {136, 42}, {122, 42}})};
    s.camo = {{R(6, 8, 166, 24, 5), H("#5a6a3a")}};
    s.front = {Polygon({{0, 4}, {16, 8}, {16, 32}, {0, 36}}), R(166, 5, 14, 30, 3),
               R(104, 0, 18, 9, 2)};
    // loaded is captured by value because the function object outlives this call.
    s.details = [loaded](Painter& p) {
        p.Line({{30, 14}, {150, 14}}, Color(255, 255, 255, 0.25), 3);
        p.Flat(Polygon::Rect(60, 8, 6, 24), H("#e0c030"));
        if (loaded) {
            // The rocket reaches x = 205, the full picture width, so the empty picture keeps that
            // space free.
            const Polygon head({{178, 11}, {190, 11}, {205, 20}, {190, 29}, {178, 29}});
            p.Shape(head, H("#5a6a3a").Lighter(0.1), ShadeSide::Bottom);
            // Repaints the three front corners of the head as a red tip.
            p.Shape(Polygon({{190, 11}, {205, 20}, {190, 29}}), palette::kRed, ShadeSide::None);
        } else {
            p.Dot({179, 20}, 7, palette::kBlack);
        }
    };
    return s;
}

WeaponShape Rk7() {
    WeaponShape s{"rk7", "Guns/Rk7", 262, 82, {60, 50}, {260, 25}, {}, {}, {}, {}};
    s.back = {R(220, 21, 40, 8, 2), R(60, 8, 92, 10, 3)};
    s.camo = {{Polygon({{2, 28}, {52, 22}, {56, 50}, {6, 58}}), kPolymer},
              {Polygon({{66, 44}, {84, 44}, {78, 74}, {60, 72}}), kPolymer},
              {R(50, 16, 112, 32, 4), kSteel},
              {R(160, 18, 64, 18, 3), kSteel.Lighter(0.1)}};
    // The drum shares its centre (118, 62) with the hub dot in the details; move them together.
    s.front = {Polygon::Circle(118, 62, 18, 28)};
    s.details = [](Painter& p) {
        for (int i = 0; i < 5; ++i) p.Dot({170.0 + i * 11, 27}, 3, palette::kBlack);
        p.Dot({118, 62}, 6, palette::kMetal, true);
        // Two legs that start at the shroud's lower edge (18 + 18 = 36) and spread as they go
        // down.
        p.Line({{206, 36}, {196, 70}}, kOutline, 4);
        p.Line({{212, 36}, {222, 70}}, kOutline, 4);
    };
    return s;
}

WeaponShape Nailgun() {
    WeaponShape s{"nailgun", "Guns/Nailgun", 92, 78, {32, 48}, {92, 18}, {}, {}, {}, {}};
    s.back = {Polygon({{80, 9}, {92, 12}, {92, 24}, {80, 27}}), R(50, 30, 26, 11, 2)};
    s.camo = {{Polygon({{24, 30}, {44, 30}, {40, 66}, {20, 64}}), H("#e8a020")},
              {R(12, 4, 72, 28, 10), H("#e8a020")}};
    // The base block starts at y = 62 and covers the end of the grip, which reaches 66.
    s.front = {R(10, 62, 40, 14, 3)};
    s.details = [](Painter& p) {
        for (int i = 0; i < 4; ++i)
            p.Line({{54.0 + i * 6, 32}, {54.0 + i * 6, 40}}, palette::kMetal, 2);
        p.Flat(R(20, 10, 30, 8, 4), Color(0, 0, 0, 0.25));
        p.Flat(R(14, 66, 8, 6, 1), H("#50e070"));
    };
    return s;
}

void DrawWeapon(SvgDocument& doc, const WeaponShape& s, int camo) {
    Painter p(doc, 3.5);
    for (const Polygon& part : s.back) p.Shape(part, kDarkMetal, ShadeSide::Bottom, 0.3);
    const Polygon area = Polygon::Rect(0, 0, s.w, s.h);
    // The pattern scale grows with the height of the gun but stops at 0.8: the shotgun gives 36 /
    // 55 = 0.65 and is raised, while rk7 gets 82 / 55 = 1.49.
    Camouflage::Paint(p, camo, s.camo, area, std::max(0.8, s.h / 55.0), s.folder);
    // Shade and outline are added after the pattern, which would otherwise paint over them.
    for (const CamoPart& part : s.camo) {
        p.ShadeBand(part.shape, ShadeSide::Bottom, 0.3, palette::kShadow);
        p.Outline(part.shape);
    }
    for (const Polygon& part : s.front) p.Shape(part, kDarkMetal, ShadeSide::Bottom, 0.3);
    if (s.details) s.details(p);
}

// Number to shape, in the order of Folder(). Numbers without a case, 0 among them, give the clock,
// and loaded matters for 7 alone.
WeaponShape Shape(int weapon, bool loaded) {
    switch (weapon) {
        case 1:
            return Uzi();
        case 2:
            return Ak17();
        case 3:
            return Shotgun();
        case 4:
            return Revolver();
        case 5:
            return Ma2();
        case 6:
            return Sniper();
        case 7:
            return Bazooka(loaded);
        case 8:
            return Rk7();
        case 9:
            return Nailgun();
        default:
            return Clock();
    }
}

void DrawSwatch(SvgDocument& doc, int camo) {
    Painter p(doc);
    const Polygon tile = Polygon::RoundRect(6, 6, 116, 116, 18);
    // The tile serves both as the one part to paint and as the area for the pattern.
    Camouflage::Paint(p, camo, {{tile, kSteel}}, tile, 1.4, "swatch");
    p.ShadeBand(tile, ShadeSide::Bottom, 0.22, palette::kShadow);
    p.Outline(tile);
}

}  // namespace

// Returns an empty string for a number out of range, whereas DrawInto() falls back to weapon 0.
// The entries repeat the folder fields of the shapes and must match them.
const char* WeaponArt::Folder(int weapon) {
    static const char* folders[kWeapons] = {
        "Guns/Clock", "Guns/Uzi",    "Guns/Ak17", "Guns/Shotgun", "Guns/Revolver",
        "Guns/MA2",   "Guns/Sniper", "Guns/Baz",  "Guns/Rk7",     "Guns/Nailgun"};
    return weapon >= 0 && weapon < kWeapons ? folders[weapon] : "";
}

void WeaponArt::DrawInto(SvgDocument& doc, int weapon, Vec2 centre, double maxW, double maxH,
                         int camo) {
    if (weapon < 0 || weapon >= kWeapons) weapon = 0;
    const WeaponShape s = Shape(weapon, true);
    // The smaller ratio keeps the proportions and fits both limits. ak17 (240 x 75) in a 120 x 120
    // box gives min(0.5, 1.6) = 0.5, so it is drawn 120 x 37.5 and starts 60 left of and 18.75
    // above the centre.
    const double k = std::min(maxW / s.w, maxH / s.h);
    // SVG applies the rightmost transform first, so the drawing is scaled and then moved; the
    // offset is already in target pixels. Outlines shrink or grow along with the gun.
    doc.BeginGroup(SvgDocument::Translate(centre.x - s.w * k / 2, centre.y - s.h * k / 2) + " " +
                   SvgDocument::Scale(k, k));
    DrawWeapon(doc, s, camo);
    doc.EndGroup();
}

void WeaponArt::Generate(AssetCatalogue& catalogue) const {
    for (int w = 0; w < kWeapons; ++w) {
        for (int c = 0; c < Camouflage::kCount; ++c) {
            // The bazooka holds two pictures per camouflage: loaded, then empty.
            const bool bazooka = w == 7;
            for (int v = 0; v < (bazooka ? 2 : 1); ++v) {
                // v = 0 is the loaded state, and other weapons pass through here once with it.
                const WeaponShape s = Shape(w, v == 0);
                SvgDocument doc(s.w, s.h);
                DrawWeapon(doc, s, c);
                std::string name = std::string(Camouflage::Name(c));
                // The suffix keeps the two bazooka names of one camouflage apart.
                if (bazooka) name += std::string("_") + s.name;
                catalogue.AddSprite(s.folder, doc,
                                    {name, s.pivot, {{"muzzle", s.muzzle}}, "right"});
            }
        }
    }
    // Tiles carry the plain camouflage name, the same one the gun sprites use.
    for (int c = 0; c < Camouflage::kCount; ++c) {
        SvgDocument doc(128, 128);
        DrawSwatch(doc, c);
        catalogue.AddSprite("Guns/Cammos", doc, {Camouflage::Name(c), {64, 64}, {}, ""});
    }
}

}  // namespace grim::art
