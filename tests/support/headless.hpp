#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"

namespace grim {
class DataController;
}

namespace grim::test {

// A fresh headless engine per test: seeded generator, quiet log, a private data folder and
// a pinned local clock (2026-01-01 12:00).
class Headless : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Engine& engine() { return *engine_; }
    Scene& scene() { return engine_->scene(); }
    void Steps(int64_t n) { engine_->RunSteps(n); }
    void Seconds(double t) { engine_->RunSeconds(t); }
    void Frames(int n) { engine_->RunFrames(n); }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // The record as the file holds it (its keeper put in the scene when there is none),
    // changed by `edit` and saved.
    DataController& Record(const std::function<void(DataController&)>& edit = {});

    static constexpr uint64_t kSeed = 12345;

private:
    std::unique_ptr<Engine> engine_;
    std::filesystem::path dataDir_;
};

// A temporary folder removed when it goes out of scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace grim::test
