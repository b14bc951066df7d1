#include "toolkit/box_filter.h"

#include <algorithm>
#include <cstdint>

BoxFilter::BoxFilter(int sourceLength, int targetLength)
{
    // In units of 1 / (source * target) of the whole length, source pixel s spans
    // [s * target, (s + 1) * target) and target pixel t spans [t * source, (t + 1) * source).
    const std::int64_t n = sourceLength;
    const std::int64_t m = targetLength;
    m_first.reserve(size_t(targetLength) + 1);
    m_first.push_back(0);
    for (std::int64_t t = 0; t < m; ++t) {
        const std::int64_t from = t * n;
        const std::int64_t to = (t + 1) * n;
        const size_t first = m_taps.size();
        int total = 0;
        for (std::int64_t s = from / m; s < n && s * m < to; ++s) {
            const std::int64_t covered = std::min(to, (s + 1) * m) - std::max(from, s * m);
            if (covered <= 0)
                continue;
            const int weight = int((covered * 256 + n / 2) / n);
            m_taps.push_back({ int(s), weight });
            total += weight;
        }
        // Rounding may leave the sum a little off 256; the largest tap takes the rest, so
        // that a plain area stays exactly its colour.
        auto largest = std::max_element(m_taps.begin() + std::ptrdiff_t(first), m_taps.end(),
                                        [](const Tap &a, const Tap &b) { return a.weight < b.weight; });
        largest->weight += 256 - total;
        // A tap rounded to nothing reads a pixel for no effect.
        m_taps.erase(std::remove_if(m_taps.begin() + std::ptrdiff_t(first), m_taps.end(),
                                    [](const Tap &tap) { return tap.weight == 0; }),
                     m_taps.end());
        m_first.push_back(int(m_taps.size()));
    }
}
