#include "progress/save_codec.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "grim/settings.hpp"
#include "progress/game_data_json.hpp"
#include "progress/nrbf_writer.hpp"
#include "save_variants.hpp"

namespace grim {
namespace {

using Bytes = std::vector<uint8_t>;
const std::string kLibrary = "Grimstake, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << path;
    return Bytes(std::istreambuf_iterator<char>(in), {});
}
std::string FixturePath(const char* name) {
    return std::string(GRIM_FIXTURE_DIR) + "/" + name;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
Bytes Text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}
size_t Find(const Bytes& hay, const Bytes& needle) {
    auto it = std::search(hay.begin(), hay.end(), needle.begin(), needle.end());
    return it == hay.end() ? std::string::npos : static_cast<size_t>(it - hay.begin());
}

GameData DecodeOk(const Bytes& bytes) {
    SaveCodec::Result r = SaveCodec::Decode(bytes);
    EXPECT_EQ(r.status, SaveCodec::Status::Ok) << r.detail;
    return r.data;
}

TEST(SaveCodecBytes, HeaderLibraryAndMemberListAreTheSerialisersLayout) {
    const Bytes b = SaveCodec::Encode(GameData{}, kLibrary);
    const Bytes header = {0x00, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0};
    const Bytes library = Concat({{0x0c, 2, 0, 0, 0, 64}, Text(kLibrary)});
    const Bytes classStart = Concat({{0x05, 1, 0, 0, 0, 8},
                                     Text("GameData"),
                                     {57, 0, 0, 0, 5},
                                     Text("coins"),
                                     {7},
                                     Text("cplayer"),
                                     {5},
                                     Text("level")});
    const Bytes expected = Concat({header, library, classStart});
    ASSERT_GE(b.size(), expected.size());
    EXPECT_EQ(Bytes(b.begin(), b.begin() + static_cast<long>(expected.size())), expected);
    // The binary types: 14 Int32, 11 Int32/Boolean arrays, 5 grids, 7 Booleans, 13 Boolean
    // arrays, 3 UInt64, 2 DateTime, 2 grids.
    const size_t types = Find(b, Text("towerAlert")) + 10;
    Bytes kinds(b.begin() + static_cast<long>(types), b.begin() + static_cast<long>(types) + 57);
    Bytes want;
    for (auto [kind, n] : {std::pair{0, 14}, {7, 11}, {3, 5}, {0, 7}, {7, 13}, {0, 5}, {3, 2}})
        want.insert(want.end(), n, static_cast<uint8_t>(kind));
    EXPECT_EQ(kinds, want);
    EXPECT_EQ(b.back(), 0x0b);  // MessageEnd
}

TEST(SaveCodecBytes, GridIsARectangularBooleanBinaryArrayRowByRow) {
    GameData d;
    for (size_t r = 0; r < 10; ++r)
        for (size_t c = 0; c < 8; ++c) d.gunPlus[r][c] = (r * 8 + c) % 3 == 0;
    const Bytes b = SaveCodec::Encode(d, kLibrary);
    // gunPlus is the 12th array member: object id 14.
    Bytes record = {0x07, 14, 0, 0, 0, 2, 2, 0, 0, 0, 10, 0, 0, 0, 8, 0, 0, 0, 0, 1};
    for (size_t i = 0; i < 80; ++i) record.push_back(i % 3 == 0 ? 1 : 0);
    const size_t at = Find(b, record);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(at, 0x855u);  // where the serialiser puts it for this library name
    // The type name of the grids in the member types.
    EXPECT_NE(Find(b, Concat({{17}, Text("System.Boolean[,]")})), std::string::npos);
}

TEST(SaveCodecBytes, SizeIsFixedForALibraryName) {
    struct Case {
        size_t nameBytes, prefixBytes;
    };
    for (Case c :
         {Case{0, 1}, Case{64, 1}, Case{127, 1}, Case{128, 2}, Case{300, 2}, Case{16384, 3}}) {
        const std::string name(c.nameBytes, 'x');
        EXPECT_EQ(SaveCodec::EncodedSize(name), 3419 + c.nameBytes + c.prefixBytes);
        for (uint32_t seed : {1u, 2u, 3u})
            EXPECT_EQ(SaveCodec::Encode(test::RandomRecord(seed), name).size(),
                      3419 + c.nameBytes + c.prefixBytes);
    }
    EXPECT_EQ(SaveCodec::Encode(GameData{}).size(),
              SaveCodec::EncodedSize(settings::kSaveLibraryName));
}

TEST(SaveCodecRoundTrip, EveryMemberComesBackIncludingDateTimeKinds) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        GameData d = test::RandomRecord(seed);
        d.date = DateTime{static_cast<int64_t>(seed) * 123456789, static_cast<uint8_t>(seed % 4)};
        d.shareDate = DateTime{static_cast<int64_t>(DateTime::kTicksMask) - seed, 3};
        const GameData back = DecodeOk(SaveCodec::Encode(d, kLibrary));
        EXPECT_EQ(back, d) << "seed " << seed;
        EXPECT_EQ(back.date, d.date);
        EXPECT_EQ(back.shareDate.kind, 3);
        EXPECT_EQ(SaveCodec::Encode(back, kLibrary), SaveCodec::Encode(d, kLibrary));
    }
}

TEST(SaveCodecFixture, RealSerialiserFileDecodesToItsJsonAndReencodesByteForByte) {
    const Bytes file = ReadBytes(FixturePath("save-real-serialiser.dat"));
    ASSERT_EQ(file.size(), 3484u);
    std::ifstream jsonIn(FixturePath("save-real-serialiser.json"));
    ASSERT_TRUE(jsonIn);
    const nlohmann::json expected = nlohmann::json::parse(jsonIn);
    ASSERT_EQ(expected.size(), 57u);

    const GameData decoded = DecodeOk(file);
    EXPECT_EQ(nlohmann::json::parse(GameDataJson::Format(decoded)), expected);
    EXPECT_EQ(decoded.date.kind, 1);
    EXPECT_EQ(decoded.shareDate.kind, 0);
    EXPECT_EQ(decoded.giftTime, 11502070375765908999ull);

    GameData fromJson;
    std::string error;
    ASSERT_TRUE(GameDataJson::FromJson(expected, fromJson, error)) << error;
    EXPECT_EQ(fromJson, decoded);
    EXPECT_EQ(SaveCodec::Encode(fromJson, kLibrary), file);
}

// Layouts another valid writer may choose; each must read as the same record.
TEST(SaveCodecDecoder, ReadsOtherValidLayouts) {
    const GameData d = test::RandomRecord(7);
    struct Case {
        const char* what;
        test::SaveVariant v;
    };
    std::vector<Case> cases;
    auto add = [&](const char* what, auto edit) {
        test::SaveVariant v;
        edit(v);
        cases.push_back({what, v});
    };
    add("members in reverse order", [](auto& v) { v.reverseMembers = true; });
    add("another library name", [](auto& v) { v.library = "Other, Version=9.9.9.9"; });
    add("arrays before the root", [](auto& v) { v.arraysFirst = true; });
    add("arrays inline as values", [](auto& v) { v.inlineArrays = true; });
    add("members without types", [](auto& v) { v.untyped = true; });
    add("metadata from an earlier object", [](auto& v) { v.metadataFromEarlierObject = true; });
    add("a library record among the arrays", [](auto& v) { v.libraryBetweenArrays = true; });
    add("bytes after MessageEnd", [](auto& v) { v.trailing = {0xde, 0xad, 0x00, 0x07, 0xff}; });
    add("everything at once", [](auto& v) {
        v.reverseMembers = v.arraysFirst = v.untyped = v.libraryBetweenArrays = true;
        v.library = std::string(200, 'L');
        v.trailing = Bytes(100, 0x0b);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DecodeOk(test::BuildSave(d, c.v)), d);
    }
}

TEST(SaveCodecDecoder, NullArraysSharedArraysAndOtherLengths) {
    const GameData d = test::RandomRecord(11);
    {
        SCOPED_TRACE("a null array member: no record, later ids shift");
        test::SaveVariant v;
        v.nullArrays = {"waveBest", "cammosB"};
        GameData want = d;
        want.waveBest = {};
        want.cammosB = {};
        EXPECT_EQ(DecodeOk(test::BuildSave(d, v)), want);
    }
    {
        SCOPED_TRACE("two members referencing one array");
        test::SaveVariant v;
        v.sameArrayAs = {{"raceBest", "waveBest"}, {"towerPlus", "gunPlus"}};
        GameData want = d;
        want.raceBest = d.waveBest;
        want.towerPlus = d.gunPlus;
        EXPECT_EQ(DecodeOk(test::BuildSave(d, v)), want);
    }
    {
        SCOPED_TRACE("arrays longer and shorter than the record's");
        test::SaveVariant v;
        v.lengthOf = {{"waveBest", 25}, {"chest", 2}, {"gunsB", 0}};
        v.shapeOf = {{"cammosB", {12, 31}}, {"gunPlus", {3, 5}}};
        GameData want = d;
        want.chest[2] = 0;
        want.gunsB = {};
        for (size_t r = 0; r < 10; ++r)
            for (size_t c = 0; c < 8; ++c)
                if (r >= 3 || c >= 5) want.gunPlus[r][c] = false;
        EXPECT_EQ(DecodeOk(test::BuildSave(d, v)), want);
    }
}

TEST(SaveCodecDecoder, AnotherClassIsNotASave) {
    test::SaveVariant v;
    v.className = "PlayerSettings";
    const SaveCodec::Result r = SaveCodec::Decode(test::BuildSave(GameData{}, v));
    EXPECT_EQ(r.status, SaveCodec::Status::OtherClass);
    EXPECT_EQ(r.detail, "a PlayerSettings");

    // A message whose root is a string.
    Bytes b;
    NrbfWriter w(b);
    w.Header(1);
    w.Record(nrbf::RecordType::BinaryObjectString);
    w.I32(1);
    w.String("GameData");
    w.MessageEnd();
    EXPECT_EQ(SaveCodec::Decode(b).status, SaveCodec::Status::OtherClass);
}

TEST(SaveCodecDecoder, MissingOrMistypedMembersAreDamage) {
    test::SaveVariant missing;
    missing.dropMembers = {"shareDate"};
    SaveCodec::Result r = SaveCodec::Decode(test::BuildSave(GameData{}, missing));
    EXPECT_EQ(r.status, SaveCodec::Status::Damaged);
    EXPECT_EQ(r.detail, "member shareDate is missing");

    // coins written as a Boolean.
    Bytes b = SaveCodec::Encode(GameData{}, kLibrary);
    const size_t types = Find(b, Text("towerAlert")) + 10 + 57;
    ASSERT_EQ(b[types], 8);  // Int32
    b[types] = 1;
    r = SaveCodec::Decode(b);
    EXPECT_EQ(r.status, SaveCodec::Status::Damaged);
}

// Offsets of fields in a default-library save, for the damage cases below.
struct Layout {
    Bytes good = SaveCodec::Encode(test::RandomRecord(3), kLibrary);
    size_t memberCount = 0x65;    // after "GameData"
    size_t firstArray = 0x443;    // ArraySinglePrimitive of waveBest
    size_t firstGrid = 0x855;     // BinaryArray of gunPlus
    size_t libraryLength = 0x16;  // length prefix of the library name
};

TEST(SaveCodecDecoder, HugeLengthsAreRefusedBeforeAnythingIsAllocated) {
    Layout l;
    ASSERT_EQ(l.good[l.firstArray], 0x0f);
    ASSERT_EQ(l.good[l.firstGrid], 0x07);
    auto withI32 = [&](size_t at, int32_t v) {
        Bytes b = l.good;
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
        return b;
    };
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    };
    Bytes hugeString = l.good;
    hugeString[l.libraryLength] = 0xff;
    hugeString.insert(hugeString.begin() + static_cast<long>(l.libraryLength) + 1,
                      {0xff, 0xff, 0xff, 0x07});  // 2^31 - 1
    const Case cases[] = {
        {"array length of two billion", withI32(l.firstArray + 5, 2'000'000'000),
         "needs 8000000000 bytes"},
        {"negative array length", withI32(l.firstArray + 5, -1), "array length -1"},
        {"member count of two billion", withI32(l.memberCount, 2'000'000'000),
         "member count 2000000000 exceeds"},
        {"grid rows of two billion", withI32(l.firstGrid + 10, 2'000'000'000),
         "more than 2147483647 elements"},
        {"grid of 2^31 x 2^31 elements",
         [&] {
             Bytes b = withI32(l.firstGrid + 10, 0x7fffffff);
             for (int i = 0; i < 4; ++i) b[l.firstGrid + 14 + i] = i == 3 ? 0x7f : 0xff;
             return b;
         }(),
         "more than 2147483647 elements"},
        {"string length of 2^31 - 1", hugeString, "a string needs 2147483647 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SaveCodec::Result r = SaveCodec::Decode(c.bytes);
        EXPECT_EQ(r.status, SaveCodec::Status::Damaged);
        EXPECT_NE(r.detail.find(c.reason), std::string::npos) << r.detail;
    }
}

TEST(SaveCodecDecoder, EveryTruncationIsDamageNeverACrash) {
    const Layout l;
    for (size_t n = 0; n < l.good.size(); ++n) {
        const SaveCodec::Result r = SaveCodec::Decode(std::span<const uint8_t>(l.good.data(), n));
        ASSERT_EQ(r.status, SaveCodec::Status::Damaged) << "length " << n;
    }
    EXPECT_EQ(SaveCodec::Decode(l.good).status, SaveCodec::Status::Ok);
}

TEST(SaveCodecDecoder, RandomDamageNeverCrashes) {
    const Layout l;
    std::mt19937 rng(12345);
    int ok = 0, damaged = 0;
    for (int i = 0; i < 4000; ++i) {
        Bytes b = l.good;
        const int flips = 1 + static_cast<int>(rng() % 4);
        for (int f = 0; f < flips; ++f) {
            const size_t at = rng() % b.size();
            switch (rng() % 3) {
                case 0:
                    b[at] = static_cast<uint8_t>(rng());
                    break;
                case 1:
                    b[at] ^= static_cast<uint8_t>(1u << (rng() % 8));
                    break;
                default:
                    b[at] = std::array<uint8_t, 6>{0, 0x7f, 0x80, 0xff, 0x0b, 0x09}[rng() % 6];
            }
        }
        const SaveCodec::Result r = SaveCodec::Decode(b);
        (r.status == SaveCodec::Status::Ok ? ok : damaged)++;
        if (r.status == SaveCodec::Status::Damaged) {
            ASSERT_FALSE(r.detail.empty());
        }
    }
    // Value bytes decode fine, structure bytes do not: both happen.
    EXPECT_GT(ok, 0);
    EXPECT_GT(damaged, 0);
}

}  // namespace
}  // namespace grim
