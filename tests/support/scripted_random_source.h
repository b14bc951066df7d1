#pragma once

#include "toolkit/seeded_random_source.h"

#include <QStringList>

#include <deque>
#include <initializer_list>

// A random source for tests: values pushed in are drawn first, in order; after them it
// falls back to a seeded generator whose clock is a counter, so a run is repeatable.
// Every call is logged, so a test can check when the game reseeds and when it draws.
class ScriptedRandomSource final : public RandomSource
{
public:
    explicit ScriptedRandomSource(quint64 seed = 1)
        : m_fallback([this] { return ++m_fakeClock; }, seed)
    {
    }

    void push(std::initializer_list<float> values) { m_script.insert(m_script.end(), values); }
    void push(float value) { m_script.push_back(value); }

    float next() override
    {
        m_calls << QStringLiteral("draw");
        ++m_draws;
        if (m_script.empty())
            return m_fallback.next();
        const float value = m_script.front();
        m_script.pop_front();
        return value;
    }

    void reseedFromClock() override
    {
        m_calls << QStringLiteral("reseed");
        ++m_reseeds;
        m_fallback.reseedFromClock();
    }

    int draws() const { return m_draws; }
    int reseeds() const { return m_reseeds; }
    int scriptedLeft() const { return int(m_script.size()); }
    const QStringList &calls() const { return m_calls; }
    void clearLog() { m_calls.clear(); m_draws = 0; m_reseeds = 0; }

    // The largest float below 1.
    static constexpr float justBelowOne = 1.0f - 1.0f / 16777216.0f;

private:
    quint64 m_fakeClock = 0;
    SeededRandomSource m_fallback;
    std::deque<float> m_script;
    QStringList m_calls;
    int m_draws = 0;
    int m_reseeds = 0;
};
