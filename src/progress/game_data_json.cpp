/*
 * Converts a GameData to JSON text and back, with both directions walking GameData::ForEachMember
 * so that names and order come from one list. Going out, the Value overloads choose a JSON form by
 * the field's C++ type. Coming in, Reader's overloads check type, range and size before they
 * store. Reader writes into the caller's error string, and a non-empty string is the signal that
 * stops all further reading.
 */
#include "progress/game_data_json.hpp"

#include <limits>
#include <type_traits>

namespace grim {

namespace {
using Json = nlohmann::ordered_json;

Json Value(int32_t v) {
    return v;
}
Json Value(bool v) {
    return v;
}
Json Value(uint64_t v) {
    return v;
}
Json Value(const DateTime& v) {
    return Json{{"ticks", v.ticks}, {"kind", v.kind}};
}
// Calls itself for nested arrays: a BoolGrid<10, 30> becomes an array of 10 rows with 30 booleans
// each.
template <class E, size_t N>
Json Value(const std::array<E, N>& a) {
    Json out = Json::array();
    for (const E& e : a) out.push_back(Value(e));
    return out;
}

// Reading back, strictly: the types and sizes the record has.
class Reader {
public:
    explicit Reader(std::string& error) : error_(error) {}

    void Read(const std::string& path, const nlohmann::json& j, int32_t& out) {
        if (!j.is_number_integer() || !Fits<int32_t>(j)) return Wrong(path, "a 32-bit integer");
        out = j.get<int32_t>();
    }
    void Read(const std::string& path, const nlohmann::json& j, bool& out) {
        if (!j.is_boolean()) return Wrong(path, "true or false");
        out = j.get<bool>();
    }
    void Read(const std::string& path, const nlohmann::json& j, uint64_t& out) {
        // The parser stores non-negative integers as unsigned, but JSON built in code from a
        // signed int is not, so both forms are accepted.
        if (!j.is_number_unsigned() && !(j.is_number_integer() && j.get<int64_t>() >= 0))
            return Wrong(path, "an unsigned 64-bit integer");
        out = j.get<uint64_t>();
    }
    void Read(const std::string& path, const nlohmann::json& j, DateTime& out) {
        if (!j.is_object() || !j.contains("ticks") || !j.contains("kind"))
            return Wrong(path, "an object with ticks and kind");
        const auto& t = j["ticks"];
        const auto& k = j["kind"];
        // An unsigned value of 2^63 or more turns negative in get<int64_t>, so the first range
        // test rejects it too.
        if (!t.is_number_integer() || t.get<int64_t>() < 0 ||
            static_cast<uint64_t>(t.get<int64_t>()) > DateTime::kTicksMask)
            return Wrong(path + ".ticks", "a tick count below 2^62");
        if (!k.is_number_integer() || k.get<int64_t>() < 0 || k.get<int64_t>() > 3)
            return Wrong(path + ".kind", "a kind from 0 to 3");
        out = DateTime{t.get<int64_t>(), static_cast<uint8_t>(k.get<int64_t>())};
    }
    template <class E, size_t N>
    void Read(const std::string& path, const nlohmann::json& j, std::array<E, N>& out) {
        if (!j.is_array() || j.size() != N) return Wrong(path, "an array of " + std::to_string(N));
        // Stops at the first bad element, whose path then reads like gunPlus[2][5].
        for (size_t i = 0; i < N && error_.empty(); ++i)
            Read(path + "[" + std::to_string(i) + "]", j[i], out[i]);
    }

private:
    template <class T>
    static bool Fits(const nlohmann::json& j) {
        // Large unsigned values must be compared as unsigned: read as int64_t, 2^64 - 1 would
        // become -1 and pass for an int32_t.
        if (j.is_number_unsigned())
            return j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
        const int64_t v = j.get<int64_t>();
        return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
    }
    void Wrong(const std::string& path, const std::string& want) {
        if (error_.empty()) error_ = path + " must be " + want;
    }
    std::string& error_;
};
}  // namespace

bool GameDataJson::FromJson(const nlohmann::json& j, GameData& out, std::string& error) {
    error.clear();
    if (!j.is_object()) return error = "a save record must be a JSON object", false;
    // Filled in place of `out`, so a failure halfway leaves the caller's record as it was.
    GameData d;
    Reader reader(error);
    GameData::ForEachMember(d, [&](const char* name, auto& f) {
        // ForEachMember cannot be cut short; after an error the remaining visits just return. Keys
        // in `j` that the record does not have are ignored.
        if (!error.empty()) return;
        if (!j.contains(name)) {
            error = std::string(name) + " is missing";
            return;
        }
        reader.Read(name, j[name], f);
    });
    if (!error.empty()) return false;
    out = d;
    return true;
}

std::string GameDataJson::Format(const GameData& d) {
    std::string out = "{\n";
    bool first = true;
    GameData::ForEachMember(d, [&](const char* name, const auto& f) {
        if (!first) out += ",\n";
        first = false;
        out += "  " + Json(name).dump() + ": " + Value(f).dump();
    });
    out += "\n}\n";
    return out;
}

}  // namespace grim
