// The generated files themselves: pictures the game's SVG loader can read, sound files with a
// valid header, and a generator that writes the same bytes every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "asset_generator.hpp"
#include "generated_tree.hpp"

namespace grim::test {

namespace fs = std::filesystem;

namespace {

// A small well-formedness check: tags nest and close, attributes are quoted. Returns the
// first problem, or "" when the text is fine. Also collects the element names used.
std::string CheckXml(const std::string& text, std::map<std::string, int>& elements) {
    // Names of the elements still open, innermost last; a closing tag must match the last one.
    std::vector<std::string> open;
    size_t i = 0;
    while ((i = text.find('<', i)) != std::string::npos) {
        // A tag ends at the first '>', so attribute values must not contain that character.
        const size_t end = text.find('>', i);
        if (end == std::string::npos) return "unterminated tag";
        std::string tag = text.substr(i + 1, end - i - 1);
        i = end + 1;
        if (tag.empty()) return "empty tag";
        // Declarations and comments neither nest nor count as elements.
        if (tag[0] == '?' || tag[0] == '!') continue;
        if (tag[0] == '/') {
            const std::string name = tag.substr(1);
            if (open.empty() || open.back() != name) return "mismatched </" + name + ">";
            open.pop_back();
            continue;
        }
        const bool selfClosing = tag.back() == '/';
        if (selfClosing) tag.pop_back();
        // For a tag without attributes, such as <g>, nothing is found and substr takes the whole
        // text.
        const std::string name = tag.substr(0, tag.find_first_of(" \n\t"));
        // Only the parity is checked: <rect width="4> has one quote and is reported.
        size_t quotes = 0;
        for (char c : tag) quotes += c == '"';
        if (quotes % 2 != 0) return "unbalanced quotes in <" + name + ">";
        // The counts add up over calls with the same map, which lets a test judge all pictures at
        // once.
        ++elements[name];
        if (!selfClosing) open.push_back(name);
    }
    return open.empty() ? "" : "unclosed <" + open.back() + ">";
}

// The space before the name keeps "width" from matching inside "stroke-width". The first match in
// the text counts, and atof stops at the closing quote, so width="64" gives 64. A missing
// attribute gives -1, which no valid size equals.
double Attribute(const std::string& text, const std::string& name) {
    const std::string key = " " + name + "=\"";
    const size_t at = text.find(key);
    if (at == std::string::npos) return -1;
    return std::atof(text.c_str() + at + key.size());
}

// Little-endian, so the bytes 44 AC 00 00 give 44100. Each char goes through uint8_t first, or
// bytes from 0x80 up would be sign-extended into the higher ones. The caller makes sure that four
// bytes exist at `at`.
uint32_t U32(const std::string& b, size_t at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
           static_cast<uint8_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

uint16_t U16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1])
                                                                   << 8);
}

// Keyed by the path relative to `root`, so trees in different places can be compared. Empty
// folders leave no trace in the result.
std::map<std::string, std::string> AllFiles(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file())
            files[fs::relative(e.path(), root).string()] = GeneratedTree::ReadFile(e.path());
    return files;
}

}  // namespace

TEST(AssetFiles, EverySvgIsWellFormedAndSized) {
    const fs::path& root = GeneratedTree::Root();
    std::map<std::string, int> elements;
    size_t count = 0;
    for (const auto& [path, sprites] : GeneratedTree::Index()["folders"].items()) {
        for (const auto& s : sprites) {
            const std::string file = s["file"].get<std::string>();
            SCOPED_TRACE(file);
            const std::string text = GeneratedTree::ReadFile(root / file);
            // Searching backwards from position 0 can match only at the very start, so nothing may
            // come before the svg tag.
            ASSERT_EQ(text.rfind("<svg ", 0), 0u);
            EXPECT_EQ(CheckXml(text, elements), "");
            // The index repeats each picture's size, and the two must agree exactly.
            EXPECT_EQ(Attribute(text, "width"), s["width"].get<double>());
            EXPECT_EQ(Attribute(text, "height"), s["height"].get<double>());
            EXPECT_GT(s["width"].get<double>(), 0);
            EXPECT_GT(s["height"].get<double>(), 0);
            const bool drawsSomething = text.find("<path") != std::string::npos ||
                                        text.find("<rect") != std::string::npos ||
                                        text.find("<circle") != std::string::npos ||
                                        text.find("<ellipse") != std::string::npos;
            EXPECT_TRUE(drawsSomething) << "a picture with nothing drawn";
            ++count;
        }
    }
    // Guards against an index with few or no entries, for which the loop above would pass without
    // checking much.
    EXPECT_GT(count, 1000u);
    // The game's SVG loader ignores these; a picture relying on them would draw wrongly.
    for (const char* unsupported :
         {"text", "clipPath", "mask", "filter", "use", "pattern", "image"})
        EXPECT_EQ(elements.count(unsupported), 0u) << unsupported;
}

TEST(AssetFiles, EveryClipTheGamePlaysIsAValidWav) {
    const std::vector<std::string> clips = {
        "shot1",   "shot2",       "shot3",         "noAmmo",        "reloadClip",   "exp",
        "shoot",   "shootClip",   "hit",           "groar",         "zombieDeath",  "ironClip",
        "land",    "run",         "playerHitClip", "defendHitClip", "gameOverClip", "success",
        "end",     "chaChing",    "error",         "overaud",       "foom",         "coinClip",
        "click",   "levelUpClip", "giftOpen",      "clickaud",      "appl",         "dupliAud",
        "raceAud", "winClip",     "dianaS",        "menuMusic",     "battleMusic"};
    const fs::path& root = GeneratedTree::Root();
    const auto& sounds = GeneratedTree::Index()["sounds"];
    // Equal counts, together with each distinct name being found below, mean the index holds
    // exactly these clips and no others.
    EXPECT_EQ(sounds.size(), clips.size());
    for (const std::string& clip : clips) {
        SCOPED_TRACE(clip);
        ASSERT_TRUE(sounds.contains(clip));
        const std::string b = GeneratedTree::ReadFile(root / "Sounds" / (clip + ".wav"));
        // The checks below read at fixed offsets within a 44-byte header, so a shorter file has to
        // stop the test here.
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(b.substr(0, 4), "RIFF");
        // The RIFF size leaves out its own first 8 bytes: a file of 1044 bytes stores 1036 here
        // and 1000 as its data size at offset 40.
        EXPECT_EQ(U32(b, 4), b.size() - 8);
        EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(U16(b, 20), 1);  // PCM
        EXPECT_EQ(U16(b, 22), 1);  // mono
        EXPECT_EQ(U32(b, 24), 44100u);
        EXPECT_EQ(U16(b, 34), 16);
        EXPECT_EQ(b.substr(36, 4), "data");
        // The samples must run to the end of the file, with no chunk after them; the count below
        // is taken from the file size and relies on that.
        ASSERT_EQ(U32(b, 40), b.size() - 44);
        const size_t n = (b.size() - 44) / 2;
        double sum = 0;
        int peak = 0;
        for (size_t i = 0; i < n; ++i) {
            // The cast brings back the sign: the bytes FF FF read as 65535 and become -1. Held as
            // an int, even -32768 has an absolute value that fits.
            const int v = static_cast<int16_t>(U16(b, 44 + 2 * i));
            sum += static_cast<double>(v) * v;
            peak = std::max(peak, std::abs(v));
        }
        const double seconds = static_cast<double>(n) / 44100;
        // At 44100 samples a second this asks for more than 1323 samples. The two music tracks may
        // last up to 30 s, the effects up to 3 s.
        EXPECT_GT(seconds, 0.03);
        EXPECT_LT(seconds, clip.ends_with("Music") ? 30.0 : 3.0);
        // The root mean square measures loudness over the whole clip, so one loud click cannot
        // hide silence. Without samples it is NaN, which fails the comparison too.
        EXPECT_GT(std::sqrt(sum / n), 500.0) << "nearly silent";
        EXPECT_LT(peak, 32767) << "clipped";
    }
    EXPECT_TRUE(sounds["menuMusic"]["loop"].get<bool>());
    EXPECT_TRUE(sounds["battleMusic"]["loop"].get<bool>());
}

TEST(AssetFiles, GeneratingTwiceGivesTheSameBytes) {
    const fs::path again = GeneratedTree::Scratch("again");
    ASSERT_TRUE(art::AssetGenerator::Run(again));
    const auto first = AllFiles(GeneratedTree::Root());
    const auto second = AllFiles(again);
    // With equal counts, finding each first path in the second tree proves that both hold the same
    // files.
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [path, bytes] : first) {
        auto it = second.find(path);
        ASSERT_NE(it, second.end()) << path;
        // Compared inside EXPECT_TRUE so that a failure names the file instead of printing its
        // whole contents.
        EXPECT_TRUE(it->second == bytes) << path << " differs";
    }
}

TEST(AssetFiles, RegeneratingReplacesOnlyTheGeneratorsOwnFolders) {
    const fs::path dir = GeneratedTree::Scratch("regen");
    // The folder has to exist first, because ofstream does not create it. Both streams are
    // temporaries that close at the end of their statement, so the files are complete before the
    // generator runs.
    fs::create_directories(dir / "Guns/Clock");
    { std::ofstream(dir / "Guns/Clock/99_stale.svg") << "<svg/>"; }
    { std::ofstream(dir / "keep.txt") << "not ours"; }
    ASSERT_TRUE(art::AssetGenerator::Run(dir));
    EXPECT_FALSE(fs::exists(dir / "Guns/Clock/99_stale.svg"))
        << "a stale picture would load with the folder";
    EXPECT_TRUE(fs::exists(dir / "keep.txt"));
    // Shows that the run wrote its output and did not merely clear the old folder.
    EXPECT_TRUE(fs::exists(dir / "catalogue.json"));
}

}  // namespace grim::test
