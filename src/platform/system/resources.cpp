/*
 * Finds pictures and sounds by name, measures them, and hands out shared Sprite and AudioClip
 * records. LoadSprite goes through Resolve to a file and MakeSprite to a record, which takes its
 * size from ReadImageSize and its pivot from CataloguePivots; LoadAllSprites does this for a whole
 * folder, and LoadClip pairs Resolve with ReadSoundLength. One Store keeps the records and the
 * answers to earlier lookups. Nothing removes a record from it, so the returned pointers stay good
 * when the roots change. The Store has no lock, so calls must not overlap between threads.
 */
#include "platform/system/resources.hpp"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/system/asset_folders.hpp"
#include "platform/system/asset_json.hpp"
#include "platform/system/log.hpp"

namespace grim {

namespace fs = std::filesystem;

namespace {
struct Store {
    // Copied when the Store is first used. A later AssetFolders::LocateFrom has no effect here
    // until ResetRoots is called.
    std::vector<fs::path> roots = AssetFolders::Roots();
    // Held by pointer so that a growing vector does not move the sprites that callers and the maps
    // below point to.
    std::vector<std::unique_ptr<Sprite>> sprites;
    // Keyed by file path and pixels per unit, so one picture asked for at two scales gives two
    // sprites. Null marks a file that could not be read. SetRoots leaves this map alone, as a full
    // path means the same file under other roots.
    std::map<std::pair<std::string, float>, const Sprite*> spriteByFile;
    std::map<std::pair<std::string, float>, const Sprite*> spriteByName;  // misses too
    std::map<std::pair<std::string, float>, std::vector<const Sprite*>> folders;
    std::vector<std::unique_ptr<AudioClip>> clips;
    std::map<std::string, const AudioClip*> clipByName;
};
Store& S() {
    static Store store;
    return store;
}

std::string ReadHead(const fs::path& file, size_t n) {
    std::ifstream in(file, std::ios::binary);
    std::string buf(n, '\0');
    in.read(buf.data(), static_cast<std::streamsize>(n));
    // A file shorter than n gives a shorter string, and one that cannot be opened an empty one, so
    // callers test the size before they index.
    buf.resize(static_cast<size_t>(in.gcount()));
    return buf;
}

// Lowest byte first: the bytes 10 27 00 00 (hex) give 0x2710, which is 10000. The caller makes
// sure that four bytes are there.
uint32_t Le32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// The numeric value of an SVG length attribute ("128", "64px", "12.5"); 0 if absent.
float SvgAttribute(std::string_view tag, std::string_view name) {
    // A match counts only after white space and before '=', so a search for "width" passes over
    // "stroke-width" and goes on to the next match.
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool wordStart = at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t p = at + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (!wordStart || p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return 0;
        const size_t end = tag.find(tag[p], p + 1);
        if (end == std::string_view::npos) return 0;
        const std::string value(tag.substr(p + 1, end - p - 1));
        // A percentage has no pixel value by itself; 0 makes ReadImageSize turn to the viewBox.
        if (value.find('%') != std::string::npos) return 0;
        // strtof stops at the first character that is not part of the number, so "64px" gives 64.
        // The unit is dropped, not converted.
        return std::strtof(value.c_str(), nullptr);
    }
    return 0;
}

bool SvgViewBox(std::string_view tag, Vec2& size) {
    const size_t at = tag.find("viewBox");
    if (at == std::string_view::npos) return false;
    const size_t q = tag.find_first_of("\"'", at);
    if (q == std::string_view::npos) return false;
    const std::string value(tag.substr(q + 1, tag.find(tag[q], q + 1) - q - 1));
    float v[4] = {0, 0, 0, 0};
    const char* p = value.c_str();
    // Reads four numbers parted by spaces or commas: "0 0 64,32" gives a size of 64 by 32. Where
    // no number is left, strtof returns 0 and does not advance, so a list that is too short fails
    // the test for sizes above 0.
    for (float& x : v) {
        while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
        char* end = nullptr;
        x = std::strtof(p, &end);
        p = end;
    }
    size = {v[2], v[3]};
    return v[2] > 0 && v[3] > 0;
}

bool IsSpriteFile(const fs::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg" || ext == ".png";
}

// Pivots from the catalogue index that a root may carry (catalogue.json: per folder, each
// sprite's file and pivot in pixels from the top-left), keyed by the file's full path.
const std::map<std::string, Vec2>& CataloguePivots() {
    static std::map<std::string, Vec2> pivots;
    static std::vector<fs::path> loadedFor;
    // The indexes are read once for each set of roots. loadedFor is set before reading, so a
    // missing index is not looked for again until the roots change.
    if (loadedFor == S().roots) return pivots;
    loadedFor = S().roots;
    pivots.clear();
    for (const fs::path& root : S().roots) {
        std::ifstream in(root / "catalogue.json");
        if (!in) continue;
        const nlohmann::json d = nlohmann::json::parse(in, nullptr, false);
        if (d.is_discarded()) continue;  // not JSON at all: as if there were no index
        const AssetJson::Where file{(root / "catalogue.json").string(), ""};
        AssetJson::ExpectObject(d, file);
        if (!d.contains("folders")) continue;
        AssetJson::ExpectObject(d["folders"], file.At("folders"));
        for (const auto& [folder, list] : d["folders"].items()) {
            const AssetJson::Where lw = file.At("folders").At(folder);
            AssetJson::ExpectArray(list, lw);
            for (size_t i = 0; i < list.size(); ++i) {
                const auto& e = list[i];
                const AssetJson::Where ew = lw.At(i);
                AssetJson::ExpectObject(e, ew);
                // An entry without a pivot is allowed; its sprite keeps the pivot that Sprite
                // starts with.
                if (!e.contains("file") || !e.contains("pivot")) continue;
                const float w = AssetJson::Number(e, "width", 0, ew);
                const float h = AssetJson::Number(e, "height", 0, ew);
                const Vec2 p = AssetJson::Point(e, "pivot", ew);
                // Absent sides read as 0, so this also guards the divisions below.
                if (w <= 0 || h <= 0) continue;
                // Turns pixels from the top-left into fractions from the bottom-left: in a picture
                // 200 wide and 100 high, the pivot [50, 25] becomes (0.25, 0.75).
                const Vec2 pivot{p.x / w, 1.0f - p.y / h};
                // The key is normalised in the same way as the lookup in MakeSprite; if one side
                // changes, the pivots are silently not found.
                pivots[(root / AssetJson::Text(e, "file", "", ew)).lexically_normal().string()] = pivot;
            }
        }
    }
    return pivots;
}

const Sprite* MakeSprite(const fs::path& file, std::string_view name, float ppu) {
    Store& s = S();
    const auto key = std::make_pair(file.string(), ppu);
    // The first name wins: if the file was already loaded at this scale, the sprite comes back
    // with the name it got then.
    if (auto it = s.spriteByFile.find(key); it != s.spriteByFile.end()) return it->second;
    Vec2 size;
    if (!Resources::ReadImageSize(file, size)) {
        Log::Write("Sprite file not readable: " + file.string());
        // The failure is remembered, so the file is not read or logged again at this scale.
        s.spriteByFile[key] = nullptr;
        return nullptr;
    }
    auto sp = std::make_unique<Sprite>();
    // Taken before the push_back below, so the id is the sprite's index in the vector.
    sp->id = static_cast<int>(s.sprites.size());
    sp->name = std::string(name);
    sp->file = file.string();
    sp->pixelSize = size;
    sp->pixelsPerUnit = ppu > 0 ? ppu : 100;
    const auto& pivots = CataloguePivots();
    if (auto it = pivots.find(file.lexically_normal().string()); it != pivots.end())
        sp->pivot = it->second;
    const Sprite* raw = sp.get();
    s.sprites.push_back(std::move(sp));
    s.spriteByFile[key] = raw;
    return raw;
}
}  // namespace

bool Resources::NaturalLess(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = std::isdigit(static_cast<unsigned char>(a[i]));
        const bool db = std::isdigit(static_cast<unsigned char>(b[j]));
        if (da && db) {
            size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            // Compare by value: skip leading zeros, then length, then digits.
            size_t zi = i, zj = j;
            while (zi + 1 < ei && a[zi] == '0') ++zi;
            while (zj + 1 < ej && b[zj] == '0') ++zj;
            // With leading zeros gone, the longer run of digits is the larger number, and runs of
            // equal length compare as text. So "9" comes before "10", and no run is too long,
            // since nothing is converted to an integer. A run of zeros keeps its last one.
            const std::string_view na = a.substr(zi, ei - zi), nb = b.substr(zj, ej - zj);
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            // Equal values such as "01" and "1" may differ in length, so each side moves on by its
            // own run.
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    // One name has run out: the one with less left comes first, so "run" sorts before "run2".
    if ((a.size() - i) != (b.size() - j)) return a.size() - i < b.size() - j;
    return a < b;  // "01" and "1": fall back to plain order for a stable result
}

void Resources::SetRoots(std::vector<fs::path> roots) {
    Store& s = S();
    // A sprite loaded earlier keeps the pivot it got then; the new roots' indexes count for files
    // that are loaded from now on.
    s.roots = std::move(roots);
    // Names may now resolve elsewhere; loaded sprites and clips stay valid.
    s.spriteByName.clear();
    s.folders.clear();
    s.clipByName.clear();
}

void Resources::ResetRoots() {
    // Asks AssetFolders afresh, so this is the call that brings in the result of a LocateFrom.
    SetRoots(AssetFolders::Roots());
}

const std::vector<fs::path>& Resources::Roots() { return S().roots; }

fs::path Resources::Resolve(std::string_view path, std::initializer_list<const char*> extensions) {
    const fs::path rel(path);
    std::error_code ec;
    std::vector<fs::path> bases;
    if (rel.is_absolute()) {
        bases.push_back(rel);
    } else {
        for (const auto& root : S().roots) bases.push_back(root / rel);
    }
    // Tries the exact name and then each extension in one root before going to the next, so a .png
    // in the first root wins over an .svg in the second. Extensions are added, not swapped:
    // "boss.v2" is tried as "boss.v2.svg".
    for (const auto& base : bases) {
        if (fs::is_regular_file(base, ec)) return base;
        for (const char* ext : extensions) {
            fs::path withExt = base;
            withExt += ext;
            if (fs::is_regular_file(withExt, ec)) return withExt;
        }
    }
    return {};
}

const Sprite* Resources::LoadSprite(std::string_view path, float ppu) {
    Store& s = S();
    const auto key = std::make_pair(std::string(path), ppu);
    if (auto it = s.spriteByName.find(key); it != s.spriteByName.end()) return it->second;
    const fs::path file = Resolve(path, {".svg", ".png"});
    const Sprite* sp = nullptr;
    if (file.empty())
        Log::Write("Sprite not found: " + std::string(path));
    else
        sp = MakeSprite(file, path, ppu);
    // A miss is stored as null, so it is logged once and a file added later is not noticed until
    // SetRoots clears the names.
    s.spriteByName[key] = sp;
    return sp;
}

std::vector<const Sprite*> Resources::LoadAllSprites(std::string_view folder, float ppu) {
    Store& s = S();
    const auto key = std::make_pair(std::string(folder), ppu);
    if (auto it = s.folders.find(key); it != s.folders.end()) return it->second;
    std::vector<const Sprite*> out;
    std::error_code ec;
    fs::path dir;
    // The first root that has the folder supplies the whole list; folders of the same name in
    // later roots are not merged in.
    for (const auto& root : s.roots) {
        const fs::path candidate = fs::path(folder).is_absolute() ? fs::path(folder) : root / folder;
        if (fs::is_directory(candidate, ec)) {
            dir = candidate;
            break;
        }
    }
    if (dir.empty()) {
        Log::Write("Sprite folder not found: " + std::string(folder));
    } else {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(dir, ec))
            if (e.is_regular_file(ec) && IsSpriteFile(e.path())) files.push_back(e.path());
        // A directory is listed in no fixed order; sorting puts numbered frames in sequence, with
        // "walk2" before "walk10".
        std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
            return NaturalLess(a.filename().string(), b.filename().string());
        });
        for (const auto& f : files) {
            const std::string name = std::string(folder) + "/" + f.stem().string();
            // Unreadable pictures are left out, so a position in the result need not match the
            // position among the files.
            if (const Sprite* sp = MakeSprite(f, name, ppu)) out.push_back(sp);
        }
    }
    // An empty result is kept as well, so a missing folder is searched for and logged once.
    s.folders[key] = out;
    return out;
}

int Resources::spriteCount() { return static_cast<int>(S().sprites.size()); }

const AudioClip* Resources::LoadClip(std::string_view path) {
    Store& s = S();
    const std::string key(path);
    if (auto it = s.clipByName.find(key); it != s.clipByName.end()) return it->second;
    const fs::path file = Resolve(path, {".wav", ".ogg"});
    const AudioClip* out = nullptr;
    if (file.empty()) {
        Log::Write("Sound not found: " + key);
    } else {
        auto clip = std::make_unique<AudioClip>();
        clip->id = static_cast<int>(s.clips.size());
        clip->name = key;
        clip->file = file.string();
        // ReadSoundLength writes the length only when it succeeds; otherwise the clip keeps its
        // initial length and is still returned.
        if (!ReadSoundLength(file, clip->length))
            Log::Write("Sound length unknown (plays as a blip): " + file.string());
        out = clip.get();
        s.clips.push_back(std::move(clip));
    }
    // Clips are stored by name alone, so two names for one file, or the same name after SetRoots,
    // give separate clips.
    s.clipByName[key] = out;
    return out;
}

bool Resources::ReadImageSize(const fs::path& file, Vec2& size) {
    const std::string head = ReadHead(file, 4096);
    constexpr float kMaxImageSide = 16384;
    if (head.size() >= 24 && head.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
        auto be32 = [&](size_t at) {
            uint32_t v = 0;
            for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(head[at + i]);
            return v;
        };
        // A PNG begins with an 8-byte signature, then the IHDR chunk's length and type, so width
        // and height stand at bytes 16 and 20, highest byte first. That is why 24 bytes are
        // required above.
        size = {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
        return size.x > 0 && size.y > 0 && size.x <= kMaxImageSide && size.y <= kMaxImageSide;
    }
    const size_t at = head.find("<svg");
    if (at == std::string::npos) return false;
    const size_t end = head.find('>', at);
    // If the tag does not close within the bytes read, the rest of them is searched; an attribute
    // cut off before its closing quote counts as absent.
    const std::string_view tag = std::string_view(head).substr(at, end == std::string::npos ? std::string::npos : end - at);
    const float w = SvgAttribute(tag, "width"), h = SvgAttribute(tag, "height");
    Vec2 box;
    const bool hasBox = SvgViewBox(tag, box);
    // Explicit sides win over the viewBox. With only a width of 50 and a viewBox of 200 by 100,
    // the size becomes 50 by 25. Without a viewBox, a single given side is ignored and the default
    // size is used.
    if (w > 0 && h > 0) {
        size = {w, h};
    } else if (hasBox) {
        // One given side keeps the picture's proportions.
        if (w > 0) size = {w, w * box.y / box.x};
        else if (h > 0) size = {h * box.x / box.y, h};
        else size = box;
    } else {
        size = {100, 100};  // what SVG renderers assume for a picture with no size
    }
    // A picture larger than any screen (an SVG 1e30 wide) is no sprite of ours: refused
    // before its size reaches a collider or the renderer.
    return std::isfinite(size.x) && std::isfinite(size.y) && size.x <= kMaxImageSide &&
           size.y <= kMaxImageSide;
}

bool Resources::ReadSoundLength(const fs::path& file, double& seconds) {
    std::error_code ec;
    const auto fileSize = fs::file_size(file, ec);
    if (ec) return false;
    // Chunks are looked for in the first 65536 bytes; if the data chunk starts later, the length
    // counts as unknown.
    const std::string head = ReadHead(file, 1 << 16);
    if (head.size() >= 12 && head.compare(0, 4, "RIFF") == 0 && head.compare(8, 4, "WAVE") == 0) {
        uint32_t byteRate = 0;
        for (size_t p = 12; p + 8 <= head.size();) {
            const std::string id = head.substr(p, 4);
            const uint32_t len = Le32(head, p + 4);
            if (id == "fmt " && p + 16 <= head.size()) byteRate = Le32(head, p + 8 + 8);
            if (id == "data") {
                // The format chunk has to come before the data, since its byte rate is the divisor
                // below.
                if (byteRate == 0) return false;
                // A streamed file may say "as long as the file"; clamp to what is there.
                const uint64_t avail = fileSize > p + 8 ? fileSize - (p + 8) : 0;
                // At 44100 bytes a second, a chunk that claims 4294967295 bytes in a file with
                // 88200 left lasts 2 seconds.
                seconds = static_cast<double>(std::min<uint64_t>(len, avail)) / byteRate;
                return true;
            }
            p += 8 + len + (len & 1);
        }
        return false;
    }
    if (head.size() >= 64 && head.compare(0, 4, "OggS") == 0) {
        const size_t id = head.find("\x01vorbis");
        if (id == std::string::npos || id + 16 > head.size()) return false;
        // The marker takes 7 bytes, the version 4 and the channel count 1, which puts the sample
        // rate at offset 12 and its end at 16, the bound tested above.
        const uint32_t rate = Le32(head, id + 12);
        if (rate == 0) return false;
        // The last page's granule position is the total number of samples.
        std::ifstream in(file, std::ios::binary);
        // An Ogg page is smaller than 65536 bytes, so the start of the last one lies in this tail.
        // For a shorter file the tail is the whole file and the seek goes to 0.
        const uint64_t tailSize = std::min<uint64_t>(fileSize, 65536);
        in.seekg(static_cast<std::streamoff>(fileSize - tailSize));
        std::string tail(tailSize, '\0');
        in.read(tail.data(), static_cast<std::streamsize>(tailSize));
        const size_t last = tail.rfind("OggS");
        if (last == std::string::npos || last + 14 > tail.size()) return false;
        uint64_t granule = 0;
        // The position is 8 bytes at offset 6 of the page header, lowest first, hence the need for
        // 14 bytes. A position of 96000 at 48000 samples a second gives 2 seconds.
        for (int i = 7; i >= 0; --i) granule = (granule << 8) | static_cast<unsigned char>(tail[last + 6 + i]);
        seconds = static_cast<double>(granule) / rate;
        return true;
    }
    return false;
}

}  // namespace grim
