#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// The statistics behind the figures that scripts/bench.sh prints, kept apart from the
// tool that reads the measurements so that they can be tested on their own.
namespace BenchStatistics {

struct Interval
{
    double low;
    double high;
};

// One launch of the floor and the launch of the game right after it.
struct Pair
{
    double floor;
    double game;
};

// The middle value, or the mean of the two middle values; `values` must not be empty.
double median(std::vector<double> values);

// The median of the per-pair ratios game / floor. Each pair ran within a fraction of a
// second, so a change of load on the machine moves both of its launches alike.
double medianRatio(const std::vector<Pair> &pairs);

// The 95 % percentile interval of medianRatio() over `resamples` draws of as many pairs,
// with replacement. Seeded, so the same pairs always give the same interval.
Interval bootstrapMedianRatio(const std::vector<Pair> &pairs, int resamples, std::uint32_t seed);

// A measurement as a benchmark prints it: digits with an optional fraction, a minus sign
// in front for a difference, and nothing else. Anything else (nothing, a word, a plus
// sign, an exponent, "nan") is no measurement.
std::optional<double> parseMeasurement(std::string_view text);

} // namespace BenchStatistics
