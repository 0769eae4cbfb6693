// contact_sheet: renders generated sprites into one PNG so they can be looked at together.
//
//   contact_sheet --assets DIR --out FILE [--cell PX] [--cols N] [--bg RRGGBB]
//                 [--pick 0,3,5] --folder PATH ...   every (or the picked) sprite of each folder,
//                                                   one row block per folder
//                 --players                         all characters assembled on their rig
//                 --zombies N                       N zombies per colour theme, dressed at random
//                                                   as the game dresses them
//                 --maps                            every map's layers stacked into a view
//
// A developer tool: it reads the index (catalogue.json) written by grim_asset_gen.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

struct Options {
    std::string assets = "build/assets";
    std::string out = "contact_sheet.png";
    int cell = 160;
    int cols = 8;
    Uint32 bg = 0xd8dce4;
    std::vector<std::pair<std::string, std::vector<int>>> folders;
    bool players = false;
    bool maps = false;
    int zombies = 0;
};

// A sprite's picture at a given size; nullptr (with a message) when it does not load.
SDL_Surface* LoadSprite(const Options& o, const Json& sprite, double scale) {
    const std::string path = o.assets + "/" + sprite["file"].get<std::string>();
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (rw == nullptr) {
        std::cerr << "contact_sheet: cannot open " << path << "\n";
        return nullptr;
    }
    const int w = std::max(1, static_cast<int>(std::lround(sprite["width"].get<double>() * scale)));
    const int h =
        std::max(1, static_cast<int>(std::lround(sprite["height"].get<double>() * scale)));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (s == nullptr) std::cerr << "contact_sheet: " << path << ": " << IMG_GetError() << "\n";
    return s;
}

void Blit(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    SDL_Rect r{x, y, src->w, src->h};
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(src, nullptr, dst, &r);
}

void Checker(SDL_Surface* sheet, int x, int y, int size, Uint32 bg) {
    const Uint8 r = bg >> 16, g = (bg >> 8) & 0xff, b = bg & 0xff;
    for (int i = 0; i < size; i += 16)
        for (int j = 0; j < size; j += 16) {
            const bool dark = ((i + j) / 16) % 2 == 0;
            const int d = dark ? 0 : 14;
            SDL_Rect rect{x + i, y + j, std::min(16, size - i), std::min(16, size - j)};
            SDL_FillRect(sheet, &rect,
                         SDL_MapRGB(sheet->format, std::max(0, r - d), std::max(0, g - d),
                                    std::max(0, b - d)));
        }
}

SDL_Surface* NewSheet(int cols, int rows, int cell) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, cols * cell, rows * cell, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 60, 60, 70));
    return s;
}

// Every sprite of the chosen folders, each scaled to fit its cell.
SDL_Surface* FolderSheet(const Options& o, const Json& index) {
    std::vector<const Json*> cells;
    std::vector<int> rowStarts;
    int rows = 0;
    for (const auto& [path, pick] : o.folders) {
        if (!index["folders"].contains(path)) {
            std::cerr << "contact_sheet: no folder " << path << " in the index\n";
            continue;
        }
        const Json& list = index["folders"][path];
        std::vector<const Json*> chosen;
        for (size_t i = 0; i < list.size(); ++i)
            if (pick.empty() ||
                std::find(pick.begin(), pick.end(), static_cast<int>(i)) != pick.end())
                chosen.push_back(&list[i]);
        // Each folder starts on a new row.
        while (cells.size() % o.cols != 0) cells.push_back(nullptr);
        for (const Json* j : chosen) cells.push_back(j);
        rows = static_cast<int>((cells.size() + o.cols - 1) / o.cols);
    }
    SDL_Surface* sheet = NewSheet(o.cols, std::max(rows, 1), o.cell);
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] == nullptr) continue;
        const int x = static_cast<int>(i % o.cols) * o.cell,
                  y = static_cast<int>(i / o.cols) * o.cell;
        Checker(sheet, x + 2, y + 2, o.cell - 4, o.bg);
        const Json& s = *cells[i];
        const double fit =
            (o.cell - 12) / std::max(s["width"].get<double>(), s["height"].get<double>());
        if (SDL_Surface* pic = LoadSprite(o, s, fit)) {
            Blit(pic, sheet, x + (o.cell - pic->w) / 2, y + (o.cell - pic->h) / 2);
            SDL_FreeSurface(pic);
        }
    }
    return sheet;
}

struct Placement {
    const Json* sprite;
    double x, y;  // world units, y up, from the figure's root
    double flip;  // -1 mirrors horizontally (not used for the rigs, kept for zombies' eyes)
};

// Draws parts back to front with their pivots on the rig points; root at the cell's ground.
void DrawFigure(const Options& o, SDL_Surface* sheet, int cx, int groundY, double ppu,
                std::vector<Placement> parts) {
    for (const Placement& p : parts) {
        SDL_Surface* pic = LoadSprite(o, *p.sprite, ppu / 100.0);
        if (pic == nullptr) continue;
        const double px = (*p.sprite)["pivot"][0].get<double>() * ppu / 100.0;
        const double py = (*p.sprite)["pivot"][1].get<double>() * ppu / 100.0;
        Blit(pic, sheet, static_cast<int>(std::lround(cx + p.x * ppu - px)),
             static_cast<int>(std::lround(groundY - p.y * ppu - py)));
        SDL_FreeSurface(pic);
    }
}

SDL_Surface* PlayersSheet(const Options& o, const Json& index) {
    const Json& chars = index["info"]["characters"];
    const Json& rig = index["info"]["rigs"]["player"];
    const int rows = static_cast<int>((chars.size() + o.cols - 1) / o.cols);
    SDL_Surface* sheet = NewSheet(o.cols, rows, o.cell);
    const double ppu = o.cell / 2.6;
    for (size_t i = 0; i < chars.size(); ++i) {
        const int x = static_cast<int>(i % o.cols) * o.cell,
                  y = static_cast<int>(i / o.cols) * o.cell;
        Checker(sheet, x + 2, y + 2, o.cell - 4, o.bg);
        const Json& set = index["folders"][chars[i]["folder"].get<std::string>()];
        std::vector<Placement> parts;
        for (const Json& part : rig["parts"])
            parts.push_back({&set[part["sprite"].get<int>()], part["at"][0].get<double>(),
                             part["at"][1].get<double>(), 1});
        DrawFigure(o, sheet, x + o.cell / 2, y + o.cell - 10, ppu, parts);
    }
    return sheet;
}

SDL_Surface* ZombiesSheet(const Options& o, const Json& index) {
    const Json& rig = index["info"]["rigs"]["zombie"];
    const char* heads[3] = {"Zombies/ZombieHeads", "Zombies/ZombieHeads2", "Zombies/ZombieHeads3"};
    std::mt19937 rng(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    SDL_Surface* sheet = NewSheet(o.zombies, 3, o.cell);
    const double ppu = o.cell / 2.6;
    for (int theme = 0; theme < 3; ++theme) {
        for (int i = 0; i < o.zombies; ++i) {
            const int x = i * o.cell, y = theme * o.cell;
            Checker(sheet, x + 2, y + 2, o.cell - 4, o.bg);
            // The game's dressing: head 0..8, body set 1..12, torso 0..2, arms 3..6, legs 7 or 8.
            const Json& head = index["folders"][heads[theme]][pick(0, 8)];
            const std::string bodyPath =
                "Zombies/Zombies" + std::to_string(theme + 1) + "-" + std::to_string(i % 12 + 1);
            const Json& body = index["folders"][bodyPath];
            const Json& eyes = index["folders"]["Zombies/ZombieEyes"][pick(0, 3)];
            const Json& mouth = index["folders"]["Zombies/ZombieMouths"][pick(0, 8)];
            const int torso = pick(0, 2), arm1 = pick(3, 6), arm2 = pick(3, 6);
            const int leg1 = pick(1, 9) >= 8 ? 8 : 7, leg2 = pick(1, 9) >= 8 ? 8 : 7;
            std::vector<Placement> parts;
            for (const Json& part : rig["parts"]) {
                const std::string role = part["role"];
                const Json* s = nullptr;
                if (role == "head")
                    s = &head;
                else if (role == "eyes")
                    s = &eyes;
                else if (role == "mouth")
                    s = &mouth;
                else if (role == "torso")
                    s = &body[torso];
                else if (role == "arm_back")
                    s = &body[arm1];
                else if (role == "arm_front")
                    s = &body[arm2];
                else if (role == "leg_back")
                    s = &body[leg1];
                else if (role == "leg_front")
                    s = &body[leg2];
                if (s != nullptr)
                    parts.push_back(
                        {s, part["at"][0].get<double>(), part["at"][1].get<double>(), 1});
            }
            DrawFigure(o, sheet, x + o.cell / 2, y + o.cell - 10, ppu, parts);
        }
    }
    return sheet;
}

// Each map's layers stacked as the battle shows them: sky, far, near, ground tiles, a platform.
SDL_Surface* MapsSheet(const Options& o, const Json& index) {
    const int w = 480, h = 270, cols = 2;
    std::vector<std::string> maps;
    for (int i = 1; index["folders"].contains("Maps/Map" + std::to_string(i)); ++i)
        maps.push_back("Maps/Map" + std::to_string(i));
    const int rows = static_cast<int>((maps.size() + cols - 1) / cols);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, cols * (w + 8), std::max(1, rows) * (h + 8), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 40, 40, 48));
    const double k = 0.2;  // 2400 px far layer across the cell
    for (size_t m = 0; m < maps.size(); ++m) {
        const Json& layers = index["folders"][maps[m]];
        SDL_Surface* cell = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        const int groundY = h - 36;
        if (SDL_Surface* sky = LoadSprite(o, layers[0], w / layers[0]["width"].get<double>())) {
            Blit(sky, cell, 0, 0);
            SDL_FreeSurface(sky);
        }
        for (int l = 1; l <= 2; ++l)
            if (SDL_Surface* pic = LoadSprite(o, layers[l], k)) {
                Blit(pic, cell, 0, groundY + 8 - pic->h);
                SDL_FreeSurface(pic);
            }
        if (SDL_Surface* g = LoadSprite(o, layers[3], k)) {
            for (int x = 0; x < w; x += g->w) Blit(g, cell, x, groundY - static_cast<int>(30 * k));
            SDL_FreeSurface(g);
        }
        if (SDL_Surface* pl = LoadSprite(o, layers[4], k * 1.5)) {
            Blit(pl, cell, w / 2 - pl->w / 2, groundY - 90);
            SDL_FreeSurface(pl);
        }
        Blit(cell, sheet, static_cast<int>(m % cols) * (w + 8) + 4,
             static_cast<int>(m / cols) * (h + 8) + 4);
        SDL_FreeSurface(cell);
    }
    return sheet;
}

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

int main(int argc, char** argv) {
    Options o;
    std::vector<int> pick;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--assets")
            o.assets = next();
        else if (a == "--out")
            o.out = next();
        else if (a == "--cell")
            o.cell = std::max(32, std::atoi(next().c_str()));
        else if (a == "--cols")
            o.cols = std::max(1, std::atoi(next().c_str()));
        else if (a == "--bg")
            o.bg = static_cast<Uint32>(std::strtoul(next().c_str(), nullptr, 16));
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
    const Json index = Json::parse(in, nullptr, false);
    if (index.is_discarded()) {
        std::cerr << "contact_sheet: catalogue.json does not parse\n";
        return 1;
    }
    if (IMG_Init(IMG_INIT_PNG) == 0) std::cerr << "contact_sheet: " << IMG_GetError() << "\n";
    SDL_Surface* sheet = o.players       ? PlayersSheet(o, index)
                         : o.maps        ? MapsSheet(o, index)
                         : o.zombies > 0 ? ZombiesSheet(o, index)
                                         : FolderSheet(o, index);
    const int rc = IMG_SavePNG(sheet, o.out.c_str()) == 0 ? 0 : 1;
    if (rc != 0) std::cerr << "contact_sheet: " << IMG_GetError() << "\n";
    SDL_FreeSurface(sheet);
    IMG_Quit();
    return rc;
}
