// The embedded pictures, read the way the game reads them: from the resources
// compiled into the program, decoded by Qt, with their bytes checked by hand.

#include "toolkit/gif_decoder.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <array>
#include <optional>
#include <vector>

namespace {

// Only the GIF resources are listed. The JPEG exit background has its own tests, so these rows
// feed only the checks of the GIF format.
const QStringList gifNames{QStringLiteral("board.gif"), QStringLiteral("overlay.gif"), QStringLiteral("background_a.gif"),
                           QStringLiteral("background_b.gif"), QStringLiteral("background_c.gif"), QStringLiteral("token_player1.gif"),
                           QStringLiteral("token_player2.gif"), QStringLiteral("right_mark.gif"), QStringLiteral("wrong_mark.gif"),
                           QStringLiteral("pointer.gif"), QStringLiteral("open_book.gif"), QStringLiteral("look0_blue_balloon.gif"),
                           QStringLiteral("look1_red_balloon.gif"), QStringLiteral("look2_sweet.gif"),
                           QStringLiteral("look3_push_button.gif")};

// Raw bytes of a compiled-in resource. The result is empty when the resource cannot be opened, and
// parseGif then reports it as too short.
QByteArray resourceBytes(const QString &name)
{
    QFile file(QStringLiteral(":/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QImage decoded(const QString &name)
{
    QImageReader reader(QStringLiteral(":/") + name);
    // Plain ARGB32, not premultiplied, so opaque pixels can be compared directly with palette
    // colours.
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// GIF stores its 16-bit fields low byte first; the JPEG header read below is high byte first.
// Neither reader checks bounds, so at + 1 must lie inside the array.
int u16(const QByteArray &bytes, qsizetype at) { return quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8); }
int u16BigEndian(const QByteArray &bytes, qsizetype at) { return (quint8(bytes[at]) << 8) | quint8(bytes[at + 1]); }

// Everything one GIF file says about itself, read from its bytes.
struct GifStructure
{
    QByteArray signature;
    int screenWidth = 0, screenHeight = 0;
    // A value of -1 here and below means the block holding that field never appeared.
    int screenFlags = 0, backgroundIndex = -1, aspect = -1;
    std::array<QRgb, 256> palette{};
    // Graphic control extensions are counted apart from all other extensions.
    int controlExtensions = 0, otherExtensions = 0;
    int controlFlags = -1, delay = -1, transparentIndex = -1;
    int images = 0;
    // Image fields hold the last image descriptor met, while images counts all of them.
    int imageLeft = -1, imageTop = -1, imageWidth = 0, imageHeight = 0, imageFlags = -1, minimumCodeSize = 0;
    QByteArray imageData;
    bool endsWithTrailer = false;
    // Empty when parsing reached the trailer or the end of the bytes; otherwise it gives the
    // reason parsing stopped.
    QString fault;
};

// Joins GIF data sub-blocks: each starts with a length byte, and a zero length ends the chain. at
// is left just past that zero byte; if the bytes run out first, what was read so far is returned.
QByteArray readSubBlocks(const QByteArray &bytes, qsizetype &at)
{
    QByteArray data;
    while (at < bytes.size()) {
        const int length = quint8(bytes[at++]);
        if (length == 0)
            return data;
        data += bytes.mid(at, length);
        at += length;
    }
    return data;
}

GifStructure parseGif(const QByteArray &bytes)
{
    GifStructure gif;
    // 13 bytes of header and screen descriptor, plus a full 256-entry global palette of 3 bytes
    // each.
    if (bytes.size() < 13 + 768) {
        gif.fault = QStringLiteral("too short");
        return gif;
    }
    gif.signature = bytes.left(6);
    gif.screenWidth = u16(bytes, 6);
    gif.screenHeight = u16(bytes, 8);
    gif.screenFlags = quint8(bytes[10]);
    gif.backgroundIndex = quint8(bytes[11]);
    gif.aspect = quint8(bytes[12]);
    qsizetype at = 13;
    if (gif.screenFlags & 0x80) {
        // The low three bits give the table size: 2 << 7 = 256 entries for the flags 0xf7 these
        // files carry.
        const int entries = 2 << (gif.screenFlags & 7);
        for (int i = 0; i < entries && i < 256; ++i)
            gif.palette[std::size_t(i)] = qRgb(quint8(bytes[at + 3 * i]), quint8(bytes[at + 3 * i + 1]), quint8(bytes[at + 3 * i + 2]));
        at += 3 * entries;
    }
    // Walks the blocks after the palette: 0x3b is the trailer, 0x21 an extension and 0x2c an image
    // descriptor; any other byte stops parsing with a fault.
    while (at < bytes.size()) {
        const int introducer = quint8(bytes[at++]);
        if (introducer == 0x3b) {
            // The file counts as properly ended only when no byte follows the trailer.
            gif.endsWithTrailer = at == bytes.size();
            return gif;
        }
        if (introducer == 0x21) {
            const int label = quint8(bytes[at++]);
            const QByteArray body = readSubBlocks(bytes, at);
            // A graphic control extension has label 0xf9 and a 4-byte body: flags, delay in
            // hundredths of a second, and the transparent index.
            if (label == 0xf9 && body.size() == 4) {
                ++gif.controlExtensions;
                gif.controlFlags = quint8(body[0]);
                gif.delay = u16(body, 1);
                gif.transparentIndex = quint8(body[3]);
            } else {
                ++gif.otherExtensions;
            }
        } else if (introducer == 0x2c) {
            ++gif.images;
            gif.imageLeft = u16(bytes, at);
            gif.imageTop = u16(bytes, at + 2);
            gif.imageWidth = u16(bytes, at + 4);
            gif.imageHeight = u16(bytes, at + 6);
            gif.imageFlags = quint8(bytes[at + 8]);
            // The descriptor is 9 bytes. A local palette, if its flag is set, is skipped unread,
            // so palette holds the global table.
            at += 9;
            if (gif.imageFlags & 0x80)
                at += 3 * (2 << (gif.imageFlags & 7));
            // The LZW minimum code size byte comes before the image's data sub-blocks.
            gif.minimumCodeSize = quint8(bytes[at++]);
            gif.imageData = readSubBlocks(bytes, at);
        } else {
            gif.fault = QStringLiteral("unknown block 0x%1").arg(introducer, 2, 16, QLatin1Char('0'));
            return gif;
        }
    }
    return gif;
}

// An LZW decoder of our own, so that palette indices can be held against what Qt shows.
std::optional<std::vector<quint8>> decodeIndices(const GifStructure &gif)
{
    // With minimum code size 8, clear is 256, end is 257, the first free entry is 258, and codes
    // start 9 bits wide.
    const int clearCode = 1 << gif.minimumCodeSize, endCode = clearCode + 1;
    // The table stores each entry as a prefix code plus a last byte, along with its first byte and
    // its length. A string can then be rebuilt backwards without storing it whole.
    std::vector<int> prefix(4096, -1);
    std::vector<quint8> suffix(4096), first(4096);
    std::vector<int> length(4096, 0);
    for (int c = 0; c < clearCode; ++c) {
        suffix[std::size_t(c)] = first[std::size_t(c)] = quint8(c);
        length[std::size_t(c)] = 1;
    }
    std::vector<quint8> out;
    out.reserve(std::size_t(gif.imageWidth) * std::size_t(gif.imageHeight));
    int codeSize = gif.minimumCodeSize + 1, next = endCode + 1, previous = -1;
    quint32 bits = 0;
    int bitCount = 0;
    qsizetype at = 0;
    std::vector<quint8> string;
    while (true) {
        // Codes are packed least significant bit first: each new byte is placed above the bits
        // still held until a whole code is there.
        while (bitCount < codeSize) {
            if (at >= gif.imageData.size())
                return std::nullopt;
            bits |= quint32(quint8(gif.imageData[at++])) << bitCount;
            bitCount += 8;
        }
        const int code = int(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        bitCount -= codeSize;
        // A clear code resets the code width and the table size; entries above end are simply
        // overwritten as the table is built again.
        if (code == clearCode) {
            codeSize = gif.minimumCodeSize + 1;
            next = endCode + 1;
            previous = -1;
            continue;
        }
        if (code == endCode)
            break;
        int walk = code;
        // A code past the next free entry, or equal to it with no previous string, cannot be
        // decoded.
        if (code > next || (code == next && previous < 0))
            return std::nullopt;
        // Adds the previous string plus one byte. That byte is the first byte of the current
        // code's string or, when the code is the entry being made, the first byte of the previous
        // string. Once next reaches 4096, the table stops growing.
        if (previous >= 0 && next < 4096) {
            prefix[std::size_t(next)] = previous;
            first[std::size_t(next)] = first[std::size_t(previous)];
            suffix[std::size_t(next)] = code == next ? first[std::size_t(previous)] : first[std::size_t(code)];
            length[std::size_t(next)] = length[std::size_t(previous)] + 1;
            ++next;
            // Codes widen when the table fills the current width, e.g. next reaching 512 moves
            // from 9 to 10 bits, up to 12.
            if (next == (1 << codeSize) && codeSize < 12)
                ++codeSize;
        }
        // Follows prefix links from the last byte back to the first, filling string from its end.
        string.resize(std::size_t(length[std::size_t(walk)]));
        for (int i = length[std::size_t(walk)] - 1; i >= 0; --i) {
            string[std::size_t(i)] = suffix[std::size_t(walk)];
            walk = prefix[std::size_t(walk)];
        }
        out.insert(out.end(), string.begin(), string.end());
        previous = code;
    }
    // Bytes after the end code are ignored.
    return out;
}

// Percentage of fully transparent pixels; partly transparent pixels count as solid.
double transparentShare(const QImage &image)
{
    qint64 transparent = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            transparent += qAlpha(image.pixel(x, y)) == 0 ? 1 : 0;
    return 100.0 * double(transparent) / (double(image.width()) * image.height());
}

// A column range and the last row of the scene in it; below that row the picture is clear.
struct SceneEdge
{
    // Both column bounds are inclusive.
    int firstColumn;
    int lastColumn;
    // This row and those above it are solid; every greater row is clear.
    int lastRow;
};

} // namespace

// Lets QList<SceneEdge> be used as a QTest data column.
Q_DECLARE_METATYPE(SceneEdge)

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureDecodesToItsSize_data();
    void everyPictureDecodesToItsSize();
    void everyGifHasTheOneFormTheGameUses_data();
    void everyGifHasTheOneFormTheGameUses();
    void decodedPixelsFollowTheirPaletteIndexWithOnly255Transparent_data();
    void decodedPixelsFollowTheirPaletteIndexWithOnly255Transparent();
    void gameDecoderGivesThePluginsPixels_data();
    void gameDecoderGivesThePluginsPixels();
    void scaledDecodeLooksLikeQtSmoothScaling_data();
    void scaledDecodeLooksLikeQtSmoothScaling();
    void whiteDrawingsUseTheOpaqueWhiteEntry_data();
    void whiteDrawingsUseTheOpaqueWhiteEntry();
    void transparentShareIsNearItsIntendedShare_data();
    void transparentShareIsNearItsIntendedShare();
    void storedBackgroundsAreClearExactlyBelowTheirScenes_data();
    void storedBackgroundsAreClearExactlyBelowTheirScenes();
    void overlayIsClearAboveItsArchAndSolidBelowIt();
    void boardIsSolidButForPixelsOfItsTopRow();
    void overlayAndStoredBackgroundTogetherCoverTheBoard_data();
    void overlayAndStoredBackgroundTogetherCoverTheBoard();
    void exitBackgroundIsABaselineJfifWithoutSubsampling();
};

void TestPictures::everyPictureDecodesToItsSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("board") << "board.gif" << QSize(1600, 900);
    QTest::newRow("overlay") << "overlay.gif" << QSize(1600, 900);
    QTest::newRow("stored background A") << "background_a.gif" << QSize(1600, 900);
    QTest::newRow("stored background B") << "background_b.gif" << QSize(1600, 900);
    QTest::newRow("stored background C") << "background_c.gif" << QSize(1600, 900);
    QTest::newRow("first player's token") << "token_player1.gif" << QSize(203, 446);
    QTest::newRow("second player's token") << "token_player2.gif" << QSize(334, 738);
    QTest::newRow("right mark") << "right_mark.gif" << QSize(299, 231);
    QTest::newRow("wrong mark") << "wrong_mark.gif" << QSize(226, 239);
    QTest::newRow("pointer") << "pointer.gif" << QSize(400, 593);
    QTest::newRow("open book") << "open_book.gif" << QSize(375, 250);
    QTest::newRow("look 0, blue balloon") << "look0_blue_balloon.gif" << QSize(130, 171);
    QTest::newRow("look 1, red balloon") << "look1_red_balloon.gif" << QSize(133, 168);
    QTest::newRow("look 2, sweet") << "look2_sweet.gif" << QSize(297, 222);
    QTest::newRow("look 3, push button") << "look3_push_button.gif" << QSize(400, 349);
    QTest::newRow("exit dialog background") << "exit_background.jpg" << QSize(1920, 1200);
}

// Decodes with Qt's reader; a null image fails the test with the reader's error text.
void TestPictures::everyPictureDecodesToItsSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QImageReader reader(QStringLiteral(":/") + name);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    // Still pictures only: the reader reports at most one image.
    QCOMPARE(reader.imageCount() <= 1, true);
}

static void addGifRows()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : gifNames)
        QTest::newRow(qPrintable(name)) << name;
}

void TestPictures::everyGifHasTheOneFormTheGameUses_data() { addGifRows(); }

void TestPictures::everyGifHasTheOneFormTheGameUses()
{
    QFETCH(QString, name);
    const QImage image = decoded(name);
    const GifStructure gif = parseGif(resourceBytes(name));
    QVERIFY2(gif.fault.isEmpty(), qPrintable(gif.fault));
    QCOMPARE(gif.signature, QByteArray("GIF89a"));
    // The logical screen is exactly the decoded picture's size.
    QCOMPARE(QSize(gif.screenWidth, gif.screenHeight), image.size());
    // Global table present, 8 bits per primary, not sorted, 256 entries.
    QCOMPARE(gif.screenFlags, 0xf7);
    QCOMPARE(gif.backgroundIndex, 0);
    QCOMPARE(gif.aspect, 0);
    // Exactly one graphic control extension and no other extension blocks.
    QCOMPARE(gif.controlExtensions, 1);
    QCOMPARE(gif.otherExtensions, 0);
    // No disposal, no user input, transparent flag set.
    QCOMPARE(gif.controlFlags, 0x01);
    QCOMPARE(gif.delay, 0);
    QCOMPARE(gif.transparentIndex, 255);
    QCOMPARE(gif.images, 1);
    // One image covers the whole screen. Flags 0x00 mean no local palette and no interlacing, so
    // the indices run row by row.
    QCOMPARE(QRect(gif.imageLeft, gif.imageTop, gif.imageWidth, gif.imageHeight), QRect(QPoint(0, 0), image.size()));
    QCOMPARE(gif.imageFlags, 0x00);
    // LZW codes of 8 bits, matching the 256-entry palette.
    QCOMPARE(gif.minimumCodeSize, 8);
    QVERIFY(gif.endsWithTrailer);
    QCOMPARE(gif.palette[1], qRgb(255, 255, 255));
    // Entry 1 and entry 255, the transparent one, are both white.
    QCOMPARE(gif.palette[255], qRgb(255, 255, 255));
}

void TestPictures::decodedPixelsFollowTheirPaletteIndexWithOnly255Transparent_data() { addGifRows(); }

void TestPictures::decodedPixelsFollowTheirPaletteIndexWithOnly255Transparent()
{
    QFETCH(QString, name);
    const GifStructure gif = parseGif(resourceBytes(name));
    const auto indices = decodeIndices(gif);
    QVERIFY(indices.has_value());
    // Exactly one index per pixel, no more and no fewer than width times height.
    QCOMPARE(indices->size(), std::size_t(gif.imageWidth) * std::size_t(gif.imageHeight));
    const QImage image = decoded(name);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Row-major order holds because the image is not interlaced, as the form test checks.
            const int index = (*indices)[std::size_t(y) * std::size_t(image.width()) + std::size_t(x)];
            const QRgb expected = index == 255 ? 0u : (gif.palette[std::size_t(index)] | 0xff000000u);
            // Index 255 only has to be fully transparent; its colour is not compared. Any other
            // index must show as its palette colour made opaque, which also proves that no other
            // index shows as transparent.
            const bool shownAsIndexed = index == 255 ? qAlpha(line[x]) == 0 : line[x] == expected;
            if (!shownAsIndexed)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 of index %3 shows as %4").arg(x).arg(y).arg(index).arg(line[x], 8, 16)));
        }
    }
}

void TestPictures::gameDecoderGivesThePluginsPixels_data() { addGifRows(); }

// The game decodes its GIFs itself; it must show exactly what the checks above see.
void TestPictures::gameDecoderGivesThePluginsPixels()
{
    QFETCH(QString, name);
    const QImage own = GifDecoder::decode(resourceBytes(name));
    QVERIFY(!own.isNull());
    // The game's decoder gives premultiplied pixels, so Qt's image is converted to that format
    // before an exact comparison.
    QCOMPARE(own.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(own, decoded(name).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestPictures::scaledDecodeLooksLikeQtSmoothScaling_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("worstLimit");
    // The sizes the window shows them at first, then others. Qt's own arithmetic drifts a
    // little more where many pixels make one.
    QTest::newRow("board as shown") << "board.gif" << QSize(1296, 700) << 4;
    QTest::newRow("overlay as shown") << "overlay.gif" << QSize(1296, 700) << 4;
    QTest::newRow("stored background A as shown") << "background_a.gif" << QSize(1296, 700) << 4;
    QTest::newRow("stored background B as shown") << "background_b.gif" << QSize(1296, 700) << 4;
    QTest::newRow("stored background C as shown") << "background_c.gif" << QSize(1296, 700) << 4;
    QTest::newRow("first player's token as shown") << "token_player1.gif" << QSize(73, 161) << 4;
    QTest::newRow("second player's token as shown") << "token_player2.gif" << QSize(69, 145) << 4;
    QTest::newRow("pointer as shown on the board") << "pointer.gif" << QSize(137, 177) << 4;
    QTest::newRow("open book as shown") << "open_book.gif" << QSize(313, 177) << 4;
    QTest::newRow("wrong mark as the exit icon") << "wrong_mark.gif" << QSize(35, 29) << 4;
    QTest::newRow("push button as the roaming picture") << "look3_push_button.gif" << QSize(84, 102) << 4;
    QTest::newRow("overlay squeezed down only") << "overlay.gif" << QSize(1600, 451) << 4;
    QTest::newRow("overlay narrowed only") << "overlay.gif" << QSize(799, 900) << 4;
    // Here ten by ten source pixels make one output pixel, so the limit is one step higher.
    QTest::newRow("board at a tenth") << "board.gif" << QSize(160, 90) << 5;
}

// The board pictures are decoded and scaled in one pass by the game's own area filter;
// it must look like Qt's smooth scaling of the whole picture, transparent edges included.
void TestPictures::scaledDecodeLooksLikeQtSmoothScaling()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(int, worstLimit);
    const QImage own = GifDecoder::decodeScaled(resourceBytes(name), size);
    QCOMPARE(own.size(), size);
    QCOMPARE(own.format(), QImage::Format_ARGB32_Premultiplied);
    const QImage qt = decoded(name)
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                          .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double total = 0;
    int worst = 0;
    QPoint worstAt;
    for (int y = 0; y < size.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(own.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(qt.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Premultiplied: no channel above the alpha.
            const int alpha = qAlpha(a[x]);
            // A premultiplied channel above its alpha is not a valid pixel, e.g. red 0x80 with
            // alpha 0x40.
            if (qRed(a[x]) > alpha || qGreen(a[x]) > alpha || qBlue(a[x]) > alpha)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(a[x], 8, 16)));
            // Shifts 0, 8, 16 and 24 take blue, green, red and alpha in turn.
            for (int shift = 0; shift < 32; shift += 8) {
                const int difference = std::abs(int((a[x] >> shift) & 0xff) - int((b[x] >> shift) & 0xff));
                total += difference;
                if (difference > worst) {
                    worst = difference;
                    worstAt = QPoint(x, y);
                }
            }
        }
    }
    // Mean difference per channel over all pixels. It must stay below half a step, and no single
    // channel may differ by more than the row's limit.
    const double mean = total / (4.0 * size.width() * size.height());
    QVERIFY2(mean < 0.5 && worst <= worstLimit, qPrintable(QStringLiteral("mean difference %1, worst %2 at %3,%4")
                                                      .arg(mean).arg(worst).arg(worstAt.x()).arg(worstAt.y())));
}

void TestPictures::whiteDrawingsUseTheOpaqueWhiteEntry_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("white cross of the wrong mark") << "wrong_mark.gif";
    QTest::newRow("white word of the push button") << "look3_push_button.gif";
}

void TestPictures::whiteDrawingsUseTheOpaqueWhiteEntry()
{
    QFETCH(QString, name);
    const GifStructure gif = parseGif(resourceBytes(name));
    const auto indices = decodeIndices(gif);
    QVERIFY(indices.has_value());
    const QImage image = decoded(name);
    int white = 0;
    // Counts the pixels of index 1 and checks that each shows as opaque white; index i maps to
    // column i % width and row i / width.
    for (std::size_t i = 0; i < indices->size(); ++i) {
        if ((*indices)[i] != 1)
            continue;
        ++white;
        QCOMPARE(image.pixel(int(i % std::size_t(image.width())), int(i / std::size_t(image.width()))), qRgba(255, 255, 255, 255));
    }
    // More than 500 such pixels, so the drawing really uses entry 1.
    QVERIFY2(white > 500, qPrintable(QString::number(white)));
}

void TestPictures::transparentShareIsNearItsIntendedShare_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("tolerance");
    // The board pictures' edges are checked exactly below; their shares closely.
    QTest::newRow("board") << "board.gif" << 0.1 << 0.02;
    QTest::newRow("overlay") << "overlay.gif" << 45.0 << 1.0;
    QTest::newRow("stored background A") << "background_a.gif" << 38.0 << 1.0;
    QTest::newRow("stored background B") << "background_b.gif" << 34.0 << 1.0;
    QTest::newRow("stored background C") << "background_c.gif" << 38.0 << 1.0;
    QTest::newRow("first player's token") << "token_player1.gif" << 58.0 << 3.0;
    QTest::newRow("second player's token") << "token_player2.gif" << 61.0 << 3.0;
    QTest::newRow("right mark") << "right_mark.gif" << 51.0 << 3.0;
    QTest::newRow("wrong mark") << "wrong_mark.gif" << 27.0 << 3.0;
    QTest::newRow("pointer") << "pointer.gif" << 46.0 << 3.0;
    QTest::newRow("open book") << "open_book.gif" << 56.0 << 3.0;
    QTest::newRow("look 0, blue balloon") << "look0_blue_balloon.gif" << 34.0 << 3.0;
    QTest::newRow("look 1, red balloon") << "look1_red_balloon.gif" << 33.0 << 3.0;
    QTest::newRow("look 2, sweet") << "look2_sweet.gif" << 67.0 << 3.0;
    QTest::newRow("look 3, push button") << "look3_push_button.gif" << 18.0 << 3.0;
}

void TestPictures::transparentShareIsNearItsIntendedShare()
{
    QFETCH(QString, name);
    QFETCH(double, percent);
    QFETCH(double, tolerance);
    const double share = transparentShare(decoded(name));
    // Passes when the share lies within tolerance of percent, in percentage points.
    QVERIFY2(std::abs(share - percent) <= tolerance, qPrintable(QStringLiteral("%1% transparent").arg(share)));
}

void TestPictures::storedBackgroundsAreClearExactlyBelowTheirScenes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<SceneEdge>>("edges");
    QTest::newRow("A: below row 570, and below 383 in columns 666 to 765")
        << "background_a.gif" << QList<SceneEdge>{{0, 1599, 570}, {666, 765, 383}};
    QTest::newRow("B: below row 583 in columns 0 to 695, below 609 further right")
        << "background_b.gif" << QList<SceneEdge>{{0, 695, 583}, {696, 1599, 609}};
    QTest::newRow("C: below row 581, and below 395 in columns 706 to 893")
        << "background_c.gif" << QList<SceneEdge>{{0, 1599, 581}, {706, 893, 395}};
}

void TestPictures::storedBackgroundsAreClearExactlyBelowTheirScenes()
{
    QFETCH(QString, name);
    QFETCH(QList<SceneEdge>, edges);
    const QImage image = decoded(name);
    for (int x = 0; x < image.width(); ++x) {
        // A column that no edge covers keeps lastRow at the height, so all its pixels must be
        // solid.
        int lastRow = image.height();
        for (const SceneEdge &edge : edges)
            if (x >= edge.firstColumn && x <= edge.lastColumn)
                lastRow = std::min(lastRow, edge.lastRow);
        for (int y = 0; y < image.height(); ++y) {
            const bool clear = qAlpha(image.pixel(x, y)) == 0;
            // A pixel must be clear exactly when its row lies below the scene, so a hole in the
            // scene fails as well as a solid pixel below it.
            if (clear != (y > lastRow))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(clear ? "clear" : "solid")));
        }
    }
}

void TestPictures::overlayIsClearAboveItsArchAndSolidBelowIt()
{
    const QImage image = decoded(QStringLiteral("overlay.gif"));
    // For each column this records the first row that is not fully transparent, or the height if
    // the whole column is clear.
    std::vector<int> firstSolidRow(std::size_t(image.width()), image.height());
    for (int x = 0; x < image.width(); ++x) {
        int y = 0;
        while (y < image.height() && qAlpha(image.pixel(x, y)) == 0)
            ++y;
        firstSolidRow[std::size_t(x)] = y;
        // From that row down, every pixel must be fully opaque, with no half-transparent edge.
        for (; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) != 255)
                QFAIL(qPrintable(QStringLiteral("hole at %1,%2 below the arch").arg(x).arg(y)));
    }
    // Rows 0 to 326 wholly clear, the arch's top near row 330, its ends by row 560 and
    // not above row 530.
    const auto [lowest, highest] = std::minmax_element(firstSolidRow.begin(), firstSolidRow.end());
    // lowest is the smallest first-solid row, the top of the arch.
    QVERIFY2(*lowest >= 327, qPrintable(QStringLiteral("row %1 is not wholly clear").arg(*lowest)));
    QVERIFY2(*lowest <= 340, qPrintable(QString::number(*lowest)));
    QVERIFY2(*highest <= 560, qPrintable(QString::number(*highest)));
    // An arch: high in the middle, low at both edges, rising steadily towards the middle.
    for (int x : {0, 1599})
        QVERIFY2(firstSolidRow[std::size_t(x)] >= 530, qPrintable(QString::number(firstSolidRow[std::size_t(x)])));
    QVERIFY(firstSolidRow[800] <= 340);
    // Left of the middle, each column's first solid row may only rise towards column 800; the
    // right half is checked the same way from its outer edge inward.
    for (int x = 1; x < 800; ++x) {
        QVERIFY(firstSolidRow[std::size_t(x)] <= firstSolidRow[std::size_t(x) - 1]);
        QVERIFY(firstSolidRow[std::size_t(1599 - x)] <= firstSolidRow[std::size_t(1600 - x)]);
    }
}

void TestPictures::boardIsSolidButForPixelsOfItsTopRow()
{
    const QImage image = decoded(QStringLiteral("board.gif"));
    // Columns 80 to 1519 of the top row are clear, where the window's colour shows.
    for (int x = 0; x < image.width(); ++x) {
        const bool clear = qAlpha(image.pixel(x, 0)) == 0;
        // Exactly columns 80 to 1519 of row 0 are clear; every other pixel of the board is fully
        // opaque.
        if (clear != (x >= 80 && x <= 1519))
            QFAIL(qPrintable(QStringLiteral("top row pixel %1 is %2").arg(x).arg(clear ? "clear" : "solid")));
    }
    for (int y = 1; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                QFAIL(qPrintable(QStringLiteral("clear pixel at %1,%2").arg(x).arg(y)));
}

void TestPictures::overlayAndStoredBackgroundTogetherCoverTheBoard_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("A") << "background_a.gif";
    QTest::newRow("B") << "background_b.gif";
    QTest::newRow("C") << "background_c.gif";
}

void TestPictures::overlayAndStoredBackgroundTogetherCoverTheBoard()
{
    QFETCH(QString, name);
    const QImage overlay = decoded(QStringLiteral("overlay.gif"));
    const QImage background = decoded(name);
    // Counts the pixels clear in both pictures, reading the background at the overlay's
    // coordinates since both are 1600 × 900.
    qint64 uncovered = 0;
    for (int y = 0; y < overlay.height(); ++y)
        for (int x = 0; x < overlay.width(); ++x)
            uncovered += qAlpha(overlay.pixel(x, y)) == 0 && qAlpha(background.pixel(x, y)) == 0 ? 1 : 0;
    // Fewer than one pixel in a thousand, which is under 1440 pixels for 1600 × 900.
    QVERIFY2(uncovered < overlay.width() * overlay.height() / 1000, qPrintable(QString::number(uncovered)));
}

void TestPictures::exitBackgroundIsABaselineJfifWithoutSubsampling()
{
    const QByteArray bytes = resourceBytes(QStringLiteral("exit_background.jpg"));
    QVERIFY(bytes.size() > 20);
    // The file starts with the start-of-image marker.
    QCOMPARE(u16BigEndian(bytes, 0), 0xffd8);
    // APP0 right after the start: JFIF 1.01, no unit, 1:1, no thumbnail.
    QCOMPARE(u16BigEndian(bytes, 2), 0xffe0);
    // The APP0 length counts its own two bytes, so 16 covers the 14 bytes from the identifier to
    // the thumbnail size.
    QCOMPARE(u16BigEndian(bytes, 4), 16);
    QCOMPARE(bytes.mid(6, 5), QByteArray("JFIF\0", 5));
    QCOMPARE(int(quint8(bytes[11])), 1);
    QCOMPARE(int(quint8(bytes[12])), 1);
    QCOMPARE(int(quint8(bytes[13])), 0);
    QCOMPARE(u16BigEndian(bytes, 14), 1);
    QCOMPARE(u16BigEndian(bytes, 16), 1);
    QCOMPARE(int(quint8(bytes[18])), 0);
    QCOMPARE(int(quint8(bytes[19])), 0);

    // Walks the marker segments from the end of APP0 to the first frame header. Stopping there
    // keeps the walk out of the entropy-coded data, where segment lengths no longer apply.
    qsizetype at = 20;
    int frameMarker = 0, app0Count = 1;
    QByteArray frame;
    while (at + 4 <= bytes.size() && frameMarker == 0) {
        QCOMPARE(int(quint8(bytes[at])), 0xff);
        const int marker = quint8(bytes[at + 1]);
        const int length = u16BigEndian(bytes, at + 2);
        // SOF markers are 0xC0 to 0xCF except 0xC4, 0xC8 and 0xCC, which are other segments; only
        // 0xC0, baseline, is accepted below.
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            frameMarker = marker;
            frame = bytes.mid(at + 4, length - 2);
        }
        // Counts any further APP0 segments; together with the first one there must be exactly one.
        app0Count += marker == 0xe0 ? 1 : 0;
        // Each length includes its own two bytes but not the marker, so the next segment starts 2
        // + length further on.
        at += 2 + length;
    }
    QCOMPARE(app0Count, 1);
    QCOMPARE(frameMarker, 0xc0);
    // The frame header gives 8-bit precision, height 1200, width 1920 and three components.
    QCOMPARE(int(quint8(frame[0])), 8);
    QCOMPARE(u16BigEndian(frame, 1), 1200);
    QCOMPARE(u16BigEndian(frame, 3), 1920);
    QCOMPARE(int(quint8(frame[5])), 3);
    // Each component takes three bytes: id, sampling, table. 0x11 means one horizontal and one
    // vertical factor, so there is no subsampling.
    for (int c = 0; c < 3; ++c)
        QCOMPARE(int(quint8(frame[6 + 3 * c + 1])), 0x11);
}


// These checks need no window, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
