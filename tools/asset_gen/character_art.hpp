// The 32 playable characters: seven sprites each under "Players/<folder>", in the order the
// game's dressing uses them: 0 head, 1 eyes, 2 leg (drawn twice), 3 torso, 4 back arm,
// 5 front arm, 6 hair or headwear. Characters face left. Eyes are dark shapes because the
// battle tints them black (and white or coloured while an ability runs); "Avatar" holds the
// white eyes shown under such a colour.
#pragma once

#include "asset_catalogue.hpp"

namespace grim::art {

class CharacterArt {
  public:
    static constexpr int kCharacterCount = 32;
    static const char* Folder(int character);
    static const char* DisplayName(int character);

    void Generate(AssetCatalogue& catalogue) const;
    // Where each part sits on the standing figure, for the templates and the contact sheet.
    static nlohmann::ordered_json Rig();

  private:
    void GenerateCharacter(AssetCatalogue& catalogue, int character) const;
};

}  // namespace grim::art
