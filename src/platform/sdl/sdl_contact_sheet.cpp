/*
 * Lays out groups of sprites as labelled blocks on one large picture and reports what could not be
 * drawn. Run drives it all: CatalogueGroups reads the indexes and loads the sprites, Render
 * measures and draws, and the sheet is then saved as PNG. Render works in two passes, because the
 * sheet's height is known only after every block has its place. Setup errors stop the work, while
 * a sprite that fails costs only its own cell and is counted in Result.
 */
#include "platform/sdl/sdl_contact_sheet.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/system/log.hpp"
#include "platform/system/resources.hpp"
#include "platform/sdl/sdl_context.hpp"
#include "platform/sdl/sdl_sheet.hpp"
#include "platform/render/sprite.hpp"

namespace grim {

namespace {
constexpr Color kBackground{0.16f, 0.17f, 0.20f, 1};
constexpr Color kCellBase{0.85f, 0.86f, 0.89f, 1};
constexpr Color kLabel{0.93f, 0.94f, 0.96f, 1};
constexpr Color kFault{1.0f, 0.36f, 0.32f, 1};
constexpr Color kNumber{0.25f, 0.27f, 0.32f, 1};
constexpr Color kMissing{0.75f, 0.18f, 0.16f, 1};
constexpr int kMargin = 12;
constexpr int kGap = 14;  // between blocks
constexpr int kLabelPx = 15;
constexpr int kNumberPx = 11;
constexpr int kTitlePx = 20;

// The place of one group on the sheet, in pixels. `group` points into the caller's vector, which
// must stay unchanged until drawing is done.
struct Block {
    const SdlContactSheet::Group* group;
    int x = 0, y = 0, w = 0, h = 0;
    int labelH = 0;
    int cols = 1;
};

std::string LabelOf(const SdlContactSheet::Group& g) {
    return g.label + "  (" + std::to_string(g.sprites.size()) + ")";
}

// Draws one cell and counts it as drawn or failed. A null sprite, one without a size and one that
// will not decode all end as a red cell, and the number is drawn last so that it stays readable on
// top.
void DrawCell(SdlSheet& sheet, const Sprite* s, int number, int x, int y, int cell,
              SdlContactSheet::Result& result) {
    sheet.Checker(x + 2, y + 2, cell - 4, cell - 4, kCellBase);
    std::string error;
    bool ok = false;
    if (s && s->pixelSize.x > 0 && s->pixelSize.y > 0) {
        // Fit the longer side; the picture keeps its proportions.
        const float room = static_cast<float>(cell - 18);
        // With a cell of 112 the room is 94, so a 200 x 100 picture gets scale 0.47 and becomes 94
        // x 47. Very thin pictures keep at least one pixel each way.
        const float scale = room / std::max(s->pixelSize.x, s->pixelSize.y);
        const int w = std::max(1, static_cast<int>(std::lround(s->pixelSize.x * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(s->pixelSize.y * scale)));
        ok = sheet.DrawSprite(*s, scale, x + (cell - w) / 2, y + 4 + (cell - h) / 2, error);
    } else {
        error = s ? "no size" : "missing";
    }
    if (ok) {
        ++result.drawn;
    } else {
        sheet.Fill(x + 2, y + 2, cell - 4, cell - 4, kMissing);
        // The old count is tested, so only the first failure leaves its text.
        if (result.failed++ == 0)
            result.firstFailure =
                (s ? s->file : std::string("a missing sprite")) + " (" + error + ")";
    }
    sheet.DrawText(std::to_string(number), x + 5, y + 3, kNumberPx, ok ? kNumber : kLabel);
}
}  // namespace

bool SdlContactSheet::Render(const std::vector<Group>& groups, const Layout& layout,
                             SdlSheet& sheet, Result& result, std::string& error) {
    result = {};
    // The lower limits keep the insets in DrawCell positive (32 - 18 leaves 14) and the column
    // count above zero for the divisions below.
    const int cell = std::max(32, layout.cell);
    const int columns = std::max(1, layout.columns);
    const int width = kMargin * 2 + columns * cell;
    int titleH = 0, labelH = 0, tw = 0;
    if (!layout.title.empty() && !sheet.TextSize(layout.title, kTitlePx, true, tw, titleH)) {
        error = "no font for the labels (DejaVu Sans, package fonts-dejavu-core)";
        return false;
    }
    // One measured height serves all labels, so blocks in a row start their cells at the same
    // level; "Ag" reaches both above and below the letters' middle.
    if (layout.labels && !sheet.TextSize("Ag", kLabelPx, true, tw, labelH)) {
        error = "no font for the labels (DejaVu Sans, package fonts-dejavu-core)";
        return false;
    }

    // Rows of blocks, each as wide as its cells or its label, whichever is wider.
    std::vector<Block> blocks;
    int x = kMargin, y = kMargin + (titleH > 0 ? titleH + kGap : 0), rowH = 0;
    for (const Group& g : groups) {
        Block b;
        b.group = &g;
        // An empty group still takes one cell, which later shows as missing.
        const int n = std::max<int>(1, static_cast<int>(g.sprites.size()));
        b.cols = std::min(n, columns);
        // Rounds up: 50 sprites in 24 columns need (50 + 23) / 24 = 3 rows.
        const int rows = (n + b.cols - 1) / b.cols;
        int lw = 0, lh = 0;
        if (layout.labels) sheet.TextSize(LabelOf(g), kLabelPx, true, lw, lh);
        b.labelH = layout.labels ? labelH + 4 : 0;
        // A long label may widen its block, but no further than the sheet's full row of cells, so
        // every block fits a row of its own.
        b.w = std::min(columns * cell, std::max(b.cols * cell, lw + 6));
        b.h = b.labelH + rows * cell;
        // The first test keeps a block that starts a row from wrapping again. A new row starts
        // below the tallest block of the row before.
        if (x > kMargin && x + b.w > width - kMargin) {
            x = kMargin;
            y += rowH + kGap;
            rowH = 0;
        }
        b.x = x;
        b.y = y;
        x += b.w + kGap;
        rowH = std::max(rowH, b.h);
        blocks.push_back(b);
    }
    // The last row is not yet part of y, so its height is added here. Without groups rowH is 0 and
    // only title and margins remain.
    const int height = y + rowH + kMargin;
    if (!sheet.Reset(width, height, kBackground)) {
        error =
            "no room for a " + std::to_string(width) + " x " + std::to_string(height) + " picture";
        return false;
    }
    if (titleH > 0) sheet.DrawText(layout.title, kMargin, kMargin, kTitlePx, kLabel, true);
    for (const Block& b : blocks) {
        const Group& g = *b.group;
        if (layout.labels)
            sheet.DrawText(LabelOf(g), b.x + 2, b.y, kLabelPx, g.flagged ? kFault : kLabel, true);
        for (size_t i = 0; i < g.sprites.size(); ++i) {
            const int col = static_cast<int>(i) % b.cols, row = static_cast<int>(i) / b.cols;
            // Cells beyond the end of `numbers` fall back to their own position in the group.
            const int number = i < g.numbers.size() ? g.numbers[i] : static_cast<int>(i);
            DrawCell(sheet, g.sprites[i], number, b.x + col * cell, b.y + b.labelH + row * cell,
                     cell, result);
        }
        if (g.sprites.empty()) {
            DrawCell(sheet, nullptr, 0, b.x, b.y + b.labelH, cell, result);
        }
    }
    return true;
}

bool SdlContactSheet::CatalogueGroups(std::vector<Group>& groups, std::string& error) {
    groups.clear();
    std::set<std::string> seen;
    bool anyIndex = false;
    for (const std::filesystem::path& root : Resources::Roots()) {
        std::ifstream in(root / "catalogue.json");
        // A root without an index is passed over; it is an error only if no root has one.
        if (!in) continue;
        // Ordered: the index lists its folders in the order the art was made.
        const nlohmann::ordered_json index = nlohmann::ordered_json::parse(in, nullptr, false);
        // Parsing was told not to throw, so broken JSON arrives as a discarded value and fails
        // is_object here.
        if (!index.is_object() || !index.contains("folders") || !index["folders"].is_object()) {
            error = (root / "catalogue.json").string() + " is not a sprite index";
            return false;
        }
        anyIndex = true;
        for (const auto& [folder, list] : index["folders"].items()) {
            // A folder named by several roots is taken once, from the first root that lists it;
            // loading goes by folder name, not by root.
            if (!seen.insert(folder).second) continue;
            Group g;
            g.label = folder;
            g.sprites = Resources::LoadAllSprites(folder);
            // The index entry serves only as a count to compare with; an entry that is not a list
            // flags the group as well.
            g.flagged = !list.is_array() || list.size() != g.sprites.size();
            groups.push_back(std::move(g));
        }
    }
    if (!anyIndex) {
        std::string roots;
        for (const auto& r : Resources::Roots()) roots += (roots.empty() ? "" : ", ") + r.string();
        error =
            "no sprite index (catalogue.json) under " + roots + " (build the grim_assets target)";
        return false;
    }
    return true;
}

int SdlContactSheet::Run(const std::string& file) {
    return Run(file, std::cout, std::cerr);
}

int SdlContactSheet::Run(const std::string& file, std::ostream& out, std::ostream& err) {
    // This command reports in one line of its own; the resource log stays in memory.
    Log::SetEcho(false);
    // No video is asked for: the sheet is made without a window.
    SdlContext sdl(false);
    std::string error;
    std::vector<Group> groups;
    if (!CatalogueGroups(groups, error)) {
        err << "grimstake: contact sheet: " << error << "\n";
        return 1;
    }
    size_t sprites = 0, flagged = 0;
    for (const Group& g : groups) {
        sprites += g.sprites.size();
        flagged += g.flagged ? 1 : 0;
    }
    Layout layout;
    layout.title = "Sprite catalogue: " + std::to_string(groups.size()) + " sets, " +
                   std::to_string(sprites) + " sprites";
    SdlSheet sheet;
    Result result;
    if (!SdlContactSheet::Render(groups, layout, sheet, result, error)) {
        err << "grimstake: contact sheet: " << error << "\n";
        return 1;
    }
    if (!sheet.SavePng(file, error)) {
        err << "grimstake: contact sheet not written to " << file << ": " << error << "\n";
        return 1;
    }
    // The PNG is already written at this point, so the red cells can be looked at even though the
    // exit code is 1.
    if (result.failed > 0) {
        err << "grimstake: contact sheet " << file << ": " << result.failed << " of "
            << result.drawn + result.failed << " sprites could not be drawn, first "
            << result.firstFailure << "\n";
        return 1;
    }
    // Reached only when every cell was drawn, so failed sprites take precedence over wrong counts
    // and `err` gets a single line.
    if (flagged > 0) {
        err << "grimstake: contact sheet " << file << ": " << flagged
            << " sets hold another number of sprites than the index lists (labels in red)\n";
        return 1;
    }
    out << "Contact sheet " << file << ": " << groups.size() << " sets, " << sprites
        << " sprites\n";
    return 0;
}

}  // namespace grim
