#pragma once
// The address of the legal page (terms of use and privacy policy share it), read from assets/legal.json:
//
//   { "legalUrl": "https://..." }
//
// Load() hands it to the engine's list of addresses it may open, so that nothing else can be opened.
#include <optional>
#include <string>
#include <string_view>

namespace Game {

struct LegalLinks {
    static constexpr const char* FileName = "legal.json";

    // The file's http(s) address. Never throws; nothing, with `error` saying why, when it holds none.
    static std::optional<std::string> Parse(std::string_view text, std::string& error);
    // The configured address, now allowed; empty, with a warning, when the file cannot be read or holds
    // none (the legal buttons then open nothing; the game plays on).
    static std::string Load();
};

}  // namespace Game
