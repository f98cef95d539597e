#pragma once
// A guard for JSON read from outside (saves, configuration, remote values): a valid text nested many
// thousands of levels deep would exhaust the stack of the recursive code that walks or frees the parsed
// value, so such a text is refused before it is parsed. Any thread.
#include <string>
#include <string_view>

namespace engine {

// Far above anything the game writes (a save nests five levels) and far below what exhausts a stack.
inline constexpr int kMaxJsonDepth = 128;

// Whether no array or object in `text` is nested deeper than `maxDepth` levels. Brackets inside quoted
// texts do not count (an escaped quote does not end one). Says nothing else about the text's validity.
bool JsonDepthWithin(std::string_view text, int maxDepth = kMaxJsonDepth);
// The same against kMaxJsonDepth, with `error` saying so when the text nests deeper: how every reader of
// outside JSON refuses it.
bool JsonDepthWithin(std::string_view text, std::string& error);

}  // namespace engine
