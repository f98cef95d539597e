#pragma once
// Names the cases of a parameterised test after their readable `name` (or `when`) field: GoogleTest
// accepts letters, digits and '_' only, so every other character becomes '_'.
#include <cctype>
#include <string>
#include <string_view>

namespace testing_support {

inline std::string TestName(std::string_view readable) {
    std::string out(readable);
    for (char& c : out)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return out;
}

struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        if constexpr (requires { info.param.name; })
            return TestName(info.param.name);
        else
            return TestName(info.param.when);
    }
};

}  // namespace testing_support
