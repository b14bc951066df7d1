#pragma once

#include "toolkit/seeded_random_source.h"

#include <QStringList>
#include <QtGlobal>

#include <deque>
#include <functional>
#include <initializer_list>

// A random source for tests: values pushed in are drawn first, in order; after them it
// falls back to a seeded generator whose clock is a counter, so a run is repeatable.
// Calls are logged, so a test can check when the game reseeds and when it draws; the log
// keeps its first entries only, so a run of any length stays small.
class ScriptedRandomSource final : public RandomSource
{
public:
    // One call as the game made it: a reseed, or a draw and the value it gave.
    struct Call
    {
        bool reseed;
        float value;
    };

    // The question draw reseeds before every try and stops at the first open slot. With
    // at least one of the 103 slots open, a try finds one with a chance of at least
    // 1/103, so a sound draw needs more than n tries with a chance of at most
    // (102/103)^n: about 1e-43 for 10,000 and 1e-423 for this bound. Asking the whole
    // bank without a single timer tick between takes about 640 such pairs in a row (its
    // tries and the confirms' reseeds). A run this long is a draw that never ends.
    static constexpr int longestReseededRun = 100000;
    // The log keeps this many entries; the counts stay exact beyond it.
    static constexpr int loggedCalls = 20000;

    explicit ScriptedRandomSource(quint64 seed = 1)
        : m_fallback([this] { return ++m_fakeClock; }, seed)
    {
    }

    void push(std::initializer_list<float> values) { m_script.insert(m_script.end(), values); }
    void push(float value) { m_script.push_back(value); }

    float next() override
    {
        log(QStringLiteral("draw"));
        ++m_draws;
        if (m_afterReseed) {
            m_afterReseed = false;
            if (++m_reseededRun >= longestReseededRun) {
                qFatal("%s%d draws in a row each came right after a reseed: a question draw that never "
                       "ends (%d draws in all)",
                       qPrintable(context.isEmpty() ? QString() : context + QStringLiteral(": ")),
                       m_reseededRun, m_draws);
            }
        } else {
            m_reseededRun = 0;
        }
        float value;
        if (m_script.empty()) {
            value = m_fallback.next();
        } else {
            value = m_script.front();
            m_script.pop_front();
        }
        if (onCall)
            onCall({ false, value });
        return value;
    }

    void reseedFromClock() override
    {
        log(QStringLiteral("reseed"));
        ++m_reseeds;
        m_afterReseed = true;
        m_fallback.reseedFromClock();
        if (onCall)
            onCall({ true, 0.0f });
    }

    int draws() const { return m_draws; }
    int reseeds() const { return m_reseeds; }
    int scriptedLeft() const { return int(m_script.size()); }
    // The first calls since the last clearLog(); a full log ends with a note saying so.
    const QStringList &calls() const { return m_calls; }
    void clearLog() { m_calls.clear(); m_draws = 0; m_reseeds = 0; }

    // Where the test is, named in the message of a draw that never ends.
    QString context;
    // Told of every call, for a test that follows what the game draws.
    std::function<void(const Call &)> onCall;

    // The largest float below 1.
    static constexpr float justBelowOne = 1.0f - 1.0f / 16777216.0f;

private:
    void log(const QString &call)
    {
        if (m_calls.size() < loggedCalls)
            m_calls << call;
        else if (m_calls.size() == loggedCalls)
            m_calls << QStringLiteral("(log full: later calls not logged)");
    }

    quint64 m_fakeClock = 0;
    SeededRandomSource m_fallback;
    std::deque<float> m_script;
    QStringList m_calls;
    int m_draws = 0;
    int m_reseeds = 0;
    bool m_afterReseed = false;
    int m_reseededRun = 0;
};
