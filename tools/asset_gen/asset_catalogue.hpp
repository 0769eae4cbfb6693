// Collects every generated sprite and sound with its place in the resource tree, then writes
// the files and the index (catalogue.json) that the game's resource loader reads.
//
// A resource folder's sprites keep the order in which they were added: that order is the
// index order the game relies on (camouflage number, character part, zombie body part...).
// File names carry the index ("03_name.svg") so that a sorted directory listing agrees.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "svg_document.hpp"

namespace grim::art {

// World units are 100 sprite pixels.
inline constexpr int kPixelsPerUnit = 100;

struct SpriteInfo {
    std::string name;
    Vec2 pivot;                                         // pixels from the top-left corner
    std::vector<std::pair<std::string, Vec2>> anchors;  // named points, same coordinates
    std::string facing;                                 // "left", "right", "up", "down" or ""
};

class AssetCatalogue {
  public:
    void AddSprite(const std::string& folder, const SvgDocument& picture, SpriteInfo info);
    // A sprite pivoted on the middle of its picture, without anchors.
    void AddCentred(const std::string& folder, const SvgDocument& picture, const std::string& name,
                    const std::string& facing = "");
    void AddSound(const std::string& name, std::vector<float> samples, bool loop = false);
    // Free-form extra sections of the index (rigs, names), written under "info".
    void SetInfo(const std::string& key, nlohmann::ordered_json value);

    size_t SpriteCount(const std::string& folder) const;
    size_t FolderCount() const { return folders_.size(); }

    // Top-level entries of the output folder that the generator owns (removed before writing).
    std::vector<std::string> OwnedRoots() const;

    // Writes every file under `root`. Returns false (after a message on stderr) on failure.
    bool Write(const std::filesystem::path& root) const;

    static constexpr int kSampleRate = 44100;

  private:
    struct Sprite {
        SpriteInfo info;
        int width;
        int height;
        std::string text;
    };
    struct Folder {
        std::string path;
        std::vector<Sprite> sprites;
    };
    struct Sound {
        std::string name;
        std::vector<float> samples;
        bool loop;
    };

    nlohmann::ordered_json Index() const;

    std::vector<Folder> folders_;
    std::map<std::string, size_t> folderIndex_;
    std::vector<Sound> sounds_;
    nlohmann::ordered_json info_ = nlohmann::ordered_json::object();
};

}  // namespace grim::art
