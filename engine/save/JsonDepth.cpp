/*
 * Counts open brackets in one pass without recursion, so the check itself needs no more stack for
 * deeper input.
 */
#include "save/JsonDepth.h"

namespace engine {

bool JsonDepthWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    for (const char c : text) {
        if (inText) {
            // The character after a backslash never ends the text: in "a\"[" the bracket is still
            // inside.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
            continue;
        }
        switch (c) {
            case '"':
                inText = true;
                break;
            case '[':
            case '{':
                // With a limit of 2, "[[1]]" passes and "[[[" stops at the third bracket.
                if (++depth > maxDepth) return false;
                break;
            case ']':
            case '}':
                // Stray closing brackets may take this below zero; validity is left to the parser.
                --depth;
                break;
            default:
                break;
        }
    }
    return true;
}

bool JsonDepthWithin(std::string_view text, std::string& error) {
    if (JsonDepthWithin(text)) return true;
    error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return false;
}

}  // namespace engine
