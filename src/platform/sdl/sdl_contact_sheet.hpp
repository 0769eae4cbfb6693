#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace grim {

class Sprite;
class SdlSheet;

// A review picture of sprite sets: each set is a block of cells under a label, every cell
// one sprite scaled to fit on a chequer backdrop with its index in the corner. Blocks flow
// left to right in rows, in the order given.
class SdlContactSheet {
  public:
    struct Group {
        std::string label;                   // resource path, as the game asks for it
        std::vector<const Sprite*> sprites;  // a null entry shows as a missing cell
        std::vector<int> numbers;            // index shown in each cell; empty: 0, 1, 2...
        bool flagged = false;                // label drawn in the fault colour
    };
    struct Layout {
        int cell = 112;     // cell side in pixels
        int columns = 24;   // cells across the sheet
        std::string title;  // line above the blocks; empty for none
        bool labels = true;
    };
    struct Result {
        int drawn = 0;
        int failed = 0;  // missing or not decodable
        std::string firstFailure;
    };

    // Draws the groups into `sheet` (sized to fit). False with `error` when no sheet can be
    // made or the labels have no font; cells that fail are counted in `result`.
    static bool Render(const std::vector<Group>& groups, const Layout& layout, SdlSheet& sheet,
                       Result& result, std::string& error);

    // Every folder named by the sprite index (catalogue.json) of each resource root, in the
    // index's order, loaded through Resources as the game loads it. A folder with fewer or
    // more sprites than the index lists is flagged. False when no root has an index.
    static bool CatalogueGroups(std::vector<Group>& groups, std::string& error);

    // The command line's --contact-sheet FILE: the whole catalogue into one PNG. Returns the
    // exit code (0, or 1 after one line on `err`). Meant to end the process: it turns the log's
    // echo off so that the resource loader's lines do not join that one line.
    static int Run(const std::string& file);
    static int Run(const std::string& file, std::ostream& out, std::ostream& err);
};

}  // namespace grim
