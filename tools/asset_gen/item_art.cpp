/*
 * Draws the small sprites for projectiles, effects, pickups and chests as SVG documents and
 * registers them in the catalogue. Each drawing function paints onto a document that it receives
 * and uses fixed coordinates, so it relies on Generate having created a canvas of the matching
 * size. Generate repeats one pattern: open a document, draw into it, then add it either centred or
 * with an explicit pivot where the picture must stand on a particular point. Layers go from back
 * to front, and outlines are often drawn last because fills and ribbons would cover them.
 */
#include "item_art.hpp"

#include <cmath>
#include <string>

#include "painter.hpp"
#include "random.hpp"
#include "shape_library.hpp"

namespace grim::art {

namespace {

using palette::kOutline;

// ---- projectiles ------------------------------------------------------------------------------

void Bullet(SvgDocument& doc) {
    // The translucent trail is painted first so that the solid bullet covers its front end. Both
    // lie on y 7, the middle of the 14 unit high canvas.
    Painter p(doc, 3);
    doc.Draw(Polygon::Capsule({8, 7}, {30, 7}, 3, 6, 8), Style::Fill(Color(255, 240, 160, 0.5)));
    p.Shape(Polygon::Capsule({14, 7}, {32, 7}, 4, 5, 8), H("#fff4c8"), ShadeSide::Bottom, 0.3);
}

void Nail(SvgDocument& doc) {
    Painter p(doc, 2.5);
    p.Shape(Polygon({{8, 4.5}, {36, 4.5}, {43, 6}, {36, 7.5}, {8, 7.5}}), H("#c8ced8"),
            ShadeSide::Bottom, 0.4);
    // The head spans x 2 to 9 and is drawn last, covering the blunt end of the shank at x 8. The
    // point is at the far right, which is why Generate registers the nail as facing right.
    p.Shape(Polygon::RoundRect(2, 1, 7, 10, 2), H("#9aa2ae"), ShadeSide::Right);
}

void Rocket(SvgDocument& doc) {  // faces left
    Painter p(doc, 3);
    // Fins first, body second, nose last: the body begins covering the fins at x 52, and the nose
    // overlaps the body's front edge from x 18 to x 20.
    p.Shape(Polygon({{52, 4}, {68, 0}, {66, 12}, {68, 24}, {52, 20}}), H("#4a5060"),
            ShadeSide::Bottom);
    p.Shape(Polygon::RoundRect(18, 5, 40, 14, 4), H("#6a7a40"), ShadeSide::Bottom, 0.35);
    p.Shape(Polygon({{4, 12}, {20, 4}, {20, 20}}), palette::kRed, ShadeSide::Bottom);
    p.Flat(Polygon::Rect(40, 5, 4, 14), H("#f0c030"));
}

void Shell(SvgDocument& doc) {
    Painter p(doc, 2);
    p.Shape(Polygon::RoundRect(1, 1, 14, 8, 2), palette::kBrass, ShadeSide::Bottom, 0.4);
    p.Flat(Polygon::Rect(11, 1.5, 2, 7), palette::kBrass.Darker(0.3));
}

void Missile(SvgDocument& doc) {  // falls nose down
    Painter p(doc, 3);
    // The fins sit at the top and the nose tip at y 78, near the foot of the 80 unit canvas. The
    // body is drawn over the middle of the fins.
    p.Shape(Polygon({{4, 2}, {15, 14}, {26, 2}, {24, 18}, {6, 18}}), H("#4a5060"), ShadeSide::None);
    p.Shape(Polygon::RoundRect(8, 10, 14, 50, 5), H("#d8dce4"), ShadeSide::Right);
    p.Shape(Polygon({{8, 58}, {22, 58}, {15, 78}}), palette::kRed, ShadeSide::Right);
    p.Flat(Polygon::Rect(8, 30, 14, 5), H("#f0c030"));
}

void TowerBullet(SvgDocument& doc) {
    Painter p(doc, 2.5);
    doc.Draw(Polygon::Capsule({3, 8}, {20, 8}, 2, 6, 8), Style::Fill(Color(255, 255, 255, 0.45)));
    p.Shape(Polygon::Circle(21, 8, 6.5, 20), palette::kWhite, ShadeSide::Bottom, 0.35);
}

// ---- effects
// --------------------------------------------------------------------------------------

void Blast(SvgDocument& doc, bool burning) {
    // Both variants share the same three layers, shrinking from an outer reach of 96 to 72 to a
    // core of 34. Only the two star colours and the ring of dark lumps depend on burning, so the
    // two sprites keep the same size and centre.
    Painter p(doc, 4);
    const Vec2 c{100, 100};
    const Color outer = burning ? H("#e83a1a") : H("#ff8a1a");
    p.Shape(Polygon::Star(c.x, c.y, 96, 62, 11, -90).Wobbled(0.05, 2), outer, ShadeSide::None);
    p.Flat(Polygon::Star(c.x, c.y, 72, 46, 9, -70).Wobbled(0.06, 5),
           burning ? H("#ff7a1a") : H("#ffc030"));
    p.Flat(Polygon::Circle(c.x, c.y, 34, 24).Wobbled(0.08, 1), H("#fff4b0"));
    if (burning)
        for (int i = 0; i < 6; ++i) {
            // Six lumps sit 78 units from the centre at 20, 80, 140 degrees and so on. With a
            // radius of 12 they reach 90 units out, which stays inside the 200 unit canvas.
            const Vec2 d = Vec2{0, -78}.Rotated(i * 60 + 20);
            p.Dot(c + d, 12, H("#4a3a3a"), true);
        }
}

void Spark(SvgDocument& doc) {
    Painter p(doc, 2.5);
    p.Shape(Polygon::Star(20, 20, 19, 6, 4, -90), H("#fff0a0"), ShadeSide::None);
    p.Flat(Polygon::Circle(20, 20, 5, 12), palette::kWhite);
}

void Smoke(SvgDocument& doc) {
    Painter p(doc, 3);
    const Color grey = H("#8a8e98");
    // Three overlapping puffs, the top one drawn last so that it lies in front. Each passes its
    // own x, truncated to an unsigned number, as the second argument of Wobbled.
    for (Vec2 c : {Vec2{28, 44}, Vec2{52, 42}, Vec2{40, 26}})
        p.Shape(Polygon::Circle(c.x, c.y, 20, 24).Wobbled(0.06, static_cast<unsigned>(c.x)), grey,
                ShadeSide::Bottom, 0.3);
    p.Flat(Polygon::Circle(34, 24, 7, 14), Color(255, 255, 255, 0.3));
}

void Flame(SvgDocument& doc) {
    Painter p(doc, 3);
    // Builds one pointed tongue: x is its centre line, h the height of the tip above y 78 and w
    // how far the side control points lie from the centre. For h = 76 the tip is at y 2. The path
    // leaves the tip on the right, rounds the foot and comes back up the left, mirrored about x.
    auto tongue = [&](double x, double h, double w, Color col) {
        Path f;
        f.MoveTo(x, 78 - h)
            .QuadTo(x + w, 78 - h * 0.45, x + w * 0.6, 74)
            .QuadTo(x, 80, x - w * 0.6, 74)
            .QuadTo(x - w, 78 - h * 0.45, x, 78 - h)
            .Close();
        p.Shape(f, col);
    };
    // The tall tongue goes first and the two shorter ones in front of it, with the pale core over
    // all three.
    tongue(30, 76, 26, H("#ff5a1a"));
    tongue(20, 48, 14, H("#ff9a2a"));
    tongue(40, 56, 14, H("#ff9a2a"));
    p.Flat(Polygon::Ellipse(30, 64, 9, 12, 16), H("#ffe070"));
}

// The marks over a zombie under a status effect, told apart by shape as much as by colour
// (a colour-blind player sees a star, a flame and bubbles): each on a light disc with a
// dark rim, so that it reads over any map. 0 frozen, 1 burning, 2 poisoned, as the tints.
void StatusMark(SvgDocument& doc, int kind) {
    Painter p(doc, 3);
    // The disc leaves 3 units free on each side of the 64 unit canvas for its rim.
    p.Shape(Polygon::Circle(32, 32, 29, 32), H("#fbf6ea"), ShadeSide::None);
    if (kind == 0) {
        // A six-armed snowflake: a star with a hexagon at its heart.
        p.Shape(Polygon::Star(32, 32, 24, 8, 6), H("#5ab4f0"), ShadeSide::None);
        p.Flat(Polygon::Circle(32, 32, 6, 6), H("#e8f6ff"));
    } else if (kind == 1) {
        // One flame, pointed at the top.
        Path f;
        f.MoveTo(32, 6)
            .QuadTo(52, 30, 46, 46)
            .QuadTo(40, 58, 32, 58)
            .QuadTo(24, 58, 18, 46)
            .QuadTo(12, 30, 32, 6)
            .Close();
        p.Shape(f, H("#ff5a1a"));
        Path core;
        // The core lies within the red flame and shares its centre line, x 32, so it has to be
        // drawn after it.
        core.MoveTo(32, 28).QuadTo(42, 42, 38, 50).QuadTo(32, 56, 26, 50).QuadTo(22, 42, 32, 28).Close();
        p.Shape(core, H("#ffd050"));
    } else {
        // Three bubbles rising, smallest on top.
        p.Shape(Polygon::Circle(25, 41, 13, 20), H("#6ccf3a"), ShadeSide::None);
        p.Shape(Polygon::Circle(42, 30, 9, 16), H("#6ccf3a"), ShadeSide::None);
        p.Shape(Polygon::Circle(30, 16, 6, 12), H("#6ccf3a"), ShadeSide::None);
        p.Dot({21, 37}, 3.5, H("#d8f8c0"));
    }
}

void ShockWave(SvgDocument& doc) {
    Path ring;
    // Two circles in one path, filled by the even-odd rule, leave the inner one open and give a
    // band from radius 118 to 146. The second path does the same from 100 to 116, so a clear gap
    // of 2 units separates the bands.
    ring.AddPolygon(Polygon::Circle(150, 150, 146, 64))
        .AddPolygon(Polygon::Circle(150, 150, 118, 64));
    doc.Draw(ring, Style::Fill(Color(200, 240, 255, 0.7)).EvenOdd());
    Path inner;
    inner.AddPolygon(Polygon::Circle(150, 150, 116, 64))
        .AddPolygon(Polygon::Circle(150, 150, 100, 64));
    doc.Draw(inner, Style::Fill(Color(255, 255, 255, 0.55)).EvenOdd());
    // The stroke is 4 wide and centred on radius 146, so it reaches 148 and just fits the 150
    // units from the centre to the edge.
    doc.Circle({150, 150}, 146, Style::Stroke(Color(120, 200, 255, 0.9), 4));
}

void Burst(SvgDocument& doc) {
    Painter p(doc, 3);
    Random rng("burst");
    const Vec2 c{60, 60};
    for (int i = 0; i < 9; ++i) {
        // The arms are 40 degrees apart and each is turned by at most 10 degrees either way, so
        // neighbours keep at least 20 degrees between them. Their lengths vary from 30 to 52. The
        // draws from rng happen in sequence, so adding or moving one changes the shapes that
        // follow.
        const Vec2 d = Vec2{0, -rng.Real(30, 52)}.Rotated(i * 40 + rng.Real(-10, 10));
        p.Shape(Polygon::Capsule(c, c + d, 9, 5, 6), H("#6aa040"), ShadeSide::None);
        p.Dot(c + d * 1.15, rng.Real(4, 7), H("#8aca50"), true);
    }
    // The central blob comes last to hide the place where all nine arms start.
    p.Shape(Polygon::Circle(c.x, c.y, 20, 24).Wobbled(0.1, 3), H("#8aca50"), ShadeSide::None);
}

// Drawn only in translucent white. The ellipse is centred on (80, 110) with a half height of 100,
// so its lowest point is y 210, the same point that Generate uses as the pivot.
void Aura(SvgDocument& doc) {
    doc.Draw(Polygon::Ellipse(80, 110, 70, 100, 48), Style::Fill(Color(255, 255, 255, 0.18)));
    doc.Draw(Polygon::Ellipse(80, 110, 70, 100, 48), Style::Stroke(Color(255, 255, 255, 0.6), 5));
    for (int i = 0; i < 6; ++i) {
        // Spreads the six glints over the ellipse: x advances by 20 from 30 to 130 while y cycles
        // through 40, 90 and 140.
        const Vec2 c{30 + i * 20.0, 40 + (i % 3) * 50.0};
        doc.Draw(Polygon::Star(c.x, c.y, 8, 3, 4, 0), Style::Fill(Color(255, 255, 255, 0.8)));
    }
}

// A shop spot's mark on the ground: a flat ring with chevrons rising from it, white so the
// game tints it (dim while nobody stands on it, bright under the avatar).
void ShopMarker(SvgDocument& doc) {
    // A dark rim under the white ring, so that it reads on pale sand and on dark rock alike.
    doc.Draw(Polygon::Ellipse(110, 62, 100, 16, 48), Style::Fill(Color(255, 255, 255, 0.3)));
    // The dark stroke is 10 wide and the white one on the same line only 5, so 2.5 units of dark
    // rim remain visible on each side. The order matters, since the wider stroke would hide the
    // narrower one.
    doc.Draw(Polygon::Ellipse(110, 62, 100, 16, 48), Style::Stroke(Color(40, 30, 40, 0.8), 10));
    doc.Draw(Polygon::Ellipse(110, 62, 100, 16, 48), Style::Stroke(Color(255, 255, 255, 1), 5));
    for (int i = 0; i < 3; ++i) {
        const double x = 70 + i * 40.0, y = 40;
        // Six points describe a bent bar: the upper edge rises from y 40 to y 28 and back, and the
        // lower edge repeats it 6 units further down.
        doc.Draw(Polygon({{x - 12, y}, {x, y - 12}, {x + 12, y}, {x + 12, y + 6}, {x, y - 6}, {x - 12, y + 6}}),
                 Style::Outlined(Color(255, 255, 255, 1), Color(40, 30, 40, 0.8), 3));
    }
}

// Light rays behind a reward: white, so a screen can tint them.
void Rays(SvgDocument& doc) {
    const Vec2 c{128, 128};
    doc.Draw(Polygon::Circle(c.x, c.y, 60, 32), Style::Fill(Color(255, 255, 255, 0.35)));
    for (int i = 0; i < 12; ++i) {
        const Vec2 d = Vec2{0, -124}.Rotated(i * 30.0);
        // Swapping the coordinates and negating one gives a vector at right angles to the ray.
        // Scaled by 0.13 it makes the far end about 32 units wide, so each ray fills roughly 15 of
        // its 30 degrees and the gaps are about as wide as the rays.
        const Vec2 side = Vec2{-d.y, d.x} * 0.13;
        doc.Draw(Polygon({c, c + d + side, c + d - side}), Style::Fill(Color(255, 255, 255, 0.55)));
    }
}

// ---- pickups
// -----------------------------------------------------------------------------------------

void Coin(SvgDocument& doc) {
    Painter p(doc, 3);
    const Polygon rim = Polygon::Circle(24, 24, 21, 36);
    // The gradient runs diagonally from upper left to lower right, so the metal looks lit from the
    // upper left.
    p.Flat(rim, doc.LinearGradient({6, 6}, {42, 42},
                                   {{0, H("#ffe680")}, {0.6, palette::kGold}, {1, H("#d09a1a")}}));
    p.Outline(rim);
    doc.Circle({24, 24}, 14, Style::Stroke(H("#c8901a"), 3));
    p.Flat(Polygon::Star(24, 24, 9, 4, 5), H("#fff2b0"));
    p.Shine(rim, 0.2);
}

void Gem(SvgDocument& doc) {
    Painter p(doc, 3);
    const Polygon gem({{12, 6}, {36, 6}, {46, 18}, {24, 44}, {2, 18}});
    // This base colour stays visible only where no facet covers it, mainly in the two slanting
    // sides below the girdle.
    p.Flat(gem, H("#3ad07a"));
    p.Flat(Polygon({{12, 6}, {24, 6}, {18, 18}, {2, 18}}), H("#8af0b0"));
    p.Flat(Polygon({{24, 6}, {36, 6}, {46, 18}, {30, 18}}), H("#2aa860"));
    p.Flat(Polygon({{18, 18}, {30, 18}, {24, 44}}), H("#5ae096"));
    p.Line({{2, 18}, {46, 18}}, kOutline, 2);
    // The outline comes after the facets because they share its edges and would paint over its
    // inner half.
    p.Outline(gem);
}

void Heart(SvgDocument& doc) {
    Painter p(doc, 3.5);
    p.Shape(ShapeLibrary::Heart({28, 27}, 0.95), H("#e8384a"));
    p.Flat(Polygon::Ellipse(17, 17, 6, 4, 12).Rotated(-30, {17, 17}), Color(255, 255, 255, 0.6));
}

void AmmoBox(SvgDocument& doc) {
    Painter p(doc);
    // Four rounds, 9 wide and 12 apart, stand at x 18 to 63. They reach down to y 24, and the box
    // drawn afterwards starts at y 20, so their feet are hidden.
    for (int i = 0; i < 4; ++i) {
        const double x = 18 + i * 12.0;
        p.Shape(Polygon::RoundRect(x, 2, 9, 22, 4), palette::kBrass, ShadeSide::Right, 0.4);
        p.Flat(Polygon::Rect(x, 16, 9, 8), palette::kBrass.Darker(0.25));
    }
    const Polygon box = Polygon::RoundRect(4, 20, 72, 38, 5);
    p.Shape(box, H("#5a6a3a"), ShadeSide::Bottom, 0.3);
    p.Shape(Polygon::Rect(4, 20, 72, 8), H("#4a582e"), ShadeSide::None);
    p.Flat(Polygon::RoundRect(26, 34, 28, 14, 3), H("#f0c030"));
    p.Flat(Polygon::Rect(30, 39, 20, 4), H("#3a3a2a"));
}

void Target(SvgDocument& doc) {
    Painter p(doc, 4);
    p.Shape(Polygon::Rect(40, 70, 10, 20), palette::kWood, ShadeSide::Right);
    const Color rings[4] = {palette::kRed, palette::kWhite, palette::kRed, palette::kWhite};
    // Concentric discs of radius 36, 27, 18 and 9 are painted from large to small, each leaving a
    // ring 9 units wide of the one before. The reverse order would leave only the largest visible.
    for (int i = 0; i < 4; ++i) p.Dot({45, 40}, 36 - i * 9.0, rings[i], i == 0);
    p.Dot({45, 40}, 6, palette::kRed);
}

void Gift(SvgDocument& doc, bool open) {
    Painter p(doc);
    const Color box = H("#e84a8a"), ribbon = H("#ffd040");
    const Polygon body = Polygon::RoundRect(14, 44, 68, 48, 6);
    p.Shape(body, box, ShadeSide::Bottom, 0.3);
    // The ribbon rectangle is taller than the box, and Inside keeps it to the box's shape.
    // Painting it covers part of the edge, so the outline is drawn again afterwards.
    p.Inside(body, Polygon::Rect(42, 40, 12, 56), ribbon);
    p.Outline(body);
    const Polygon lid = Polygon::RoundRect(8, 30, 80, 18, 5);
    // The open lid turns about its lower left corner (8, 48) as if hinged there, then shifts 2
    // left and 10 up to leave a gap for the light.
    const Polygon shownLid = open ? lid.Rotated(-24, {8, 48}).Translated({-2, -10}) : lid;
    p.Shape(shownLid, box.Lighter(0.1), ShadeSide::Bottom, 0.3);
    if (!open) {
        p.Inside(lid, Polygon::Rect(42, 28, 12, 22), ribbon);
        p.Outline(lid);
        // The two loops of the bow mirror each other about x 48, and the knot drawn next covers
        // the place where they meet.
        for (double dir : {-1.0, 1.0})
            p.Shape(Polygon::Ellipse(48 + dir * 14, 22, 14, 9, 20)
                        .Rotated(dir * 20, {48 + dir * 14, 22}),
                    ribbon, ShadeSide::None);
        p.Dot({48, 26}, 6, ribbon.Darker(0.1), true);
    } else {
        // Five short strokes fan out at -50, -25, 0, 25 and 50 degrees. Each starts at 60 percent
        // of its length, 18 of 30 units from (48, 40), so the middle stays free.
        for (int i = 0; i < 5; ++i) {
            const Vec2 d = Vec2{0, -30}.Rotated(-50 + i * 25);
            p.Line({{48 + d.x * 0.6, 40 + d.y * 0.6}, {48 + d.x, 40 + d.y}}, H("#fff4a0"), 4);
        }
    }
}

// ---- chests
// -------------------------------------------------------------------------------------------

struct ChestLook {
    const char* name;
    Color body;
    Color band;
    Color glow;
};

// Draws either state of a chest on the same body. What lies behind the body is drawn before it,
// and the closed lid and the lock after it.
void Chest(SvgDocument& doc, const ChestLook& c, bool open) {
    Painter p(doc);
    if (open) {
        // The lid thrown back, then light pouring out of the chest in front of it.
        const Polygon lidBack = Polygon::RoundRect(16, 2, 98, 26, 10);
        p.Shape(lidBack, c.body.Darker(0.3), ShadeSide::None);
        // Seven rays fan from about -160 to -20 degrees in steps of 23.3. They start at (65, 60),
        // below the body's top edge at y 56, so the body drawn next hides their common origin.
        for (int i = 0; i < 7; ++i) {
            const Vec2 d = Vec2{54, 0}.Rotated(-160 + i * 23.3);
            const Vec2 side = Vec2{-d.y, d.x} * 0.1;
            doc.Draw(Polygon({{65, 60}, Vec2{65, 60} + d + side, Vec2{65, 60} + d - side}),
                     Style::Fill(c.glow.WithAlpha(0.75)));
        }
        p.Flat(Polygon::Ellipse(65, 58, 46, 10, 24), c.glow);
    }
    const Polygon body = Polygon::RoundRect(12, 56, 106, 50, 6);
    p.Flat(body, c.body);
    for (double x : {26.0, 98.0}) p.Inside(body, Polygon::Rect(x, 50, 10, 60), c.band);
    // Shading follows the bands so that it darkens them together with the wood.
    p.ShadeBand(body, ShadeSide::Bottom, 0.3, palette::kShadow);
    p.Outline(body);
    if (!open) {
        Polygon lid;
        // Samples half an ellipse from (12, 58) over the top at (65, 22) to (118, 58). Its ends
        // match the body's sides at x 12 and x 118, so any change to the body's width must be made
        // here too.
        for (int i = 0; i <= 16; ++i) {
            const double a = M_PI + M_PI * i / 16;
            lid.Add({65 + 53 * std::cos(a), 58 + 36 * std::sin(a)});
        }
        p.Flat(lid, c.body.Lighter(0.08));
        for (double x : {26.0, 98.0}) p.Inside(lid, Polygon::Rect(x, 10, 10, 50), c.band);
        p.Shine(lid, 0.2);
        p.Outline(lid);
        p.Line({{12, 58}, {118, 58}}, kOutline, 4);
    }
    // Lock plate.
    p.Shape(Polygon::RoundRect(54, open ? 58 : 48, 22, 24, 4), c.band, ShadeSide::Bottom);
    p.Dot({65, open ? 68.0 : 58.0}, 4, palette::kBlack);
    // Converting to std::string compares the text, whereas comparing the bare pointers would
    // compare addresses.
    if (std::string(c.name) == "epic")
        for (Vec2 g : {Vec2{44, 80}, Vec2{86, 80}})
            p.Shape(Polygon({{g.x, g.y - 7}, {g.x + 6, g.y}, {g.x, g.y + 7}, {g.x - 6, g.y}}),
                    H("#ff5a9a"), ShadeSide::None);
}

}  // namespace

// Each block has its own document, so nothing drawn for one sprite can leak into the next. The
// canvas sizes belong to the coordinates in the drawing functions and must change together with
// them.
void ItemArt::Generate(AssetCatalogue& c) const {
    const std::string proj = "Items/Projectiles";
    {
        SvgDocument d(40, 14);
        Bullet(d);
        c.AddCentred(proj, d, "bullet", "right");
    }
    {
        SvgDocument d(46, 12);
        Nail(d);
        c.AddCentred(proj, d, "nail", "right");
    }
    {
        SvgDocument d(70, 24);
        Rocket(d);
        c.AddCentred(proj, d, "rocket", "left");
    }
    {
        SvgDocument d(16, 10);
        Shell(d);
        c.AddCentred(proj, d, "shell");
    }
    {
        SvgDocument d(30, 80);
        Missile(d);
        c.AddCentred(proj, d, "missile", "down");
    }
    {
        SvgDocument d(30, 16);
        TowerBullet(d);
        c.AddCentred(proj, d, "tower_bullet", "right");
    }

    {
        SvgDocument d(200, 200);
        Blast(d, false);
        c.AddCentred("Effects", d, "blast");
    }
    {
        SvgDocument d(200, 200);
        Blast(d, true);
        c.AddCentred("Effects", d, "blast_burning");
    }
    {
        SvgDocument d(40, 40);
        Spark(d);
        c.AddCentred("Effects", d, "spark");
    }
    {
        SvgDocument d(80, 70);
        Smoke(d);
        c.AddCentred("Effects", d, "smoke");
    }
    {
        SvgDocument d(60, 82);
        Flame(d);
        // The pivot is at the foot of the flame, the level from which its tongues measure their
        // height, and not at the canvas centre.
        c.AddSprite("Effects", d, {"flame", {30, 78}, {}, ""});
    }
    {
        SvgDocument d(300, 300);
        ShockWave(d);
        c.AddCentred("Effects", d, "shock_wave");
    }
    {
        SvgDocument d(120, 120);
        Burst(d);
        c.AddCentred("Effects", d, "death_burst");
    }
    {
        SvgDocument d(160, 220);
        Aura(d);
        c.AddSprite("Effects", d, {"aura", {80, 210}, {}, ""});
    }
    {
        SvgDocument d(256, 256);
        Rays(d);
        c.AddCentred("Effects", d, "rays");
    }

    {
        SvgDocument d(220, 84);
        ShopMarker(d);
        // Pivot at the ring's centre, where the spot meets the ground.
        c.AddSprite("Items/ShopMarker", d, {"shop_marker", {110, 62}, {}, ""});
    }

    // The order must follow the kind numbers that StatusMark tests.
    const char* marks[3] = {"frozen", "burning", "poisoned"};
    for (int k = 0; k < 3; ++k) {
        SvgDocument d(64, 64);
        StatusMark(d, k);
        c.AddCentred("Effects/StatusMarks", d, marks[k]);
    }

    const std::string pick = "Items/Pickups";
    {
        SvgDocument d(48, 48);
        Coin(d);
        c.AddCentred(pick, d, "coin");
    }
    {
        SvgDocument d(48, 48);
        Gem(d);
        c.AddCentred(pick, d, "gem");
    }
    {
        SvgDocument d(56, 50);
        Heart(d);
        c.AddCentred(pick, d, "heart");
    }
    {
        SvgDocument d(80, 60);
        AmmoBox(d);
        // The pivot is the middle of the box's bottom edge: the box spans x 4 to 76 and ends at y
        // 58.
        c.AddSprite(pick, d, {"ammo_box", {40, 58}, {}, ""});
    }
    {
        SvgDocument d(90, 90);
        Target(d);
        c.AddSprite(pick, d, {"target", {45, 88}, {}, ""});
    }
    {
        SvgDocument d(96, 96);
        Gift(d, false);
        c.AddCentred(pick, d, "gift");
    }
    {
        SvgDocument d(96, 96);
        Gift(d, true);
        c.AddCentred(pick, d, "gift_open");
    }

    const ChestLook chests[3] = {{"normal", H("#a8703e"), H("#6a7280"), H("#fff0a0")},
                                 {"rare", H("#3a7ad8"), H("#d8dee8"), H("#a0e8ff")},
                                 {"epic", H("#8a3ad0"), H("#f0c030"), H("#ffb0f0")}};
    // Yields six sprites, from normal_closed to epic_open. Both states share the canvas size and
    // the pivot (65, 106), the middle of the body's bottom edge, so swapping one picture for the
    // other leaves the chest standing in place.
    for (const ChestLook& k : chests)
        for (bool open : {false, true}) {
            SvgDocument d(130, 110);
            Chest(d, k, open);
            c.AddSprite("Items/Chests", d,
                        {std::string(k.name) + (open ? "_open" : "_closed"), {65, 106}, {}, ""});
        }
}

}  // namespace grim::art
