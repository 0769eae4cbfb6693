#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/system/log.hpp"
#include "platform/system/system.hpp"
#include "progress/battle_hooks.hpp"
#include "progress/data_controller.hpp"
#include "progress/save_system.hpp"
#include "support/headless.hpp"

namespace grim::test {

// The headless harness with no battle director and helpers for the save file.
class ProgressTest : public Headless {
protected:
    static constexpr int64_t kHour = 3600 * LocalClock::kTicksPerSecond;

    void SetUp() override {
        Headless::SetUp();
        pinnedNow = LocalClock::NowTicks();  // pinned
        BattleHooks::Detach();
    }
    void TearDown() override {
        BattleHooks::Detach();
        Headless::TearDown();
    }

    // The holder, as the first scene creates it.
    DataController& Controller() {
        if (!DataController::instance) DataController::AddToScene(scene());
        return *DataController::instance;
    }
    std::filesystem::path SavePath() const { return dataDir() / "data.dat"; }
    std::vector<uint8_t> FileBytes(const std::filesystem::path& p) const {
        std::ifstream in(p, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    void WriteFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    // Files in the data folder whose names start with `prefix`.
    std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::directory_iterator(dataDir()))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
        return out;
    }
    int LogLinesContaining(const std::string& part) const {
        int n = 0;
        for (const auto& line : Log::Lines()) n += line.find(part) != std::string::npos;
        return n;
    }

    int64_t pinnedNow = 0;
};

// The first-start record of a record that was all zeros before.
inline GameData FirstStartRecord(int64_t now) {
    GameData d;
    d.sound = true;
    d.gems = 1;
    d.cAbility = 10;
    d.gunsB[0] = true;
    d.cammosB[0][0] = true;
    d.playersB[0] = true;
    d.totemsB[0] = true;
    for (int m = 0; m < 8; ++m) d.mapsUnlocked[m] = true;
    d.date = DateTime::Local(now);
    return d;
}

}  // namespace grim::test
