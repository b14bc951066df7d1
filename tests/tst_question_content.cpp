/*
 * Checks the content of a filled QuestionBank against the rules its texts are written to: length
 * bounds and allowed characters, the closing mark of each question, rows quoted word for word,
 * which texts repeat and where, how many blanks stand where, and which slots carry each writing
 * convention. A few tests look at single slots whose options must fit what the question asks. One
 * test measures questions in the game font against the question label's width from the panel
 * design. Every test reads the one bank filled in initTestCase, and none changes it, so they can
 * run in any order.
 */
#include "game/question_bank.h"
#include "game/question_panel_design.h"
#include "toolkit/game_font.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Column 0 is the question, 1 to 3 the options.
QString textOf(const QuestionBank &bank, int slot, int column)
{
    // Columns 1 to 3 go straight to answerText, so an option's column is its option number.
    return column == 0 ? bank.questionText(slot) : bank.answerText(slot, column);
}

// Only the space character is chopped, one at a time from the end; an all-blank text comes back
// empty.
QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// U+0410 to U+044F are the basic Cyrillic capital and small letters, so any other letter fails
// here. The listed marks include the slash, underscore, apostrophe and parentheses that later
// tests tie to particular slots.
bool allowedCharacter(QChar c)
{
    return (c.unicode() >= 0x0410 && c.unicode() <= 0x044F) || QStringLiteral(" .,:;?!-'()/_").contains(c);
}

// A pattern over one whole row: the question, then each option, one to a line.
QString rowLines(const QuestionBank &bank, int slot)
{
    // The four texts are joined with newlines and no MultilineOption is set, so ^ and $ in the
    // convention patterns anchor to the whole row and a line is reached through \n. For example,
    // ^[^\n]* can only run over the question.
    QStringList lines;
    for (int column = 0; column <= 3; ++column)
        lines << textOf(bank, slot, column);
    return lines.join(QLatin1Char('\n'));
}

// Without UseUnicodePropertiesOption, \b and character classes treat only ASCII letters as word
// characters, so a \b next to a Cyrillic word would not match as a word edge.
QRegularExpression unicodePattern(const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

} // namespace

// Each slot gets a test, most of them walking every slot from 1 to QuestionBank::filledSlots.
class TestQuestionContent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everyTextKeepsTheBoundsAndCharacters_data();
    void everyTextKeepsTheBoundsAndCharacters();
    void questionEndingsComeInTheirNumbers();
    void quotedRowsStandAsWritten_data();
    void quotedRowsStandAsWritten();
    void repeatedTextsStandWhereTheyBelong_data();
    void repeatedTextsStandWhereTheyBelong();
    void noOtherTextStandsTwice();
    void optionsOfOneQuestionDiffer();
    void blanksAtTheStartOrEndStandWhereWritten();
    void blanksComeInTheirNumbers_data();
    void blanksComeInTheirNumbers();
    void doubledBlanksStandBetweenTwoWords();
    void blanksBeforeAMarkStandOnlyBeforeTheClosingMarkOfAQuestion();
    void questionsWithABlankBeforeTheMarkFitOneLineOfTheLabel();
    void conventionMarksStandOnlyInTheirSlots_data();
    void conventionMarksStandOnlyInTheirSlots();
    void negationsAndCapitalWordsComeInTheirNumbers();
    void doubledConsonantQuestionSetsNoSoundAlikeTrap();
    void unsplittableWordQuestionAsksAboutSplitting();
    void articleQuestionAsksHowItsWordIsArticled();

private:
    // Filled once in initTestCase and only read afterwards.
    QuestionBank m_bank;
};

void TestQuestionContent::initTestCase()
{
    // Runs once before every other test; without it the bank's texts are not filled in.
    m_bank.fill();
}

void TestQuestionContent::everyTextKeepsTheBoundsAndCharacters_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("column");
    // One row per text: with 103 slots that gives 412 rows, each named by its slot and column, so
    // a failure points at the text.
    for (int slot = 1; slot <= QuestionBank::filledSlots; ++slot) {
        QTest::addRow("slot %d question", slot) << slot << 0;
        for (int column = 1; column <= 3; ++column)
            QTest::addRow("slot %d option %d", slot, column) << slot << column;
    }
}

void TestQuestionContent::everyTextKeepsTheBoundsAndCharacters()
{
    QFETCH(int, slot);
    QFETCH(int, column);

    const QString text = textOf(m_bank, slot, column);
    QVERIFY2(!text.trimmed().isEmpty(), "empty or blank");
    // Questions take 25 to 111 characters and options 1 to 75. The 111 and 75 are also the longest
    // texts the panel test lays out.
    const qsizetype shortest = column == 0 ? 25 : 1;
    const qsizetype longest = column == 0 ? 111 : 75;
    QVERIFY2(text.size() >= shortest && text.size() <= longest, qPrintable(QString::number(text.size())));
    for (const QChar c : text)
        QVERIFY2(allowedCharacter(c), qPrintable(QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))));

    if (column == 0) {
        // Trailing blanks are dropped first, since some questions end with a blank after their
        // mark.
        const QChar last = withoutTrailingBlanks(text).back();
        // Slot 16 is the one question closed by its quote, as its quoted row shows; every other
        // question ends with a question mark or a colon.
        const QString endings = slot == 16 ? QStringLiteral("'") : QStringLiteral("?:");
        QVERIFY2(endings.contains(last), qPrintable(QString(last)));
    }
}

void TestQuestionContent::questionEndingsComeInTheirNumbers()
{
    // QMap::value returns 0 for a mark never seen. The three counts, 73 + 29 + 1 = 103, cover
    // every slot.
    QMap<QChar, int> endings;
    for (int slot = 1; slot <= QuestionBank::filledSlots; ++slot)
        ++endings[withoutTrailingBlanks(m_bank.questionText(slot)).back()];
    QCOMPARE(endings.value(QLatin1Char('?')), 73);
    QCOMPARE(endings.value(QLatin1Char(':')), 29);
    QCOMPARE(endings.value(QLatin1Char('\'')), 1);
}

void TestQuestionContent::quotedRowsStandAsWritten_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("question");
    // The comparison loop runs to options.size(), so an empty list checks the question alone.
    QTest::addColumn<QStringList>("options"); // empty where only the question is fixed

    QTest::newRow("slot 1") << 1 << QStringLiteral("Правописа на думата чУ/Одеса ще провериш:")
                            << QStringList { "чудесен;", "чудо;", "чудесата." };
    for (int slot : { 11, 28 })
        QTest::addRow("slot %d", slot) << slot << QStringLiteral("С умалителните имена се изразява:")
                                       << QStringList { "преклонение", "нежност, гальовност", "възхищение" };
    QTest::newRow("slot 14")
        << 14 << QStringLiteral("Посочи въпросителното изречение и постави правилния препинателен знак в края му:")
        << QStringList { "О, колко красива е есента_; ", "Добре, ще удържиш ли на думата си_;",
                         "Да ми кажеш кой ти обади това_." };
    QTest::newRow("slot 16") << 16 << QStringLiteral("Какъв художествен похват е 'летим като орляк'")
                             << QStringList { "епитет", "сравнение", "олицетворение" };
    QTest::newRow("slot 21") << 21 << QStringLiteral("Кой от посочените сонорни съгласни звукове е винаги мек?")
                             << QStringList { "л", "й", "н" };
    QTest::newRow("slot 22")
        << 22 << QStringLiteral("Посочи групата,в която думите са разделени НЕПРАВИЛНО на срички за пренасяне:")
        << QStringList { "ма-ши-на, е-лен, ю-ти-я", "ма-га-зин, ка-нар-че, учеб-ник", "на-ро-ден, чо-век, вър-ви" };
    QTest::newRow("slot 40") << 40 << QStringLiteral("В кое изречение подчертаната дума е сказуемо?")
                             << QStringList { "Момчето взе делвата и я потопи (бързо) в извора.",
                                              "(Внезапно) телефонът звънна.", "Вълшебникът (изчезна) в мрака." };
    QTest::newRow("slot 73") << 73 << QStringLiteral("В кое изречение подчертаната дума има преносно значение?")
                             << QStringList { "Момъкът слезе по КАМЕННИТЕ стълби. ",
                                              "Тя разбра, че пред нея стои човек с КАМЕННО сърце",
                                              "Стара КАМЕННА пътека водеше към градината." };
    QTest::newRow("slot 103") << 103 << QStringLiteral("Коя дума е антоним на СКЪП? ")
                              << QStringList { "скъперник", "евтин", "безценен" };
    for (int slot : { 7, 24 })
        QTest::addRow("slot %d question", slot)
            << slot << QStringLiteral("В кое изречение НЕ Е допусната правописна грешка?") << QStringList();
}

void TestQuestionContent::quotedRowsStandAsWritten()
{
    QFETCH(int, slot);
    QFETCH(QString, question);
    QFETCH(QStringList, options);

    // A whole-string compare, so leading and trailing blanks must match too.
    QCOMPARE(m_bank.questionText(slot), question);
    for (int column = 1; column <= options.size(); ++column)
        QCOMPARE(m_bank.answerText(slot, column), options.at(column - 1));
}

void TestQuestionContent::repeatedTextsStandWhereTheyBelong_data()
{
    QTest::addColumn<int>("firstSlot");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<int>("secondSlot");
    QTest::addColumn<int>("secondColumn");
    QTest::addColumn<QString>("secondAdds");

    // Each pair shares its question text, compared with nothing added.
    for (const auto &[first, second] : { std::pair { 6, 23 }, { 7, 24 }, { 11, 28 }, { 12, 29 }, { 15, 32 },
                                         { 41, 45 }, { 43, 57 } })
        QTest::addRow("question of %d and %d", first, second) << first << 0 << second << 0 << QString();
    // Slot 58's question equals slot 41's plus one trailing blank, so the two stay distinct
    // strings.
    QTest::newRow("question of 58 is 41's with a blank") << 41 << 0 << 58 << 0 << QStringLiteral(" ");
    for (int column = 1; column <= 3; ++column) {
        QTest::addRow("option %d of 11 and 28", column) << 11 << column << 28 << column << QString();
        QTest::addRow("option %d of 16 and 33", column) << 16 << column << 33 << column << QString();
    }
    QTest::newRow("option 1 of 5 and 22") << 5 << 1 << 22 << 1 << QString();
    QTest::newRow("option 2 of 34 and 96") << 34 << 2 << 96 << 2 << QString();
    QTest::newRow("option 2 of 62 and 94") << 62 << 2 << 94 << 2 << QString();
    // The same text may stand under another option number; these rows say from which column to
    // which.
    QTest::newRow("option 1 of 52 is option 2 of 56") << 52 << 1 << 56 << 2 << QString();
    QTest::newRow("option 2 of 52 is option 3 of 56") << 52 << 2 << 56 << 3 << QString();
}

void TestQuestionContent::repeatedTextsStandWhereTheyBelong()
{
    QFETCH(int, firstSlot);
    QFETCH(int, firstColumn);
    QFETCH(int, secondSlot);
    QFETCH(int, secondColumn);
    QFETCH(QString, secondAdds);

    // The second text must equal the first followed by secondAdds, which is empty in all rows but
    // one.
    QCOMPARE(textOf(m_bank, secondSlot, secondColumn), textOf(m_bank, firstSlot, firstColumn) + secondAdds);
}

void TestQuestionContent::noOtherTextStandsTwice()
{
    // 18 texts stand twice (the pairs above); everything else is written once.
    QSet<QString> distinct;
    for (int slot = 1; slot <= QuestionBank::filledSlots; ++slot)
        for (int column = 0; column <= 3; ++column)
            distinct.insert(textOf(m_bank, slot, column));
    // 103 slots times 4 texts is 412. The 18 texts that stand twice are the 7 shared questions and
    // the 11 shared options above; slot 58's question differs by its blank. That leaves 394
    // distinct texts.
    QCOMPARE(distinct.size(), 412 - 18);
}

void TestQuestionContent::optionsOfOneQuestionDiffer()
{
    for (int slot = 1; slot <= QuestionBank::filledSlots; ++slot) {
        // The set merges equal options, so any two options of a slot that are alike leave fewer
        // than three.
        const QSet<QString> options { m_bank.answerText(slot, 1), m_bank.answerText(slot, 2),
                                      m_bank.answerText(slot, 3) };
        QVERIFY2(options.size() == 3, qPrintable(QString::number(slot)));
    }
}

void TestQuestionContent::blanksAtTheStartOrEndStandWhereWritten()
{
    QVERIFY(m_bank.questionText(103).endsWith(QLatin1Char(' ')));
    QVERIFY(m_bank.questionText(58).endsWith(QLatin1Char(' ')));
    QVERIFY(m_bank.answerText(57, 2).startsWith(QLatin1Char(' ')));
    // The second option of slot 57 begins with exactly one blank, not two.
    QVERIFY(!m_bank.answerText(57, 2).startsWith(QStringLiteral("  ")));
}

void TestQuestionContent::blanksComeInTheirNumbers_data()
{
    QTest::addColumn<QString>("pattern");
    // With -1 in questions, only the sum over questions and options is compared.
    QTest::addColumn<int>("questions"); // -1 where only the total is fixed
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("total");

    // For example, 11 questions and 15 options end with a blank, 26 texts in all.
    QTest::newRow("ends with a blank") << QStringLiteral(" $") << 11 << 15 << 26;
    QTest::newRow("begins with a blank") << QStringLiteral("^ ") << 0 << 3 << 3;
    QTest::newRow("holds a doubled blank") << QStringLiteral("  ") << -1 << -1 << 6;
    // Only the marks written close to the word before them: a blank before an opening
    // apostrophe or parenthesis is ordinary spacing. Options are kept clear of this and
    // of the missing blank, since their sentences are what the questions ask about.
    QTest::newRow("blank before a punctuation mark") << QStringLiteral(" [.,:;?!]") << 8 << 0 << 8;
    // The lookahead counts a comma followed by anything but a blank, including a comma that ends
    // the text.
    QTest::newRow("comma without a blank after it") << QStringLiteral(",(?! )") << 2 << 0 << 2;
}

void TestQuestionContent::blanksComeInTheirNumbers()
{
    QFETCH(QString, pattern);
    QFETCH(int, questions);
    QFETCH(int, options);
    QFETCH(int, total);

    // Each text counts once, however many times the pattern matches in it.
    const QRegularExpression blank(pattern);
    int inQuestions = 0;
    int inOptions = 0;
    for (int slot = 1; slot <= QuestionBank::filledSlots; ++slot)
        for (int column = 0; column <= 3; ++column)
            if (blank.match(textOf(m_bank, slot, column)).hasMatch())
                ++(column == 0 ? inQuestions : inOptions);
    QCOMPARE(inQuestions + inOptions, total);
    if (questions >= 0) {
        QCOMPARE(inQuestions, questions);
        QCOMPARE(inOptions, options);
    }
}

void TestQuestionContent::doubledBlanksStandBetweenTwoWords()
{
    // There a child reads them as one blank; nowhere else are two blanks in a row.
    const QRegularExpression run(QStringLiteral(" {2,}"));
    for (int slot = 1; slot <= QuestionBank::filledSlots; ++slot)
        for (int column = 0; column <= 3; ++column) {
            const QString text = textOf(m_bank, slot, column);
            const QString where = QStringLiteral("slot %1 column %2: '%3'").arg(slot).arg(column).arg(text);
            auto runs = run.globalMatch(text);
            while (runs.hasNext()) {
                const auto blanks = runs.next();
                QVERIFY2(blanks.capturedLength() == 2, qPrintable(where));
                // Start above 0 and end below the size rule out a run at either end, and also keep
                // both at() calls on the next line in range.
                QVERIFY2(blanks.capturedStart() > 0 && blanks.capturedEnd() < text.size(), qPrintable(where));
                QVERIFY2(text.at(blanks.capturedStart() - 1).isLetter() && text.at(blanks.capturedEnd()).isLetter(),
                         qPrintable(where));
            }
        }
}

void TestQuestionContent::blanksBeforeAMarkStandOnlyBeforeTheClosingMarkOfAQuestion()
{
    // Inside a sentence, a list or a quote the blank could be taken for part of the answer.
    const QRegularExpression blankBeforeMark(QStringLiteral(" [.,:;?!]"));
    for (int slot = 1; slot <= QuestionBank::filledSlots; ++slot)
        for (int column = 0; column <= 3; ++column) {
            const QString text = textOf(m_bank, slot, column);
            const QString where = QStringLiteral("slot %1 column %2: '%3'").arg(slot).arg(column).arg(text);
            // A match whose end equals the length of the text without its trailing blanks has its
            // mark as the last character that shows.
            const QString closed = withoutTrailingBlanks(text);
            auto blanks = blankBeforeMark.globalMatch(text);
            while (blanks.hasNext()) {
                const auto blank = blanks.next();
                // Any match in an option fails, since options hold none of these.
                QVERIFY2(column == 0, qPrintable(where));
                QVERIFY2(blank.capturedEnd() == closed.size(), qPrintable(where));
                QVERIFY2(QStringLiteral("?:").contains(closed.back()), qPrintable(where));
            }
        }
}

void TestQuestionContent::questionsWithABlankBeforeTheMarkFitOneLineOfTheLabel()
{
    // The word wrap may break at that blank and carry the mark alone to the next line, so
    // such a question stays on one line of the question label, with a tenth to spare for
    // a system whose font runs wider. The label's border takes two pixels on each side.
    waitForGameFont();
    const QFontMetrics metrics(gameFont(QuestionPanelDesign::textPoints));
    // The width comes from the design's Label2 rectangle converted to pixels.
    const int lineWidth = QuestionPanelDesign::Label2.toPixels().width() - 4;
    const QRegularExpression blankBeforeMark(QStringLiteral(" [.,:;?!]"));
    int checked = 0;
    for (int slot = 1; slot <= QuestionBank::filledSlots; ++slot) {
        const QString question = m_bank.questionText(slot);
        if (!blankBeforeMark.match(question).hasMatch())
            continue;
        // Trailing blanks are left out of the measure.
        const int width = metrics.horizontalAdvance(withoutTrailingBlanks(question));
        // Integer form of width ≤ 90% of the line: for a line of 500 px the question may take at
        // most 450 px.
        QVERIFY2(width * 10 <= lineWidth * 9,
                 qPrintable(QStringLiteral("slot %1: %2 of %3 px").arg(slot).arg(width).arg(lineWidth)));
        ++checked;
    }
    // Keeps the test from passing when no question matches. The counts test expects 8 such
    // questions.
    QVERIFY(checked > 0);
}

void TestQuestionContent::conventionMarksStandOnlyInTheirSlots_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QList<int>>("expectedSlots");

    // Together with the next row, the only slots that hold a slash are the four whose question has
    // a capital, a slash and a capital.
    QTest::newRow("letter in doubt, in the question") << QStringLiteral("^[^\\n]*[А-Я]/[А-Я]") << QList<int> { 1, 2, 18, 19 };
    QTest::newRow("a slash anywhere") << QStringLiteral("/") << QList<int> { 1, 2, 18, 19 };
    QTest::newRow("gap anywhere") << QStringLiteral("_") << QList<int> { 14, 31, 48 };
    // Each of the three option lines must hold just one underscore, right before a semicolon or a
    // full stop, with only blanks after it to the line's end.
    QTest::newRow("gap at the end of every option")
        << QStringLiteral("\\n[^\\n_]*_[;.] *\\n[^\\n_]*_[;.] *\\n[^\\n_]*_[;.] *$") << QList<int> { 14, 31, 48 };
    QTest::newRow("parentheses") << QStringLiteral("[()]") << QList<int> { 40 };
    QTest::newRow("apostrophes anywhere") << QStringLiteral("'") << QList<int> { 16, 33, 42, 53, 93, 96 };
    // Every slot with an apostrophe also has, in its question, a quote opened and closed by a pair
    // of apostrophes.
    QTest::newRow("a pair of apostrophes in the question")
        << QStringLiteral("^[^\\n']*'[^\\n']+'[^\\n']*\\n") << QList<int> { 16, 33, 42, 53, 93, 96 };
    // The first two options end with a semicolon and the third with a full stop. Slot 48 fails
    // this, since its third option ends with a semicolon, as the next row shows.
    QTest::newRow("options end like a list") << QStringLiteral("\\n[^\\n]*; *\\n[^\\n]*; *\\n[^\\n]*\\. *$")
                                             << QList<int> { 1, 2, 3, 4, 10, 14, 15, 31 };
    QTest::newRow("all three options end with a semicolon")
        << QStringLiteral("\\n[^\\n]*; *\\n[^\\n]*; *\\n[^\\n]*; *$") << QList<int> { 48 };
    // Four capitals in a row in each option mark the underlined word. Only slot 73 has one in all
    // three options.
    QTest::newRow("underlined words in capitals in every option")
        << QStringLiteral("\\n[^\\n]*[А-Я]{4}[^\\n]*\\n[^\\n]*[А-Я]{4}[^\\n]*\\n[^\\n]*[А-Я]{4}") << QList<int> { 73 };
}

void TestQuestionContent::conventionMarksStandOnlyInTheirSlots()
{
    QFETCH(QString, pattern);
    QFETCH(QList<int>, expectedSlots);

    // The pattern is checked for validity first, so a typo in a row shows as a regex error, not as
    // an empty match list.
    const QRegularExpression mark = unicodePattern(pattern);
    QVERIFY2(mark.isValid(), qPrintable(mark.errorString()));
    QList<int> found;
    for (int slot = 1; slot <= QuestionBank::filledSlots; ++slot)
        if (mark.match(rowLines(m_bank, slot)).hasMatch())
            found << slot;
    // Slots are collected in rising order, so the expected lists must be sorted too.
    QCOMPARE(found, expectedSlots);
}

void TestQuestionContent::negationsAndCapitalWordsComeInTheirNumbers()
{
    const QRegularExpression negation = unicodePattern(QStringLiteral("\\bНЕ\\b"));
    const QRegularExpression negationOfIs = unicodePattern(QStringLiteral("\\bНЕ Е\\b"));
    const QRegularExpression smallNegation = unicodePattern(QStringLiteral("\\b[Нн]е\\b"));
    const QRegularExpression capitalWord = unicodePattern(QStringLiteral("\\b[А-Я]{2,}\\b"));

    int negations = 0;
    int negationsOfIs = 0;
    QList<int> capitalWordSlots;
    for (int slot = 1; slot <= QuestionBank::filledSlots; ++slot) {
        const QString question = m_bank.questionText(slot);
        // This counts questions, not occurrences: a question with two negations adds one.
        negations += negation.match(question).hasMatch() ? 1 : 0;
        negationsOfIs += negationOfIs.match(question).hasMatch() ? 1 : 0;
        // No question writes the negation in small letters or with only its first letter capital,
        // so every counted negation is in capitals.
        QVERIFY2(!smallNegation.match(question).hasMatch(), qPrintable(question));

        // The word a question is about, apart from negations and the underlined sentence of slot 96.
        auto words = capitalWord.globalMatch(question);
        while (words.hasNext()) {
            const QString word = words.next().captured();
            // The first capital word that qualifies records the slot and stops the scan, so each
            // slot is listed once. Slot 96 is never listed.
            if (word != QStringLiteral("НЕ") && word != QStringLiteral("НЕПРАВИЛНО") && slot != 96) {
                capitalWordSlots << slot;
                break;
            }
        }
    }
    QCOMPARE(negations, 16);
    QCOMPARE(negationsOfIs, 12);
    QCOMPARE(capitalWordSlots.size(), 10);
    QVERIFY(capitalWordSlots.contains(8));
    QVERIFY(capitalWordSlots.contains(103));
    QVERIFY(m_bank.questionText(8).contains(QStringLiteral("РАЗСЕЯН")));
    QVERIFY(m_bank.questionText(22).contains(QStringLiteral("НЕПРАВИЛНО")));
}

void TestQuestionContent::doubledConsonantQuestionSetsNoSoundAlikeTrap()
{
    // Two consonants that a pupil hears as one long sound (a voiced and a voiceless pair,
    // з or с before ж or ш, т or д before ц or ч) would pass for a doubled one.
    const int slot = 63;
    QVERIFY(m_bank.questionText(slot).contains(QStringLiteral("удвоена съгласна")));
    // The backreference needs the same consonant twice in a row, as in a true doubled consonant.
    const QRegularExpression doubled(QStringLiteral("([бвгджзйклмнпрстфхцчшщ])\\1"));
    const QRegularExpression heardAsDoubled(
        QStringLiteral("бп|пб|вф|фв|гк|кг|дт|тд|жш|шж|зс|сз|[зс][жш]|[тд][цч]"));
    for (int column = 1; column <= 3; ++column) {
        const QString option = m_bank.answerText(slot, column);
        const bool right = column == m_bank.correctAnswer(slot);
        // The right option must hold a doubled consonant, and every wrong one must not.
        QVERIFY2(doubled.match(option).hasMatch() == right, qPrintable(option));
        // The sound-alike pairs are checked only in the wrong options, so a wrong option cannot
        // pass as doubled by ear.
        QVERIFY2(right || !heardAsDoubled.match(option).hasMatch(), qPrintable(option));
    }
}

void TestQuestionContent::unsplittableWordQuestionAsksAboutSplitting()
{
    // Any word can go to a new line whole; only a word of one syllable cannot be split there.
    const int slot = 87;
    QVERIFY(m_bank.questionText(slot).contains(QStringLiteral("раздели")));
    // Vowels stand in for syllables here: exactly one vowel means one syllable.
    const QRegularExpression vowel(QStringLiteral("[аъоуеиюя]"));
    for (int column = 1; column <= 3; ++column) {
        const QString option = m_bank.answerText(slot, column);
        // Exactly the right option has a single vowel, and each wrong option has none or more than
        // one.
        QVERIFY2((option.count(vowel) == 1) == (column == m_bank.correctAnswer(slot)), qPrintable(option));
    }
}

void TestQuestionContent::articleQuestionAsksHowItsWordIsArticled()
{
    // Only one option holds a full article, so the question names the word and asks which
    // sentence articles it rightly; every option articles it one way or the other.
    const int slot = 97;
    const QString question = m_bank.questionText(slot);
    QVERIFY2(!question.contains(QStringLiteral("пълният член")), qPrintable(question));
    // The word must come before the second one in the question, with anything between them.
    QVERIFY2(unicodePattern(QStringLiteral("\\bученик\\b.*\\bчленувана\\b")).match(question).hasMatch(),
             qPrintable(question));
    // Each option must hold the word with one of the two article endings, its first letter small
    // or capital.
    const QRegularExpression articled = unicodePattern(QStringLiteral("\\b[Уу]ченик(а|ът)\\b"));
    for (int column = 1; column <= 3; ++column) {
        const QString option = m_bank.answerText(slot, column);
        // The test passes only when every option, right or wrong, articles the word.
        QVERIFY2(articled.match(option).hasMatch(), qPrintable(option));
    }
}

// QTEST_MAIN supplies main for this test class, and the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestQuestionContent)
#include "tst_question_content.moc"
