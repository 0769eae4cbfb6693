// Sanitizer builds: the SVG loader's own leaks are left out of the leak check, and nothing
// of the game's is. (Other builds have no leak checker: the test is skipped.)
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/render/sprite.hpp"
#include "platform/sdl/sdl_context.hpp"
#include "platform/sdl/sdl_sprite_decoder.hpp"
#include "support/headless.hpp"

#if GRIM_SANITIZE
#include <sanitizer/lsan_interface.h>
#endif

namespace grim {
namespace {

class LeakCheck : public test::Headless {};

#if GRIM_SANITIZE
constexpr uintptr_t kMask = 0x5a5a5a5a5a5a5a5a;

[[gnu::noinline]] uintptr_t DecodeAndForget(const Sprite& s) {
    std::string error;
    SDL_Surface* img = SdlSpriteDecoder::DecodeSized(s, 16, 16, error);
    const uintptr_t hidden = reinterpret_cast<uintptr_t>(img) ^ kMask;
    img = nullptr;
    asm volatile("" ::: "memory");
    return hidden;
}
#endif

TEST_F(LeakCheck, TheSvgLoadersOwnLeaksAreHiddenTheGamesAreNot) {
#if !GRIM_SANITIZE
    GTEST_SKIP() << "no leak checker in this build";
#else
    SdlContext sdl(false);
    ASSERT_EQ(__lsan_do_recoverable_leak_check(), 0) << "leaks before the test";
    auto svg = [&](const std::string& name, const char* body) {
        Sprite s;
        s.file = (dataDir() / name).string();
        s.pixelSize = {16, 16};
        std::ofstream(s.file, std::ios::binary) << body;
        return s;
    };
    // Pictures the SVG loader refuses: it keeps a little of each to the end of the run.
    std::string error;
    for (const char* body : {"not a picture", "<svg", "<svg width='0' height='0'></svg>"})
        EXPECT_EQ(SdlSpriteDecoder::DecodeSized(svg("bad.svg", body), 16, 16, error), nullptr);
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
    // A picture the game decodes and forgets is its own leak, reported as before.
    const Sprite good = svg("good.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'></svg>");
    // Decoded in a frame of its own and dropped there, so no copy of the pointer is left
    // where the leak checker looks; kept only in a form it cannot read as one.
    const uintptr_t hidden = DecodeAndForget(good);
    ASSERT_NE(hidden, kMask);
    EXPECT_NE(__lsan_do_recoverable_leak_check(), 0);
    SDL_FreeSurface(reinterpret_cast<SDL_Surface*>(hidden ^ kMask));
#endif
}

}  // namespace
}  // namespace grim
