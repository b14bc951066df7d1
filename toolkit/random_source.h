#pragma once

#include <QtGlobal>

// Single-precision values r with 0 <= r < 1. The game draws from one source; tests
// hand the game a scripted one.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
    virtual void reseedFromClock() = 0;
};
