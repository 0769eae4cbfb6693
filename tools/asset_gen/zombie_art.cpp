/*
 * Draws the cartoon zombie as separate vector sprites (heads, torsos, arms, legs, eyes, mouths and
 * boss parts) and describes how they are put together. Generate loops over colour themes, outfits
 * and damage variants, gives each picture a fresh SvgDocument, lets one Draw function paint it
 * back to front, then hands it to the catalogue with a pivot and anchors. Rig places those pivots
 * in one standing figure and refers to sprites by number range, so the order in which Generate
 * adds sprites to a folder is part of the contract between the two. The two share the layout only
 * through the constants and literal numbers here, so moving a pivot means rechecking the Rig
 * positions.
 */
#include "zombie_art.hpp"

#include <cmath>
#include <string>

#include "painter.hpp"
#include "random.hpp"

namespace grim::art {

namespace {

using palette::kOutline;

// One colour scheme. The name is also part of the random keys in DrawHead and DrawTorso, so
// renaming a theme can move its spots and tears, not just its label.
struct Theme {
    const char* name;
    Color skin;
    Color hair;
    double clothesHue;  // every outfit's colours are turned by this much, so themes differ
    Color blood;
};

// Indexed by theme number. The order must match headFolders in Generate, and index + 1 becomes the
// number in the body and boss folder names.
const Theme kThemeLooks[ZombieArt::kThemes] = {
    {"green", H("#8fbf5a"), H("#3d4a2a"), 0, H("#7a1e1e")},
    {"yellow", H("#e0c956"), H("#6a4a24"), 32, H("#8a2a10")},
    {"blue", H("#7aaee0"), H("#2e3a5e"), -55, H("#4a1e5a")},
};

// Selects the decoration in TorsoPattern. Three values reach further: Tank bares the sleeve in
// DrawArm, Stripes continues on full sleeves and whole legs, and Track adds a side stripe to whole
// legs.
enum class Pattern {
    Shirt,
    Plaid,
    Tee,
    Stripes,
    Gown,
    Suit,
    Track,
    Overalls,
    Police,
    LabCoat,
    Tank,
    Hoodie
};

// One set of clothes. The accent's role depends on the pattern: it is the tie for Shirt, the bib
// and straps for Overalls, and the shirt front for Suit. Shirt, accent and pants go through Tone
// before drawing, while shoes are used as given. The name prefixes the sprite names and enters the
// torso's random key; the row index + 1 is the second number of the body folder.
struct Outfit {
    const char* name;
    Pattern pattern;
    Color shirt;
    Color accent;
    Color pants;
    Color shoes;
};

// clang-format off
const Outfit kOutfits[ZombieArt::kBodySets] = {
    {"office", Pattern::Shirt, H("#e8e4da"), H("#b03030"), H("#3e4250"), H("#2a2220")},
    {"flannel", Pattern::Plaid, H("#c04a3a"), H("#3a2020"), H("#3e5a80"), H("#5a3a20")},
    {"tee", Pattern::Tee, H("#4a7ac8"), H("#f0f0f0"), H("#4a4a58"), H("#e8e8e8")},
    {"prisoner", Pattern::Stripes, H("#f0efe6"), H("#2a2a30"), H("#f0efe6"), H("#3a3a3a")},
    {"patient", Pattern::Gown, H("#a8d0d8"), H("#7aa8b4"), H("#a8d0d8"), H("#d8d8d0")},
    {"suit", Pattern::Suit, H("#34343e"), H("#e8e4da"), H("#2c2c34"), H("#1a1a1a")},
    {"tracksuit", Pattern::Track, H("#7a3ab0"), H("#f0f0f0"), H("#7a3ab0"), H("#f0f0f0")},
    {"farmer", Pattern::Overalls, H("#d8c090"), H("#3a6098"), H("#3a6098"), H("#4a3020")},
    {"police", Pattern::Police, H("#34508a"), H("#f0c030"), H("#24304a"), H("#151515")},
    {"scientist", Pattern::LabCoat, H("#f2f2f2"), H("#6ab04a"), H("#5a5048"), H("#3a3030")},
    {"tank", Pattern::Tank, H("#e0a030"), H("#b07010"), H("#6a5a40"), H("#3a2a1a")},
    {"hoodie", Pattern::Hoodie, H("#3a8a6a"), H("#2a6a50"), H("#404048"), H("#c83030")},
};
// clang-format on

// Garment colours follow the theme's hue, so the same outfit differs between maps.
Color Tone(const Theme& t, Color c) {
    // A theme with clothesHue 0 shows the outfit table's own colours. Colours written directly in
    // the drawing code, such as the police belt or the suit's tie, do not pass through here and
    // stay the same in every theme.
    return c.HueShift(t.clothesHue);
}

// Zombie figure layout: pixels, origin on the ground between the feet, y down, facing left.
constexpr int kHeadW = 150, kHeadH = 140;
// This point and the ones below are in the sprite's own canvas, measured from its top left corner.
// Only the positions in Rig use the figure's ground origin. With kHeadR the plain skull spans x 29
// to 121 and y 37 to 123, which leaves room above for hair and caps.
constexpr Vec2 kHeadCentre{75, 80};
constexpr double kHeadR = 46;
// Pivot of the head sprite, one pixel below the plain skull's lowest point at y 123, so a turning
// head swings about the neck and not about its centre.
constexpr Vec2 kNeck{80, 124};
constexpr int kTorsoW = 80, kTorsoH = 88;
// Pivot of the torso. Its "neck" anchor at (34, 6) is therefore 6 px left of and 74 px above the
// hip, and the head's position in Rig relies on that offset.
constexpr Vec2 kHip{40, 80};
constexpr int kArmW = 84, kArmH = 36;
constexpr Vec2 kShoulder{72, 18};
constexpr int kLegW = 42, kLegH = 66;
// Pivot of the leg. Both leg versions end at y 62, 54 px below this joint, which is why Rig hangs
// the legs at y -54 to put the soles on the ground.
constexpr Vec2 kHipJoint{21, 8};
constexpr int kEyesW = 64, kEyesH = 36;
constexpr int kMouthW = 56, kMouthH = 36;

// Paints a ragged blood patch with a darker pit set up and to the left. The pit reaches at most
// about 0.73 r from the centre, so it stays within the patch's nominal radius. Both are clipped to
// the given outline, so a wound near an edge never spills outside the body part.
void Wound(Painter& p, const Polygon& inside, Vec2 c, double r, const Theme& t, unsigned seed) {
    p.Inside(inside, Polygon::Circle(c.x, c.y, r, 14).Wobbled(0.25, seed), t.blood);
    p.Inside(inside, Polygon::Circle(c.x - r * 0.2, c.y - r * 0.2, r * 0.45, 10),
             t.blood.Darker(0.35));
}

// ---- heads --------------------------------------------------------------------------------------

void DrawHead(SvgDocument& doc, const Theme& t, int variant) {
    Painter p(doc);
    const Vec2 c = kHeadCentre;
    const Color skin = t.skin;
    // Keyed by theme and variant, so the spots differ from head to head. The spot loop below is
    // the only user; drawing another number before it would move the spots on every head.
    Random rng(std::string("zhead-") + t.name + std::to_string(variant));
    // Back of the head first: ear (missing on variant 5).
    if (variant != 5) {
        // Centred at x 117 with half-width 9, so the skull painted later hides the inner part and
        // only about 5 px stick out behind it.
        p.Shape(Polygon::Ellipse(c.x + kHeadR - 4, c.y + 6, 9, 13, 16).Wobbled(0.1, 1), skin,
                ShadeSide::Right);
        p.Dot({c.x + kHeadR - 4, c.y + 6}, 4, skin.Darker(0.3));
    }
    // Must come before the skull fill so that the strands appear from behind it. Their lower ends
    // alternate between y 120 and y 130 to avoid a straight edge. The fringe of the same hairstyle
    // is added in the switch, on top of the skull.
    if (variant == 8) {  // long stringy hair hangs behind
        for (int i = 0; i < 5; ++i)
            p.Shape(Polygon::Capsule({c.x + 8 + i * 8.0, c.y - 20},
                                     {c.x + 12 + i * 9.0, c.y + 40 + (i % 2) * 10}, 5, 3),
                    t.hair, ShadeSide::None);
    }
    // The skull: a slightly lumpy ellipse with a heavier jaw at the front.
    Polygon head = Polygon::Ellipse(c.x, c.y, kHeadR, kHeadR - 3, 40).Wobbled(0.035, variant + 3);
    // Replaces the outline itself, not just the fill: shading, clipping and the final line all use
    // head, so they follow the square shape too.
    if (variant == 3)
        head = Polygon::RoundRect(c.x - kHeadR, c.y - kHeadR + 4, 2 * kHeadR, 2 * kHeadR - 6, 22);
    // Fill only. The line is drawn near the end of the function, because the shading and details
    // clipped to the head would otherwise paint over its inner half.
    p.Flat(head, skin);
    // Jaw and cheek shading.
    p.Inside(Polygon::Rect(0, 0, kHeadW, kHeadH),
             head.ClippedTo(Polygon::Rect(c.x - 60, c.y + 22, 120, 40)), skin.Darker(0.12));
    // The zombie faces left, so the shaded right side is the back of the head.
    p.ShadeBand(head, ShadeSide::Right, 0.3, palette::kShadow);
    // Dark eye hollows where the template's eyes sit, and the nose holes.
    p.Flat(Polygon::Ellipse(c.x - 22, c.y - 6, 20, 13, 20), skin.Darker(0.18));
    p.Dot({c.x - kHeadR + 6, c.y + 10}, 2.5, skin.Darker(0.55));
    // Spots.
    for (int i = 0; i < 3; ++i) {
        // Braces evaluate left to right, so x is drawn before y. The ranges reach past the skull
        // near its upper back, for example (105, 44), where the skull only starts at about y 47;
        // the clip to head below cuts such spots off.
        const Vec2 s{c.x + rng.Real(-10, 30), c.y + rng.Real(-36, 30)};
        p.Inside(head, Polygon::Circle(s.x, s.y, rng.Real(3, 6), 12), skin.Darker(0.22));
    }
    // Adds what makes each variant different. There is no default, so a number above 8 would give
    // a plain bald head with an ear.
    switch (variant) {
        case 0:  // a few hairs
            for (int i = 0; i < 3; ++i)
                doc.Draw(Path()
                             .MoveTo(c.x + i * 8, c.y - kHeadR + 2)
                             .QuadTo(c.x + i * 8 - 10, c.y - kHeadR - 14, c.x + i * 8 + 4,
                                     c.y - kHeadR - 18),
                         Style::Stroke(t.hair, 3));
            break;
        case 1: {  // messy tufts
            // Keeps the part of the hair circle above a slanting line. That lower edge falls from
            // y 50 on the left to y 90 on the right, so the hairline is high over the face and low
            // at the back.
            const Polygon region({{c.x - 80, c.y - 90},
                                  {c.x + 80, c.y - 90},
                                  {c.x + 80, c.y + 10},
                                  {c.x - 80, c.y - 30}});
            // The shape is already cut by ClippedTo, so a canvas-sized rectangle serves as the
            // clip. Clipping to head instead would lose the 4 px by which the hair stands out
            // beyond the skull.
            p.Inside(Polygon::Rect(0, 0, kHeadW, kHeadH),
                     Polygon::Circle(c.x + 2, c.y - 2, kHeadR + 4, 40).ClippedTo(region), t.hair);
            for (int i = 0; i < 5; ++i) {
                // Y points down, so negative angles are upwards: the five tufts stand at -160,
                // -130, -100, -70 and -40 degrees, from the forehead over the crown to the back.
                const double a = (-160 + i * 30) * M_PI / 180.0;
                const Vec2 b{c.x + 44 * std::cos(a), c.y + 44 * std::sin(a)};
                p.Shape(Polygon({b + Vec2{-7, 4},
                                 b + Vec2{12 * std::cos(a + 0.6), 22 * std::sin(a + 0.4) - 4},
                                 b + Vec2{7, 4}}),
                        t.hair, ShadeSide::None);
            }
            break;
        }
        case 2: {  // brain showing through a cracked skull
            // The hole's top is at about y 34, above the skull's top at 37, so both the fill and
            // the outline below are cut to the head. Otherwise the brain would float above it.
            const Polygon hole = Polygon::Ellipse(c.x + 6, c.y - 30, 26, 16, 24).Wobbled(0.12, 4);
            p.Inside(head, hole, H("#e889a0"));
            for (int i = 0; i < 3; ++i)
                doc.Draw(Path()
                             .MoveTo(c.x - 12 + i * 12, c.y - 38)
                             .QuadTo(c.x - 6 + i * 12, c.y - 26, c.x - 12 + i * 12, c.y - 20),
                         Style::Stroke(H("#b85070"), 2.5));
            p.Outline(hole.ClippedTo(head));
            break;
        }
        case 3:  // flat top, stitches and neck bolts
            p.Line({{c.x - 30, c.y - 28}, {c.x + 36, c.y - 30}}, kOutline, 3);
            for (int i = 0; i < 7; ++i)
                p.Line({{c.x - 26 + i * 10, c.y - 34}, {c.x - 26 + i * 10, c.y - 24}}, kOutline,
                       2.5);
            // The strip ends at y 42 and the square skull starts at y 38, so just a 4 px cap of
            // hair is left, clear of the stitches that start at y 46.
            p.Inside(Polygon::Rect(0, 0, kHeadW, kHeadH),
                     head.ClippedTo(Polygon::Rect(c.x - 60, c.y - 60, 120, 22)), t.hair);
            p.Shape(Polygon::RoundRect(c.x + 30, c.y + 24, 22, 10, 3), palette::kMetal,
                    ShadeSide::Bottom);
            break;
        case 4: {  // bandage around the head
            // The band and its crease are turned by the same angle about the same point, so they
            // stay parallel. The knot below uses Shape rather than Inside because it sticks out
            // behind the skull.
            const Polygon band = Polygon::Rect(c.x - 60, c.y - 34, 120, 16).Rotated(-8, c);
            p.Inside(head, band, H("#efe8d8"));
            p.Inside(head, Polygon::Rect(c.x - 60, c.y - 28, 120, 3).Rotated(-8, c), H("#cfc4ae"));
            p.Inside(head, Polygon::Circle(c.x + 10, c.y - 30, 6, 12), t.blood.WithAlpha(0.8));
            p.Shape(Polygon({{c.x + 32, c.y - 34}, {c.x + 58, c.y - 46}, {c.x + 54, c.y - 26}}),
                    H("#efe8d8"), ShadeSide::None);
            break;
        }
        case 5:  // bite taken out, missing ear
            Wound(p, head, {c.x + 30, c.y - 10}, 12, t, 5);
            // Marks the torn-off ear, close to where the skipped ear would have been. Keep it in
            // step with the ear test at the top of the function.
            p.Dot({c.x + kHeadR - 8, c.y + 6}, 6, t.blood.Darker(0.3));
            break;
        case 6: {  // torn mohawk
            // Each spike starts just inside the skull edge. Its tip is turned 0.1 radian further
            // along the arc, which leans it backwards, and every second one is 8 px longer.
            for (int i = 0; i < 5; ++i) {
                const double a = (-130 + i * 22) * M_PI / 180.0;
                const Vec2 b{c.x + 44 * std::cos(a), c.y + 42 * std::sin(a)};
                const Vec2 tip{c.x + (62 + (i % 2) * 8) * std::cos(a + 0.1),
                               c.y + (60 + (i % 2) * 8) * std::sin(a + 0.1)};
                p.Shape(Polygon({b + Vec2{-7, 2}, tip, b + Vec2{7, 2}}), t.hair.Lighter(0.15),
                        ShadeSide::None);
            }
            break;
        }
        case 7: {  // worn cap
            // The circle is 4 px larger than the skull and is kept only down to y 54, leaving a
            // dome from y 24 to y 54 that covers the crown but not the eye hollow.
            const Polygon cap = Polygon::Circle(c.x + 2, c.y - 6, kHeadR + 4, 40)
                                    .ClippedTo(Polygon::Rect(c.x - 70, c.y - 80, 140, 54));
            // Turned by the same amount as the clothes, so the cap matches the outfits of its
            // theme.
            const Color cc = H("#a04848").HueShift(t.clothesHue);
            p.Shape(cap, cc, ShadeSide::Right);
            p.Shape(Polygon({{c.x - 40, c.y - 30},
                             {c.x - 84, c.y - 20},
                             {c.x - 80, c.y - 14},
                             {c.x - 40, c.y - 22}}),
                    cc.Darker(0.2), ShadeSide::None);
            p.Inside(cap, Polygon::Circle(c.x + 12, c.y - 38, 7, 12), cc.Darker(0.35));
            break;
        }
        case 8:
            p.Inside(Polygon::Rect(0, 0, kHeadW, kHeadH),
                     head.ClippedTo(Polygon::Rect(c.x - 60, c.y - 60, 120, 34)), t.hair);
            break;
    }
    p.Outline(head);
    // The bolt's cap waits until after the head outline so the skull's line does not run across
    // it. It overlaps the shaft drawn in the switch, x 119 to 131 against x 105 to 127, so the two
    // read as one piece.
    if (variant == 3) {
        p.Shape(Polygon::RoundRect(c.x + 44, c.y + 20, 12, 16, 3), palette::kMetal,
                ShadeSide::Bottom);
    }
}

// ---- eyes and mouths (the same for every theme)
// ---------------------------------------------------

void DrawEyes(SvgDocument& doc, int variant) {
    Painter p(doc, 3);
    // Front and rear eye. Every open eye has its pupil left of the centre, so the gaze follows the
    // direction the zombie faces.
    const Vec2 a{20, 18}, b{44, 17};
    const Color white = H("#f4f0d8");
    const Color pupil = palette::kBlack;
    // No case matches above 3, so a larger variant would leave the picture empty. A new case also
    // needs a higher loop bound in Generate and a wider range in Rig.
    switch (variant) {
        case 0:
            p.Dot(a, 11, white, true);
            p.Dot(b, 8, white, true);
            p.Dot({a.x - 3, a.y + 2}, 3.5, pupil);
            p.Dot({b.x - 2, b.y + 1}, 2.5, pupil);
            break;
        case 1:
            p.Dot(a, 13, white, true);
            p.Dot({a.x - 4, a.y}, 5, pupil);
            doc.Draw(Path()
                         .MoveTo(b.x - 9, b.y)
                         .QuadTo(b.x, b.y - 6, b.x + 9, b.y)
                         .QuadTo(b.x, b.y + 4, b.x - 9, b.y)
                         .Close(),
                     Style::Outlined(white, kOutline, 3));
            p.Dot({b.x - 1, b.y - 1}, 2, pupil);
            break;
        case 2:
            p.Dot(a, 10, white, true);
            p.Dot(b, 9, white, true);
            // Red discs go on before the pupils, which would otherwise be covered.
            p.Dot({a.x - 2, a.y}, 5, palette::kRed);
            p.Dot({b.x - 2, b.y}, 4.5, palette::kRed);
            p.Dot({a.x - 2, a.y}, 2, pupil);
            p.Dot({b.x - 2, b.y}, 2, pupil);
            break;
        case 3:
            p.Dot(a, 11, white, true);
            p.Dot({a.x - 3, a.y + 1}, 4, pupil);
            p.Line({{b.x - 7, b.y - 7}, {b.x + 7, b.y + 7}}, kOutline, 4.5);
            p.Line({{b.x + 7, b.y - 7}, {b.x - 7, b.y + 7}}, kOutline, 4.5);
            break;
    }
}

void DrawMouth(SvgDocument& doc, int variant) {
    Painter p(doc, 3);
    const Color gum = H("#5a1a24");
    const Color tooth = H("#f2eed6");
    const Vec2 c{kMouthW / 2.0, kMouthH / 2.0};
    // Draws a row of n triangular teeth between x0 and x1, rooted at y and pointing down or up,
    // with 2 px between neighbours. Since 37 leaves remainder 1 when divided by 3, heights cycle
    // through 0.7, 0.85 and 1 times h, starting at a step set by the variant. For the grin, 36 px
    // over 6 teeth gives 6 px each, with heights 4.2, 5.1 and 6. Each tooth must be wider than 2
    // px to keep a base.
    auto teeth = [&](double x0, double x1, double y, int n, double h, bool down) {
        const double w = (x1 - x0) / n;
        for (int i = 0; i < n; ++i) {
            const double x = x0 + i * w;
            const double hh = h * (0.7 + 0.3 * ((i * 37 + variant) % 3) / 2.0);
            p.Flat(Polygon({{x + 1, y}, {x + w - 1, y}, {x + w / 2, y + (down ? hh : -hh)}}),
                   tooth);
        }
    };
    switch (variant) {
        case 0: {  // grin
            Path m;
            // A quadratic curve goes only halfway to its control point, so at the middle the
            // opening runs from about y 15.5 to y 22.5, not to 34.
            m.MoveTo(6, 12).QuadTo(c.x, 34, 50, 10).QuadTo(c.x, 20, 6, 12).Close();
            p.Shape(m, gum);
            teeth(10, 46, 14, 6, 6, true);
            break;
        }
        case 1:  // roar
            p.Shape(Polygon::Ellipse(c.x, c.y, 18, 14, 24), gum);
            teeth(14, 42, 7, 4, 6, true);
            teeth(16, 40, 29, 3, 5, false);
            // The tongue comes after the teeth, so it lies over the tips of the lower row.
            p.Flat(Polygon::Ellipse(c.x + 2, c.y + 7, 9, 4, 16), H("#c04858"));
            break;
        case 2:  // stitched shut
            p.Line({{6, 18}, {50, 18}}, kOutline, 3.5);
            for (int i = 0; i < 6; ++i)
                p.Line({{9.0 + i * 7.5, 11}, {11.0 + i * 7.5, 25}}, kOutline, 2.5);
            break;
        case 3: {  // tongue out
            Path m;
            m.MoveTo(8, 12).QuadTo(c.x, 28, 48, 12).Close();
            p.Shape(m, gum);
            p.Shape(Polygon::Capsule({c.x - 2, 18}, {c.x - 6, 28}, 7, 6), H("#e06a80"));
            break;
        }
        case 4:  // single tooth
            doc.Draw(Path().MoveTo(8, 16).QuadTo(c.x, 26, 48, 14), Style::Stroke(kOutline, 4));
            p.Shape(Polygon::RoundRect(20, 18, 8, 10, 2), tooth);
            break;
        case 5: {  // drooling
            Path m;
            m.MoveTo(6, 10).QuadTo(c.x, 30, 50, 12).QuadTo(c.x, 16, 6, 10).Close();
            p.Shape(m, gum);
            teeth(12, 44, 12, 5, 5, true);
            p.Shape(Polygon::Capsule({16, 22}, {14, 32}, 3, 4), H("#b8e890"));
            break;
        }
        case 6:  // frown with teeth
            p.Shape(Polygon::RoundRect(10, 12, 36, 14, 6), gum);
            // The upper teeth reach at most y 18 and the lower ones y 21, so at least 3 px of dark
            // gum stay visible between the rows.
            teeth(12, 44, 12, 5, 6, true);
            teeth(12, 44, 26, 5, 5, false);
            break;
        case 7: {  // big crooked jaw
            Path m;
            m.MoveTo(4, 8).LineTo(52, 12).LineTo(46, 30).LineTo(10, 28).Close();
            p.Shape(m, gum);
            teeth(8, 50, 10, 7, 7, true);
            teeth(12, 44, 28, 5, 5, false);
            break;
        }
        case 8:  // crooked smirk
            doc.Draw(Path().MoveTo(10, 20).QuadTo(26, 14, 46, 8), Style::Stroke(kOutline, 4));
            p.Flat(Polygon({{30, 14}, {36, 12}, {34, 20}}), tooth);
            break;
    }
}

// ---- bodies
// -----------------------------------------------------------------------------------------

Polygon TorsoShape() {
    // Hunched: the shoulders lean forward (left) over the hips.
    return Polygon({{6, 6}, {60, 6}, {70, 16}, {72, 82}, {12, 82}, {2, 18}});
}

// Decorates the torso over the plain shirt fill. The shirt and accent colours arrive already
// toned, so passing them through Tone again would turn the hue twice. Shapes drawn with Inside may
// run past the torso, as the 90 px high bars do, because body cuts them. Line and Dot take no
// clip, so their points have to be chosen to fit. DrawTorso adds tears, shading and outline on
// top.
void TorsoPattern(Painter& p, const Polygon& body, const Outfit& o, const Theme& t, Color shirt,
                  Color accent) {
    switch (o.pattern) {
        case Pattern::Shirt:
            p.Inside(body, Polygon({{30, 8}, {38, 8}, {40, 48}, {34, 54}, {28, 48}}), accent);
            // The collar flaps follow the tie so that they cover the sides of its knot.
            p.Inside(body, Polygon({{20, 4}, {34, 12}, {26, 18}}), shirt.Darker(0.12));
            p.Inside(body, Polygon({{48, 4}, {34, 12}, {42, 18}}), shirt.Darker(0.12));
            break;
        case Pattern::Plaid:
            // Both sets of bars are half transparent, so a crossing gets 75 percent accent and
            // shows darker than a single bar, as woven cloth does.
            for (int i = 0; i < 6; ++i)
                p.Inside(body, Polygon::Rect(2 + i * 14, 0, 5, 90), accent.WithAlpha(0.5));
            for (int i = 0; i < 6; ++i)
                p.Inside(body, Polygon::Rect(0, 8 + i * 15, 80, 5), accent.WithAlpha(0.5));
            break;
        case Pattern::Tee:
            p.Inside(body, Polygon::Circle(38, 42, 13, 24), accent);
            // Uses the shirt's own colour, so the star looks cut out of the accent disc.
            p.Inside(body, Polygon::Star(38, 42, 8, 4, 5), shirt);
            break;
        case Pattern::Stripes:
            // Bars of 7 px repeat every 14 px, giving equal light and dark bands. DrawLeg and
            // DrawArm repeat the 14 px step, so a change here should be made there too.
            for (int i = 0; i < 6; ++i) p.Inside(body, Polygon::Rect(0, 6 + i * 14, 80, 7), accent);
            break;
        case Pattern::Gown:
            for (int i = 0; i < 5; ++i)
                for (int j = 0; j < 5; ++j)
                    p.Inside(body,
                             Polygon::Circle(10 + i * 14.0 + (j % 2) * 7, 12 + j * 15.0, 2.5, 8),
                             accent);
            // Skin goes on after the dots, otherwise the print would show on the bare neck.
            p.Inside(body, Polygon({{20, 4}, {38, 20}, {56, 4}}), t.skin);
            break;
        case Pattern::Suit:
            p.Inside(body, Polygon({{22, 0}, {52, 0}, {42, 44}, {32, 44}}), accent);
            p.Inside(body, Polygon({{34, 10}, {40, 10}, {42, 36}, {37, 42}, {32, 36}}),
                     H("#8a1e1e"));
            p.Inside(body, Polygon({{22, 0}, {30, 0}, {34, 40}, {18, 20}}), shirt.Lighter(0.1));
            break;
        case Pattern::Track:
            p.Inside(body, Polygon::Rect(8, 0, 5, 90), accent);
            p.Inside(body, Polygon::Rect(16, 0, 5, 90), accent);
            p.Line({{40, 6}, {42, 82}}, shirt.Darker(0.35), 2.5);
            break;
        case Pattern::Overalls:
            // The straps reach y 36 and the bib starts at y 32, so they overlap by 4 px, and the
            // buttons at y 34 sit on that overlap.
            p.Inside(body, Polygon::Rect(14, 32, 50, 60), accent);
            p.Inside(body, Polygon::Rect(16, 0, 9, 36), accent);
            p.Inside(body, Polygon::Rect(52, 0, 9, 36), accent);
            p.Dot({20, 34}, 3, palette::kGold);
            p.Dot({56, 34}, 3, palette::kGold);
            break;
        case Pattern::Police:
            p.Inside(body, Polygon::Star(22, 30, 9, 4.5, 5), accent);
            p.Inside(body, Polygon::Rect(0, 64, 80, 8), H("#151515"));
            p.Inside(body, Polygon::RoundRect(44, 22, 16, 12, 2), shirt.Darker(0.15));
            break;
        case Pattern::LabCoat:
            p.Inside(body, Polygon({{26, 0}, {50, 0}, {40, 36}}), accent);
            p.Line({{38, 36}, {42, 84}}, shirt.Darker(0.3), 2.5);
            p.Inside(body, Polygon::RoundRect(48, 30, 14, 12, 2), shirt.Darker(0.1));
            p.Line({{52, 28}, {52, 36}}, palette::kBlue, 2.5);
            break;
        case Pattern::Tank:
            // Works in reverse: skin is painted over the shirt at the neck and on both sides,
            // leaving cloth only between x 14 and x 64. DrawArm gives this pattern a skin-coloured
            // sleeve to match.
            p.Inside(body, Polygon({{16, 0}, {38, 18}, {60, 0}}), t.skin);
            p.Inside(body, Polygon::Rect(0, 0, 14, 90), t.skin);
            p.Inside(body, Polygon::Rect(64, 0, 20, 90), t.skin);
            break;
        case Pattern::Hoodie:
            p.Inside(body, Polygon::RoundRect(16, 50, 46, 22, 6), accent);
            p.Inside(body, Polygon::Ellipse(38, 4, 30, 12), accent);
            p.Line({{30, 12}, {28, 32}}, H("#f0f0f0"), 2.5);
            p.Line({{46, 12}, {48, 32}}, H("#f0f0f0"), 2.5);
            break;
    }
}

// Builds the torso in layers: cloth, pattern, waistband, damage, then shading and outline. Damage
// has to follow the pattern to look like holes in it, and the shading comes after both so they
// darken together.
void DrawTorso(SvgDocument& doc, const Outfit& o, const Theme& t, int variant) {
    Painter p(doc);
    const Polygon body = TorsoShape();
    const Color shirt = Tone(t, o.shirt), accent = Tone(t, o.accent);
    p.Flat(body, shirt);
    TorsoPattern(p, body, o, t, shirt, accent);
    // Belt line where the trousers start.
    p.Inside(body, Polygon::Rect(0, 76, 80, 10), Tone(t, o.pants));
    Random rng(std::string("ztorso-") + t.name + o.name + std::to_string(variant));
    // Damage adds up: variant 2 keeps the holes and the wound made here and puts the large tear
    // over them. Variant 0 draws no random numbers.
    if (variant >= 1) {  // torn: ragged holes showing skin, a ragged hem
        p.Inside(body,
                 Polygon::Ellipse(rng.Real(20, 30), rng.Real(28, 40), 10, 8, 12).Wobbled(0.3, 2),
                 t.skin);
        p.Inside(body,
                 Polygon({{8, 86}, {16, 64}, {26, 78}, {36, 62}, {48, 80}, {58, 66}, {70, 86}}),
                 t.skin);
        Wound(p, body, {rng.Real(44, 56), rng.Real(30, 44)}, 6, t, 3);
    }
    if (variant == 2) {  // ribs showing through a big tear
        // The tear spans x 20 to 60. The ribs are clipped to it and to the body, so their ends
        // disappear under the cloth at its ragged edge.
        const Polygon tear = Polygon::Ellipse(40, 40, 20, 18, 20).Wobbled(0.15, 8);
        p.Inside(body, tear, t.blood.Darker(0.3));
        for (int i = 0; i < 3; ++i)
            p.Inside(tear.ClippedTo(body), Polygon::RoundRect(22, 28 + i * 9.0, 36, 5, 2.5),
                     H("#efe8d0"));
        p.Dot({60, 20}, 3, t.blood);
    }
    p.ShadeBand(body, ShadeSide::Right, 0.28, palette::kShadow);
    p.Outline(body);
}

void DrawArm(SvgDocument& doc, const Outfit& o, const Theme& t, int variant) {
    Painter p(doc);
    const Vec2 s = kShoulder;
    const Vec2 wrist{18, 19};
    // A tank top has no sleeves, so the same sleeve shapes are drawn in skin colour and no later
    // branch needs a special case.
    const Color sleeve = o.pattern == Pattern::Tank ? t.skin : Tone(t, o.shirt);
    const Color skin = t.skin;
    // The bone starts at x 50, beneath the short sleeve, whose longest rag reaches x 42. The upper
    // arm is not drawn, so this variant depends on the sleeve to cover the gap.
    if (variant == 3) {  // bony forearm
        p.Shape(Polygon::Capsule({s.x - 22, s.y + 1}, {wrist.x + 2, wrist.y}, 4.5, 4.5),
                H("#efe8d0"), ShadeSide::Bottom);
    } else {
        p.Shape(Polygon::Capsule(s, wrist, 9.5, 8), skin, ShadeSide::Bottom);
    }
    // Sleeve: 0 full, 1 torn short, 2 bare with bandage, 3 short over the bone.
    if (variant == 0)
        p.Shape(Polygon::Capsule(s, {wrist.x + 12, wrist.y}, 10.5, 9), sleeve, ShadeSide::Bottom);
    else if (variant == 1 || variant == 3) {
        Polygon torn({{s.x + 10, s.y - 10},
                      {s.x - 28, s.y - 9},
                      {s.x - 22, s.y - 2},
                      {s.x - 30, s.y + 3},
                      {s.x - 24, s.y + 10},
                      {s.x + 10, s.y + 11}});
        p.Shape(torn, sleeve, ShadeSide::Bottom);
    } else {
        p.Shape(Polygon::Rect(s.x - 34, s.y - 9, 14, 18).Rotated(0, s), H("#efe8d8"),
                ShadeSide::None);
        p.Line({{s.x - 30, s.y - 8}, {s.x - 30, s.y + 8}}, H("#cfc4ae"), 2);
        p.Dot({s.x - 6, s.y}, 6, skin.Darker(0.2));
    }
    // Only the full sleeve is long enough for all three bars, which lie between x 34 and x 68.
    // Flat does not clip, so the 18 px height has to suit the sleeve, whose radius falls from 10.5
    // to 9.
    if (o.pattern == Pattern::Stripes && variant == 0)
        for (int i = 0; i < 3; ++i)
            p.Flat(Polygon::Rect(s.x - 10 - i * 14, s.y - 9, 6, 18), Tone(t, o.accent));
    // Hand: reaching claw with three fingers.
    const Vec2 h{wrist.x - 4, wrist.y};
    // The fingers fan out 8 px up, level and 8 px down. The palm is drawn after them and hides
    // where they meet.
    for (int i = 0; i < 3; ++i)
        p.Shape(Polygon::Capsule(h, {h.x - 13, h.y - 8 + i * 8.0}, 4, 3), skin, ShadeSide::None);
    p.Shape(Polygon::Circle(h.x + 2, h.y, 8.5, 16), skin, ShadeSide::Bottom);
}

void DrawLeg(SvgDocument& doc, const Outfit& o, const Theme& t, bool torn) {
    Painter p(doc);
    const Vec2 hip = kHipJoint;
    const Color pants = Tone(t, o.pants);
    // The torn leg is painted limb first, then the trouser rag, whose zigzag hem between y 28 and
    // y 38 covers the top of the bare shin. It returns early, so stripes and shoes appear only on
    // the whole leg.
    if (torn) {
        p.Shape(Polygon::Capsule({hip.x, 24}, {hip.x, 52}, 8, 7), t.skin, ShadeSide::Right);
        Polygon ragged({{hip.x - 12, 0},
                        {hip.x + 12, 0},
                        {hip.x + 12, 34},
                        {hip.x + 6, 28},
                        {hip.x + 2, 38},
                        {hip.x - 4, 30},
                        {hip.x - 12, 36}});
        p.Shape(ragged, pants, ShadeSide::Right);
        // Bare foot with toes.
        p.Shape(Polygon::RoundRect(2, 50, 30, 12, 6), t.skin, ShadeSide::Bottom);
        for (int i = 0; i < 3; ++i) p.Dot({6.0 + i * 5, 52}, 3, t.skin.Darker(0.1), true);
        return;
    }
    const Polygon leg = Polygon::RoundRect(hip.x - 12, 0, 24, 52, 7);
    p.Shape(leg, pants, ShadeSide::Right);
    if (o.pattern == Pattern::Stripes)
        for (int i = 0; i < 3; ++i)
            p.Inside(leg, Polygon::Rect(0, 8 + i * 14, 42, 7), Tone(t, o.accent));
    if (o.pattern == Pattern::Track)
        p.Inside(leg, Polygon::Rect(hip.x + 4, 0, 4, 52), Tone(t, o.accent));
    // Shape has already prepared the leg, but the stripes reach its edges and would cover the line
    // there, so the outline is drawn again.
    p.Outline(leg);
    p.Shape(Polygon::RoundRect(1, 48, 34, 14, 6), o.shoes, ShadeSide::Bottom);
    p.Flat(Polygon::Rect(2, 58, 32, 3), o.shoes.Darker(0.45));
}

// ---- bosses
// -------------------------------------------------------------------------------------------

void DrawBossFace(SvgDocument& doc, const Theme& t) {
    Painter p(doc);
    // Only the lips take the theme's colour; gums, tongue and teeth look the same in all boss
    // faces.
    const Color lips = t.skin.Darker(0.35);
    Path maw;
    maw.MoveTo(8, 30).QuadTo(70, -6, 132, 30).QuadTo(120, 86, 70, 86).QuadTo(20, 86, 8, 30).Close();
    p.Shape(maw, lips);
    Path inner;
    inner.MoveTo(20, 34)
        .QuadTo(70, 10, 120, 34)
        .QuadTo(110, 74, 70, 74)
        .QuadTo(30, 74, 20, 34)
        .Close();
    p.Shape(inner, H("#4a0e18"));
    p.Flat(Polygon::Ellipse(74, 64, 26, 9, 20), H("#b8405a"));
    const Color tooth = H("#f4efd4");
    for (int i = 0; i < 7; ++i) {
        const double x = 26 + i * 13.5;
        // Lets the tooth roots follow the arched upper lip: about y 31.8 for the first tooth and y
        // 24 for the middle one, where the inner mouth begins at y 22. With fixed roots the middle
        // teeth would hang free below the gum.
        const double y = 30 - 10 * std::sin((i + 0.5) / 7.0 * M_PI) + 4;
        p.Shape(Polygon({{x, y}, {x + 12, y}, {x + 6, y + 14 + (i % 2) * 4}}), tooth,
                ShadeSide::None);
    }
    // The lower teeth share one root line at y 72, just above the mouth's lowest point at y 74,
    // and point upwards with tips at y 60 and y 57 in turn.
    for (int i = 0; i < 5; ++i) {
        const double x = 34 + i * 15;
        p.Shape(Polygon({{x, 72}, {x + 12, 72}, {x + 6, 60.0 - (i % 2) * 3}}), tooth,
                ShadeSide::None);
    }
}

void DrawJumperBody(SvgDocument& doc) {
    Painter p(doc);
    const Color skin = H("#c8c0b0");  // neutral: the theme shows in its face and tint
    const Polygon blob = Polygon::Ellipse(110, 104, 96, 88, 48).Wobbled(0.04, 11);
    p.Shape(blob, skin, ShadeSide::Right, 0.3);
    p.Flat(Polygon::Ellipse(86, 132, 48, 36, 32), skin.Lighter(0.2));
    for (int i = 0; i < 6; ++i) p.Dot({60.0 + i * 22, 40.0 + (i % 2) * 14}, 5, skin.Darker(0.2));
    // The feet come after the body and overlap it. They end at y 202, just above the sprite's
    // pivot at y 204, so a change in foot height also affects how the boss stands.
    for (double x : {64.0, 150.0})
        p.Shape(Polygon::RoundRect(x - 18, 176, 40, 26, 10), skin.Darker(0.1), ShadeSide::Bottom);
    p.Shine(blob, 0.15);
}

void DrawStomach(SvgDocument& doc) {
    Painter p(doc);
    const Color skin = H("#d8b8a8");
    const Polygon belly = Polygon::Ellipse(70, 60, 62, 52, 40);
    p.Shape(belly, skin, ShadeSide::Bottom, 0.3);
    p.Line({{30, 40}, {110, 76}}, H("#7a2a2a"), 4);
    for (int i = 0; i < 7; ++i) {
        // The stitch centres step 5 px down for every 11.5 px across, close to the scar's own
        // slope of 36 in 80, so all seven stay within about 1 px of it.
        const Vec2 s{36 + i * 11.5, 43 + i * 5.0};
        p.Line({{s.x - 4, s.y + 7}, {s.x + 4, s.y - 7}}, kOutline, 2.5);
    }
    p.Dot({72, 92}, 5, skin.Darker(0.3));
}

void DrawShield(SvgDocument& doc) {
    Painter p(doc);
    const Polygon plate = Polygon::RoundRect(8, 8, 84, 164, 14);
    p.Shape(plate, palette::kMetal, ShadeSide::Right, 0.3);
    p.Inside(plate, Polygon::Rect(8, 70, 84, 14), palette::kDarkMetal);
    for (double y : {24.0, 156.0})
        for (double x : {22.0, 78.0}) p.Dot({x, y}, 4.5, palette::kDarkMetal, true);
    p.Line({{30, 110}, {44, 122}, {38, 136}}, palette::kDarkMetal, 3);
    p.Shine(plate, 0.2);
}

}  // namespace

// Adds every zombie sprite to the catalogue. Each entry carries a name, a pivot, named anchors and
// the facing direction. Heads, bodies and boss faces are made per theme; eyes, mouths and the
// remaining boss parts are made once and shared.
void ZombieArt::Generate(AssetCatalogue& catalogue) const {
    // Listed by hand because the first folder has no number, so the names cannot be built from the
    // index as the body folders are.
    const char* headFolders[kThemes] = {"Zombies/ZombieHeads", "Zombies/ZombieHeads2",
                                        "Zombies/ZombieHeads3"};
    for (int th = 0; th < kThemes; ++th) {
        const Theme& t = kThemeLooks[th];
        for (int h = 0; h < kHeads; ++h) {
            SvgDocument doc(kHeadW, kHeadH);
            DrawHead(doc, t, h);
            catalogue.AddSprite(
                headFolders[th], doc,
                {"head" + std::to_string(h), kNeck, {{"centre", kHeadCentre}}, "left"});
        }
        for (int b = 0; b < kBodySets; ++b) {
            const Outfit& o = kOutfits[b];
            const std::string folder =
                "Zombies/Zombies" + std::to_string(th + 1) + "-" + std::to_string(b + 1);
            // The order of these three loops matters: torsos become body sprites 0 to 2, arms 3 to
            // 6 and legs 7 and 8, the numbers Rig uses. A new torso variant would shift all arms
            // and legs.
            for (int v = 0; v < 3; ++v) {
                SvgDocument doc(kTorsoW, kTorsoH);
                DrawTorso(doc, o, t, v);
                catalogue.AddSprite(folder, doc,
                                    {std::string(o.name) + "_torso" + std::to_string(v),
                                     kHip,
                                     {{"neck", {34, 6}}},
                                     "left"});
            }
            for (int v = 0; v < 4; ++v) {
                SvgDocument doc(kArmW, kArmH);
                DrawArm(doc, o, t, v);
                catalogue.AddSprite(folder, doc,
                                    {std::string(o.name) + "_arm" + std::to_string(v),
                                     kShoulder,
                                     {{"hand", {10, 19}}},
                                     "left"});
            }
            // The whole leg comes first, as body sprite 7, and the torn one follows as 8.
            for (bool torn : {false, true}) {
                SvgDocument doc(kLegW, kLegH);
                DrawLeg(doc, o, t, torn);
                catalogue.AddSprite(folder, doc,
                                    {std::string(o.name) + (torn ? "_leg_torn" : "_leg"),
                                     kHipJoint,
                                     {{"foot", {18, 58}}},
                                     "left"});
            }
        }
        SvgDocument face(140, 90);
        DrawBossFace(face, t);
        catalogue.AddSprite("Zombies/ZombieBoss" + std::to_string(th + 1), face,
                            {"boss_face", {70, 45}, {}, "left"});
    }
    // The counts here and in the mouth loop must match the cases in DrawEyes and DrawMouth: a
    // higher bound would add blank sprites, a lower one would leave drawings out.
    for (int e = 0; e < 4; ++e) {
        SvgDocument doc(kEyesW, kEyesH);
        DrawEyes(doc, e);
        catalogue.AddSprite("Zombies/ZombieEyes", doc,
                            {"eyes" + std::to_string(e), {kEyesW / 2.0, kEyesH / 2.0}, {}, "left"});
    }
    for (int m = 0; m < 9; ++m) {
        SvgDocument doc(kMouthW, kMouthH);
        DrawMouth(doc, m);
        catalogue.AddSprite(
            "Zombies/ZombieMouths", doc,
            {"mouth" + std::to_string(m), {kMouthW / 2.0, kMouthH / 2.0}, {}, "left"});
    }
    {
        SvgDocument doc(220, 210);
        DrawJumperBody(doc);
        // The pivot is at the feet, unlike the stomach and shield, which turn about their centres.
        // The "face" anchor marks a point left of the body's middle.
        catalogue.AddSprite("Zombies/BossParts", doc,
                            {"jumper_body", {110, 204}, {{"face", {80, 110}}}, "left"});
    }
    {
        SvgDocument doc(140, 120);
        DrawStomach(doc);
        catalogue.AddSprite("Zombies/BossParts", doc, {"stomach", {70, 60}, {}, "left"});
    }
    {
        SvgDocument doc(100, 180);
        DrawShield(doc);
        catalogue.AddSprite("Zombies/BossParts", doc, {"shield", {50, 90}, {}, "left"});
    }
}

// Returns the assembly plan for an ordinary zombie: the place of each part's pivot, its drawing
// order and the sprites it may use. The ordered JSON type keeps keys in the order written, so the
// output stays stable.
nlohmann::ordered_json ZombieArt::Rig() {
    // Converts figure pixels to world units and flips y, because the drawings count down from the
    // top and the rig counts up from the ground: a hip at y -54 becomes +54 / kPixelsPerUnit.
    auto at = [](double x, double y) {
        return nlohmann::ordered_json::array({x / kPixelsPerUnit, -y / kPixelsPerUnit});
    };
    nlohmann::ordered_json parts = nlohmann::ordered_json::array();
    auto part = [&](const char* role, const char* sprites, double x, double y, int order) {
        // A braced list made up only of pairs that start with a string becomes a JSON object, so
        // each part is an object and not a nested array.
        parts.push_back({{"role", role}, {"sprites", sprites}, {"at", at(x, y)}, {"order", order}});
    };
    // Back to front. "sprites" names where the dressing takes the part from.
    part("arm_back", "body 3..6", 6, -120, 0);
    // With the joint at y 8 and the sole at y 62 in the leg picture, the foot lands at -54 + 54 =
    // 0, on the ground. The back leg is drawn before the torso and the front leg after it.
    part("leg_back", "body 7 or 8", 8, -54, 1);
    part("torso", "body 0..2", 0, -54, 2);
    part("leg_front", "body 7 or 8", -8, -54, 3);
    // The torso's neck anchor falls at (0 - 6, -54 - 74) = (-6, -128), so the head pivot sits 2 px
    // above it. Moving the hip, the neck anchor or the torso means moving this too.
    part("head", "head 0..8", -6, -130, 4);
    // Undoing the head's offset puts the eyes' centre at (57, 76) on the head picture, over the
    // dark hollow centred at (53, 74). They are placed in figure space, so a change to the head's
    // position must be repeated for eyes and mouth.
    part("eyes", "ZombieEyes 0..3", -29, -178, 5);
    // This is (61, 102) on the head picture, at the upper edge of the jaw shading.
    part("mouth", "ZombieMouths 0..8", -25, -152, 6);
    part("arm_front", "body 3..6", -14, -114, 7);
    // The height is written directly and not converted by at(), so a change to kPixelsPerUnit
    // scales the part positions but leaves this value alone.
    return {{"facing", "left"}, {"height", 2.2}, {"parts", parts}};
}

}  // namespace grim::art
