/*
 * Takes pictures of a window in two ways, as the screen's grab of its backing store and as a fresh
 * render, and compares two pictures pixel by pixel. difference turns both into 32-bit pixels and
 * skips identical rows with a byte compare. It counts the pixels whose largest channel gap exceeds
 * the tolerance. On any such pixel it saves the two pictures with a red-on-grey map and returns a
 * report naming the files.
 */
#include "support/screen_comparison.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// 32 bits a pixel, colour in the low 24: every picture of a window is opaque, so its
// premultiplied and plain forms hold the same numbers. Others are converted.
QImage comparable(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    default:
        return image.convertToFormat(QImage::Format_RGB32);
    }
}

int channelDifference(QRgb a, QRgb b)
{
    // The alpha byte is ignored. Otherwise the result is the largest gap over red, green and blue,
    // so 0x102030 against 0x122A30 gives max(2, 10, 0) = 10.
    if (((a ^ b) & 0xFFFFFF) == 0)
        return 0;
    return std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)) });
}

// Saves the three pictures beside the test and returns where they went.
QString save(const QImage &expected, const QImage &shown, const QImage &map, const QString &what)
{
    QDir folder(QDir::current().filePath(QStringLiteral("screen-differences")));
    folder.mkpath(QStringLiteral("."));
    QString stem = what;
    // Each run of anything but ASCII letters and digits becomes one dash, so "after move, main
    // window as flushed" becomes "after-move-main-window-as-flushed". The stem is then cut to 80
    // characters and prefixed with the application name.
    stem.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    stem = QStringLiteral("%1-%2").arg(QCoreApplication::applicationName(), stem.left(80));
    expected.save(folder.filePath(stem + QStringLiteral("-expected.png")));
    shown.save(folder.filePath(stem + QStringLiteral("-shown.png")));
    map.save(folder.filePath(stem + QStringLiteral("-difference.png")));
    // The returned path names all three files with one brace pattern.
    return folder.filePath(stem + QStringLiteral("-{expected,shown,difference}.png"));
}

} // namespace

namespace ScreenComparison {

QImage flushed(QWidget *window)
{
    QScreen *screen = window->screen();
    // Without a screen the picture is null, which difference reports as a size mismatch against
    // any non-empty window picture.
    return screen ? screen->grabWindow(window->winId()).toImage() : QImage();
}

QImage repainted(QWidget *window)
{
    // Painted into one kept picture for each size: a fresh one for every check would
    // cost more than the painting.
    static QHash<QPair<int, int>, QImage> kept;
    // Keyed by width and height; the image is made only the first time a size is seen.
    QImage &image = kept[{ window->width(), window->height() }];
    if (image.isNull())
        image = QImage(window->size(), QImage::Format_RGB32);
    window->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

QString difference(const QImage &expectedImage, const QImage &shownImage, int tolerance, const QString &what)
{
    if (expectedImage.size() != shownImage.size()) {
        return QStringLiteral("%1: the picture is %2 x %3, expected %4 x %5")
            .arg(what)
            .arg(shownImage.width())
            .arg(shownImage.height())
            .arg(expectedImage.width())
            .arg(expectedImage.height());
    }
    const QImage expected = comparable(expectedImage);
    const QImage shown = comparable(shownImage);
    int differing = 0;
    int worst = 0;
    QRect where;
    const auto rowBytes = std::size_t(expected.width()) * sizeof(QRgb);
    for (int y = 0; y < expected.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        // Rows equal byte for byte, alpha included, are skipped. A row that differs only in alpha
        // falls through and counts nothing, because channelDifference ignores alpha.
        if (std::memcmp(a, b, rowBytes) == 0)
            continue;
        for (int x = 0; x < expected.width(); ++x) {
            const int d = channelDifference(a[x], b[x]);
            if (d <= tolerance)
                continue;
            // where grows to the bounding box of every counted pixel, which gives the x and y
            // ranges in the report.
            ++differing;
            worst = std::max(worst, d);
            where |= QRect(x, y, 1, 1);
        }
    }
    // With nothing over the tolerance, the result is empty and no files are written.
    if (differing == 0)
        return {};

    // Differences in red on a faint copy of what was expected.
    QImage map(expected.size(), QImage::Format_RGB32);
    for (int y = 0; y < expected.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(map.scanLine(y));
        for (int x = 0; x < expected.width(); ++x) {
            // The faint copy maps grey 0..255 to 192..255, so black becomes 192 and white 255.
            const int grey = 192 + qGray(a[x]) / 4;
            out[x] = channelDifference(a[x], b[x]) > tolerance ? qRgb(255, 0, 0) : qRgb(grey, grey, grey);
        }
    }
    return QStringLiteral("%1: %2 pixels differ by more than %3 in a colour channel, at most by %4, within x %5..%6, "
                          "y %7..%8; saved as %9")
        .arg(what)
        .arg(differing)
        .arg(tolerance)
        .arg(worst)
        .arg(where.left())
        .arg(where.right())
        .arg(where.top())
        .arg(where.bottom())
        .arg(save(expected, shown, map, what));
}

} // namespace ScreenComparison
