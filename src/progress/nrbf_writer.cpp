/*
 * Appends to a buffer owned by the caller, so the order of calls is the order of the bytes, and
 * nothing written is revisited.
 */
#include "progress/nrbf_writer.hpp"

namespace grim {

void NrbfWriter::Bytes(const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    out_.insert(out_.end(), p, p + n);
}

void NrbfWriter::String(std::string_view s) {
    size_t n = s.size();
    // A length of 300 gives AC 02; an empty text still writes one 0 byte.
    do {
        uint8_t b = n & 0x7f;
        n >>= 7;
        if (n) b |= 0x80;
        U8(b);
    } while (n);
    Bytes(s.data(), s.size());
}

// Must agree with String(): 127 gives 1, 128 gives 2.
size_t NrbfWriter::PrefixSize(size_t n) {
    size_t prefix = 1;
    while (n >= 0x80) {
        n >>= 7;
        ++prefix;
    }
    return prefix;
}

void NrbfWriter::Header(int32_t rootId) {
    Record(nrbf::RecordType::SerializedStreamHeader);
    I32(rootId);
    I32(-1);
    I32(1);
    I32(0);
}

void NrbfWriter::Library(int32_t id, std::string_view name) {
    Record(nrbf::RecordType::BinaryLibrary);
    I32(id);
    String(name);
}

void NrbfWriter::Reference(int32_t id) {
    Record(nrbf::RecordType::MemberReference);
    I32(id);
}

}  // namespace grim
