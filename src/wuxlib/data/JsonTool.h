#pragma once
// JSON text of plain records. A record type declares its fields once, next to the type:
//
//   struct Stats { int hits = 0; std::string who; std::vector<Item> items; };
//   WUX_JSON_FIELDS(Stats, hits, who, items)
//
// Fields are written by name, in the order given. On reading, whitespace does not matter, fields absent from
// the text keep the values of a newly constructed record, and a value of the wrong kind or out of its field's
// range (a text for a number, 1e300 for an int) is an error rather than a silent conversion.
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Log.h"

namespace WUXLib {

// A JSON value that does not fit the field it is read into.
class JsonMismatch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace jsonfields {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
void ReadValue(const nlohmann::ordered_json& j, T& out, const char* field) {
    auto mismatch = [field](const char* want) {
        throw JsonMismatch(std::string("field ") + field + ": expected " + want);
    };
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) mismatch("a boolean");
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        ReadValue(j, raw, field);
        out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        using L = std::numeric_limits<T>;
        if (j.is_number_unsigned()) {
            const auto u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(L::max())) mismatch("a number in range");
            out = static_cast<T>(u);
        } else if (j.is_number_integer()) {
            const auto v = j.get<int64_t>();
            if (v < 0 && !L::is_signed) mismatch("a number in range");
            if (L::is_signed && (v < static_cast<int64_t>(L::min()) || v > static_cast<int64_t>(L::max())))
                mismatch("a number in range");
            out = static_cast<T>(v);
        } else if (j.is_number_float()) {
            const double d = j.get<double>();
            // Whole numbers only, strictly inside the range (the bounds of 64-bit kinds are not exact
            // doubles).
            if (!std::isfinite(d) || d != std::trunc(d) || d < static_cast<double>(L::min()) ||
                d >= static_cast<double>(L::max()))
                mismatch("a whole number in range");
            out = static_cast<T>(d);
        } else {
            mismatch("a number");
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_null()) {  // how a NaN is written
            out = std::numeric_limits<T>::quiet_NaN();
        } else {
            if (!j.is_number()) mismatch("a number");
            const double d = j.get<double>();
            if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
                mismatch("a number in range");
            out = static_cast<T>(d);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) mismatch("a text");
        out = j.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) mismatch("a list");
        T list;
        list.reserve(j.size());
        for (const auto& e : j) {
            typename T::value_type v{};
            ReadValue(e, v, field);
            list.push_back(std::move(v));
        }
        out = std::move(list);
    } else {
        if (!j.is_object()) mismatch("an object");
        j.get_to(out);  // a record with its own WUX_JSON_FIELDS
    }
}

// Writes JSON straight into indented text, laid out as JsonTool::FormatJson lays out compact JSON (a line
// break and four blanks per level after '{', '[' and ',' and before '}' and ']', one blank after ':'),
// without building a JSON value first. Leaves are written as nlohmann's dump writes them.
class IndentedWriter {
public:
    explicit IndentedWriter(std::string& out);

    void Open(char bracket);
    void Close(char bracket);
    // Before each element of an open object or array.
    void Separate();
    void Key(std::string_view key);
    void Bool(bool v) { out_ += v ? "true" : "false"; }
    void Integer(long long v);
    void Unsigned(unsigned long long v);
    void Double(double v);
    void String(std::string_view v);
    // Any JSON value, in the same layout.
    void Tree(const nlohmann::ordered_json& j);

private:
    void Break();
    void Leaf(const nlohmann::ordered_json& j);

    std::string& out_;
    nlohmann::detail::serializer<nlohmann::ordered_json> leaves_;
    int depth_ = 0;
    bool first_ = true;
};

template <class T>
void WriteValue(IndentedWriter& w, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        w.Bool(v);
    } else if constexpr (std::is_enum_v<T>) {
        WriteValue(w, static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        w.Integer(v);
    } else if constexpr (std::is_integral_v<T>) {
        w.Unsigned(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        w.Double(static_cast<double>(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.String(v);
    } else if constexpr (IsVector<T>::value) {
        w.Open('[');
        for (const auto& e : v) {
            w.Separate();
            WriteValue(w, e);
        }
        w.Close(']');
    } else if constexpr (requires { wux_write_json(w, v); }) {
        wux_write_json(w, v);  // a record with WUX_JSON_FIELDS
    } else {
        w.Tree(nlohmann::ordered_json(v));  // a record with a to_json of its own
    }
}

template <class T>
void WriteField(IndentedWriter& w, const char* key, const T& v) {
    w.Separate();
    w.Key(key);
    WriteValue(w, v);
}

}  // namespace jsonfields
}  // namespace WUXLib

#define WUX_JSON_WRITE_FIELD(field) nlohmann_json_j[#field] = nlohmann_json_t.field;
#define WUX_JSON_READ_FIELD(field)                                           \
    if (auto it = nlohmann_json_j.find(#field); it != nlohmann_json_j.end()) \
        ::WUXLib::jsonfields::ReadValue(*it, nlohmann_json_t.field, #field);
#define WUX_JSON_WRITE_INDENTED(field) ::WUXLib::jsonfields::WriteField(w, #field, nlohmann_json_t.field);
#define WUX_JSON_FIELDS(Type, ...)                                                                     \
    inline void wux_write_json(::WUXLib::jsonfields::IndentedWriter& w, const Type& nlohmann_json_t) { \
        w.Open('{');                                                                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WUX_JSON_WRITE_INDENTED, __VA_ARGS__))                \
        w.Close('}');                                                                                  \
    }                                                                                                  \
    inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WUX_JSON_WRITE_FIELD, __VA_ARGS__))                   \
    }                                                                                                  \
    inline void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) {      \
        if (!nlohmann_json_j.is_object()) throw ::WUXLib::JsonMismatch(#Type ": expected an object");  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WUX_JSON_READ_FIELD, __VA_ARGS__))                    \
    }

namespace WUXLib {

class JsonTool {
public:
    static constexpr const char* INDENT_STRING = "    ";

    // The record's fields as indented JSON: the text FormatJson makes of their compact JSON, written in one
    // pass. Invalid UTF-8 in texts is replaced.
    template <class T>
    static std::string SerializeObject(const T& obj) {
        std::string out;
        jsonfields::IndentedWriter w(out);
        jsonfields::WriteValue(w, obj);
        return out;
    }

    // A new record filled from the text. Throws (nlohmann::ordered_json::exception for text that is not JSON,
    // JsonMismatch for JSON that does not fit the record).
    template <class T>
    static T DeserializeObject(std::string_view text) {
        T out{};
        nlohmann::ordered_json::parse(text).get_to(out);
        return out;
    }

    // The same without exceptions: false (with `error`) leaves `out` as a newly constructed record.
    template <class T>
    static bool TryDeserializeObject(std::string_view text, T& out, std::string& error) {
        out = T{};
        nlohmann::ordered_json j;
        if (!ParseRecord(text, j, error)) return false;
        try {
            j.get_to(out);
            return true;
        } catch (const std::exception& e) {
            error = e.what();
            out = T{};
            return false;
        }
    }

    // Parses a record's text read from a file: a JSON object nested no deeper than engine::kMaxJsonDepth
    // (a deeper text cannot be a record, and walking it could exhaust the stack). False, with `error`
    // saying why, for anything else.
    static bool ParseRecord(std::string_view text, nlohmann::ordered_json& out, std::string& error);

    // Indents compact JSON: a line break and four blanks per level after '{', '[' and ',' and before '}'
    // and ']', one blank after ':'; nothing changes inside quoted texts (an escaped quote does not end one).
    static std::string FormatJson(std::string_view text);

    // Writes `jsonString` to the data folder + `path` + ".json" (`path` begins with "/"). Paths that step
    // out of the data folder ("..") are refused. Returns false, with a log line, when nothing was written.
    static bool CreateJsonFile(const std::string& path, std::string_view jsonString);
    static bool SaveJson(const std::string& path, std::string_view jsonString);
};

}  // namespace WUXLib
