/*
 * Drives whole turns of the two-player board game through TurnDriver and checks what confirming an
 * answer and closing the panel do to Form1. Each test builds a fresh TurnDriver, clicks a player's
 * token, catches the roaming picture for a question slot, chooses options, confirms and closes,
 * then reads the form's controls and counters. PlayerView gathers one player's token, counts,
 * labels and start place so that one test body serves both players, and viewOf fills it. The
 * random source's log shows what confirm draws, and the value passed to confirm picks the Form2
 * picture that becomes the background.
 */
#include "support/turn_driver.h"

#include "game/form1_design.h"

#include <QApplication>
#include <QTest>

// Choosing and confirming an answer, and the close that scores it, moves the token,
// shows a winner and passes the turn.
class TestAnswerAndClose : public QObject
{
    Q_OBJECT

private slots:
    void firstTurnOfEachPlayer_data();
    void firstTurnOfEachPlayer();
    void lastOptionClickedDecidesTheVerdict_data();
    void lastOptionClickedDecidesTheVerdict();
    void confirmedPanelTakesNoMoreChoices();
    void confirmDrawsTheBackgroundAfresh_data();
    void confirmDrawsTheBackgroundAfresh();
    void nineteenthRightIsCountedAndTheWinnerShowsAtTheNextClose_data();
    void nineteenthRightIsCountedAndTheWinnerShowsAtTheNextClose();
    void tokensWalkTheirPathsAndBothPlayersCanWin();
    void panelButtonsTakeTheKeysOfTheFocus_data();
    void panelButtonsTakeTheKeysOfTheFocus();
    void doubleClickOnCloseStartsNoTurnOfTheTokenBeneath_data();
    void doubleClickOnCloseStartsNoTurnOfTheTokenBeneath();
};

namespace {

using Answer = TurnDriver::Answer;

// One player's controls and counts, as a test reads them.
struct PlayerView
{
    // The token this player clicks to start a turn: Image8 for player 1, Image9 for player 2.
    ImageControl *token;
    // The opponent's token, which the close of this player's turn should enable.
    ImageControl *otherToken;
    // Points into Form1's counters, so a copied view still reads the live counts.
    const qint16 *rightCount;
    const qint16 *wrongCount;
    LabelControl *rightLabel;
    LabelControl *wrongLabel;
    // Label5(0) or Label7(0), which the tests expect to show once this player has won.
    LabelControl *winner;
    // The token's place in twips before any right answer; its width and height are also used for
    // every step.
    TwipsRect startPlace;

    // Where the token stands after `step` right answers, with step counted from 1: left and top
    // come from the step row's mark, and the size comes from startPlace. Step 1 reads steps()[0].
    TwipsRect stepPlace(int step) const
    {
        const Form1Design::StepRow &row = Form1Design::steps()[size_t(step - 1)];
        // The mark column follows the token's name, so player 2's view reads row.label7.
        const TwipsRect mark = token->name() == u"Image8" ? row.label5 : row.label7;
        return { mark.left, mark.top, startPlace.width, startPlace.height };
    }
};

// Any player number other than 1 gives player 2's view. Each start rectangle is where a token
// stays after a wrong first answer, as firstTurnOfEachPlayer checks.
PlayerView viewOf(Form1 &form, int player)
{
    if (player == 1)
        return { form.Image8, form.Image9, &form.RightCount1, &form.WrongCount1, form.v1, form.g1,
                 form.Label5(0), { 7680, 1680, 1095, 2415 } };
    return { form.Image9, form.Image8, &form.RightCount2, &form.WrongCount2, form.v2, form.g2,
             form.Label7(0), { 10680, 1680, 1035, 2175 } };
}

// Answer::None clicks no option, which leaves the turn with nothing chosen.
void choose(TurnDriver &game, Answer answer)
{
    if (answer == Answer::Right)
        game.chooseOption(game.rightOption());
    else if (answer == Answer::Wrong)
        game.chooseOption(game.wrongOption());
}

} // namespace

// Both players and both verdicts, plus one turn with no option chosen, which the test expects to
// score as a wrong answer.
void TestAnswerAndClose::firstTurnOfEachPlayer_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("player 1, right") << 1 << Answer::Right;
    QTest::newRow("player 1, wrong") << 1 << Answer::Wrong;
    QTest::newRow("player 1, no choice") << 1 << Answer::None;
    QTest::newRow("player 2, right") << 2 << Answer::Right;
    QTest::newRow("player 2, wrong") << 2 << Answer::Wrong;
}

// Follows one turn from the token click to the other player's first click, and checks the form
// after the confirm, after the close, and after the next clicks.
void TestAnswerAndClose::firstTurnOfEachPlayer()
{
    QFETCH(int, player);
    QFETCH(Answer, answer);
    TurnDriver game;
    Form1 &form = *game.form;
    const PlayerView p = viewOf(form, player);
    const Picture boardPicture = form.Image1(0)->picture();
    const Picture overlay = form.Image1(1)->picture();
    const bool right = answer == Answer::Right;

    game.click(p.token);
    // The turn takes question slot 14, and the close leaves that slot's text empty.
    game.catchRoamingPicture(14);
    // The right option is read before any choice, so the marks after confirm can be checked
    // against it.
    const int rightOption = game.rightOption();
    choose(game, answer);
    // chosen is 0 when nothing was clicked, so none of the options 1 to 3 should hold a value.
    const int chosen = answer == Answer::Right ? rightOption : answer == Answer::Wrong ? game.wrongOption() : 0;
    // Label4 shows the verdict before confirm. With no choice it reads "ne", the same as for a
    // wrong choice.
    QCOMPARE(form.Label4->caption(), right ? QStringLiteral("da") : QStringLiteral("ne"));
    // The log is cleared so that only the calls made by confirm are compared.
    game.random.clearLog();

    // 0.3 is below a half, so the background should become Form2's Image1(1).
    game.confirm(0.3f);

    // Confirm reseeds and then draws exactly once.
    QCOMPARE(game.random.calls(), (QStringList { "reseed", "draw" }));
    QCOMPARE(form.Image3->isVisible(), right);
    QCOMPARE(form.Image4->isVisible(), !right);
    // After confirm all three options are locked, only the chosen one stays set, and the Image5
    // mark shows only beside the right option.
    for (int k = 1; k <= 3; ++k) {
        QVERIFY(!form.Option1(k)->isEnabled());
        QCOMPARE(form.Option1(k)->value(), k == chosen);
        QCOMPARE(form.Image5(k)->isVisible(), k == rightOption);
    }
    // The background picture changes to Form2's first member, and the overlay in Image1(1) is
    // untouched.
    QVERIFY(form.Image1(0)->picture() != boardPicture);
    QCOMPARE(form.Image1(0)->picture(), form.Form2().Image1(1));
    QCOMPARE(form.Image1(1)->picture(), overlay);
    // Now only "затвори" (Command3) takes clicks, "Потвърди" (Command1) is locked, and the panel
    // is still shown.
    QVERIFY(form.Command3->isEnabled());
    QVERIFY(!form.Command1->isEnabled());
    QVERIFY(form.Frame1->isVisible());
    // Nothing is counted at confirm. The count changes only at the close.
    QCOMPARE(*p.rightCount, qint16(0));

    game.close();

    // Exactly one of the two counts rises, and its caption follows.
    QCOMPARE(*p.rightCount, qint16(right ? 1 : 0));
    QCOMPARE(*p.wrongCount, qint16(right ? 0 : 1));
    QCOMPARE(p.rightLabel->caption(), right ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(p.wrongLabel->caption(), right ? QStringLiteral("0") : QStringLiteral("1"));
    // A right answer moves the token to step 1. A wrong answer, or no answer, leaves it at its
    // start place.
    QCOMPARE(p.token->twips(), right ? p.stepPlace(1) : p.startPlace);
    QVERIFY(!p.winner->isVisible());
    QVERIFY(!form.Frame1->isVisible());
    // The close hides every Image5 mark, index 0 included.
    for (int k = 0; k <= 3; ++k)
        QVERIFY(!form.Image5(k)->isVisible());
    QVERIFY(form.questionBank().questionText(14).isEmpty());
    // The close passes the turn: this token is disabled and the other one is enabled.
    QVERIFY(!p.token->isEnabled());
    QVERIFY(p.otherToken->isEnabled());
    // The close also empties Image10, locks "затвори", hides the roaming picture, and leaves
    // Timer2 running and Timer1 stopped.
    QVERIFY(form.Image10->picture().isEmpty());
    QVERIFY(!form.Command3->isEnabled());
    QVERIFY(!form.Image2->isVisible());
    QVERIFY(form.Timer2.isEnabled());
    QVERIFY(!form.Timer1.isEnabled());
    // The close leaves the marks, the verdict and the background for the next turn to set.
    QCOMPARE(form.Image3->isVisible(), right);
    // Image4, the wrong mark, keeps its state from the confirm.
    QCOMPARE(form.Image4->isVisible(), !right);
    QCOMPARE(form.Image1(0)->picture(), form.Form2().Image1(1));

    // The other player's turn comes next, and this player's token is out of play.
    game.click(p.token);
    // A click on the disabled token starts nothing, so Timer1 stays off.
    QVERIFY(!form.Timer1.isEnabled());
    game.click(p.otherToken);
    // The other token's click starts its turn: Timer1 runs and Image10 takes that token's picture.
    QVERIFY(form.Timer1.isEnabled());
    QCOMPARE(form.Image10->picture(), p.otherToken->picture());
}

void TestAnswerAndClose::lastOptionClickedDecidesTheVerdict_data()
{
    // R: the right option, W: a wrong one, w: the other wrong one.
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<bool>("right");
    // With no click at all, the verdict is the wrong one.
    QTest::newRow("none") << "" << false;
    QTest::newRow("right") << "R" << true;
    QTest::newRow("wrong") << "W" << false;
    QTest::newRow("right, then wrong") << "RW" << false;
    QTest::newRow("wrong, then right") << "WR" << true;
    QTest::newRow("right twice") << "RR" << true;
    QTest::newRow("wrong twice") << "WW" << false;
    QTest::newRow("both wrong ones, then right") << "WwR" << true;
}

void TestAnswerAndClose::lastOptionClickedDecidesTheVerdict()
{
    QFETCH(QString, clicks);
    QFETCH(bool, right);
    TurnDriver game;
    Form1 &form = *game.form;
    game.click(form.Image8);
    game.catchRoamingPicture(22);
    const int rightOption = game.rightOption();
    // The two wrong options are the other two of 1 to 3, found by cycling. A right option of 3
    // gives 1 and then 2; a right option of 1 gives 2 and then 3.
    const int wrong = rightOption % 3 + 1;
    const int otherWrong = wrong % 3 + 1;
    // Each character clicks one option in order, and only the last click decides the verdict.
    for (const QChar c : clicks)
        game.chooseOption(c == u'R' ? rightOption : c == u'W' ? wrong : otherWrong);

    QCOMPARE(form.Label4->caption(), right ? QStringLiteral("da") : QStringLiteral("ne"));
    game.confirm();
    QCOMPARE(form.Image3->isVisible(), right);
    QCOMPARE(form.Image4->isVisible(), !right);
    // The right option's mark shows whatever was chosen.
    QVERIFY(form.Image5(rightOption)->isVisible());
    game.close();
    // The count is taken from the verdict at confirm, and it is added at the close.
    QCOMPARE(form.RightCount1, qint16(right ? 1 : 0));
    QCOMPARE(form.WrongCount1, qint16(right ? 0 : 1));
}

// After confirm, a click on another option and a click on the locked "Потвърди" change neither the
// choice, the verdict nor the background.
void TestAnswerAndClose::confirmedPanelTakesNoMoreChoices()
{
    TurnDriver game;
    Form1 &form = *game.form;
    game.click(form.Image9);
    game.catchRoamingPicture(60);
    const int wrong = game.wrongOption();
    game.chooseOption(wrong);
    game.confirm();
    // Kept so the test can show that no second background is drawn.
    const Picture background = form.Image1(0)->picture();

    // This clicks the right option after the answer is already confirmed.
    game.chooseOption(game.rightOption());
    // A click on Command1, which is disabled by now.
    game.click(form.Command1);

    QCOMPARE(form.Label4->caption(), QStringLiteral("ne"));
    // The wrong option stays set even though the right one was clicked later.
    QVERIFY(form.Option1(wrong)->value());
    QVERIFY(!form.Image3->isVisible());
    QVERIFY(form.Image4->isVisible());
    QCOMPARE(form.Image1(0)->picture(), background);
    QCOMPARE(game.random.scriptedLeft(), 0);
}

// The split lies at a half: r below 0.5 picks member 1, and r from 0.5 up to just below 1 picks
// member 2.
void TestAnswerAndClose::confirmDrawsTheBackgroundAfresh_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("member");
    QTest::newRow("0") << 0.0f << 1;
    QTest::newRow("just below a half") << 0.49999997f << 1;
    QTest::newRow("a half") << 0.5f << 2;
    QTest::newRow("just below 1") << ScriptedRandomSource::justBelowOne << 2;
}

void TestAnswerAndClose::confirmDrawsTheBackgroundAfresh()
{
    QFETCH(float, r);
    QFETCH(int, member);
    TurnDriver game;
    Form1 &form = *game.form;
    // Player 1's turn leaves member 1 as the background, and the second confirm has to set the
    // member that r selects.
    game.playTurn(form.Image8, 1, Answer::Right);
    QCOMPARE(form.Image1(0)->picture(), form.Form2().Image1(1));

    game.click(form.Image9);
    // Slot 1 was used by player 1's turn, so this turn takes slot 2.
    game.catchRoamingPicture(2);
    game.confirm(r);

    QCOMPARE(form.Image1(0)->picture(), form.Form2().Image1(member));
}

// Player 1's first turn after the 19th right answer shows the winner at its close, whether that
// turn is answered right or wrong.
void TestAnswerAndClose::nineteenthRightIsCountedAndTheWinnerShowsAtTheNextClose_data()
{
    QTest::addColumn<Answer>("winningTurn");
    QTest::newRow("a right answer after the 19th") << Answer::Right;
    QTest::newRow("a wrong answer after the 19th") << Answer::Wrong;
}

void TestAnswerAndClose::nineteenthRightIsCountedAndTheWinnerShowsAtTheNextClose()
{
    QFETCH(Answer, winningTurn);
    TurnDriver game;
    Form1 &form = *game.form;
    int slot = 0;
    // Eighteen rounds of player 1 right and player 2 wrong use question slots 1 to 36.
    for (int turn = 1; turn <= 18; ++turn) {
        game.playTurn(form.Image8, ++slot, Answer::Right);
        game.playTurn(form.Image9, ++slot, Answer::Wrong);
    }
    QCOMPARE(form.v1->caption(), QStringLiteral("18"));

    // The 19th right answer is still counted and moves the token to the last step, but the winner
    // does not show yet.
    game.playTurn(form.Image8, ++slot, Answer::Right);
    QCOMPARE(form.RightCount1, qint16(19));
    QCOMPARE(form.v1->caption(), QStringLiteral("19"));
    QCOMPARE(form.Image8->twips(), (TwipsRect { 8040, 1680, 1095, 2415 }));
    QVERIFY(!form.Label5(0)->isVisible());

    // Player 2 plays in between, so that player 1's next turn can come.
    game.playTurn(form.Image9, ++slot, Answer::Wrong);
    // At this close the winner shows and nothing more is counted: the counts stay 19 and 0, and
    // the token stays on the last step.
    game.playTurn(form.Image8, ++slot, winningTurn);

    QVERIFY(form.Label5(0)->isVisible());
    QVERIFY(!form.Label7(0)->isVisible());
    QCOMPARE(form.RightCount1, qint16(19));
    QCOMPARE(form.WrongCount1, qint16(0));
    QCOMPARE(form.v1->caption(), QStringLiteral("19"));
    QCOMPARE(form.g1->caption(), QStringLiteral("0"));
    QCOMPARE(form.Image8->twips(), (TwipsRect { 8040, 1680, 1095, 2415 }));
    // The winning turn still uses up its question slot.
    QVERIFY(form.questionBank().questionText(slot).isEmpty());
    QVERIFY(form.Image9->isEnabled() && !form.Image8->isEnabled());
    // g2 reads 19 from player 2's nineteen wrong answers: 18 in the loop and one more above.
    QCOMPARE(form.g2->caption(), QStringLiteral("19"));
}

void TestAnswerAndClose::tokensWalkTheirPathsAndBothPlayersCanWin()
{
    TurnDriver game;
    Form1 &form = *game.form;
    const PlayerView one = viewOf(form, 1);
    const PlayerView two = viewOf(form, 2);
    int slot = 0;
    // Player 2 begins this game.
    for (int step = 1; step <= 19; ++step) {
        // Player 2 goes first in every round, because each close hands the turn to the other
        // token.
        for (const PlayerView &p : { two, one }) {
            game.playTurn(p.token, ++slot, Answer::Right);
            QCOMPARE(p.token->twips(), p.stepPlace(step));
            QCOMPARE(p.rightLabel->caption(), QString::number(step));
        }
    }
    // Nineteen right answers are not a win yet. The winner shows at the following close.
    QVERIFY(!one.winner->isVisible() && !two.winner->isVisible());

    // Player 2's winner shows at its 20th close. Player 1's winner then shows even after a wrong
    // answer.
    game.playTurn(two.token, ++slot, Answer::Right);
    QVERIFY(two.winner->isVisible());
    QVERIFY(!one.winner->isVisible());
    game.playTurn(one.token, ++slot, Answer::Wrong);
    QVERIFY(one.winner->isVisible());

    // Play goes on: turns still alternate, nothing is counted any more.
    game.playTurn(two.token, ++slot, Answer::Wrong);
    // Play goes on after both have won: it is player 1's turn, and the labels, counts and places
    // stay as they were.
    QVERIFY(one.winner->isVisible() && two.winner->isVisible());
    QVERIFY(one.token->isEnabled() && !two.token->isEnabled());
    for (const PlayerView &p : { one, two }) {
        QCOMPARE(*p.rightCount, qint16(19));
        QCOMPARE(*p.wrongCount, qint16(0));
        QCOMPARE(p.token->twips(), p.stepPlace(19));
    }
    // Each turn uses one question slot, so after 41 turns openSlots() should be 103 − 41 = 62.
    QCOMPARE(form.questionBank().openSlots(), 103 - slot);
}

void TestAnswerAndClose::panelButtonsTakeTheKeysOfTheFocus_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Space and Return carry no modifier. The keypad's Enter carries KeypadModifier, as the window
    // system sends it.
    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers();
    QTest::newRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TestAnswerAndClose::panelButtonsTakeTheKeysOfTheFocus()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TurnDriver game;
    Form1 &form = *game.form;
    // The key clicks go to the window, so the window must be active before the first key.
    QVERIFY(QTest::qWaitForWindowActive(form.windowHandle()));
    const auto press = [&] { QTest::keyClick(form.windowHandle(), key, modifiers); };
    game.click(form.Image8);
    game.catchRoamingPicture(30);
    const int right = game.rightOption();
    game.chooseOption(right);

    // On the chosen option the key presses no button.
    QCOMPARE(QApplication::focusWidget(), form.Option1(right));
    // A value is scripted in case the key confirms. The empty log below shows that it did not.
    game.random.push(0.25f);
    game.random.clearLog();
    press();
    QVERIFY(form.Command1->isEnabled());
    QVERIFY(!form.Image3->isVisible());
    QCOMPARE(game.random.calls(), QStringList());

    // The test presses Tab up to three times until "Потвърди" holds the focus, so it does not
    // depend on the exact tab order.
    for (int tab = 0; tab < 3 && QApplication::focusWidget() != form.Command1; ++tab)
        QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Command1);
    press();
    QVERIFY(form.Image3->isVisible());
    QVERIFY(!form.Command1->isEnabled());
    // On "Потвърди" the key confirms, with the same reseed and draw as a click.
    QCOMPARE(game.random.calls(), (QStringList { "reseed", "draw" }));
    // "Потвърди" gave the focus on to "затвори" as it was disabled.
    QCOMPARE(QApplication::focusWidget(), form.Command3);

    // Sent to the disabled "Потвърди" itself, the key does nothing.
    game.random.clearLog();
    // This key goes straight to the disabled widget, not through the window.
    QTest::keyClick(form.Command1, key, modifiers);
    QCOMPARE(game.random.calls(), QStringList());
    QVERIFY(form.Frame1->isVisible());

    // The focus is now on "затвори", so the key closes the panel and counts the right answer.
    press();
    QVERIFY(!form.Frame1->isVisible());
    QCOMPARE(form.RightCount1, qint16(1));
    QVERIFY(form.Image9->isEnabled() && !form.Image8->isEnabled());

    // Nothing shown holds the focus now: the key starts nothing.
    press();
    QVERIFY(!form.Frame1->isVisible());
    QVERIFY(!form.Timer1.isEnabled());
    QCOMPARE(form.RightCount1, qint16(1));
    QCOMPARE(game.random.calls(), QStringList());
}

void TestAnswerAndClose::doubleClickOnCloseStartsNoTurnOfTheTokenBeneath_data()
{
    QTest::addColumn<bool>("asEvents");
    QTest::newRow("double click") << false;
    QTest::newRow("press, release, double click, release") << true;
}

// Player 2's token on step 7 lies under "затвори": the close of player 1's turn hands
// the turn to that token, and the second press of a double click must not start it.
void TestAnswerAndClose::doubleClickOnCloseStartsNoTurnOfTheTokenBeneath()
{
    QFETCH(bool, asEvents);
    TurnDriver game;
    Form1 &form = *game.form;
    int slot = 0;
    // In the first round only player 2 plays, so player 2 starts. Seven rights put player 2's
    // token on step 7, and player 1 has six wrong answers. The turns use slots 1 to 13.
    for (int step = 1; step <= 7; ++step) {
        if (step > 1)
            game.playTurn(form.Image8, ++slot, Answer::Wrong);
        game.playTurn(form.Image9, ++slot, Answer::Right);
    }
    // Player 1's 14th-slot turn is confirmed, so that the panel's close is the next click.
    game.click(form.Image8);
    game.catchRoamingPicture(++slot);
    game.chooseOption(game.rightOption());
    game.confirm();
    // The centre of the close button in form coordinates, where player 2's token is expected to
    // lie underneath.
    const QPoint close = form.Command3->mapTo(&form, form.Command3->rect().center());
    // controlAt at that point should find player 2's token.
    QCOMPARE(form.controlAt(close), form.Image9);
    int closes = 0;
    // Counts the close button's clicked signals, so a second click on it would show up here.
    QObject::connect(form.Command3, &QAbstractButton::clicked, [&] { ++closes; });

    if (asEvents)
        doubleClickEventsAt(&form, close);
    else
        doubleClickWindowAt(&form, close);

    // The button is clicked only once, player 1's answer is counted once, and player 2 stays at 7.
    QCOMPARE(closes, 1);
    QCOMPARE(form.RightCount1, qint16(1));
    QCOMPARE(form.RightCount2, qint16(7));
    QVERIFY(!form.Frame1->isVisible());
    // Player 2 may start the next turn, and has not.
    QVERIFY(form.Image9->isEnabled() && !form.Image8->isEnabled());
    QVERIFY(!form.Timer1.isEnabled());
    QVERIFY(!form.Image2->isVisible());
    QVERIFY(form.Image10->picture().isEmpty());
}

QTEST_MAIN(TestAnswerAndClose)
#include "tst_answer_and_close.moc"
