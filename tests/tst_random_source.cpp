#include "support/game_fixture.h"
#include "support/quiet_offscreen_raise.h"

#include "game/form1.h"
#include "game/picture_store.h"
#include "toolkit/seeded_random_source.h"

#include <QTest>

#include <cmath>
#include <set>

class TestRandomSource : public QObject
{
    Q_OBJECT

private slots:
    void valuesStayBelowOne();
    void startSeedGivesTheSameSequenceEveryRun();
    void reseedWithinOneClockTickStillMovesOn();
    void largestValueIsTheLargestFloatBelowOne();
    void gameAtTheLargestValueStaysInItsRanges_data();
    void gameAtTheLargestValueStaysInItsRanges();
};

namespace {

// The generator's step, as its header describes it: a 64-bit linear congruential
// generator whose top 24 bits make the value.
constexpr quint64 multiplier = 6364136223846793005ull;
constexpr quint64 increment = 1442695040888963407ull;
// The state whose top 24 bits are all set: it gives the largest value.
constexpr quint64 largestState = ~quint64(0);

// The inverse of an odd number modulo 2^64 (Newton's step doubles the right bits).
constexpr quint64 inverseOf(quint64 odd)
{
    quint64 inverse = odd; // right in the lowest 3 bits
    for (int i = 0; i < 5; ++i)
        inverse *= 2 - odd * inverse;
    return inverse;
}
static_assert(multiplier * inverseOf(multiplier) == 1);

// The state from which the next step lands on `state`.
constexpr quint64 stepBack(quint64 state)
{
    return (state - increment) * inverseOf(multiplier);
}

// The reseed's mixing function and its inverse: the reseed sets the state to
// mix(state ^ mix(clock)).
constexpr quint64 mix(quint64 z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr quint64 undoXorShift(quint64 z, int shift)
{
    quint64 x = z;
    for (int done = shift; done < 64; done += shift)
        x = z ^ (x >> shift);
    return x;
}

constexpr quint64 unmix(quint64 z)
{
    z = undoXorShift(z, 31);
    z *= inverseOf(0x94D049BB133111EBull);
    z = undoXorShift(z, 27);
    z *= inverseOf(0xBF58476D1CE4E5B9ull);
    z = undoXorShift(z, 30);
    return z - 0x9E3779B97F4A7C15ull;
}
static_assert(unmix(mix(0x0123456789ABCDEFull)) == 0x0123456789ABCDEFull);
static_assert(unmix(mix(0)) == 0 && unmix(mix(~quint64(0))) == ~quint64(0));

// The clock reading that makes a reseed from `state` land where the next value is the
// largest.
constexpr quint64 clockForLargestAfterReseed(quint64 state)
{
    return unmix(unmix(stepBack(largestState)) ^ state);
}

constexpr float largestBelowOne = 0.99999994f; // 1 - 2^-24
static_assert(largestBelowOne < 1.0f && largestBelowOne == 1.0f - 1.0f / 16777216.0f);

} // namespace

void TestRandomSource::valuesStayBelowOne()
{
    SeededRandomSource random([] { return quint64(42); });
    float largest = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        const float r = random.next();
        QVERIFY2(r >= 0.0f && r < 1.0f, qPrintable(QString::number(double(r), 'g', 10)));
        largest = std::max(largest, r);
    }
    QVERIFY(largest > 0.999f);
}

void TestRandomSource::startSeedGivesTheSameSequenceEveryRun()
{
    SeededRandomSource first([] { return quint64(1); });
    SeededRandomSource second([] { return quint64(2); });
    for (int i = 0; i < 100; ++i)
        QCOMPARE(first.next(), second.next());
}

void TestRandomSource::reseedWithinOneClockTickStillMovesOn()
{
    // A frozen clock: every reseed sees the same time.
    SeededRandomSource random([] { return quint64(123456789); });
    std::set<float> seen;
    for (int i = 0; i < 1000; ++i) {
        random.reseedFromClock();
        seen.insert(random.next());
    }
    QVERIFY2(seen.size() > 990, qPrintable(QString::number(seen.size())));
}

void TestRandomSource::largestValueIsTheLargestFloatBelowOne()
{
    SeededRandomSource random([] { return quint64(0); }, stepBack(largestState));
    const float r = random.next();
    QVERIFY2(r < 1.0f, qPrintable(QString::number(double(r), 'g', 10)));
    QCOMPARE(r, std::nextafter(1.0f, 0.0f));
    QCOMPARE(r, largestBelowOne);

    // And through a reseed, as the question draw and the confirm use it.
    constexpr quint64 seed = 0x0123456789ABCDEFull;
    SeededRandomSource reseeded([] { return clockForLargestAfterReseed(seed); }, seed);
    reseeded.reseedFromClock();
    QCOMPARE(reseeded.next(), largestBelowOne);
}

// What the game makes of the largest value, drawn from the real generator: each row puts
// the generator where the handler's draw (the first or the second) is the largest value.
void TestRandomSource::gameAtTheLargestValueStaysInItsRanges_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<int>("drawsBefore");
    QTest::newRow("question draw: the last slot") << "catch" << 0;
    QTest::newRow("look tick: the last look") << "Timer2" << 0;
    QTest::newRow("move tick, first draw: the lowest top") << "Timer1" << 0;
    QTest::newRow("move tick, second draw: the rightmost left") << "Timer1" << 1;
}

void TestRandomSource::gameAtTheLargestValueStaysInItsRanges()
{
    QFETCH(QString, handler);
    QFETCH(int, drawsBefore);
    quietOffscreenRaise();

    constexpr quint64 seed = 0x5EED5EED5EED5EEDull;
    quint64 startState = seed;
    quint64 clockReading = 0;
    if (handler == u"catch")
        clockReading = clockForLargestAfterReseed(seed); // nothing draws before the catch
    else
        startState = drawsBefore == 0 ? stepBack(largestState) : stepBack(stepBack(largestState));
    SeededRandomSource random([&clockReading] { return clockReading; }, startState);
    int endRequests = 0;
    Form1 form(random, [&endRequests] { ++endRequests; });
    // Ticks come only from this test.
    form.Timer1.onTimer = nullptr;
    form.Timer2.onTimer = nullptr;
    form.start();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const PictureStore store;

    if (handler == u"Timer2") {
        form.Timer2_Timer();
        QCOMPARE(form.RoamingPictureIndex, qint16(3));
        QVERIFY(form.Image2->picture() == store.Image3(3));
    } else if (handler == u"Timer1") {
        form.Timer1_Timer();
        if (drawsBefore == 0)
            QCOMPARE(form.Image2->top(), 2324.0f);
        else
            QCOMPARE(form.Image2->left(), 17114.0f);
        QVERIFY(form.Image2->top() + form.Image2->height() <= 3855);
        QVERIFY(form.Image2->left() + form.Image2->width() <= 18375);
    } else {
        // The token click draws nothing; the catch reseeds from the clock, then draws.
        clickWindowAt(&form, centreOf(form.Image8));
        QVERIFY(form.Image2->isVisible());
        clickWindowAt(&form, centreOf(form.Image2));
        QVERIFY(form.Frame1->isVisible());
        QCOMPARE(form.questionBank().currentSlot(), 103);
        QCOMPARE(form.Label1->caption(), QStringLiteral(" 103"));
        QCOMPARE(form.Label2->caption(), form.questionBank().questionText(103));
    }
    QCOMPARE(endRequests, 0);
}

QTEST_MAIN(TestRandomSource)
#include "tst_random_source.moc"
