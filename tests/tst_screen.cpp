#include "support/modelled_game.h"

#include "exit_dialog/form3.h"

#include <QCoreApplication>
#include <QTest>

// What the players see: after each event the windows as flushed to the screen must equal
// a full repaint (nothing left unrepainted), and the repaint must equal the picture
// composed from the window designs for the state the rules reach.
class TestScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPhaseOfAWholeGameLooksAsDesigned();
    void exitDialogComesAndGoesAsDesigned();
    void clickIsAPressAndAReleaseOnOneControl_data();
    void clickIsAPressAndAReleaseOnOneControl();
};

// Fails with what differs, if anything does.
#define VERIFY_SCREEN(differences) \
    do { \
        const QString found = (differences); \
        QVERIFY2(found.isEmpty(), qPrintable(found)); \
    } while (false)

namespace {

// The value that makes floor(range * r) come out as `whole`.
float valueFor(int whole, int range)
{
    return (float(whole) + 0.5f) / float(range);
}

// Places of the roaming picture that nothing in front of it covers, in twips.
constexpr QPoint clearPlaces[] = { { 0, 0 }, { 3000, 800 }, { 14000, 0 }, { 16000, 2000 }, { 5000, 2300 } };

// A game played through the real windows, checked on the screen after every event.
class ScreenWalk
{
public:
    explicit ScreenWalk(GameFixture &game)
        : m_play(game)
    {
    }

    ModelledGame &play() { return m_play; }

    // Lets an unloaded dialog go, as the event loop would, then compares.
    QString check(const QString &what)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList found = m_play.screenDifferences(true, what);
        if (!m_play.broken().isEmpty())
            found.prepend(what + QStringLiteral(": ") + m_play.broken());
        return found.join(QLatin1Char('\n'));
    }

    QString clickOn(const QRect &pixels, const QString &expected, const QString &what)
    {
        const QString reached = m_play.clickAt(pixels.center()).control;
        if (reached != expected)
            return QStringLiteral("%1: the click reaches %2, not %3").arg(what, reached, expected);
        return check(what);
    }

    QString clickOnPanel(const QString &name, int index, const QString &what)
    {
        const QString expected = index ? QStringLiteral("%1(%2)").arg(name).arg(index) : name;
        return clickOn(GameRulesModel::panelChildPixels(name, index), expected, what);
    }

    QRect tokenPixels(int player) const
    {
        const QPoint at = m_play.model().tokenPlace(player);
        const QSize size = GameRulesModel::tokenSize(player);
        return TwipsRect { float(at.x()), float(at.y()), float(size.width()), float(size.height()) }.toPixels();
    }

    QRect roamingPixels() const
    {
        const auto &s = m_play.model().state();
        return TwipsRect { float(s.roamingLeft), float(s.roamingTop), 1260, 1530 }.toPixels();
    }

private:
    ModelledGame m_play;
};

} // namespace

void TestScreen::initTestCase()
{
    quietOffscreenRaise();
}

// Turns of both players in turn, every phase of each: the token click, a look, a move,
// the catch, an answer (right, wrong or none), the confirm on either stored background,
// the close; both tokens climb every step, both winners show, play goes on.
void TestScreen::everyPhaseOfAWholeGameLooksAsDesigned()
{
    GameFixture game;
    ScreenWalk walk(game);
    ModelledGame &play = walk.play();
    const auto &s = play.model().state();

    VERIFY_SCREEN(walk.check(QStringLiteral("start-up")));
    int slot = 0;
    for (int turn = 1; !(s.winnerShown[0] && s.winnerShown[1]); ++turn) {
        QVERIFY2(turn <= 60, "both winners should show within 60 turns");
        const int player = s.tokenEnabled[0] ? 0 : 1;
        const QString at = QStringLiteral("turn %1 of player %2, step %3: ").arg(turn).arg(player + 1).arg(s.right[std::size_t(player)]);

        VERIFY_SCREEN(walk.clickOn(walk.tokenPixels(player), player == 0 ? QStringLiteral("Image8") : QStringLiteral("Image9"),
                            at + QStringLiteral("token click")));
        game.random.push(valueFor(turn % 4, 4));
        play.tickTimer2();
        VERIFY_SCREEN(walk.check(at + QStringLiteral("look %1").arg(turn % 4)));
        const QPoint place = clearPlaces[std::size_t(turn) % std::size(clearPlaces)];
        game.random.push({ valueFor(place.y(), 2325), valueFor(place.x(), 17115) });
        play.tickTimer1();
        VERIFY_SCREEN(walk.check(at + QStringLiteral("move to %1, %2").arg(place.x()).arg(place.y())));

        game.random.push(valueFor(slot++ % GameRulesModel::questions, GameRulesModel::questions));
        VERIFY_SCREEN(walk.clickOn(walk.roamingPixels(), QStringLiteral("Image2"), at + QStringLiteral("catch")));

        // Mostly right, so that both players climb; now and then wrong, or no choice at all.
        const int right = play.model().question(s.slot).right;
        if (turn % 7 == 3) {
            VERIFY_SCREEN(walk.clickOnPanel(QStringLiteral("Option1"), right % 3 + 1, at + QStringLiteral("wrong option")));
        } else if (turn % 7 != 5) {
            VERIFY_SCREEN(walk.clickOnPanel(QStringLiteral("Option1"), right % 3 + 1, at + QStringLiteral("first choice")));
            VERIFY_SCREEN(walk.clickOnPanel(QStringLiteral("Option1"), right, at + QStringLiteral("right option")));
        }
        game.random.push(turn % 2 ? 0.25f : 0.75f);
        VERIFY_SCREEN(walk.clickOnPanel(QStringLiteral("Command1"), 0, at + QStringLiteral("confirm")));
        VERIFY_SCREEN(walk.clickOnPanel(QStringLiteral("Command3"), 0, at + QStringLiteral("close")));
    }
    QCOMPARE(s.right[0], GameRulesModel::lastStep);
    QCOMPARE(s.right[1], GameRulesModel::lastStep);
}

// The exit icon opens the dialog in front of the board, "Не" and the close box take it
// away without a trace on the main window, and a click on its question does nothing.
void TestScreen::exitDialogComesAndGoesAsDesigned()
{
    GameFixture game;
    ScreenWalk walk(game);
    ModelledGame &play = walk.play();
    const QRect exitIcon = TwipsRect { 17640, 9840, 525, 435 }.toPixels();
    const QPoint no = TwipsRect { 5400, 3840, 1815, 735 }.toPixels().center();
    const QPoint question = TwipsRect { 1080, 2520, 7455, 615 }.toPixels().center();

    // During a turn, so that the board has more to show.
    VERIFY_SCREEN(walk.clickOn(walk.tokenPixels(1), QStringLiteral("Image9"), QStringLiteral("token click")));
    VERIFY_SCREEN(walk.clickOn(exitIcon, QStringLiteral("Image15"), QStringLiteral("exit icon")));
    QVERIFY(play.model().state().dialogShown);
    play.clickInExitDialog(question);
    VERIFY_SCREEN(walk.check(QStringLiteral("click on the dialog's question")));
    play.clickInExitDialog(no);
    VERIFY_SCREEN(walk.check(QStringLiteral("\"Не\"")));
    QVERIFY(!play.model().state().dialogShown);
    VERIFY_SCREEN(walk.clickOn(exitIcon, QStringLiteral("Image15"), QStringLiteral("exit icon after \"Не\"")));
    play.closeExitDialogByItsBox();
    VERIFY_SCREEN(walk.check(QStringLiteral("the dialog's close box")));
    VERIFY_SCREEN(walk.clickOn(exitIcon, QStringLiteral("Image15"), QStringLiteral("exit icon after the close box")));
    VERIFY_SCREEN(walk.clickOn(exitIcon, QStringLiteral("Image15"), QStringLiteral("exit icon while the dialog is open")));
}

void TestScreen::clickIsAPressAndAReleaseOnOneControl_data()
{
    // Where the left button (or another) goes down and comes up, as points of the main
    // window in twips; what happens between the two; whether player 1's turn starts.
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("between");
    QTest::addColumn<bool>("turnStarts");
    const QPoint token1(8200, 2800);
    const QPoint token2(11200, 2800);
    const QPoint bareBoard(3000, 5000);
    const QPoint outside(-600, 5000);
    QTest::newRow("press and release on the token") << token1 << token1 << Qt::LeftButton << QString() << true;
    QTest::newRow("released on another part of the token") << token1 << QPoint(7700, 1700) << Qt::LeftButton << QString() << true;
    QTest::newRow("pressed on the token, released on the other token") << token1 << token2 << Qt::LeftButton << QString() << false;
    QTest::newRow("pressed on the board, released on the token") << bareBoard << token1 << Qt::LeftButton << QString() << false;
    QTest::newRow("pressed on the token, released outside the window") << token1 << outside << Qt::LeftButton << QString() << false;
    QTest::newRow("right button") << token1 << token1 << Qt::RightButton << QString() << false;
    QTest::newRow("middle button") << token1 << token1 << Qt::MiddleButton << QString() << false;
    QTest::newRow("token disabled") << token1 << token1 << Qt::LeftButton << QStringLiteral("disable before") << false;
    QTest::newRow("token hidden between press and release") << token1 << token1 << Qt::LeftButton << QStringLiteral("hide") << false;
    QTest::newRow("token disabled between press and release") << token1 << token1 << Qt::LeftButton << QStringLiteral("disable") << false;
}

void TestScreen::clickIsAPressAndAReleaseOnOneControl()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, between);
    QFETCH(bool, turnStarts);
    GameFixture game;
    Form1 &form = *game.form;
    if (between == u"disable before")
        form.Image8->setEnabled(false);
    QTest::mousePress(&form, button, {}, pixelAtTwips(float(press.x()), float(press.y())));
    if (between == u"hide")
        form.Image8->setVisible(false);
    else if (between == u"disable")
        form.Image8->setEnabled(false);
    QTest::mouseRelease(&form, button, {}, pixelAtTwips(float(release.x()), float(release.y())));

    QCOMPARE(form.Timer1.isEnabled(), turnStarts);
    QCOMPARE(form.Image2->isVisible(), turnStarts);
    QCOMPARE(form.Image9->isEnabled(), !turnStarts);
    // The other token never starts a turn of its own.
    QCOMPARE(form.Image10->picture() == form.Image9->picture(), false);
}

QTEST_MAIN(TestScreen)
#include "tst_screen.moc"
