/*
 * Draws the interface sprites and adds them to the catalogue by folder. Generate() is one long
 * sequence in which a picture gets its own SvgDocument and Painter, is painted from back to front
 * and is then registered with a name, a pivot and sometimes anchors. Round buttons and icons share
 * their setup: RoundButton() and the icon lambda create the document, call a drawing function for
 * the symbol and register the result. Round button symbols are written as offsets from a centre
 * they are given, while icons use absolute picture positions.
 */
#include "ui_art.hpp"

#include <cmath>
#include <functional>
#include <string>

#include "painter.hpp"
#include "shape_library.hpp"

namespace grim::art {

namespace {

using palette::kOutline;
using palette::kWhite;
using SL = ShapeLibrary;

// A glossy pill or disc: gradient body, darker lip at the bottom, shine on top.
void Glossy(Painter& p, const Polygon& shape, Color color) {
    // Gradient ends are in picture coordinates, so they have to come from the shape's own bounds.
    auto [lo, hi] = shape.Bounds();
    // The lip is the same shape 6 lower; the body painted next leaves just its bottom edge
    // showing. A caller must keep 6 pixels plus the outline free below the shape.
    p.Flat(shape.Translated({0, 6}), color.Darker(0.4));
    p.Flat(shape, p.Doc().LinearGradient({0, lo.y}, {0, hi.y},
                                         {{0, color.Lighter(0.25)}, {1, color.Darker(0.1)}}));
    // Squashed towards a point near the top edge, so the shine stays in the upper part. For
    // Button(), bounds of 6 to 92 give a shine from about y = 12 to 48 after the shift.
    const Polygon shine = shape.Scaled(0.9, 0.42, {(lo.x + hi.x) / 2, lo.y + 4});
    p.Flat(shine.Translated({0, 4}), Color(255, 255, 255, 0.28));
    p.Outline(shape.Translated({0, 0}));
    // The lip gets its own line in the painter's outline width, so that it reads as the side of a
    // solid piece.
    p.Doc().Draw(Path::FromPolygon(shape.Translated({0, 6})),
                 Style::Stroke(kOutline, p.OutlineWidth()));
}

void Button(AssetCatalogue& c, const std::string& name, Color color) {
    SvgDocument doc(256, 104);
    Painter p(doc);
    Glossy(p, Polygon::RoundRect(6, 6, 244, 86, 30, 8), color);
    // The inset is the margin of 6 plus the corner radius of 30, so the slices are cut where the
    // straight edges begin.
    c.AddSprite("UI/Buttons", doc, {name, {128, 52}, {{"inset", {36, 36}}}, ""});
}

using Glyph = std::function<void(Painter&, Vec2)>;

// Disc with a symbol on it. The picture is 6 taller than wide to hold the lip: at size 128 the
// disc covers y 4 to 122 and the lip reaches 128 of 134. The glyph receives the disc's centre, one
// pixel above the pivot; an empty glyph leaves a bare disc.
void RoundButton(AssetCatalogue& c, const std::string& folder, const std::string& name, Color color,
                 const Glyph& glyph, int size = 128) {
    SvgDocument doc(size, size + 6);
    Painter p(doc);
    const double r = size / 2.0 - 5;
    Glossy(p, Polygon::Circle(size / 2.0, size / 2.0 - 1, r, 48), color);
    if (glyph) glyph(p, {size / 2.0, size / 2.0 - 1});
    c.AddSprite(folder, doc, {name, {size / 2.0, size / 2.0}, {}, ""});
}

// A symbol part, white unless a colour is given. Side shading is switched off here to keep small
// symbols flat; the overload for paths serves curved parts.
void G(Painter& p, const Polygon& shape, Color color = kWhite) {
    p.Shape(shape, color, ShadeSide::None);
}
void G(Painter& p, const Path& shape, Color color = kWhite) {
    p.Shape(shape, color);
}

// c is the front edge of the cone, not the middle of the symbol: the body reaches 30 to the left,
// and the waves or the cross lie to the right. Callers therefore move c left to balance the whole.
void Speaker(Painter& p, Vec2 c, bool on) {
    G(p, Polygon({{c.x - 30, c.y - 10},
                  {c.x - 16, c.y - 10},
                  {c.x, c.y - 26},
                  {c.x, c.y + 26},
                  {c.x - 16, c.y + 10},
                  {c.x - 30, c.y + 10}}));
    if (on) {
        for (int i = 0; i < 2; ++i) {
            // Two waves of radius 14 and 26 around a point 6 right of c. They run from -0.8 to 0.8
            // radians, about 46 degrees to either side of the horizontal, and the sweep flag makes
            // them bulge to the right.
            const double r = 14 + i * 12;
            Path arc;
            arc.MoveTo(c.x + 6 + r * std::cos(-0.8), c.y + r * std::sin(-0.8))
                .ArcTo(r, r, 0, false, true, c.x + 6 + r * std::cos(0.8), c.y + r * std::sin(0.8));
            p.OutlinedStroke(arc, kWhite, 6);
        }
    } else {
        G(p, SL::Cross({c.x + 22, c.y}, 30, 9), H("#ff5a4a"));
    }
}

void Star(Painter& p, Vec2 c, double r, Color color) {
    G(p, Polygon::Star(c.x, c.y, r, r * 0.45, 5), color);
}

}  // namespace

void UiArt::Generate(AssetCatalogue& c) const {
    Button(c, "green", H("#4cc05a"));
    Button(c, "blue", H("#3a8ae8"));
    Button(c, "red", H("#e0483e"));
    Button(c, "yellow", H("#f0b830"));
    Button(c, "grey", H("#9096a2"));

    // Panels.
    {
        // The braces keep doc and p local, so the next picture can use the same names.
        SvgDocument doc(512, 384);
        Painter p(doc);
        const Polygon outer = Polygon::RoundRect(8, 8, 496, 364, 36, 8);
        // The shadow ends at 8 + 364 + 6 = 378, inside the picture height of 384.
        p.Flat(outer.Translated({0, 6}), Color(0, 0, 0, 0.3));
        p.Shape(outer, H("#f4ead0"), ShadeSide::None);
        p.Flat(Polygon::RoundRect(24, 24, 464, 332, 24, 8), H("#fff8e4"));
        p.Doc().Draw(Path::FromPolygon(Polygon::RoundRect(24, 24, 464, 332, 24, 8)),
                     Style::Stroke(H("#d8c8a0"), 4));
        // An inset of 48 takes in the margin of 8 and the radius of 36, so stretching leaves the
        // rounded corners alone.
        c.AddSprite("UI/Panels", doc, {"panel", {256, 192}, {{"inset", {48, 48}}}, ""});
    }
    {
        SvgDocument doc(512, 384);
        Painter p(doc);
        const Polygon outer = Polygon::RoundRect(8, 8, 496, 364, 36, 8);
        p.Flat(outer.Translated({0, 6}), Color(0, 0, 0, 0.3));
        // The gradient ends are the panel's top and bottom edges, 8 and 8 + 364.
        p.Flat(outer, doc.LinearGradient({0, 8}, {0, 372}, {{0, H("#3a4a6a")}, {1, H("#232c42")}}));
        p.Outline(outer);
        p.Doc().Draw(Path::FromPolygon(Polygon::RoundRect(22, 22, 468, 336, 24, 8)),
                     Style::Stroke(Color(255, 255, 255, 0.18), 4));
        c.AddSprite("UI/Panels", doc, {"panel_dark", {256, 192}, {{"inset", {48, 48}}}, ""});
    }
    {
        SvgDocument doc(440, 120);
        Painter p(doc);
        for (double dir : {-1.0, 1.0}) {
            // Inner edge of a ribbon tail, at 50 or 390. The band painted later spans 40 to 400
            // and covers 10 pixels of it; the corner at 30 between the two at 44 cuts the notch.
            const double x = 220 + dir * 170;
            p.Shape(
                Polygon(
                    {{x, 34}, {x + dir * 44, 34}, {x + dir * 30, 66}, {x + dir * 44, 98}, {x, 98}}),
                H("#a02a2a"), ShadeSide::None);
        }
        const Polygon band = Polygon::Rect(40, 20, 360, 66);
        p.Flat(band, doc.LinearGradient({0, 20}, {0, 86}, {{0, H("#f05a4a")}, {1, H("#c8382e")}}));
        p.Outline(band);
        p.Line({{48, 30}, {392, 30}}, Color(255, 255, 255, 0.35), 4);
        // The pivot is the middle of the band (20 + 66 / 2 = 53), not of the picture, because the
        // tails hang lower.
        c.AddSprite("UI/Panels", doc, {"banner", {220, 53}, {}, ""});
    }
    {
        SvgDocument doc(128, 128);
        Painter p(doc);
        const Polygon frame = Polygon::RoundRect(6, 6, 116, 116, 22);
        p.Shape(frame, H("#d8dce4"), ShadeSide::None);
        p.Flat(Polygon::RoundRect(16, 16, 96, 96, 16), H("#5a6272"));
        p.Doc().Draw(Path::FromPolygon(Polygon::RoundRect(16, 16, 96, 96, 16)),
                     Style::Stroke(kOutline, 3));
        // The inset again is margin plus radius, 6 + 22.
        c.AddSprite("UI/Panels", doc, {"slot", {64, 64}, {{"inset", {28, 28}}}, ""});
    }
    {
        SvgDocument doc(320, 44);
        Painter p(doc);
        p.Shape(Polygon::RoundRect(4, 4, 312, 36, 18, 6), H("#2a2f3a"), ShadeSide::None);
        // Laying this pivot on a fill's pivot at (0, 16) centres the fill in the frame: it then
        // covers 6 to 314 by 6 to 38 inside a frame of 4 to 316 by 4 to 40, leaving 2 pixels
        // around it. Change the sizes together.
        c.AddSprite("UI/Panels", doc, {"bar_frame", {6, 22}, {{"inset", {20, 20}}}, ""});
    }
    const std::pair<const char*, Color> fills[4] = {{"bar_green", H("#5ad06a")},
                                                    {"bar_red", H("#e8483e")},
                                                    {"bar_blue", H("#4aa8f0")},
                                                    {"bar_yellow", H("#f4c430")}};
    for (const auto& [name, color] : fills) {
        SvgDocument doc(308, 32);
        Painter p(doc, 0);
        const Polygon fill = Polygon::RoundRect(0, 0, 308, 32, 16, 6);
        // The fills differ in colour alone, so one can replace another on the same bar without
        // moving.
        p.Flat(fill, doc.LinearGradient({0, 0}, {0, 32},
                                        {{0, color.Lighter(0.3)}, {1, color.Darker(0.15)}}));
        p.Flat(Polygon::RoundRect(10, 4, 288, 9, 4), Color(255, 255, 255, 0.35));
        // Pivot on the left end: scaling the bar shortens it from the right.
        c.AddSprite("UI/Panels", doc, {name, {0, 16}, {}, ""});
    }

    // Controls.
    {
        SvgDocument doc(240, 240);
        Painter p(doc);
        p.Flat(Polygon::Circle(120, 120, 114, 64), Color(20, 24, 32, 0.35));
        // Even-odd filling leaves the inside of the ring open, so the dark disc shows through.
        doc.Draw(SL::Ring({120, 120}, 114, 104), Style::Fill(Color(255, 255, 255, 0.55)).EvenOdd());
        // Hints at left and right, with tips 96 from the centre so they stay inside the ring's
        // inner radius of 104.
        for (double dir : {-1.0, 1.0})
            p.Flat(Polygon({{120 + dir * 96, 120}, {120 + dir * 80, 106}, {120 + dir * 80, 134}}),
                   Color(255, 255, 255, 0.7));
        c.AddCentred("UI/Controls", doc, "joystick_base");
    }
    {
        SvgDocument doc(112, 118);
        Painter p(doc);
        Glossy(p, Polygon::Circle(56, 54, 48, 48), H("#e8ecf2"));
        c.AddSprite("UI/Controls", doc, {"joystick_knob", {56, 56}, {}, ""});
    }
    RoundButton(c, "UI/Controls", "jump", H("#4cc05a"), [](Painter& p, Vec2 v) {
        G(p, SL::Arrow({v.x, v.y + 28}, {v.x, v.y - 30}, 18));
    });
    RoundButton(c, "UI/Controls", "fire", H("#e0483e"), [](Painter& p, Vec2 v) {
        // Drawn straight into the document because the ring needs the even-odd rule to keep its
        // hole.
        p.Doc().Draw(SL::Ring(v, 30, 22), Style::Outlined(kWhite, kOutline, 3).EvenOdd());
        // One tick above the centre, turned by 0, 90, 180 and 270 degrees. It spans 20 to 40 from
        // the centre and so crosses the ring at 22 to 30.
        for (int i = 0; i < 4; ++i)
            G(p, Polygon::Rect(v.x - 4, v.y - 40, 8, 20).Rotated(90.0 * i, v));
        p.Dot(v, 6, kWhite, true);
    });
    RoundButton(c, "UI/Controls", "melee", H("#f0b830"),
                [](Painter& p, Vec2 v) { G(p, SL::Knife(v, 2.0), H("#e8ecf2")); });
    RoundButton(c, "UI/Controls", "reload", H("#3a8ae8"), [](Painter& p, Vec2 v) {
        Path arc;
        // Three quarters of a circle around v, from the left over the top and right to the bottom;
        // the large-arc flag picks this way over the short quarter.
        arc.MoveTo(v.x - 26, v.y + 4).ArcTo(26, 26, 0, true, true, v.x + 4, v.y + 26);
        p.OutlinedStroke(arc, kWhite, 9);
        // The head sits on the arc's start and points down, so the arrow reads anticlockwise.
        G(p, Polygon({{v.x - 40, v.y - 2}, {v.x - 12, v.y - 2}, {v.x - 26, v.y + 16}}));
    });
    RoundButton(c, "UI/Controls", "switch_weapon", H("#7a4ad0"), [](Painter& p, Vec2 v) {
        // Opposite arrows, one above the centre and one below, for a swap.
        G(p, SL::Arrow({v.x - 30, v.y - 12}, {v.x + 32, v.y - 12}, 12));
        G(p, SL::Arrow({v.x + 30, v.y + 14}, {v.x - 32, v.y + 14}, 12));
    });
    RoundButton(c, "UI/Controls", "ability", H("#7a4ad0"),
                [](Painter& p, Vec2 v) { Star(p, v, 36, H("#ffe040")); });
    RoundButton(c, "UI/Controls", "pause", H("#3a8ae8"), [](Painter& p, Vec2 v) {
        G(p, Polygon::RoundRect(v.x - 24, v.y - 28, 16, 56, 4));
        G(p, Polygon::RoundRect(v.x + 8, v.y - 28, 16, 56, 4));
    });
    RoundButton(c, "UI/Controls", "play", H("#4cc05a"), [](Painter& p, Vec2 v) {
        G(p, Polygon({{v.x - 18, v.y - 30}, {v.x + 30, v.y}, {v.x - 18, v.y + 30}}));
    });
    RoundButton(c, "UI/Controls", "home", H("#3a8ae8"), [](Painter& p, Vec2 v) {
        G(p, Polygon({{v.x - 34, v.y - 2},
                      {v.x, v.y - 34},
                      {v.x + 34, v.y - 2},
                      {v.x + 24, v.y - 2},
                      {v.x + 24, v.y + 30},
                      {v.x - 24, v.y + 30},
                      {v.x - 24, v.y - 2}}));
        // The door repeats the button's colour to look cut out, so change both together.
        p.Flat(Polygon::Rect(v.x - 8, v.y + 8, 16, 22), H("#3a8ae8"));
    });
    RoundButton(c, "UI/Controls", "restart", H("#f0b830"), [](Painter& p, Vec2 v) {
        Path arc;
        // Starts at the right and runs through the bottom and left to the top. The head sits at
        // the end this time and points right, so this arrow turns clockwise, unlike the one on
        // reload.
        arc.MoveTo(v.x + 26, v.y).ArcTo(26, 26, 0, true, true, v.x, v.y - 26);
        p.OutlinedStroke(arc, kWhite, 9);
        G(p, Polygon({{v.x - 4, v.y - 42}, {v.x + 18, v.y - 26}, {v.x - 4, v.y - 10}}));
    });
    RoundButton(c, "UI/Controls", "close", H("#e0483e"),
                [](Painter& p, Vec2 v) { G(p, SL::Cross(v, 64, 16)); });
    RoundButton(c, "UI/Controls", "confirm", H("#4cc05a"), [](Painter& p, Vec2 v) {
        G(p, Polygon({{v.x - 32, v.y},
                      {v.x - 20, v.y - 12},
                      {v.x - 8, v.y + 2},
                      {v.x + 22, v.y - 28},
                      {v.x + 34, v.y - 16},
                      {v.x - 8, v.y + 26}}));
    });
    RoundButton(c, "UI/Controls", "add", H("#4cc05a"),
                [](Painter& p, Vec2 v) { G(p, SL::Plus(v, 60, 18)); });
    RoundButton(c, "UI/Controls", "settings", H("#9096a2"), [](Painter& p, Vec2 v) {
        // Gear and circle share one path, and the even-odd rule turns the circle into a hole that
        // shows the button beneath.
        p.Doc().Draw(
            Path::FromPolygon(SL::Gear(v, 36, 8)).AddPolygon(Polygon::Circle(v.x, v.y, 12, 24)),
            Style::Outlined(kWhite, kOutline, 4).EvenOdd());
    });
    RoundButton(c, "UI/Controls", "leaderboard", H("#f0b830"), [](Painter& p, Vec2 v) {
        Path cup;
        cup.MoveTo(v.x - 26, v.y - 30)
            .LineTo(v.x + 26, v.y - 30)
            .QuadTo(v.x + 26, v.y + 4, v.x, v.y + 8)
            .QuadTo(v.x - 26, v.y + 4, v.x - 26, v.y - 30)
            .Close();
        // Foot, stem and cup overlap by 2 pixels where they meet, and the cup goes last to cover
        // the top of the stem.
        G(p, Polygon::RoundRect(v.x - 20, v.y + 20, 40, 12, 3), H("#fff2b0"));
        G(p, Polygon::Rect(v.x - 5, v.y + 6, 10, 16), H("#fff2b0"));
        G(p, cup, H("#fff2b0"));
    });
    RoundButton(c, "UI/Controls", "share", H("#3a8ae8"), [](Painter& p, Vec2 v) {
        const Vec2 a{v.x + 20, v.y - 22}, b{v.x - 22, v.y}, d{v.x + 20, v.y + 22};
        // The same line twice, 12 wide and then 6 wide, leaves a dark edge of 3 on both sides. The
        // dots come last to hide the line ends.
        p.Line({a, b, d}, kOutline, 12);
        p.Line({a, b, d}, kWhite, 6);
        for (Vec2 q : {a, b, d}) p.Dot(q, 11, kWhite, true);
    });
    RoundButton(c, "UI/Controls", "video", H("#e0483e"), [](Painter& p, Vec2 v) {
        G(p, Polygon::RoundRect(v.x - 34, v.y - 24, 68, 48, 10));
        // Takes the button's red, so that the triangle looks like an opening in the white screen.
        p.Flat(Polygon({{v.x - 8, v.y - 14}, {v.x + 14, v.y}, {v.x - 8, v.y + 14}}), H("#e0483e"));
    });
    RoundButton(c, "UI/Controls", "store", H("#4cc05a"), [](Painter& p, Vec2 v) {
        G(p, Polygon({{v.x - 36, v.y - 26},
                      {v.x - 24, v.y - 26},
                      {v.x - 16, v.y + 10},
                      {v.x + 26, v.y + 10},
                      {v.x + 34, v.y - 16},
                      {v.x - 20, v.y - 16}}));
        p.Dot({v.x - 10, v.y + 24}, 7, kWhite, true);
        p.Dot({v.x + 20, v.y + 24}, 7, kWhite, true);
    });
    RoundButton(c, "UI/Controls", "question", H("#3a8ae8"), [](Painter& p, Vec2 v) {
        Path q;
        // The hook goes from the left over the top to just below the centre, then a short straight
        // piece leads down towards the dot.
        q.MoveTo(v.x - 18, v.y - 12)
            .ArcTo(18, 18, 0, true, true, v.x + 4, v.y + 6)
            .LineTo(v.x, v.y + 12);
        p.OutlinedStroke(q, kWhite, 9);
        p.Dot({v.x, v.y + 30}, 7, kWhite, true);
    });

    // Sound switch: 0 off, 1 on.
    RoundButton(c, "UI/Sound", "sound_off", H("#9096a2"), [](Painter& p, Vec2 v) {
        // Moved less than the sound_on symbol, since the cross and the waves reach different
        // distances to the right.
        Speaker(p, {v.x - 4, v.y}, false);
    });
    RoundButton(c, "UI/Sound", "sound_on", H("#3a8ae8"), [](Painter& p, Vec2 v) {
        Speaker(p, {v.x - 6, v.y}, true);
    });

    // Small icons.
    auto icon = [&](const std::string& name, int w, int h,
                    const std::function<void(Painter&)>& draw) {
        // draw is called before the lambda returns, so the callers' captures by reference stay
        // valid.
        SvgDocument doc(w, h);
        Painter p(doc);
        draw(p);
        c.AddCentred("UI/Icons", doc, name);
    };
    const Color arrowC = H("#f4f6fa");
    icon("arrow_left", 96, 96, [&](Painter& p) {
        // The second point is the tip: this arrow runs from x = 84 to x = 10 and points left.
        G(p, SL::Arrow({84, 48}, {10, 48}, 26), arrowC);
    });
    icon("arrow_right", 96, 96, [&](Painter& p) {
        G(p, SL::Arrow({12, 48}, {86, 48}, 26), arrowC);
    });
    icon("arrow_up", 96, 96, [&](Painter& p) { G(p, SL::Arrow({48, 84}, {48, 10}, 26), arrowC); });
    icon("arrow_down", 96, 96, [&](Painter& p) {
        G(p, SL::Arrow({48, 12}, {48, 86}, 26), arrowC);
    });
    // Points right; the battle turns it towards the totem.
    icon("alert_arrow", 120, 80, [&](Painter& p) {
        G(p, SL::Arrow({10, 40}, {112, 40}, 30), H("#ff4a3a"));
    });
    icon("lock", 96, 110, [&](Painter& p) {
        // The shackle is a half circle of radius 20 between x = 28 and x = 68, with the sweep flag
        // taking it over the top. Its legs end at y = 52, and the body painted next starts at 48
        // and hides them.
        p.OutlinedStroke(Path()
                             .MoveTo(28, 52)
                             .LineTo(28, 36)
                             .ArcTo(20, 20, 0, false, true, 68, 36)
                             .LineTo(68, 52),
                         H("#c8ccd4"), 8);
        p.Shape(Polygon::RoundRect(12, 48, 72, 56, 10), H("#f0b830"), ShadeSide::Bottom);
        p.Dot({48, 70}, 7, kOutline);
        p.Flat(Polygon::Rect(45, 72, 6, 16), kOutline);
    });
    icon("badge", 56, 56, [&](Painter& p) {
        p.Dot({28, 28}, 24, H("#ff3a3a"), true);
        p.Flat(Polygon::Ellipse(22, 18, 9, 5, 12), Color(255, 255, 255, 0.4));
    });
    // The full and empty stars share centre and radius, so swapping them changes the colour and
    // nothing moves. The hearts below follow the same rule.
    icon("star", 96, 96, [&](Painter& p) { Star(p, {48, 50}, 44, H("#ffd030")); });
    icon("star_empty", 96, 96, [&](Painter& p) { Star(p, {48, 50}, 44, H("#5a6272")); });
    icon("heart", 72, 64, [&](Painter& p) { G(p, SL::Heart({36, 34}, 1.15), H("#e8384a")); });
    icon("heart_empty", 72, 64, [&](Painter& p) { G(p, SL::Heart({36, 34}, 1.15), H("#5a6272")); });
    icon("check", 96, 96, [&](Painter& p) {
        G(p, Polygon({{10, 50}, {26, 34}, {40, 50}, {72, 16}, {88, 32}, {40, 82}}), H("#5ad06a"));
    });
    icon("cross", 96, 96, [&](Painter& p) { G(p, SL::Cross({48, 48}, 80, 20), H("#ff4a3a")); });

    // Damage flash: clear in the middle, red towards the edges; stretched over the screen.
    {
        SvgDocument doc(512, 288);
        // The corners are about 294 from the centre, or 0.98 of the radius, and get nearly the
        // full 0.7 opacity. The middle of the left and right edges lies at 256 / 300 = 0.85 and
        // gets about 0.49. The clear stop is red as well, so the fade keeps its hue.
        doc.Rect(0, 0, 512, 288, 0,
                 Style::Fill(doc.RadialGradient({256, 144}, 300,
                                                {{0, Color(200, 0, 0, 0)},
                                                 {0.55, Color(200, 0, 0, 0.05)},
                                                 {1, Color(170, 0, 0, 0.7)}})));
        c.AddCentred("UI/Overlays", doc, "damage_flash");
    }
}

}  // namespace grim::art
