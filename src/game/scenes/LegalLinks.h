#pragma once
// The address of the legal page (terms of use and privacy policy share it), read from assets/legal.json:
//
//   { "legalUrl": "https://..." }
//
// Load() hands it to the engine's list of addresses it may open, so that nothing else can be opened.
#include <string>

namespace Game {

struct LegalLinks {
    static constexpr const char* FileName = "legal.json";

    // The configured http(s) address, now allowed; empty (logged) when the file has none.
    static std::string Load();
};

}  // namespace Game
