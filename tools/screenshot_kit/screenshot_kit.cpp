#include "screenshot_kit.hpp"

#include <cstdio>

#include "game_modules.hpp"
#include "platform/render/front_end.hpp"
#include "platform/system/log.hpp"
#include "platform/system/system.hpp"

namespace grim::screenshot_kit {

namespace fs = std::filesystem;

bool Begin(int argc, char** argv, const char* tool, fs::path& out, fs::path& data) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", tool);
        return false;
    }
    out = argv[1];
    fs::create_directories(out);
    data = out / "data";
    DataFolder::SetOverride(data);
    Log::SetEcho(false);
    RegisterGameModules();
    return true;
}

bool Save(FrontEnd& front, const fs::path& file) {
    front.Render();
    const bool ok = front.SaveScreenshot(file.string());
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", file.c_str());
    return ok;
}

}  // namespace grim::screenshot_kit
