#pragma once

#include <cstddef>
#include <vector>

// The weights of an area (box) filter along one axis, from a length of source pixels to
// a length of target pixels not longer: each target pixel is the mean of the source
// pixels under it, each weighted by how much of it lies under the target pixel.
// Weights are in 256ths and those of one target pixel add up to exactly 256.
class BoxFilter
{
public:
    struct Tap
    {
        int source;
        int weight;
    };

    BoxFilter(int sourceLength, int targetLength);

    int targetLength() const { return int(m_first.size()) - 1; }
    // The taps of target pixel i, in source order.
    const Tap *begin(int i) const { return m_taps.data() + m_first[std::size_t(i)]; }
    const Tap *end(int i) const { return m_taps.data() + m_first[std::size_t(i) + 1]; }
    // The last source pixel that target pixel i reads.
    int lastSource(int i) const { return (end(i) - 1)->source; }

private:
    std::vector<Tap> m_taps;
    std::vector<int> m_first;
};
