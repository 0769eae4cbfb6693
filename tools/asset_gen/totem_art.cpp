/*
 * Draws totem pictures, the stand below them and the marker of a free place as SVG, and hands them
 * to the asset catalogue. A totem is one row of kTotemLooks run through DrawTotem, which paints
 * from back to front: crest, three stacked Face blocks, foot, gem. Later shapes cover the roots of
 * earlier ones, so the order of the calls is part of the picture. Generate() gives a totem a fresh
 * document and a pivot, while Draw() puts the same drawing into a document the caller owns.
 */
#include "totem_art.hpp"

#include <cmath>

#include "painter.hpp"

namespace grim::art {

namespace {

using palette::kOutline;

// What differs between totems; the layout of faces, foot and gem is shared.
struct TotemLook {
    const char* name;
    Color wood;    // the carved body
    Color paint;   // painted features
    Color accent;  // crest, wings, gems
    // Picks the case in DrawTotem; a value outside 0..3 would draw no crest.
    int crest;     // 0 leaves, 1 stone ears, 2 wings, 3 horns
};

// The row index is the totem number: Draw() indexes this table and Generate() adds sprites in the
// same order, so moving a row renumbers the totems.
const TotemLook kTotemLooks[TotemArt::kTotems] = {
    {"ukaluka", H("#a8703e"), H("#e84a3a"), H("#5aba4a"), 0},
    {"rolulu", H("#8a96a6"), H("#40b0e8"), H("#d8e4f0"), 1},
    {"galantus", H("#e0b040"), H("#2a8a6a"), H("#f4f0e0"), 2},
    {"fruklan", H("#7a3a8a"), H("#ffd040"), H("#e84a6a"), 3},
};

constexpr int kW = TotemArt::kWidth, kH = TotemArt::kHeight;

// One carved face block spanning [top, top + h].
void Face(Painter& p, const TotemLook& t, double top, double h, int style) {
    const double cx = kW / 2.0;
    const Polygon block = Polygon::RoundRect(cx - 44, top, 88, h, 10);
    // Style 1 is the middle block of the stack, and its darker wood sets it off from the blocks
    // above and below.
    p.Shape(block, t.wood.Darker(style == 1 ? 0.12 : 0.0), ShadeSide::Right, 0.28);
    // Carving lines.
    p.Line({{cx - 40, top + h - 6}, {cx + 40, top + h - 6}}, t.wood.Darker(0.35), 3);
    // Features are placed by fractions of h, so blocks of different height keep their proportions.
    // For the top face, 26 + 80 * 0.36 puts the eyes at y = 54.8.
    const double ey = top + h * 0.36;
    switch (style) {
        case 0:  // wide eyes, big grin
            for (double dx : {-20.0, 20.0}) {
                p.Dot({cx + dx, ey}, 12, palette::kWhite, true);
                p.Dot({cx + dx, ey + 2}, 6, palette::kBlack);
            }
            p.Shape(Polygon::RoundRect(cx - 28, top + h * 0.62, 56, h * 0.22, 8), t.paint);
            // Five strokes 11 apart, from cx - 22 to cx + 22, split the grin into teeth.
            for (int i = 0; i < 5; ++i)
                p.Line({{cx - 22 + i * 11.0, top + h * 0.62}, {cx - 22 + i * 11.0, top + h * 0.84}},
                       kOutline, 2.5);
            break;
        case 1:  // angry brows, square mouth
            for (double dx : {-20.0, 20.0}) {
                // Centred 4 below ey, the eyes have their upper edge at ey - 4, level with the
                // inner ends of the brows.
                p.Shape(Polygon::Ellipse(cx + dx, ey + 4, 11, 8, 20), t.paint, ShadeSide::None);
                p.Dot({cx + dx, ey + 4}, 4, palette::kBlack);
            }
            p.Line({{cx - 34, ey - 12}, {cx - 8, ey - 4}}, kOutline, 5);
            p.Line({{cx + 34, ey - 12}, {cx + 8, ey - 4}}, kOutline, 5);
            p.Shape(Polygon::RoundRect(cx - 22, top + h * 0.6, 44, h * 0.26, 4), palette::kBlack);
            p.Flat(Polygon::Rect(cx - 18, top + h * 0.6 + 4, 36, 5), palette::kWhite);
            break;
        case 2:  // sleepy, round mouth, long nose
            // A quadratic curve reaches half way to its control point, so these closed lids sag 5
            // below ey, not 10.
            for (double dx : {-20.0, 20.0})
                p.Doc().Draw(
                    Path().MoveTo(cx + dx - 11, ey).QuadTo(cx + dx, ey + 10, cx + dx + 11, ey),
                    Style::Stroke(kOutline, 4));
            // With top = 174 and h = 70 the nose ends at 220.4, just above the mouth, whose
            // ellipse starts at 221.
            p.Shape(Polygon::RoundRect(cx - 7, ey - 4, 14, h * 0.36, 6), t.wood.Lighter(0.1),
                    ShadeSide::Right);
            p.Shape(Polygon::Ellipse(cx, top + h * 0.8, 13, 9, 20), t.paint);
            break;
    }
}

void DrawTotem(SvgDocument& doc, const TotemLook& t) {
    Painter p(doc);
    const double cx = kW / 2.0;
    // Crest behind the top face.
    switch (t.crest) {
        case 0:
            for (int i = 0; i < 5; ++i) {
                // Five leaves fan out from -150 to -30 degrees; y grows downwards, so negative
                // angles point up. The middle tip lands at (70, 4).
                const double a = (-150 + i * 30) * M_PI / 180.0;
                const Vec2 tip{cx + 62 * std::cos(a), 66 + 62 * std::sin(a)};
                p.Shape(Polygon::Capsule({cx, 62}, tip, 4, 12, 8),
                        i % 2 ? t.accent : t.accent.Darker(0.2), ShadeSide::None);
            }
            break;
        case 1:
            // The ears are centred on the block's side edges, 44 from the middle, so the face
            // drawn later hides their inner halves.
            for (double dir : {-1.0, 1.0})
                p.Shape(Polygon::RoundRect(cx + dir * 44 - 14, 30, 28, 56, 12), t.wood.Darker(0.1),
                        ShadeSide::Right);
            break;
        case 2:
            for (double dir : {-1.0, 1.0}) {
                // dir mirrors the wing. Its root, 36 from the middle, lies inside the blocks' half
                // width of 44, so the joint stays hidden.
                Polygon wing({{cx + dir * 36, 100},
                              {cx + dir * 70, 60},
                              {cx + dir * 68, 100},
                              {cx + dir * 62, 130},
                              {cx + dir * 40, 132}});
                p.Shape(wing, t.accent, ShadeSide::Bottom);
                for (int i = 0; i < 2; ++i)
                    p.Line(
                        {{cx + dir * 44, 108 + i * 10.0}, {cx + dir * (62 + i * 2), 80 + i * 18.0}},
                        t.accent.Darker(0.3), 2.5);
            }
            break;
        case 3:
            for (double dir : {-1.0, 1.0}) {
                Path horn;
                // Runs out to the tip at the picture's top edge and back along a second curve; the
                // start at y = 40 ends up behind the top face.
                horn.MoveTo(cx + dir * 28, 40)
                    .QuadTo(cx + dir * 66, 30, cx + dir * 60, 0)
                    .QuadTo(cx + dir * 50, 22, cx + dir * 20, 22)
                    .Close();
                p.Shape(horn, t.accent);
            }
            break;
    }
    // Three stacked faces, the top one crowned.
    Face(p, t, 26, 80, 0);
    // Neighbouring blocks overlap by 2 pixels so that no seam opens: 26 + 80 = 106 against 104
    // here, then 176 against 174, and 244 against the foot at 242.
    Face(p, t, 104, 72, 1);
    Face(p, t, 174, 70, 2);
    // Foot block.
    const Polygon foot = Polygon::RoundRect(cx - 54, 242, 108, 26, 6);
    p.Shape(foot, t.wood.Darker(0.25), ShadeSide::Bottom);
    for (int i = 0; i < 4; ++i) p.Dot({cx - 36 + i * 24.0, 255}, 4, t.paint, true);
    // A gem on the brow of the top face.
    p.Shape(Polygon({{cx, 28}, {cx + 10, 38}, {cx, 48}, {cx - 10, 38}}), t.paint, ShadeSide::Right);
}

void DrawStand(SvgDocument& doc) {
    Painter p(doc);
    const Polygon top = Polygon::RoundRect(10, 10, 200, 24, 8);
    const Polygon body = Polygon::Trapezoid(22, 198, 30, 8, 212, 78);
    // Body first, so that the slab painted after it covers the joint.
    p.Shape(body, H("#8a8478"), ShadeSide::Bottom, 0.4);
    for (int i = 0; i < 4; ++i) p.Line({{40.0 + i * 46, 36}, {34.0 + i * 48, 76}}, H("#5a564e"), 3);
    p.Shape(top, H("#a8a296"), ShadeSide::Bottom, 0.4);
    p.Dot({60, 58}, 6, H("#5aba4a").WithAlpha(0.8));
    p.Dot({170, 62}, 5, H("#5aba4a").WithAlpha(0.8));
}

}  // namespace

void TotemArt::Draw(SvgDocument& doc, int number) { DrawTotem(doc, kTotemLooks[number]); }

void TotemArt::Generate(AssetCatalogue& catalogue) const {
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (const TotemLook& t : kTotemLooks) {
        SvgDocument doc(kW, kH);
        DrawTotem(doc, t);
        // kH - 2 = 268 is the foot's lower edge (242 + 26), so the pivot is where the totem
        // touches the ground.
        catalogue.AddSprite("Totem", doc, {t.name, {kW / 2.0, kH - 2.0}, {}, ""});
    }
    SvgDocument stand(220, 80);
    DrawStand(stand);
    // The totem's pivot goes on the "top" anchor.
    catalogue.AddSprite("Props/TotemStand", stand, {"stand", {110, 78}, {{"top", {110, 12}}}, ""});
    // The mark of an empty defence place, where the shop builds.
    SvgDocument spot(140, 60);
    {
        Painter p(spot);
        p.Shape(Polygon::Ellipse(70, 44, 64, 12, 32), Color::Hex("#7a5a3a"), ShadeSide::Bottom,
                0.4);
        // The post ends at y = 44, the middle of the ground patch, so it seems to stand in it.
        p.Shape(Polygon::Rect(64, 4, 12, 40), palette::kWood, ShadeSide::Right);
        p.Shape(Polygon::RoundRect(40, 2, 60, 26, 5), Color::Hex("#e8c070"), ShadeSide::Bottom,
                0.3);
        // A plus centred on (70, 15), which is also the middle of the board.
        p.Flat(Polygon({{63, 8},
                        {77, 8},
                        {77, 13},
                        {82, 13},
                        {82, 17},
                        {77, 17},
                        {77, 22},
                        {63, 22},
                        {63, 17},
                        {58, 17},
                        {58, 13},
                        {63, 13}}),
               Color::Hex("#4a9a3a"));
    }
    catalogue.AddSprite("Props/ShopSpot", spot, {"spot", {70, 52}, {}, ""});
}

}  // namespace grim::art
