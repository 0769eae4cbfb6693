/*
 * Generates the sprite tree on first request and shares it with the tests of the process. Index()
 * goes through Root(), so asking for the catalogue is enough to trigger generation. Everything
 * lives under one folder named after the process id, which keeps parallel test programs apart, and
 * a global test environment deletes it after the last test.
 */
#include "generated_tree.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "asset_generator.hpp"

namespace grim::test {

namespace {

std::filesystem::path ProcessFolder() {
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("grim_assets_test_" + std::to_string(getpid()));
    return dir;
}

// Removes the process's folder when the test program ends.
class Cleanup : public ::testing::Environment {
  public:
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(ProcessFolder(), ec);
    }
};

// GoogleTest takes ownership of the environment. Registering during static initialisation puts it
// in place before the tests run.
const ::testing::Environment* const kCleanup = ::testing::AddGlobalTestEnvironment(new Cleanup);

}  // namespace

const std::filesystem::path& GeneratedTree::Root() {
    static const std::filesystem::path root = [] {
        const std::filesystem::path dir = ProcessFolder() / "tree";
        if (!art::AssetGenerator::Run(dir)) ADD_FAILURE() << "asset generation failed";
        return dir;
    }();
    return root;
}

const nlohmann::json& GeneratedTree::Index() {
    static const nlohmann::json index = nlohmann::json::parse(ReadFile(Root() / "catalogue.json"));
    return index;
}

std::filesystem::path GeneratedTree::Scratch(const std::string& name) {
    const std::filesystem::path dir = ProcessFolder() / name;
    // Leftovers from an earlier call with the same name go first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::string GeneratedTree::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace grim::test
