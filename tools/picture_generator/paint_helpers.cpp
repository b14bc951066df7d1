/*
 * Drawing helpers shared by the pictures: an upright star path, a cleared canvas, antialiasing
 * hints, and two alpha passes. Both passes use the quantiser's cut at alpha 128; one makes each
 * pixel wholly opaque or wholly clear, and the other measures the clear share.
 */
#include "paint_helpers.h"

#include <cmath>

namespace PaintHelpers {

QPainterPath star(QPointF centre, double outer, double inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart alternate between the outer and inner radius, starting
        // straight up. y is subtracted because image y grows downwards, so i = 0 is the top tip at
        // (cx, cy - outer).
        const double angle = M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF p(centre.x() + r * std::cos(angle), centre.y() - r * std::sin(angle));
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void beginAntialiased(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

void hardenAlpha(QImage &image)
{
    // Un-premultiplying first means that forcing alpha to 255 keeps each pixel's true colour
    // rather than its darkened premultiplied value.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qAlpha(line[x]) >= 128 ? (line[x] | 0xff000000u) : 0u;
    }
}

double transparentShare(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::size_t transparent = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            transparent += qAlpha(line[x]) < 128 ? 1 : 0;
    }
    // A zero-size image divides zero by zero.
    return double(transparent) / (double(argb.width()) * argb.height());
}

} // namespace PaintHelpers
