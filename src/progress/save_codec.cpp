/*
 * Turns GameData into a serialized class record and back. Both directions walk the fields with
 * GameData::ForEachMember, and a field's C++ type picks its file type through Member<T> and its
 * overload of WriteScalar, WriteArray or MemberReader::Read. Encode writes the root object with
 * references in place of arrays, then the arrays themselves. Decode lets NrbfReader build the
 * object table, checks the root's class and matches fields by name, so their order in the file
 * does not matter. A new kind of field needs a Member specialization and overloads for writing and
 * reading.
 */
#include "progress/save_codec.hpp"

#include <algorithm>
#include <type_traits>
#include <unordered_map>

#include "grim/settings.hpp"
#include "progress/nrbf_reader.hpp"
#include "progress/nrbf_writer.hpp"

namespace grim {

using nrbf::BinaryArrayType;
using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

namespace {

// What each C++ field type is in the file.
template <BinaryType B, PrimitiveType P>
struct MemberKind {
    static constexpr BinaryType kBinary = B;
    static constexpr PrimitiveType kPrimitive = P;
};
// The primary template has no body, so a field type without a specialization below stops the
// build.
template <class T>
struct Member;
template <>
struct Member<int32_t> : MemberKind<BinaryType::Primitive, PrimitiveType::Int32> {};
template <>
struct Member<bool> : MemberKind<BinaryType::Primitive, PrimitiveType::Boolean> {};
template <>
struct Member<uint64_t> : MemberKind<BinaryType::Primitive, PrimitiveType::UInt64> {};
template <>
struct Member<DateTime> : MemberKind<BinaryType::Primitive, PrimitiveType::DateTime> {};
template <class E, size_t N>
struct Member<std::array<E, N>> : MemberKind<BinaryType::PrimitiveArray, Member<E>::kPrimitive> {};
// A grid is announced by a type name (SystemClass) instead of a primitive type byte, and Encode
// branches on that.
template <size_t R, size_t C>
struct Member<BoolGrid<R, C>> : MemberKind<BinaryType::SystemClass, PrimitiveType::Boolean> {};

// True for whatever Encode writes as a separate object behind a reference, grids included.
template <class T>
constexpr bool kIsArray = Member<T>::kBinary != BinaryType::Primitive;

void WriteScalar(NrbfWriter& w, int32_t v) {
    w.I32(v);
}
void WriteScalar(NrbfWriter& w, bool v) {
    w.Bool(v);
}
void WriteScalar(NrbfWriter& w, uint64_t v) {
    w.U64(v);
}
void WriteScalar(NrbfWriter& w, DateTime v) {
    w.U64(v.Bits());
}

template <class E, size_t N>
void WriteArray(NrbfWriter& w, int32_t id, const std::array<E, N>& a) {
    w.Record(RecordType::ArraySinglePrimitive);
    w.I32(id);
    w.I32(static_cast<int32_t>(N));
    w.Type(Member<E>::kPrimitive);
    for (const E& e : a) WriteScalar(w, e);
}

// Cells go row by row, so cell (r, c) stands at r * C + c; the grid overload of MemberReader::Read
// relies on this order.
template <size_t R, size_t C>
void WriteArray(NrbfWriter& w, int32_t id, const BoolGrid<R, C>& g) {
    w.Record(RecordType::BinaryArray);
    w.I32(id);
    w.U8(static_cast<uint8_t>(BinaryArrayType::Rectangular));
    w.I32(2);
    w.I32(static_cast<int32_t>(R));
    w.I32(static_cast<int32_t>(C));
    w.Type(BinaryType::Primitive);
    w.Type(PrimitiveType::Boolean);
    for (const auto& row : g)
        for (bool b : row) w.Bool(b);
}

// Decoding: one member value of the root into its field.
class MemberReader {
public:
    MemberReader(const NrbfReader::Message& msg, std::string& error) : msg_(msg), error_(error) {}

    // On a type mismatch Primitive records the fault and the field keeps the value it had.
    void Read(const char* name, const NrbfReader::Value& v, int32_t& out) {
        if (const auto* p = Primitive(name, v, PrimitiveType::Int32))
            out = static_cast<int32_t>(static_cast<uint32_t>(p->bits));
    }
    void Read(const char* name, const NrbfReader::Value& v, bool& out) {
        if (const auto* p = Primitive(name, v, PrimitiveType::Boolean)) out = p->bits != 0;
    }
    void Read(const char* name, const NrbfReader::Value& v, uint64_t& out) {
        if (const auto* p = Primitive(name, v, PrimitiveType::UInt64)) out = p->bits;
    }
    void Read(const char* name, const NrbfReader::Value& v, DateTime& out) {
        if (const auto* p = Primitive(name, v, PrimitiveType::DateTime))
            out = DateTime::FromBits(p->bits);
    }
    template <class E, size_t N>
    void Read(const char* name, const NrbfReader::Value& v, std::array<E, N>& out) {
        // Cleared first, so a null array gives zeros and a short one is filled up with them: 3
        // elements in the file leave the last 2 of a 5-element field at zero. Of 8 elements the
        // first 5 are taken.
        out = {};
        const NrbfReader::Object* a = Array(name, v, Member<E>::kPrimitive, 1);
        if (!a) return;
        const size_t n = std::min<size_t>(N, static_cast<size_t>(a->lengths[0]));
        for (size_t i = 0; i < n; ++i) out[i] = Element<E>(*a, i);
    }
    template <size_t R, size_t C>
    void Read(const char* name, const NrbfReader::Value& v, BoolGrid<R, C>& out) {
        out = {};
        const NrbfReader::Object* a = Array(name, v, PrimitiveType::Boolean, 2);
        if (!a) return;
        const size_t rows = std::min<size_t>(R, static_cast<size_t>(a->lengths[0]));
        const size_t cols = std::min<size_t>(C, static_cast<size_t>(a->lengths[1]));
        // The step is the file's row width, not the field's. With a 4 x 6 grid in the file and a 3
        // x 5 field, cell (2, 4) is byte 2 * 6 + 4 = 16.
        const size_t stride = static_cast<size_t>(a->lengths[1]);
        for (size_t r = 0; r < rows; ++r)
            for (size_t c = 0; c < cols; ++c) out[r][c] = Element<bool>(*a, r * stride + c);
    }

private:
    const NrbfReader::Value* Primitive(const char* name, const NrbfReader::Value& v,
                                       PrimitiveType want) {
        if (v.kind == NrbfReader::Value::Kind::Primitive && v.type == want) return &v;
        Wrong(name, std::string("is not a ") + nrbf::Name(want));
        return nullptr;
    }
    // An array of `want` elements and `rank` dimensions, or nullptr: a null member (read as
    // all zeros) or a fault (error set).
    const NrbfReader::Object* Array(const char* name, const NrbfReader::Value& v,
                                    PrimitiveType want, size_t rank) {
        if (v.kind == NrbfReader::Value::Kind::Null) return nullptr;
        const NrbfReader::Object* a = msg_.Resolve(v);
        // Arrays with lower bounds pass as well; the bounds are not used and elements are taken by
        // position.
        const bool jagged = a && (a->arrayType == BinaryArrayType::Jagged ||
                                  a->arrayType == BinaryArrayType::JaggedOffset);
        if (!a || a->kind != NrbfReader::Object::Kind::Array || jagged ||
            a->lengths.size() != rank || a->elementType.type != BinaryType::Primitive ||
            a->elementType.primitive != want) {
            Wrong(name,
                  "is not a " + std::string(rank == 2 ? "2-D " : "") + nrbf::Name(want) + " array");
            return nullptr;
        }
        return a;
    }
    // Works on `packed`, so Array must have confirmed the element type and the caller must keep i
    // below the array's count. Any E except bool is taken as a 4-byte little-endian Int32, so
    // another element type needs a branch of its own.
    template <class E>
    static E Element(const NrbfReader::Object& a, size_t i) {
        if constexpr (std::is_same_v<E, bool>) {
            return a.packed[i] != 0;
        } else {
            const uint8_t* p = a.packed.data() + i * 4;
            return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | uint32_t{p[1]} << 8 |
                                        uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
        }
    }
    void Wrong(const char* name, const std::string& what) {
        if (error_.empty()) error_ = std::string("member ") + name + " " + what;
    }

    const NrbfReader::Message& msg_;
    std::string& error_;
};

}  // namespace

std::vector<uint8_t> SaveCodec::Encode(const GameData& d) {
    return Encode(d, settings::kSaveLibraryName);
}

std::vector<uint8_t> SaveCodec::Encode(const GameData& d, std::string_view libraryName) {
    std::vector<uint8_t> out;
    out.reserve(EncodedSize(libraryName));
    NrbfWriter w(out);
    w.Header(kRootId);
    // The library comes before the class, because ReadClass refuses a library id it has not met.
    w.Library(kLibraryId, libraryName);

    w.Record(RecordType::ClassWithMembersAndTypes);
    w.I32(kRootId);
    w.String(kClassName);
    // Must equal the number of fields ForEachMember visits, since a reader takes that many names,
    // types and values from here on.
    w.I32(GameData::kMemberCount);
    GameData::ForEachMember(d, [&](const char* name, const auto&) { w.String(name); });
    GameData::ForEachMember(
        d, [&](const char*, const auto& f) { w.Type(Member<std::decay_t<decltype(f)>>::kBinary); });
    // The details stand after all the type bytes, as ReadClass expects them.
    GameData::ForEachMember(d, [&](const char*, const auto& f) {
        using M = Member<std::decay_t<decltype(f)>>;
        if constexpr (M::kBinary == BinaryType::SystemClass)
            w.String(nrbf::kBoolGridTypeName);
        else
            w.Type(M::kPrimitive);
    });
    w.I32(kLibraryId);

    // Ids are handed out twice by the same rule, once for the references and again for the arrays:
    // the first array field gets kLibraryId + 1, the next + 2. Both passes must pick the same
    // fields in the same order, or references would name the wrong arrays.
    int32_t nextId = kLibraryId + 1;
    GameData::ForEachMember(d, [&](const char*, const auto& f) {
        if constexpr (kIsArray<std::decay_t<decltype(f)>>)
            w.Reference(nextId++);
        else
            WriteScalar(w, f);
    });
    nextId = kLibraryId + 1;
    GameData::ForEachMember(d, [&](const char*, const auto& f) {
        if constexpr (kIsArray<std::decay_t<decltype(f)>>) WriteArray(w, nextId++, f);
    });
    w.MessageEnd();
    return out;
}

// Only the library name varies: one of 130 bytes adds 130 and a 2-byte prefix to kFixedBytes.
size_t SaveCodec::EncodedSize(std::string_view libraryName) {
    return kFixedBytes + libraryName.size() + NrbfWriter::PrefixSize(libraryName.size());
}

SaveCodec::Result SaveCodec::Decode(std::span<const uint8_t> bytes) {
    Result r;
    NrbfReader::Message msg;
    if (!NrbfReader::Read(bytes, msg, r.detail)) return r;

    // at() cannot throw here, since Read fails when the root is missing.
    const NrbfReader::Object& root = msg.objects.at(msg.rootId);
    if (root.kind != NrbfReader::Object::Kind::Class) {
        r.status = Status::OtherClass;
        r.detail = root.kind == NrbfReader::Object::Kind::Array ? "an array" : "a string";
        return r;
    }
    const auto& info = *root.classInfo;
    // The class name alone decides; the library name is not compared.
    if (info.name != kClassName) {
        r.status = Status::OtherClass;
        r.detail = "a " + info.name;
        return r;
    }
    // The keys are views into info.memberNames, which `msg` keeps alive until the return.
    std::unordered_map<std::string_view, size_t> byName;
    for (size_t i = 0; i < info.memberNames.size(); ++i) {
        if (!byName.emplace(info.memberNames[i], i).second) {
            r.detail = "member " + info.memberNames[i] + " appears twice";
            return r;
        }
    }
    MemberReader reader(msg, r.detail);
    // r.detail doubles as the fault flag: once it is set, the remaining calls return at once, so
    // the first fault is the one reported. Fields read before it stay in r.data, so the status has
    // to be looked at first. File members that no field asks for are ignored.
    GameData::ForEachMember(r.data, [&](const char* name, auto& field) {
        if (!r.detail.empty()) return;
        auto it = byName.find(name);
        if (it == byName.end()) {
            r.detail = std::string("member ") + name + " is missing";
            return;
        }
        // ReadClass gives `members` one entry per member name, so the index fits both.
        reader.Read(name, root.members[it->second], field);
    });
    if (!r.detail.empty()) return r;
    r.status = Status::Ok;
    return r;
}

}  // namespace grim
