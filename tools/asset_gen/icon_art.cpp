/*
 * Builds 128-unit SVG icons by laying a small picture, or glyph, over a coloured rounded tile and
 * adding each finished document to the catalogue. Every glyph is a callable that takes a Painter,
 * and each table function returns a folder's glyphs in an order that must match the name list in
 * Generate, since names and pictures are paired by position alone. Control runs from Generate
 * through AddSet to AddIcon, which draws the tile first and then calls the glyph on the same
 * painter. Shapes are painted back to front, so the order of calls inside a glyph decides what
 * covers what. The glyphs share no state beyond the constants and helpers at the top.
 */
#include "icon_art.hpp"

#include <cmath>
#include <functional>
#include <string>

#include "painter.hpp"
#include "shape_library.hpp"
#include "weapon_art.hpp"

namespace grim::art {

namespace {

using palette::kOutline;
using palette::kWhite;
using SL = ShapeLibrary;

// The glyphs below use literal coordinates for a 128 by 128 canvas, and kC is its centre, so
// changing the size here alone would leave the pictures off centre.
constexpr int kSize = 128;
constexpr Vec2 kC{64, 64};

// One tile colour per icon folder, except that kPlayerUp serves both player upgrade folders.
// kEmpty replaces the folder's colour for the single picture AddSet is told to grey out.
const Color kAbility = H("#7a4ad0");
const Color kWeaponAtt = H("#e0802a");
const Color kTowerAtt = H("#2a9a9a");
const Color kPlayerUp = H("#3a7ad8");
const Color kTotemUp = H("#4aa04a");
const Color kDefence = H("#5a6a80");
const Color kEmpty = H("#8a8e98");

using Glyph = std::function<void(Painter&)>;

// Draws the background that every icon shares. The tile spans 6 to 122 on both axes, which leaves
// a 6 unit margin for the outline.
void Tile(Painter& p, Color color) {
    const Polygon tile = Polygon::RoundRect(6, 6, 116, 116, 22);
    // The gradient runs over exactly the tile's height, from y 6 to y 122, so the lighter and
    // darker end colours land on its top and bottom edges.
    p.Flat(tile, p.Doc().LinearGradient({0, 6}, {0, 122},
                                        {{0, color.Lighter(0.18)}, {1, color.Darker(0.12)}}));
    // A faint white gloss over the upper half, from y 14 to y 64. It is laid before the outline
    // and before any glyph, so it tints only the tile.
    p.Flat(Polygon::RoundRect(14, 14, 100, 50, 16), Color(255, 255, 255, 0.12));
    p.Outline(tile);
}

// Each icon gets its own document, which has to be complete before AddSprite receives it. The
// pivot is the canvas centre.
void AddIcon(AssetCatalogue& c, const std::string& folder, const std::string& name, Color tile,
             const Glyph& glyph) {
    SvgDocument doc(kSize, kSize);
    Painter p(doc);
    Tile(p, tile);
    // Calling an empty std::function throws, so a missing glyph is skipped and yields a bare tile.
    if (glyph) glyph(p);
    c.AddSprite(folder, doc, {name, kC, {}, ""});
}

// Small helpers that glyphs share.
void Badge(Painter& p, const Polygon& shape, Color color) {
    p.Shape(shape, color, ShadeSide::Bottom, 0.3);
}
void BadgePath(Painter& p, const Path& path, Color color) {
    p.Shape(path, color);
}
// Marks a value that the upgrade lowers. The arrow runs 16 units either side of the given point,
// and since y grows downwards, going from y - 16 to y + 16 points it down.
void Down(Painter& p, Vec2 at) {
    Badge(p, SL::Arrow({at.x, at.y - 16}, {at.x, at.y + 16}, 10), H("#ff5a4a"));
}
// The counterpart of Down with the two ends swapped and green in place of red.
void Up(Painter& p, Vec2 at) {
    Badge(p, SL::Arrow({at.x, at.y + 16}, {at.x, at.y - 16}, 10), H("#5ae06a"));
}
void PlusMark(Painter& p, Vec2 at) {
    Badge(p, SL::Plus(at, 30, 11), H("#5ae06a"));
}

// Everything scales with r: for r = 26 the engraved ring has radius 16.9 and the star's points
// reach 11.7, so the star stays inside the ring at any size.
void CoinGlyph(Painter& p, Vec2 c, double r) {
    p.Dot(c, r, palette::kGold, true);
    p.Doc().Circle(c, r * 0.65, Style::Stroke(H("#c8901a"), 3));
    p.Flat(Polygon::Star(c.x, c.y, r * 0.45, r * 0.2, 5), H("#fff2b0"));
}

// Lays n bullets in a row centred on c, 20 units apart. Dividing by 2.0 keeps the half step for
// even counts: n = 3 gives offsets -20, 0 and 20, while n = 2 gives -10 and 10.
void Bullets(Painter& p, Vec2 c, int n, Color color) {
    for (int i = 0; i < n; ++i)
        Badge(p, SL::BulletShape({c.x + (i - (n - 1) / 2.0) * 20, c.y}, 0.9), color);
}

// The hands scale with the radius and show three o'clock: the long one goes up 0.7 r and the short
// one goes right 0.5 r.
void ClockFace(Painter& p, Vec2 c, double r) {
    p.Dot(c, r, kWhite, true);
    p.Line({c, {c.x, c.y - r * 0.7}}, kOutline, 5);
    p.Line({c, {c.x + r * 0.5, c.y}}, kOutline, 5);
}

// The even-odd rule leaves an area enclosed by two contours unfilled, which keeps the middle of
// each ring open so that the tile shows between the bands.
void Rings(Painter& p, Vec2 c) {
    p.Doc().Draw(SL::Ring(c, 44, 36), Style::Fill(H("#c8f0ff")).EvenOdd());
    p.Doc().Draw(SL::Ring(c, 28, 21), Style::Fill(kWhite).EvenOdd());
    p.Dot(c, 9, kWhite, true);
}

// ---- glyph tables
// --------------------------------------------------------------------------------

std::vector<Glyph> AbilityGlyphs() {
    // The order follows the ability names in Generate. The last entry, at index 7, is the one
    // AddSet puts on the grey tile.
    return {
        [](Painter& p) {  // bomber: missiles falling
            for (int i = 0; i < 3; ++i) {
                // The middle missile hangs lower than its neighbours: i % 2 gives centres (38,
                // 46), (64, 66) and (90, 46).
                const Vec2 c{38 + i * 26.0, 46 + (i % 2) * 20.0};
                Badge(p, Polygon::RoundRect(c.x - 6, c.y - 20, 12, 30, 5), H("#d8dce4"));
                Badge(p, Polygon({{c.x - 6, c.y + 8}, {c.x + 6, c.y + 8}, {c.x, c.y + 22}}),
                      palette::kRed);
            }
        },
        [](Painter& p) {  // infinite ammo: the infinity loop over bullets
            Bullets(p, {64, 74}, 3, palette::kBrass);
            Path inf;
            // The curve starts at the crossing point (64, 40), runs round the left lobe out to x
            // 30, returns to the crossing and then takes the right lobe out to x 98. Both lobes
            // are 34 units wide, so moving one control point calls for the mirrored change on the
            // other side.
            inf.MoveTo(64, 40)
                .CubicTo(54, 24, 30, 24, 30, 40)
                .CubicTo(30, 56, 54, 56, 64, 40)
                .CubicTo(74, 24, 98, 24, 98, 40)
                .CubicTo(98, 56, 74, 56, 64, 40)
                .Close();
            // Stroked after the bullets so that the loop passes in front of them.
            p.OutlinedStroke(inf, H("#ffe070"), 7);
        },
        [](Painter& p) {  // punisher: skull
            const Polygon skull = Polygon::Circle(64, 56, 32, 32);
            Badge(p, skull, kWhite);
            // The jaw overlaps the lower part of the skull. Eyes, nose and teeth come later
            // because this plate would otherwise cover them.
            Badge(p, Polygon::RoundRect(46, 72, 36, 24, 6), kWhite);
            p.Dot({52, 58}, 9, palette::kRed);
            p.Dot({76, 58}, 9, palette::kRed);
            p.Flat(Polygon({{64, 68}, {59, 78}, {69, 78}}), kOutline);
            for (int i = 0; i < 3; ++i)
                p.Line({{54.0 + i * 10, 86}, {54.0 + i * 10, 96}}, kOutline, 3);
        },
        [](Painter& p) {  // invincible: shield
            BadgePath(p, SL::Shield(kC, 1.4), H("#5ab0ff"));
            p.Flat(Polygon::Star(64, 62, 16, 7, 5), kWhite);
        },
        [](Painter& p) { Badge(p, SL::Lightning(kC, 1.5), H("#ffe040")); },  // flash
        [](Painter& p) {  // x2 money: two stacked coins with a plus
            CoinGlyph(p, {52, 72}, 26);
            CoinGlyph(p, {76, 52}, 26);
            PlusMark(p, {96, 94});
        },
        [](Painter& p) { Rings(p, kC); },  // shock wave
        [](Painter& p) {                   // no ability
            p.Doc().Draw(SL::Ring(kC, 36, 26), Style::Fill(kWhite).EvenOdd());
            // The slash is a 12 by 80 bar centred on (64, 64), so turning it 45 degrees about kC
            // keeps it centred in the ring.
            p.Flat(Polygon::Rect(58, 24, 12, 80).Rotated(45, kC), kWhite);
        },
    };
}

// The first eight glyphs are the general attachment pictures and the last three the
// weapon-specific alternatives. A new picture needs its name at the same position in Generate.
std::vector<Glyph> WeaponAttachmentGlyphs() {
    return {
        [](Painter& p) { Badge(p, Polygon::Star(64, 64, 40, 18, 8), H("#ff6a3a")); },  // damage
        [](Painter& p) {  // accuracy: crosshair
            p.Doc().Draw(SL::Ring(kC, 36, 28), Style::Fill(kWhite).EvenOdd());
            // A single upright arm, turned by 0, 90, 180 and 270 degrees about the centre, makes
            // the four ticks. It reaches from 46 down to 20 units from the centre, so it crosses
            // the ring, which lies between 28 and 36.
            for (int i = 0; i < 4; ++i)
                p.Flat(Polygon::Rect(60, 18, 8, 26).Rotated(90.0 * i, kC), kWhite);
            p.Dot(kC, 7, palette::kRed, true);
        },
        [](Painter& p) {
            Bullets(p, {64, 64}, 3, palette::kBrass);
            Up(p, {102, 36});
        },                // fire rate
        [](Painter& p) {  // reload time: circular arrows
            // The second arc and arrowhead are the first pair mirrored through (64, 64), each
            // coordinate being 128 minus its partner: the start (36, 64) becomes (92, 64) and the
            // end (84, 44) becomes (44, 84). Edit both halves together or the symmetry is lost.
            p.OutlinedStroke(Path().MoveTo(36, 64).ArcTo(28, 28, 0, false, true, 84, 44), kWhite,
                             7);
            Badge(p, Polygon({{96, 30}, {98, 58}, {72, 48}}), kWhite);
            p.OutlinedStroke(Path().MoveTo(92, 64).ArcTo(28, 28, 0, false, true, 44, 84), kWhite,
                             7);
            Badge(p, Polygon({{32, 98}, {30, 70}, {56, 80}}), kWhite);
        },
        [](Painter& p) {  // bullet life: a bullet flying through two targets
            for (int i = 0; i < 2; ++i)
                Badge(p, Polygon::RoundRect(56 + i * 24.0, 30, 10, 68, 4), H("#c8a878"));
            // Drawn after the two slabs so that the bullet lies over them where they meet. The
            // quarter turn about its own centre lays it on its side without moving it.
            Badge(p, SL::BulletShape({36, 64}, 0.9).Rotated(90, {36, 64}), palette::kBrass);
        },
        [](Painter& p) { Badge(p, SL::Knife(kC, 2.3), H("#d8dce4")); },  // melee
        [](Painter& p) {                                                 // clip size: a magazine
            Badge(p, Polygon({{46, 30}, {76, 30}, {84, 98}, {56, 100}}), H("#4a4e58"));
            for (int i = 0; i < 3; ++i)
                Badge(p, SL::BulletShape({62.0 + i * 2, 24.0 + i * 0}, 0.5).Rotated(90, {62, 24}),
                      palette::kBrass);
            PlusMark(p, {96, 94});
        },
        [](Painter& p) {  // reserve size: ammunition crate
            Badge(p, Polygon::RoundRect(24, 52, 80, 46, 6), H("#6a7a40"));
            Bullets(p, {64, 44}, 3, palette::kBrass);
            // Painted after the bullets so that the crate front, whose top edge is at y 52, hides
            // their lower ends and they seem to stand inside.
            Badge(p, Polygon::RoundRect(24, 52, 80, 46, 6), H("#6a7a40"));
            p.Flat(Polygon::RoundRect(48, 66, 32, 16, 3), H("#f0c030"));
        },
        // The alternatives where an attachment improves something else: the Bazooka's blast
        // size and burning rockets, the Nailgun's nail duration.
        [](Painter& p) {  // blast size: a burst growing out of its ring
            Badge(p, Polygon::Star(64, 64, 42, 22, 10), H("#ff9a2a"));
            Badge(p, Polygon::Star(64, 64, 24, 12, 8), H("#ffe04a"));
            PlusMark(p, {96, 94});
        },
        [](Painter& p) {  // burning rockets: a rocket trailing fire
            // The flames go first and the rocket's body after them, so the body covers the flames
            // wherever they overlap.
            Badge(p, Polygon({{30, 92}, {44, 70}, {58, 84}}), H("#ff6a3a"));
            Badge(p, Polygon({{24, 104}, {38, 80}, {50, 92}}), H("#ffc03a"));
            Badge(p, Polygon::RoundRect(40, 52, 56, 18, 8).Rotated(-45, {68, 61}), H("#d8dce4"));
            Badge(p, Polygon({{92, 26}, {102, 36}, {84, 44}}).Rotated(0, kC), palette::kRed);
        },
        [](Painter& p) {  // nail duration: a nail and a clock face
            Badge(p, Polygon::RoundRect(24, 58, 64, 10, 3), H("#c8ccd4"));
            Badge(p, Polygon({{88, 54}, {104, 63}, {88, 72}}), H("#c8ccd4"));
            p.Doc().Draw(SL::Ring({70, 96}, 18, 13), Style::Fill(kWhite).EvenOdd());
            // The hand runs from y 84 down to y 96, the ring's centre, and therefore points to
            // twelve o'clock.
            p.Flat(Polygon::Rect(68, 84, 4, 12), kWhite);
        },
    };
}

// A turret facing right around the point c, shared by the tower attachment and defence glyphs,
// where only the body colour tells the variants apart. The barrel goes first so that the body,
// which ends at c.x + 18, covers the rear 6 units of a barrel starting at c.x + 12.
void MiniTurret(Painter& p, Vec2 c, Color body) {
    Badge(p, Polygon::RoundRect(c.x + 12, c.y - 8, 34, 12, 3), H("#aab2be"));
    Badge(p, Polygon::RoundRect(c.x - 30, c.y - 24, 48, 36, 16), body);
    Badge(p, Polygon::RoundRect(c.x - 32, c.y + 12, 52, 14, 5), H("#aab2be"));
}

// The order is that of the tower attachment names in Generate. Turrets are shifted up and left in
// these pictures to leave the right-hand side free for the small badge.
std::vector<Glyph> TowerAttachmentGlyphs() {
    return {
        [](Painter& p) {
            MiniTurret(p, {60, 62}, H("#e4e8ee"));
            BadgePath(p, SL::Heart({94, 92}, 0.55), H("#e8384a"));
        },
        [](Painter& p) {
            MiniTurret(p, {60, 62}, H("#e4e8ee"));
            Badge(p, Polygon::Star(96, 92, 20, 9, 8), H("#ff6a3a"));
        },
        [](Painter& p) {
            Badge(p, SL::Tag({60, 60}, 1.4), H("#ffd040"));
            p.Dot({40, 50}, 6, kOutline);
            Down(p, {98, 90});
        },
        [](Painter& p) { Badge(p, SL::Wrench(kC, 1.4), H("#d8dce4")); },
        [](Painter& p) {  // head-start: fast forward
            Badge(p, Polygon({{26, 34}, {64, 64}, {26, 94}}), kWhite);
            Badge(p, Polygon({{62, 34}, {100, 64}, {62, 94}}), kWhite);
        },
        [](Painter& p) {
            MiniTurret(p, {54, 62}, H("#e4e8ee"));
            Badge(p, SL::Lightning({98, 56}, 0.8), H("#ffe040"));
        },
        [](Painter& p) {
            CoinGlyph(p, {58, 64}, 32);
            Down(p, {98, 86});
        },
        [](Painter& p) {  // veteran: chevrons and a star
            // Stacks three chevrons at y 52, 72 and 92, leaving the top of the tile to the star at
            // y 26.
            for (int i = 0; i < 3; ++i)
                Badge(p, SL::Chevron({64, 52.0 + i * 20}, 64, 24, 10), H("#ffd040"));
            Badge(p, Polygon::Star(64, 26, 14, 6, 5), kWhite);
        },
    };
}

// The weapon number goes straight to WeaponArt::DrawInto and matches the position in weaponNames
// in Generate. The star is drawn last so that a long weapon cannot hide it.
void StartWeapon(Painter& p, int weapon) {
    WeaponArt::DrawInto(p.Doc(), weapon, {64, 70}, 96, 60);
    Badge(p, Polygon::Star(28, 30, 16, 7, 5), H("#ffd040"));
}

// Draws the same weapon twice, the second copy up and to the left over the first, so that the pair
// reads as two guns.
void SecondWeapon(Painter& p, int weapon) {
    WeaponArt::DrawInto(p.Doc(), weapon, {70, 74}, 92, 50);
    WeaponArt::DrawInto(p.Doc(), weapon, {56, 50}, 80, 40);
    Badge(p, SL::Plus({100, 30}, 26, 9), H("#5ae06a"));
}

// The element must be 0, 1 or 2 for ice, fire and poison, because it indexes a three-entry array
// without a check. The bullet takes the element's colour, and a different symbol beside it tells
// the three apart by shape as well.
void ElementBullet(Painter& p, int element) {
    const Color colors[3] = {palette::kIce, palette::kFire, palette::kPoison};
    Badge(p, SL::BulletShape({54, 66}, 1.4).Rotated(30, {54, 66}), colors[element]);
    // The comma joins both Badge calls into one loop body. Over the three passes the angles are 0
    // and 180, 60 and 240, then 120 and 300, so they cover the full turn in steps of 60 degrees.
    if (element == 0)
        for (int i = 0; i < 3; ++i)
            Badge(p, SL::Snowflake({94, 38}, 0.55, 60.0 * i), kWhite),
                Badge(p, SL::Snowflake({94, 38}, 0.55, 60.0 * i + 180), kWhite);
    if (element == 1) BadgePath(p, SL::Flame({94, 40}, 0.6), H("#ffd040"));
    if (element == 2) BadgePath(p, SL::Drop({94, 40}, 0.6), H("#e0ff80"));
}

// The player screen's upgrade pictures (icon numbers of the upgrade catalogue).
std::vector<Glyph> PlayerUpgradeGlyphs() {
    // These twelve entries are read twice: as the folder of upgrade pictures and, by index, as the
    // source for some of the per-kind icons. Reordering them means changing upPics and the index
    // arithmetic in Generate as well.
    return {
        [](Painter& p) {  // empty / locked
            Badge(p, Polygon::RoundRect(42, 58, 44, 38, 6), H("#c8ccd4"));
            // The padlock's shackle: its ends at x 50 and x 78 are 28 apart, twice the arc radius
            // of 14, so the arc is an exact half circle joining the two uprights.
            p.OutlinedStroke(Path()
                                 .MoveTo(50, 58)
                                 .LineTo(50, 46)
                                 .ArcTo(14, 14, 0, false, true, 78, 46)
                                 .LineTo(78, 58),
                             H("#c8ccd4"), 6);
            p.Dot({64, 76}, 5, kOutline);
        },
        [](Painter& p) {
            BadgePath(p, SL::Heart({60, 66}, 1.25), H("#e8384a"));
            PlusMark(p, {98, 94});
        },
        [](Painter& p) {
            for (int i = 0; i < 3; ++i)
                Badge(p, SL::Chevron({64, 38.0 + i * 26}, 70, 26, 11), kWhite);
        },
        [](Painter& p) {  // speed: a winged boot of speed lines
            // The speed lines shorten downwards, with widths 30, 24 and 18 from the same left
            // edge, and are drawn first so that the boot stands in front.
            for (int i = 0; i < 3; ++i)
                Badge(p, Polygon::RoundRect(18, 44.0 + i * 16, 30 - i * 6.0, 8, 4), kWhite);
            Badge(p, Polygon({{52, 30}, {78, 30}, {80, 70}, {104, 76}, {106, 96}, {50, 96}}),
                  H("#ff5a4a"));
            p.Flat(Polygon::Rect(50, 90, 56, 6), kOutline);
        },
        [](Painter& p) {
            Badge(p, Polygon::Star(64, 64, 44, 20, 8), H("#ff6a3a"));
            Up(p, {100, 34});
        },
        [](Painter& p) {  // less time for the ability
            ClockFace(p, {58, 66}, 36);
            Down(p, {100, 88});
        },
        [](Painter& p) {  // recovering life
            p.Doc().Draw(SL::Ring(kC, 46, 38), Style::Fill(H("#8af0a0")).EvenOdd());
            BadgePath(p, SL::Heart({64, 66}, 0.95), H("#e8384a"));
        },
        [](Painter& p) { StartWeapon(p, 0); },
        [](Painter& p) { ElementBullet(p, 0); },
        [](Painter& p) { ElementBullet(p, 1); },
        [](Painter& p) { ElementBullet(p, 2); },
        [](Painter& p) { SecondWeapon(p, 1); },
    };
}

std::vector<Glyph> TotemUpgradeGlyphs() {
    // The glyphs that use this helper capture it by copy. They are called after this function has
    // returned, so a reference to the local would dangle.
    auto miniTotem = [](Painter& p, Vec2 c) {
        Badge(p, Polygon::RoundRect(c.x - 18, c.y - 34, 36, 68, 8), H("#a8703e"));
        p.Dot({c.x - 8, c.y - 18}, 5, kWhite, true);
        p.Dot({c.x + 8, c.y - 18}, 5, kWhite, true);
        p.Flat(Polygon::RoundRect(c.x - 10, c.y - 2, 20, 8, 3), palette::kRed);
        p.Line({{c.x - 16, c.y + 14}, {c.x + 16, c.y + 14}}, kOutline, 3);
    };
    return {
        [=](Painter& p) {
            miniTotem(p, {54, 64});
            BadgePath(p, SL::Heart({94, 92}, 0.55), H("#e8384a"));
        },
        [](Painter& p) {
            // Coins are stacked from the bottom up, at y 92, 78, 64 and 50. Each later coin
            // overlaps the one below it.
            for (int i = 0; i < 4; ++i) CoinGlyph(p, {60, 92.0 - i * 14}, 24);
            PlusMark(p, {100, 36});
        },
        [](Painter& p) {  // more time between waves
            Badge(p, SL::Hourglass({58, 64}, 1.2), H("#f0e0b0"));
            // The sand is drawn over the glass, a patch in the upper bulb and a heap in the lower
            // one, both centred on the hourglass's x of 58.
            p.Flat(Polygon({{48, 40}, {68, 40}, {58, 54}}), H("#e0b040"));
            p.Flat(Polygon({{58, 80}, {72, 92}, {44, 92}}), H("#e0b040"));
            PlusMark(p, {100, 94});
        },
        [](Painter& p) {
            Bullets(p, {56, 66}, 2, palette::kBrass);
            Down(p, {100, 88});
        },
        [](Painter& p) {
            WeaponArt::DrawInto(p.Doc(), 2, {56, 60}, 90, 50);
            Down(p, {100, 90});
        },
        [](Painter& p) {
            Badge(p, SL::Arrow({52, 96}, {52, 30}, 16), H("#5ab0ff"));
            Down(p, {98, 86});
        },
        [](Painter& p) {
            CoinGlyph(p, {46, 78}, 24);
            CoinGlyph(p, {84, 78}, 24);
            CoinGlyph(p, {64, 46}, 24);
        },
        [=](Painter& p) {
            p.Doc().Draw(SL::Ring({58, 64}, 46, 38), Style::Fill(H("#8af0a0")).EvenOdd());
            miniTotem(p, {58, 64});
        },
    };
}

std::vector<Glyph> DefenceGlyphs() {
    return {
        [](Painter& p) {  // fence
            // Pickets are 16 wide and stand 20 apart, from x 28 to x 104, leaving 4 unit gaps. The
            // two rails come afterwards so that they run across the front.
            for (int i = 0; i < 4; ++i)
                Badge(p,
                      Polygon({{28 + i * 20.0, 100},
                               {28 + i * 20.0, 42},
                               {36 + i * 20.0, 30},
                               {44 + i * 20.0, 42},
                               {44 + i * 20.0, 100}}),
                      palette::kWood);
            Badge(p, Polygon::Rect(20, 52, 88, 10), palette::kWood.Darker(0.2));
            Badge(p, Polygon::Rect(20, 80, 88, 10), palette::kWood.Darker(0.2));
        },
        [](Painter& p) {  // spikes
            // Five teeth, each 18 wide, stand edge to edge from x 20 to x 110. The board drawn
            // after them starts at y 86 and hides their bottom 4 units.
            for (int i = 0; i < 5; ++i)
                Badge(p, Polygon({{20 + i * 18.0, 90}, {29 + i * 18.0, 40}, {38 + i * 18.0, 90}}),
                      H("#c8ced8"));
            Badge(p, Polygon::RoundRect(16, 86, 96, 16, 4), palette::kWood);
        },
        [](Painter& p) {
            MiniTurret(p, {58, 66}, H("#d8dce4"));
        },
        [](Painter& p) {
            MiniTurret(p, {58, 66}, H("#a0e0ff"));
        },
        [](Painter& p) {
            MiniTurret(p, {58, 66}, H("#ffa060"));
        },
        [](Painter& p) {
            MiniTurret(p, {58, 66}, H("#b0e870"));
        },
        [](Painter& p) {  // mine
            Badge(p, Polygon::RoundRect(22, 80, 84, 14, 6), H("#aab2be"));
            Polygon dome;
            // Traces the upper half of an ellipse. The angle goes from pi to two pi, where the
            // sine is negative and so moves points up the canvas: i = 0 gives (30, 82), i = 8 the
            // top at (64, 56) and i = 16 gives (98, 82).
            for (int i = 0; i <= 16; ++i)
                dome.Add({64 + 34 * std::cos(M_PI + M_PI * i / 16),
                          82 + 26 * std::sin(M_PI + M_PI * i / 16)});
            Badge(p, dome, H("#d8dce4"));
            p.Dot({64, 54}, 6, palette::kRed, true);
        },
        [](Painter& p) {  // missile tower
            Badge(p, Polygon::Trapezoid(34, 94, 62, 26, 102, 100), H("#d8dce4"));
            // Two launch boxes, at x 30 to 62 and x 66 to 98, each with a warhead pointing left.
            // The second warhead reaches back to x 54, so it lies over the end of the first box.
            for (int i = 0; i < 2; ++i) {
                Badge(p, Polygon::RoundRect(30 + i * 36.0, 34, 32, 22, 4), H("#e4e8ee"));
                Badge(p, Polygon({{30 + i * 36.0, 36}, {18 + i * 36.0, 45}, {30 + i * 36.0, 54}}),
                      palette::kRed);
            }
        },
    };
}

// A folder of icons on one tile colour; the picture at `emptyIndex` (if any) is grey.
void AddSet(AssetCatalogue& c, const std::string& folder, const std::vector<std::string>& names,
            Color tile, const std::vector<Glyph>& glyphs, int emptyIndex = -1) {
    // Stops at the shorter of the two lists, so a surplus name or glyph is dropped without any
    // message. The default emptyIndex of -1 never equals an index, which leaves every tile in the
    // folder's colour.
    for (size_t i = 0; i < names.size() && i < glyphs.size(); ++i)
        AddIcon(c, folder, names[i], static_cast<int>(i) == emptyIndex ? kEmpty : tile, glyphs[i]);
}

}  // namespace

void IconArt::Generate(AssetCatalogue& c) const {
    AddSet(c, "Icons/Abilities",
           {"bomber", "infinite_ammo", "punisher", "invincible", "flash", "x2_money", "shock_wave",
            "none"},
           kAbility, AbilityGlyphs(), 7);
    AddSet(c, "Icons/WeaponAttachments",
           {"damage", "accuracy", "fire_rate", "reload_time", "bullet_life", "melee_damage",
            "clip_size", "reserve_size", "blast_size", "burning_rockets", "nail_duration"},
           kWeaponAtt, WeaponAttachmentGlyphs());
    AddSet(c, "Icons/TowerAttachments",
           {"life", "damage", "bargain", "repair", "head_start", "rapid_fire", "thrift", "veteran"},
           kTowerAtt, TowerAttachmentGlyphs());
    const std::vector<std::string> upPics = {
        "empty",       "plus_life",         "triple_jump",     "plus_speed",
        "plus_damage", "less_time_ability", "recovering_life", "start_weapon",
        "ice_bullet",  "fire_bullet",       "poison_bullet",   "second_weapon"};
    // Kept in a variable because the per-kind icons below reuse some of the same glyphs.
    const std::vector<Glyph> up = PlayerUpgradeGlyphs();
    AddSet(c, "Icons/PlayerUpgrades", upPics, kPlayerUp, up, 0);

    // One icon per upgrade kind: 0..5 as above, 6..15 start weapons, 16..18 bullets, 19..27 second
    // weapons.
    const char* weaponNames[10] = {"clock", "uzi",    "ak17",    "shotgun", "revolver",
                                   "ma2",   "sniper", "bazooka", "rk7",     "nailgun"};
    std::vector<std::string> kindNames;
    std::vector<Glyph> kindGlyphs;
    // The 28 kinds break down as 6 general upgrades, 10 start weapons, 3 bullets and 9 second
    // weapons. Names and glyphs are pushed in pairs so that the two lists stay aligned for AddSet.
    for (int k = 0; k < 28; ++k) {
        if (k < 6 || (k >= 16 && k < 19)) {
            // Turns a kind into a picture index. Kinds 0 to 5 become 1 to 6, stepping over the
            // empty picture at 0, and kinds 16 to 18 become 8 to 10, stepping over the generic
            // start weapon at 7.
            const int pic = k < 6 ? k + 1 : k - 8;
            kindNames.push_back(upPics[pic]);
            kindGlyphs.push_back(up[pic]);
        } else if (k < 16) {
            kindNames.push_back(std::string(weaponNames[k - 6]) + "_start");
            // k is captured by value because the glyph runs later, inside AddSet, when the loop
            // variable is gone. Kinds 6 to 15 map to weapons 0 to 9.
            kindGlyphs.push_back([k](Painter& p) { StartWeapon(p, k - 6); });
        } else {
            // Subtracting 18 rather than 19 makes the second weapons start at 1: kind 19 is the
            // uzi and kind 27 the nailgun, so the clock has no second-weapon icon.
            kindNames.push_back(std::string(weaponNames[k - 18]) + "_second");
            kindGlyphs.push_back([k](Painter& p) { SecondWeapon(p, k - 18); });
        }
    }
    AddSet(c, "Icons/PlayerUpgradeKinds", kindNames, kPlayerUp, kindGlyphs);
    AddSet(c, "Icons/TotemUpgrades",
           {"plus_totem_life", "plus_money", "plus_time", "ammo_cost", "weapon_cost",
            "upgrade_cost", "coins", "recovering_life"},
           kTotemUp, TotemUpgradeGlyphs());
    AddSet(c, "Icons/Defences",
           {"fence", "spikes", "turret", "ice_turret", "fire_turret", "poison_turret", "mine",
            "missile_tower"},
           kDefence, DefenceGlyphs());
}

}  // namespace grim::art
