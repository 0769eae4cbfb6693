/*
 * Builds small scenes and temporary asset folders, then checks what the renderer and the resource
 * loader make of them. The scene tests place objects, let frames run where time matters, render,
 * and read positions, sizes and order out of the resulting draw list in canvas pixels. The
 * resource tests write files first and set the search roots afterwards, because lookups go through
 * those shared static roots. Expected positions assume a canvas centred on (640, 360), with y
 * growing downwards.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "front_fixture.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/camera_noise.hpp"
#include "platform/render/follow_camera.hpp"
#include "platform/system/log.hpp"
#include "platform/render/spark_burst.hpp"
#include "platform/system/resources.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/trail_renderer.hpp"
#include "platform/render/world_text.hpp"

namespace grim {
namespace {

using Kind = DrawList::Command::Kind;

// Gives each test a fresh scene with one camera and a sprite that needs no image file. Sprite
// components hold the address of the fixture's sprite, so it has to outlive the objects that draw
// it.
class RenderModel : public test::FrontFixture {
protected:
    void SetUp() override {
        FrontFixture::SetUp();
        cam = scene().CreateObject("Main Camera")->AddComponent<Camera>();
        sprite.id = 0;
        sprite.pixelSize = {100, 50};  // 1 x 0.5 units at 100 px per unit
    }
    // Renders the present state only. A test that needs time to pass calls Frames or Seconds
    // first.
    const DrawList& Draw() {
        front().Render();
        return front().drawList();
    }
    Camera* cam;
    Sprite sprite;
};

TEST_F(RenderModel, SpritesLandWhereTheCameraSeesThemInDrawingOrder) {
    GameObject* a = scene().CreateObject("A");
    a->transform.SetPosition(Vec3{1, 2, 0});
    // The negative x scale mirrors the sprite and the 2 doubles its width. Size and flip are
    // checked separately below.
    a->transform.localScale = {-2, 1, 1};
    auto* ra = a->AddComponent<SpriteRenderer>(&sprite, 5);
    ra->color = {1, 0, 0, 0.5f};
    GameObject* b = scene().CreateObject("B");
    b->AddComponent<SpriteRenderer>(&sprite, -1);
    GameObject* far = scene().CreateObject("Far");
    far->transform.SetPosition(Vec3{0, 0, 3});
    far->AddComponent<SpriteRenderer>(&sprite, 5);
    // 40 units at 72 pixels each is 2880 px right of the centre, well past the canvas edge.
    scene().CreateObject("Off")->transform.SetPosition(Vec2{40, 0});
    scene().Find("Off")->AddComponent<SpriteRenderer>(&sprite);
    const DrawList& list = Draw();
    ASSERT_EQ(list.size(), 3u);  // the one far off screen is culled
    // Order -1 first; among order 5 the farther (larger z) one first.
    EXPECT_EQ(list.commands()[0].center, (Vec2{640, 360}));
    // Far stands at z 3 but has the same centre as B: depth decides only the order under an
    // orthographic camera.
    EXPECT_EQ(list.commands()[1].center, (Vec2{640, 360}));
    const auto& c = list.commands()[2];
    // Orthographic size 5: 72 canvas pixels per unit.
    EXPECT_EQ(c.center, (Vec2{640 + 72, 360 - 144}));
    // 1 unit wide, scaled by 2, at 72 px gives 144; the 0.5 unit height gives 36. The size stays
    // positive although the scale is negative.
    EXPECT_NEAR(c.size.x, 144, 1e-3f);
    EXPECT_NEAR(c.size.y, 36, 1e-3f);
    EXPECT_TRUE(c.flipX);  // mirrored by its negative scale
    EXPECT_EQ(c.color, ra->color);

    // The size is half the visible height: 360 / 2.5 = 144 px per unit, so the 2 unit wide sprite
    // becomes 288 px.
    cam->orthographicSize = 2.5f;  // zoomed in: twice as large
    cam->transform->SetPosition(Vec2{1, 2});
    const DrawList& zoomed = Draw();
    EXPECT_EQ(zoomed.commands().back().center, (Vec2{640, 360}));
    EXPECT_NEAR(zoomed.commands().back().size.x, 288, 1e-3f);
    // The inverse mapping: 144 px right of the centre is one unit, added to the camera's (1, 2).
    EXPECT_EQ(Camera::ScreenToWorld({640 + 144, 360}), (Vec2{2, 2}));
}

TEST_F(RenderModel, WorldTextHangsFromItsPositionByAlignment) {
    GameObject* o = scene().CreateObject("Damage");
    o->transform.SetPosition(Vec2{-2, 0});
    o->transform.localScale = {0.5f, 0.5f, 1};
    auto* t = o->AddComponent<WorldText>();
    t->text = "-45";
    t->fontSize = 1;
    t->alignment = TextAlign::Right;
    const DrawList& list = Draw();
    ASSERT_EQ(list.size(), 1u);
    const auto& c = list.commands()[0];
    EXPECT_EQ(c.kind, Kind::Text);
    EXPECT_EQ(list.text(c.text), "-45");
    // The command carries the anchor point itself, -2 * 72 = -144 px from the centre. Right
    // alignment does not shift it; it travels beside it in the align field.
    EXPECT_EQ(c.center, (Vec2{640 - 144, 360}));
    // Object scale applies to text too: font size 1 * 0.5 * 72 px = 36.
    EXPECT_NEAR(c.fontPx, 36, 1e-3f);
    EXPECT_EQ(c.align, TextAlign::Right);
    EXPECT_EQ(c.size, (Vec2{0, 0}));
}

TEST_F(RenderModel, ParticlesBurstFallAndDie) {
    GameObject* o = scene().CreateObject("Blast");
    auto* fx = o->AddComponent<SparkBurst>();
    fx->burstCount = 30;
    fx->spread = 0;  // straight up
    // Equal limits leave no random spread in speed, so the height at a given time can be
    // calculated.
    fx->speedMin = fx->speedMax = 5;
    fx->lifetime = 1;
    fx->destroyWhenDone = true;
    Frames(1);
    EXPECT_EQ(fx->aliveCount(), 30u);
    const DrawList& list = Draw();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.commands()[0].kind, Kind::Mesh);
    // Six vertices per particle, two triangles each, all in a single mesh command.
    EXPECT_EQ(list.commands()[0].vertexCount, 30u * 6);
    Seconds(0.5);
    EXPECT_TRUE(fx->isPlaying());
    // Gravity bent them: 5 * 0.5 - 9.81 * 0.5^2 / 2 = 1.27 units up, not 2.5.
    const DrawList& later = Draw();
    const auto& v = later.vertices();
    ASSERT_GE(v.size(), 6u);
    // Averaging two corners of the first particle's quad gives its middle; the rest turns canvas y
    // back into world units. At 1.27 units up the middle lies near y = 268.
    const float worldY = (360 - (v[0].pos.y + v[4].pos.y) / 2) / 72;
    EXPECT_NEAR(worldY, 1.27f, 0.08f);
    // The effect destroys itself below, after which fx must not be used; the weak reference can
    // still be asked whether it lives.
    const Weak<SparkBurst> alive(fx);
    Seconds(0.6);  // every particle lives 0.75..1 s; then the effect removes itself
    Frames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(scene().Find("Blast"), nullptr);
}

TEST_F(RenderModel, TrailsRecordMovementAndFade) {
    GameObject* o = scene().CreateObject("Bullet");
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->time = 0.2f;
    // Ten frames of 20 ms fill exactly the trail's 0.2 s, so about ten points remain. The bounds
    // allow one either way for the points at the two ends.
    for (int i = 0; i < 10; ++i) {
        o->transform.Translate({0.2f, 0});
        Frames(1);
    }
    EXPECT_LE(trail->pointCount(), 11u);
    EXPECT_GE(trail->pointCount(), 9u);  // 0.2 s of 20 ms frames
    const DrawList& list = Draw();
    ASSERT_EQ(list.size(), 1u);
    const auto& verts = list.vertices();
    ASSERT_GE(verts.size(), 6u);
    // Head opaque, tail fading out.
    EXPECT_GT(verts.back().color.a, verts.front().color.a);
    Seconds(0.3);  // it stopped moving: the trail runs out
    EXPECT_LE(trail->pointCount(), 1u);
}

TEST_F(RenderModel, FollowCameraDampsZoomsAndShakes) {
    GameObject* player = scene().CreateObject("Player");
    GameObject* vc = scene().CreateObject("Follow");
    auto* follow = vc->AddComponent<FollowCamera>();
    auto* noise = vc->AddComponent<CameraNoise>();
    follow->Follow(player);
    follow->damping = 0.5f;
    // One frame with the player at the origin settles the camera there, so the jump to x = 10 is
    // what gets damped.
    Frames(1);
    player->transform.SetPosition(Vec2{10, 0});
    Frames(1);
    const float x1 = cam->transform->position().x;
    EXPECT_GT(x1, 0);
    EXPECT_LT(x1, 10);  // damped: part of the way
    Seconds(3);
    EXPECT_NEAR(cam->transform->position().x, 10, 0.01f);
    follow->Zoom(3);
    Frames(1);
    // Zoom is not damped: one frame is enough for the exact value.
    EXPECT_EQ(cam->orthographicSize, 3);
    noise->amplitudeGain = 3;
    noise->frequencyGain = 1.4f;
    float most = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        // Keeps the largest offset of 30 frames, since the shake may pass close to zero in any
        // single one.
        most = std::max(most, Vec2::Distance(cam->transform->position().xy(), {10, 0}));
    }
    EXPECT_GT(most, 0.05f);
    // 1.415 is just above the square root of 2, the length of a diagonal when both axes are at
    // their limit.
    EXPECT_LE(most, 1.415f * 3 * noise->profileAmplitude);  // at most the gain on each axis
    EXPECT_NEAR(vc->transform.position().x, 10, 0.01f);  // the follow point itself is steady
    noise->amplitudeGain = noise->frequencyGain = 0;
    Frames(1);
    // With both gains at zero the offset vanishes at once instead of leaving the camera displaced.
    EXPECT_NEAR(cam->transform->position().x, 10, 1e-3f);
}

TEST(NaturalOrder, NumbersCompareByValue) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
    };
    // Digit runs compare as numbers, so 2 comes before 10 although the character '1' sorts before
    // '2'. Text before the digits decides first (b1 is not less than a2), and equal names are not
    // less, as a sort requires.
    const Case cases[] = {{"2.svg", "10.svg", true}, {"10.svg", "2.svg", false}, {"01_a", "02_a", true},
                          {"a9", "a10", true},       {"abc", "abd", true},       {"x", "x", false},
                          {"b1", "a2", false}};
    for (const Case& c : cases) EXPECT_EQ(Resources::NaturalLess(c.a, c.b), c.less) << c.a << " " << c.b;
}

class ResourcesTest : public test::Headless {
protected:
    // The roots are static and would carry over into the next test, pointing at folders of this
    // one.
    void TearDown() override {
        Resources::ResetRoots();
        Headless::TearDown();
    }
    // Creates the missing parent folders, which ofstream does not do. Binary mode keeps the PNG
    // bytes unchanged, and the temporary stream closes at the end of the statement, so the file is
    // complete when the test reads it.
    void Write(const std::filesystem::path& p, const std::string& body) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << body;
    }
    test::TempDir a, b;
};

TEST_F(ResourcesTest, SpritesResolveThroughTheRootsInOrderAndFoldersSortNaturally) {
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='32'></svg>";
    Write(a.path() / "Totem/only_here.svg", svg);
    Write(b.path() / "Totem/10_big.svg", svg);
    Write(b.path() / "Totem/2_small.svg", svg);
    Write(b.path() / "Totem/1_tiny.svg", svg);
    Write(b.path() / "Totem/notes.txt", "not a picture");
    Write(b.path() / "Guns/Uzi/00_standard.svg", svg);
    Resources::SetRoots({a.path(), b.path()});

    // A folder found in the first root is the whole answer.
    auto totems = Resources::LoadAllSprites("Totem");
    ASSERT_EQ(totems.size(), 1u);
    // The first root has no such folder, so the search goes on to the second.
    auto uzi = Resources::LoadAllSprites("Guns/Uzi");
    ASSERT_EQ(uzi.size(), 1u);
    // A sprite's name is its path below the root, without the extension.
    EXPECT_EQ(uzi[0]->name, "Guns/Uzi/00_standard");
    EXPECT_EQ(uzi[0]->pixelSize, (Vec2{64, 32}));
    EXPECT_EQ(uzi[0]->worldSize(), (Vec2{0.64f, 0.32f}));

    Resources::SetRoots({b.path()});
    auto ordered = Resources::LoadAllSprites("Totem");
    // notes.txt is left out because it is not a picture.
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered[0]->name, "Totem/1_tiny");
    EXPECT_EQ(ordered[1]->name, "Totem/2_small");
    EXPECT_EQ(ordered[2]->name, "Totem/10_big");
    // The same file is one sprite, whichever way it was asked for.
    EXPECT_EQ(Resources::LoadSprite("Totem/2_small"), ordered[1]);
    EXPECT_EQ(Resources::LoadSprite("Totem/2_small.svg"), ordered[1]);

    Log::Clear();
    EXPECT_EQ(Resources::LoadSprite("Totem/none"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("Totem/none"), nullptr);
    EXPECT_TRUE(Resources::LoadAllSprites("Nothing").empty());
    EXPECT_EQ(Log::Lines().size(), 2u);  // one line per missing thing, not per ask
}

TEST_F(ResourcesTest, ImageSizesComeFromTheFileHeaders) {
    struct Case {
        const char* body;
        Vec2 size;
    };
    // Width and height win over the viewBox. A lone width keeps the viewBox's proportions: 60 *
    // 150 / 300 = 30. A percentage does not count as a size, stroke-width is not mistaken for
    // width, and with nothing to go by the result is 100 x 100.
    const Case cases[] = {
        {"<?xml version='1.0'?><svg width=\"128px\" height=\"96px\"></svg>", {128, 96}},
        {"<svg viewBox='0 0 300 150'></svg>", {300, 150}},
        {"<svg width='60' viewBox='0 0 300 150'></svg>", {60, 30}},
        {"<svg stroke-width='3' width='40%' viewBox=\"0,0,20,10\"></svg>", {20, 10}},
        {"<svg></svg>", {100, 100}},
    };
    int i = 0;
    for (const Case& c : cases) {
        const auto p = a.path() / ("s" + std::to_string(i++) + ".svg");
        Write(p, c.body);
        Vec2 size;
        ASSERT_TRUE(Resources::ReadImageSize(p, size)) << c.body;
        EXPECT_EQ(size, c.size) << c.body;
    }
    // The explicit length is needed because the literal contains zero bytes. The last eight bytes
    // are width and height, high byte first: 0x012c = 300 and 0x20 = 32.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x20", 24);
    Write(a.path() / "p.png", png);
    Vec2 size;
    ASSERT_TRUE(Resources::ReadImageSize(a.path() / "p.png", size));
    EXPECT_EQ(size, (Vec2{300, 32}));
    Write(a.path() / "junk.png", "nothing here");
    EXPECT_FALSE(Resources::ReadImageSize(a.path() / "junk.png", size));
}

TEST_F(ResourcesTest, PivotsComeFromTheCatalogueIndexOfTheRoot) {
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'></svg>";
    Write(a.path() / "Players/Joe/03_torso.svg", svg);
    Write(a.path() / "Players/Joe/04_arm.svg", svg);
    // Only the torso is listed, so the arm shows what happens to a file the index leaves out.
    Write(a.path() / "catalogue.json",
          R"({"folders": {"Players/Joe": [
                {"file": "Players/Joe/03_torso.svg", "width": 200, "height": 100, "pivot": [50, 100]}]}})");
    Resources::SetRoots({a.path()});
    const Sprite* torso = Resources::LoadSprite("Players/Joe/03_torso");
    ASSERT_NE(torso, nullptr);
    // Pixels from the top-left become a fraction from the bottom-left.
    EXPECT_NEAR(torso->pivot.x, 0.25f, 1e-6f);
    // The pivot [50, 100] in a 200 x 100 picture gives x = 50 / 200 and y = 1 - 100 / 100.
    EXPECT_NEAR(torso->pivot.y, 0.0f, 1e-6f);
    const Sprite* arm = Resources::LoadSprite("Players/Joe/04_arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->pivot, (Vec2{0.5f, 0.5f}));  // not indexed: the centre
}

}  // namespace
}  // namespace grim
