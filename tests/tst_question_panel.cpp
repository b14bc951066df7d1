#include "support/turn_driver.h"

#include "toolkit/bgr_color.h"
#include "toolkit/game_font.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <cstdlib>
#include <set>

// The question panel and the catch of the roaming picture that opens it, also the
// catches and token clicks that can still reach the board while it is open.
class TestQuestionPanel : public QObject
{
    Q_OBJECT

private slots:
    void panelKeepsItsDesignOrderAndTabOrder();
    void catchOpensThePanelOnADrawnQuestion();
    void optionsShowNavyTextOnWhite();
    void questionNumberShowsWithOneLeadingBlank_data();
    void questionNumberShowsWithOneLeadingBlank();
    void catchBeforeTheFirstLookChangeShowsTheDesignLook();
    void laterTurnDrawsAQuestionNotYetClosed();
    void secondCatchWhileOpenBringsTheSameQuestionBack_data();
    void secondCatchWhileOpenBringsTheSameQuestionBack();
    void closeAfterASecondCatchScoresTheVerdictLeftLast_data();
    void closeAfterASecondCatchScoresTheVerdictLeftLast();
    void tokenClickWhileOpenSetsThePictureRoamingAgain();
    void movesBehindTheOpenPanelRepaintNothing();
    void longestTextsTheBankAllowsShowWhole();
};

namespace {

QString nameOf(const WindowlessControl *control)
{
    return control->index() >= 0 ? QStringLiteral("%1(%2)").arg(control->name()).arg(control->index())
                                 : control->name();
}

bool noOptionChosen(Form1 &form)
{
    return !form.Option1(1)->value() && !form.Option1(2)->value() && !form.Option1(3)->value();
}

bool optionsEnabled(Form1 &form)
{
    return form.Option1(1)->isEnabled() && form.Option1(2)->isEnabled() && form.Option1(3)->isEnabled();
}

// The longest texts the bank's form allows.
constexpr int longestQuestion = 111;
constexpr int longestOption = 75;

// The words of the bank's texts, longest first (ties in a fixed order).
QStringList wordsLongestFirst(QuestionBank bank)
{
    bank.fill();
    std::set<QString> words;
    for (int slot = 1; slot <= QuestionBank::filledSlots; ++slot) {
        QStringList texts { bank.questionText(slot) };
        for (int k = 1; k <= 3; ++k)
            texts << bank.answerText(slot, k);
        for (const QString &text : texts) {
            // Letters only: the punctuation around a word is not part of it.
            for (const QString &word : text.split(QRegularExpression(QStringLiteral("[^\\p{L}-]+")), Qt::SkipEmptyParts))
                words.insert(word);
        }
    }
    QStringList sorted(words.begin(), words.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return sorted;
}

// A text of exactly `length` characters: the longest words not used yet, then shorter
// ones to fill up, then `end`.
QString textOfLength(const QStringList &words, std::set<QString> &used, int length, const QString &end)
{
    QString text;
    const int room = length - int(end.size());
    for (const QString &word : words) {
        const int needed = int(word.size()) + (text.isEmpty() ? 0 : 1);
        if (used.count(word) || text.size() + needed > room)
            continue;
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        used.insert(word);
    }
    return text + QString(room - int(text.size()), u'.') + end;
}

// The lines a text breaks into at word boundaries within a width.
int linesOf(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    while (layout.createLine().isValid()) {
        layout.lineAt(lines).setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

// Where a text's ink lies in a box of a picture: the bands of rows that hold ink and
// the rectangle around it all. Ink is what stands out from the box's background.
struct Ink
{
    int bands = 0;
    QRect bounds;
};

Ink inkIn(const QImage &image, const QRect &box, const QColor &background)
{
    auto isInk = [&background](const QColor &c) {
        return std::abs(c.red() - background.red()) + std::abs(c.green() - background.green())
            + std::abs(c.blue() - background.blue()) > 90;
    };
    Ink ink;
    bool inBand = false;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        bool rowHasInk = false;
        for (int x = box.left(); x <= box.right(); ++x) {
            if (isInk(image.pixelColor(x, y))) {
                rowHasInk = true;
                ink.bounds |= QRect(x, y, 1, 1);
            }
        }
        if (rowHasInk && !inBand)
            ++ink.bands;
        inBand = rowHasInk;
    }
    return ink;
}

// What is wrong with a text as a grab shows it in the box its control draws it in,
// broken at word boundaries: it must fit the box by the font's measures, and its ink
// must be all the ink that the same text leaves drawn with no box to cut it, every line
// of it, none at the box's edge.
QString shownWhole(const QImage &grab, const QRect &box, const QString &text, const QFont &font, const QColor &colour)
{
    const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap, text);
    const int lines = linesOf(text, font, box.width());
    if (needed.height() > box.height() || needed.width() > box.width()) {
        return QStringLiteral("needs %1 x %2 pixels in %3 lines at %4 px, has %5 x %6")
            .arg(needed.width()).arg(needed.height()).arg(lines).arg(font.pixelSize())
            .arg(box.width()).arg(box.height());
    }
    const QColor background = grab.pixelColor(box.bottomRight());
    QImage free(box.width(), needed.height() + 40, QImage::Format_ARGB32_Premultiplied);
    free.fill(background);
    {
        QPainter painter(&free);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QRect(0, 20, box.width(), needed.height() + 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    }
    const Ink whole = inkIn(free, free.rect(), background);
    const Ink shown = inkIn(grab, box, background);
    if (shown.bands != lines || whole.bands != lines)
        return QStringLiteral("%1 lines of ink shown, %2 drawn whole, %3 laid out").arg(shown.bands).arg(whole.bands).arg(lines);
    if (shown.bounds.size() != whole.bounds.size()) {
        return QStringLiteral("ink of %1 x %2 pixels shown, %3 x %4 drawn whole")
            .arg(shown.bounds.width()).arg(shown.bounds.height()).arg(whole.bounds.width()).arg(whole.bounds.height());
    }
    if (!box.adjusted(0, 0, -1, -1).contains(shown.bounds))
        return QStringLiteral("ink reaches the box's edge");
    return {};
}

} // namespace

void TestQuestionPanel::panelKeepsItsDesignOrderAndTabOrder()
{
    TurnDriver game;
    Form1 &form = *game.form;
    QStringList order;
    for (const auto &control : form.Frame1->controls())
        order << nameOf(control.get());
    QCOMPARE(order, (QStringList { "Shape2", "Image5(3)", "Image5(2)", "Image5(1)", "Image5(0)", "Image4",
                                   "Image3", "Label4", "Label1", "Label2" }));

    // Later children lie in front: the close button is the front-most child window.
    QList<QWidget *> children;
    for (QObject *child : form.Frame1->children()) {
        if (auto *widget = qobject_cast<QWidget *>(child))
            children << widget;
    }
    QCOMPARE(children, (QList<QWidget *> { form.Option1(1), form.Option1(2), form.Option1(3), form.Command1,
                                           form.Command3 }));

    QWidget *next = form.Option1(1);
    QList<QWidget *> tabs;
    for (int i = 0; i < 5; ++i, next = next->nextInFocusChain())
        tabs << next;
    QCOMPARE(tabs, children);
    QVERIFY(!form.Command3->isEnabled());
    QCOMPARE(form.Label1->caption(), QString());
    QCOMPARE(form.Label4->caption(), QStringLiteral("Label4"));
}

void TestQuestionPanel::catchOpensThePanelOnADrawnQuestion()
{
    TurnDriver game;
    Form1 &form = *game.form;
    QuestionBank &bank = form.questionBank();
    game.click(form.Image9);
    game.changeLook(2);
    game.random.clearLog();

    game.catchRoamingPicture(41);

    QCOMPARE(game.random.calls(), (QStringList { "draw", "draw", "reseed", "draw" }));
    QVERIFY(form.Frame1->isVisible());
    QCOMPARE(form.Frame1->backColor(), std::optional<BgrColor>(0x00FF8080));
    QVERIFY(!form.Timer1.isEnabled());
    QVERIFY(!form.Timer2.isEnabled());
    QVERIFY(form.Image5(0)->isVisible());
    QCOMPARE(form.Image5(0)->picture(), form.Form2().Image3(2));
    QVERIFY(!form.Image3->isVisible());
    QVERIFY(!form.Image4->isVisible());
    for (int k = 1; k <= 3; ++k)
        QVERIFY(!form.Image5(k)->isVisible());
    QCOMPARE(form.Label1->caption(), QStringLiteral(" 41"));
    QCOMPARE(form.Label2->caption(), bank.questionText(41));
    for (int k = 1; k <= 3; ++k)
        QCOMPARE(form.Option1(k)->text(), bank.answerText(41, k));
    QVERIFY(optionsEnabled(form));
    QVERIFY(noOptionChosen(form));
    QVERIFY(form.Command1->isEnabled());
    QVERIFY(!form.Command3->isEnabled());
    QCOMPARE(form.Label4->caption(), QStringLiteral("ne"));
    QVERIFY(!form.Label4->isVisible());
    // The picture stays where it was caught, behind the panel.
    QVERIFY(form.Image2->isVisible());
    QCOMPARE(form.Image2->left(), 3000.0f);

    // The option group shows the last one clicked as chosen.
    game.chooseOption(1);
    game.chooseOption(3);
    QVERIFY(!form.Option1(1)->value() && form.Option1(3)->value());
}

void TestQuestionPanel::optionsShowNavyTextOnWhite()
{
    TurnDriver game;
    game.click(game.form->Image8);
    game.catchRoamingPicture(21); // short options: the right end of each button is bare
    for (int k = 1; k <= 3; ++k) {
        const QImage shown = game.form->Option1(k)->grab().toImage();
        QCOMPARE(shown.pixelColor(shown.width() - 3, shown.height() / 2), QColor(Qt::white));
        bool navyText = false;
        for (int x = 0; x < shown.width() && !navyText; ++x) {
            for (int y = 0; y < shown.height() && !navyText; ++y)
                navyText = shown.pixelColor(x, y) == QColor(0, 0, 0x80);
        }
        QVERIFY(navyText);
    }
}

void TestQuestionPanel::questionNumberShowsWithOneLeadingBlank_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1") << 1 << " 1";
    QTest::newRow("7") << 7 << " 7";
    QTest::newRow("57") << 57 << " 57";
    QTest::newRow("103, the last") << 103 << " 103";
}

void TestQuestionPanel::questionNumberShowsWithOneLeadingBlank()
{
    QFETCH(int, slot);
    QFETCH(QString, shown);
    TurnDriver game;
    game.click(game.form->Image8);
    game.catchRoamingPicture(slot);
    QCOMPARE(game.form->Label1->caption(), shown);
    QCOMPARE(game.form->Label2->caption(), game.form->questionBank().questionText(slot));
}

void TestQuestionPanel::catchBeforeTheFirstLookChangeShowsTheDesignLook()
{
    TurnDriver game;
    Form1 &form = *game.form;
    const Picture designLook = form.Image2->picture();
    QVERIFY(!designLook.isEmpty());
    game.click(form.Image8);
    game.queueQuestion(12);

    game.clickAtTwips(12240 + 630, 840 + 765); // where the design put it, before any tick

    QVERIFY(form.Frame1->isVisible());
    QCOMPARE(form.Image5(0)->picture(), designLook);
    QVERIFY(!form.isPictureStoreLoaded());

    game.confirm(0.75f);
    QVERIFY(form.isPictureStoreLoaded());
    QCOMPARE(form.Image1(0)->picture(), form.Form2().Image1(2));
    QCOMPARE(form.Image5(0)->picture(), designLook);
}

void TestQuestionPanel::laterTurnDrawsAQuestionNotYetClosed()
{
    TurnDriver game;
    Form1 &form = *game.form;
    game.playTurn(form.Image8, 30, TurnDriver::Answer::Wrong);
    QVERIFY(form.questionBank().questionText(30).isEmpty());
    game.click(form.Image9);
    game.random.clearLog();

    // The first draw names the closed question; the draw goes on to an open one.
    game.moveRoamingPicture(3000, 0);
    game.queueQuestion(30);
    game.queueQuestion(31);
    game.catchWhereItIs();

    QCOMPARE(form.Label1->caption(), QStringLiteral(" 31"));
    QCOMPARE(game.random.calls(), (QStringList { "draw", "draw", "reseed", "draw", "reseed", "draw" }));
    QCOMPARE(game.random.scriptedLeft(), 0);
}

void TestQuestionPanel::secondCatchWhileOpenBringsTheSameQuestionBack_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("confirmedBefore");
    QTest::newRow("out on the left, before the confirm") << 100 << false;
    QTest::newRow("out on the right, before the confirm") << 17000 << false;
    QTest::newRow("out on the left, after the confirm") << 0 << true;
    QTest::newRow("out on the right, after the confirm") << 17114 << true;
}

void TestQuestionPanel::secondCatchWhileOpenBringsTheSameQuestionBack()
{
    QFETCH(int, left);
    QFETCH(bool, confirmedBefore);
    TurnDriver game;
    Form1 &form = *game.form;
    game.click(form.Image8);
    game.catchRoamingPicture(57, left);
    const QString number = form.Label1->caption();
    const QString question = form.Label2->caption();
    const int right = game.rightOption();
    game.chooseOption(right);
    if (confirmedBefore)
        game.confirm(0.9f);
    const Picture background = form.Image1(0)->picture();
    game.random.clearLog();

    game.catchWhereItIs();

    QCOMPARE(game.random.calls(), QStringList());
    QCOMPARE(form.Label1->caption(), number);
    QCOMPARE(form.Label2->caption(), question);
    QVERIFY(optionsEnabled(form));
    QVERIFY(noOptionChosen(form));
    QCOMPARE(form.Label4->caption(), QStringLiteral("ne"));
    QVERIFY(!form.Image3->isVisible());
    QVERIFY(!form.Image4->isVisible());
    QVERIFY(form.Command1->isEnabled());
    QCOMPARE(form.Command3->isEnabled(), confirmedBefore);
    QCOMPARE(form.Image5(right)->isVisible(), confirmedBefore);
    QCOMPARE(form.Image1(0)->picture(), background);
    QVERIFY(form.Frame1->isVisible());
    QVERIFY(!form.Timer1.isEnabled() && !form.Timer2.isEnabled());
}

void TestQuestionPanel::closeAfterASecondCatchScoresTheVerdictLeftLast_data()
{
    QTest::addColumn<bool>("chooseRightAgain");
    QTest::addColumn<bool>("confirmAgain");
    QTest::addColumn<int>("rightCount");
    QTest::addColumn<int>("wrongCount");
    QTest::newRow("no new choice: the verdict is wrong") << false << false << 0 << 1;
    QTest::newRow("right again, closed without a second confirm") << true << false << 1 << 0;
    QTest::newRow("right again and confirmed again") << true << true << 1 << 0;
}

void TestQuestionPanel::closeAfterASecondCatchScoresTheVerdictLeftLast()
{
    QFETCH(bool, chooseRightAgain);
    QFETCH(bool, confirmAgain);
    QFETCH(int, rightCount);
    QFETCH(int, wrongCount);
    TurnDriver game;
    Form1 &form = *game.form;
    game.click(form.Image9);
    game.catchRoamingPicture(8, 200);
    const int right = game.rightOption();
    game.chooseOption(right);
    game.confirm();
    QVERIFY(form.Image3->isVisible());

    game.catchWhereItIs();
    if (chooseRightAgain)
        game.chooseOption(right);
    if (confirmAgain) {
        game.confirm();
        QVERIFY(form.Image3->isVisible());
        QVERIFY(!form.Image4->isVisible());
        QVERIFY(!form.Command1->isEnabled());
    }
    QVERIFY(form.Image5(right)->isVisible());
    QVERIFY(form.Command3->isEnabled());
    game.close();

    QCOMPARE(int(form.RightCount2), rightCount);
    QCOMPARE(int(form.WrongCount2), wrongCount);
    QCOMPARE(form.v2->caption(), QString::number(rightCount));
    QCOMPARE(form.g2->caption(), QString::number(wrongCount));
    QVERIFY(form.questionBank().questionText(8).isEmpty());
    QVERIFY(form.Image8->isEnabled() && !form.Image9->isEnabled());
}

void TestQuestionPanel::tokenClickWhileOpenSetsThePictureRoamingAgain()
{
    TurnDriver game;
    Form1 &form = *game.form;
    game.playTurn(form.Image8, 1, TurnDriver::Answer::Right); // token 1 to step 1, below the panel
    game.playTurn(form.Image9, 2, TurnDriver::Answer::Wrong);
    game.click(form.Image8);
    game.catchRoamingPicture(3);
    const Picture caughtLook = form.Image2->picture();

    game.clickAtTwips(1000, 9000); // the part of token 1 below the open panel

    QVERIFY(form.Timer1.isEnabled());
    QVERIFY(!form.Timer2.isEnabled());
    QVERIFY(form.Frame1->isVisible());
    QCOMPARE(form.Label1->caption(), QStringLiteral(" 3"));
    QVERIFY(!form.Image9->isEnabled());

    // Behind the panel the picture cannot be caught; out at its side it can.
    game.moveRoamingPicture(5000, 1000);
    game.clickAtTwips(5600, 1700);
    QVERIFY(form.Timer1.isEnabled());
    game.moveRoamingPicture(16900, 500);
    QCOMPARE(form.Image2->picture(), caughtLook);
    game.random.clearLog();
    game.catchWhereItIs();
    QVERIFY(!form.Timer1.isEnabled());
    QCOMPARE(game.random.calls(), QStringList());
    QCOMPARE(form.Label1->caption(), QStringLiteral(" 3"));

    // Started again after the confirm, Timer1 outlives the close and moves the hidden picture.
    game.chooseOption(game.rightOption());
    game.confirm();
    game.clickAtTwips(1000, 9000);
    game.close();
    QVERIFY(form.Timer1.isEnabled());
    QVERIFY(form.Timer2.isEnabled());
    QVERIFY(!form.Image2->isVisible());
    QCOMPARE(int(form.RightCount1), 2);
    game.moveRoamingPicture(6000, 2000);
    game.click(form.Image9);
    QVERIFY(form.Image2->isVisible());
    QCOMPARE(form.Image2->left(), 6000.0f);
    QCOMPARE(form.Image2->top(), 2000.0f);
}

void TestQuestionPanel::movesBehindTheOpenPanelRepaintNothing()
{
    TurnDriver game;
    Form1 &form = *game.form;
    game.click(form.Image8);
    game.catchRoamingPicture(5, 3000);
    PaintRecorder board(&form);
    PaintRecorder panel(form.Frame1);

    game.moveRoamingPicture(5000, 1000);
    QVERIFY(board.painted().isEmpty());
    QVERIFY(panel.painted().isEmpty());

    // Out at the side only the part outside the panel changes on the screen.
    const QRect behind = form.Image2->pixelRect();
    game.moveRoamingPicture(200, 1000);
    const QRegion outside = QRegion(behind).united(form.Image2->pixelRect()).subtracted(form.Frame1->geometry());
    QVERIFY(!outside.isEmpty());
    QCOMPARE(board.painted(), outside);
    QVERIFY(panel.painted().isEmpty());
}

// A question of 111 characters and three options of 75, made of the longest words of the
// bank, on the real panel: each shows whole, nothing cut at its control's edge. The
// question keeps the design's font and size.
void TestQuestionPanel::longestTextsTheBankAllowsShowWhole()
{
    const QStringList words = wordsLongestFirst(QuestionBank());
    std::set<QString> used;
    const QString question = textOfLength(words, used, longestQuestion, QStringLiteral("?"));
    QStringList options;
    for (int k = 1; k <= 3; ++k)
        options << textOfLength(words, used, longestOption, QString());
    QCOMPARE(question.size(), longestQuestion);
    for (const QString &option : options)
        QCOMPARE(option.size(), longestOption);

    TurnDriver game;
    Form1 &form = *game.form;
    game.click(form.Image8);
    game.catchRoamingPicture(1);
    form.Label2->setCaption(question);
    for (int k = 1; k <= 3; ++k)
        form.Option1(k)->setText(options.at(k - 1));
    const QImage panel = form.Frame1->grab().toImage();
    const QString saveTo = qEnvironmentVariable("QUESTION_PANEL_GRAB");
    if (!saveTo.isEmpty())
        panel.save(saveTo);

    // The question: the design's font at 24 points, within the label's border.
    const QFont questionFont = form.Label2->style().font;
    QCOMPARE(questionFont, gameFont(24));
    const QString questionBroken = shownWhole(panel, form.Label2->pixelRect().adjusted(2, 1, -2, -1), question,
                                              questionFont, colorFromBgr(form.Label2->style().foreColor));
    QVERIFY2(questionBroken.isEmpty(), qPrintable(QStringLiteral("the question: ") + questionBroken));

    // The options: wrapped, and made smaller where they must be, to show whole.
    for (int k = 1; k <= 3; ++k) {
        const OptionButton *option = form.Option1(k);
        const QRect button = option->geometry();
        // The option draws its text right of its choice ring (as wide as three quarters
        // of the font's size, from 6 pixels in), after a gap of 8, 1 pixel in from the
        // top and bottom and 2 from the right.
        const int ring = qBound(12, option->font().pixelSize() * 3 / 4, qMax(12, button.height() - 6));
        const QRect box = button.adjusted(6 + ring + 7, 1, -2, -1);
        const QString broken = shownWhole(panel, box, options.at(k - 1), option->fittedFont(),
                                          option->palette().color(QPalette::WindowText));
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("option %1: ").arg(k) + broken));
    }
}

QTEST_MAIN(TestQuestionPanel)
#include "tst_question_panel.moc"
