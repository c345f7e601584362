/*
 * Rounds by scaling with a power of ten, rounding to a whole number and scaling back. Both public
 * functions end in roundMagnitude, which expects a value without a sign; roundFixed restores the
 * sign.
 */
#include "model/DecimalRounding.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr int kLargestExponent = std::numeric_limits<double>::max_exponent10;
/// From here on a double has no fraction.
constexpr double kWholeNumbers = 0x1p52;

/// Exact up to 1e22.
constexpr auto kPowersOfTen = [] {
    std::array<double, kLargestExponent + 1> powers{1};
    for (std::size_t exponent = 1; exponent < powers.size(); ++exponent)
        powers[exponent] = 10 * powers[exponent - 1];
    return powers;
}();

double roundMagnitude(double magnitude, int decimals)
{
    // Keeps the index inside the table.
    if (std::abs(decimals) > kLargestExponent)
        return magnitude;
    const double power = kPowersOfTen[std::abs(decimals)];
    const bool multiplies = decimals >= 0;
    const double scaled = multiplies ? magnitude * power : magnitude / power;
    // Written as a negation so that NaN is returned unchanged too, along with infinity and numbers
    // too large to have a fraction.
    if (!(scaled < kWholeNumbers))
        return magnitude;
    // For 0.15 and one decimal, scaled is 1.5 and whole becomes 2. The exact product lies just
    // below 1.5, so fma gives a negative remainder, whole drops to 1 and the result is 0.1.
    double whole = std::floor(scaled + 0.5);
    // Scaling may have rounded a value just short of a tie, such as 0.15, up to it.
    if (whole - scaled == 0.5 && (multiplies ? std::fma(magnitude, power, -scaled)
                                             : std::fma(-scaled, power, magnitude)) < 0)
        whole -= 1;
    return multiplies ? whole / power : whole * power;
}

} // namespace

double roundFixed(double value, int decimals)
{
    const double magnitude = roundMagnitude(std::abs(value), decimals);
    return magnitude == 0 ? 0 : std::copysign(magnitude, value);
}

double roundScientific(double value, int decimals)
{
    if (value == 0 || !std::isfinite(value))
        return roundFixed(value, decimals);
    // For 1234 and one decimal the logarithm's floor is 3, so the count is 1 - 3 = -2: 12.34
    // rounds to 12, giving 1200.
    return roundFixed(value, decimals - static_cast<int>(std::floor(std::log10(std::abs(value)))));
}
