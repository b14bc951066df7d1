/*
 * Drives the game's main window through GameFixture: its starting design, what Form_Load changes,
 * window flags and close handling, which windowless control a real click at a point reaches,
 * colour conversion between BGR integers and QColor, and the picture store made on demand.
 * Positions are written in twips and turned into pixels with pixelAtTwips before a click. Each
 * windowless control gets an onClick that appends its name to a log, so a test reads exactly which
 * controls were hit and in what order.
 */
#include "support/game_fixture.h"

#include "game/form1_design.h"
#include "toolkit/bgr_color.h"

#include <QApplication>
#include <QTest>

// Which control of the main window takes a click: every windowless control records its
// name when clicked, and real clicks go to real points.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void startUpShowsTheDesign();
    void loadPlacesTheQuestionPanelAndFillsTheBank();
    void windowHasCaptionClientSizeAndNoCaptionButtons();
    void closeRequestsAreIgnored();
    void clickGoesToTheFrontMostControl_data();
    void clickGoesToTheFrontMostControl();
    void disabledTokenRaisesNoClick();
    void shownQuestionPanelTakesClicksInItsRectangle();
    void colourConversionKeepsRedInTheLowestByte();
    void pictureStoreIsMadeByItsFirstReadAndNeverShown();
};

namespace {

// Formats a control as the log records it. A control with index 0 or more is an array member, so
// Label5 with index 18 gives Label5(18); a negative index gives the bare name, such as Image8.
QString nameOf(const WindowlessControl *control)
{
    return control->index() >= 0 ? QStringLiteral("%1(%2)").arg(control->name()).arg(control->index())
                                 : control->name();
}

// Makes every windowless control of a surface record the clicks that reach it.
void recordClicks(Surface *surface, QStringList *log)
{
    for (const auto &control : surface->controls()) {
        WindowlessControl *raw = control.get();
        // The lambda keeps the raw control and the log pointer, so the log must still exist
        // whenever a click reaches a control while these handlers are installed.
        raw->onClick = [raw, log] { *log << nameOf(raw); };
    }
}

} // namespace

void TestMainWindow::startUpShowsTheDesign()
{
    GameFixture game;
    Form1 &form = *game.form;
    QVERIFY(form.isVisible());
    QVERIFY(!form.Frame1->isVisible());
    QVERIFY(!form.Image2->isVisible());
    // Design values are in twips; the roaming picture Image2 starts hidden at 12240, 840.
    QCOMPARE(form.Image2->left(), 12240.0f);
    QCOMPARE(form.Image2->top(), 840.0f);
    QVERIFY(form.Image8->isVisible() && form.Image8->isEnabled());
    QVERIFY(form.Image9->isVisible() && form.Image9->isEnabled());
    QCOMPARE(form.Image8->twips(), (TwipsRect { 7680, 1680, 1095, 2415 }));
    QCOMPARE(form.Image9->twips(), (TwipsRect { 10680, 1680, 1035, 2175 }));
    for (LabelControl *score : { form.v1, form.g1, form.v2, form.g2 })
        QCOMPARE(score->caption(), QStringLiteral("0"));
    QVERIFY(!form.Label5(0)->isVisible());
    QVERIFY(!form.Label7(0)->isVisible());
    QCOMPARE(form.Label5(0)->caption(), QStringLiteral("ПОБЕДИТЕЛ"));
    QVERIFY(form.Image10->picture().isEmpty());
    QVERIFY(!form.Image1(0)->picture().isEmpty());
    QVERIFY(!form.Image1(1)->picture().isEmpty());
    QVERIFY(form.Timer2.isEnabled());
    QVERIFY(!form.Timer1.isEnabled());
    QCOMPARE(form.Timer1.interval(), 900);
    QCOMPARE(form.Timer2.interval(), 500);
    // BgrColor holds red in the lowest byte: 0x0080C0FF is red 0xFF, green 0xC0, blue 0x80.
    QCOMPARE(form.Shape3->fillColor(), BgrColor(0x0080C0FF));
    QCOMPARE(form.Shape4->fillColor(), BgrColor(0x00FF8080));
    QCOMPARE(form.Shape2->fillColor(), BgrColor(0x00800000));
    QVERIFY(!form.isPictureStoreLoaded());
    // Step marks 1 to 19 of both paths take their rectangles from the design table, whose entry k
    // - 1 belongs to mark k; index 0 of each array is the hidden label checked above.
    for (int k = 1; k <= 19; ++k) {
        QVERIFY(form.Label5(k)->isVisible());
        QVERIFY(form.Label5(k)->caption().isEmpty());
        QCOMPARE(form.Label5(k)->twips(), Form1Design::steps()[size_t(k - 1)].label5);
        QCOMPARE(form.Label7(k)->twips(), Form1Design::steps()[size_t(k - 1)].label7);
    }
}

void TestMainWindow::loadPlacesTheQuestionPanelAndFillsTheBank()
{
    GameFixture game(GameFixture::Start::NotLoaded);
    Form1 &form = *game.form;
    // Before Form_Load the panel keeps its design rectangle; loading moves and resizes it.
    QCOMPARE(form.Frame1->left(), -120.0f);
    QCOMPARE(form.Frame1->width(), 18615.0f);
    QVERIFY(form.questionBank().questionText(1).isEmpty());

    form.Form_Load();
    QCOMPARE(form.Frame1->left(), 460.0f);
    QCOMPARE(form.Frame1->top(), 0.0f);
    QCOMPARE(form.Frame1->width(), 17500.0f);
    QCOMPARE(form.Frame1->height(), 8175.0f);
    // These pixels match rounding both edges at 15 twips per pixel: left 460 gives 30.67, so 31;
    // right 17960 gives 1197.33, so 1197; width 1197 - 31 = 1166; bottom 8175 gives 545.
    QCOMPARE(form.Frame1->geometry(), QRect(31, 0, 1166, 545));
    QVERIFY(!form.Frame1->isVisible());
    QVERIFY(!form.questionBank().questionText(1).isEmpty());
    // Loading must draw nothing from the fixture's random source.
    QCOMPARE(game.random.calls(), QStringList());
}

void TestMainWindow::windowHasCaptionClientSizeAndNoCaptionButtons()
{
    GameFixture game;
    Form1 &form = *game.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("ЗАБАВНА ИГРА ЗА 4 КЛАС"));
    QCOMPARE(form.size(), QSize(1264, 704));
    // CustomizeWindowHint with WindowTitleHint keeps the caption bar, while the absent hints drop
    // the system menu and the close, minimise and maximise buttons.
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

void TestMainWindow::closeRequestsAreIgnored()
{
    GameFixture game;
    // QWidget::close returns false when the close event is ignored, and the window stays shown.
    QVERIFY(!game.form->close());
    QVERIFY(game.form->isVisible());
}

void TestMainWindow::clickGoesToTheFrontMostControl_data()
{
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<QPoint>("roamingPictureAt"); // null: hidden at its design place
    QTest::addColumn<QString>("expected");

    // A default QPoint is null, so rows given this value leave Image2 hidden; for the same reason,
    // no row can place the picture at 0, 0.
    const QPoint hidden;
    QTest::newRow("roaming picture where nothing covers it") << QPoint(7100, 2100) << QPoint(7000, 2000) << "Image2";
    QTest::newRow("step mark 18 of path 1 over the picture") << QPoint(7600, 3500) << QPoint(7000, 2000) << "Label5(18)";
    QTest::newRow("token 1 over the picture") << QPoint(7800, 3000) << QPoint(7000, 2000) << "Image8";
    QTest::newRow("token 2 over the picture") << QPoint(11600, 3000) << QPoint(11000, 2000) << "Image9";
    QTest::newRow("Image16 over the picture") << QPoint(10000, 1700) << QPoint(9500, 1000) << "Image16";
    // Shape1 lies in front of the picture here but logs no click, so the click goes on to Image2
    // behind it.
    QTest::newRow("only Shape1 in front of the picture") << QPoint(9700, 1200) << QPoint(9500, 1000) << "Image2";
    QTest::newRow("hidden roaming picture") << QPoint(13300, 2300) << hidden << "Image1(1)";
    QTest::newRow("token 1 in front of Image16") << QPoint(8600, 2000) << hidden << "Image8";
    QTest::newRow("token 1 in front of step mark 19") << QPoint(8300, 3000) << hidden << "Image8";
    QTest::newRow("Image16 uncovered") << QPoint(9900, 4000) << hidden << "Image16";
    QTest::newRow("step mark 19 of path 2 above token 2") << QPoint(11100, 1600) << hidden << "Label7(19)";
    QTest::newRow("exit caption over the icon's top") << QPoint(17900, 9847) << hidden << "Label6";
    QTest::newRow("exit icon") << QPoint(17900, 10100) << hidden << "Image15";
    QTest::newRow("score label in front of its panel") << QPoint(6500, 9000) << hidden << "g1";
    // Rows named passed over expect the click to skip a control that does not take it and reach
    // the next one behind.
    QTest::newRow("score panel passed over to the book") << QPoint(7250, 8800) << hidden << "Image6";
    QTest::newRow("score panel passed over to the board") << QPoint(5250, 10300) << hidden << "Image1(1)";
    QTest::newRow("turn indicator") << QPoint(9400, 6000) << hidden << "Image10";
    QTest::newRow("step mark 1 of path 1") << QPoint(700, 8000) << hidden << "Label5(1)";
    QTest::newRow("hidden winner label passed over") << QPoint(1500, 6300) << hidden << "Image1(1)";
    QTest::newRow("bare board") << QPoint(15000, 500) << hidden << "Image1(1)";
}

void TestMainWindow::clickGoesToTheFrontMostControl()
{
    QFETCH(QPoint, twips);
    QFETCH(QPoint, roamingPictureAt);
    QFETCH(QString, expected);

    GameFixture game;
    QStringList log;
    recordClicks(game.form.get(), &log);
    // Moves and shows the roaming picture only for rows that give it a place.
    if (!roamingPictureAt.isNull()) {
        game.form->Image2->setLeft(float(roamingPictureAt.x()));
        game.form->Image2->setTop(float(roamingPictureAt.y()));
        game.form->Image2->setVisible(true);
    }
    game.clickAt(pixelAtTwips(float(twips.x()), float(twips.y())));
    // Exactly one entry: only the front-most control hit receives the click, none behind it.
    QCOMPARE(log, QStringList { expected });
}

void TestMainWindow::disabledTokenRaisesNoClick()
{
    GameFixture game;
    QStringList log;
    recordClicks(game.form.get(), &log);
    game.form->Image9->setEnabled(false);
    game.click(game.form->Image9);
    // An empty log shows that a click on a disabled token reaches no control at all, not even the
    // board behind it.
    QCOMPARE(log, QStringList());
    game.click(game.form->Image8);
    QCOMPARE(log, QStringList { "Image8" });
}

void TestMainWindow::shownQuestionPanelTakesClicksInItsRectangle()
{
    GameFixture game;
    Form1 &form = *game.form;
    QStringList log;
    recordClicks(&form, &log);
    form.Frame1->show();
    game.click(form.Image8); // wholly behind the panel
    game.clickAt(pixelAtTwips(300, 2000)); // left of the panel: the board
    game.clickAt(pixelAtTwips(6500, 9000)); // below the panel
    // The click behind the panel adds nothing, so the log holds only the two clicks outside its
    // rectangle.
    QCOMPARE(log, (QStringList { "Image1(1)", "g1" }));
}

void TestMainWindow::colourConversionKeepsRedInTheLowestByte()
{
    QCOMPARE(colorFromBgr(0x0080C0FF), QColor(0xFF, 0xC0, 0x80));
    QCOMPARE(colorFromBgr(0x00FF8080), QColor(0x80, 0x80, 0xFF));
    QCOMPARE(bgrFromColor(QColor(0xFF, 0xC0, 0x80)), BgrColor(0x0080C0FF));
    // A round trip through QColor gives back the same BGR value.
    QCOMPARE(bgrFromColor(colorFromBgr(0x00000080)), BgrColor(0x00000080));
}

void TestMainWindow::pictureStoreIsMadeByItsFirstReadAndNeverShown()
{
    GameFixture game;
    Form1 &form = *game.form;
    const QWidgetList windowsBefore = QApplication::topLevelWidgets();
    QVERIFY(!form.isPictureStoreLoaded());

    // Reading any picture of the store creates the store.
    const Picture look = form.Form2().Image3(2);
    QVERIFY(form.isPictureStoreLoaded());
    QCOMPARE(look, Picture::fromResource(QStringLiteral(":/look2_sweet.gif")));
    QCOMPARE(form.Form2().Image1(1), Picture::fromResource(QStringLiteral(":/background_a.gif")));
    QCOMPARE(form.Form2().Image1(2), Picture::fromResource(QStringLiteral(":/background_b.gif")));
    QVERIFY(form.Form2().Image2().isEmpty());
    // The store's board picture is the very picture the main window starts with.
    QCOMPARE(form.Form2().Image1(0), form.Image1(0)->picture());
    // No new top-level widget appears, so the store never becomes a shown window.
    QCOMPARE(QApplication::topLevelWidgets(), windowsBefore);
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
