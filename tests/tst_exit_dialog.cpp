/*
 * Exercises the main window's exit icon (Image15) and the Form3 exit dialog it loads, with clicks
 * and keys sent through real windows while the form's timers keep running. turnState captures the
 * parts of Form1 that a turn sets, so a test can show that the icon and the dialog leave the turn
 * untouched. enterPhase builds each phase of the first player's turn by hand before that capture.
 * verifyDesignState and verifyOpened hold the dialog's design numbers and its opened state, and
 * shownDialogs counts visible Form3 windows. The tests expect the fixture's endRequests to rise
 * only for "Да".
 */
#include "support/game_fixture.h"

#include "assets/picture_paths.h"
#include "exit_dialog/form3.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

// The exit icon of the main window and the exit dialog it opens: real clicks on both
// windows, keys through the window system, timers running behind the dialog.
class TestExitDialog : public QObject
{
    Q_OBJECT

private slots:
    void exitIconOpensTheDialogInItsDesignState();
    void onlyTheUncoveredIconOpensTheDialog_data();
    void onlyTheUncoveredIconOpensTheDialog();
    void clickWhileShownOpensNoSecondDialog();
    void gameGoesOnBehindTheDialogAndAnswersLeaveTheTurnAsItWas_data();
    void gameGoesOnBehindTheDialogAndAnswersLeaveTheTurnAsItWas();
    void dialogInput_data();
    void dialogInput();
    void dialogTakenAwayOpensAnewInItsDesignState_data();
    void dialogTakenAwayOpensAnewInItsDesignState();
    void resizingMovesAndStretchesNothing();
    void exitIconBringsAMinimisedDialogBack_data();
    void exitIconBringsAMinimisedDialogBack();
    void doubleClickOnTheExitIconClicksItOnce_data();
    void doubleClickOnTheExitIconClicksItOnce();
};

namespace {

// Reads the dialog through the form's holder each time, because "Не" and the close box replace or
// unload it.
Form3 *dialogOf(GameFixture &game)
{
    return game.form->exitDialog().get();
}

void clickExitIcon(GameFixture &game)
{
    game.click(game.form->Image15);
}

// Clicks at a point given in the dialog's own coordinates, going through its window.
void clickInDialog(Form3 *dialog, QPoint pixel)
{
    clickWindowAt(dialog, pixel);
}

// Clicks the middle of the given button.
void clickInDialog(Form3 *dialog, QWidget *button)
{
    clickInDialog(dialog, button->geometry().center());
}

// Counts every visible top-level Form3, including one that the form no longer holds, so a second
// shown dialog cannot go unseen.
int shownDialogs()
{
    int shown = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        shown += dynamic_cast<Form3 *>(window) && window->isVisible() ? 1 : 0;
    return shown;
}

// Everything of the turn that the exit icon and the dialog must leave alone. What the
// timers' ticks change (the roaming picture's place and look) is left out: the timers
// go on while the dialog is shown.
QStringList turnState(Form1 &form)
{
    // Renders each flag as "on" or "off", so a changed flag shows up by name in a failed
    // comparison.
    auto on = [](bool value) { return value ? QStringLiteral("on") : QStringLiteral("off"); };
    // Shape2's colour is written in base 16, padded to width 6, and the current question is passed
    // through arg as a double.
    return {
        "Timer1 " + on(form.Timer1.isEnabled()),
        "Timer2 " + on(form.Timer2.isEnabled()),
        "Image2 " + on(form.Image2->isVisible()),
        "Image8 " + on(form.Image8->isEnabled()),
        "Image9 " + on(form.Image9->isEnabled()),
        QStringLiteral("Image8 at %1,%2").arg(form.Image8->left()).arg(form.Image8->top()),
        "Image10 " + on(!form.Image10->picture().isEmpty()),
        "Frame1 " + on(form.Frame1->isVisible()),
        "Command1 " + on(form.Command1->isEnabled()),
        "Command3 " + on(form.Command3->isEnabled()),
        "Image3 " + on(form.Image3->isVisible()),
        "Image5(0) " + on(form.Image5(0)->isVisible()),
        "Option1(1) " + on(form.Option1(1)->isEnabled()),
        "Label4 " + form.Label4->caption(),
        QStringLiteral("Shape2 %1").arg(form.Shape2->fillColor(), 6, 16),
        QStringLiteral("counts %1 %2 %3 %4")
            .arg(form.RightCount1).arg(form.WrongCount1).arg(form.RightCount2).arg(form.WrongCount2),
        "scores " + form.v1->caption() + form.g1->caption() + form.v2->caption() + form.g2->caption(),
        QStringLiteral("question %1").arg(double(form.questionBank().currentQuestion())),
    };
}

// Each phase goes one step further into the turn than the one before.
enum class Phase { StartUp, Chase, PanelOpen, AnswerConfirmed };

// Puts the main window in a phase of the first player's turn, as the turn's handlers
// leave it: the phase is which timers run and what the panel shows.
void enterPhase(Form1 &form, Phase phase)
{
    // Start-up is the state the fixture gives, so nothing is set.
    if (phase == Phase::StartUp)
        return;
    // Chase: Image10 holds the token's picture, Shape2 takes Shape3's colour, the other token is
    // disabled, and the roaming picture is shown with Timer1 running.
    form.Image10->setPicture(form.Image8->picture());
    form.Shape2->setFillColor(form.Shape3->fillColor());
    form.Image9->setEnabled(false);
    form.Image2->setVisible(true);
    form.Timer1.setEnabled(true);
    if (phase == Phase::Chase)
        return;
    // Panel open: both timers stop, Image5(0) and the panel show, and Label4 holds "ne", the
    // verdict for no choice.
    form.Timer1.setEnabled(false);
    form.Timer2.setEnabled(false);
    form.Image5(0)->setVisible(true);
    form.Frame1->show();
    form.Label4->setCaption(QStringLiteral("ne"));
    if (phase == Phase::PanelOpen)
        return;
    // Answer confirmed: the verdict reads "da" with its mark shown, the options and Command1 are
    // locked, and Command3 is enabled.
    form.Label4->setCaption(QStringLiteral("da"));
    form.Image3->setVisible(true);
    for (int index = 1; index <= 3; ++index)
        form.Option1(index)->setEnabled(false);
    form.Command1->setEnabled(false);
    form.Command3->setEnabled(true);
}

// The toolkit centres the client-sized rectangle and places the frame there, so the
// client area may lie off centre by the frame's width.
bool isCentred(const QWidget *window)
{
    // offset is how far the client area's centre lies from the screen's available centre. margin
    // is the frame's left and top width.
    const QPoint offset = window->geometry().center() - window->screen()->availableGeometry().center();
    const QPoint margin = window->geometry().topLeft() - window->frameGeometry().topLeft();
    // A frame 8 pixels wide lets the centre lie up to 9 pixels off in x.
    return qAbs(offset.x()) <= margin.x() + 1 && qAbs(offset.y()) <= margin.y() + 1;
}

// The dialog as it is designed, checked against the design's own numbers.
void verifyDesignState(Form3 *dialog)
{
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("ЗАБАВНА ИГРА ЗА 4 КЛАС"));
    QCOMPARE(dialog->size(), QSize(625, 344));

    QCOMPARE(dialog->Command1->text(), QStringLiteral("Да"));
    QCOMPARE(dialog->Command2->text(), QStringLiteral("Не"));
    QCOMPARE(dialog->Command1->geometry(), QRect(128, 256, 121, 49));
    QCOMPARE(dialog->Command2->geometry(), QRect(360, 256, 121, 49));
    for (QPushButton *button : { dialog->Command1, dialog->Command2 }) {
        QCOMPARE(button->font().pixelSize(), 32);
        QVERIFY(button->font().bold());
        QVERIFY(button->isVisible() && button->isEnabled());
        // Neither button is default or auto-default, so Enter presses only a focused button, as
        // dialogInput expects.
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }

    QCOMPARE(dialog->Label1->caption(), QStringLiteral("Желаете ли да излезете от играта?"));
    // At 15 twips a pixel, 1080, 2520, 7455 and 615 twips become 72, 168, 497 and 41 pixels.
    QCOMPARE(dialog->Label1->twips(), (TwipsRect { 1080, 2520, 7455, 615 }));
    QCOMPARE(dialog->Label1->pixelRect(), QRect(72, 168, 497, 41));
    const LabelControl::Style &style = dialog->Label1->style();
    QCOMPARE(style.font.pixelSize(), 24);
    QVERIFY(style.font.bold());
    // White text, with no back colour and no opaque default back.
    QCOMPARE(style.foreColor, BgrColor(0x00FFFFFF));
    QVERIFY(!style.backColor && !style.opaqueDefaultBack);
    QVERIFY(!style.border && !style.wordWrap);
    QCOMPARE(style.alignment, Qt::AlignLeft);

    // The picture starts 24 pixels above the client area, and its 369 pixels end at 345, one row
    // past the 344-pixel height.
    QCOMPARE(dialog->Image1->twips(), (TwipsRect { 0, -360, 9375, 5535 }));
    QCOMPARE(dialog->Image1->pixelRect(), QRect(0, -24, 625, 369));
    QVERIFY(!dialog->Image1->picture().isEmpty());
    QCOMPARE(dialog->Image1->picture(), Picture::fromResource(PicturePaths::exitBackground));

    // The question in front of the picture: a click on it finds the label first.
    QCOMPARE(dialog->controlAt(dialog->Label1->pixelRect().center()), dialog->Label1);
}

// Shown after a click on the icon: centred, in front, "Да" holding the focus.
void verifyOpened(Form3 *dialog)
{
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(isCentred(dialog));
    // The dialog has to be active, and Command1 has to hold the focus both in the dialog and
    // across the application.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QCOMPARE(dialog->focusWidget(), dialog->Command1);
    QCOMPARE(QApplication::focusWidget(), dialog->Command1);
    verifyDesignState(dialog);
}

} // namespace

void TestExitDialog::exitIconOpensTheDialogInItsDesignState()
{
    GameFixture game;
    // Nothing is loaded before the first click. The icon's click loads the dialog.
    QVERIFY(!game.form->exitDialog().isLoaded());
    const QStringList before = turnState(*game.form);

    clickExitIcon(game);
    Form3 *dialog = dialogOf(game);
    // Shown by the time the click returns: nothing waits for the players' answer.
    QVERIFY(dialog && dialog->isVisible());
    verifyOpened(dialog);

    // Its own top-level window, with the usual frame and control box, owned by no one.
    QCOMPARE(dialog->parentWidget(), nullptr);
    QCOMPARE(dialog->windowHandle()->transientParent(), nullptr);
    QCOMPARE(dialog->windowType(), Qt::Window);
    QVERIFY(!dialog->windowFlags().testFlag(Qt::CustomizeWindowHint));
    QCOMPARE(dialog->windowModality(), Qt::NonModal);
    QVERIFY(!dialog->isModal());
    QCOMPARE(QApplication::modalWindow(), nullptr);

    // Opening the dialog changes nothing in the turn and asks for no end.
    QCOMPARE(turnState(*game.form), before);
    QCOMPARE(game.endRequests, 0);
}

void TestExitDialog::onlyTheUncoveredIconOpensTheDialog_data()
{
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<bool>("opens");

    // The points are in twips. The caption covers the icon's top edge, so a point at 9847 twips
    // still hits the caption and opens nothing.
    QTest::newRow("middle of the icon") << QPoint(17900, 10100) << true;
    QTest::newRow("icon's bottom-right corner") << QPoint(18150, 10260) << true;
    QTest::newRow("caption \"изход\"") << QPoint(17880, 9600) << false;
    QTest::newRow("icon's top covered by the caption") << QPoint(17900, 9847) << false;
    QTest::newRow("beside the icon") << QPoint(17600, 10100) << false;
}

void TestExitDialog::onlyTheUncoveredIconOpensTheDialog()
{
    QFETCH(QPoint, twips);
    QFETCH(bool, opens);

    GameFixture game;
    // The twips point is turned into a pixel and clicked through the form's window.
    game.clickAt(pixelAtTwips(float(twips.x()), float(twips.y())));
    // A click that misses the icon does not even load the dialog.
    QCOMPARE(game.form->exitDialog().isLoaded(), opens);
    QCOMPARE(shownDialogs(), opens ? 1 : 0);
}

void TestExitDialog::clickWhileShownOpensNoSecondDialog()
{
    GameFixture game;
    clickExitIcon(game);
    Form3 *first = dialogOf(game);
    QVERIFY(QTest::qWaitForWindowActive(first));

    // The main window comes in front, the dialog stays shown behind it.
    game.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
    QVERIFY(first->isVisible());

    // A second click gives back the same dialog object and shows no other.
    clickExitIcon(game);
    QCOMPARE(dialogOf(game), first);
    QVERIFY(first->isVisible());
    QCOMPARE(shownDialogs(), 1);
    QCOMPARE(game.endRequests, 0);
}

void TestExitDialog::gameGoesOnBehindTheDialogAndAnswersLeaveTheTurnAsItWas_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<QString>("answer");

    // Every phase is paired with both answers, which makes eight rows.
    const std::pair<const char *, Phase> phases[] = {
        { "start-up", Phase::StartUp },
        { "chasing the roaming picture", Phase::Chase },
        { "question panel open", Phase::PanelOpen },
        { "answer confirmed", Phase::AnswerConfirmed },
    };
    for (const auto &[name, phase] : phases) {
        for (const char16_t *answer : { u"Да", u"Не" })
            QTest::addRow("%s, %s", name, qPrintable(QString::fromUtf16(answer))) << phase << QString::fromUtf16(answer);
    }
}

void TestExitDialog::gameGoesOnBehindTheDialogAndAnswersLeaveTheTurnAsItWas()
{
    QFETCH(Phase, phase);
    QFETCH(QString, answer);

    GameFixture game;
    Form1 &form = *game.form;
    enterPhase(form, phase);
    const QStringList before = turnState(form);

    // Count the ticks around the game's own handlers.
    int ticks1 = 0;
    int ticks2 = 0;
    const auto tick1 = form.Timer1.onTimer;
    const auto tick2 = form.Timer2.onTimer;
    form.Timer1.onTimer = [&] { ++ticks1; tick1(); };
    form.Timer2.onTimer = [&] { ++ticks2; tick2(); };
    const bool timer1Runs = form.Timer1.isEnabled();
    const bool timer2Runs = form.Timer2.isEnabled();

    clickExitIcon(game);
    Form3 *dialog = dialogOf(game);
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(turnState(form), before);

    // Not modal: the timers tick and the main window takes clicks behind the dialog.
    QTest::qWait(1100);
    // The test expects each running timer to tick within the 1100 ms wait, and each stopped timer
    // not to tick.
    QCOMPARE(ticks1 > 0, timer1Runs);
    QCOMPARE(ticks2 > 0, timer2Runs);
    int clicksOnToken = 0;
    // The token's handler is replaced, so the click is only counted and no turn starts.
    form.Image8->onClick = [&] { ++clicksOnToken; };
    // The token is clicked only in the phases where the panel is hidden.
    if (!form.Frame1->isVisible()) {
        game.click(form.Image8);
        QCOMPARE(clicksOnToken, 1);
    }
    QVERIFY(dialog->isVisible());

    // "Да" asks for one end and "Не" for none. Either way the turn is left as it was, and the
    // timers keep their running state.
    clickInDialog(dialog, answer == u"Да" ? dialog->Command1 : dialog->Command2);
    QCOMPARE(game.endRequests, answer == u"Да" ? 1 : 0);
    QCOMPARE(turnState(form), before);
    QCOMPARE(form.Timer1.isEnabled(), timer1Runs);
    QCOMPARE(form.Timer2.isEnabled(), timer2Runs);
}

void TestExitDialog::dialogInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("endRequests");
    QTest::addColumn<bool>("shownAfter");

    // The input is a small script: "click X", or keys separated by spaces, where Unfocus clears
    // the focus first.
    QTest::newRow("click on \"Да\"") << "click Command1" << 1 << true;
    QTest::newRow("click on \"Не\"") << "click Command2" << 0 << false;
    QTest::newRow("Space presses the focused \"Да\"") << "Space" << 1 << true;
    QTest::newRow("Enter presses the focused \"Да\"") << "Return" << 1 << true;
    QTest::newRow("keypad Enter presses the focused \"Да\"") << "Enter" << 1 << true;
    QTest::newRow("Tab, then Space presses \"Не\"") << "Tab Space" << 0 << false;
    QTest::newRow("Tab, then Enter presses \"Не\"") << "Tab Return" << 0 << false;
    QTest::newRow("Tab, then keypad Enter presses \"Не\"") << "Tab Enter" << 0 << false;
    QTest::newRow("Escape does nothing") << "Escape" << 0 << true;
    QTest::newRow("Tab, then Escape does nothing") << "Tab Escape" << 0 << true;
    // Enter with no button focused does nothing, because neither button is default.
    QTest::newRow("Enter with neither button focused does nothing") << "Unfocus Return" << 0 << true;
    QTest::newRow("click on the question does nothing") << "click Label1" << 0 << true;
    QTest::newRow("click on the picture does nothing") << "click Image1" << 0 << true;
}

void TestExitDialog::dialogInput()
{
    QFETCH(QString, input);
    QFETCH(int, endRequests);
    QFETCH(bool, shownAfter);

    GameFixture game;
    clickExitIcon(game);
    Form3 *dialog = dialogOf(game);
    verifyOpened(dialog);
    QPointer<Form3> opened = dialog;

    if (input == u"click Command1")
        clickInDialog(dialog, dialog->Command1);
    else if (input == u"click Command2")
        clickInDialog(dialog, dialog->Command2);
    else if (input == u"click Label1")
        clickInDialog(dialog, dialog->Label1->pixelRect().center());
    else if (input == u"click Image1")
        clickInDialog(dialog, QPoint(600, 330));
    else {
        // Keys go through the window system to whatever holds the focus.
        for (const QString &key : input.split(u' ')) {
            // Keypad Enter is sent with KeypadModifier. Tab, Space and Return map to their keys,
            // and any other name becomes Escape.
            if (key == u"Unfocus")
                dialog->focusWidget()->clearFocus();
            else if (key == u"Enter")
                QTest::keyClick(dialog->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
            else
                QTest::keyClick(dialog->windowHandle(), key == u"Tab"      ? Qt::Key_Tab
                                                       : key == u"Space"  ? Qt::Key_Space
                                                       : key == u"Return" ? Qt::Key_Return
                                                                          : Qt::Key_Escape);
        }
    }

    QCOMPARE(game.endRequests, endRequests);
    // A dialog is still loaded in every case, since "Не" loads a hidden one in place of the one it
    // took away.
    QVERIFY(game.form->exitDialog().isLoaded());
    QCOMPARE(shownDialogs(), shownAfter ? 1 : 0);
    // Only "Не" replaces the dialog, with a hidden one loaded anew.
    QCOMPARE(dialogOf(game) == opened.data(), shownAfter);
    QVERIFY(game.form->isVisible());
}

void TestExitDialog::dialogTakenAwayOpensAnewInItsDesignState_data()
{
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("\"Не\" unloads it and loads it again hidden") << false;
    QTest::newRow("the close box only unloads it") << true;
}

void TestExitDialog::dialogTakenAwayOpensAnewInItsDesignState()
{
    QFETCH(bool, byCloseBox);

    GameFixture game;
    // Counts lastWindowClosed, so the test can show that taking the dialog away does not count as
    // the last window closing.
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    clickExitIcon(game);
    QPointer<Form3> first = dialogOf(game);
    QVERIFY(QTest::qWaitForWindowActive(first));

    // Leave it far from its design: moved, enlarged, the focus on "Не".
    first->setGeometry(10, 10, 700, 420);
    // Tab moves the focus to "Не", away from the design's "Да".
    QTest::keyClick(first->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), first->Command2);

    if (byCloseBox) {
        // The window system's close, as from the close box.
        QVERIFY(first->windowHandle()->close());
        // A close from the window system unloads the dialog and loads no other.
        QVERIFY(!game.form->exitDialog().isLoaded());
    } else {
        clickInDialog(first, first->Command2);
        QVERIFY(game.form->exitDialog().isLoaded());
        QVERIFY(dialogOf(game) != first.data());
        QVERIFY(!dialogOf(game)->isVisible());
    }
    // Unloaded, yet freed only once its handler is over.
    QVERIFY(first);
    // The old dialog is hidden at once, and QTRY_VERIFY runs the event loop until its deferred
    // deletion clears the QPointer.
    QVERIFY(!first->isVisible());
    QTRY_VERIFY(first.isNull());
    QCOMPARE(shownDialogs(), 0);
    QCOMPARE(game.endRequests, 0);
    QCOMPARE(lastWindowClosed.count(), 0);
    QVERIFY(game.form->isVisible());

    // Only after "Не" is there a hidden dialog to compare. After the close box, the click loads a
    // new one.
    Form3 *hidden = dialogOf(game);
    clickExitIcon(game);
    if (!byCloseBox)
        QCOMPARE(dialogOf(game), hidden);
    verifyOpened(dialogOf(game));
    QCOMPARE(shownDialogs(), 1);
}

void TestExitDialog::resizingMovesAndStretchesNothing()
{
    GameFixture game;
    clickExitIcon(game);
    Form3 *dialog = dialogOf(game);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    // The window system may apply the new size later, so QTRY_COMPARE waits for it.
    dialog->resize(760, 480);
    QTRY_COMPARE(dialog->size(), QSize(760, 480));
    QCOMPARE(dialog->Command1->geometry(), QRect(128, 256, 121, 49));
    QCOMPARE(dialog->Command2->geometry(), QRect(360, 256, 121, 49));
    QCOMPARE(dialog->Label1->pixelRect(), QRect(72, 168, 497, 41));
    QCOMPARE(dialog->Image1->pixelRect(), QRect(0, -24, 625, 369));

    // Beyond the picture the window's default background, the button face, shows.
    const QImage shot = dialog->grab().toImage();
    // The picture ends at x 625 and y 345. So (700, 100) and (300, 420) lie outside it, while
    // (300, 20) and (620, 340) lie inside.
    const QColor background = dialog->palette().color(QPalette::Button);
    QCOMPARE(shot.pixelColor(700, 100), background);
    QCOMPARE(shot.pixelColor(300, 420), background);
    QVERIFY(shot.pixelColor(300, 20) != background);
    QVERIFY(shot.pixelColor(620, 340) != background);
}

void TestExitDialog::exitIconBringsAMinimisedDialogBack_data()
{
    QTest::addColumn<Qt::WindowStates>("before");
    QTest::newRow("minimised") << Qt::WindowStates(Qt::WindowMinimized);
    QTest::newRow("minimised from maximised") << (Qt::WindowMaximized | Qt::WindowMinimized);
}

void TestExitDialog::exitIconBringsAMinimisedDialogBack()
{
    QFETCH(Qt::WindowStates, before);

    GameFixture game;
    clickExitIcon(game);
    Form3 *dialog = dialogOf(game);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // The place before minimising, compared after the dialog comes back.
    const QRect place = dialog->geometry();
    dialog->setWindowState(before);
    QTRY_VERIFY(dialog->isMinimized());
    // The main window is activated, so the click reaches the icon and not the dialog.
    game.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));

    clickExitIcon(game);

    // The same dialog, shown as it was before it was minimised, and in front.
    QCOMPARE(dialogOf(game), dialog);
    QVERIFY(dialog->isVisible());
    // With WindowActive masked out, the state is expected to be the state before minimising. A
    // dialog minimised from maximised comes back maximised.
    QCOMPARE(dialog->windowState() & ~Qt::WindowActive, before & ~Qt::WindowMinimized);
    QCOMPARE(dialog->windowHandle()->windowStates(), before & ~Qt::WindowMinimized);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // The geometry is compared only for the plain state, since a maximised window's geometry is
    // set by the screen.
    if (!before.testFlag(Qt::WindowMaximized))
        QCOMPARE(dialog->geometry(), place);
    QCOMPARE(QApplication::focusWidget(), dialog->Command1);
    QCOMPARE(shownDialogs(), 1);
    QCOMPARE(game.endRequests, 0);
}

void TestExitDialog::doubleClickOnTheExitIconClicksItOnce_data()
{
    QTest::addColumn<bool>("asEvents");
    QTest::newRow("double click") << false;
    QTest::newRow("press, release, double click, release") << true;
}

void TestExitDialog::doubleClickOnTheExitIconClicksItOnce()
{
    QFETCH(bool, asEvents);

    GameFixture game;
    Form1 &form = *game.form;
    int clicks = 0;
    // Wraps the icon's own handler, so each click is counted and still opens the dialog.
    const auto click = form.Image15->onClick;
    form.Image15->onClick = [&] { ++clicks; click(); };
    const QPoint icon = centreOf(form.Image15);
    if (asEvents)
        doubleClickEventsAt(&form, icon);
    else
        doubleClickWindowAt(&form, icon);

    // Whichever way the double click is sent, the icon's handler runs once and one dialog shows.
    QCOMPARE(clicks, 1);
    Form3 *dialog = dialogOf(game);
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QCOMPARE(shownDialogs(), 1);
    QCOMPARE(game.endRequests, 0);
}

QTEST_MAIN(TestExitDialog)
#include "tst_exit_dialog.moc"
