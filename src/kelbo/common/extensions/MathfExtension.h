/*
 * Picks the smallest or largest of two doubles or of a span; both span forms share one scan and
 * differ only in the comparison they pass.
 */
#pragma once
#include <span>

namespace Kelbo {

class MathfExtension {
public:
    // When either argument is NaN the comparison is false and b is returned.
    static double Min(double a, double b) { return a < b ? a : b; }
    static double Max(double a, double b) { return a > b ? a : b; }
    // 0 for no values.
    static double Min(std::span<const double> values) {
        return Scan(values, [](double a, double b) { return a < b; });
    }
    static double Max(std::span<const double> values) {
        return Scan(values, [](double a, double b) { return a > b; });
    }

private:
    // Only a strictly better value replaces the best: for Min, {3, 1, 2} goes from 3 to 1 and
    // stays there.
    template <class Better>
    static double Scan(std::span<const double> values, Better better) {
        if (values.empty()) return 0;
        double best = values[0];
        for (double v : values)
            if (better(v, best)) best = v;
        return best;
    }
};

}  // namespace Kelbo
