// The asset tree generated once per test process into a private temporary folder.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace grim::test {

class GeneratedTree {
  public:
    // Generates on first use; every later call returns the same folder.
    static const std::filesystem::path& Root();
    static const nlohmann::json& Index();
    // A fresh folder under the process's temporary folder, for tests that generate again.
    static std::filesystem::path Scratch(const std::string& name);
    static std::string ReadFile(const std::filesystem::path& path);
};

}  // namespace grim::test
