/*
 * Collects drawn sprites and synthesised sounds in memory, then writes them out as SVG and WAV
 * files with a JSON index describing them. The Add calls and SetInfo only gather data; nothing
 * reaches the disk until Write, which builds the index from the same lists. A sprite's number is
 * its place within its folder, so the order of the Add calls decides both file names and index
 * entries.
 */
#include "asset_catalogue.hpp"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>

#include "wav_writer.hpp"

namespace grim::art {

namespace {

// The number is padded to a width set by the folder's size: index 7 becomes "07_" among 12 sprites
// and "007_" among 101. Exactly 100 sprites still fit two digits, as the last index is 99. Index
// and Write must pass the same count, or the listed names would not match the files.
std::string IndexedName(size_t index, size_t count, const std::string& name, const char* ext) {
    const int digits = count > 100 ? 3 : 2;
    char buf[8];
    std::snprintf(buf, sizeof buf, "%0*zu", digits, index);
    return std::string(buf) + "_" + name + ext;
}

nlohmann::ordered_json Point(Vec2 p) {
    // Pixels are written as they are drawn: whole or with two decimals at most.
    auto round2 = [](double v) { return std::round(v * 100.0) / 100.0; };
    return nlohmann::ordered_json::array({round2(p.x), round2(p.y)});
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one check covers opening and
    // writing.
    if (!out) {
        std::cerr << "asset_gen: cannot write " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace

void AssetCatalogue::AddSprite(const std::string& folder, const SvgDocument& picture,
                               SpriteInfo info) {
    auto it = folderIndex_.find(folder);
    if (it == folderIndex_.end()) {
        // The map holds positions in folders_, not pointers, so its entries stay valid when the
        // vector grows. Folders keep the order in which they were first used.
        it = folderIndex_.emplace(folder, folders_.size()).first;
        folders_.push_back({folder, {}});
    }
    folders_[it->second].sprites.push_back(
        {std::move(info), picture.Width(), picture.Height(), picture.Text()});
}

void AssetCatalogue::AddCentred(const std::string& folder, const SvgDocument& picture,
                                const std::string& name, const std::string& facing) {
    // Dividing by 2.0 keeps half pixels: a picture 33 wide gets its pivot at 16.5.
    AddSprite(folder, picture, {name, {picture.Width() / 2.0, picture.Height() / 2.0}, {}, facing});
}

void AssetCatalogue::AddSound(const std::string& name, std::vector<float> samples, bool loop) {
    sounds_.push_back({name, std::move(samples), loop});
}

void AssetCatalogue::SetInfo(const std::string& key, nlohmann::ordered_json value) {
    info_[key] = std::move(value);
}

size_t AssetCatalogue::SpriteCount(const std::string& folder) const {
    auto it = folderIndex_.find(folder);
    return it == folderIndex_.end() ? 0 : folders_[it->second].sprites.size();
}

std::vector<std::string> AssetCatalogue::OwnedRoots() const {
    std::set<std::string> roots;
    // "Effects/StatusMarks" yields "Effects"; a path without a slash is kept whole, because substr
    // then runs to the end. The set merges folders that share a root.
    for (const Folder& f : folders_) roots.insert(f.path.substr(0, f.path.find('/')));
    if (!sounds_.empty()) roots.insert("Sounds");
    roots.insert("catalogue.json");
    return {roots.begin(), roots.end()};
}

nlohmann::ordered_json AssetCatalogue::Index() const {
    nlohmann::ordered_json index;
    index["format"] = "grimstake-assets";
    index["version"] = 1;
    index["pixelsPerUnit"] = kPixelsPerUnit;
    index["coordinates"] =
        "sprite sizes, pivots and anchors in pixels from the top-left corner, y downwards; "
        "rig offsets in world units, y upwards";
    // Starting from an explicit object makes an empty catalogue give {} here instead of null.
    nlohmann::ordered_json folders = nlohmann::ordered_json::object();
    for (const Folder& f : folders_) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (size_t i = 0; i < f.sprites.size(); ++i) {
            const Sprite& s = f.sprites[i];
            nlohmann::ordered_json e;
            e["index"] = i;
            e["name"] = s.info.name;
            e["file"] = f.path + "/" + IndexedName(i, f.sprites.size(), s.info.name, ".svg");
            e["width"] = s.width;
            e["height"] = s.height;
            e["pivot"] = Point(s.info.pivot);
            // Facing and anchors are optional: the key is left out when there is no value, so a
            // reader must cope with its absence.
            if (!s.info.facing.empty()) e["facing"] = s.info.facing;
            if (!s.info.anchors.empty()) {
                nlohmann::ordered_json anchors = nlohmann::ordered_json::object();
                for (const auto& [name, p] : s.info.anchors) anchors[name] = Point(p);
                e["anchors"] = anchors;
            }
            list.push_back(e);
        }
        folders[f.path] = list;
    }
    index["folders"] = folders;
    nlohmann::ordered_json sounds = nlohmann::ordered_json::object();
    for (const Sound& s : sounds_) {
        nlohmann::ordered_json e;
        e["file"] = "Sounds/" + s.name + ".wav";
        e["sampleRate"] = kSampleRate;
        // The length is rounded to milliseconds. The factor 1000.0 comes first, so the division is
        // done in floating point.
        e["seconds"] = std::round(1000.0 * s.samples.size() / kSampleRate) / 1000.0;
        e["loop"] = s.loop;
        // Names act as keys here and as file names in Write, so a repeated sound name leaves just
        // the later one in both.
        sounds[s.name] = e;
    }
    index["sounds"] = sounds;
    index["info"] = info_;
    return index;
}

// Stops at the first file that fails and returns false, leaving the files already written in
// place. Existing files of the same name are overwritten; others are not removed.
bool AssetCatalogue::Write(const std::filesystem::path& root) const {
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    for (const Folder& f : folders_) {
        const std::filesystem::path dir = root / f.path;
        std::filesystem::create_directories(dir, ec);
        if (ec) {
            std::cerr << "asset_gen: cannot create " << dir << ": " << ec.message() << "\n";
            return false;
        }
        for (size_t i = 0; i < f.sprites.size(); ++i) {
            const Sprite& s = f.sprites[i];
            if (!WriteFile(dir / IndexedName(i, f.sprites.size(), s.info.name, ".svg"), s.text))
                return false;
        }
    }
    if (!sounds_.empty()) {
        std::filesystem::create_directories(root / "Sounds", ec);
        for (const Sound& s : sounds_)
            if (!WriteFile(root / "Sounds" / (s.name + ".wav"),
                           WavWriter::Encode(s.samples, kSampleRate)))
                return false;
    }
    // The index goes last: an earlier failure returns before this point, so a new index never
    // lists files that were not reached.
    return WriteFile(root / "catalogue.json", Index().dump(1) + "\n");
}

}  // namespace grim::art
