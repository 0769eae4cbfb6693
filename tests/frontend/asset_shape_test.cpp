// The game's own data files read as JSON of the wrong shape or with absurd numbers: the
// program ends with one line naming the file and the field, never with an exception from
// the JSON library or a number Box2D cannot take; a picture too large for any screen is
// refused like an unreadable one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "director/map_layout.hpp"
#include "catalogue/character_rig.hpp"
#include "game_modules.hpp"
#include "platform/system/log.hpp"
#include "platform/system/resources.hpp"
#include "support/headless.hpp"

namespace grim {
namespace {

namespace fs = std::filesystem;

class AssetShape : public test::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        RegisterGameModules();
        // In this style each death test's child process starts the test program afresh and runs
        // the body again up to its own case, passing over the statements of earlier cases. Every
        // catalogue case therefore meets a catalogue that has not been read yet. Reading it in the
        // body outside the EXPECT_EXIT statement would spoil that, because the child repeats such
        // lines too.
        GTEST_FLAG_SET(death_test_style, "threadsafe");  // the catalogue is read once a run
    }
    void TearDown() override {
        // The roots are static state that would outlast this test and its directory, so they are
        // put back before the engine goes down.
        Resources::ResetRoots();
        Headless::TearDown();
    }
    // The name may carry folders, as "Joe/00_body.svg" does; they are made first because a file
    // stream creates none. The stream is a temporary, closed at the end of its statement, so the
    // text is on disk when the path is returned. An existing file of that name is replaced.
    fs::path Write(const std::string& name, const std::string& body) {
        const fs::path p = dir.path() / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << body;
        return p;
    }
    test::TempDir dir;
};

TEST_F(AssetShape, AMapOfTheWrongShapeEndsTheGameWithOneLineNamingTheField) {
    struct Case {
        const char* what;
        const char* json;
        const char* line;  // a regular expression
    };
    // Dots and brackets in the patterns are escaped so that they match literally. 1e300 is valid
    // JSON and a finite double but far above what a float holds, so it has to fail on range and
    // not on type. The wall of width 0 tests the edge of "above 0".
    const Case cases[] = {
        {"a width as a string", R"({"ground": [{"w": "80"}]})", R"(map\.json: ground\[0\]\.w is not a number)"},
        {"ground at 1e300", R"({"ground": [{"x": 0, "y": 1e300}]})", R"(map\.json: ground\[0\]\.y is out of range)"},
        {"a wall of no width", R"({"walls": [{"w": 0}]})", R"(map\.json: walls\[0\]\.w is not a size above 0)"},
        {"a map number as a string", R"({"number": "3"})", R"(map\.json: number is not a whole number)"},
        {"shops that are no list", R"({"shops": {"x": 1}})", R"(map\.json: shops is not a list)"},
        {"a spawn that is no object", R"({"spawns": [7]})", R"(map\.json: spawns\[0\] is not an object)"},
        {"a shop kind as a string", R"({"shops": [{"x": 1, "type": "2"}]})", R"(map\.json: shops\[0\]\.type is not a whole number)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = Write("map.json", c.json).string();
        // The child must exit with code 1, and the end of the pattern lets nothing follow the
        // reported line on stderr.
        EXPECT_EXIT(MapLayout::Build(scene(), 1, path), ::testing::ExitedWithCode(1),
                    std::string("^grimstake: .*") + c.line + "[^\n]*\n$");
    }
}

TEST_F(AssetShape, ACatalogueOfTheWrongShapeEndsTheGameWithOneLineNamingTheField) {
    // A real picture of the 20 by 10 the entries state, so that the catalogue's shape is the one
    // thing wrong.
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'></svg>";
    Write("Joe/00_body.svg", svg);
    Resources::SetRoots({dir.path()});
    struct Case {
        const char* what;
        const char* json;
        // The call that makes the catalogue be read: the sprite loader for errors under "folders",
        // the rig for those under "info.rigs". It is stored uncalled and runs only inside the
        // death test's child.
        std::function<void()> read;
        const char* line;
    };
    auto sprite = [] { Resources::LoadSprite("Joe/00_body"); };
    auto rig = [] { CharacterRig::Parts("Joe"); };
    const Case cases[] = {
        {"a pivot of strings",
         R"({"folders": {"Joe": [{"file": "Joe/00_body.svg", "width": 20, "height": 10, "pivot": ["1", "2"]}]}})",
         sprite, R"(catalogue\.json: folders\.Joe\[0\]\.pivot\[0\] is not a number)"},
        {"a width as a string",
         R"({"folders": {"Joe": [{"file": "Joe/00_body.svg", "width": "20", "height": 10, "pivot": [1, 2]}]}})",
         sprite, R"(catalogue\.json: folders\.Joe\[0\]\.width is not a number)"},
        {"a folder that is no list", R"({"folders": {"Joe": 3}})", sprite,
         R"(catalogue\.json: folders\.Joe is not a list)"},
        {"a rig part that is no object", R"({"info": {"rigs": {"Joe": {"parts": [5]}}}})", rig,
         R"(catalogue\.json: info\.rigs\.Joe\.parts\[0\] is not an object)"},
        {"a rig part's role as a number", R"({"info": {"rigs": {"Joe": {"parts": [{"role": 1}]}}}})", rig,
         R"(catalogue\.json: info\.rigs\.Joe\.parts\[0\]\.role is not a text)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("catalogue.json", c.json);
        EXPECT_EXIT(c.read(), ::testing::ExitedWithCode(1), std::string("^grimstake: .*") + c.line + "[^\n]*\n$");
    }
}

TEST_F(AssetShape, APictureLargerThanAnyScreenIsRefused) {
    Resources::SetRoots({dir.path()});
    struct Case {
        const char* what;
        const char* svg;
        bool readable;
    };
    // 1e30 is still finite as a float, so a check for infinity alone would let it through; "inf"
    // covers the other case. The view box row has no width or height, which leaves the box as the
    // one source of a size.
    const Case cases[] = {
        {"an ordinary size", "<svg width='300' height='20'></svg>", true},
        {"1e30 wide", "<svg width='1e30' height='20'></svg>", false},
        {"a view box of 1e30", "<svg viewBox='0 0 1e30 1e30'></svg>", false},
        {"an infinite height", "<svg width='20' height='inf'></svg>", false},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new name, Big/0 to Big/3, so a result remembered for an earlier picture
        // cannot answer for this one.
        const std::string name = "Big/" + std::to_string(i++);
        const fs::path file = Write(name + ".svg", c.svg);
        Vec2 size;
        EXPECT_EQ(Resources::ReadImageSize(file, size), c.readable);
        // Cleared after the direct size read, so the count below covers LoadSprite alone: one line
        // for a refusal, none for a good picture.
        Log::Clear();
        EXPECT_EQ(Resources::LoadSprite(name) != nullptr, c.readable);
        EXPECT_EQ(Log::Lines().size(), c.readable ? 0u : 1u);
    }
}

}  // namespace
}  // namespace grim
