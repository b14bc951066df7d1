/*
 * Tests the bench statistics helpers with worked inputs. It covers the median of a list, the
 * median of per-pair ratios, a bootstrap interval for that ratio, and the parser that takes a
 * measurement only as a plain decimal number. The tests run without a QApplication.
 */
#include "bench/bench_statistics.h"

#include <QTest>

using namespace BenchStatistics;

// Lets std::optional<double> serve as a QTest data column, which the parser rows use.
Q_DECLARE_METATYPE(std::optional<double>)

class TestBenchStatistics : public QObject
{
    Q_OBJECT

private slots:
    void medianOfOddAndEvenCounts_data();
    void medianOfOddAndEvenCounts();
    void ratioIsTheMedianOfEachPairsRatio();
    void intervalHoldsTheRatioAndNarrowsWithMorePairs();
    void intervalIsTheSameForTheSameSeed();
    void onlyPlainNumbersAreMeasurements_data();
    void onlyPlainNumbersAreMeasurements();
};

void TestBenchStatistics::medianOfOddAndEvenCounts_data()
{
    QTest::addColumn<std::vector<double>>("values");
    QTest::addColumn<double>("expected");
    QTest::newRow("one") << std::vector<double> { 7 } << 7.0;
    QTest::newRow("odd, unsorted") << std::vector<double> { 9, 1, 5 } << 5.0;
    // For an even count the median is the mean of the two middle values after sorting: 2, 4, 8, 10
    // gives (4 + 8) / 2 = 6.
    QTest::newRow("even, unsorted") << std::vector<double> { 10, 2, 8, 4 } << 6.0;
    // Sorted as 1, 3, 3, 9, the middle values are 3 and 3, so the median is 3.
    QTest::newRow("even, repeated middle") << std::vector<double> { 3, 3, 1, 9 } << 3.0;
}

void TestBenchStatistics::medianOfOddAndEvenCounts()
{
    QFETCH(std::vector<double>, values);
    QFETCH(double, expected);
    QCOMPARE(median(values), expected);
}

void TestBenchStatistics::ratioIsTheMedianOfEachPairsRatio()
{
    // The load changes from pair to pair and the game is 1.2x the floor launched just
    // before it, but once, when a spike hits the game alone. Each pair's ratio sees that;
    // the ratio of the medians (360 / 200 = 1.8) does not.
    const std::vector<Pair> pairs { { 100, 120 }, { 300, 360 }, { 150, 1000 }, { 400, 480 }, { 200, 240 } };
    // The per-pair ratios are 1.2 four times and about 6.7 once, so their median is 1.2.
    QCOMPARE(medianRatio(pairs), 1.2);
}

void TestBenchStatistics::intervalHoldsTheRatioAndNarrowsWithMorePairs()
{
    // Ratios 1.0, 1.1, ..., 1.9 over and over: the median lies at 1.45.
    const auto pairs = [](int count) {
        std::vector<Pair> result;
        for (int i = 0; i < count; ++i)
            result.push_back({ 100, 100 + 10.0 * (i % 10) });
        return result;
    };
    // Both calls use the same second argument and seed 1, so only the number of pairs differs.
    const Interval few = bootstrapMedianRatio(pairs(20), 4000, 1);
    const Interval many = bootstrapMedianRatio(pairs(400), 4000, 1);
    for (const Interval &interval : { few, many }) {
        QVERIFY2(interval.low <= 1.45 && 1.45 <= interval.high,
                 qPrintable(QStringLiteral("%1..%2").arg(interval.low).arg(interval.high)));
        // Each median of a resample stays within the ratios' range, so the interval cannot leave
        // 1.0 to 1.9.
        QVERIFY(interval.low >= 1.0 && interval.high <= 1.9);
    }
    // With 20 pairs the interval is wider than 0.2. With 400 pairs it is at most 0.1, with a small
    // tolerance for rounding.
    QVERIFY(few.high - few.low > 0.2);
    QVERIFY(many.high - many.low <= 0.1 + 1e-9);
}

void TestBenchStatistics::intervalIsTheSameForTheSameSeed()
{
    std::vector<Pair> pairs;
    for (int i = 0; i < 61; ++i)
        pairs.push_back({ 90.0 + i % 7, 100.0 + (i * 37) % 23 });
    // The same pairs with the same seed should give the same bounds, compared exactly.
    const Interval first = bootstrapMedianRatio(pairs, 2000, 5);
    const Interval second = bootstrapMedianRatio(pairs, 2000, 5);
    QCOMPARE(first.low, second.low);
    QCOMPARE(first.high, second.high);
    // The ratios vary from pair to pair, so the interval has some width.
    QVERIFY(first.low < first.high);
}

void TestBenchStatistics::onlyPlainNumbersAreMeasurements_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("expected");
    // Only digits are accepted, with an optional leading minus and an optional point that has
    // digits on both sides. A plus sign, an exponent, nan, a bare or trailing point, a unit, or a
    // second point each give no value.
    QTest::newRow("whole") << "107250" << std::optional<double>(107250);
    QTest::newRow("fraction") << "0.4871" << std::optional<double>(0.4871);
    QTest::newRow("difference") << "-0.0125" << std::optional<double>(-0.0125);
    QTest::newRow("nothing") << "" << std::optional<double>();
    QTest::newRow("a word") << "unreadable:" << std::optional<double>();
    QTest::newRow("number then word") << "12ms" << std::optional<double>();
    QTest::newRow("point without fraction") << "12." << std::optional<double>();
    QTest::newRow("fraction without whole") << ".5" << std::optional<double>();
    QTest::newRow("minus alone") << "-" << std::optional<double>();
    QTest::newRow("plus") << "+3" << std::optional<double>();
    QTest::newRow("exponent") << "1e9" << std::optional<double>();
    QTest::newRow("not a number") << "nan" << std::optional<double>();
    QTest::newRow("two points") << "1.2.3" << std::optional<double>();
}

void TestBenchStatistics::onlyPlainNumbersAreMeasurements()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, expected);
    // The parser takes a std::string, so the row's text is passed as its UTF-8 bytes.
    const std::string bytes = text.toStdString();
    QCOMPARE(parseMeasurement(bytes), expected);
}

QTEST_APPLESS_MAIN(TestBenchStatistics)
#include "tst_bench_statistics.moc"
