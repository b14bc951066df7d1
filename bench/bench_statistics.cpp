/*
 * Computes the figures that the benchmark tool prints. ratios() feeds both medianRatio() and the
 * bootstrap, and the bootstrap recomputes median() on each resample, so the interval describes the
 * same statistic that medianRatio() reports.
 */
#include "bench/bench_statistics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>

namespace BenchStatistics {

// nth_element puts the upper middle value at `middle`, with every value before it no larger. For
// an even count, the lower middle is therefore the largest of the first half. Example: for
// {4,1,3,2}, middle is 2, upper is 3, lower is 2, and the result is 2.5.
double median(std::vector<double> values)
{
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(middle), values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1)
        return upper;
    const double lower = *std::max_element(values.begin(), values.begin() + std::ptrdiff_t(middle));
    return (lower + upper) / 2;
}

namespace {

std::vector<double> ratios(const std::vector<Pair> &pairs)
{
    std::vector<double> result;
    result.reserve(pairs.size());
    for (const Pair &pair : pairs)
        result.push_back(pair.game / pair.floor);
    return result;
}

} // namespace

double medianRatio(const std::vector<Pair> &pairs)
{
    return median(ratios(pairs));
}

Interval bootstrapMedianRatio(const std::vector<Pair> &pairs, int resamples, std::uint32_t seed)
{
    const std::vector<double> perPair = ratios(pairs);
    std::mt19937 generator(seed);
    std::uniform_int_distribution<std::size_t> pick(0, perPair.size() - 1);
    std::vector<double> drawn(perPair.size());
    std::vector<double> medians;
    medians.reserve(std::size_t(resamples));
    for (int resample = 0; resample < resamples; ++resample) {
        for (double &ratio : drawn)
            ratio = perPair[pick(generator)];
        medians.push_back(median(drawn));
    }
    std::sort(medians.begin(), medians.end());
    // Nearest rank: the 2.5th and the 97.5th percentile of the resampled medians.
    const auto rank = [&](double share) {
        // With 10000 resamples the nearest ranks are ceil(250)-1 = 249 and ceil(9750)-1 = 9749,
        // which are zero-based places in the sorted medians.
        const auto index = std::size_t(std::ceil(share * double(resamples))) - 1;
        return medians[std::min(index, medians.size() - 1)];
    };
    return { rank(0.025), rank(0.975) };
}

std::optional<double> parseMeasurement(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || !digits(whole) || !digits(fraction)
        || (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    double value = 0;
    // The checks above leave only digits with at most one point and no sign, which from_chars
    // reads in full. For example, "-12.5" becomes 12.5 and is then negated, while "12." and "-"
    // both fail.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return negative ? -value : value;
}

} // namespace BenchStatistics
