// contact_sheet: renders generated sprites into one PNG so they can be looked at together.
//
//   contact_sheet --assets DIR --out FILE [--cell PX] [--cols N]
//                 [--pick 0,3,5] --folder PATH ...   every (or the picked) sprite of each folder,
//                                                   one labelled block per folder
//                 --players                         all characters assembled on their rig
//                 --zombies N                       N zombies per colour theme, dressed at random
//                                                   as the game dresses them
//                 --maps                            every map's layers stacked into a view
//
// A developer tool: it reads the index (catalogue.json) written by grim_asset_gen and draws
// through the game's SDL backend (the same decoder and font as the game and its
// --contact-sheet command).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "platform/system/log.hpp"
#include "platform/system/resources.hpp"
#include "platform/sdl/sdl_contact_sheet.hpp"
#include "platform/sdl/sdl_context.hpp"
#include "platform/sdl/sdl_sheet.hpp"
#include "platform/render/sprite.hpp"

namespace {

using Json = nlohmann::json;
using grim::Color;
using grim::Resources;
using grim::SdlSheet;
using grim::Sprite;

constexpr Color kBackground{0.24f, 0.24f, 0.27f, 1};
constexpr Color kCellBase{0.85f, 0.86f, 0.89f, 1};

// Settings from the command line; the initial values apply when an option is absent. Sizes are in
// pixels, and cell is the edge of a square cell.
struct Options {
    std::string assets = "build/assets";
    std::string out = "contact_sheet.png";
    int cell = 160;
    int cols = 8;
    // Each folder with the sprite indices wanted from it; an empty index list means every sprite.
    std::vector<std::pair<std::string, std::vector<int>>> folders;
    bool players = false;
    bool maps = false;
    // Zombies per row; 0 means the zombie sheet was not asked for.
    int zombies = 0;
};

// Sprite `i` of a folder, or null (with a message) when there is none.
const Sprite* SpriteAt(const std::string& folder, int i) {
    const std::vector<const Sprite*> all = Resources::LoadAllSprites(folder);
    if (i >= 0 && static_cast<size_t>(i) < all.size()) return all[static_cast<size_t>(i)];
    std::cerr << "contact_sheet: no sprite " << i << " in " << folder << "\n";
    return nullptr;
}

// A null sprite is skipped quietly because SpriteAt has already reported it. A failed draw is
// reported but does not stop the sheet.
void Draw(SdlSheet& sheet, const Sprite* s, double scale, int x, int y) {
    std::string error;
    if (s && !sheet.DrawSprite(*s, static_cast<float>(scale), x, y, error))
        std::cerr << "contact_sheet: " << s->file << ": " << error << "\n";
}

// Every sprite of the chosen folders, one labelled block per folder.
bool FolderSheet(const Options& o, SdlSheet& sheet) {
    std::vector<grim::SdlContactSheet::Group> groups;
    for (const auto& [path, pick] : o.folders) {
        grim::SdlContactSheet::Group g;
        g.label = path;
        const std::vector<const Sprite*> all = Resources::LoadAllSprites(path);
        if (all.empty()) std::cerr << "contact_sheet: no sprites in " << path << "\n";
        // Walks the folder rather than the pick list, so sprites come out in folder order, a
        // repeated pick shows once and an index past the end is ignored.
        for (size_t i = 0; i < all.size(); ++i)
            if (pick.empty() ||
                std::find(pick.begin(), pick.end(), static_cast<int>(i)) != pick.end()) {
                g.sprites.push_back(all[i]);
                // Keeps the index within the folder, not the position in the block, so --pick 3,5
                // stores 3 and 5.
                g.numbers.push_back(static_cast<int>(i));
            }
        groups.push_back(std::move(g));
    }
    grim::SdlContactSheet::Layout layout;
    layout.cell = o.cell;
    layout.columns = o.cols;
    grim::SdlContactSheet::Result result;
    std::string error;
    if (!grim::SdlContactSheet::Render(groups, layout, sheet, result, error)) {
        std::cerr << "contact_sheet: " << error << "\n";
        return false;
    }
    // Sprites that could not be drawn only cause a message; the sheet still counts as drawn and
    // gets saved.
    if (result.failed > 0) std::cerr << "contact_sheet: " << result.firstFailure << "\n";
    return true;
}

// One part of a figure. The sprite may be null, in which case DrawFigure leaves it out.
struct Placement {
    const Sprite* sprite;
    double x, y;  // world units, y up, from the figure's root
};

// Draws parts back to front with their pivots on the rig points; root at the cell's ground.
void DrawFigure(SdlSheet& sheet, int cx, int groundY, double ppu,
                const std::vector<Placement>& parts) {
    for (const Placement& p : parts) {
        if (!p.sprite) continue;
        // Sheet pixels per sprite pixel. With ppu 61.5 and a sprite of 100 pixels per unit, k is
        // 0.615.
        const double k = ppu / p.sprite->pixelsPerUnit;
        // Pivots are kept from the bottom-left corner, 0..1; the sheet's y runs down.
        const double px = p.sprite->pivot.x * p.sprite->pixelSize.x * k;
        const double py = (1 - p.sprite->pivot.y) * p.sprite->pixelSize.y * k;
        // The top-left corner is the root plus the rig offset minus the scaled pivot. The offset
        // is subtracted in y because world y runs up and sheet y runs down.
        Draw(sheet, p.sprite, k, static_cast<int>(std::lround(cx + p.x * ppu - px)),
             static_cast<int>(std::lround(groundY - p.y * ppu - py)));
    }
}

// At least one row is reserved, so an empty list still gives a sheet with some height.
bool NewGrid(const Options& o, SdlSheet& sheet, int cols, int rows) {
    return sheet.Reset(cols * o.cell, std::max(rows, 1) * o.cell, kBackground);
}

// Draws one cell per character in the index, filled row by row. The index must hold the characters
// and the player rig, since lookups on a const Json cannot create missing keys. Parts are drawn in
// the order the rig lists them, so that order decides what overlaps what.
bool PlayersSheet(const Options& o, const Json& index, SdlSheet& sheet) {
    const Json& chars = index["info"]["characters"];
    const Json& rig = index["info"]["rigs"]["player"];
    // Rounds up so a part-filled last row gets its space: 32 characters in 8 columns give 39 / 8 =
    // 4 rows, and 33 give 5.
    const int rows = static_cast<int>((chars.size() + o.cols - 1) / o.cols);
    if (!NewGrid(o, sheet, o.cols, rows)) return false;
    // A cell spans 2.6 world units, so the default 160 px cell gives about 61.5 px per unit.
    const double ppu = o.cell / 2.6;
    for (size_t i = 0; i < chars.size(); ++i) {
        const int x = static_cast<int>(i % o.cols) * o.cell,
                  y = static_cast<int>(i / o.cols) * o.cell;
        // The board is inset by 2 px on each side, which leaves a 4 px gap between neighbours.
        sheet.Checker(x + 2, y + 2, o.cell - 4, o.cell - 4, kCellBase);
        const std::string folder = chars[i]["folder"].get<std::string>();
        std::vector<Placement> parts;
        for (const Json& part : rig["parts"])
            parts.push_back({SpriteAt(folder, part["sprite"].get<int>()),
                             part["at"][0].get<double>(), part["at"][1].get<double>()});
        // The root is centred in the cell and stands 10 px above its bottom edge.
        DrawFigure(sheet, x + o.cell / 2, y + o.cell - 10, ppu, parts);
        sheet.DrawText(chars[i]["name"].get<std::string>(), x + 6, y + 4, 12,
                       {0.2f, 0.2f, 0.25f, 1});
    }
    return true;
}

// One row per theme and one column per zombie, so the width follows --zombies and --cols has no
// effect here. Each zombie's parts are chosen first and then placed by the role names of the rig.
bool ZombiesSheet(const Options& o, const Json& index, SdlSheet& sheet) {
    const Json& rig = index["info"]["rigs"]["zombie"];
    const char* heads[3] = {"Zombies/ZombieHeads", "Zombies/ZombieHeads2", "Zombies/ZombieHeads3"};
    // The fixed seed makes repeated runs dress the zombies alike. The calls to pick share this one
    // sequence, so adding or reordering one changes the zombies that follow.
    std::mt19937 rng(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    if (!NewGrid(o, sheet, o.zombies, 3)) return false;
    const double ppu = o.cell / 2.6;
    for (int theme = 0; theme < 3; ++theme) {
        for (int i = 0; i < o.zombies; ++i) {
            const int x = i * o.cell, y = theme * o.cell;
            sheet.Checker(x + 2, y + 2, o.cell - 4, o.cell - 4, kCellBase);
            // The game's dressing: head 0..8, body set 1..12, torso 0..2, arms 3..6, legs 7 or 8.
            const Sprite* head = SpriteAt(heads[theme], pick(0, 8));
            // Body sets are taken in turn rather than at random, so 12 zombies show all of a
            // theme's sets and the 13th starts again at set 1.
            const std::string body =
                "Zombies/Zombies" + std::to_string(theme + 1) + "-" + std::to_string(i % 12 + 1);
            const Sprite* eyes = SpriteAt("Zombies/ZombieEyes", pick(0, 3));
            const Sprite* mouth = SpriteAt("Zombies/ZombieMouths", pick(0, 8));
            const int torso = pick(0, 2), arm1 = pick(3, 6), arm2 = pick(3, 6);
            // Leg 8 comes up for 2 of the 9 values and leg 7 for the other 7.
            const int leg1 = pick(1, 9) >= 8 ? 8 : 7, leg2 = pick(1, 9) >= 8 ? 8 : 7;
            std::vector<Placement> parts;
            for (const Json& part : rig["parts"]) {
                const std::string role = part["role"];
                const Sprite* s = role == "head"        ? head
                                  : role == "eyes"      ? eyes
                                  : role == "mouth"     ? mouth
                                  : role == "torso"     ? SpriteAt(body, torso)
                                  : role == "arm_back"  ? SpriteAt(body, arm1)
                                  : role == "arm_front" ? SpriteAt(body, arm2)
                                  : role == "leg_back"  ? SpriteAt(body, leg1)
                                  : role == "leg_front" ? SpriteAt(body, leg2)
                                                        : nullptr;
                // A role not named above yields null and is left out, as is a sprite that was not
                // found.
                if (s)
                    parts.push_back({s, part["at"][0].get<double>(), part["at"][1].get<double>()});
            }
            DrawFigure(sheet, x + o.cell / 2, y + o.cell - 10, ppu, parts);
        }
    }
    return true;
}

// Each map's layers stacked as the battle shows them: sky, far, near, ground tiles, a platform.
bool MapsSheet(const Json& index, SdlSheet& sheet) {
    // The map view has its own cell size and column count, independent of --cell and --cols.
    const int w = 480, h = 270, cols = 2;
    std::vector<std::string> maps;
    // Maps are counted from 1 up to the first missing number: with Map1, Map2 and Map4 in the
    // index, only two are shown.
    for (int i = 1; index["folders"].contains("Maps/Map" + std::to_string(i)); ++i)
        maps.push_back("Maps/Map" + std::to_string(i));
    const int rows = static_cast<int>((maps.size() + cols - 1) / cols);
    if (!sheet.Reset(cols * (w + 8), std::max(1, rows) * (h + 8), {0.16f, 0.16f, 0.19f, 1}))
        return false;
    const double k = 0.2;  // 2400 px far layer across the cell
    for (size_t m = 0; m < maps.size(); ++m) {
        // Each map is composed on its own sheet, so a layer or ground tile that runs past the edge
        // is cut there and cannot cover the next map.
        SdlSheet cell(w, h, Color::Clear());
        const int groundY = h - 36;
        if (const Sprite* sky = SpriteAt(maps[m], 0)) Draw(cell, sky, w / sky->pixelSize.x, 0, 0);
        // Far and near layers end 8 px below the ground line, so the ground tiles drawn next
        // overlap their lower edge.
        for (int l = 1; l <= 2; ++l)
            if (const Sprite* layer = SpriteAt(maps[m], l))
                Draw(cell, layer, k, 0,
                     groundY + 8 - static_cast<int>(std::lround(layer->pixelSize.y * k)));
        if (const Sprite* g = SpriteAt(maps[m], 3)) {
            // A width of at least 1 keeps the tiling loop advancing even if the scaled tile rounds
            // to 0.
            const int gw = std::max(1, static_cast<int>(std::lround(g->pixelSize.x * k)));
            for (int x = 0; x < w; x += gw) Draw(cell, g, k, x, groundY - static_cast<int>(30 * k));
        }
        if (const Sprite* pl = SpriteAt(maps[m], 4)) {
            // The platform is drawn at 0.3 of its size, centred, with its top 90 px above the
            // ground line.
            const int pw = static_cast<int>(std::lround(pl->pixelSize.x * k * 1.5));
            Draw(cell, pl, k * 1.5, w / 2 - pw / 2, groundY - 90);
        }
        // The pitch is 8 px more than the cell, and the offset of 4 splits that gap evenly around
        // it.
        sheet.DrawSheet(cell, static_cast<int>(m % cols) * (w + 8) + 4,
                        static_cast<int>(m / cols) * (h + 8) + 4);
    }
    return true;
}

// Splits "0,3,5" into 0, 3 and 5. Empty text gives an empty list, which means every sprite; an
// entry that is not a number becomes 0 through atoi, and a trailing comma adds nothing.
std::vector<int> ParseList(const std::string& text) {
    std::vector<int> out;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t comma = text.find(',', pos);
        out.push_back(std::atoi(text.substr(pos, comma - pos).c_str()));
        if (comma == std::string::npos) break;
        pos = comma + 1;
    }
    return out;
}

}  // namespace

// Reads the options, loads the index, draws one sheet and saves it. Returns 2 for an unknown
// argument and 1 when the index cannot be read or the sheet cannot be drawn or saved.
int main(int argc, char** argv) {
    Options o;
    // Copied into each later --folder, so --pick must come before the folders it applies to and
    // stays in force until the next --pick.
    std::vector<int> pick;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the following argument, or empty text at the end of the line. A --cell without a
        // value therefore reads as 0 and is raised to 32.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--assets")
            o.assets = next();
        else if (a == "--out")
            o.out = next();
        else if (a == "--cell")
            o.cell = std::max(32, std::atoi(next().c_str()));
        else if (a == "--cols")
            o.cols = std::max(1, std::atoi(next().c_str()));
        else if (a == "--pick")
            pick = ParseList(next());
        else if (a == "--folder")
            o.folders.push_back({next(), pick});
        else if (a == "--players")
            o.players = true;
        else if (a == "--zombies")
            o.zombies = std::max(1, std::atoi(next().c_str()));
        else if (a == "--maps")
            o.maps = true;
        else {
            std::cerr << "contact_sheet: unknown argument " << a << "\n";
            return 2;
        }
    }
    std::ifstream in(o.assets + "/catalogue.json");
    if (!in) {
        std::cerr << "contact_sheet: no catalogue.json under " << o.assets << "\n";
        return 1;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which is tested next.
    const Json index = Json::parse(in, nullptr, false);
    if (index.is_discarded()) {
        std::cerr << "contact_sheet: catalogue.json does not parse\n";
        return 1;
    }
    // Only the tree asked for: the pivots come from its index, as in the game.
    Resources::SetRoots({o.assets});
    // Declared before the sheet so that it is destroyed after it.
    grim::SdlContext sdl(false);
    SdlSheet sheet;
    // One sheet is drawn per run: players win over maps, maps over zombies, and folders are used
    // when none of these is set.
    const bool drawn = o.players       ? PlayersSheet(o, index, sheet)
                       : o.maps        ? MapsSheet(index, sheet)
                       : o.zombies > 0 ? ZombiesSheet(o, index, sheet)
                                       : FolderSheet(o, sheet);
    std::string error;
    if (!drawn || !sheet.SavePng(o.out, error)) {
        // Only SavePng fills error, so an empty one means that the drawing step failed.
        std::cerr << "contact_sheet: " << (error.empty() ? "nothing drawn" : error) << "\n";
        return 1;
    }
    return 0;
}
