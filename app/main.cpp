#include <cstdio>

#include "app/game_runner.hpp"
#include "app/options.hpp"
#include "build_info.hpp"
#include "game_modules.hpp"
#include "platform/core/scene.hpp"
#include "platform/sdl/sdl_contact_sheet.hpp"
#include "platform/system/asset_folders.hpp"
#include "platform/system/log.hpp"
#include "progress/save_dump.hpp"

int main(int argc, char** argv) {
    grim::Options opt;
    std::string error;
    if (!grim::ParseOptions(argc, argv, opt, error)) {
        std::fprintf(stderr, "grimstake: %s (see --help)\n", error.c_str());
        return 2;
    }
    if (opt.help) {
        grim::RegisterGameModules();
        std::fputs(grim::UsageText(grim::Scene::RegisteredNames()).c_str(), stdout);
        return 0;
    }
    if (opt.version) {
        std::printf("grimstake %s\n", grim::BuildVersion());
        return 0;
    }
    if (!opt.logFile.empty()) {
        std::string why;
        if (!grim::Log::ToFile(opt.logFile, why)) {
            std::fprintf(stderr, "grimstake: cannot write the log to %s: %s\n", opt.logFile.c_str(),
                         why.c_str());
            return 2;
        }
    }
    // Installed, the art lies beside the executable; from the build tree, where the build put it.
    grim::AssetFolders::LocateFrom(grim::AssetFolders::RunningExecutable(argv[0]));

    // ---- Commands that print something and exit, before any engine, window or sound ----
    if (!opt.dumpSave.empty()) return grim::SaveDump::Run(opt.dumpSave);
    if (!opt.contactSheet.empty()) return grim::SdlContactSheet::Run(opt.contactSheet);

    // ---- The game ----
    return grim::GameRunner::Run(opt);
}
