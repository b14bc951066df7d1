/*
 * Each draw steps a 64-bit state by a multiply and an add and turns the state's top 24 bits into
 * the float. Reseeding folds a scrambled clock reading into the current state instead of replacing
 * it.
 */
#include "toolkit/seeded_random_source.h"

#include <chrono>
#include <utility>

namespace {

quint64 mix(quint64 z)
{
    z += 0x9E37'79B9'7F4A'7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBull;
    return z ^ (z >> 31);
}

} // namespace

SeededRandomSource::SeededRandomSource(Clock clock, quint64 seed)
    : m_clock(std::move(clock))
    , m_state(seed)
{
}

float SeededRandomSource::next()
{
    m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
    const auto top24 = static_cast<quint32>(m_state >> 40);
    // Shifting by 40 keeps 24 bits, and scaling by 2^-24 is exact for them. The largest, 16777215,
    // gives the value just under 1, and 8388608 gives 0.5.
    return static_cast<float>(top24) * (1.0f / 16777216.0f);
}

void SeededRandomSource::reseedFromClock()
{
    m_state = mix(m_state ^ mix(m_clock()));
}

quint64 SeededRandomSource::steadyClockNanoseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<quint64>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}
