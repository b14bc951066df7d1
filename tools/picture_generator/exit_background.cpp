/*
 * Paints the opaque 1920 x 1200 exit picture as seven rainbow bands. Each band is filled from a
 * wavy upper edge down to the bottom, so the next band covers its lower part, and a faint white
 * line runs just under each edge.
 */
#include "exit_background.h"

#include "paint_helpers.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>

QImage exitBackground()
{
    const int width = 1920, height = 1200;
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintHelpers::beginAntialiased(painter);
    const std::array<QColor, 7> bands{QColor(0xe5, 0x39, 0x35), QColor(0xfb, 0x8c, 0x00), QColor(0xfd, 0xd8, 0x35), QColor(0x43, 0xa0, 0x47),
                                      QColor(0x1e, 0x88, 0xe5), QColor(0x39, 0x49, 0xab), QColor(0x8e, 0x24, 0xaa)};
    // This is about 171.4 pixels per band, so the last band's edge sits near row 1029.
    const double bandHeight = double(height) / double(bands.size());
    // Each band is drawn from its wavy upper edge down to the bottom, the next one over it.
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // The wave moves the edge at most 54 pixels from its base. Lifting the first band by 80
        // keeps its whole edge above row 0, so the top rows of the image get painted too.
        const double base = double(i) * bandHeight - (i == 0 ? 80 : 0);
        QPainterPath band;
        band.moveTo(0, height);
        for (int x = 0; x <= width; x += 8) {
            const double wave = 38 * std::sin(x / 230.0 + double(i) * 0.55) + 16 * std::sin(x / 97.0 + double(i));
            band.lineTo(x, base + wave);
        }
        band.lineTo(width, height);
        band.closeSubpath();
        // The shade runs from 50 pixels above the edge to 50 pixels below where the next band
        // starts.
        QLinearGradient shade(0, base - 50, 0, base + bandHeight + 50);
        shade.setColorAt(0, bands[i].lighter(118));
        shade.setColorAt(1, bands[i].darker(108));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawPath(band);
        painter.setPen(QPen(QColor(255, 255, 255, 70), 6));
        painter.setBrush(Qt::NoBrush);
        QPainterPath crest;
        for (int x = 0; x <= width; x += 8) {
            // This is the same wave as the fill, so the line follows the band's edge 8 pixels
            // lower.
            const double wave = 38 * std::sin(x / 230.0 + double(i) * 0.55) + 16 * std::sin(x / 97.0 + double(i));
            x == 0 ? crest.moveTo(x, base + wave + 8) : crest.lineTo(x, base + wave + 8);
        }
        painter.drawPath(crest);
    }
    painter.end();
    return image;
}
