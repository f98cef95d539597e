/*
 * Small arithmetic helpers: a zero-guarded ratio, and one-sided limits overloaded for int, float
 * and double.
 */
#pragma once
#include <algorithm>

namespace Kelbo {

class NumberExtensions {
public:
    // part / whole as a fraction (0.25 for 1 of 4); 0 when `whole` is 0.
    static float PercentageOf(int part, int whole) {
        // Both operands are converted before dividing, since 1 / 4 in integers would give 0.
        return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
    }
    // The second argument is a floor: AtLeast(3, 5) gives 5 and AtLeast(8, 5) gives 8.
    static int AtLeast(int value, int min) { return std::max(value, min); }
    static float AtLeast(float value, float min) { return std::max(value, min); }
    static double AtLeast(double value, double min) { return std::max(value, min); }
    // Here it is a ceiling: AtMost(8, 5) gives 5.
    static int AtMost(int value, int max) { return std::min(value, max); }
    static float AtMost(float value, float max) { return std::min(value, max); }
    static double AtMost(double value, double max) { return std::min(value, max); }
};

}  // namespace Kelbo
