#pragma once
// Type names for auto-created singletons, and the engine's component search.
#include <string>
#include <string_view>
#include <vector>

#include "core/Find.h"

namespace Kelbo {

// The class name of T without its namespace, as singletons name the objects they create.
std::string ShortTypeName(const char* mangledName);

using engine::FindObjectOfType;
using engine::FindObjectsOfType;

}  // namespace Kelbo
