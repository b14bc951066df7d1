#pragma once

#include "toolkit/random_source.h"

#include <functional>

// A 64-bit linear congruential generator whose top 24 bits become the value, so every
// value is an exact float below 1. It follows a fixed start seed until the first reseed.
class SeededRandomSource final : public RandomSource
{
public:
    using Clock = std::function<quint64()>;

    static constexpr quint64 startSeed = 0x5EED'2024'0B06'A11Bull;

    explicit SeededRandomSource(Clock clock = steadyClockNanoseconds, quint64 seed = startSeed);

    float next() override;
    // Mixes the clock into the current state, so two reseeds within one tick of the
    // clock still give different sequences.
    void reseedFromClock() override;

    static quint64 steadyClockNanoseconds();

private:
    Clock m_clock;
    quint64 m_state;
};
