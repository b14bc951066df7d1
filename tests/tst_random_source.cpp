#include "toolkit/seeded_random_source.h"

#include <QTest>

#include <set>

class TestRandomSource : public QObject
{
    Q_OBJECT

private slots:
    void valuesStayBelowOne();
    void startSeedGivesTheSameSequenceEveryRun();
    void reseedWithinOneClockTickStillMovesOn();
};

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

QTEST_GUILESS_MAIN(TestRandomSource)
#include "tst_random_source.moc"
