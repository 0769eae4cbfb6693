/*
 * Draws the body parts of each playable character and tells the game how to put them together. A
 * row of kLooks selects cases in the drawing functions, and GenerateCharacter turns it into seven
 * sprites, each on a small canvas with its own pivot. Rig refers to these sprites by number, so
 * the order in which they are added there must match. Pivots, anchors and rig positions all
 * describe one figure, and moving one of them means adjusting the others. Generate walks the
 * table, records the names and adds the shared glowing eyes.
 */
#include "character_art.hpp"

#include <cmath>

#include "painter.hpp"
#include "random.hpp"

namespace grim::art {

namespace {

using palette::kOutline;

// Selects the case in DrawHair, headwear included. Two values matter elsewhere: Fins also changes
// the ear in DrawHead, and Covered lists the hats that need eyebrows. None is not a bald head but
// a cracked skull; Bald is the plain head with brows.
enum class Hair {
    None,
    Short,
    Spiky,
    Curly,
    Long,
    Afro,
    Slick,
    Combed,
    Bald,
    Sides,
    Mohawk,
    Tuft,
    Cap,
    CapBack,
    Cowboy,
    PoliceCap,
    Helmet,
    Beanie,
    Hood,
    Viking,
    Bandana,
    Antenna,
    Horns,
    Crest,
    Fins,
    Crown,
    Crystal,
    Blob
};
// Selects the case in DrawEyes. Nothing else depends on it, so glasses and masks belong to the
// eyes sprite and take its tint.
enum class Eyes {
    Dots,
    Glasses,
    Sunglasses,
    Angry,
    Sleepy,
    Happy,
    Wide,
    Cyclops,
    Sockets,
    Visor,
    Stars,
    Slits,
    Mask
};
// Selects the mouth and whatever surrounds it. None still draws a plain mouth; the other cases
// bring their own mouth or cover its place.
enum class Face {
    None,
    Beard,
    Mustache,
    Pacifier,
    Stubble,
    Stitches,
    Skull,
    Cracks,
    Gills,
    Scales,
    Fangs
};
// Selects the torso decoration, but DrawArm reads it too for sleeves and hands, and DrawLeg for
// camouflage spots and the baby's socks. A new value needs a look at all three.
enum class Top {
    Plain,
    Stripes,
    Suit,
    Tie,
    Jersey,
    Hoodie,
    Plaid,
    Vest,
    Overalls,
    Uniform,
    Ribs,
    Tunic,
    Spacesuit,
    Fur,
    Chain,
    Camo,
    Onesie,
    Tank,
    Disco,
    Torn,
    Armor
};
// Bones replaces the whole leg and Shorts bares the shin. Boots makes just the shoe taller, and
// Torn adds ragged holes to ordinary trousers.
enum class Bottom { Pants, Shorts, Bones, Boots, Torn };
// Metal and Crystal fill parts with a gradient. Bone keeps flat colours but removes ear and nose
// and thins the arms. Each material other than Skin also gets a shine on head and torso.
enum class Material { Skin, Metal, Crystal, Bone };

// One character's choices. The drawing functions read nothing else about a character, apart from
// the name, which also seeds the random camouflage spots.
struct Look {
    const char* name;
    const char* folder;
    Color skin;
    Hair hair;
    // Also the colour of headwear, beard and moustache, so a row with both a hat and a beard gets
    // them in the same colour.
    Color hairColor;
    Eyes eyes;
    Face face;
    Top top;
    Color shirt;
    // What this colours depends on the top: the tie for Tie, the shirt front for Suit, the shirt
    // and sleeves under a Vest, the belt for Tunic. It also colours the socks worn with shorts and
    // the tips of antennae.
    Color accent;
    Color pants;
    Bottom bottom;
    Color shoes;
    // Has no effect for materials other than Skin: metal and crystal arms are sleeved to the wrist
    // anyway, and bone arms have no sleeves.
    bool longSleeves = false;
    Material material = Material::Skin;
};

// Character numbers, names and folders are the game's catalogue; the looks are ours.
// clang-format off
const Look kLooks[CharacterArt::kCharacterCount] = {
    {"Joe", "Joe", H("#f2c49b"), Hair::Short, H("#6b4226"), Eyes::Dots, Face::None, Top::Plain, H("#3f7fd8"), H("#ffffff"), H("#34507a"), Bottom::Pants, H("#3a3a3a")},
    {"Baby", "Baby", H("#f7d1b0"), Hair::Tuft, H("#e8b84a"), Eyes::Wide, Face::Pacifier, Top::Onesie, H("#8fd0f0"), H("#ffffff"), H("#f6f6f6"), Bottom::Shorts, H("#f4a0b8")},
    {"Steve", "Steve", H("#e8b48c"), Hair::Short, H("#4a2e1c"), Eyes::Dots, Face::Beard, Top::Plain, H("#2fb5b5"), H("#1d8a8a"), H("#3b3f8f"), Bottom::Pants, H("#5a5a5a")},
    {"Nerd", "Nerd", H("#f0c8a0"), Hair::Combed, H("#2a2020"), Eyes::Glasses, Face::None, Top::Tie, H("#f4f4f4"), H("#d03030"), H("#7a5a3a"), Bottom::Pants, H("#2e2e2e"), true},
    {"Lucas", "Lucas", H("#d9a070"), Hair::Curly, H("#c8501e"), Eyes::Happy, Face::None, Top::Hoodie, H("#3fae5a"), H("#2e8040"), H("#5a5f6a"), Bottom::Pants, H("#e8e8e8"), true},
    {"Baseball", "Baseball", H("#f0c090"), Hair::Cap, H("#d83a3a"), Eyes::Dots, Face::None, Top::Jersey, H("#f5f5f0"), H("#d83a3a"), H("#c8c8c8"), Bottom::Pants, H("#222222")},
    {"John", "John", H("#a56b45"), Hair::Bald, H("#1e1410"), Eyes::Angry, Face::Stubble, Top::Tank, H("#2a2a2a"), H("#444444"), H("#5a6a3a"), Bottom::Boots, H("#5a3a1e")},
    {"Henry", "Henry", H("#f0c8a8"), Hair::Sides, H("#d4d4d4"), Eyes::Sleepy, Face::Mustache, Top::Vest, H("#8a5a30"), H("#f2f2f2"), H("#4a4a5a"), Bottom::Pants, H("#3a2a1a"), true},
    {"COP", "Cop", H("#e0b088"), Hair::PoliceCap, H("#1e3060"), Eyes::Angry, Face::None, Top::Uniform, H("#2c4a8c"), H("#f2c230"), H("#1c2a4c"), Bottom::Pants, H("#151515"), true},
    {"Agent", "Agent", H("#f0c8a0"), Hair::Slick, H("#151515"), Eyes::Sunglasses, Face::None, Top::Suit, H("#222228"), H("#f4f4f4"), H("#1e1e22"), Bottom::Pants, H("#101010"), true},
    {"Jivo", "Jivorama", H("#8a5a3a"), Hair::Afro, H("#231510"), Eyes::Stars, Face::None, Top::Disco, H("#9a3ad8"), H("#ff70c0"), H("#f0f0f0"), Bottom::Pants, H("#c8a030"), true},
    {"Gansta", "Gansta", H("#c08050"), Hair::Bandana, H("#c82828"), Eyes::Sunglasses, Face::None, Top::Chain, H("#383838"), H("#f2c230"), H("#4060a0"), Bottom::Pants, H("#f0f0f0"), true},
    {"Cowboy", "Cowboy", H("#e0a878"), Hair::Cowboy, H("#8a5a2a"), Eyes::Dots, Face::Mustache, Top::Vest, H("#7a4a20"), H("#d86a40"), H("#3a5a8a"), Bottom::Boots, H("#6a3a1a"), true},
    {"Hank", "Hank", H("#e8b890"), Hair::CapBack, H("#e08020"), Eyes::Happy, Face::Beard, Top::Overalls, H("#3a68a8"), H("#efefef"), H("#3a68a8"), Bottom::Boots, H("#4a2e18")},
    {"Skeleton", "Skeleton", H("#f0ecd8"), Hair::None, H("#000000"), Eyes::Sockets, Face::Skull, Top::Ribs, H("#f0ecd8"), H("#2b2233"), H("#f0ecd8"), Bottom::Bones, H("#f0ecd8"), false, Material::Bone},
    {"Zombie", "PlayerZ", H("#8ab860"), Hair::Spiky, H("#3a4a2a"), Eyes::Wide, Face::Stitches, Top::Torn, H("#b05050"), H("#8a3a3a"), H("#4a4060"), Bottom::Torn, H("#3a3030")},
    {"Hood", "Hood", H("#f0c8a0"), Hair::Hood, H("#3a7a3a"), Eyes::Mask, Face::None, Top::Tunic, H("#4a9a4a"), H("#7a5230"), H("#6a4a2a"), Bottom::Boots, H("#5a3a20"), true},
    {"Lumberjack", "Lumberjack", H("#e8b088"), Hair::Beanie, H("#c03030"), Eyes::Dots, Face::Beard, Top::Plaid, H("#c83232"), H("#2a1a1a"), H("#35507a"), Bottom::Boots, H("#6a4020"), true},
    {"Dribblo", "Footie", H("#b07a50"), Hair::Spiky, H("#f0d040"), Eyes::Happy, Face::None, Top::Jersey, H("#2a6ad8"), H("#ffd020"), H("#f4f4f4"), Bottom::Shorts, H("#202020")},
    {"Soldier", "Soldier", H("#d8a070"), Hair::Helmet, H("#5a6a30"), Eyes::Angry, Face::Stubble, Top::Camo, H("#6a7a3a"), H("#3e4a22"), H("#5a6a30"), Bottom::Boots, H("#1e1e1e"), true},
    {"Torvan", "Torvano", H("#f0c0a0"), Hair::Viking, H("#b0b8c0"), Eyes::Angry, Face::Beard, Top::Fur, H("#8a6a40"), H("#c8a878"), H("#6a4a30"), Bottom::Boots, H("#4a3020")},
    {"Silver", "Silver", H("#c8ccd4"), Hair::Mohawk, H("#9aa0ac"), Eyes::Visor, Face::None, Top::Armor, H("#c8ccd4"), H("#8a909c"), H("#aab0bc"), Bottom::Boots, H("#8a909c"), true, Material::Metal},
    {"Gold", "Gold", H("#f0c040"), Hair::Crown, H("#f7d048"), Eyes::Dots, Face::None, Top::Armor, H("#f0c040"), H("#c89420"), H("#e0b030"), Bottom::Boots, H("#b88a18"), true, Material::Metal},
    {"Diamond", "Diamond", H("#9ae8ff"), Hair::Crystal, H("#c8f4ff"), Eyes::Dots, Face::None, Top::Armor, H("#9ae8ff"), H("#5ac0e8"), H("#80d8f8"), Bottom::Boots, H("#5ab8e0"), true, Material::Crystal},
    {"Vorn", "Vorn", H("#9a6ad0"), Hair::Antenna, H("#7a4ab0"), Eyes::Wide, Face::None, Top::Spacesuit, H("#e8e8f0"), H("#ff8a20"), H("#e0e0ea"), Bottom::Boots, H("#7a7a8a"), true},
    {"Quibb", "Quibb", H("#3ac0a8"), Hair::Antenna, H("#2a9080"), Eyes::Cyclops, Face::None, Top::Spacesuit, H("#d84040"), H("#ffd030"), H("#b83030"), Bottom::Boots, H("#3a3a4a"), true},
    {"Zalto", "Zalto", H("#f08a30"), Hair::Crest, H("#d03a20"), Eyes::Slits, Face::Scales, Top::Armor, H("#5a5a6a"), H("#e8c040"), H("#4a4a58"), Bottom::Boots, H("#2a2a34"), true},
    {"Krumo", "Krumo", H("#8a8070"), Hair::Bald, H("#4a4238"), Eyes::Angry, Face::Cracks, Top::Tank, H("#5a7a3a"), H("#3a5a24"), H("#4a4a40"), Bottom::Pants, H("#6a6258")},
    {"Brenk", "Brenk", H("#d04a3a"), Hair::Horns, H("#3a2a2a"), Eyes::Angry, Face::Fangs, Top::Vest, H("#2a2a30"), H("#8a8a96"), H("#3a3040"), Bottom::Boots, H("#1a1a1e"), true},
    {"Ovrin", "Ovrin", H("#4a8ad8"), Hair::Fins, H("#2a5ab0"), Eyes::Wide, Face::Gills, Top::Stripes, H("#f4f4f4"), H("#1e3a7a"), H("#20304a"), Bottom::Pants, H("#e8e8e8")},
    {"Plaz", "Plaz", H("#f080c8"), Hair::Blob, H("#f8a8dc"), Eyes::Happy, Face::None, Top::Hoodie, H("#7040c0"), H("#5030a0"), H("#3a3a5a"), Bottom::Pants, H("#f0f0f0"), true},
    {"Dreko", "Dreko", H("#3a8a50"), Hair::Horns, H("#e8d8b0"), Eyes::Slits, Face::Scales, Top::Armor, H("#a82a2a"), H("#e8c040"), H("#3a2a2a"), Bottom::Boots, H("#2a1e1e"), true},
};
// clang-format on

// Figure layout (pixels, origin on the ground between the feet, y down, facing left).
// Each part's pivot lands on these points; the canvases below are drawn around them.
constexpr Vec2 kHeadCentre{80, 92};  // in the head and hair canvases
// Half the width of the head; the height is slightly less. Hair and helmets are built from this
// radius plus a margin, so they grow with it.
constexpr double kHeadR = 44;
// The lowest point of the head, 92 + 42 = 134, and 2 pixels behind its centre.
constexpr Vec2 kNeck{82, 134};  // head and hair pivot
// The centre lies below the middle of the canvas, which leaves more room above for hair and hats.
constexpr int kHeadW = 160, kHeadH = 150;
constexpr int kTorsoW = 72, kTorsoH = 84;
// Halfway across the torso and 4 pixels above its lower edge, so the torso overlaps the tops of
// the legs.
constexpr Vec2 kHip{36, 76};
constexpr int kArmW = 34, kArmH = 66;
constexpr Vec2 kShoulder{17, 10};
constexpr int kLegW = 40, kLegH = 64;
constexpr Vec2 kHipJoint{20, 8};
// The two eyes sit at x 18 and 40, both at y 16, in DrawEyes and again in Generate.
constexpr int kEyesW = 60, kEyesH = 32;

// Gives the fill for a part. The callers pass the top-left and bottom-right corners of its box, so
// metal and crystal are light at the upper front and dark at the lower back. Skin and Bone fall
// through to the flat base colour.
Paint MaterialPaint(SvgDocument& doc, const Look& l, Color base, Vec2 a, Vec2 b) {
    switch (l.material) {
        case Material::Metal:
            return doc.LinearGradient(
                a, b, {{0, base.Lighter(0.55)}, {0.45, base}, {1, base.Darker(0.3)}});
        case Material::Crystal:
            return doc.LinearGradient(
                a, b, {{0, base.Lighter(0.7)}, {0.5, base}, {1, base.Darker(0.15)}});
        default:
            return base;
    }
}

// Draws a part: material fill, shadow band on the back side, outline.
void Part(Painter& p, const Look& l, const Polygon& shape, Color color,
          ShadeSide side = ShadeSide::Right) {
    // The order matters: the shadow lies on the fill, the facet on both, and the outline comes
    // last to cover the raw edges of the other layers.
    auto [lo, hi] = shape.Bounds();
    p.Flat(shape, MaterialPaint(p.Doc(), l, color, lo, hi));
    p.ShadeBand(shape, side, 0.3, palette::kShadow);
    if (l.material == Material::Crystal) {
        // A light facet across the upper front of every crystal part.
        const Polygon facet(
            {{lo.x - 1, lo.y - 1}, {(lo.x + hi.x) / 2, lo.y - 1}, {lo.x - 1, (lo.y + hi.y) / 2}});
        // The facet is a triangle over the corner of the box. A round or slanted part may not
        // reach into that corner, and then the clipped shape is empty and must not be drawn.
        const Polygon c = shape.ClippedTo(facet);
        if (!c.Empty()) p.Flat(c, Color(255, 255, 255, 0.45));
    }
    p.Outline(shape);
}

// Headwear that hides the hairline. DrawHair uses it at the end to add eyebrows, with Hood taken
// out again there. Caps and the bandana are not in this list.
bool Covered(Hair h) {
    return h == Hair::Hood || h == Hair::Helmet || h == Hair::Viking || h == Hair::Beanie ||
           h == Hair::Cowboy || h == Hair::PoliceCap;
}

// ---- head ---------------------------------------------------------------------------------

Polygon HeadShape() {
    // An ellipse of 44 by 42 pixels around kHeadCentre.
    return Polygon::Ellipse(kHeadCentre.x, kHeadCentre.y, kHeadR, kHeadR - 2, 40);
}

// Paints from back to front: ear, head, nose, cheek, then the face details. The eyes and hair are
// separate sprites laid over this one, so nothing here has to leave room for them.
void DrawHead(SvgDocument& doc, const Look& l) {
    Painter p(doc);
    const Vec2 c = kHeadCentre;
    // True for any skin material without fins, whatever the skin colour, so several aliens count
    // too. It controls the dark dot on the ear and nothing else.
    const bool human = l.material == Material::Skin && l.hair != Hair::Fins;
    // Ear at the back of the head (the figure faces left).
    if (l.material != Material::Bone) {
        // Drawn before the head, which covers its front part. The ear spans x 111 to 129 and the
        // head ends near 124, so about 5 pixels stick out.
        const Polygon ear = Polygon::Ellipse(c.x + kHeadR - 4, c.y + 4, 9, 12, 16);
        Part(p, l, ear, l.skin);
        if (human) p.Dot({c.x + kHeadR - 4, c.y + 4}, 4, l.skin.Darker(0.25));
    }
    const Polygon head = HeadShape();
    Part(p, l, head, l.skin);
    // Nose on the front.
    if (l.material != Material::Bone) {
        // Drawn after the head so that its outline stays whole. It spans x 30 to 46 and the head
        // starts at 36, so the nose juts out 6 pixels.
        const Polygon nose = Polygon::Ellipse(c.x - kHeadR + 2, c.y + 6, 8, 7, 16);
        Part(p, l, nose, l.skin, ShadeSide::Bottom);
    }
    // Cheek and mouth.
    if (l.material == Material::Skin) p.Dot({c.x - 18, c.y + 16}, 7, Color(240, 110, 110, 0.35));
    // Reference point for the mouth, at (56, 118). It lies left of the centre because the face
    // looks left.
    const Vec2 m{c.x - 24, c.y + 26};
    switch (l.face) {
        case Face::Beard: {
            Path beard;
            beard.MoveTo(c.x - kHeadR + 6, c.y + 8)
                .QuadTo(c.x - 30, c.y + 48, c.x, c.y + 44)
                .QuadTo(c.x + 30, c.y + 40, c.x + kHeadR - 8, c.y + 14)
                .LineTo(c.x + kHeadR - 14, c.y + 4)
                .QuadTo(c.x + 6, c.y + 24, c.x - 16, c.y + 16)
                .Close();
            p.Shape(beard, l.hairColor);
            // The beard has just covered the mouth area, so the mouth line has to follow it.
            p.Line({{m.x - 2, m.y - 4}, {m.x + 10, m.y - 2}}, kOutline, palette::kThinLine);
            break;
        }
        case Face::Mustache: {
            Path must;
            must.MoveTo(m.x - 12, m.y - 2)
                .QuadTo(m.x - 2, m.y - 14, m.x + 6, m.y - 8)
                .QuadTo(m.x + 14, m.y - 14, m.x + 22, m.y - 2)
                .QuadTo(m.x + 8, m.y - 4, m.x + 6, m.y - 4)
                .QuadTo(m.x, m.y - 4, m.x - 12, m.y - 2)
                .Close();
            p.Shape(must, l.hairColor);
            break;
        }
        case Face::Pacifier:
            p.Dot({m.x - 2, m.y - 2}, 9, Color::Hex("#7ac8f0"), true);
            p.Dot({m.x - 2, m.y - 2}, 4, Color::Hex("#f8f8f8"));
            break;
        case Face::Stubble:
            for (int i = 0; i < 14; ++i) {
                // The angle runs from 200 down to 83 degrees. The cosine is negated and the two
                // signs around the sine cancel, so the dots start at the back cheek, near (c.x +
                // 38, c.y + 9), and curve down to below the face, near (c.x, c.y + 36).
                const double a = (200 - i * 9) * M_PI / 180.0;
                p.Dot({c.x + 4 + 36 * std::cos(a) * -1, c.y + 16 + 20 * std::sin(-a) * -1}, 1.6,
                      l.skin.Darker(0.45));
            }
            p.Line({{m.x, m.y}, {m.x + 12, m.y + 1}}, kOutline, palette::kThinLine);
            break;
        case Face::Skull:
            // The nose hole. A bone head has no nose of its own, as the block above skipped it.
            p.Flat(Polygon({{c.x - 30, c.y + 6}, {c.x - 24, c.y - 2}, {c.x - 20, c.y + 8}}),
                   kOutline);
            for (int i = 0; i < 5; ++i)
                p.Line({{m.x - 6 + i * 6, m.y - 4}, {m.x - 6 + i * 6, m.y + 6}}, kOutline, 2);
            p.Line({{m.x - 8, m.y + 1}, {m.x + 22, m.y + 1}}, kOutline, 2);
            break;
        case Face::Stitches:
            p.Line({{c.x + 8, c.y - 34}, {c.x + 24, c.y - 6}}, kOutline, 2.5);
            for (int i = 0; i < 4; ++i) {
                // The small strokes step along the scar drawn above: from (10, -30) to (23.5,
                // -7.5), relative to the head centre, against a scar from (8, -34) to (24, -6).
                const Vec2 s{c.x + 10 + i * 4.5, c.y - 30 + i * 7.5};
                p.Line({{s.x - 5, s.y + 3}, {s.x + 5, s.y - 3}}, kOutline, 2);
            }
            p.Line({{m.x - 4, m.y}, {m.x + 6, m.y + 3}, {m.x + 14, m.y - 1}}, kOutline,
                   palette::kThinLine);
            break;
        case Face::Cracks:
            p.Line({{c.x - 10, c.y - 40}, {c.x - 4, c.y - 26}, {c.x - 12, c.y - 16}},
                   l.skin.Darker(0.5), 3);
            p.Line({{c.x + 20, c.y + 10}, {c.x + 30, c.y + 20}, {c.x + 26, c.y + 32}},
                   l.skin.Darker(0.5), 3);
            p.Line({{m.x - 2, m.y}, {m.x + 14, m.y - 2}}, kOutline, 3);
            break;
        case Face::Gills:
            // Three slanted lines on the back half of the cheek, 6 pixels apart and clear of the
            // mouth.
            for (int i = 0; i < 3; ++i)
                p.Line({{c.x + 16 + i * 6, c.y + 12}, {c.x + 12 + i * 6, c.y + 26}},
                       l.skin.Darker(0.35), 2.5);
            p.Line({{m.x - 2, m.y}, {m.x + 6, m.y + 4}, {m.x + 14, m.y}}, kOutline,
                   palette::kThinLine);
            break;
        case Face::Scales:
            for (int i = 0; i < 6; ++i) {
                // Two rows of three. The second row is shifted 7 pixels back and 12 down, so i = 4
                // lands at (c.x + 17, c.y - 16), between two scales of the first row.
                const Vec2 s{c.x - 4 + (i % 3) * 14 + (i / 3) * 7, c.y - 28 + (i / 3) * 12};
                doc.Draw(Path().MoveTo(s.x - 6, s.y).QuadTo(s.x, s.y + 8, s.x + 6, s.y),
                         Style::Stroke(l.skin.Darker(0.3), 2));
            }
            p.Line({{m.x - 6, m.y + 2}, {m.x + 16, m.y + 2}}, kOutline, palette::kThinLine);
            break;
        case Face::Fangs:
            p.Line({{m.x - 6, m.y}, {m.x + 16, m.y}}, kOutline, palette::kThinLine);
            // The fangs hang from the mouth line and have no outline, so they must come after it.
            p.Flat(Polygon({{m.x - 2, m.y}, {m.x + 4, m.y}, {m.x + 1, m.y + 7}}), palette::kWhite);
            p.Flat(Polygon({{m.x + 8, m.y}, {m.x + 14, m.y}, {m.x + 11, m.y + 7}}),
                   palette::kWhite);
            break;
        case Face::None:
            // The plain mouth: the control point lies below both ends, which bends the line into a
            // slight smile.
            doc.Draw(Path().MoveTo(m.x - 4, m.y - 2).QuadTo(m.x + 5, m.y + 6, m.x + 14, m.y - 1),
                     Style::Stroke(kOutline, palette::kThinLine));
            break;
    }
    // Comes last so that the shine lies over the face details as well. Bone gets it too, not just
    // metal and crystal.
    if (l.material != Material::Skin) p.Shine(head, 0.22);
}

// ---- eyes (dark shapes; the battle tints them) ----------------------------------------------

void DrawEyes(SvgDocument& doc, const Look& l) {
    const Color ink = palette::kBlack;
    // Their midpoint is x 29, one pixel in front of the canvas middle that serves as pivot.
    // Generate repeats both points for the glowing eyes, so a change here must be made there too.
    const Vec2 a{18, 16}, b{40, 16};  // front eye, back eye
    switch (l.eyes) {
        case Eyes::Dots:
            doc.Ellipse(a, 5, 7, Style::Fill(ink));
            doc.Ellipse(b, 5, 7, Style::Fill(ink));
            break;
        case Eyes::Wide:
            // The front eye is larger than the back one, which suggests the head is turned.
            doc.Circle(a, 8, Style::Fill(ink));
            doc.Circle(b, 6.5, Style::Fill(ink));
            break;
        case Eyes::Glasses: {
            Path frames;
            // With the even-odd rule the inner circle cuts a hole in the outer one. Radii of 11
            // and 8 leave a frame 3 pixels thick, and the pupils are drawn separately inside.
            frames.AddPolygon(Polygon::Circle(a.x, a.y, 11, 28))
                .AddPolygon(Polygon::Circle(a.x, a.y, 8, 28));
            frames.AddPolygon(Polygon::Circle(b.x, b.y, 11, 28))
                .AddPolygon(Polygon::Circle(b.x, b.y, 8, 28));
            doc.Draw(frames, Style::Fill(ink).EvenOdd());
            // The bridge: x 28 to 30, just over the spot where the two frames meet at x 29.
            doc.Rect(a.x + 10, a.y - 2, b.x - a.x - 20, 3, 0, Style::Fill(ink));
            doc.Circle(a, 3.5, Style::Fill(ink));
            doc.Circle(b, 3.5, Style::Fill(ink));
            break;
        }
        case Eyes::Sunglasses: {
            Path shades;
            // One closed path for both lenses and the bar between them, so the glasses tint as a
            // single piece.
            shades.MoveTo(4, 8)
                .LineTo(54, 8)
                .LineTo(54, 12)
                .QuadTo(50, 26, 42, 25)
                .QuadTo(32, 24, 31, 12)
                .LineTo(27, 12)
                .QuadTo(26, 26, 15, 25)
                .QuadTo(5, 24, 4, 12)
                .Close();
            doc.Draw(shades, Style::Fill(ink));
            break;
        }
        case Eyes::Angry:
            // The eyes sit 2 pixels lower here to make room for the brows. Each brow is a wedge
            // that drops towards the middle of the face, and the second mirrors the first.
            doc.Ellipse({a.x, a.y + 2}, 5, 6, Style::Fill(ink));
            doc.Ellipse({b.x, b.y + 2}, 5, 6, Style::Fill(ink));
            doc.Draw(
                Polygon(
                    {{a.x - 9, a.y - 10}, {a.x + 8, a.y - 3}, {a.x + 7, a.y}, {a.x - 9, a.y - 6}}),
                Style::Fill(ink));
            doc.Draw(
                Polygon(
                    {{b.x + 9, b.y - 10}, {b.x - 8, b.y - 3}, {b.x - 7, b.y}, {b.x + 9, b.y - 6}}),
                Style::Fill(ink));
            break;
        case Eyes::Sleepy:
            for (Vec2 e : {a, b})
                doc.Draw(Path().MoveTo(e.x - 7, e.y).QuadTo(e.x, e.y + 7, e.x + 7, e.y).Close(),
                         Style::Fill(ink));
            for (Vec2 e : {a, b})
                doc.Line({e.x - 8, e.y - 1}, {e.x + 8, e.y - 1}, Style::Stroke(ink, 3));
            break;
        case Eyes::Happy:
            for (Vec2 e : {a, b})
                doc.Draw(Path().MoveTo(e.x - 7, e.y + 3).QuadTo(e.x, e.y - 9, e.x + 7, e.y + 3),
                         Style::Stroke(ink, 4));
            break;
        case Eyes::Cyclops: {
            // The single eye is centred between the two usual positions, (18 + 40) / 2 = 29.
            const Vec2 c{29, 15};
            Path eye;
            // The hole is set 2 pixels and the pupil 3 pixels to the front, so the eye looks the
            // way the figure faces.
            eye.AddPolygon(Polygon::Circle(c.x, c.y, 13, 32))
                .AddPolygon(Polygon::Circle(c.x - 2, c.y, 7, 24));
            doc.Draw(eye, Style::Fill(ink).EvenOdd());
            doc.Circle({c.x - 3, c.y}, 4, Style::Fill(ink));
            break;
        }
        case Eyes::Sockets:
            // The two wobble seeds differ, so the sockets are not copies of each other.
            doc.Draw(Polygon::Ellipse(a.x, a.y, 10, 11, 24).Wobbled(0.08, 3), Style::Fill(ink));
            doc.Draw(Polygon::Ellipse(b.x + 2, b.y, 9, 10, 24).Wobbled(0.08, 5), Style::Fill(ink));
            break;
        case Eyes::Visor:
            doc.Rect(4, 9, 52, 13, 6, Style::Fill(ink));
            break;
        case Eyes::Stars: {
            Path stars;
            stars.AddPolygon(Polygon::Star(a.x, a.y, 12, 5, 5))
                .AddPolygon(Polygon::Star(b.x, b.y, 12, 5, 5));
            doc.Draw(stars, Style::Fill(ink));
            // Joins the stars into a pair of glasses: the bar starts at x 26 and is 22 - 16 = 6
            // pixels long.
            doc.Rect(a.x + 8, a.y - 2, b.x - a.x - 16, 3, 0, Style::Fill(ink));
            break;
        }
        case Eyes::Slits: {
            Path eyes;
            for (Vec2 e : {a, b}) {
                eyes.AddPolygon(Polygon::Ellipse(e.x, e.y, 9, 7, 24));
                // The narrow ellipse is cut out by the even-odd rule. The slit is therefore
                // transparent and shows the head beneath, not a colour of its own.
                eyes.AddPolygon(Polygon::Ellipse(e.x, e.y, 2, 6, 12));
            }
            doc.Draw(eyes, Style::Fill(ink).EvenOdd());
            break;
        }
        case Eyes::Mask: {
            Path mask;
            mask.MoveTo(0, 8).QuadTo(29, 3, 58, 8).LineTo(58, 24).QuadTo(29, 20, 0, 24).Close();
            // These ellipses become the eye holes of the mask under the even-odd rule; the pupils
            // are then drawn inside them.
            mask.AddPolygon(Polygon::Ellipse(a.x, a.y, 6, 4, 16))
                .AddPolygon(Polygon::Ellipse(b.x, b.y, 6, 4, 16));
            doc.Draw(mask, Style::Fill(ink).EvenOdd());
            doc.Circle(a, 2.5, Style::Fill(ink));
            doc.Circle(b, 2.5, Style::Fill(ink));
            break;
        }
    }
}

// ---- hair and headwear -----------------------------------------------------------------------

// The hair mass: the head circle grown a little, kept above a slanted hairline (higher at the
// front, lower at the back of the head).
Polygon HairCap(double grow, double frontY, double backY) {
    const Vec2 c = kHeadCentre;
    // The lower edge of this region is the hairline. It runs straight from frontY at 80 pixels
    // before the centre to backY at 80 behind it, so HairCap(4, -22, 18) crosses the middle of the
    // head at -2.
    const Polygon region({{c.x - 80, c.y - 90},
                          {c.x + 80, c.y - 90},
                          {c.x + 80, c.y + backY},
                          {c.x - 80, c.y + frontY}});
    // The circle is moved 2 pixels back and up, so the hair stands out more over the crown than at
    // the forehead.
    return Polygon::Circle(c.x + 2, c.y - 2, kHeadR + grow, 40).ClippedTo(region);
}

// The brows are part of the hair sprite, which the rig draws above the eyes. They would be hidden
// by large eyes if they were on the head.
void Brows(Painter& p, Color color) {
    const Vec2 c = kHeadCentre;
    p.Line({{c.x - 44, c.y - 12}, {c.x - 32, c.y - 14}}, color, 4);
    p.Line({{c.x - 22, c.y - 14}, {c.x - 12, c.y - 12}}, color, 4);
}

// Uses the same canvas size, centre and pivot as DrawHead, so the two sprites line up without any
// offset. Styles are built back to front: what sticks out behind comes first, and the mass that
// hides its roots comes after.
void DrawHair(SvgDocument& doc, const Look& l) {
    Painter p(doc);
    const Vec2 c = kHeadCentre;
    const Color hc = l.hairColor;
    switch (l.hair) {
        case Hair::None:
            // Nothing grows here: a crack across the crown instead.
            p.Line({{c.x - 6, c.y - 44},
                    {c.x + 2, c.y - 32},
                    {c.x - 4, c.y - 22},
                    {c.x + 6, c.y - 14}},
                   kOutline, 3);
            p.Line({{c.x + 2, c.y - 32}, {c.x + 12, c.y - 30}}, kOutline, 2.5);
            break;
        case Hair::Short: {
            const Polygon cap = HairCap(4, -22, 18);
            p.Shape(cap, hc, ShadeSide::Right);
            // A lock over the forehead that hides the straight front end of the hairline.
            p.Shape(Polygon({{c.x - 47, c.y - 20},
                             {c.x - 24, c.y - 46},
                             {c.x - 18, c.y - 28},
                             {c.x - 30, c.y - 16}}),
                    hc, ShadeSide::None);
            break;
        }
        case Hair::Spiky: {
            for (int i = 0; i < 6; ++i) {
                // Angles from -170 to -10 degrees sweep over the top of the head, since y points
                // down. The tip is turned a further 0.25 radians, which makes the spikes lean to
                // the back.
                const double a = (-170 + i * 32) * M_PI / 180.0;
                const Vec2 base{c.x + 40 * std::cos(a), c.y - 4 + 40 * std::sin(a)};
                const Vec2 tip{c.x + 66 * std::cos(a + 0.25), c.y - 4 + 62 * std::sin(a + 0.25)};
                p.Shape(Polygon({base.Rotated(0) + Vec2{-10, 4}, tip, base + Vec2{12, 6}}), hc,
                        ShadeSide::None);
            }
            // Drawn after the spikes to cover their roots.
            p.Shape(HairCap(3, -20, 14), hc, ShadeSide::Right);
            break;
        }
        case Hair::Curly: {
            for (int i = 0; i < 9; ++i) {
                // Nine curls from -190 to 10 degrees, which reaches a little below the middle of
                // the head on both sides.
                const double a = (-190 + i * 25) * M_PI / 180.0;
                p.Shape(Polygon::Circle(c.x + 44 * std::cos(a), c.y - 4 + 42 * std::sin(a), 14, 20),
                        hc, ShadeSide::None);
            }
            // Covers the inner halves of the curls, so the bumps remain along the rim alone.
            p.Flat(HairCap(2, -16, 16), hc);
            break;
        }
        case Hair::Long: {
            // The hair down the back starts behind the head centre and leaves the face free. The
            // cap then covers its upper end.
            p.Shape(Polygon::RoundRect(c.x + 4, c.y - 30, 48, 90, 18), hc);
            p.Shape(HairCap(5, -20, 16), hc, ShadeSide::Right);
            break;
        }
        case Hair::Afro: {
            // A crescent around the top and back of the head; the face stays free.
            Path afro;
            // The two flags choose the long way round the ellipse, clockwise on screen: from the
            // forehead over the top to the nape. The curves after it return along the hairline and
            // leave the face open.
            afro.MoveTo(c.x - 44, c.y - 14)
                .ArcTo(64, 62, 0, true, true, c.x + 40, c.y + 40)
                .QuadTo(c.x + 30, c.y - 20, c.x - 4, c.y - 30)
                .QuadTo(c.x - 30, c.y - 32, c.x - 44, c.y - 14)
                .Close();
            p.Shape(afro, hc);
            for (int i = 0; i < 7; ++i) {
                const double a = (-160 + i * 30) * M_PI / 180.0;
                p.Dot({c.x + 10 + 46 * std::cos(a), c.y - 14 + 44 * std::sin(a)}, 3,
                      hc.Lighter(0.2));
            }
            break;
        }
        case Hair::Slick: {
            Path slick;
            slick.MoveTo(c.x - 46, c.y - 10)
                .QuadTo(c.x - 40, c.y - 58, c.x + 6, c.y - 50)
                .QuadTo(c.x + 52, c.y - 42, c.x + 48, c.y + 10)
                .LineTo(c.x + 36, c.y + 12)
                .QuadTo(c.x + 30, c.y - 24, c.x - 2, c.y - 28)
                .QuadTo(c.x - 30, c.y - 30, c.x - 46, c.y - 10)
                .Close();
            p.Shape(slick, hc);
            // A light streak along the combed direction; it has to follow the shape to lie on top
            // of it.
            p.Line({{c.x - 20, c.y - 42}, {c.x + 24, c.y - 36}}, hc.Lighter(0.3), 3);
            break;
        }
        case Hair::Combed: {
            p.Shape(HairCap(4, -18, 16), hc, ShadeSide::Right);
            // The parting. It coincides with the rear edge of the forelock drawn next, from (c.x -
            // 10, c.y - 48) to (c.x - 14, c.y - 26).
            p.Line({{c.x - 10, c.y - 48}, {c.x - 14, c.y - 26}}, hc.Lighter(0.35), 3);
            p.Shape(Polygon({{c.x - 48, c.y - 22}, {c.x - 10, c.y - 48}, {c.x - 14, c.y - 26}}), hc,
                    ShadeSide::None);
            break;
        }
        case Hair::Bald:
            Brows(p, hc);
            break;
        case Hair::Sides: {
            // One patch at the back of the head above the ear. The fixed wobble seed keeps its
            // ragged edge the same from run to run.
            p.Shape(Polygon::Ellipse(c.x + 28, c.y - 4, 18, 16, 20).Wobbled(0.1, 2), hc);
            Brows(p, hc.Darker(0.1));
            break;
        }
        case Hair::Mohawk: {
            for (int i = 0; i < 5; ++i) {
                // Five spikes from -150 to -54 degrees, so the crest starts over the forehead and
                // stops short of the nape. The extra 0.12 radians tilt the tips back.
                const double a = (-150 + i * 24) * M_PI / 180.0;
                const Vec2 base{c.x + 42 * std::cos(a), c.y + 42 * std::sin(a)};
                const Vec2 tip{c.x + 62 * std::cos(a + 0.12), c.y + 62 * std::sin(a + 0.12)};
                p.Shape(Polygon({base + Vec2{-9, 2}, tip, base + Vec2{9, 2}}), hc, ShadeSide::None);
            }
            break;
        }
        case Hair::Tuft: {
            Path curl;
            curl.MoveTo(c.x - 4, c.y - 42)
                .QuadTo(c.x - 18, c.y - 66, c.x + 2, c.y - 68)
                .QuadTo(c.x + 16, c.y - 66, c.x + 8, c.y - 54)
                .QuadTo(c.x + 2, c.y - 60, c.x + 2, c.y - 50)
                .Close();
            p.Shape(curl, hc);
            break;
        }
        case Hair::Cap:
        case Hair::CapBack: {
            const bool back = l.hair == Hair::CapBack;
            p.Shape(HairCap(5, -12, -8), hc, ShadeSide::Right);
            // Mirrors the brim: with -1 it starts at c.x - 36 and reaches forward to c.x - 76,
            // with 1 it points the same distance to the back.
            const double dir = back ? 1 : -1;
            const Vec2 root{c.x + dir * 36, c.y - 16};
            Polygon brim({root,
                          {root.x + dir * 40, root.y + 6},
                          {root.x + dir * 38, root.y + 14},
                          {root.x - dir * 4, root.y + 10}});
            p.Shape(brim, hc.Darker(0.15), ShadeSide::None);
            p.Dot({c.x + 4, c.y - 48}, 5, hc.Darker(0.2), true);
            // The badge is clipped to the same cap shape as above, so both calls to HairCap must
            // keep the same numbers.
            p.Flat(Polygon::Circle(c.x - 8, c.y - 28, 9, 20).ClippedTo(HairCap(5, -12, -8)),
                   palette::kWhite);
            // A brim at the back leaves the forehead bare, so brows are added here. The forward
            // cap gets none.
            if (back) Brows(p, Color::Hex("#5a3a20"));
            break;
        }
        case Hair::Cowboy: {
            const Polygon crown = Polygon::RoundRect(c.x - 30, c.y - 76, 64, 50, 14);
            p.Shape(crown, hc);
            // The hat band lies on the crown, and the brim that follows covers the bottom of the
            // crown.
            p.Flat(Polygon::Rect(c.x - 30, c.y - 40, 64, 9), hc.Darker(0.4));
            Path brim;
            brim.MoveTo(c.x - 66, c.y - 34)
                .QuadTo(c.x, c.y - 14, c.x + 66, c.y - 40)
                .QuadTo(c.x + 60, c.y - 24, c.x, c.y - 20)
                .QuadTo(c.x - 56, c.y - 18, c.x - 66, c.y - 34)
                .Close();
            p.Shape(brim, hc.Darker(0.1));
            break;
        }
        case Hair::PoliceCap: {
            // Wider at the top than at the band, which gives the cap its overhang.
            const Polygon top =
                Polygon::Trapezoid(c.x - 48, c.x + 46, c.y - 64, c.x - 40, c.x + 42, c.y - 28);
            p.Shape(top, hc);
            p.Shape(Polygon::Rect(c.x - 42, c.y - 32, 86, 12), Color::Hex("#151515"),
                    ShadeSide::None);
            // The peak. Its front corner reaches c.x - 60, past the edge of the face.
            p.Shape(Polygon({{c.x - 42, c.y - 22},
                             {c.x - 12, c.y - 22},
                             {c.x - 20, c.y - 12},
                             {c.x - 60, c.y - 14}}),
                    Color::Hex("#101010"), ShadeSide::None);
            p.Shape(Polygon::Star(c.x - 16, c.y - 46, 9, 4.5, 5), palette::kGold, ShadeSide::None);
            break;
        }
        case Hair::Helmet: {
            // The clipping box ends at c.y - 12 and cuts the circle off flat. The rim below, from
            // c.y - 20 to c.y - 10, hides that cut.
            const Polygon dome = Polygon::Circle(c.x + 2, c.y - 8, kHeadR + 8, 40)
                                     .ClippedTo(Polygon::Rect(c.x - 70, c.y - 80, 140, 68));
            p.Shape(dome, hc, ShadeSide::Right);
            p.Shape(Polygon::RoundRect(c.x - 58, c.y - 20, 118, 10, 5), hc.Darker(0.2),
                    ShadeSide::None);
            for (int i = 0; i < 4; ++i)
                p.Dot({c.x - 20 + i * 14, c.y - 40 + (i % 2) * 10}, 5, hc.Darker(0.25));
            p.Line({{c.x + 30, c.y - 10}, {c.x + 20, c.y + 36}}, Color::Hex("#3a3020"), 4);
            break;
        }
        case Hair::Beanie: {
            // Cut off at c.y - 18; the cuff from c.y - 30 to c.y - 12 covers the edge.
            const Polygon dome = Polygon::Circle(c.x + 2, c.y - 14, kHeadR + 4, 40)
                                     .ClippedTo(Polygon::Rect(c.x - 70, c.y - 90, 140, 72));
            p.Shape(dome, hc, ShadeSide::Right);
            p.Shape(Polygon::RoundRect(c.x - 50, c.y - 30, 102, 18, 8), hc.Darker(0.15),
                    ShadeSide::None);
            for (int i = 0; i < 7; ++i)
                p.Line({{c.x - 40 + i * 14, c.y - 28}, {c.x - 40 + i * 14, c.y - 14}},
                       hc.Darker(0.35), 2);
            p.Dot({c.x + 2, c.y - 64}, 11, palette::kWhite, true);
            break;
        }
        case Hair::Hood: {
            Path hood;
            // The path goes round the back of the head and returns along the face opening, so it
            // is a band with the face left free, not a filled cap. The feather is drawn on top.
            hood.MoveTo(c.x - 40, c.y + 40)
                .QuadTo(c.x - 62, c.y - 58, c.x + 4, c.y - 60)
                .QuadTo(c.x + 80, c.y - 60, c.x + 70, c.y + 10)
                .QuadTo(c.x + 66, c.y + 44, c.x + 30, c.y + 44)
                .LineTo(c.x + 20, c.y + 30)
                .QuadTo(c.x + 30, c.y - 30, c.x - 10, c.y - 34)
                .QuadTo(c.x - 40, c.y - 34, c.x - 32, c.y + 36)
                .Close();
            p.Shape(hood, hc);
            p.Line({{c.x + 56, c.y - 52}, {c.x + 80, c.y - 90}}, Color::Hex("#e04030"), 5);
            p.Shape(Polygon({{c.x + 52, c.y - 50}, {c.x + 86, c.y - 96}, {c.x + 66, c.y - 46}}),
                    Color::Hex("#e04030"), ShadeSide::None);
            break;
        }
        case Hair::Viking: {
            // The horns come first so that the dome hides their roots. The factor dir turns each
            // one outwards.
            for (double dir : {-1.0, 1.0}) {
                Path horn;
                const Vec2 b{c.x + dir * 34, c.y - 34};
                horn.MoveTo(b.x - 8, b.y)
                    .QuadTo(b.x + dir * 36, b.y - 6, b.x + dir * 34, b.y - 44)
                    .QuadTo(b.x + dir * 22, b.y - 16, b.x + 8 * dir, b.y + 6)
                    .Close();
                p.Shape(horn, Color::Hex("#f2ead0"));
            }
            // Cut off at c.y - 16, under the rim that spans c.y - 24 to c.y - 14. The nose guard
            // piece is added last, over both.
            const Polygon dome = Polygon::Circle(c.x + 2, c.y - 8, kHeadR + 6, 40)
                                     .ClippedTo(Polygon::Rect(c.x - 70, c.y - 80, 140, 64));
            p.Shape(dome, hc, ShadeSide::Right);
            p.Shape(Polygon::RoundRect(c.x - 52, c.y - 24, 108, 10, 5), hc.Darker(0.25),
                    ShadeSide::None);
            p.Shape(Polygon::Rect(c.x - 6, c.y - 54, 10, 30), hc.Darker(0.25), ShadeSide::None);
            break;
        }
        case Hair::Bandana: {
            p.Shape(HairCap(4, -16, 0), hc, ShadeSide::Right);
            // The knot at the back of the head, beginning behind the ear line where the cap ends.
            p.Shape(Polygon({{c.x + 40, c.y - 14},
                             {c.x + 66, c.y - 2},
                             {c.x + 58, c.y + 12},
                             {c.x + 40, c.y}}),
                    hc.Darker(0.1), ShadeSide::None);
            for (int i = 0; i < 5; ++i)
                p.Dot({c.x - 26 + i * 16, c.y - 32 + (i % 2) * 6}, 3, palette::kWhite);
            break;
        }
        case Hair::Antenna: {
            for (double dx : {-14.0, 14.0}) {
                // A line of width 7 under one of width 3 leaves 2 dark pixels on each side, which
                // serves as the outline.
                p.Line({{c.x + dx, c.y - 38}, {c.x + dx * 2, c.y - 72}}, kOutline, 7);
                p.Line({{c.x + dx, c.y - 38}, {c.x + dx * 2, c.y - 72}}, hc, 3);
                // White accents are replaced by a lighter tone of the antenna colour; any other
                // accent colours the tip.
                p.Dot({c.x + dx * 2, c.y - 74}, 8,
                      l.accent.Css() == "#ffffff" ? hc.Lighter(0.4) : l.accent, true);
            }
            break;
        }
        case Hair::Horns: {
            for (double dir : {-1.0, 1.0}) {
                Path horn;
                const Vec2 b{c.x + dir * 20, c.y - 38};
                horn.MoveTo(b.x - 9, b.y + 4)
                    .QuadTo(b.x + dir * 6, b.y - 40, b.x + dir * 26, b.y - 44)
                    .QuadTo(b.x + dir * 12, b.y - 22, b.x + 9, b.y + 6)
                    .Close();
                p.Shape(horn, hc);
            }
            // These brows use the skin colour and not the hair colour, because here the hair
            // colour belongs to the horns.
            Brows(p, l.skin.Darker(0.5));
            break;
        }
        case Hair::Crest: {
            Path crest;
            crest.MoveTo(c.x - 30, c.y - 36)
                .QuadTo(c.x - 10, c.y - 80, c.x + 30, c.y - 70)
                .QuadTo(c.x + 70, c.y - 60, c.x + 66, c.y - 4)
                .QuadTo(c.x + 50, c.y - 40, c.x + 20, c.y - 42)
                .QuadTo(c.x - 4, c.y - 42, c.x - 30, c.y - 36)
                .Close();
            p.Shape(crest, hc);
            // The ridges step back and down with i, so they keep to the curve of the crest.
            for (int i = 0; i < 3; ++i)
                p.Line({{c.x + 4 + i * 16, c.y - 60 + i * 6}, {c.x + 8 + i * 16, c.y - 44 + i * 4}},
                       hc.Darker(0.3), 3);
            break;
        }
        case Hair::Fins: {
            Path fin;
            fin.MoveTo(c.x - 20, c.y - 40)
                .QuadTo(c.x + 10, c.y - 84, c.x + 60, c.y - 60)
                .QuadTo(c.x + 40, c.y - 40, c.x + 40, c.y - 24)
                .Close();
            p.Shape(fin, hc);
            for (int i = 0; i < 3; ++i)
                p.Line({{c.x - 4 + i * 16, c.y - 44}, {c.x + 10 + i * 18, c.y - 64}},
                       hc.Darker(0.3), 2.5);
            // A second fin at the side of the head, where the ear is.
            p.Shape(Polygon({{c.x + 40, c.y}, {c.x + 68, c.y - 12}, {c.x + 62, c.y + 18}}), hc,
                    ShadeSide::None);
            break;
        }
        case Hair::Crown: {
            Polygon crown({{c.x - 34, c.y - 36},
                           {c.x - 38, c.y - 74},
                           {c.x - 18, c.y - 56},
                           {c.x, c.y - 84},
                           {c.x + 18, c.y - 56},
                           {c.x + 38, c.y - 74},
                           {c.x + 34, c.y - 36}});
            // Part rather than Shape, so a metal character gets a metal crown. The jewels are
            // plain dots drawn on top.
            Part(p, l, crown, hc, ShadeSide::Bottom);
            p.Dot({c.x, c.y - 48}, 6, palette::kRed, true);
            p.Dot({c.x - 24, c.y - 44}, 4, palette::kBlue, true);
            p.Dot({c.x + 24, c.y - 44}, 4, palette::kGreen, true);
            break;
        }
        case Hair::Crystal: {
            for (int i = 0; i < 5; ++i) {
                // Shards from -150 to -38 degrees point straight out from the centre. Part gives
                // each one the gradient and facet of the crystal material, and the two colours
                // alternate so that neighbours stay distinct.
                const double a = (-150 + i * 28) * M_PI / 180.0;
                const Vec2 b{c.x + 36 * std::cos(a), c.y + 36 * std::sin(a)};
                const Vec2 t{c.x + 66 * std::cos(a), c.y + 66 * std::sin(a)};
                Part(p, l,
                     Polygon({b + Vec2{-9, 3}, t + Vec2{-4, 0}, t + Vec2{4, 2}, b + Vec2{9, 3}}),
                     i % 2 ? hc : l.skin, ShadeSide::Right);
            }
            break;
        }
        case Hair::Blob: {
            Path blob;
            blob.MoveTo(c.x - 40, c.y - 20)
                .QuadTo(c.x - 30, c.y - 66, c.x + 10, c.y - 62)
                .QuadTo(c.x + 34, c.y - 86, c.x + 40, c.y - 58)
                .QuadTo(c.x + 60, c.y - 40, c.x + 44, c.y - 10)
                .QuadTo(c.x + 20, c.y - 36, c.x - 10, c.y - 30)
                .QuadTo(c.x - 30, c.y - 28, c.x - 40, c.y - 20)
                .Close();
            p.Shape(blob, hc);
            p.Dot({c.x - 4, c.y - 50}, 5, palette::kHighlight);
            break;
        }
    }
    // The hood is left out, so a hooded character has no brows. Styles that call Brows themselves
    // are not in Covered, so no brows are drawn twice.
    if (Covered(l.hair) && l.hair != Hair::Hood) Brows(p, l.skin.Darker(0.55));
}

// ---- torso -------------------------------------------------------------------------------------

Polygon TorsoShape() {
    // Must stay convex, because the decorations are clipped against it. It is widest at the
    // shoulders, 64 pixels at y 14, and narrows to 56 at the hem.
    return Polygon({{10, 4}, {62, 4}, {68, 14}, {64, 80}, {8, 80}, {4, 14}});
}

// Fill first, then the decoration of the chosen top, then shadow, shine and outline, so that the
// shading also falls on the clothes. Lines, dots and direct doc.Draw calls in the cases are not
// clipped; their coordinates must lie inside the body by themselves.
void DrawTorso(SvgDocument& doc, const Look& l) {
    Painter p(doc);
    const Polygon body = TorsoShape();
    auto [lo, hi] = body.Bounds();
    p.Flat(body, MaterialPaint(doc, l, l.shirt, lo, hi));
    auto insideBody = [&](const Polygon& deco, Color c) {
        // The torso outline is convex, so decorations can be clipped to it directly.
        p.Inside(body, deco, c);
    };
    switch (l.top) {
        case Top::Plain:
            // The hem. The rectangle goes to 84 but the body ends at 80, so 10 pixels show.
            insideBody(Polygon::Rect(0, 70, 72, 14), l.shirt.Darker(0.15));
            break;
        case Top::Stripes:
            for (int i = 0; i < 5; ++i) insideBody(Polygon::Rect(0, 12 + i * 15, 72, 7), l.accent);
            break;
        case Top::Tie:
        case Top::Suit: {
            if (l.top == Top::Suit) {
                // Built up in layers: the shirt front in the accent colour, the lapels over its
                // sides, the tie on top.
                insideBody(Polygon({{22, 0}, {50, 0}, {42, 40}, {30, 40}}), l.accent);
                insideBody(Polygon({{22, 0}, {32, 0}, {34, 36}, {20, 18}}), l.shirt.Lighter(0.12));
                insideBody(Polygon({{50, 0}, {40, 0}, {38, 36}, {52, 18}}), l.shirt.Lighter(0.12));
                insideBody(Polygon({{33, 8}, {39, 8}, {41, 34}, {36, 40}, {31, 34}}),
                           Color::Hex("#151515"));
            } else {
                insideBody(Polygon({{33, 8}, {39, 8}, {42, 50}, {36, 58}, {30, 50}}), l.accent);
                insideBody(Polygon({{24, 2}, {36, 10}, {30, 16}}), l.shirt.Darker(0.12));
                insideBody(Polygon({{48, 2}, {36, 10}, {42, 16}}), l.shirt.Darker(0.12));
                insideBody(Polygon::Rect(12, 24, 12, 14), Color::Hex("#7ab0e0"));
            }
            break;
        }
        case Top::Jersey:
            insideBody(Polygon::Rect(0, 28, 72, 10), l.accent);
            insideBody(Polygon::Star(36, 56, 11, 5, 5), l.accent);
            // A translucent panel on the front side. It covers the start of the chest band, which
            // still shows through.
            insideBody(Polygon::Rect(0, 0, 14, 84), l.accent.WithAlpha(0.6));
            break;
        case Top::Hoodie:
            insideBody(Polygon::RoundRect(14, 48, 44, 22, 6), l.accent);
            p.Line({{30, 10}, {28, 30}}, palette::kWhite, 2.5);
            p.Line({{42, 10}, {44, 30}}, palette::kWhite, 2.5);
            // The collar comes after the cords and hides their upper ends.
            insideBody(Polygon::Ellipse(36, 4, 26, 10), l.accent);
            break;
        case Top::Plaid:
            for (int i = 0; i < 5; ++i)
                insideBody(Polygon::Rect(4 + i * 15, 0, 5, 84), l.accent.WithAlpha(0.55));
            // The stripes are translucent, so crossings come out stronger: two layers at 0.55
            // cover 1 - 0.45 * 0.45, about 80 percent.
            for (int i = 0; i < 5; ++i)
                insideBody(Polygon::Rect(0, 8 + i * 16, 72, 5), l.accent.WithAlpha(0.55));
            break;
        case Top::Vest:
            // The main fill is the vest; this centre strip in the accent colour is the shirt
            // beneath it.
            insideBody(Polygon::Rect(24, 0, 24, 84), l.accent);
            insideBody(Polygon({{24, 0}, {36, 30}, {48, 0}}), l.accent.Lighter(0.2));
            for (int i = 0; i < 3; ++i) p.Dot({28, 36.0 + i * 14}, 2.5, palette::kGold);
            break;
        case Top::Overalls:
            // The whole body is painted over in the accent colour as the shirt, and bib and straps
            // follow in the shirt colour. The two fields swap their usual roles here.
            insideBody(Polygon::Rect(0, 0, 72, 84), l.accent);
            insideBody(Polygon::Rect(16, 30, 40, 54), l.shirt);
            insideBody(Polygon::Rect(16, 0, 8, 34), l.shirt);
            insideBody(Polygon::Rect(48, 0, 8, 34), l.shirt);
            p.Dot({20, 32}, 3.5, palette::kGold);
            p.Dot({52, 32}, 3.5, palette::kGold);
            insideBody(Polygon::RoundRect(26, 42, 20, 14, 3), l.shirt.Darker(0.15));
            break;
        case Top::Uniform:
            insideBody(Polygon::Rect(34, 0, 3, 84), l.shirt.Darker(0.25));
            insideBody(Polygon::Star(20, 28, 9, 4.5, 5), l.accent);
            insideBody(Polygon::RoundRect(42, 22, 16, 12, 2), l.shirt.Darker(0.15));
            insideBody(Polygon::Rect(0, 64, 72, 8), Color::Hex("#151515"));
            // The buckle is 2 pixels taller than the belt and must follow it.
            insideBody(Polygon::Rect(30, 63, 12, 10), palette::kGold);
            break;
        case Top::Ribs: {
            // Replaces the fill made above with a dark hollow, so the bones stand out against it.
            p.Flat(body, Color::Hex("#2b2233"));
            insideBody(Polygon::Rect(32, 0, 9, 84), l.shirt);
            for (int i = 0; i < 4; ++i) {
                insideBody(Polygon::RoundRect(10, 10 + i * 15, 52, 8, 4), l.shirt);
            }
            insideBody(Polygon::RoundRect(12, 68, 48, 12, 5), l.shirt);
            break;
        }
        case Top::Tunic:
            insideBody(Polygon::Rect(0, 56, 72, 9), l.accent);
            insideBody(Polygon::RoundRect(30, 54, 12, 13, 2), palette::kGold);
            insideBody(Polygon({{20, 0}, {36, 22}, {52, 0}}), l.shirt.Darker(0.2));
            // The dark area lies below the zigzag. Its peaks reach y 70, while the low points at
            // 84 fall under the body's edge at 80, so separate teeth remain.
            insideBody(Polygon({{0, 70},
                                {12, 84},
                                {24, 70},
                                {36, 84},
                                {48, 70},
                                {60, 84},
                                {72, 70},
                                {72, 90},
                                {0, 90}}),
                       l.shirt.Darker(0.18));
            break;
        case Top::Spacesuit:
            insideBody(Polygon::RoundRect(18, 20, 36, 26, 5), l.accent);
            p.Dot({28, 33}, 4, Color::Hex("#50e070"), true);
            p.Dot({44, 33}, 4, Color::Hex("#e05050"), true);
            insideBody(Polygon::Rect(0, 58, 72, 6), l.shirt.Darker(0.2));
            insideBody(Polygon::Ellipse(36, 2, 30, 10), l.shirt.Darker(0.12));
            break;
        case Top::Fur:
            // Circles of radius 8 stand 7.5 apart and alternate by 4 pixels in height, which
            // merges them into one shaggy collar.
            for (int i = 0; i < 9; ++i)
                insideBody(Polygon::Circle(8 + i * 7.5, 8 + (i % 2) * 4, 8, 12), l.accent);
            insideBody(Polygon::Rect(0, 60, 72, 7), Color::Hex("#4a3020"));
            p.Dot({36, 63}, 5, palette::kMetal, true);
            break;
        case Top::Chain: {
            doc.Draw(Path().MoveTo(16, 4).QuadTo(36, 50, 56, 4), Style::Stroke(l.accent, 4));
            p.Dot({36, 40}, 7, l.accent, true);
            break;
        }
        case Top::Camo: {
            // Seeded with the character's name, so the spots do not depend on the other characters
            // or on their order.
            Random rng(std::string("camo-") + l.name);
            for (int i = 0; i < 10; ++i)
                insideBody(Polygon::Ellipse(rng.Real(0, 72), rng.Real(0, 84), rng.Real(7, 13),
                                            rng.Real(5, 9), 14)
                               .Wobbled(0.2, i),
                           i % 2 ? l.accent : l.shirt.Lighter(0.2));
            insideBody(Polygon::Rect(0, 62, 72, 7), Color::Hex("#2a2a1a"));
            break;
        }
        case Top::Onesie:
            insideBody(Polygon::Circle(36, 40, 16, 24), l.accent);
            insideBody(Polygon::Circle(36, 40, 8, 16), Color::Hex("#f4a0b8"));
            for (int i = 0; i < 3; ++i) p.Dot({36, 62.0 + i * 6}, 2, palette::kWhite);
            break;
        case Top::Tank:
            // Repaints the body as bare skin; the shirt is then a strip from x 16 to 56 with the
            // neckline cut out in skin colour.
            p.Flat(body, l.skin);
            insideBody(Polygon::Rect(16, 0, 40, 84), l.shirt);
            insideBody(Polygon({{16, 0}, {36, 16}, {56, 0}}), l.skin);
            break;
        case Top::Disco:
            insideBody(Polygon({{20, 0}, {4, 26}, {30, 14}}), l.accent);
            insideBody(Polygon({{52, 0}, {68, 26}, {42, 14}}), l.accent);
            insideBody(Polygon({{26, 0}, {36, 30}, {46, 0}}), l.skin);
            // Two rows of three dots: x 14, 34 and 54, at y 44 and 62.
            for (int i = 0; i < 6; ++i)
                p.Dot({14.0 + (i % 3) * 20, 44.0 + (i / 3) * 18}, 4, l.accent);
            break;
        case Top::Torn:
            // The tears are not holes but skin-coloured shapes, a ragged one rising from the hem
            // and a round one on the chest.
            insideBody(
                Polygon({{8, 84}, {16, 60}, {24, 78}, {34, 56}, {44, 80}, {54, 62}, {66, 84}}),
                l.skin);
            insideBody(Polygon::Ellipse(22, 30, 8, 6), l.skin);
            p.Dot({48, 40}, 5, Color::Hex("#8a2020"));
            break;
        case Top::Armor:
            insideBody(Polygon::RoundRect(12, 10, 48, 40, 10), l.shirt.Lighter(0.12));
            insideBody(Polygon::Rect(0, 54, 72, 8), l.accent);
            // Three plates of 16 pixels with gaps of 4, below the belt.
            for (int i = 0; i < 3; ++i)
                insideBody(Polygon::Rect(8 + i * 20, 66, 16, 14), l.shirt.Darker(0.1));
            p.Dot({36, 30}, 6, l.accent, true);
            break;
    }
    p.ShadeBand(body, ShadeSide::Right, 0.28, palette::kShadow);
    if (l.material != Material::Skin) p.Shine(body);
    p.Outline(body);
}

// ---- arms and legs ----------------------------------------------------------------------------

void DrawArm(SvgDocument& doc, const Look& look, bool back) {
    Painter p(doc);
    // The back arm is a shade darker so the two arms read apart.
    Look l = look;
    // Works on a copy, so the shared table row keeps its colours for the front arm and the other
    // parts.
    if (back) {
        l.skin = look.skin.Darker(0.12);
        l.shirt = look.shirt.Darker(0.12);
        l.accent = look.accent.Darker(0.12);
    }
    const Vec2 s = kShoulder;
    const Vec2 wrist{s.x, 48};
    const bool bare = l.material == Material::Bone;
    const bool longSleeve = l.longSleeves || l.material != Material::Skin;
    // Tank and Ribs give the sleeve the skin colour, which makes it read as a bare upper arm
    // without a separate case. Vest uses the accent, the shirt worn under it.
    const Color sleeve = (l.top == Top::Tank || l.top == Top::Ribs) ? l.skin
                         : (l.top == Top::Overalls)                 ? l.shirt
                         : l.top == Top::Vest                       ? l.accent
                                                                    : l.shirt;
    if (bare) {
        // Thinner than a normal arm, radius 5 against 10, with a ball drawn over its top end as
        // the joint.
        const Polygon bone = Polygon::Capsule({s.x, s.y}, wrist, 5, 5);
        Part(p, l, bone, l.skin);
        p.Shape(Polygon::Circle(s.x, s.y, 8, 16), l.skin);
    } else {
        const Polygon arm = Polygon::Capsule({s.x, s.y}, wrist, 10, 8.5);
        Part(p, l, arm, l.skin);
        // The sleeve is at least half a pixel wider than the arm at the shoulder, so it covers the
        // arm's outline. The short one ends at y 22 and the long one at 42, each plus its rounded
        // end.
        const Polygon sleeveShape = longSleeve
                                        ? Polygon::Capsule({s.x, s.y}, {s.x, 42}, 11, 9.5)
                                        : Polygon::Capsule({s.x, s.y}, {s.x, 22}, 11.5, 10.5);
        Part(p, l, sleeveShape, sleeve);
        if (l.top == Top::Camo || l.top == Top::Plaid || l.top == Top::Stripes) {
            const Color mark = l.top == Top::Camo ? l.accent : l.accent.WithAlpha(0.55);
            // The mark is clipped to a simple box, not to the sleeve, and may lie over the
            // outline. That is why the outline is drawn again afterwards.
            p.Inside(Polygon::Rect(s.x - 9, s.y, 18, 30), Polygon::Rect(s.x - 12, 18, 24, 6), mark);
            p.Outline(sleeveShape);
        }
    }
    // Hand (gloves for the suited characters).
    Color hand = l.skin;
    if (l.top == Top::Spacesuit) hand = l.shirt.Darker(0.1);
    // Gauntlets for armour worn over skin. Metal and crystal characters keep their body colour, as
    // their hands are of the same stuff.
    if (l.top == Top::Armor && l.material == Material::Skin) hand = l.shirt;
    // Its centre (17, 54) is the "hand" anchor set in GenerateCharacter, so the two must move
    // together. Drawn last, it covers the cuff.
    const Polygon handShape = Polygon::Circle(s.x, 54, 9.5, 20);
    Part(p, l, handShape, hand);
}

// The rig uses this one picture for both legs, so it holds nothing that belongs to the left or
// right side. Layers go from the skin outwards to trousers and shoe.
void DrawLeg(SvgDocument& doc, const Look& l) {
    Painter p(doc);
    const Vec2 hip = kHipJoint;
    // A bone leg is complete after shaft and foot. The early return keeps trousers and shoes off
    // it.
    if (l.bottom == Bottom::Bones) {
        Part(p, l, Polygon::Capsule(hip, {hip.x, 50}, 5.5, 5.5), l.skin);
        Part(p, l, Polygon::RoundRect(4, 48, 28, 12, 6), l.skin, ShadeSide::Bottom);
        return;
    }
    const bool shorts = l.bottom == Bottom::Shorts;
    if (shorts) {
        // The shin starts at y 20, above the end of the shorts at 26, so no gap opens between
        // them. The sock covers its lower end.
        Part(p, l, Polygon::Capsule({hip.x, 20}, {hip.x, 48}, 8, 7.5), l.skin);
        Part(p, l, Polygon::Rect(hip.x - 8, 36, 16, 12),
             l.top == Top::Onesie ? palette::kWhite : l.accent, ShadeSide::None);
    }
    // Shorts are slightly wider than long trousers, 24 pixels against 23, and end at 26 instead of
    // 50.
    const Polygon pants = shorts ? Polygon::RoundRect(hip.x - 12, 0, 24, 26, 6)
                                 : Polygon::RoundRect(hip.x - 11.5, 0, 23, 50, 7);
    Part(p, l, pants, l.pants);
    if (l.bottom == Bottom::Torn)
        p.Inside(pants,
                 Polygon({{hip.x - 12, 50},
                          {hip.x - 6, 38},
                          {hip.x, 46},
                          {hip.x + 6, 36},
                          {hip.x + 12, 50}}),
                 l.skin);
    // Either the Camo top or this exact trouser colour turns the spots on. A change to the colour
    // in the table can therefore switch them off for a row without that top.
    if (l.top == Top::Camo || l.pants.Css() == "#5a6a30") {
        Random rng(std::string("leg-") + l.name);
        for (int i = 0; i < 4; ++i)
            p.Inside(pants,
                     Polygon::Ellipse(rng.Real(4, 36), rng.Real(4, 46), 7, 5, 12).Wobbled(0.2, i),
                     l.pants.Darker(0.3));
        // The spots may run over the edge line, so it is drawn once more.
        p.Outline(pants);
    }
    // Shoe, toe to the front (left).
    const bool boots = l.bottom == Bottom::Boots;
    // Boots start at 40 and are 20 high, shoes start at 46 and are 14 high. Both end at y 60,
    // which keeps each sole on the same ground line.
    Polygon shoe = Polygon::RoundRect(2, boots ? 40 : 46, 32, boots ? 20 : 14, 6);
    Part(p, l, shoe, l.shoes, ShadeSide::Bottom);
    p.Flat(Polygon::Rect(3, 57, 30, 3), l.shoes.Darker(0.45));
}

}  // namespace

// The bare folder name, without the "Players/" prefix that GenerateCharacter adds. A number
// outside the table gives an empty string.
const char* CharacterArt::Folder(int character) {
    return character >= 0 && character < kCharacterCount ? kLooks[character].folder : "";
}

const char* CharacterArt::DisplayName(int character) {
    return character >= 0 && character < kCharacterCount ? kLooks[character].name : "";
}

// Adds seven sprites whose order fixes their numbers: 0 head, 1 eyes, 2 leg, 3 torso, 4 back arm,
// 5 front arm, 6 hair. Rig uses these numbers, so a new part belongs at the end. The character
// number is not checked here.
void CharacterArt::GenerateCharacter(AssetCatalogue& catalogue, int character) const {
    const Look& l = kLooks[character];
    const std::string folder = std::string("Players/") + l.folder;
    {
        SvgDocument doc(kHeadW, kHeadH);
        DrawHead(doc, l);
        catalogue.AddSprite(folder, doc, {"head", kNeck, {{"centre", kHeadCentre}}, "left"});
    }
    {
        SvgDocument doc(kEyesW, kEyesH);
        DrawEyes(doc, l);
        // Pivoted on the middle of the canvas, (30, 16), like the shared glow, so one can replace
        // the other in place.
        catalogue.AddSprite(folder, doc, {"eyes", {kEyesW / 2.0, kEyesH / 2.0}, {}, "left"});
    }
    {
        SvgDocument doc(kLegW, kLegH);
        DrawLeg(doc, l);
        // The foot anchor is the middle of the shoe, which spans x 2 to 34.
        catalogue.AddSprite(folder, doc, {"leg", kHipJoint, {{"foot", {18, 56}}}, "left"});
    }
    {
        SvgDocument doc(kTorsoW, kTorsoH);
        DrawTorso(doc, l);
        // The neck anchor lies 2 pixels in front of the hip and 72 above it. With the torso at (0,
        // -54) in the rig, this is (-2, -126), just where the head goes.
        catalogue.AddSprite(folder, doc, {"torso", kHip, {{"neck", {34, 4}}}, "left"});
    }
    // The back arm comes first and so gets number 4, the front arm 5. Swapping the two values
    // would swap the arms in the rig.
    for (bool back : {true, false}) {
        SvgDocument doc(kArmW, kArmH);
        DrawArm(doc, l, back);
        catalogue.AddSprite(
            folder, doc,
            {back ? "arm_back" : "arm_front", kShoulder, {{"hand", {17, 54}}}, "left"});
    }
    {
        SvgDocument doc(kHeadW, kHeadH);
        DrawHair(doc, l);
        // Same pivot and centre anchor as the head; the rig places both at the same point.
        catalogue.AddSprite(folder, doc, {"hair", kNeck, {{"centre", kHeadCentre}}, "left"});
    }
}

// Covers the whole table in order, so a character's number is its row. The name list stores that
// number along with the folder, and both must stay in step with the rows.
void CharacterArt::Generate(AssetCatalogue& catalogue) const {
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (int i = 0; i < kCharacterCount; ++i) {
        GenerateCharacter(catalogue, i);
        names.push_back({{"number", i},
                         {"name", kLooks[i].name},
                         {"folder", std::string("Players/") + kLooks[i].folder}});
    }
    catalogue.SetInfo("characters", names);
    // The eyes every character shows while an ability colours them: white, so the tint shows,
    // with a soft glow; same size and pivot as the characters' own eyes.
    SvgDocument glow(kEyesW, kEyesH);
    // Same eye positions as in DrawEyes. The faint halo comes first, and the bright core over it
    // is half a pixel larger than plain dot eyes, so it covers them.
    for (Vec2 e : {Vec2{18, 16}, Vec2{40, 16}}) {
        glow.Ellipse(e, 10, 12, Style::Fill(Color(255, 255, 255, 0.35)));
        glow.Ellipse(e, 5.5, 7.5, Style::Fill(palette::kWhite));
    }
    // Kept in a folder of its own, so it does not take a number among a character's seven sprites.
    catalogue.AddSprite("Avatar", glow, {"eyes_glow", {kEyesW / 2.0, kEyesH / 2.0}, {}, "left"});
}

// One rig serves all characters, which works because their parts share canvas sizes and pivots.
// Positions are written in pixels with y down, like the drawings, and converted in one place.
nlohmann::ordered_json CharacterArt::Rig() {
    // Pivot positions on the standing figure in world units (y up, origin on the ground).
    auto at = [](double x, double y) {
        // The division turns pixels into world units and the minus sign turns y upwards: (-2,
        // -126) becomes (-0.02, 1.26).
        return nlohmann::ordered_json::array({x / kPixelsPerUnit, -y / kPixelsPerUnit});
    };
    nlohmann::ordered_json parts = nlohmann::ordered_json::array();
    // The sprite number refers to the order in GenerateCharacter, while order is the drawing
    // depth, with higher numbers in front. The two are unrelated.
    auto part = [&](const char* role, int sprite, double x, double y, int order) {
        parts.push_back({{"role", role}, {"sprite", sprite}, {"at", at(x, y)}, {"order", order}});
    };
    // Back to front: back arm, back leg, torso, front leg, head, eyes, hair, front arm.
    part("arm_back", 4, 24, -116, 0);
    // The sole is at y 60 and the joint at y 8 in the leg canvas, so a joint 52 pixels up puts the
    // foot on the ground. Both legs use sprite 2, 9 pixels to either side.
    part("leg_back", 2, 9, -52, 1);
    part("torso", 3, 0, -54, 2);
    part("leg_front", 2, -9, -52, 3);
    part("head", 0, -2, -126, 4);
    // The head centre lands at (-4, -168), so the eyes sit 17 pixels in front of it and 2 above.
    part("eyes", 1, -21, -170, 5);
    part("hair", 6, -2, -126, 6);
    part("arm_front", 5, -26, -114, 7);
    // The height is that of the bare head: its centre is 168 pixels up and the radius is 42, which
    // makes 210 pixels or 2.1 units. Hair and hats may rise above it.
    return {{"facing", "left"}, {"height", 2.1}, {"parts", parts}};
}

}  // namespace grim::art
