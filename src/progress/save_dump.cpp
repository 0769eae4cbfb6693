/*
 * Reads one file, decodes it and prints the record as JSON, or writes a single line to `err` and
 * gives exit code 1. The stream parameters let a caller capture both outputs, while the short
 * overload binds them to the standard streams.
 */
#include "progress/save_dump.hpp"

#include <cstdint>
#include <iostream>
#include <vector>

#include "platform/system/log.hpp"
#include "progress/game_data_json.hpp"
#include "progress/save_codec.hpp"
#include "progress/save_system.hpp"

namespace grim {

int SaveDump::Run(const std::string& file) {
    return Run(file, std::cout, std::cerr);
}

int SaveDump::Run(const std::string& file, std::ostream& out, std::ostream& err) {
    // The file's name and what it holds reach the terminal escaped, as in the log.
    const std::string name = Log::Printable(file);
    std::vector<uint8_t> bytes;
    std::string error;
    // Nothing is moved aside here, unlike in LoadData, so a dump leaves an unusable file under its
    // name.
    if (!SaveSystem::ReadFile(file, bytes, error)) {
        err << "grimstake: cannot read " << name << ": " << error << "\n";
        return 1;
    }
    const SaveCodec::Result r = SaveCodec::Decode(bytes);
    switch (r.status) {
        case SaveCodec::Status::Ok:
            out << GameDataJson::Format(r.data);
            return 0;
        case SaveCodec::Status::OtherClass:
            err << "grimstake: " << name << " is not a save file: it holds "
                << Log::Printable(r.detail) << ", not a GameData\n";
            return 1;
        case SaveCodec::Status::Damaged:
            err << "grimstake: " << name << " is not a readable save file: "
                << Log::Printable(r.detail) << "\n";
            return 1;
    }
    // Reached only by a status outside the three enumerators, which counts as failure too.
    return 1;
}

}  // namespace grim
