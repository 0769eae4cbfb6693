/*
 * Turns a GameData record into a complete NRBF byte message whose layout is steered by a set of
 * options. BuildSave visits the record's members once and gathers an entry for each, holding
 * closures that can write its type information and its value in several forms. The entry list is
 * then trimmed, reordered and its arrays numbered, and only after that are bytes written: header,
 * library, root class, member values, arrays, end. RandomRecord produces repeatable input for it.
 */
#pragma once

// Builds GameData messages the way other valid writers may lay them out, for decoder tests:
// another member order, a null array, two members sharing one array, arrays before the root
// or inline, members without type information, class metadata taken from an earlier object,
// arrays of other lengths, bytes after the end.

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "progress/game_data.hpp"
#include "progress/nrbf_format.hpp"
#include "progress/nrbf_writer.hpp"

namespace grim::test {

// With the defaults the root is a typed class whose array members are references, and the array
// records follow it. The maps and sets are keyed by the member names that GameData::ForEachMember
// reports.
struct SaveVariant {
    std::string library = "Grimstake, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    std::string className = "GameData";
    bool reverseMembers = false;
    // Has no effect together with metadataFromEarlierObject, because the earlier object always
    // carries type information.
    bool untyped = false;                    // ClassWithMembers: every value a record of its own
    bool arraysFirst = false;                // array records before the root class
    bool inlineArrays = false;               // array records in place of member references
    bool metadataFromEarlierObject = false;  // root as ClassWithId
    // Takes effect only where arrays are written as a separate block, so not for arrays that are
    // merely inline.
    bool libraryBetweenArrays = false;       // an extra library record among the arrays
    // Wins over sameArrayAs when a member is named in both.
    std::set<std::string> nullArrays;
    std::map<std::string, std::string> sameArrayAs;              // member -> member it shares
    std::map<std::string, int32_t> lengthOf;                     // 1-D arrays
    std::map<std::string, std::pair<int32_t, int32_t>> shapeOf;  // 2-D arrays
    std::vector<std::string> dropMembers;
    std::vector<uint8_t> trailing;
};

namespace detail {
using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// isArray tells which closures are set: info and array for arrays, info, raw and typed for plain
// values. Calling one that was left empty throws std::bad_function_call.
struct Entry {
    std::string name;
    bool isArray = false;
    BinaryType binary = BinaryType::Primitive;
    std::function<void(NrbfWriter&)> info;
    std::function<void(NrbfWriter&)> raw;    // value without a record header
    std::function<void(NrbfWriter&)> typed;  // MemberPrimitiveTyped
    std::function<void(NrbfWriter&, int32_t id)> array;
};

inline void Raw(NrbfWriter& w, int32_t v) {
    w.I32(v);
}
inline void Raw(NrbfWriter& w, bool v) {
    w.Bool(v);
}
inline void Raw(NrbfWriter& w, uint64_t v) {
    w.U64(v);
}
inline void Raw(NrbfWriter& w, DateTime v) {
    w.U64(v.Bits());
}
// Every type not listed falls through to DateTime, so a new member type needs a line here as well
// as a Raw overload.
template <class T>
constexpr PrimitiveType kType = std::is_same_v<T, int32_t>    ? PrimitiveType::Int32
                                : std::is_same_v<T, bool>     ? PrimitiveType::Boolean
                                : std::is_same_v<T, uint64_t> ? PrimitiveType::UInt64
                                                              : PrimitiveType::DateTime;
template <class T>
struct IsGrid : std::false_type {};
template <size_t R, size_t C>
struct IsGrid<BoolGrid<R, C>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class E, size_t N>
struct IsArray<std::array<E, N>> : std::true_type {};
}  // namespace detail

inline std::vector<uint8_t> BuildSave(const GameData& d, const SaveVariant& v) {
    using namespace detail;
    // The closures below capture member values by copy, so they can run later and more than once.
    std::vector<Entry> entries;
    GameData::ForEachMember(d, [&](const char* name, const auto& f) {
        using T = std::decay_t<decltype(f)>;
        Entry e;
        e.name = name;
        if constexpr (IsGrid<T>::value) {
            e.isArray = true;
            e.binary = BinaryType::SystemClass;
            e.info = [](NrbfWriter& w) { w.String(nrbf::kBoolGridTypeName); };
            auto shape = std::pair<int32_t, int32_t>(f.size(), f[0].size());
            // A shape larger than the grid is padded with false and a smaller one cuts cells off.
            // For a 2x3 grid written as 3x2, column 2 is lost and row 2 is all false.
            if (auto it = v.shapeOf.find(name); it != v.shapeOf.end()) shape = it->second;
            e.array = [f, shape](NrbfWriter& w, int32_t id) {
                w.Record(RecordType::BinaryArray);
                w.I32(id);
                w.U8(static_cast<uint8_t>(nrbf::BinaryArrayType::Rectangular));
                // The rank comes first, then one length per dimension; the cells follow row by
                // row.
                w.I32(2);
                w.I32(shape.first);
                w.I32(shape.second);
                w.Type(BinaryType::Primitive);
                w.Type(PrimitiveType::Boolean);
                for (int32_t r = 0; r < shape.first; ++r)
                    for (int32_t c = 0; c < shape.second; ++c)
                        w.Bool(static_cast<size_t>(r) < f.size() &&
                               static_cast<size_t>(c) < f[0].size() && f[r][c]);
            };
        } else if constexpr (IsArray<T>::value) {
            using E = typename T::value_type;
            e.isArray = true;
            e.binary = BinaryType::PrimitiveArray;
            e.info = [](NrbfWriter& w) { w.Type(kType<E>); };
            int32_t len = static_cast<int32_t>(f.size());
            // The length written and the number of elements always agree: 7 for a 5-element array
            // adds two default values, 3 keeps the first three.
            if (auto it = v.lengthOf.find(name); it != v.lengthOf.end()) len = it->second;
            e.array = [f, len](NrbfWriter& w, int32_t id) {
                w.Record(RecordType::ArraySinglePrimitive);
                w.I32(id);
                w.I32(len);
                w.Type(kType<E>);
                for (int32_t i = 0; i < len; ++i)
                    Raw(w, static_cast<size_t>(i) < f.size() ? f[i] : E{});
            };
        } else {
            e.info = [](NrbfWriter& w) { w.Type(kType<T>); };
            e.raw = [f](NrbfWriter& w) { Raw(w, f); };
            e.typed = [f](NrbfWriter& w) {
                w.Record(RecordType::MemberPrimitiveTyped);
                w.Type(kType<T>);
                Raw(w, f);
            };
        }
        entries.push_back(std::move(e));
    });
    // Dropping and reversing come before the numbering, so ids, member names and values all follow
    // the final list.
    for (const auto& drop : v.dropMembers)
        std::erase_if(entries, [&](const Entry& e) { return e.name == drop; });
    if (v.reverseMembers) std::reverse(entries.begin(), entries.end());

    // Ids of the array records, in the order they are written.
    std::map<std::string, int32_t> ids;
    // Id 1 is the root and 2 the library, so arrays start at 3. They must stay below 77, the extra
    // library's id, which leaves room for 74.
    int32_t next = 3;
    for (const auto& e : entries)
        if (e.isArray && !v.nullArrays.count(e.name) && !v.sameArrayAs.count(e.name))
            ids[e.name] = next++;
    // The target must already have an id, otherwise at() throws: it cannot be null, dropped or a
    // plain value. A target that itself shares an array works only if its name sorts before this
    // member's, since the map is walked in key order.
    for (const auto& [member, target] : v.sameArrayAs) ids[member] = ids.at(target);

    std::vector<uint8_t> out;
    NrbfWriter w(out);
    // The header names object 1 as the root, so whichever branch writes the root below must use
    // that id.
    w.Header(1);
    w.Library(2, v.library);
    bool libraryWritten = false;
    auto writeArrays = [&] {
        for (const auto& e : entries) {
            // Null and sharing members own no record, so a shared array is written once, under its
            // target's id.
            if (!e.isArray || v.nullArrays.count(e.name) || v.sameArrayAs.count(e.name)) continue;
            e.array(w, ids.at(e.name));
            if (v.libraryBetweenArrays && !libraryWritten) {
                w.Library(77, "Another.Library, Version=2.0.0.0");
                libraryWritten = true;
            }
        }
    };
    if (v.arraysFirst) writeArrays();

    auto classHeader = [&](int32_t id, bool typed) {
        w.Record(typed ? RecordType::ClassWithMembersAndTypes : RecordType::ClassWithMembers);
        w.I32(id);
        w.String(v.className);
        w.I32(static_cast<int32_t>(entries.size()));
        for (const auto& e : entries) w.String(e.name);
        // All the type tags come first and then all the additional details, in two passes rather
        // than in pairs per member.
        if (typed) {
            for (const auto& e : entries) w.Type(e.binary);
            for (const auto& e : entries) e.info(w);
        }
        // Links the class to the library record written under id 2.
        w.I32(2);
    };
    if (v.metadataFromEarlierObject) {
        // An earlier, unrelated object of the same class; the root reuses its metadata.
        classHeader(99, true);
        // Values must follow the metadata just declared, member by member. Arrays are null here so
        // that the root alone refers to the array records.
        for (const auto& e : entries) {
            if (e.isArray)
                w.Record(RecordType::ObjectNull);
            else
                e.raw(w);
        }
        // Holds just its own id and the id of the object whose metadata it borrows; the values
        // follow in the loop below.
        w.Record(RecordType::ClassWithId);
        w.I32(1);
        w.I32(99);
    } else {
        classHeader(1, !v.untyped);
    }
    // Without declared types a reader cannot know a value's width, so each value then brings its
    // own type tag.
    const bool typedValues = !v.untyped || v.metadataFromEarlierObject;
    for (const auto& e : entries) {
        if (!e.isArray) {
            if (typedValues)
                e.raw(w);
            else
                e.typed(w);
        } else if (v.nullArrays.count(e.name)) {
            w.Record(RecordType::ObjectNull);
        } else if (v.inlineArrays && !v.sameArrayAs.count(e.name)) {
            e.array(w, ids.at(e.name));
        } else {
            // A reference may point at an array that comes later in the message, as it does in the
            // default layout.
            w.Reference(ids.at(e.name));
        }
    }
    if (!v.arraysFirst && !v.inlineArrays) writeArrays();
    w.MessageEnd();
    out.insert(out.end(), v.trailing.begin(), v.trailing.end());
    return out;
}

// A record with every field set from a seeded generator, date-times of every kind included.
inline GameData RandomRecord(uint32_t seed) {
    // The same seed gives the same record as long as the members and their visiting order stay
    // unchanged.
    std::mt19937_64 rng(seed);
    GameData d;
    // The lambda receives itself as an argument because it cannot name itself; arrays recurse down
    // to their elements, grids through their rows.
    auto fill = [&](auto& f, auto& self) -> void {
        using T = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<T, int32_t>)
            f = static_cast<int32_t>(rng());
        else if constexpr (std::is_same_v<T, bool>)
            f = rng() & 1;
        else if constexpr (std::is_same_v<T, uint64_t>)
            f = rng();
        else if constexpr (std::is_same_v<T, DateTime>)
            f = DateTime::FromBits(rng());
        else
            for (auto& e : f) self(e, self);
    };
    GameData::ForEachMember(d, [&](const char*, auto& f) { fill(f, fill); });
    return d;
}

}  // namespace grim::test
