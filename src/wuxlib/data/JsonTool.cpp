#include "wuxlib/data/JsonTool.h"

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

std::filesystem::path JsonPath(const std::string& path) {
    return std::filesystem::path(engine::Application::persistentDataPath() + path + ".json");
}
}  // namespace

bool JsonTool::ParseRecord(std::string_view text, nlohmann::ordered_json& out, std::string& error) {
    if (!engine::JsonDepthWithin(text)) {
        error = "nested deeper than " + std::to_string(engine::kMaxJsonDepth) + " levels";
        return false;
    }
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
