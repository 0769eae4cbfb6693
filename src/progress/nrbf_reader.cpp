/*
 * Parses a serialized byte stream by recursive descent into a table of objects keyed by id.
 * ReadAll takes the header, then passes library and object records to ReadLibrary and
 * ReadObjectRecord; the latter goes on to ReadClass or ReadArray, whose members and elements come
 * back through ReadValueRecord, one depth further down. Nested objects are not stored inside their
 * parents: they go into the shared table and the parent keeps a Reference with the id. The reading
 * methods share the cursor pos_ and return false after a fault, so a caller must stop at the first
 * false. References are checked only at the end.
 */
#include "progress/nrbf_reader.hpp"

#include <limits>

namespace grim {

using nrbf::BinaryArrayType;
using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// Empty `lengths` give 1, so the result means something only for arrays. A 3 by 4 array gives 12,
// and a zero length makes it 0.
int64_t NrbfReader::Object::Count() const {
    int64_t n = 1;
    for (int32_t len : lengths) n *= len;  // bounded when read: at most INT32_MAX in all
    return n;
}

// The pointer leads into `objects` and holds only as long as the message keeps that entry. After a
// successful Read it is non-null for every Reference in the message, because CheckReferences has
// looked them all up.
const NrbfReader::Object* NrbfReader::Message::Resolve(const Value& v) const {
    if (v.kind != Value::Kind::Reference) return nullptr;
    auto it = objects.find(v.id);
    return it == objects.end() ? nullptr : &it->second;
}

// `out` is cleared first and again on a fault, so the caller gets either a whole message or an
// empty one, never the objects read before the fault. `error` is left alone on success.
bool NrbfReader::Read(std::span<const uint8_t> bytes, Message& out, std::string& error) {
    out = Message{};
    NrbfReader r(bytes, out);
    if (!r.ReadAll()) {
        error = std::move(r.error_);
        out = Message{};
        return false;
    }
    return true;
}

// The first message wins, so a later one cannot replace the cause found closest to the bytes.
// Returning false lets `return Fail(...)` end a method in one step.
bool NrbfReader::Fail(std::string what) {
    if (error_.empty()) error_ = "at byte " + std::to_string(pos_) + ": " + std::move(what);
    return false;
}

// Comparing with Left() instead of adding n to pos_ keeps a huge n from wrapping around. The
// cursor does not move; once this has passed, the caller may index in_ directly and advance pos_
// itself.
bool NrbfReader::Need(uint64_t n, const char* what) {
    if (n <= Left()) return true;
    return Fail(std::string(what) + " needs " + std::to_string(n) + " bytes, " +
                std::to_string(Left()) + " left");
}

bool NrbfReader::U8(uint8_t& v) {
    if (!Need(1, "a byte")) return false;
    v = in_[pos_++];
    return true;
}

// Little-endian, for at most 8 bytes: 01 02 00 00 gives 0x0201 = 513. The cast to 64 bits comes
// before the shift, since shifting a plain int by 32 or more is undefined.
bool NrbfReader::Fixed(int bytes, uint64_t& v) {
    if (!Need(static_cast<uint64_t>(bytes), "a value")) return false;
    v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(in_[pos_ + i]) << (8 * i);
    pos_ += static_cast<size_t>(bytes);
    return true;
}

// The bits pass through uint32_t, so FF FF FF FF becomes -1.
bool NrbfReader::I32(int32_t& v) {
    uint64_t bits = 0;
    if (!Fixed(4, bits)) return false;
    v = static_cast<int32_t>(static_cast<uint32_t>(bits));
    return true;
}

// The length comes in groups of seven bits, lowest first, with the top bit set on all but the last
// byte: AC 02 is 0x2c + (2 << 7) = 300.
bool NrbfReader::String(std::string& s) {
    uint64_t len = 0;
    for (int i = 0;; ++i) {
        uint8_t b = 0;
        if (!U8(b)) return false;
        len |= static_cast<uint64_t>(b & 0x7f) << (7 * i);
        if (!(b & 0x80)) break;
        // The fifth byte (i == 4) must be the last. Five groups can still hold 35 bits, hence the
        // separate range check below.
        if (i == 4) return Fail("string length prefix longer than 5 bytes");
    }
    if (len > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return Fail("string length " + std::to_string(len) + " out of range");
    if (!Need(len, "a string")) return false;
    s.assign(reinterpret_cast<const char*>(in_.data() + pos_), static_cast<size_t>(len));
    pos_ += static_cast<size_t>(len);
    return true;
}

// A count of items that each take at least `minBytesEach` bytes: it must fit into what is left.
bool NrbfReader::Count(int32_t& n, uint64_t minBytesEach, const char* what) {
    // With minBytesEach 4 and 10 bytes left, a count of 2 passes (8) and 3 fails (12). The product
    // is taken in 64 bits, where an int32 count times a small size cannot wrap.
    if (!I32(n)) return false;
    if (n < 0) return Fail(std::string(what) + " " + std::to_string(n) + " is negative");
    if (static_cast<uint64_t>(n) * minBytesEach > Left())
        return Fail(std::string(what) + " " + std::to_string(n) + " exceeds the " +
                    std::to_string(Left()) + " bytes left");
    return true;
}

// Tells which records carry an object with an id of its own. ReadAll and ReadValueRecord ask it
// before they call ReadObjectRecord, whose default branch takes whatever is not a string or an
// array for a class, so a new object record type has to be fitted into both switches.
bool NrbfReader::IsObjectRecord(RecordType t) {
    switch (t) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return true;
        default:
            return false;
    }
}

// Only library and object records may stand at the top level; a loose null, reference or typed
// primitive is refused. Nested objects are consumed inside ReadObjectRecord and do not come by
// here.
bool NrbfReader::ReadAll() {
    if (!ReadHeader()) return false;
    for (;;) {
        uint8_t b = 0;
        if (!U8(b)) return Fail("the message ends before its MessageEnd record");
        const auto t = static_cast<RecordType>(b);
        if (t == RecordType::MessageEnd) break;
        if (t == RecordType::BinaryLibrary) {
            if (!ReadLibrary()) return false;
        } else if (IsObjectRecord(t)) {
            int32_t id = 0;
            if (!ReadObjectRecord(t, id, 0)) return false;
        } else {
            // Steps back so that the reported offset is that of the record type byte.
            --pos_;
            return Fail("record type " + std::to_string(b) + " cannot stand here");
        }
    }
    msg_.endOffset = pos_;
    // The root may be any object of the stream, so it can be looked up only now that all are read.
    if (!msg_.objects.count(msg_.rootId))
        return Fail("the root object " + std::to_string(msg_.rootId) + " is missing");
    return CheckReferences();
}

bool NrbfReader::ReadHeader() {
    uint8_t t = 0;
    if (!U8(t)) return false;
    if (t != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
        --pos_;
        return Fail("no serialization header");
    }
    // The root id is kept for ReadAll to look up; the header id is read only to get past it,
    // whatever its value.
    int32_t headerId = 0, major = 0, minor = 0;
    if (!I32(msg_.rootId) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
    if (major != 1 || minor != 0)
        return Fail("format version " + std::to_string(major) + "." + std::to_string(minor));
    return true;
}

bool NrbfReader::ReadLibrary() {
    int32_t id = 0;
    std::string name;
    if (!I32(id) || !String(name)) return false;
    // emplace inserts nothing for an id that is already there; the false in `.second` is what
    // shows the duplicate.
    if (!msg_.libraries.emplace(id, std::move(name)).second)
        return Fail("library id " + std::to_string(id) + " appears twice");
    return true;
}

// An id is claimed before the object's contents are read, while `objects` gets the object only
// when it is complete. A nested object that reuses the id of the one around it is therefore
// caught, and the later emplace into `objects` finds the id free.
bool NrbfReader::ClaimId(int32_t id) {
    if (id == 0) return Fail("object id 0");
    if (!ids_.insert(id).second) return Fail("object id " + std::to_string(id) + " appears twice");
    return true;
}

bool NrbfReader::ReadValueRecord(Value& v, int32_t* nulls, int depth) {
    if (depth > kMaxDepth) return Fail("objects nested deeper than " + std::to_string(kMaxDepth));
    if (nulls) *nulls = 1;
    // ObjectNull needs no more than this reset, since a fresh Value is already Null.
    v = Value{};
    for (;;) {
        uint8_t b = 0;
        if (!U8(b)) return false;
        const auto t = static_cast<RecordType>(b);
        switch (t) {
            case RecordType::BinaryLibrary:
                if (!ReadLibrary()) return false;
                // This goes on with the loop, not the switch, so the value behind the library
                // record is read in the same call and at the same depth.
                continue;
            case RecordType::MemberPrimitiveTyped: {
                uint8_t p = 0;
                if (!U8(p)) return false;
                const auto pt = static_cast<PrimitiveType>(p);
                // A null or a string comes as a record of its own (ObjectNull,
                // BinaryObjectString), so neither type is accepted here.
                if (!nrbf::IsPrimitiveType(p) || pt == PrimitiveType::Null ||
                    pt == PrimitiveType::String)
                    return Fail("primitive type " + std::to_string(p) + " in a typed value");
                v.kind = Value::Kind::Primitive;
                return ReadPrimitive(pt, v);
            }
            case RecordType::MemberReference:
                v.kind = Value::Kind::Reference;
                return I32(v.id);
            case RecordType::ObjectNull:
                return true;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                if (!nulls) return Fail("a run of nulls outside an array");
                int32_t n = 0;
                if (t == RecordType::ObjectNullMultiple256) {
                    uint8_t c = 0;
                    if (!U8(c)) return false;
                    n = c;
                } else if (!I32(n)) {
                    return false;
                }
                // A run must cover at least one element: ReadElements moves its index on by this
                // number, so 0 would stand still and a negative run would go back.
                if (n < 1) return Fail("a run of " + std::to_string(n) + " nulls");
                *nulls = n;
                return true;
            }
            default:
                if (!IsObjectRecord(t)) {
                    --pos_;
                    return Fail("record type " + std::to_string(b) + " cannot stand for a value");
                }
                v.kind = Value::Kind::Reference;
                // The id lands directly in v.id, which makes `v` a Reference to the object just
                // read. This is the one place where the depth grows.
                return ReadObjectRecord(t, v.id, depth + 1);
        }
    }
}

bool NrbfReader::ReadObjectRecord(RecordType t, int32_t& id, int depth) {
    // Depth 0 is a top-level record and kMaxDepth itself still passes, so 65 objects can stand
    // inside one another and the next is refused. This limits how much stack the recursion can
    // use.
    if (depth > kMaxDepth) return Fail("objects nested deeper than " + std::to_string(kMaxDepth));
    switch (t) {
        case RecordType::BinaryObjectString: {
            Object o;
            o.kind = Object::Kind::String;
            if (!I32(id) || !ClaimId(id) || !String(o.text)) return false;
            msg_.objects.emplace(id, std::move(o));
            return true;
        }
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return ReadArray(t, id, depth);
        default:
            return ReadClass(t, id, depth);
    }
}

bool NrbfReader::ReadClassInfo(ClassInfo& info, int32_t& id) {
    int32_t n = 0;
    // A name takes at least its one-byte length prefix, so the count can be held against the bytes
    // left before the vector grows.
    if (!I32(id) || !String(info.name) || !Count(n, 1, "member count")) return false;
    info.memberNames.resize(static_cast<size_t>(n));
    for (auto& name : info.memberNames)
        if (!String(name)) return false;
    return true;
}

// Reads what follows the type byte for the kinds that need more. The caller has read `t` itself,
// or implies it from the record as with ArraySinglePrimitive.
bool NrbfReader::ReadMemberType(BinaryType t, MemberType& mt) {
    mt.type = t;
    switch (t) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: {
            uint8_t p = 0;
            if (!U8(p)) return false;
            mt.primitive = static_cast<PrimitiveType>(p);
            if (!nrbf::IsPrimitiveType(p) || mt.primitive == PrimitiveType::Null ||
                mt.primitive == PrimitiveType::String)
                return Fail("primitive type " + std::to_string(p) + " in type information");
            return true;
        }
        case BinaryType::SystemClass:
            return String(mt.className);
        case BinaryType::Class:
            return String(mt.className) && I32(mt.libraryId);
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
            return true;
    }
    return Fail("binary type " + std::to_string(static_cast<int>(t)));
}

// ClassWithId shares the ClassInfo of an object met earlier, while the other records bring their
// own; from there on the members are read alike.
bool NrbfReader::ReadClass(RecordType t, int32_t& id, int depth) {
    std::shared_ptr<const ClassInfo> ci;
    if (t == RecordType::ClassWithId) {
        int32_t metadataId = 0;
        if (!I32(id) || !I32(metadataId)) return false;
        auto it = classes_.find(metadataId);
        if (it == classes_.end())
            return Fail("class metadata of object " + std::to_string(metadataId) + " not read yet");
        ci = it->second;
    } else {
        auto info = std::make_shared<ClassInfo>();
        if (!ReadClassInfo(*info, id)) return false;
        const bool typed = t == RecordType::SystemClassWithMembersAndTypes ||
                           t == RecordType::ClassWithMembersAndTypes;
        if (typed) {
            const size_t n = info->memberNames.size();
            // All type bytes come first and their details afterwards, both in member order, hence
            // two loops. For one primitive and one class member the input runs: Primitive, Class,
            // primitive type, class name, library id.
            if (!Need(n, "member types")) return false;
            info->memberTypes.resize(n);
            for (auto& mt : info->memberTypes) {
                const uint8_t b = in_[pos_++];
                if (b > static_cast<uint8_t>(BinaryType::PrimitiveArray))
                    return Fail("binary type " + std::to_string(b));
                mt.type = static_cast<BinaryType>(b);
            }
            for (auto& mt : info->memberTypes)
                if (!ReadMemberType(mt.type, mt)) return false;
        }
        if (t == RecordType::ClassWithMembers || t == RecordType::ClassWithMembersAndTypes) {
            if (!I32(info->libraryId)) return false;
            if (!msg_.libraries.count(info->libraryId))
                return Fail("class " + info->name + " names library " +
                            std::to_string(info->libraryId) + ", which was not read yet");
        }
        ci = std::move(info);
    }
    if (!ClaimId(id)) return false;
    // Registered before the members are read, so that an object nested in this one can already
    // name it in a ClassWithId record, as the second node of a linked list would. Objects that
    // came by ClassWithId are registered too, so their ids serve later records equally well.
    classes_[id] = ci;

    Object o;
    o.kind = Object::Kind::Class;
    o.classInfo = ci;
    const size_t n = ci->memberNames.size();
    if (!Need(n, "member values")) return false;  // every value takes a byte at least
    o.members.resize(n);
    for (size_t i = 0; i < n; ++i) {
        // Only a member declared Primitive stands as bare bytes. Any other member, and every
        // member when the record carried no types, starts with a record type byte.
        if (!ci->memberTypes.empty() && ci->memberTypes[i].type == BinaryType::Primitive) {
            o.members[i].kind = Value::Kind::Primitive;
            if (!ReadPrimitive(ci->memberTypes[i].primitive, o.members[i])) return false;
        } else if (!ReadValueRecord(o.members[i], nullptr, depth)) {
            return false;
        }
    }
    msg_.objects.emplace(id, std::move(o));
    return true;
}

// Brings the four array records to one form (lengths, optional lower bounds, element type) before
// the total is checked and the elements are read.
bool NrbfReader::ReadArray(RecordType t, int32_t& id, int depth) {
    Object a;
    a.kind = Object::Kind::Array;
    if (!I32(id)) return false;
    if (t == RecordType::BinaryArray) {
        uint8_t at = 0;
        int32_t rank = 0;
        if (!U8(at)) return false;
        if (at > static_cast<uint8_t>(BinaryArrayType::RectangularOffset))
            return Fail("array type " + std::to_string(at));
        a.arrayType = static_cast<BinaryArrayType>(at);
        // Each dimension has a 4-byte length, so a rank that passes cannot make `lengths` larger
        // than the input.
        if (!Count(rank, 4, "array rank")) return false;
        const bool rectangular = a.arrayType == BinaryArrayType::Rectangular ||
                                 a.arrayType == BinaryArrayType::RectangularOffset;
        if (rank < 1 || (!rectangular && rank != 1))
            return Fail("array rank " + std::to_string(rank));
        a.lengths.resize(static_cast<size_t>(rank));
        for (auto& len : a.lengths)
            if (!I32(len)) return false;
        if (a.arrayType == BinaryArrayType::SingleOffset ||
            a.arrayType == BinaryArrayType::JaggedOffset ||
            a.arrayType == BinaryArrayType::RectangularOffset) {
            if (!Need(static_cast<uint64_t>(rank) * 4, "lower bounds")) return false;
            a.lowerBounds.resize(static_cast<size_t>(rank));
            for (auto& lb : a.lowerBounds)
                if (!I32(lb)) return false;
        }
        uint8_t bt = 0;
        if (!U8(bt)) return false;
        if (bt > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            return Fail("binary type " + std::to_string(bt));
        if (!ReadMemberType(static_cast<BinaryType>(bt), a.elementType)) return false;
    } else {
        a.lengths.resize(1);
        if (!I32(a.lengths[0])) return false;
        // The short records leave out the binary type: ArraySinglePrimitive holds just the
        // primitive type byte and the other two hold nothing, so the element type follows from the
        // record.
        if (t == RecordType::ArraySinglePrimitive) {
            if (!ReadMemberType(BinaryType::Primitive, a.elementType)) return false;
        } else {
            a.elementType.type =
                t == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
        }
    }
    // Both factors are at most INT32_MAX at each multiplication, so the int64 product cannot
    // overflow. The limit applies after every dimension: 65536 x 65536 x 0 is refused at the
    // second, although the whole product would be 0.
    int64_t count = 1;
    for (int32_t len : a.lengths) {
        if (len < 0) return Fail("array length " + std::to_string(len));
        count *= len;
        if (count > std::numeric_limits<int32_t>::max())
            return Fail("array of more than " +
                        std::to_string(std::numeric_limits<int32_t>::max()) + " elements");
    }
    if (!ClaimId(id) || !ReadElements(a, depth)) return false;
    msg_.objects.emplace(id, std::move(a));
    return true;
}

bool NrbfReader::ReadElements(Object& a, int depth) {
    const int64_t count = a.Count();
    if (a.elementType.type == BinaryType::Primitive) {
        // Fixed-size elements are copied as one block: 5 elements of 4 bytes take 20 bytes and
        // leave `elements` empty, so users of such an array must go to `packed`.
        const int size = nrbf::FixedSize(a.elementType.primitive);
        if (size > 0) {
            const uint64_t bytes = static_cast<uint64_t>(count) * static_cast<uint64_t>(size);
            if (!Need(bytes, "array elements")) return false;
            a.packed.assign(in_.begin() + static_cast<std::ptrdiff_t>(pos_),
                            in_.begin() + static_cast<std::ptrdiff_t>(pos_ + bytes));
            pos_ += static_cast<size_t>(bytes);
            return true;
        }
        // Char and Decimal elements take a byte at least each.
        if (!Need(static_cast<uint64_t>(count), "array elements")) return false;
        a.elements.reserve(static_cast<size_t>(count));
        for (int64_t i = 0; i < count; ++i) {
            Value v;
            v.kind = Value::Kind::Primitive;
            if (!ReadPrimitive(a.elementType.primitive, v)) return false;
            a.elements.emplace_back(i, std::move(v));
        }
        return true;
    }
    // Elements are records; runs of nulls may cover many at once, so nothing is reserved.
    for (int64_t i = 0; i < count;) {
        Value v;
        // For ten elements given as a reference, a run of eight nulls and a string, i goes 0, 1,
        // 9, 10 and `elements` keeps the indices 0 and 9.
        int32_t covered = 1;
        if (!ReadValueRecord(v, &covered, depth)) return false;
        if (covered > count - i) return Fail("a run of nulls past the end of its array");
        if (v.kind != Value::Kind::Null) a.elements.emplace_back(i, std::move(v));
        i += covered;
    }
    return true;
}

bool NrbfReader::ReadPrimitive(PrimitiveType t, Value& v) {
    // The type tells the user of the value where to look: fixed-size values go to `bits`, the
    // others to `text`.
    v.type = t;
    const int size = nrbf::FixedSize(t);
    if (size > 0) return Fixed(size, v.bits);
    switch (t) {
        case PrimitiveType::Char:
            return ReadChar(v.text);
        case PrimitiveType::Decimal:
        case PrimitiveType::String:
            return String(v.text);
        case PrimitiveType::Null:
            return true;
        default:
            return Fail("primitive type " + std::to_string(static_cast<int>(t)));
    }
}

// One character, UTF-8 encoded: one to four bytes.
bool NrbfReader::ReadChar(std::string& s) {
    // The leading one bits give the length: E2 is 1110 0010, so E2 82 AC is one three-byte
    // character. A lead of 80 to BF is a continuation byte and matches no branch.
    uint8_t lead = 0;
    if (!U8(lead)) return false;
    int n = 0;
    if (lead < 0x80)
        n = 1;
    else if ((lead >> 5) == 0x6)
        n = 2;
    else if ((lead >> 4) == 0xe)
        n = 3;
    else if ((lead >> 3) == 0x1e)
        n = 4;
    else
        return Fail("a character starting with byte " + std::to_string(lead));
    // For a one-byte character this asks for 0 bytes and passes even at the end of the input.
    if (!Need(static_cast<uint64_t>(n - 1), "a character")) return false;
    s.assign(1, static_cast<char>(lead));
    for (int i = 1; i < n; ++i) {
        const uint8_t c = in_[pos_++];
        if ((c >> 6) != 0x2) return Fail("a broken character");
        s.push_back(static_cast<char>(c));
    }
    return true;
}

// Runs last, because a reference may name an object that comes later, or one that is still being
// read around it. Each value costs one table lookup and nothing is followed, so cycles cannot trap
// it.
bool NrbfReader::CheckReferences() {
    auto check = [&](const Value& v) {
        if (v.kind == Value::Kind::Reference && !msg_.objects.count(v.id))
            return Fail("a reference to object " + std::to_string(v.id) +
                        ", which the message does not hold");
        return true;
    };
    for (const auto& [id, o] : msg_.objects) {
        for (const auto& v : o.members)
            if (!check(v)) return false;
        for (const auto& [i, v] : o.elements)
            if (!check(v)) return false;
    }
    return true;
}

}  // namespace grim
