/*
 * Draws the two player tokens and the pointing fairy on transparent canvases. Bodies are built
 * from paths, limb strokes, boots and swords, and an emoji head is painted over the body. addRim
 * then gives the whole shape one dark outline. Painting order gives depth, so later parts cover
 * earlier ones. The helpers below leave the painter's pen and brush as they set them, which is why
 * the figures often set NoPen again before a fill.
 */
#include "figures.h"

#include "paint_helpers.h"

#include <QLinearGradient>
#include <QPainterPath>

using PaintHelpers::outline;

namespace {

// These are emoji file names in the folder, without .svg; a missing one ends the program inside
// EmojiLibrary.
const QString prince = QStringLiteral("1f934");
const QString ninja = QStringLiteral("1f977");
const QString fairy = QStringLiteral("1f9da-200d-2640-fe0f");

// Round caps let limb ends meet joints and hands without gaps.
void paintLimb(QPainter &painter, QPointF from, QPointF to, double width, const QColor &colour)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
}

void paintBoot(QPainter &painter, QPointF heel, double width, double height, const QColor &colour, bool toRight)
{
    QPainterPath boot;
    const double toe = toRight ? width : -width;
    boot.moveTo(heel.x() - toe * 0.25, heel.y());
    boot.lineTo(heel.x() - toe * 0.25, heel.y() - height);
    boot.lineTo(heel.x() + toe * 0.35, heel.y() - height);
    boot.quadTo(heel.x() + toe * 0.8, heel.y() - height * 0.5, heel.x() + toe * 0.8, heel.y());
    boot.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(boot);
}

// Builds a unit vector from hand to tip and its perpendicular, so the blade can point any way;
// hand and tip must differ or the length is zero. For the first token, hand (164, 254) to tip
// (182, 128) is about 127.3 long, giving along about (0.14, -0.99).
void paintSword(QPainter &painter, QPointF hand, QPointF tip, double width, const QColor &blade, const QColor &hilt)
{
    const QPointF along = (tip - hand) / std::hypot(tip.x() - hand.x(), tip.y() - hand.y());
    const QPointF across(-along.y(), along.x());
    QPainterPath edge;
    const QPointF base = hand + along * width * 1.2;
    edge.moveTo(base + across * width / 2);
    edge.lineTo(tip - along * width + across * width / 2);
    edge.lineTo(tip);
    edge.lineTo(tip - along * width - across * width / 2);
    edge.lineTo(base - across * width / 2);
    edge.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(blade);
    painter.drawPath(edge);
    painter.setPen(QPen(blade.lighter(140), width * 0.25, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(base + along * width, tip - along * width * 1.5);
    // Cross guard and grip.
    painter.setPen(QPen(hilt, width * 0.7, Qt::SolidLine, Qt::RoundCap));
    // The guard spans 2.6 widths across the blade's base. The grip runs from just behind the hand
    // to the base, under the hand disc the callers draw afterwards.
    painter.drawLine(base + across * width * 1.3, base - across * width * 1.3);
    painter.setPen(QPen(hilt.darker(140), width * 0.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(hand - along * width * 0.4, base - along * width * 0.2);
}

} // namespace

namespace Figures {

void addRim(QImage &image, int radius)
{
    // Non-premultiplied ARGB32 lets each pixel be read as a QRgb with its own alpha, whatever
    // format the canvas had.
    image = image.convertToFormat(QImage::Format_ARGB32);
    // Neighbours are read from this unchanged copy, so rim pixels written in this pass do not
    // count as opaque. Without it the rim would spread further than radius pixels.
    const QImage source = image.copy();
    const int w = image.width(), h = image.height();
    const QRgb rim = outline().rgb();
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Pixels at least half opaque belong to the figure and are kept as they are.
            if (qAlpha(line[x]) >= 128)
                continue;
            int strongest = qAlpha(line[x]);
            // The dy search stops early once a fully opaque neighbour is found. The search area is
            // a disc: 29 pixels for radius 3.
            for (int dy = -radius; dy <= radius && strongest < 255; ++dy) {
                const int sy = y + dy;
                if (sy < 0 || sy >= h)
                    continue;
                const auto *other = reinterpret_cast<const QRgb *>(source.constScanLine(sy));
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int sx = x + dx;
                    if (sx < 0 || sx >= w || dx * dx + dy * dy > radius * radius)
                        continue;
                    strongest = std::max(strongest, qAlpha(other[sx]));
                }
            }
            // A mostly transparent pixel within radius of a figure pixel becomes the opaque
            // outline colour, and this also replaces faint antialiased edges. The cost grows with
            // width x height x radius squared.
            if (strongest >= 128)
                line[x] = rim;
        }
    }
}

QImage firstPlayerToken(const EmojiLibrary &emoji)
{
    // Shapes are laid out around x = 101, the middle of the 203-pixel width. The boots' soles lie
    // on the bottom row, so the rim cannot go below them.
    QImage image = PaintHelpers::canvas(203, 446);
    QPainter painter(&image);
    PaintHelpers::beginAntialiased(painter);
    const QColor armour(0x1e, 0x6f, 0xd9), armourLight(0x6c, 0xb4, 0xff), armourDark(0x12, 0x47, 0x9a);
    const QColor gold(0xff, 0xc1, 0x07), cape(0xd3, 0x2f, 0x2f);

    // Cape behind the body.
    QPainterPath capeShape;
    // The cape is drawn first, so the breastplate and legs cover its top and sides.
    capeShape.moveTo(74, 160);
    capeShape.lineTo(129, 160);
    capeShape.lineTo(138, 312);
    capeShape.quadTo(101, 322, 64, 312);
    capeShape.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(cape);
    painter.drawPath(capeShape);

    // Legs in greaves, and brown boots.
    paintLimb(painter, QPointF(89, 300), QPointF(86, 420), 22, armourDark);
    paintLimb(painter, QPointF(114, 300), QPointF(117, 420), 22, armourDark);
    painter.setPen(QPen(armourLight, 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(84, 360), QPointF(84, 395));
    painter.drawLine(QPointF(113, 360), QPointF(113, 395));
    paintBoot(painter, QPointF(86, 446), 28, 28, QColor(0x6d, 0x3b, 0x1f), false);
    paintBoot(painter, QPointF(117, 446), 28, 28, QColor(0x6d, 0x3b, 0x1f), true);

    // Breastplate with a skirt of plates.
    QPainterPath chest;
    chest.moveTo(66, 170);
    chest.quadTo(101, 155, 137, 170);
    chest.lineTo(141, 290);
    chest.quadTo(101, 310, 62, 290);
    chest.closeSubpath();
    QLinearGradient plate(55, 0, 150, 0);
    plate.setColorAt(0, armourLight);
    plate.setColorAt(0.45, armour);
    plate.setColorAt(1, armourDark);
    painter.setBrush(plate);
    painter.drawPath(chest);
    painter.setBrush(gold);
    painter.drawRoundedRect(QRectF(62, 262, 79, 13), 5, 5);
    painter.setBrush(QColor(0xff, 0xec, 0x80));
    painter.drawEllipse(QPointF(101, 269), 9, 9);
    // A gold star on the chest.
    const QPainterPath star = PaintHelpers::star(QPointF(101, 215), 15, 6);
    painter.setBrush(gold);
    painter.drawPath(star);

    // Arms: the left hangs down, the right holds the short sword up.
    paintLimb(painter, QPointF(64, 180), QPointF(48, 258), 18, armour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xdc, 0x5d));
    painter.drawEllipse(QPointF(47, 264), 10, 10);
    paintLimb(painter, QPointF(139, 180), QPointF(162, 246), 18, armour);
    paintSword(painter, QPointF(164, 254), QPointF(182, 128), 12, QColor(0xcf, 0xd8, 0xdc), gold);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xdc, 0x5d));
    painter.drawEllipse(QPointF(164, 254), 10, 10);
    painter.setBrush(armourLight);
    painter.drawEllipse(QPointF(64, 178), 16, 14);
    painter.drawEllipse(QPointF(139, 178), 16, 14);

    // The head, with its crown.
    emoji.paint(painter, prince, QRectF(33, 16, 140, 140));
    painter.end();
    // The painter is ended first, since addRim replaces the image with a converted copy and
    // rewrites its pixels.
    addRim(image, 3);
    return image;
}

QImage secondPlayerToken(const EmojiLibrary &emoji)
{
    // This token has its own larger 334 x 738 canvas, centred on x = 167.
    QImage image = PaintHelpers::canvas(334, 738);
    QPainter painter(&image);
    PaintHelpers::beginAntialiased(painter);
    const QColor suit(0x29, 0x2f, 0x33), suitLight(0x4a, 0x55, 0x5c), belt(0x66, 0x75, 0x7f);
    const QColor blade(0x7f, 0xd8, 0xff), hilt(0x2b, 0x6c, 0xb0);

    // Legs and soft black boots.
    paintLimb(painter, QPointF(146, 470), QPointF(140, 690), 36, suit);
    paintLimb(painter, QPointF(188, 470), QPointF(194, 690), 36, suit);
    paintBoot(painter, QPointF(140, 738), 44, 44, QColor(0x1b, 0x1f, 0x22), false);
    paintBoot(painter, QPointF(194, 738), 44, 44, QColor(0x1b, 0x1f, 0x22), true);

    // Body with a grey sash and belt.
    QPainterPath body;
    body.moveTo(108, 215);
    body.quadTo(167, 200, 226, 215);
    body.lineTo(232, 490);
    body.quadTo(167, 510, 102, 490);
    body.closeSubpath();
    QLinearGradient cloth(102, 0, 232, 0);
    cloth.setColorAt(0, suitLight);
    cloth.setColorAt(0.5, suit);
    cloth.setColorAt(1, QColor(0x1b, 0x1f, 0x22));
    painter.setPen(Qt::NoPen);
    painter.setBrush(cloth);
    painter.drawPath(body);
    painter.setPen(QPen(belt, 16, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(116, 280), QPointF(222, 440));
    painter.setPen(Qt::NoPen);
    painter.setBrush(belt);
    painter.drawRoundedRect(QRectF(104, 430, 126, 22), 8, 8);

    // The left arm hangs down; the right holds the light-blue sword up and out.
    paintLimb(painter, QPointF(112, 285), QPointF(86, 430), 30, suit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xdc, 0x5d));
    painter.drawEllipse(QPointF(84, 440), 16, 16);
    paintLimb(painter, QPointF(222, 285), QPointF(262, 410), 30, suit);
    // Hand (264, 418) to tip (300, 150) points the blade up and a little outward. The hand disc
    // drawn just after, two pixels lower, covers the grip.
    paintSword(painter, QPointF(264, 418), QPointF(300, 150), 20, blade, hilt);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xdc, 0x5d));
    painter.drawEllipse(QPointF(264, 420), 16, 16);

    // The hooded head.
    emoji.paint(painter, ninja, QRectF(50, 0, 234, 234));
    painter.end();
    addRim(image, 4);
    return image;
}

QImage pointer(const EmojiLibrary &emoji)
{
    // Wings, skirt and bodice are drawn first, then the recoloured head over the bodice's top,
    // then the arms, the wand and its star.
    QImage image = PaintHelpers::canvas(400, 593);
    QPainter painter(&image);
    PaintHelpers::beginAntialiased(painter);
    const QColor wing(0xab, 0xdf, 0xff), wingVein(0x55, 0xac, 0xee);
    const QColor dress(0xd7, 0x26, 0x3d), dressLight(0xff, 0x5a, 0x6e), dressDark(0x9b, 0x14, 0x28);

    // Two pairs of wings behind her back.
    const auto wingShape = [&](QPointF root, QPointF tip, double bulge) {
        QPainterPath w;
        w.moveTo(root);
        w.cubicTo(root + QPointF(0, -bulge), tip + QPointF(0, -bulge * 0.5), tip);
        w.cubicTo(tip + QPointF(0, bulge * 0.6), root + QPointF(0, bulge * 0.5), root);
        painter.setPen(QPen(wingVein, 5));
        painter.setBrush(wing);
        painter.drawPath(w);
    };
    wingShape(QPointF(190, 250), QPointF(20, 140), 90);
    wingShape(QPointF(190, 270), QPointF(40, 360), 60);
    wingShape(QPointF(210, 250), QPointF(380, 140), 90);
    wingShape(QPointF(210, 270), QPointF(360, 360), 60);

    // The long dress, a bell from the waist to the ground.
    QPainterPath skirt;
    skirt.moveTo(168, 300);
    skirt.lineTo(232, 300);
    // The bell flares from the 64-pixel waist to a hem that sags to about row 592. The last curve
    // returns to the start, closing the shape.
    skirt.cubicTo(260, 420, 320, 520, 330, 585);
    skirt.quadTo(200, 600, 70, 585);
    skirt.cubicTo(80, 520, 140, 420, 168, 300);
    QLinearGradient folds(70, 0, 330, 0);
    folds.setColorAt(0, dressLight);
    folds.setColorAt(0.5, dress);
    folds.setColorAt(1, dressDark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(folds);
    painter.drawPath(skirt);
    painter.setPen(QPen(QColor(0xff, 0xd5, 0x4f), 7));
    painter.drawLine(QPointF(160, 308), QPointF(240, 308));
    painter.setPen(QPen(dressDark, 4));
    // The fold lines start close together at x 190, 200 and 210 and fan out to 150, 200 and 250 at
    // the hem.
    for (double x : {150.0, 200.0, 250.0})
        painter.drawLine(QPointF(200 + (x - 200) * 0.2, 330), QPointF(x, 580));
    // Bodice.
    painter.setPen(Qt::NoPen);
    painter.setBrush(dress);
    painter.drawRoundedRect(QRectF(160, 225, 80, 85), 20, 20);

    // The head, the left arm at her side and the right arm pointing with the wand.
    emoji.paint(painter, fairy, QRectF(95, 20, 210, 210),
                {{QStringLiteral("#77B255"), dress.name()}, {QStringLiteral("#ABDFFF"), wing.name()}});
    paintLimb(painter, QPointF(172, 245), QPointF(140, 330), 20, QColor(0xff, 0xdc, 0x5d));
    paintLimb(painter, QPointF(232, 245), QPointF(300, 270), 20, QColor(0xff, 0xdc, 0x5d));
    // The wand runs from the right arm's end at (300, 270) up to (362, 240), and the star is
    // centred just past it.
    painter.setPen(QPen(QColor(0x8d, 0x5a, 0x2b), 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(300, 272), QPointF(362, 240));
    const QPainterPath star = PaintHelpers::star(QPointF(366, 236), 30, 13);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xd7, 0x00));
    painter.drawPath(star);
    painter.end();
    addRim(image, 3);
    return image;
}

} // namespace Figures
