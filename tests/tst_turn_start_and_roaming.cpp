/*
 * Checks how Form1 answers a token click that starts a turn, the move and look timer ticks, and
 * double clicks. Each test builds a fresh TurnDriver, or a GameFixture where the real timer wiring
 * matters. It then acts through clicks, driver steps or direct handler calls. Finally it compares
 * pictures, twips geometry, colours, enabled and visible states, the painted region and the
 * scripted random draws. The `_data` functions supply rows that `QFETCH` reads back.
 */
#include "support/turn_driver.h"

#include "toolkit/bgr_color.h"

#include <QTest>

// The token click that starts a turn, and the two timers that move the roaming picture
// and change its look.
class TestTurnStartAndRoaming : public QObject
{
    Q_OBJECT

private slots:
    void tokenClickStartsThatPlayersTurn_data();
    void tokenClickStartsThatPlayersTurn();
    void disabledTokenClickChangesNothing();
    void secondClickOnTheActiveTokenChangesNothingOnScreen();
    void activeTokenInFrontOfTheRoamingPictureTakesTheClick();
    void timersRunAsTheTurnGoes();
    void timerTicksReachTheirHandlers();
    void moveTickPlacesThePictureWithinItsArea_data();
    void moveTickPlacesThePictureWithinItsArea();
    void lookTickGivesOneOfTheFourLooks_data();
    void lookTickGivesOneOfTheFourLooks();
    void ticksRepaintOnlyWhatChanged();
    void laterTurnShowsThePictureWhereItWasCaught();
    void doubleClickRunsTheHandlerOnce_data();
    void doubleClickRunsTheHandlerOnce();
};

namespace {

// The expected Shape2 fill and Frame1 back colours once player 1's or player 2's token has started
// a turn.
constexpr BgrColor player1Colour = 0x0080C0FF;
constexpr BgrColor player2Colour = 0x00FF8080;

// Turns the expected twips rectangles into pixels, so they can be compared with `pixelRect()` and
// the recorded paint regions.
QRect pixelsOf(const TwipsRect &twips)
{
    return twips.toPixels();
}

} // namespace

void TestTurnStartAndRoaming::tokenClickStartsThatPlayersTurn_data()
{
    QTest::addColumn<int>("player");
    QTest::newRow("player 1 starts") << 1;
    QTest::newRow("player 2 starts") << 2;
}

void TestTurnStartAndRoaming::tokenClickStartsThatPlayersTurn()
{
    QFETCH(int, player);
    TurnDriver game;
    Form1 &form = *game.form;
    // The player column picks the clicked token, the token that must become disabled and the
    // colour of the turn.
    ImageControl *token = player == 1 ? form.Image8 : form.Image9;
    ImageControl *other = player == 1 ? form.Image9 : form.Image8;
    const BgrColor colour = player == 1 ? player1Colour : player2Colour;
    // Taken before the click, so the test can check that the click copies the picture to Image10
    // and also leaves it on the token.
    const Picture tokenPicture = token->picture();

    game.click(token);

    QCOMPARE(form.Image10->picture(), tokenPicture);
    QCOMPARE(token->picture(), tokenPicture);
    // Image10 gets the same fixed place and size whichever player starts.
    QCOMPARE(form.Image10->twips(), (TwipsRect { 8880, 5280, 1095, 2175 }));
    QCOMPARE(form.Shape2->fillColor(), colour);
    // Shape2 takes the player's colour but stays hidden at turn start.
    QVERIFY(!form.Shape2->isVisible());
    QCOMPARE(form.Frame1->backColor(), std::optional<BgrColor>(colour));
    QVERIFY(form.Timer1.isEnabled());
    QVERIFY(form.Timer2.isEnabled());
    QVERIFY(token->isEnabled());
    QVERIFY(!other->isEnabled());
    QVERIFY(form.Image2->isVisible());
    // The roaming picture shows at its start place, 12240 by 840 twips, which is the place the
    // look tick leaves untouched.
    QCOMPARE(form.Image2->left(), 12240.0f);
    QCOMPARE(form.Image2->top(), 840.0f);
    QVERIFY(!form.Frame1->isVisible());
    // Starting a turn draws no random number; placement comes only from Timer1 ticks.
    QCOMPARE(game.random.calls(), QStringList());

    // The other token is now lost to clicks for the whole turn.
    game.click(other);
    // Image10 and Shape2 still hold the first player's values, so the click on the disabled token
    // did nothing.
    QCOMPARE(form.Image10->picture(), tokenPicture);
    QCOMPARE(form.Shape2->fillColor(), colour);
}

void TestTurnStartAndRoaming::disabledTokenClickChangesNothing()
{
    TurnDriver game;
    Form1 &form = *game.form;
    // Plays player 1's whole turn with question 5 answered right; afterwards Image8 is disabled
    // and the move timer has stopped.
    game.playTurn(form.Image8, 5, TurnDriver::Answer::Right);
    QVERIFY(!form.Image8->isEnabled());
    QVERIFY(!form.Timer1.isEnabled());
    // Recording starts after the turn, so only paints caused by the click below are counted.
    PaintRecorder paints(&form);

    game.click(form.Image8);

    QVERIFY(form.Image10->picture().isEmpty());
    QCOMPARE(form.Shape2->fillColor(), player1Colour);
    QCOMPARE(form.Frame1->backColor(), std::optional<BgrColor>(player1Colour));
    QVERIFY(!form.Timer1.isEnabled());
    // Only the look timer keeps running between turns.
    QVERIFY(form.Timer2.isEnabled());
    QVERIFY(!form.Image8->isEnabled());
    QVERIFY(form.Image9->isEnabled());
    QVERIFY(!form.Image2->isVisible());
    QVERIFY(paints.painted().isEmpty());
}

void TestTurnStartAndRoaming::secondClickOnTheActiveTokenChangesNothingOnScreen()
{
    TurnDriver game;
    Form1 &form = *game.form;
    game.click(form.Image9);
    // The picture is moved off its start place so that a reset by the second click would show up
    // in Image2's left.
    game.moveRoamingPicture(2000, 100);
    PaintRecorder paints(&form);

    game.click(form.Image9);

    QVERIFY(paints.painted().isEmpty());
    QVERIFY(form.Timer1.isEnabled());
    QCOMPARE(form.Image10->picture(), form.Image9->picture());
    QCOMPARE(form.Shape2->fillColor(), player2Colour);
    QVERIFY(!form.Image8->isEnabled());
    QVERIFY(form.Image2->isVisible());
    // A left of 2000 rather than 12240 shows that the second click did not put the picture back.
    QCOMPARE(form.Image2->left(), 2000.0f);
}

void TestTurnStartAndRoaming::activeTokenInFrontOfTheRoamingPictureTakesTheClick()
{
    TurnDriver game;
    Form1 &form = *game.form;
    game.click(form.Image8);
    // At 7000, 2000 the 1260 by 1530 picture spans 7000..8260 across and 2000..3530 down, so 7800,
    // 3000 lies inside it but under the token.
    game.moveRoamingPicture(7000, 2000);

    game.clickAtTwips(7800, 3000); // the token over the picture

    QVERIFY(!form.Frame1->isVisible());
    QVERIFY(form.Timer1.isEnabled());
    QVERIFY(form.Timer2.isEnabled());
    // A current question of 0 shows that the click behind the token drew no question.
    QCOMPARE(form.questionBank().currentQuestion(), 0.0f);

    game.clickAtTwips(7100, 2100); // the picture where nothing covers it
    // The point 7100, 2100 is inside the picture but clear of the token, so this click catches it
    // and opens the panel.
    QVERIFY(form.Frame1->isVisible());
}

void TestTurnStartAndRoaming::timersRunAsTheTurnGoes()
{
    TurnDriver game;
    Form1 &form = *game.form;
    // Timer1 moves the picture and Timer2 changes its look.
    QCOMPARE(form.Timer1.interval(), 900);
    QCOMPARE(form.Timer2.interval(), 500);
    const auto running = [&form] { return std::pair(form.Timer1.isEnabled(), form.Timer2.isEnabled()); };
    // Before any turn only the look timer runs.
    QCOMPARE(running(), std::pair(false, true));

    game.click(form.Image8);
    QCOMPARE(running(), std::pair(true, true));
    game.catchRoamingPicture(10);
    // A catch stops both timers, and answering and confirming leave them stopped; only closing the
    // panel restarts the look timer.
    QCOMPARE(running(), std::pair(false, false));
    game.chooseOption(game.rightOption());
    game.confirm();
    QCOMPARE(running(), std::pair(false, false));
    game.close();
    QCOMPARE(running(), std::pair(false, true));

    // The look keeps changing while the picture is hidden between turns.
    QVERIFY(!form.Image2->isVisible());
    game.changeLook(3);
    QCOMPARE(form.Image2->picture(), form.Form2().Image3(3));
}

void TestTurnStartAndRoaming::timerTicksReachTheirHandlers()
{
    // Calls `onTimer` rather than the handlers, so it checks that each timer is connected to its
    // own handler.
    GameFixture game; // the timers as the program wires them
    Form1 &form = *game.form;
    // The first two draws place the picture at 0, 0; the third, 0.75, gives look 3, since 0.75 × 4
    // = 3.
    game.random.push({ 0.0f, 0.0f, 0.75f });
    form.Timer1.onTimer();
    form.Timer2.onTimer();
    QCOMPARE(form.Image2->left(), 0.0f);
    QCOMPARE(form.Image2->top(), 0.0f);
    QCOMPARE(form.RoamingPictureIndex, qint16(3));
}

void TestTurnStartAndRoaming::moveTickPlacesThePictureWithinItsArea_data()
{
    QTest::addColumn<float>("r1");
    QTest::addColumn<float>("r2");
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("left");

    // The largest float below 1, giving the far edge of each range.
    const float below1 = ScriptedRandomSource::justBelowOne;
    QTest::newRow("both zero: the client area's corner") << 0.0f << 0.0f << 0.0f << 0.0f;
    // With both draws just below 1, the top reaches 2324 and the left 17114, the far edges of the
    // picture's allowed area.
    QTest::newRow("both just below 1: the far edges") << below1 << below1 << 2324.0f << 17114.0f;
    // Only the top moves, so the first draw sets the top and the second the left.
    QTest::newRow("the first draw is the top") << below1 << 0.0f << 2324.0f << 0.0f;
    QTest::newRow("the second draw is the left") << 0.0f << below1 << 0.0f << 17114.0f;
    // With 0.5 the picture lands halfway, at 1162 and 8557, with any fraction dropped.
    QTest::newRow("halves cut off their fraction") << 0.5f << 0.5f << 1162.0f << 8557.0f;
}

void TestTurnStartAndRoaming::moveTickPlacesThePictureWithinItsArea()
{
    QFETCH(float, r1);
    QFETCH(float, r2);
    QFETCH(float, top);
    QFETCH(float, left);
    TurnDriver game;
    Form1 &form = *game.form;
    game.click(form.Image8);

    game.random.push({ r1, r2 });
    form.Timer1_Timer();

    QCOMPARE(form.Image2->top(), top);
    QCOMPARE(form.Image2->left(), left);
    // Moving keeps the picture's size of 1260 by 1530.
    QCOMPARE(form.Image2->width(), 1260.0f);
    QCOMPARE(form.Image2->height(), 1530.0f);
    // One move tick draws exactly twice: top, then left.
    QCOMPARE(game.random.calls(), (QStringList { "draw", "draw" }));
}

void TestTurnStartAndRoaming::lookTickGivesOneOfTheFourLooks_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("look");
    // Each row checks that the look is the whole part of r × 4: 0.25 → 1, 0.49999997 → 1.9999999 →
    // 1, 0.5 → 2, just below 1 → 3.
    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("a quarter") << 0.25f << 1;
    QTest::newRow("just below a half") << 0.49999997f << 1;
    QTest::newRow("a half") << 0.5f << 2;
    QTest::newRow("just below 1") << ScriptedRandomSource::justBelowOne << 3;
}

void TestTurnStartAndRoaming::lookTickGivesOneOfTheFourLooks()
{
    QFETCH(float, r);
    QFETCH(int, look);
    TurnDriver game;
    Form1 &form = *game.form;
    // The picture store is not loaded until the first look tick needs one of its four pictures.
    QVERIFY(!form.isPictureStoreLoaded());

    game.random.push(r);
    form.Timer2_Timer();

    QVERIFY(form.isPictureStoreLoaded());
    QCOMPARE(form.RoamingPictureIndex, qint16(look));
    QCOMPARE(form.Image2->picture(), form.Form2().Image3(look));
    // A look tick changes only the picture, never the place or size.
    QCOMPARE(form.Image2->twips(), (TwipsRect { 12240, 840, 1260, 1530 }));
    QCOMPARE(game.random.calls(), QStringList { "draw" });
}

void TestTurnStartAndRoaming::ticksRepaintOnlyWhatChanged()
{
    TurnDriver game;
    Form1 &form = *game.form;
    PaintRecorder paints(&form);

    // Changing the look while the picture is hidden repaints nothing.
    game.changeLook(2); // the picture is hidden
    QVERIFY(paints.painted().isEmpty());

    game.click(form.Image8);
    // Drains the paints made by the turn start, so each later check sees only its own step.
    paints.painted();

    const QRect before = form.Image2->pixelRect();
    game.moveRoamingPicture(3000, 300);
    const QRect after = form.Image2->pixelRect();
    QCOMPARE(after, pixelsOf({ 3000, 300, 1260, 1530 }));
    // A move repaints both the old and the new rectangle.
    QCOMPARE(paints.painted(), QRegion(before).united(after));

    // Moving to the place it already holds repaints nothing, and neither does re-giving the same
    // look.
    game.moveRoamingPicture(3000, 300);
    QVERIFY(paints.painted().isEmpty());

    game.changeLook(2);
    QVERIFY(paints.painted().isEmpty());

    game.changeLook(0);
    // A new look at the same place repaints only the picture's own rectangle.
    QCOMPARE(paints.painted(), QRegion(after));
}

void TestTurnStartAndRoaming::laterTurnShowsThePictureWhereItWasCaught()
{
    TurnDriver game;
    Form1 &form = *game.form;
    game.click(form.Image8);
    game.changeLook(1);
    game.catchRoamingPicture(20, 4000);
    // The caught look, look 1, goes to Image5(0).
    QCOMPARE(form.Image5(0)->picture(), form.Form2().Image3(1));
    game.confirm();
    game.close();
    // The look changes between turns, so the next turn must show the newest look at the place of
    // the catch.
    game.changeLook(2);

    game.click(form.Image9);

    QVERIFY(form.Image2->isVisible());
    QCOMPARE(form.Image2->left(), 4000.0f);
    QCOMPARE(form.Image2->top(), 0.0f);
    QCOMPARE(form.Image2->picture(), form.Form2().Image3(2));
}

void TestTurnStartAndRoaming::doubleClickRunsTheHandlerOnce_data()
{
    // The roaming picture is double-clicked where it lies out of the question panel's
    // place, so the second press, after the catch has opened the panel, reaches it too.
    QTest::addColumn<QString>("control");
    // Every case runs twice: once as a window double click and once as separate press, release,
    // double click and release events.
    QTest::addColumn<QString>("phase");
    QTest::addColumn<bool>("asEvents");
    for (const bool asEvents : { false, true }) {
        const char *how = asEvents ? "press, release, double click, release" : "double click";
        QTest::addRow("token 1 at start-up, %s", how) << "Image8" << "start-up" << asEvents;
        QTest::addRow("token 2 at start-up, %s", how) << "Image9" << "start-up" << asEvents;
        QTest::addRow("active token while chasing, %s", how) << "Image8" << "chase" << asEvents;
        QTest::addRow("roaming picture out on the left, %s", how) << "Image2" << "chase" << asEvents;
        QTest::addRow("roaming picture out of the open panel, %s", how) << "Image2" << "panel open" << asEvents;
    }
}

void TestTurnStartAndRoaming::doubleClickRunsTheHandlerOnce()
{
    QFETCH(QString, control);
    QFETCH(QString, phase);
    QFETCH(bool, asEvents);
    TurnDriver game;
    Form1 &form = *game.form;
    // Every phase except start-up begins player 1's turn first.
    if (phase != u"start-up")
        game.click(form.Image8);
    if (phase == u"panel open")
        game.catchRoamingPicture(40, 17000);
    else if (control == u"Image2")
        game.moveRoamingPicture(0, 500);
    // Queues one question draw; whether a click uses it is read back through `scriptedLeft()`.
    game.queueQuestion(41);

    ImageControl *target = control == u"Image8" ? form.Image8 : control == u"Image9" ? form.Image9 : form.Image2;
    int runs = 0;
    const auto handler = target->onClick;
    // Wraps the click handler so that its runs are counted while its own work still happens.
    target->onClick = [&] { ++runs; handler(); };
    QPoint point = centreOf(target);
    if (target == form.Image2) {
        // Beside the panel's place: left of it, or right of it.
        const float panelLeft = TurnDriver::panelLeft;
        const float panelRight = TurnDriver::panelRight;
        const TwipsRect at = target->twips();
        // The click point is the midpoint between the panel's edge and the picture's far edge. At
        // left 0 it lies between 0 and panelLeft; at left 17000 it lies between panelRight and
        // 18260.
        const float x = at.left < panelLeft ? (at.left + panelLeft) / 2 : (panelRight + at.left + at.width) / 2;
        point = pixelAtTwips(x, at.top + at.height / 2);
    }
    // Without this check a point that missed the target would make the counts below test the wrong
    // control.
    QCOMPARE(form.controlAt(point), target);

    if (asEvents)
        doubleClickEventsAt(&form, point);
    else
        doubleClickWindowAt(&form, point);

    QCOMPARE(runs, 1);
    // Only a click on Image9 starts player 2's turn, which disables Image8 and leaves Image9
    // enabled.
    QCOMPARE(form.Image8->isEnabled(), control != u"Image9");
    QCOMPARE(form.Image9->isEnabled(), control == u"Image9");
    // The panel is open only when the picture was the target.
    QCOMPARE(form.Frame1->isVisible(), control == u"Image2");
    // Only a catch from the chase draws a question.
    QCOMPARE(game.random.scriptedLeft(), control == u"Image2" && phase == u"chase" ? 0 : 1);
}

QTEST_MAIN(TestTurnStartAndRoaming)
#include "tst_turn_start_and_roaming.moc"
