// The review sheet of sprite sets: what the command draws, in which order, and how it fails.
#include "platform/sdl/sdl_contact_sheet.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system/log.hpp"
#include "platform/system/resources.hpp"
#include "platform/sdl/sdl_context.hpp"
#include "platform/sdl/sdl_sheet.hpp"
#include "platform/sdl/sdl_sprite_decoder.hpp"
#include "platform/sdl/sdl_text_cache.hpp"
#include "platform/render/sprite.hpp"
#include "support/headless.hpp"

namespace grim {
namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string Svg(int w, int h, const char* fill) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\"><rect width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\" fill=\"" + fill + "\"/></svg>";
}

// How many pixels of a colour, and the leftmost column holding one.
struct Found {
    int count = 0;
    int minX = INT32_MAX;
};
Found Find(SDL_Surface* s, uint8_t r, uint8_t g, uint8_t b) {
    Found f;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const uint32_t p = row[x];
            if (std::abs(static_cast<int>((p >> 16) & 0xFF) - r) < 8 &&
                std::abs(static_cast<int>((p >> 8) & 0xFF) - g) < 8 &&
                std::abs(static_cast<int>(p & 0xFF) - b) < 8) {
                ++f.count;
                f.minX = std::min(f.minX, x);
            }
        }
    }
    SDL_FreeSurface(argb);
    return f;
}

size_t Lines(const std::string& s) {
    return static_cast<size_t>(std::count(s.begin(), s.end(), '\n'));
}

// A small resource tree with its index: the index lists "Zeta" before "Alpha".
class ContactSheet : public test::Headless {
  protected:
    void SetUp() override {
        Headless::SetUp();
        sdl = std::make_unique<SdlContext>(false);
        MakeTree();
    }
    // The good tree, written anew; the loader forgets what it looked up before.
    void MakeTree() {
        root = tree.path() / "assets";
        fs::remove_all(root);
        WriteText(root / "Zeta/00_red.svg", Svg(40, 20, "#ff0000"));
        WriteText(root / "Alpha/00_blue.svg", Svg(30, 30, "#0000ff"));
        WriteText(root / "Alpha/01_green.svg", Svg(10, 60, "#00ff00"));
        WriteText(root / "catalogue.json", R"({"folders": {
            "Zeta": [{"file": "Zeta/00_red.svg", "width": 40, "height": 20, "pivot": [20, 10]}],
            "Alpha": [{"file": "Alpha/00_blue.svg", "width": 30, "height": 30, "pivot": [15, 15]},
                      {"file": "Alpha/01_green.svg", "width": 10, "height": 60, "pivot": [5, 60]}]}})");
        Resources::SetRoots({root});
        out = (tree.path() / "sheet.png").string();
    }
    void TearDown() override {
        Resources::ResetRoots();
        sdl.reset();
        Headless::TearDown();
    }
    int Run() {
        stdoutText.str("");
        stderrText.str("");
        return SdlContactSheet::Run(out, stdoutText, stderrText);
    }

  public:  // the failure cases below spoil the tree through these
    std::unique_ptr<SdlContext> sdl;
    test::TempDir tree;
    fs::path root;
    std::string out;
    std::ostringstream stdoutText, stderrText;
};

TEST_F(ContactSheet, DrawsEverySetInTheIndexOrderWithLabels) {
    ASSERT_FALSE(SdlTextCache::FontFile(true).empty()) << "the labels need DejaVu Sans";
    ASSERT_EQ(Run(), 0) << stderrText.str();
    EXPECT_EQ(stderrText.str(), "");
    EXPECT_NE(stdoutText.str().find("2 sets, 3 sprites"), std::string::npos) << stdoutText.str();

    SDL_Surface* png = IMG_Load(out.c_str());
    ASSERT_NE(png, nullptr);
    const Found red = Find(png, 255, 0, 0), blue = Find(png, 0, 0, 255),
                green = Find(png, 0, 255, 0);
    // Each sprite fills most of its cell's longer side, whatever its own size.
    EXPECT_GT(red.count, 3000);
    EXPECT_GT(blue.count, 6000);
    EXPECT_GT(green.count, 1000);
    // "Zeta" comes first, as the index lists it, though "Alpha" sorts before it.
    EXPECT_LT(red.minX, blue.minX);
    EXPECT_LT(blue.minX, green.minX);
    // Labels and the title: light text on the dark sheet above the cells.
    EXPECT_GT(Find(png, 237, 240, 245).count, 200);
    SDL_FreeSurface(png);
}

TEST_F(ContactSheet, FailuresEndInOneLine) {
    struct Case {
        const char* what;
        std::function<void(ContactSheet&)> spoil;
        const char* says;
    };
    const Case cases[] = {
        {"no index", [](ContactSheet& t) { fs::remove(t.root / "catalogue.json"); },
         "catalogue.json"},
        {"index not readable", [](ContactSheet& t) { WriteText(t.root / "catalogue.json", "{"); },
         "not a sprite index"},
        {"a sprite the index lists is gone",
         [](ContactSheet& t) { fs::remove(t.root / "Alpha/01_green.svg"); }, "labels in red"},
        {"a picture that does not decode",
         [](ContactSheet& t) {
             // A PNG header with a size, then nothing a decoder can use.
             std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10", 24);
             fs::remove(t.root / "Zeta/00_red.svg");
             WriteText(t.root / "Zeta/00_red.png", png + "garbage");
         },
         "could not be drawn"},
        {"an unwritable file",
         [](ContactSheet& t) { t.out = (t.root / "no/such/dir/x.png").string(); }, "not written"},
    };
    for (const Case& c : cases) {
        MakeTree();
        c.spoil(*this);
        Resources::SetRoots({root});
        EXPECT_EQ(Run(), 1) << c.what;
        EXPECT_EQ(Lines(stderrText.str()), 1u) << c.what << ": " << stderrText.str();
        EXPECT_NE(stderrText.str().find(c.says), std::string::npos)
            << c.what << ": " << stderrText.str();
    }
}

}  // namespace
}  // namespace grim
