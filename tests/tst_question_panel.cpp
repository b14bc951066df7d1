#include "support/turn_driver.h"

#include "toolkit/bgr_color.h"

#include <QTest>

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

QTEST_MAIN(TestQuestionPanel)
#include "tst_question_panel.moc"
