#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "progress/game_data.hpp"

namespace grim {

// GameData <-> the bytes of the save file, an MS-NRBF message.
//
// Encoding writes exactly what the platform's binary serialiser writes for the record: the
// header (root 1), the library record (id 2), the root class with members and types (id 1)
// naming the 57 members, the inline values with a member reference for each array (ids 3, 4,
// ... in member order), then one array record per array in member order (ArraySinglePrimitive
// for one dimension, a rectangular BinaryArray of Boolean for two), then MessageEnd. Every
// save of one library name has the same size.
//
// Decoding reads any well-formed message whose root is a class "GameData" holding these
// members: records in any order, references resolved by id, any library name, members matched
// by name, a null array member read as all zeros, arrays of another length copied over the
// common part. Extra members are ignored.
class SaveCodec {
public:
    static constexpr const char* kClassName = "GameData";
    static constexpr int32_t kRootId = 1;
    static constexpr int32_t kLibraryId = 2;

    enum class Status { Ok, OtherClass, Damaged };
    struct Result {
        Status status = Status::Damaged;
        GameData data;
        std::string detail;  // what is wrong, for a log line
    };

    static std::vector<uint8_t> Encode(const GameData& d, std::string_view libraryName);
    static std::vector<uint8_t> Encode(const GameData& d);  // the build's library name
    static Result Decode(std::span<const uint8_t> bytes);

    // Bytes of an encoded record besides the library name and its length prefix.
    static constexpr size_t kFixedBytes = 3419;
    // Size of every encoded record for a library name.
    static size_t EncodedSize(std::string_view libraryName);
};

}  // namespace grim
