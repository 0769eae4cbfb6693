#include <cstdio>

#include "app/options.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"
#include "platform/system.hpp"
#include "platform/time.hpp"
#include "progress/save_dump.hpp"

int main(int argc, char** argv) {
    grim::Options opt;
    std::string error;
    if (!grim::ParseOptions(argc, argv, opt, error)) {
        std::fprintf(stderr, "grimstake: %s (see --help)\n", error.c_str());
        return 2;
    }
    if (opt.help) {
        std::fputs(grim::UsageText(), stdout);
        return 0;
    }
    if (!opt.dumpSave.empty()) return grim::SaveDump::Run(opt.dumpSave);
    if (!opt.dataDir.empty()) grim::DataFolder::SetOverride(opt.dataDir);
    grim::Random::Seed(opt.seed);
    grim::Engine engine;
    engine.RunSeconds(opt.seconds > 0 ? opt.seconds : 1.0);
    std::printf("game seconds %.2f, steps %lld\n", grim::Time::time(),
                static_cast<long long>(grim::Time::stepCount()));
    return 0;
}
