#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "progress/nrbf_format.hpp"

namespace grim {

// Reads one MS-NRBF message into a table of objects by id. It accepts every record of the
// published format except remoting method calls, in any order the format allows, and stops
// at MessageEnd (bytes after it are never looked at). The input is untrusted: every count
// and length is checked against the bytes that are left before anything is allocated, nesting
// is bounded, and a fault is reported as a message with its byte offset, never a crash.
class NrbfReader {
public:
    struct Value {
        enum class Kind : uint8_t { Null, Primitive, Reference };
        Kind kind = Kind::Null;
        nrbf::PrimitiveType type = nrbf::PrimitiveType::Null;
        uint64_t bits = 0;  // a fixed-size primitive, zero-extended
        std::string text;   // Char, Decimal and String primitives
        int32_t id = 0;     // the object a Reference names
    };

    struct MemberType {
        nrbf::BinaryType type = nrbf::BinaryType::Object;
        nrbf::PrimitiveType primitive = nrbf::PrimitiveType::Null;  // Primitive, PrimitiveArray
        std::string className;                                      // SystemClass, Class
        int32_t libraryId = 0;                                      // Class
    };

    struct ClassInfo {
        std::string name;
        std::vector<std::string> memberNames;
        std::vector<MemberType> memberTypes;  // empty for the records without types
        int32_t libraryId = 0;                // 0 for system classes
    };

    struct Object {
        enum class Kind : uint8_t { Class, Array, String };
        Kind kind = Kind::Class;
        // Class
        std::shared_ptr<const ClassInfo> classInfo;
        std::vector<Value> members;
        // Array (ArraySingle* records read as Single arrays of rank 1)
        nrbf::BinaryArrayType arrayType = nrbf::BinaryArrayType::Single;
        std::vector<int32_t> lengths;
        std::vector<int32_t> lowerBounds;
        MemberType elementType;
        // Elements of a fixed-size primitive type, as they stand in the file.
        std::vector<uint8_t> packed;
        // Any other elements, by flat index; nulls are left out.
        std::vector<std::pair<int64_t, Value>> elements;
        // String
        std::string text;

        // Number of elements of an array (product of its lengths).
        int64_t Count() const;
    };

    struct Message {
        int32_t rootId = 0;
        std::unordered_map<int32_t, Object> objects;
        std::unordered_map<int32_t, std::string> libraries;
        size_t endOffset = 0;  // bytes up to and including MessageEnd

        // The object a value refers to, or nullptr (a null value, a primitive, an unknown id).
        const Object* Resolve(const Value& v) const;
    };

    // Reads the message at the start of `bytes`. False with `error` set when it is not a
    // complete, well-formed message.
    static bool Read(std::span<const uint8_t> bytes, Message& out, std::string& error);

private:
    explicit NrbfReader(std::span<const uint8_t> bytes, Message& out) : in_(bytes), msg_(out) {}

    bool Fail(std::string what);
    size_t Left() const { return in_.size() - pos_; }
    bool Need(uint64_t n, const char* what);
    bool U8(uint8_t& v);
    bool I32(int32_t& v);
    bool Fixed(int bytes, uint64_t& v);
    bool String(std::string& s);
    bool Count(int32_t& n, uint64_t minBytesEach, const char* what);

    bool ReadAll();
    bool ReadHeader();
    bool ReadLibrary();
    // Reads one record that stands for a value (of a member or an array element). Library
    // records in front of it are taken on the way. `nulls` receives the count of an
    // ObjectNullMultiple record, which only array elements may use (nullptr elsewhere).
    bool ReadValueRecord(Value& v, int32_t* nulls, int depth);
    bool ReadObjectRecord(nrbf::RecordType t, int32_t& id, int depth);
    static bool IsObjectRecord(nrbf::RecordType t);
    bool ReadClass(nrbf::RecordType t, int32_t& id, int depth);
    bool ReadClassInfo(ClassInfo& info, int32_t& id);
    bool ReadMemberType(nrbf::BinaryType t, MemberType& mt);
    bool ReadArray(nrbf::RecordType t, int32_t& id, int depth);
    bool ReadElements(Object& a, int depth);
    bool ReadPrimitive(nrbf::PrimitiveType t, Value& v);
    bool ReadChar(std::string& s);
    bool ClaimId(int32_t id);
    bool CheckReferences();

    static constexpr int kMaxDepth = 64;

    std::span<const uint8_t> in_;
    size_t pos_ = 0;
    Message& msg_;
    std::unordered_map<int32_t, std::shared_ptr<const ClassInfo>> classes_;
    std::unordered_set<int32_t> ids_;
    std::string error_;
};

}  // namespace grim
