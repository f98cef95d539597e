/*
 * Turns records into indented JSON text, checks text before a record is filled from it, and stores
 * JSON text in the data folder. The writer appends to one string owned by its caller and keeps
 * just a depth and a first-element flag: open a bracket, call Separate before each element, write
 * the value, close. FormatJson reaches the same layout from compact text, so a change to breaks or
 * blanks must be made in both.
 */
#include "wuxlib/data/JsonTool.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "core/Application.h"
#include "save/AtomicFile.h"
#include "save/JsonDepth.h"

namespace WUXLib {

namespace {
void Indent(std::string& out, int indent) {
    out += '\n';
    for (int i = 0; i < indent; ++i) out += JsonTool::INDENT_STRING;
}

// Joined as text, since path's "/" operator would let a `path` beginning with "/" replace the
// folder.
std::filesystem::path JsonPath(const std::string& path) {
    return std::filesystem::path(engine::Application::persistentDataPath() + path + ".json");
}
}  // namespace

namespace jsonfields {

// `leaves_` appends to the same string as `out_`, so leaves and brackets land in call order.
IndentedWriter::IndentedWriter(std::string& out)
    : out_(out),
      leaves_(nlohmann::detail::output_adapter<char, std::string>(out), ' ',
              nlohmann::ordered_json::error_handler_t::replace) {}

void IndentedWriter::Break() {
    out_ += '\n';
    out_.append(static_cast<size_t>(depth_) * 4, ' ');
}

// The break comes even when nothing follows, so an empty list is "[", a line of blanks, then "]",
// as FormatJson gives for "[]".
void IndentedWriter::Open(char bracket) {
    out_ += bracket;
    ++depth_;
    Break();
    first_ = true;
}

void IndentedWriter::Close(char bracket) {
    --depth_;
    Break();
    out_ += bracket;
    // The closed container was itself an element of its parent, so the next sibling needs a comma;
    // this is why one flag serves all levels.
    first_ = false;
}

void IndentedWriter::Separate() {
    if (!first_) {
        out_ += ',';
        Break();
    }
    first_ = false;
}

void IndentedWriter::Key(std::string_view key) {
    String(key);
    out_ += ": ";
}

void IndentedWriter::Integer(long long v) {
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    char text[24];
    out_.append(text, std::to_chars(text, text + sizeof text, v).ptr);
}

void IndentedWriter::Unsigned(unsigned long long v) {
    char text[24];
    out_.append(text, std::to_chars(text, text + sizeof text, v).ptr);
}

// NaN and infinities come out as null, which JSON has no numbers for.
void IndentedWriter::Double(double v) { Leaf(v); }

void IndentedWriter::String(std::string_view v) {
    // Plain ASCII needs no escape; anything else is left to the serializer.
    const bool plain = std::all_of(v.begin(), v.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
    });
    if (!plain) return Leaf(nlohmann::ordered_json(v));
    out_ += '"';
    out_ += v;
    out_ += '"';
}

void IndentedWriter::Leaf(const nlohmann::ordered_json& j) { leaves_.dump(j, false, false, 0); }

void IndentedWriter::Tree(const nlohmann::ordered_json& j) {
    if (j.is_object()) {
        Open('{');
        for (auto it = j.begin(); it != j.end(); ++it) {
            Separate();
            Key(it.key());
            Tree(it.value());
        }
        Close('}');
    } else if (j.is_array()) {
        Open('[');
        for (const auto& e : j) {
            Separate();
            Tree(e);
        }
        Close(']');
    } else if (j.is_string()) {
        String(j.get_ref<const std::string&>());
    } else {
        Leaf(j);
    }
}

}  // namespace jsonfields

bool JsonTool::ParseRecord(std::string_view text, nlohmann::ordered_json& out, std::string& error) {
    // Checked before parsing, so too deep a text never becomes a tree.
    if (!engine::JsonDepthWithin(text, error)) return false;
    // With exceptions off, bad text yields a discarded value; `out` is overwritten even when the
    // result is false.
    out = nlohmann::ordered_json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        error = "not JSON";
        return false;
    }
    if (!out.is_object()) {
        error = "not a JSON object";
        return false;
    }
    return true;
}

std::string JsonTool::FormatJson(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    int indent = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        switch (ch) {
            case '"': {
                out += ch;
                size_t backslashes = 0;
                while (backslashes < i && text[i - 1 - backslashes] == '\\') ++backslashes;
                if (backslashes % 2 == 0) quoted = !quoted;
                break;
            }
            case '{':
            case '[':
                out += ch;
                if (!quoted) Indent(out, ++indent);
                break;
            case '}':
            case ']':
                if (!quoted) Indent(out, --indent);
                out += ch;
                break;
            case ',':
                out += ch;
                if (!quoted) Indent(out, indent);
                break;
            case ':':
                out += ch;
                if (!quoted) out += ' ';
                break;
            default:
                out += ch;
        }
    }
    return out;
}

bool JsonTool::CreateJsonFile(const std::string& path, std::string_view jsonString) {
    return SaveJson(path, jsonString);
}

bool JsonTool::SaveJson(const std::string& path, std::string_view jsonString) {
    const std::filesystem::path relative(path);
    // Whole path parts are compared: "/a/../b" is refused, "/a..b" passes.
    for (const auto& part : relative)
        if (part == "..") {
            engine::Log::Error("SaveJson: refused a path outside the data folder: " + path);
            return false;
        }
    std::string error;
    if (!engine::WriteFileAtomically(JsonPath(path), jsonString, error)) {
        engine::Log::Error("SaveJson: " + JsonPath(path).string() + ": " + error);
        return false;
    }
    return true;
}

}  // namespace WUXLib
