#pragma once

#include <array>
#include <string>
#include <vector>

#include "progress/game_data.hpp"

namespace grim {

// The rules a progress record keeps whatever the player does, checked by the career bot after
// every step: nothing is equipped that is not owned, nothing is fitted beyond the mounts and
// slots the levels open (nor an attachment a defence kind is not offered), no count drops
// below zero, unopened chests change only by grants and openings, best results never get
// worse, and nothing bought or won (camouflages, attachments, characters, totems, upgrades,
// used redeem codes) is lost. A fault names its row.
class RecordInvariants {
public:
    struct Fault {
        std::string row;     // the table's row, e.g. "weapon attachments within mounts"
        std::string detail;  // which item and its numbers
        explicit operator bool() const { return !row.empty(); }
    };

    // The rows of the table, in the order they are checked.
    static const std::vector<std::string>& Rows();

    // The rows that look at one record alone.
    static Fault CheckRecord(const GameData& d);

    // Starts watching from `first` (checked alone).
    Fault Start(const GameData& first);
    // The record after the next step, in which the bot opened `opened` chests by kind.
    Fault Step(const GameData& now, const std::array<int, 3>& opened = {0, 0, 0});

    // Chests granted and opened since Start, by kind.
    const std::array<int, 3>& granted() const { return granted_; }
    const std::array<int, 3>& opened() const { return opened_; }

private:
    Fault Kept(const GameData& now) const;

    GameData last_;
    GameData first_;
    std::array<int, 3> granted_{};
    std::array<int, 3> opened_{};
};

}  // namespace grim
