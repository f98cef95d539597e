#pragma once
// The save file's container: a binary serialisation stream (the published remoting binary format) of
// exactly one object, a class with one string member "St". Record order:
//   serialisation header (root 1, header -1, version 1.0), library (id 2, name),
//   class with members and types (object 1, class name, one member "St" of binary type String,
//   library 2), the member's string object (object 3, the text), message end.
// Strings are length-prefixed (7-bit variable-length count, then UTF-8 bytes).
//
// The reader accepts only that shape: any library name, any class whose last name part is "StringData";
// every length and record type is checked, and nothing may follow the message end.
#include <cstdint>
#include <string>
#include <string_view>

namespace WUXLib::container {

inline constexpr const char* kLibraryName = "WUXLib, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr const char* kClassName = "WUXLib.BinaryDataManager+StringData";

// The stream bytes for `text`. Throws std::length_error for a text longer than a stream can hold.
std::string Write(std::string_view text, std::string_view libraryName = kLibraryName,
                  std::string_view className = kClassName);

// Reads the text out of a stream. False, with `error` saying where and why, for anything else.
bool Read(std::string_view bytes, std::string& text, std::string& error);

}  // namespace WUXLib::container
