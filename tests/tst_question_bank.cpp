/*
 * Tests a quiz question bank that is filled from fixed tables, drawn from through a scripted
 * random source, and struck as each question is asked. The fill tests fix which slots and columns
 * hold text, which option is right, and which blanks the texts keep. The draw tests fix how a
 * random value becomes a slot number, when the source is reseeded, how struck slots are skipped,
 * and how a fully struck bank reopens. To test reads outside the tables, the test runs this same
 * executable again as a child with --read arguments, which main sends to readOnce instead of the
 * test runner.
 */
#include "game/question_bank.h"
#include "support/scripted_random_source.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <set>

class TestQuestionBank : public QObject
{
    Q_OBJECT

private slots:
    void beforeTheFillEverySlotIsEmpty();
    void fillPutsQuestionsInSlotsOneToHundredThree_data();
    void fillPutsQuestionsInSlotsOneToHundredThree();
    void fillGivesEverySlotItsRightOption();
    void fillLeavesSlotZeroTheLastSlotsAndSpareColumnsEmpty();
    void textsKeepTheirBlanks_data();
    void textsKeepTheirBlanks();

    void firstDrawReseedsOnceAndDrawsOnce();
    void drawTurnsTheValueIntoASlotNumber_data();
    void drawTurnsTheValueIntoASlotNumber();
    void drawWhileTheQuestionIsOpenNeitherReseedsNorDraws();
    void drawLandingOnAStruckSlotReseedsAndDrawsAgain();
    void strikeEmptiesOnlyTheQuestionText();
    void aRepeatedRowStaysOpenWhenItsTwinIsStruck();
    void hundredThreeTurnsAskEveryQuestionOnceAndNothingElse();
    void drawAfterEveryQuestionIsStruckOpensThemAllAgain();

    void readingOutsideTheTablesEndsTheProgram_data();
    void readingOutsideTheTablesEndsTheProgram();

private:
    // Every test builds a fresh filled bank, so no strike or draw carries over from one test to
    // the next.
    static QuestionBank filledBank();
    // Draws and strikes as 103 closed turns do.
    static void playEveryQuestion(QuestionBank &bank, ScriptedRandomSource &random);
};

QuestionBank TestQuestionBank::filledBank()
{
    QuestionBank bank;
    bank.fill();
    return bank;
}

void TestQuestionBank::playEveryQuestion(QuestionBank &bank, ScriptedRandomSource &random)
{
    // filledSlots turns, each with a draw and a strike. In a bank that is fully open, this closes
    // every question, which leaves currentSlot on the last one asked.
    for (int turn = 1; turn <= QuestionBank::filledSlots; ++turn) {
        bank.draw(random);
        bank.strike();
    }
}

void TestQuestionBank::beforeTheFillEverySlotIsEmpty()
{
    // A bank that is only constructed must already report empty texts, zero right options and a
    // current question of 0 across the whole slot and column range.
    const QuestionBank bank;
    QCOMPARE(bank.currentQuestion(), 0.0f);
    for (int slot = QuestionBank::firstSlot; slot <= QuestionBank::lastSlot; ++slot) {
        QVERIFY2(bank.questionText(slot).isEmpty(), qPrintable(QString::number(slot)));
        QCOMPARE(bank.correctAnswer(slot), qint16(0));
        for (int column = QuestionBank::firstColumn; column <= QuestionBank::lastColumn; ++column)
            QVERIFY(bank.answerText(slot, column).isEmpty());
    }
}

void TestQuestionBank::fillPutsQuestionsInSlotsOneToHundredThree_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("right");

    QTest::newRow("slot 1") << 1 << QStringLiteral("Правописа на думата чУ/Одеса ще провериш:")
                            << QStringList { QStringLiteral("чудесен;"), QStringLiteral("чудо;"),
                                             QStringLiteral("чудесата.") }
                            << 2;
    QTest::newRow("slot 103") << 103 << QStringLiteral("Коя дума е антоним на СКЪП? ")
                              << QStringList { QStringLiteral("скъперник"), QStringLiteral("евтин"),
                                               QStringLiteral("безценен") }
                              << 2;
    // Slot 104 is the first slot past the filled ones, so its expected question and options are
    // empty and its right option is 0.
    QTest::newRow("slot 104") << 104 << QString() << QStringList { QString(), QString(), QString() } << 0;
}

void TestQuestionBank::fillPutsQuestionsInSlotsOneToHundredThree()
{
    QFETCH(int, slot);
    QFETCH(QString, question);
    QFETCH(QStringList, options);
    QFETCH(int, right);

    const QuestionBank bank = filledBank();
    QCOMPARE(bank.questionText(slot), question);
    for (int column = 1; column <= 3; ++column)
        QCOMPARE(bank.answerText(slot, column), options.at(column - 1));
    QCOMPARE(bank.correctAnswer(slot), qint16(right));
    // Filling alone must not pick a question.
    QCOMPARE(bank.currentQuestion(), 0.0f);
}

void TestQuestionBank::fillGivesEverySlotItsRightOption()
{
    // Slots 1 to 103, ten to a group.
    const QString expected = QStringLiteral("2213232212 2122123323 2123323211 1123112313 "
                                            "2222222123 3222222211 2231312222 2121221212 "
                                            "1221221131 2223223312 212")
                                 .remove(QLatin1Char(' '));
    // Guards the expected string itself. After the blanks are removed it must have exactly
    // filledSlots digits.
    QCOMPARE(expected.size(), QuestionBank::filledSlots);

    const QuestionBank bank = filledBank();
    QString actual;
    int counts[4] = {};
    for (int slot = 1; slot <= QuestionBank::filledSlots; ++slot) {
        const qint16 right = bank.correctAnswer(slot);
        actual += QString::number(right);
        // Counts only the values 1 to 3. A 0 or any other value in a filled slot would not be
        // counted, and the totals checked below would then fail.
        if (right >= 1 && right <= 3)
            ++counts[right];
    }
    QCOMPARE(actual, expected);
    QCOMPARE(counts[1], 28);
    QCOMPARE(counts[2], 56);
    // 28 + 56 + 19 = 103. This confirms that every filled slot has a right option between 1 and 3.
    QCOMPARE(counts[3], 19);
}

void TestQuestionBank::fillLeavesSlotZeroTheLastSlotsAndSpareColumnsEmpty()
{
    const QuestionBank bank = filledBank();
    for (int slot = QuestionBank::firstSlot; slot <= QuestionBank::lastSlot; ++slot) {
        // A slot between 1 and filledSlots must have a question, three options and a nonzero right
        // option. Every other slot, including 0, must be empty. Columns 0 and 4 are empty in every
        // slot.
        const bool filled = slot >= 1 && slot <= QuestionBank::filledSlots;
        const QByteArray where = QByteArray::number(slot);
        QVERIFY2(bank.questionText(slot).isEmpty() != filled, where);
        QVERIFY2((bank.correctAnswer(slot) != 0) == filled, where);
        QVERIFY2(bank.answerText(slot, 0).isEmpty(), where);
        QVERIFY2(bank.answerText(slot, 4).isEmpty(), where);
        for (int column = 1; column <= 3; ++column)
            QVERIFY2(bank.answerText(slot, column).isEmpty() != filled, where);
    }
    // Right after the fill, the count of open slots equals the count of filled slots.
    QCOMPARE(bank.openSlots(), QuestionBank::filledSlots);
}

void TestQuestionBank::textsKeepTheirBlanks_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("column"); // 0 for the question
    QTest::addColumn<QString>("text");

    // The strings are compared exactly, so a fill that trimmed the trailing blank would fail this
    // row.
    QTest::newRow("question 103 ends with a blank") << 103 << 0 << QStringLiteral("Коя дума е антоним на СКЪП? ");
    QTest::newRow("option 1 of 14 ends with a blank") << 14 << 1 << QStringLiteral("О, колко красива е есента_; ");
    QTest::newRow("option 1 of 73 ends with a blank")
        << 73 << 1 << QStringLiteral("Момъкът слезе по КАМЕННИТЕ стълби. ");
    QTest::newRow("no blank after the comma in question 22")
        << 22 << 0
        << QStringLiteral("Посочи групата,в която думите са разделени НЕПРАВИЛНО на срички за пренасяне:");
}

void TestQuestionBank::textsKeepTheirBlanks()
{
    QFETCH(int, slot);
    QFETCH(int, column);
    QFETCH(QString, text);

    const QuestionBank bank = filledBank();
    // Column 0 is a marker for the question text, not an option column.
    QCOMPARE(column == 0 ? bank.questionText(slot) : bank.answerText(slot, column), text);
}

void TestQuestionBank::firstDrawReseedsOnceAndDrawsOnce()
{
    QuestionBank bank = filledBank();
    ScriptedRandomSource random;
    random.push(0.5f);

    bank.draw(random);

    // On a bank that has nothing current, the first draw makes exactly one reseed and then one
    // draw.
    QCOMPARE(random.calls(), (QStringList { "reseed", "draw" }));
    // 0.5 × 103 = 51.5, rounded down to 51, plus one gives slot 52.
    QCOMPARE(bank.currentQuestion(), 52.0f);
    QCOMPARE(bank.currentSlot(), 52);
}

void TestQuestionBank::drawTurnsTheValueIntoASlotNumber_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("slot");

    // Each expected slot equals floor(value × 103) + 1. For example, 0.0097 × 103 = 0.9991 gives
    // 1, 0.0098 × 103 = 1.0094 gives 2, and 0.99029 × 103 = 101.9999 gives 102.
    QTest::newRow("0 gives the first slot") << 0.0f << 1;
    QTest::newRow("just below 1/103 stays on the first slot") << 0.0097f << 1;
    QTest::newRow("just above 1/103 gives the second slot") << 0.0098f << 2;
    QTest::newRow("0.5") << 0.5f << 52;
    QTest::newRow("just below 102/103 gives slot 102") << 0.99029f << 102;
    // justBelowOne must map to 103 and never to 104, which is an empty slot.
    QTest::newRow("just below 1 gives the last slot") << ScriptedRandomSource::justBelowOne << 103;
}

void TestQuestionBank::drawTurnsTheValueIntoASlotNumber()
{
    QFETCH(float, value);
    QFETCH(int, slot);

    QuestionBank bank = filledBank();
    ScriptedRandomSource random;
    random.push(value);
    bank.draw(random);

    QCOMPARE(bank.currentSlot(), slot);
    QCOMPARE(bank.currentQuestion(), float(slot));
    // The drawn slot must hold a question, so the mapping never lands outside 1 to 103.
    QVERIFY(!bank.questionText(bank.currentSlot()).isEmpty());
}

void TestQuestionBank::drawWhileTheQuestionIsOpenNeitherReseedsNorDraws()
{
    QuestionBank bank = filledBank();
    ScriptedRandomSource random;
    // The second scripted value is used only if the second draw consumes it.
    random.push({ 0.5f, 0.0f });
    bank.draw(random);
    random.clearLog();

    bank.draw(random);

    // While the current question is not struck, a draw leaves the random source alone. No call is
    // logged, the 0.0 stays in the script, and the slot stays 52.
    QVERIFY(random.calls().isEmpty());
    QCOMPARE(random.scriptedLeft(), 1);
    QCOMPARE(bank.currentSlot(), 52);
}

void TestQuestionBank::drawLandingOnAStruckSlotReseedsAndDrawsAgain()
{
    QuestionBank bank = filledBank();
    ScriptedRandomSource random;
    random.push({ 0.5f, 0.0f }); // slots 52 and 1, both closed below
    bank.draw(random);
    bank.strike();
    bank.draw(random);
    bank.strike();
    random.clearLog();

    // Slots 1 and 52 are already struck, so 0.0 (slot 1), 0.5 (slot 52) and 0.0 again are rejected
    // in turn. justBelowOne then lands on the open slot 103.
    random.push({ 0.0f, 0.5f, 0.0f, ScriptedRandomSource::justBelowOne });
    bank.draw(random);

    // Each rejected landing costs its own reseed before the next draw, giving four reseed and draw
    // pairs for four values.
    QCOMPARE(random.calls(),
             (QStringList { "reseed", "draw", "reseed", "draw", "reseed", "draw", "reseed", "draw" }));
    QCOMPARE(bank.currentSlot(), 103);
}

void TestQuestionBank::strikeEmptiesOnlyTheQuestionText()
{
    QuestionBank bank = filledBank();
    ScriptedRandomSource random;
    // 0.3 × 103 = 30.9, which gives slot 31.
    random.push(0.3f); // slot 31
    bank.draw(random);
    QCOMPARE(bank.currentSlot(), 31);
    const QString options[] = { bank.answerText(31, 1), bank.answerText(31, 2), bank.answerText(31, 3) };

    bank.strike();

    QVERIFY(bank.questionText(31).isEmpty());
    QCOMPARE(bank.answerText(31, 1), options[0]);
    QCOMPARE(bank.answerText(31, 2), options[1]);
    QCOMPARE(bank.answerText(31, 3), options[2]);
    QCOMPARE(bank.correctAnswer(31), qint16(1));
    // Striking does not clear the current question number, and it leaves the neighbouring slots
    // open.
    QCOMPARE(bank.currentQuestion(), 31.0f);
    QVERIFY(!bank.questionText(30).isEmpty());
    QVERIFY(!bank.questionText(32).isEmpty());
    QCOMPARE(bank.openSlots(), QuestionBank::filledSlots - 1);
}

void TestQuestionBank::aRepeatedRowStaysOpenWhenItsTwinIsStruck()
{
    QuestionBank bank = filledBank();
    ScriptedRandomSource random;
    // 0.1 gives slot 11 twice. The second time, 11 is struck, so 0.265 × 103 = 27.295 gives slot
    // 28.
    random.push({ 0.1f, 0.1f, 0.265f }); // slot 11, then 11 again (struck), then 28
    bank.draw(random);
    QCOMPARE(bank.currentSlot(), 11);
    const QString question = bank.questionText(11);
    bank.strike();

    bank.draw(random);

    QCOMPARE(bank.currentSlot(), 28);
    // Slot 28 holds the same question, option and right answer as slot 11, yet it stays open after
    // 11 is struck. Striking therefore acts on one slot, not on matching text.
    QCOMPARE(bank.questionText(28), question);
    QCOMPARE(bank.answerText(28, 2), bank.answerText(11, 2));
    QCOMPARE(bank.correctAnswer(28), bank.correctAnswer(11));
}

void TestQuestionBank::hundredThreeTurnsAskEveryQuestionOnceAndNothingElse()
{
    QuestionBank bank = filledBank();
    // With a fixed seed, the sequence of random values is the same on every run.
    ScriptedRandomSource random(7);
    std::set<int> asked;
    for (int turn = 1; turn <= QuestionBank::filledSlots; ++turn) {
        const int drawsBefore = random.draws();
        bank.draw(random);
        const int slot = bank.currentSlot();
        QVERIFY2(slot >= 1 && slot <= QuestionBank::filledSlots, qPrintable(QString::number(slot)));
        QVERIFY(!bank.questionText(slot).isEmpty());
        // insert fails for a slot already asked, so any repeat within the 103 turns fails here.
        QVERIFY2(asked.insert(slot).second, qPrintable(QString::number(slot)));
        // Each turn must consume at least one draw, even when it lands on an open slot at once.
        QVERIFY(random.draws() > drawsBefore);
        bank.strike();
    }
    QCOMPARE(bank.openSlots(), 0);
    // Every draw had a reseed of its own right before it.
    QCOMPARE(random.reseeds(), random.draws());
    // The log must alternate strictly, reseed then draw, from its first entry onward.
    for (qsizetype i = 0; i < random.calls().size(); i += 2) {
        QCOMPARE(random.calls().at(i), QStringLiteral("reseed"));
        QCOMPARE(random.calls().at(i + 1), QStringLiteral("draw"));
    }
}

void TestQuestionBank::drawAfterEveryQuestionIsStruckOpensThemAllAgain()
{
    QuestionBank bank = filledBank();
    const QuestionBank fresh = filledBank();
    ScriptedRandomSource random(11);
    playEveryQuestion(bank, random);
    const int lastAsked = bank.currentSlot();
    random.clearLog();
    // 0.5 must give slot 52 once every slot has been reopened.
    random.push(0.5f);

    bank.draw(random);

    // Reopening costs no random call of its own. The only calls are the single reseed and draw for
    // the new question.
    QCOMPARE(random.calls(), (QStringList { "reseed", "draw" }));
    QCOMPARE(bank.currentSlot(), 52);
    QCOMPARE(bank.openSlots(), QuestionBank::filledSlots);
    for (int slot = 1; slot <= QuestionBank::filledSlots; ++slot) {
        // Reopened questions and right options must equal a fresh fill, and slot 104 must stay
        // empty.
        QCOMPARE(bank.questionText(slot), fresh.questionText(slot));
        QCOMPARE(bank.correctAnswer(slot), fresh.correctAnswer(slot));
    }
    QVERIFY(bank.questionText(104).isEmpty());

    // And the game goes on as before: the reopened questions are closed one by one.
    bank.strike();
    QVERIFY(bank.questionText(52).isEmpty());
    // lastAsked was struck in the first round and must be open again now. If it was 52, the slot
    // just struck, slot 51 is checked instead.
    QVERIFY(!bank.questionText(lastAsked == 52 ? 51 : lastAsked).isEmpty());
}

void TestQuestionBank::readingOutsideTheTablesEndsTheProgram_data()
{
    QTest::addColumn<QStringList>("read");
    QTest::addColumn<bool>("ends");

    // From these rows, slots 0 to 150 and option columns 0 to 4 read normally. Slot -1, slot 151,
    // column -1 and column 5 must end the program.
    QTest::newRow("question of slot -1") << QStringList { "question", "-1" } << true;
    QTest::newRow("question of slot 151") << QStringList { "question", "151" } << true;
    QTest::newRow("option of slot 151") << QStringList { "option", "151", "1" } << true;
    QTest::newRow("column 5 of slot 1") << QStringList { "option", "1", "5" } << true;
    QTest::newRow("column -1 of slot 1") << QStringList { "option", "1", "-1" } << true;
    QTest::newRow("right option of slot 151") << QStringList { "right", "151" } << true;
    QTest::newRow("question of slot 150 is fine") << QStringList { "question", "150" } << false;
    QTest::newRow("column 4 of slot 0 is fine") << QStringList { "option", "0", "4" } << false;
    QTest::newRow("right option of slot 0 is fine") << QStringList { "right", "0" } << false;
}

void TestQuestionBank::readingOutsideTheTablesEndsTheProgram()
{
    QFETCH(QStringList, read);
    QFETCH(bool, ends);

    QProcess probe;
    // The child is this same test binary. main sees --read as its first argument and runs readOnce
    // on the rest.
    probe.start(QCoreApplication::applicationFilePath(), QStringList { "--read" } + read);
    // 30 s is an upper limit on how long to wait for the child.
    QVERIFY(probe.waitForFinished(30000));
    const QByteArray errors = probe.readAllStandardError();
    if (ends) {
        // Either a crash or a nonzero exit counts as ending, but stderr must also name the range
        // error. This keeps an unrelated failure from passing the test.
        QVERIFY(probe.exitStatus() == QProcess::CrashExit || probe.exitCode() != 0);
        QVERIFY2(errors.contains("out of range"), errors.constData());
    } else {
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
    }
}

// Run as a child process by the test above: one read of a filled bank.
static int readOnce(const QStringList &read)
{
    QuestionBank bank;
    bank.fill();
    // A missing argument reads as an empty string, and toInt turns that into 0. A read with no
    // slot therefore reads slot 0.
    const int slot = read.value(1).toInt();
    // The values read are thrown away. The only thing that matters is whether the read lets the
    // process reach return 0.
    if (read.value(0) == QLatin1String("question"))
        bank.questionText(slot);
    else if (read.value(0) == QLatin1String("option"))
        bank.answerText(slot, read.value(2).toInt());
    else
        bank.correctAnswer(slot);
    return 0;
}

int main(int argc, char *argv[])
{
    // The application object is created before the arguments are checked, so the child path reads
    // them the same way the test runner does.
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // Only the child started by readingOutsideTheTablesEndsTheProgram passes --read. A normal run
    // falls through to qExec.
    if (arguments.value(1) == QLatin1String("--read"))
        return readOnce(arguments.mid(2));
    TestQuestionBank test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_question_bank.moc"
