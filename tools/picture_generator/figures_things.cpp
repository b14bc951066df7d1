/*
 * Draws the pictures that are not characters: marks for right and wrong answers, the rainbow book
 * and its icon, balloons, a sweet and a push button with a word. Most functions take a canvas from
 * PaintHelpers, paint with antialiasing, end the painter and return the image. openBook alone gets
 * addRim's outline, and icon reuses openBook by scaling it into a square.
 */
#include "figures.h"

#include "paint_helpers.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>


namespace Figures {

QImage rightMark()
{
    // Every stroke must fit the 299 x 231 canvas. The 98-pixel rim stroke reaches 49 each side of
    // the path, so its extremes land at x 7 to 295 and y 3 to 229.
    QImage image = PaintHelpers::canvas(299, 231);
    QPainter painter(&image);
    PaintHelpers::beginAntialiased(painter);
    QPainterPath tick;
    tick.moveTo(56, 122);
    tick.lineTo(120, 180);
    tick.lineTo(246, 52);
    // A thick dark rim, a green stroke and a light stripe along it.
    painter.setPen(QPen(QColor(0x1b, 0x5e, 0x20), 98, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    QLinearGradient green(0, 20, 0, 220);
    green.setColorAt(0, QColor(0x7c, 0xe0, 0x5a));
    green.setColorAt(1, QColor(0x2e, 0x9e, 0x36));
    // The green stroke is 20 pixels narrower than the rim stroke on the same path, leaving a
    // 10-pixel dark edge on each side.
    painter.setPen(QPen(QBrush(green), 78, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    painter.setPen(QPen(QColor(0xc5, 0xf5, 0xb0), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath shine;
    shine.moveTo(60, 112);
    shine.lineTo(114, 160);
    painter.drawPath(shine);
    painter.end();
    return image;
}

QImage wrongMark()
{
    QImage image = PaintHelpers::canvas(226, 239);
    QPainter painter(&image);
    PaintHelpers::beginAntialiased(painter);
    // The 8-pixel margin leaves room for the half of the 8-pixel outline pen that lies outside the
    // disc's edge.
    const QRectF disc(8, 8, 210, 223);
    QRadialGradient red(disc.center() - QPointF(30, 40), 160);
    red.setColorAt(0, QColor(0xff, 0x6b, 0x6b));
    red.setColorAt(1, QColor(0xc6, 0x28, 0x28));
    painter.setPen(QPen(QColor(0x7f, 0x10, 0x10), 8));
    painter.setBrush(red);
    painter.drawEllipse(disc);
    // The white cross, in the palette's opaque white.
    painter.setPen(QPen(QColor(0xff, 0xff, 0xff), 36, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = disc.center();
    // Arms of 58 plus the 18-pixel round caps reach about 76 from the centre, well inside the
    // disc's half-width of 105.
    const double arm = 58;
    painter.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
    painter.drawLine(c + QPointF(arm, -arm), c + QPointF(-arm, arm));
    painter.end();
    return image;
}

QImage openBook()
{
    QImage image = PaintHelpers::canvas(375, 250);
    QPainter painter(&image);
    PaintHelpers::beginAntialiased(painter);
    const std::array<QColor, 7> rainbow{QColor(0xe5, 0x39, 0x35), QColor(0xfb, 0x8c, 0x00), QColor(0xfd, 0xd8, 0x35), QColor(0x43, 0xa0, 0x47),
                                        QColor(0x1e, 0x88, 0xe5), QColor(0x39, 0x49, 0xab), QColor(0x8e, 0x24, 0xaa)};
    // The spine is the canvas's middle column, 375 / 2, and the pages and fan are placed relative
    // to it.
    const QPointF spine(187.5, 212);

    // The cover, a little wider than the pages lying open on it.
    QPainterPath cover;
    cover.moveTo(spine + QPointF(0, 30));
    cover.quadTo(QPointF(110, 205), QPointF(12, 228));
    cover.lineTo(QPointF(18, 196));
    cover.lineTo(QPointF(357, 196));
    cover.lineTo(QPointF(363, 228));
    cover.quadTo(QPointF(265, 205), spine + QPointF(0, 30));
    painter.setPen(QPen(QColor(0x4e, 0x2a, 0x14), 3));
    painter.setBrush(QColor(0x8d, 0x4b, 0x25));
    painter.drawPath(cover);

    // The two pages lying open, with lines of writing.
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(spine + QPointF(0, 14));
        page.quadTo(spine + QPointF(side * 80, -12), QPointF(187.5 + side * 170, 214));
        page.lineTo(QPointF(187.5 + side * 164, 186));
        page.quadTo(spine + QPointF(side * 80, -40), spine + QPointF(0, -10));
        page.closeSubpath();
        painter.setPen(QPen(QColor(0xc9, 0xb2, 0x80), 2));
        painter.setBrush(QColor(0xff, 0xf8, 0xe1));
        painter.drawPath(page);
    }

    // Pages turning in a fan, one for each colour of the rainbow.
    const double length = 150;
    for (std::size_t i = 0; i < rainbow.size(); ++i) {
        // Angles step from 160 down to 20 degrees in six steps of about 23.3. The fourth page (i =
        // 3) stands at 90 degrees, so its tip lands at (187.5, 54.5).
        const double angle = (160.0 - double(i) * (140.0 / double(rainbow.size() - 1))) * M_PI / 180;
        const QPointF tip = spine + QPointF(std::cos(angle) * length, -std::sin(angle) * length * 1.05);
        const QPointF across(-std::sin(angle) * 19, -std::cos(angle) * 19);
        QPainterPath page;
        page.moveTo(spine + QPointF(0, -6));
        page.cubicTo(spine + (tip - spine) * 0.4 + across * 1.3, tip + across * 1.1, tip + across * 0.6);
        page.lineTo(tip - across * 0.9);
        page.cubicTo(tip - across * 1.2, spine + (tip - spine) * 0.5 - across * 0.8, spine + QPointF(0, -6));
        painter.setPen(QPen(rainbow[i].darker(150), 2));
        painter.setBrush(rainbow[i]);
        painter.drawPath(page);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xd7, 0x00));
    // The star covers the point where all seven fan pages meet at the spine.
    painter.drawPath(PaintHelpers::star(spine + QPointF(0, -6), 14, 6));
    painter.end();
    addRim(image, 3);
    return image;
}

QImage balloon(const QColor &colour, int width, int height)
{
    QImage image = PaintHelpers::canvas(width, height);
    QPainter painter(&image);
    PaintHelpers::beginAntialiased(painter);
    // The body takes the top 83% of the height. With height 200, bodyHeight is 166, the ellipse
    // ends at row 169, and the string runs from row 174 to 198.
    const double bodyHeight = height * 0.83;
    const QRectF body(3, 3, width - 6, bodyHeight);
    // The string below the knot.
    QPainterPath string;
    string.moveTo(width / 2.0, bodyHeight + 8);
    string.cubicTo(width / 2.0 - 12, bodyHeight + 20, width / 2.0 + 12, height - 18, width / 2.0 - 4, height - 2);
    painter.setPen(QPen(QColor(0x5d, 0x40, 0x37), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(string);

    QRadialGradient shade(body.center() - QPointF(width * 0.18, bodyHeight * 0.2), width * 0.75);
    shade.setColorAt(0, colour.lighter(150));
    shade.setColorAt(0.6, colour);
    shade.setColorAt(1, colour.darker(150));
    painter.setPen(QPen(colour.darker(230), 3));
    painter.setBrush(shade);
    painter.drawEllipse(body);
    // The knot's tip at bodyHeight + 1 lies inside the ellipse, whose bottom is at bodyHeight + 3,
    // so knot and body join without a gap.
    QPainterPath knot;
    knot.moveTo(width / 2.0 - 9, bodyHeight + 12);
    knot.lineTo(width / 2.0 + 9, bodyHeight + 12);
    knot.lineTo(width / 2.0, bodyHeight + 1);
    knot.closeSubpath();
    painter.setBrush(colour.darker(130));
    painter.drawPath(knot);
    // The shine that makes it a balloon.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xff, 0xff));
    painter.save();
    painter.translate(width * 0.3, bodyHeight * 0.28);
    painter.rotate(-30);
    // The shine is an ellipse 14% of the width wide and 26% of the body height tall. It is centred
    // at 30% of the width and 28% of the body height and tilted 30 degrees.
    painter.drawEllipse(QRectF(-width * 0.07, -bodyHeight * 0.13, width * 0.14, bodyHeight * 0.26));
    painter.restore();
    painter.end();
    return image;
}

QImage sweet()
{
    QImage image = PaintHelpers::canvas(297, 222);
    QPainter painter(&image);
    PaintHelpers::beginAntialiased(painter);
    const QColor red(0xe5, 0x39, 0x35), yellow(0xff, 0xd5, 0x4f);
    const QPointF centre(148.5, 111);
    // Twisted wrapper ends on both sides.
    for (int side : {-1, 1}) {
        QPainterPath end;
        end.moveTo(centre + QPointF(side * 60, -12));
        end.lineTo(centre + QPointF(side * 140, -52));
        end.quadTo(centre + QPointF(side * 120, 0), centre + QPointF(side * 140, 52));
        end.lineTo(centre + QPointF(side * 60, 12));
        end.closeSubpath();
        painter.setPen(QPen(red.darker(170), 3));
        painter.setBrush(yellow);
        painter.drawPath(end);
        painter.setPen(QPen(red, 6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre + QPointF(side * 85, -22), centre + QPointF(side * 120, -38));
        painter.drawLine(centre + QPointF(side * 85, 22), centre + QPointF(side * 120, 38));
    }
    // The sweet itself, in diagonal red and yellow stripes.
    const QRectF body(centre.x() - 72, centre.y() - 50, 144, 100);
    QPainterPath oval;
    oval.addEllipse(body);
    painter.save();
    // Clipping to the oval keeps the stripes and the gloss inside the sweet's outline.
    painter.setClipPath(oval);
    painter.fillRect(body, yellow);
    painter.setPen(QPen(red, 18));
    // Each line rises 110 to the right across the body's height. Starting 120 left of the body
    // lets stripes reach its lower-left part; x runs from -43.5 in steps of 38 while below 240.5.
    for (double x = body.left() - 120; x < body.right() + 20; x += 38)
        painter.drawLine(QPointF(x, body.bottom()), QPointF(x + 110, body.top()));
    QRadialGradient gloss(body.center() - QPointF(30, 25), 110);
    gloss.setColorAt(0, QColor(255, 255, 255, 80));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(body, gloss);
    // The clip is lifted before the outline, so its full 4-pixel width shows rather than only the
    // inner half.
    painter.restore();
    painter.setPen(QPen(red.darker(170), 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(body);
    painter.end();
    return image;
}

QImage pushButton(const QString &fontFamily)
{
    QImage image = PaintHelpers::canvas(400, 349);
    QPainter painter(&image);
    PaintHelpers::beginAntialiased(painter);
    // A round yellow housing with the big red button in it.
    const QRectF housing(2, 2, 396, 345);
    painter.setPen(QPen(QColor(0x5d, 0x40, 0x37), 6));
    QLinearGradient metal(0, 0, 0, 349);
    metal.setColorAt(0, QColor(0xff, 0xe0, 0x82));
    metal.setColorAt(1, QColor(0xf5, 0x9e, 0x0b));
    painter.setBrush(metal);
    painter.drawRoundedRect(housing, 172, 172);
    const QRectF button(40, 28, 320, 293);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8e, 0x0e, 0x0e));
    // A dark copy of the button, 10 pixels lower and drawn first, shows as its lower side.
    painter.drawEllipse(button.translated(0, 10));
    QRadialGradient red(button.center() - QPointF(60, 70), 250);
    red.setColorAt(0, QColor(0xff, 0x6f, 0x61));
    red.setColorAt(0.6, QColor(0xe5, 0x1c, 0x23));
    red.setColorAt(1, QColor(0xb7, 0x10, 0x10));
    painter.setBrush(red);
    painter.drawEllipse(button);
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawEllipse(QRectF(95, 48, 150, 50));

    // The word, in white capitals.
    QFont font(fontFamily);
    font.setBold(true);
    font.setPixelSize(82);
    painter.setFont(font);
    const QString word = QStringLiteral("ХВАНИ");
    const QFontMetricsF metrics(font);
    // The word is squeezed horizontally only when it is wider than 270 pixels at the 82-pixel
    // size. For example, an advance of 360 gives scale 0.75, while the height stays the same.
    const double scale = std::min(1.0, 270 / metrics.horizontalAdvance(word));
    // After the translate, the 400 x 110 text box is centred on the origin, so scaling about it
    // keeps the word centred on the button.
    painter.translate(button.center());
    painter.scale(scale, 1);
    painter.setPen(QColor(0x7f, 0x00, 0x00));
    // A dark red copy, 3 pixels right and 4 down, goes first as a shadow under the white word.
    painter.drawText(QRectF(-200, -55 + 4, 400, 110).translated(3, 0), Qt::AlignCenter, word);
    painter.setPen(QColor(0xff, 0xff, 0xff));
    painter.drawText(QRectF(-200, -55, 400, 110), Qt::AlignCenter, word);
    painter.end();
    return image;
}

} // namespace Figures

// Scales openBook's 375 x 250 picture into a clear size x size square, keeping its shape, and
// centres it. For size 256 the book becomes about 256 x 171 and starts at row 42.
QImage Figures::icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QImage book = openBook().scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&image);
    painter.drawImage((size - book.width()) / 2, (size - book.height()) / 2, book);
    return image;
}
