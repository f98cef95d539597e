#include "kelbo/tessary/Kinds.h"

namespace Kelbo::kinds {

namespace {
template <class F>
std::string Shortest(F v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

std::string Number(double v) { return Shortest(v); }
std::string Number(float v) { return Shortest(v); }

std::string Floats(std::initializer_list<float> values) {
    std::string out = "(";
    bool first = true;
    for (float v : values) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
        if (!first) out += ", ";
        out.append(buf, r.ptr);
        first = false;
    }
    return out + ")";
}

}  // namespace Kelbo::kinds
