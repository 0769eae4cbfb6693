#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "progress/nrbf_format.hpp"

namespace grim {

// Appends the building blocks of an MS-NRBF message to a byte buffer: little-endian
// integers, length-prefixed strings and the fixed record headers. It knows nothing of
// what the records mean; the save codec (and tests that build odd messages) decide that.
class NrbfWriter {
public:
    explicit NrbfWriter(std::vector<uint8_t>& out) : out_(out) {}

    void U8(uint8_t v) { out_.push_back(v); }
    void Bool(bool v) { out_.push_back(v ? 1 : 0); }
    void I32(int32_t v) { Le(static_cast<uint32_t>(v), 4); }
    void U64(uint64_t v) { Le(v, 8); }
    void Record(nrbf::RecordType t) { U8(static_cast<uint8_t>(t)); }
    void Type(nrbf::BinaryType t) { U8(static_cast<uint8_t>(t)); }
    void Type(nrbf::PrimitiveType t) { U8(static_cast<uint8_t>(t)); }
    void Bytes(const void* data, size_t n);
    // A LengthPrefixedString: the UTF-8 byte count as a 7-bit varint, then the bytes.
    void String(std::string_view s);

    // Whole small records.
    void Header(int32_t rootId);  // serialization header, header id -1, version 1.0
    void Library(int32_t id, std::string_view name);
    void Reference(int32_t id);  // MemberReference
    void MessageEnd() { Record(nrbf::RecordType::MessageEnd); }

    // Bytes of the length prefix that String() writes for a text of n bytes.
    static size_t PrefixSize(size_t n);

private:
    void Le(uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    std::vector<uint8_t>& out_;
};

}  // namespace grim
