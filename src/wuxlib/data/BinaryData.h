#pragma once

namespace WUXLib {

// Base of every record saved by BinaryDataManager. A record is a plain data class with a parameterless
// constructor whose fields are declared with WUX_JSON_FIELDS (wuxlib/data/JsonTool.h).
class BinaryData {
public:
    virtual ~BinaryData() = default;
    // Fills a new record with its default values.
    virtual void SetupDefault() = 0;
};

}  // namespace WUXLib
