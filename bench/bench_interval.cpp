/*
 * main takes its mode from the single argument, and both modes first pass standard input through
 * readLines. That function checks every word with parseMeasurement and requires a fixed number of
 * values per line. The checked values then go to the BenchStatistics functions, and each figure is
 * printed as one line. Bad input prints a message on standard error and returns status 1; a wrong
 * command line returns status 2.
 */
#include "bench/bench_statistics.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

// Reads the measurements that scripts/bench.sh gathers and prints their summary as
// "name value" lines; any line that is not a measurement stops it with a message.
//   bench_interval pairs    lines "FLOOR GAME" (times of launches taken in turn): the
//                           medians, the median per-pair ratio and its 95 % interval
//   bench_interval spread   lines of one value: their count, median, least and most
namespace {

using namespace BenchStatistics;

// Because the seed is fixed, the printed interval is identical on every run over the same input.
constexpr int resamples = 10000;
constexpr std::uint32_t seed = 20261212;

// Fails at the first line that holds a non-measurement or the wrong number of values, so a blank
// line fails too, since it holds zero values. Messages number lines from 1. On success `lines` has
// at least one entry, which the callers rely on.
bool readLines(int valuesPerLine, std::vector<std::vector<double>> &lines)
{
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        std::istringstream words(line);
        std::vector<double> values;
        for (std::string word; words >> word;) {
            const std::optional<double> value = parseMeasurement(word);
            if (!value) {
                std::fprintf(stderr, "line %d: '%s' is not a measurement\n", number, line.c_str());
                return false;
            }
            values.push_back(*value);
        }
        if (int(values.size()) != valuesPerLine) {
            std::fprintf(stderr, "line %d: '%s' does not hold %d value(s)\n", number, line.c_str(),
                         valuesPerLine);
            return false;
        }
        lines.push_back(values);
    }
    if (lines.empty()) {
        std::fprintf(stderr, "no measurements\n");
        return false;
    }
    return true;
}

int pairs()
{
    std::vector<std::vector<double>> lines;
    if (!readLines(2, lines))
        return 1;
    std::vector<Pair> launches;
    std::vector<double> floors;
    std::vector<double> games;
    for (const auto &line : lines) {
        // Every ratio divides by the floor, so a floor of zero or below would make the ratio
        // infinite or meaningless; the game time is held to the same rule.
        if (line[0] <= 0 || line[1] <= 0) {
            std::fprintf(stderr, "a launch took no time: %.0f %.0f\n", line[0], line[1]);
            return 1;
        }
        launches.push_back({ line[0], line[1] });
        floors.push_back(line[0]);
        games.push_back(line[1]);
    }
    const Interval interval = bootstrapMedianRatio(launches, resamples, seed);
    std::printf("pairs %zu\n", launches.size());
    std::printf("floor-median %.0f\n", median(floors));
    std::printf("game-median %.0f\n", median(games));
    std::printf("ratio %.3f\n", medianRatio(launches));
    std::printf("ratio-low %.3f\n", interval.low);
    std::printf("ratio-high %.3f\n", interval.high);
    return 0;
}

int spread()
{
    std::vector<std::vector<double>> lines;
    if (!readLines(1, lines))
        return 1;
    std::vector<double> values;
    for (const auto &line : lines)
        values.push_back(line[0]);
    // readLines guarantees at least one value, so neither iterator is the end.
    const auto [least, most] = std::minmax_element(values.begin(), values.end());
    std::printf("count %zu\n", values.size());
    std::printf("median %.4f\n", median(values));
    std::printf("least %.4f\n", *least);
    std::printf("most %.4f\n", *most);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // An empty mode, whether from no argument or from extra ones, matches neither branch and falls
    // through to the usage line.
    const std::string mode = argc == 2 ? argv[1] : "";
    if (mode == "pairs")
        return pairs();
    if (mode == "spread")
        return spread();
    std::fprintf(stderr, "usage: bench_interval pairs | spread  (measurements on standard input)\n");
    return 2;
}
