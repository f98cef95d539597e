#pragma once
// The lists of persisted variables and collections that the loader loads at start, in list order.
// Entries may be null (skipped). The assets are owned by engine::Resources.
#include <vector>

#include "core/Resources.h"
#include "kelbo/tessary/BaseVariable.h"
#include "kelbo/tessary/Collection.h"

namespace Kelbo {

class VariablesSettings : public engine::Asset {
public:
    std::vector<BaseVariable<>*> Variables;
};

class CollectionsSettings : public engine::Asset {
public:
    std::vector<BaseCollection*> Collections;
};

}  // namespace Kelbo
