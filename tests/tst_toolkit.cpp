/*
 * Tests the toolkit layer under the game. It covers how twips rectangles round to pixels, how GIF
 * pictures decode, fall back and scale, how image, label, shape and frame controls repaint on a
 * Surface, and how mouse and keyboard input reach windowless controls and command buttons. Most
 * tests build a small Surface or QWidget, place controls by twips rectangles (15 twips to a pixel,
 * as the rows below show), and show it and wait for it to be exposed before acting, since paints
 * and input only take effect once the window is on screen. The two-pixel GIF built in the
 * anonymous namespace is the one input of the GIF tests, which patch single bytes of it at offsets
 * added up from its pieces. PaintRecorder gathers every repainted region, so a test can assert
 * exactly what a change invalidated.
 */
#include "support/screen_comparison.h"

#include "toolkit/after_first_frame.h"
#include "toolkit/command_button.h"
#include "toolkit/frame_control.h"
#include "toolkit/game_font.h"
#include "toolkit/gif_decoder.h"
#include "toolkit/image_control.h"
#include "toolkit/label_control.h"
#include "toolkit/picture.h"
#include "toolkit/shape_control.h"
#include "toolkit/surface.h"
#include "toolkit/twips.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QTemporaryFile>
#include <QTest>

// The layer between the game and Qt: twips, pictures, and what a change repaints.
class TestToolkit : public QObject
{
    Q_OBJECT

private slots:
    void twipsRectRoundsItsEdges_data();
    void twipsRectRoundsItsEdges();
    void gifTransparencyGoesByPaletteIndex();
    void gifThatTheGameCannotDecodeFallsBackToThePlugin_data();
    void gifThatTheGameCannotDecodeFallsBackToThePlugin();
    void damagedGifDecodesToNothing_data();
    void damagedGifDecodesToNothing();
    void scaledGifAveragesItsTransparentPixelsPremultiplied();
    void pictureIsScaledToEverySizeAControlAsks_data();
    void pictureIsScaledToEverySizeAControlAsks();
    void imageStretchesItsPictureAndShowsWhatLiesBehindItsTransparentPixels();
    void changesRepaintOnlyWhatTheyTouch();
    void everyDrawnChangeReachesTheScreen_data();
    void everyDrawnChangeReachesTheScreen();
    void workAfterFirstFrameRunsOnceWhenTheWindowHasBeenPainted();
    void gameFontFallsBackToTheCarriedCyrillicFont_data();
    void gameFontFallsBackToTheCarriedCyrillicFont();
    void doubleClickOnAWindowlessControlRaisesOneClick_data();
    void doubleClickOnAWindowlessControlRaisesOneClick();
    void commandButtonTakesTheKeysOnlyWhileFocused_data();
    void commandButtonTakesTheKeysOnlyWhileFocused();
};

namespace {

// Two pixels: palette index 1 (white) and index 255 (white, the transparent index).
QByteArray twoPixelGif()
{
    // Built piece by piece so that other tests can find a byte by adding up the lengths of the
    // pieces before it: 6 for the signature, 7 for the next hex piece, 768 for the palette and 8
    // for the graphic control block.
    QByteArray gif("GIF89a");
    gif += QByteArray::fromHex("02000100f70000");
    // A full 256-entry palette of three bytes each, zero except the two entries set below, so only
    // index 1 and index 255 are white.
    QByteArray palette(256 * 3, '\0');
    for (int index : { 1, 255 })
        palette.replace(index * 3, 3, QByteArray(3, '\xff'));
    gif += palette;
    gif += QByteArray::fromHex("21f904010000ff00"); // graphic control: transparent index 255
    gif += QByteArray::fromHex("2c00000000020001000008"); // image descriptor, LZW size 8
    gif += QByteArray::fromHex("050003fc0b0800"); // clear, 1, 255, end
    gif += ';';
    return gif;
}

// A Surface that unites the region of every paint event it gets; tests clear painted after setup
// so that only later repaints count, and a region painted twice shows once.
class PaintRecorder : public Surface
{
public:
    QRegion painted;

protected:
    // Records before passing on, so the region is the one Qt asked to paint, whatever the base
    // class then draws.
    void paintEvent(QPaintEvent *event) override
    {
        painted += event->region();
        Surface::paintEvent(event);
    }
};

} // namespace

// Twips map to pixels at 15 to one; each edge is rounded on its own and the size is the difference
// of the rounded edges, so controls that touch in twips still touch in pixels.
void TestToolkit::twipsRectRoundsItsEdges_data()
{
    QTest::addColumn<TwipsRect>("twips");
    QTest::addColumn<QRect>("pixels");
    // 7680/15 = 512 and 1095/15 = 73 exactly, so nothing is rounded.
    QTest::newRow("whole pixels") << TwipsRect { 7680, 1680, 1095, 2415 } << QRect(512, 112, 73, 161);
    // Left 7/15 = 0.47 rounds to 0 and right 22/15 = 1.47 rounds to 1, giving width 1.
    QTest::newRow("edge just below half a pixel") << TwipsRect { 7, 0, 15, 15 } << QRect(0, 0, 1, 1);
    // Left 8/15 = 0.53 rounds to 1 and right 23/15 = 1.53 rounds to 2, so the pixel moves but
    // keeps width 1.
    QTest::newRow("edge at half a pixel") << TwipsRect { 8, 0, 15, 15 } << QRect(1, 0, 1, 1);
    QTest::newRow("negative place") << TwipsRect { -120, -360, 9375, 5535 } << QRect(-8, -24, 625, 369);
    // Right edge 17960/15 = 1197.3 rounds to 1197 and left 460/15 = 30.7 to 31, so the width is
    // 1166, although 17500/15 = 1166.7 alone would round to 1167.
    QTest::newRow("touching controls stay touching") << TwipsRect { 460, 0, 17500, 8175 } << QRect(31, 0, 1166, 545);
    // An empty rectangle still rounds its place: 100/15 = 6.7 becomes 7.
    QTest::newRow("empty") << TwipsRect { 100, 100, 0, 0 } << QRect(7, 7, 0, 0);
}

void TestToolkit::twipsRectRoundsItsEdges()
{
    QFETCH(TwipsRect, twips);
    QFETCH(QRect, pixels);
    QCOMPARE(twips.toPixels(), pixels);
}

// Written to a temporary file because Picture::fromResource takes a file name; both palette
// entries are white, so only the transparent index, not the colour, can make the second pixel
// transparent.
void TestToolkit::gifTransparencyGoesByPaletteIndex()
{
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(twoPixelGif());
    file.close();
    const Picture picture = Picture::fromResource(file.fileName());
    QCOMPARE(picture.size(), QSize(2, 1));
    QCOMPARE(picture.image().pixel(0, 0), qRgba(255, 255, 255, 255));
    QCOMPARE(qAlpha(picture.image().pixel(1, 0)), 0);
    // A second load of the same file must compare equal to the first.
    QCOMPARE(Picture::fromResource(file.fileName()), picture);
}

void TestToolkit::gifThatTheGameCannotDecodeFallsBackToThePlugin_data()
{
    QTest::addColumn<QByteArray>("gif");
    QByteArray interlaced = twoPixelGif();
    // Offset 9 into the image descriptor is the byte this row changes so that the frame becomes
    // interlaced.
    interlaced[6 + 7 + 768 + 8 + 9] = '\x40';
    QTest::newRow("interlaced") << interlaced;
    QByteArray partFrame = twoPixelGif();
    partFrame[6 + 7 + 768 + 8 + 5] = '\x01'; // the frame one pixel wide on a screen of two
    QTest::newRow("frame smaller than the screen") << partFrame;
}

void TestToolkit::gifThatTheGameCannotDecodeFallsBackToThePlugin()
{
    QFETCH(QByteArray, gif);
    // The game's own decoder refuses these, so the Picture that still comes out with the right
    // pixels must come from Qt's image plugin.
    QVERIFY(GifDecoder::decode(gif).isNull());
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(gif);
    file.close();
    const Picture picture = Picture::fromResource(file.fileName());
    QCOMPARE(picture.size(), QSize(2, 1));
    QCOMPARE(picture.image().pixel(0, 0), qRgba(255, 255, 255, 255));
    QCOMPARE(qAlpha(picture.image().pixel(1, 0)), 0);
}

void TestToolkit::damagedGifDecodesToNothing_data()
{
    QTest::addColumn<QByteArray>("gif");
    const QByteArray whole = twoPixelGif();
    // data - 1 is the last byte of the descriptor piece, the LZW code size that the codeSize row
    // overwrites.
    const qsizetype data = 6 + 7 + 768 + 8 + 10 + 1; // the first byte of LZW data
    // Cut just before data, so the stream ends right after the code size.
    QTest::newRow("no data") << whole.left(data - 1);
    // Keeps only three bytes from data on, so the decoder runs out in the middle of the codes.
    QTest::newRow("cut inside the data") << whole.left(data + 2);
    QByteArray beyondTable = whole;
    beyondTable[data + 1] = '\xff'; // a code past the codes defined so far
    QTest::newRow("code beyond the table") << beyondTable;
    QByteArray codeSize = whole;
    codeSize[data - 1] = '\x0c'; // codes would start wider than 12 bits
    QTest::newRow("code size out of range") << codeSize;
    // Only the version in the signature differs from the good GIF, so the signature alone must be
    // enough to reject it.
    QTest::newRow("not a gif") << QByteArray("GIF88a") + whole.mid(6);
}

void TestToolkit::damagedGifDecodesToNothing()
{
    QFETCH(QByteArray, gif);
    QVERIFY(GifDecoder::decode(gif).isNull());
    // The scaled path must reject damaged input as well, not only the plain decode.
    QVERIFY(GifDecoder::decodeScaled(gif, QSize(1, 1)).isNull());
}

void TestToolkit::scaledGifAveragesItsTransparentPixelsPremultiplied()
{
    // Half opaque white, half transparent (whose own colour is white too): half of white.
    const QImage half = GifDecoder::decodeScaled(twoPixelGif(), QSize(1, 1));
    // Premultiplied so that a transparent pixel adds no colour to an average: opaque white (255)
    // and transparent (0) average to 127.5, stored as 128 in every channel.
    QCOMPARE(half.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(half.pixel(0, 0), qRgba(128, 128, 128, 128));
    // The area filter only makes pictures smaller; at their own size they decode as they are.
    QCOMPARE(GifDecoder::decodeScaled(twoPixelGif(), QSize(2, 1)), GifDecoder::decode(twoPixelGif()));
    // Growing either dimension gives a null image, even when the other one shrinks, as in 1 x 2.
    QVERIFY(GifDecoder::decodeScaled(twoPixelGif(), QSize(3, 1)).isNull());
    QVERIFY(GifDecoder::decodeScaled(twoPixelGif(), QSize(1, 2)).isNull());
}

// Expected left and right pixels of the middle row: widths below 2 average both source pixels to
// half white, as in the decoder test, while widths of 2 or more keep white at the left and
// transparent at the right.
void TestToolkit::pictureIsScaledToEverySizeAControlAsks_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRgb>("left");
    QTest::addColumn<QRgb>("right");
    QTest::newRow("smaller") << QSize(1, 1) << qRgba(128, 128, 128, 128) << qRgba(128, 128, 128, 128);
    QTest::newRow("its own size") << QSize(2, 1) << qRgba(255, 255, 255, 255) << 0u;
    QTest::newRow("larger") << QSize(40, 3) << qRgba(255, 255, 255, 255) << 0u;
    QTest::newRow("narrower and higher") << QSize(1, 5) << qRgba(128, 128, 128, 128) << qRgba(128, 128, 128, 128);
}

void TestToolkit::pictureIsScaledToEverySizeAControlAsks()
{
    QFETCH(QSize, size);
    QFETCH(QRgb, left);
    QFETCH(QRgb, right);
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(twoPixelGif());
    file.close();
    const Picture picture = Picture::fromResource(file.fileName());
    // Each size is checked twice, once scaled on demand and once after prepare and
    // finishPreparing, so both paths must give the same pixels.
    for (bool prepared : { false, true }) {
        if (prepared) {
            picture.prepare(size);
            Picture::finishPreparing();
        }
        // Converted to premultiplied ARGB32 so the pixels read below compare with the
        // premultiplied expectations, whatever format scaled returns.
        const QImage shown = picture.scaled(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown.size(), size);
        // Reads the middle row: row 2 for height 5, row 1 for height 3, row 0 for height 1.
        const auto *line = reinterpret_cast<const QRgb *>(shown.constScanLine(size.height() / 2));
        // A difference of 1 is allowed for rounding in the scaling.
        QVERIFY2(qAbs(qAlpha(line[0]) - qAlpha(left)) <= 1 && qAbs(qRed(line[0]) - qRed(left)) <= 1,
                 qPrintable(QString::number(line[0], 16)));
        QVERIFY2(qAbs(qAlpha(line[size.width() - 1]) - qAlpha(right)) <= 1,
                 qPrintable(QString::number(line[size.width() - 1], 16)));
    }
}

void TestToolkit::imageStretchesItsPictureAndShowsWhatLiesBehindItsTransparentPixels()
{
    // Blue on the left and fully transparent on the right, stretched below to 80 x 30 pixels.
    QImage source(2, 1, QImage::Format_ARGB32);
    source.setPixel(0, 0, qRgb(0, 0, 255));
    source.setPixel(1, 0, qRgba(0, 0, 0, 0));
    Surface surface;
    surface.resize(100, 50);
    // The surface's red palette is what must show through transparent pixels and around the
    // control.
    surface.setPalette(QPalette(Qt::red));
    surface.addControl<ImageControl>(TwipsRect { 150, 150, 1200, 450 }, QStringLiteral("Image"), -1,
                                     Picture::fromImage(source));
    const QImage shot = surface.grab().toImage();
    // The 80 x 30 pixel control at 10,10: blue at its left, transparent at its right, the
    // two blended only in between.
    QCOMPARE(shot.pixelColor(12, 12), QColor(Qt::blue));
    QCOMPARE(shot.pixelColor(15, 38), QColor(Qt::blue));
    // x 75 lies in the right half of the control, which comes from the transparent source pixel; x
    // 95 lies outside the control altogether.
    QCOMPARE(shot.pixelColor(75, 25), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(95, 25), QColor(Qt::red));
}

void TestToolkit::changesRepaintOnlyWhatTheyTouch()
{
    PaintRecorder surface;
    surface.resize(300, 200);
    auto *image = surface.addControl<ImageControl>(TwipsRect { 150, 150, 300, 300 }, QStringLiteral("Image"),
                                                   -1, Picture());
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    // Lets the first paints finish, so clearing painted leaves only the repaints caused by the
    // changes below.
    QCoreApplication::processEvents();
    surface.painted = QRegion();

    image->setVisible(false);
    // 150 twips is 10 pixels and 300 twips is 20, so hiding repaints exactly the control's old
    // rectangle; QTRY waits because repaints arrive through the event loop.
    QTRY_COMPARE(surface.painted, QRegion(10, 10, 20, 20));
    surface.painted = QRegion();

    // A hidden control's changes are not seen, so they repaint nothing.
    image->setPicture(Picture::fromImage(red));
    image->setLeft(1500);
    // A short wait gives any stray repaint time to arrive before asserting that none came.
    QTest::qWait(20);
    QCOMPARE(surface.painted, QRegion());

    image->setVisible(true);
    // Showing repaints only the new place: the left of 1500 twips, set while hidden, is 100
    // pixels.
    QTRY_COMPARE(surface.painted, QRegion(100, 10, 20, 20));
    surface.painted = QRegion();

    image->setTop(1500);
    // A move repaints both the old and the new rectangle, the top of 1500 twips being 100 pixels.
    QTRY_COMPARE(surface.painted, QRegion(100, 10, 20, 20) + QRegion(100, 100, 20, 20));
    surface.painted = QRegion();

    // Setting what is already there changes nothing.
    image->setTop(1500);
    image->setPicture(image->picture());
    image->setVisible(true);
    QTest::qWait(20);
    QCOMPARE(surface.painted, QRegion());
}

void TestToolkit::everyDrawnChangeReachesTheScreen_data()
{
    QTest::addColumn<QString>("change");
    // One row per kind of drawn change; "move in two steps" sets the top and then the left, so two
    // invalidations in a row must together cover every changed pixel.
    for (const char *change : { "caption", "picture", "hide", "show", "disable", "fill colour", "frame colour",
                                "move", "move in two steps" })
        QTest::newRow(change) << QString::fromLatin1(change);
}

// A change of anything a control draws shows on the screen as a full repaint paints it,
// also where the game itself never makes that change while the control is shown.
void TestToolkit::everyDrawnChangeReachesTheScreen()
{
    QFETCH(QString, change);
    QImage blue(4, 4, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QImage green = blue;
    green.fill(Qt::green);
    Surface surface;
    surface.resize(300, 200);
    LabelControl::Style style;
    style.font = gameFont(24);
    style.foreColor = 0x000000C0;
    auto *label = surface.addControl<LabelControl>(TwipsRect { 150, 150, 1500, 600 }, QStringLiteral("Label"), -1,
                                                   QStringLiteral("0"), style, change != u"show");
    auto *image = surface.addControl<ImageControl>(TwipsRect { 1800, 150, 600, 600 }, QStringLiteral("Image"), -1,
                                                   Picture::fromImage(blue));
    auto *shape = surface.addControl<ShapeControl>(
        TwipsRect { 150, 1200, 1500, 1200 }, QStringLiteral("Shape"), -1,
        ShapeControl::Style { ShapeControl::Kind::RoundedRectangle, 0x0080C0FF, 0x00000040, 3 });
    auto *frame = new FrameControl(&surface, TwipsRect { 2700, 900, 1500, 1800 },
                                   { QStringLiteral("Frame"), gameFont(9.75), 0x000000C0 });
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    // Several rounds let updates posted while earlier events were handled run as well.
    const auto settle = [] {
        for (int round = 0; round < 4; ++round)
            QCoreApplication::processEvents();
    };
    settle();
    // The full repaint before the change, kept to compare against afterwards.
    const QImage before = ScreenComparison::repainted(&surface).copy();

    if (change == u"caption")
        label->setCaption(QStringLiteral("18"));
    else if (change == u"picture")
        image->setPicture(Picture::fromImage(green));
    else if (change == u"hide")
        image->setVisible(false);
    else if (change == u"show")
        label->setVisible(true);
    else if (change == u"disable")
        image->setEnabled(false);
    else if (change == u"fill colour")
        shape->setFillColor(0x00FF8080);
    else if (change == u"frame colour")
        frame->setBackColor(0x00FF8080);
    else if (change == u"move")
        image->setLeft(3000);
    else {
        image->setTop(2000);
        image->setLeft(300);
    }
    settle();

    const QImage after = ScreenComparison::repainted(&surface);
    // First the change must alter the full repaint at all, or the comparison below would prove
    // nothing.
    QVERIFY2(after != before, "the change shows nothing at all");
    // Then what was flushed to the screen must match a full repaint with tolerance 0, so no
    // changed pixel was left unpainted.
    const QString difference = ScreenComparison::difference(after, ScreenComparison::flushed(&surface), 0,
                                                            QStringLiteral("after a change of ") + change);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestToolkit::workAfterFirstFrameRunsOnceWhenTheWindowHasBeenPainted()
{
    PaintRecorder window;
    window.resize(100, 80);
    QList<QRegion> paintedWhenRun;
    // Registered before the window is shown; the callback records what had been painted at the
    // moment it ran.
    afterFirstFrame(&window, [&] { paintedWhenRun.append(window.painted); });
    QCoreApplication::processEvents();
    QTest::qWait(20);
    // A window that is not shown never paints, so the work must not have run yet.
    QVERIFY(paintedWhenRun.isEmpty());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(paintedWhenRun.size(), 1);
    // It ran once the first paint had covered the whole 100 x 80 window.
    QCOMPARE(paintedWhenRun.constFirst(), QRegion(0, 0, 100, 80));

    // Later paints, posted or immediate, must not run the work again.
    window.update();
    QTRY_VERIFY(window.painted.contains(QPoint(50, 40)));
    window.repaint();
    QTest::qWait(20);
    QCOMPARE(paintedWhenRun.size(), 1);
}

void TestToolkit::gameFontFallsBackToTheCarriedCyrillicFont_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("pixels");
    // 9.75 x 96 / 72 = 13 pixels and 24 x 96 / 72 = 32 pixels.
    QTest::newRow("exit caption, 9.75 points") << 9.75 << 13;
    QTest::newRow("scores, 24 points") << 24.0 << 32;
}

void TestToolkit::gameFontFallsBackToTheCarriedCyrillicFont()
{
    QFETCH(double, points);
    QFETCH(int, pixels);
    const QFont font = gameFont(points);
    waitForGameFont();
    // The family that fonts ask for is the one the carried file holds.
    QFile carried(QStringLiteral(":/fonts/DejaVuSans-Bold.ttf"));
    QVERIFY(carried.open(QIODevice::ReadOnly));
    // Registers a second copy only to read the family it declares, then removes that copy so the
    // application fonts stay as gameFont left them.
    const int id = QFontDatabase::addApplicationFontFromData(carried.readAll());
    QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList { carriedFontFamily() });
    QFontDatabase::removeApplicationFont(id);
    const QString designed = QStringLiteral("MS Sans Serif");
    // The designed family is expected where the system has it with Cyrillic; otherwise the carried
    // family is.
    const QString expected = QFontDatabase::families(QFontDatabase::Cyrillic).contains(designed)
        ? designed
        : carriedFontFamily();
    const QFontInfo info(font);
    QCOMPARE(info.family(), expected);
    QVERIFY(info.bold());
    QCOMPARE(info.pixelSize(), pixels);
    // Each Cyrillic letter the game shows must have a glyph in the font itself.
    for (QChar letter : QStringLiteral("ПОБЕДИТЕЛ изход Потвърди"))
        QVERIFY2(QFontMetrics(font).inFont(letter), qPrintable(QString(letter)));
}

void TestToolkit::doubleClickOnAWindowlessControlRaisesOneClick_data()
{
    // What the mouse does at the control's centre: "click", "double" (two clicks as
    // quick as a double click, which Qt turns into press, release, double click,
    // release) or "events" (that sequence sent to the surface itself).
    QTest::addColumn<QStringList>("mouse");
    QTest::addColumn<int>("clicks");
    QTest::newRow("one click") << QStringList { "click" } << 1;
    QTest::newRow("two slow clicks") << QStringList { "click", "click" } << 2;
    QTest::newRow("double click") << QStringList { "double" } << 1;
    QTest::newRow("double click as events") << QStringList { "events" } << 1;
    // After a double click, which counts as one click, a further click adds one, giving 2.
    QTest::newRow("triple click: a double click, then a click") << QStringList { "double", "click" } << 2;
    QTest::newRow("two double clicks") << QStringList { "double", "double" } << 2;
}

void TestToolkit::doubleClickOnAWindowlessControlRaisesOneClick()
{
    QFETCH(QStringList, mouse);
    QFETCH(int, clicks);
    Surface surface;
    surface.resize(200, 100);
    auto *image = surface.addControl<ImageControl>(TwipsRect { 150, 150, 1200, 900 }, QStringLiteral("Image"),
                                                   -1, Picture());
    int raised = 0;
    image->onClick = [&] { ++raised; };
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));

    // Clicks go to the middle of the control's pixel rectangle, so they hit it however its edges
    // round.
    const QPoint centre = image->pixelRect().center();
    for (const QString &action : mouse) {
        if (action == u"click") {
            // Sent to the window handle, so Qt itself makes the second quick click into a double
            // click.
            QTest::mouseClick(surface.windowHandle(), Qt::LeftButton, {}, centre);
        } else if (action == u"double") {
            QTest::mouseDClick(surface.windowHandle(), Qt::LeftButton, {}, centre);
        } else {
            // Delivered to the widget directly, so the double-click event arrives without Qt's own
            // timing.
            QTest::mousePress(&surface, Qt::LeftButton, {}, centre);
            QTest::mouseRelease(&surface, Qt::LeftButton, {}, centre);
            QTest::mouseDClick(&surface, Qt::LeftButton, {}, centre);
            QTest::mouseRelease(&surface, Qt::LeftButton, {}, centre);
        }
    }
    QCOMPARE(raised, clicks);
}

void TestToolkit::commandButtonTakesTheKeysOnlyWhileFocused_data()
{
    // Keys go to the focus, held by "first" unless a row moves it; "sent to first"
    // bypasses the focus, as a key sent to a disabled button would.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("firstClicks");
    QTest::addColumn<int>("secondClicks");
    QTest::newRow("Space") << "" << "Space" << 1 << 0;
    QTest::newRow("Enter") << "" << "Return" << 1 << 0;
    QTest::newRow("keypad Enter") << "" << "Enter" << 1 << 0;
    QTest::newRow("Escape") << "" << "Escape" << 0 << 0;
    QTest::newRow("a letter") << "" << "A" << 0 << 0;
    QTest::newRow("Enter, the focus on the other") << "focus second" << "Return" << 0 << 1;
    QTest::newRow("Enter, no button focused") << "focus none" << "Return" << 0 << 0;
    QTest::newRow("Enter sent to a disabled button") << "disable first" << "Return" << 0 << 0;
    QTest::newRow("Enter held, then Escape") << "" << "Return down, Escape, Return up" << 0 << 0;
    QTest::newRow("Enter held: clicks on its release") << "" << "Return down" << 0 << 0;
}

void TestToolkit::commandButtonTakesTheKeysOnlyWhileFocused()
{
    QFETCH(QString, setup);
    QFETCH(QString, keys);
    QFETCH(int, firstClicks);
    QFETCH(int, secondClicks);

    QWidget window;
    window.resize(300, 100);
    // StrongFocus lets the window itself take the focus in the "focus none" row, away from both
    // buttons.
    window.setFocusPolicy(Qt::StrongFocus);
    const QFont font;
    auto *first = new CommandButton(&window, TwipsRect { 150, 150, 1500, 600 }, QStringLiteral("first"), font);
    auto *second = new CommandButton(&window, TwipsRect { 2250, 150, 1500, 600 }, QStringLiteral("second"), font);
    int clicks[2] = { 0, 0 };
    QObject::connect(first, &QAbstractButton::clicked, [&] { ++clicks[0]; });
    QObject::connect(second, &QAbstractButton::clicked, [&] { ++clicks[1]; });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The first button holds the focus unless a setup row moves it or disables the button.
    first->setFocus();
    QWidget *target = nullptr;
    if (setup == u"focus second")
        second->setFocus();
    else if (setup == u"focus none")
        window.setFocus();
    else if (setup == u"disable first") {
        first->setEnabled(false);
        // In this row keys go straight to the disabled button instead of through the window.
        target = first;
    }
    // Neither default nor autoDefault, so Enter cannot click the button through the default-button
    // rule; any click must come from the button's own key handling.
    QVERIFY(!first->isDefault() && !first->autoDefault());

    const auto keyOf = [](QStringView name) {
        // startsWith also matches the "Return down" and "Return up" steps.
        if (name.startsWith(u"Return"))
            return std::pair { Qt::Key_Return, Qt::KeyboardModifiers() };
        if (name == u"Enter")
            return std::pair { Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier) };
        if (name == u"Space")
            return std::pair { Qt::Key_Space, Qt::KeyboardModifiers() };
        if (name == u"Escape")
            return std::pair { Qt::Key_Escape, Qt::KeyboardModifiers() };
        // Any other name, here "A", becomes the letter key.
        return std::pair { Qt::Key_A, Qt::KeyboardModifiers() };
    };
    // Steps are split on a comma and a space; a step ending in " down" or " up" only presses or
    // only releases, and any other step does both.
    for (const QString &step : keys.split(QStringLiteral(", "))) {
        const auto [key, modifiers] = keyOf(step);
        if (target)
            QTest::keyClick(target, key, modifiers);
        else if (step.endsWith(u" down"))
            QTest::keyPress(window.windowHandle(), key, modifiers);
        else if (step.endsWith(u" up"))
            QTest::keyRelease(window.windowHandle(), key, modifiers);
        else
            QTest::keyClick(window.windowHandle(), key, modifiers);
    }
    QCOMPARE(clicks[0], firstClicks);
    QCOMPARE(clicks[1], secondClicks);
    // Only this row leaves the key held, so its release and the click it brings are checked here.
    if (keys == u"Return down") {
        // Held down, the button shows pressed and clicks only when the key comes up.
        QVERIFY(first->isDown());
        QTest::keyRelease(window.windowHandle(), Qt::Key_Return);
        QCOMPARE(clicks[0], 1);
        QVERIFY(!first->isDown());
    }
}

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
