/*
 * Paints four full-board background scenes, each by laying shapes back to front onto one canvas,
 * so anything drawn later covers what came before. Each scene function calls begin() to create the
 * canvas and attach the painter, then stacks the layers: sky gradient, sun and clouds, rolling
 * hills, ground, and finally props. The anonymous-namespace helpers draw the shared parts and take
 * positions in canvas pixels. Ready-made pictures come from the EmojiLibrary, looked up by the
 * string keys defined below, and a Dice object supplies the scattered positions, sizes and angles.
 * Every scene ends the painter before it returns the image.
 */
#include "scenes.h"

#include "board_geometry.h"
#include "paint_helpers.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

using BoardGeometry::pictureHeight;
using BoardGeometry::pictureWidth;
using PaintHelpers::Dice;

namespace {

// Keys handed to EmojiLibrary::paint to choose which picture is drawn into a rectangle.
const QString castle = QStringLiteral("1f3f0");
const QString roundTree = QStringLiteral("1f333");
const QString pineTree = QStringLiteral("1f332");
const QString mapleLeaf = QStringLiteral("1f341");
const QString fallenLeaves = QStringLiteral("1f342");

void paintSky(QPainter &painter, const QColor &top, const QColor &horizon, double horizonRow)
{
    // The gradient runs only from row 0 to horizonRow, while the fill covers the whole canvas, so
    // every row below the horizon keeps the horizon colour.
    QLinearGradient sky(0, 0, 0, horizonRow);
    sky.setColorAt(0, top);
    sky.setColorAt(1, horizon);
    painter.fillRect(QRectF(0, 0, pictureWidth, pictureHeight), sky);
}

void paintSun(QPainter &painter, QPointF centre, double radius)
{
    // The halo reaches 2.2 radii and fades from alpha 200 to fully transparent; with radius 48 it
    // spans 105.6 pixels around the centre.
    QRadialGradient halo(centre, radius * 2.2);
    halo.setColorAt(0, QColor(255, 245, 180, 200));
    halo.setColorAt(1, QColor(255, 245, 180, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(centre, radius * 2.2, radius * 2.2);
    painter.setBrush(QColor(0xff, 0xd9, 0x3d));
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(QColor(0xff, 0xec, 0x80));
    // A smaller, paler disc shifted a quarter radius up and left gives the sun a highlight.
    painter.drawEllipse(centre - QPointF(radius * 0.25, radius * 0.25), radius * 0.55, radius * 0.55);
}

void paintCloud(QPainter &painter, QPointF at, double size)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xff, 0xff));
    // Each puff is {dx, dy, radius} in units of size, and is drawn 0.8 times as tall as it is
    // wide. With size 110 the first puff is 55 by 44.
    const std::array<std::array<double, 3>, 5> puffs{{{0, 0, 0.5}, {0.45, -0.2, 0.55}, {0.9, 0.05, 0.45}, {0.3, 0.2, 0.45}, {0.7, 0.22, 0.42}}};
    for (const auto &puff : puffs)
        painter.drawEllipse(at + QPointF(puff[0] * size, puff[1] * size), puff[2] * size, puff[2] * size * 0.8);
    painter.setBrush(QColor(0xe3, 0xf0, 0xfa));
    // A flat, pale blue ellipse across the lower part shades the cloud's underside.
    painter.drawEllipse(at + QPointF(0.45 * size, 0.32 * size), 0.6 * size, 0.16 * size);
}

// A rolling band of land whose top follows a few gentle waves.
void paintHills(QPainter &painter, double baseRow, double height, const QColor &near, const QColor &far, double phase)
{
    QPainterPath land;
    land.moveTo(0, pictureHeight);
    for (int x = 0; x <= pictureWidth; x += 10) {
        // The two sines add to a value between -0.85 and 0.85, so the crest stays between 0.075
        // and 0.925 of height above baseRow. With baseRow 300 and height 70 the crest lies between
        // rows 235.25 and 294.75.
        const double wave = std::sin(x / 260.0 + phase) * 0.6 + std::sin(x / 97.0 + phase * 2) * 0.25;
        land.lineTo(x, baseRow - height * (0.5 + 0.5 * wave));
    }
    // Dropping to the bottom corner and closing the path fills the band down to the canvas bottom,
    // even when pictureWidth is not a multiple of 10.
    land.lineTo(pictureWidth, pictureHeight);
    land.closeSubpath();
    // The far colour sits at the tallest possible crest and the near colour 120 rows below
    // baseRow, so the land darkens or lightens toward the viewer.
    QLinearGradient shade(0, baseRow - height, 0, baseRow + 120);
    shade.setColorAt(0, far);
    shade.setColorAt(1, near);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(land);
}

// A broad tree whose crown is a cluster of round clumps of leaves in autumn colours.
void paintAutumnTree(QPainter &painter, QPointF foot, double size, const QColor &leaves, Dice &dice)
{
    const QColor bark(0x6d, 0x3b, 0x1f);
    QPainterPath trunk;
    // The trunk outline forks into two branch tips, one at (-0.16, -0.55) and one at (0.12, -0.6)
    // times size, before closing back at the foot.
    trunk.moveTo(foot + QPointF(-size * 0.07, 0));
    trunk.quadTo(foot + QPointF(-size * 0.03, -size * 0.3), foot + QPointF(-size * 0.16, -size * 0.55));
    trunk.lineTo(foot + QPointF(-size * 0.1, -size * 0.58));
    trunk.quadTo(foot + QPointF(0, -size * 0.45), foot + QPointF(size * 0.12, -size * 0.6));
    trunk.lineTo(foot + QPointF(size * 0.16, -size * 0.56));
    trunk.quadTo(foot + QPointF(size * 0.04, -size * 0.3), foot + QPointF(size * 0.07, 0));
    trunk.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(bark);
    painter.drawPath(trunk);

    // The crown centre sits 0.68 of size above the foot, which is 81.6 pixels for a tree of size
    // 120.
    const QPointF crown = foot + QPointF(0, -size * 0.68);
    // Each clump is {dx, dy, radius} in units of size. The clumps are drawn in this order, so
    // later ones overlap earlier ones.
    const std::array<std::array<double, 3>, 8> clumps{{{-0.28, 0.08, 0.22}, {0.28, 0.08, 0.22}, {-0.15, -0.15, 0.25}, {0.16, -0.16, 0.25},
                                                      {0, 0.1, 0.26}, {0, -0.3, 0.2}, {-0.36, -0.08, 0.16}, {0.36, -0.08, 0.16}}};
    for (const auto &clump : clumps) {
        const QPointF centre = crown + QPointF(clump[0] * size, clump[1] * size);
        const double r = clump[2] * size;
        // Placing the gradient focus up and to the left of the clump's centre makes the light seem
        // to come from the upper left.
        QRadialGradient shade(centre - QPointF(r * 0.35, r * 0.4), r * 1.3);
        shade.setColorAt(0, leaves.lighter(135));
        shade.setColorAt(1, leaves.darker(125));
        painter.setBrush(shade);
        painter.drawEllipse(centre, r, r);
    }
    // A few single leaves of the neighbouring colours on the crown.
    for (int i = 0; i < 14; ++i) {
        const QPointF at = crown + QPointF(dice.between(-0.4, 0.4) * size, dice.between(-0.42, 0.25) * size);
        painter.setBrush(i % 2 ? leaves.lighter(150) : leaves.darker(150));
        // save/restore keeps each leaf's translate and rotate from carrying over to the next leaf
        // or back to the caller.
        painter.save();
        painter.translate(at);
        painter.rotate(dice.between(0, 180));
        painter.drawEllipse(QRectF(-size * 0.03, -size * 0.015, size * 0.06, size * 0.03));
        painter.restore();
    }
}

void paintTree(QPainter &painter, const EmojiLibrary &emoji, QPointF foot, double size)
{
    // foot is the bottom centre of a square whose side is size.
    emoji.paint(painter, roundTree, QRectF(foot.x() - size / 2, foot.y() - size, size, size));
}

void paintLeaf(QPainter &painter, const EmojiLibrary &emoji, QPointF centre, double size, double angle, bool maple)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    // The picture is centred on the origin after the translate, so it turns about its own centre;
    // maple chooses between the two leaf pictures.
    emoji.paint(painter, maple ? mapleLeaf : fallenLeaves, QRectF(-size / 2, -size / 2, size, size));
    painter.restore();
}

QImage begin(QPainter &painter, QImage &image)
{
    // The image has to be assigned before painter.begin, because the painter attaches to this
    // object. Callers ignore the returned copy and paint through their own image.
    image = PaintHelpers::canvas(pictureWidth, pictureHeight);
    painter.begin(&image);
    PaintHelpers::beginAntialiased(painter);
    return image;
}

} // namespace

namespace Scenes {

QImage autumnPark(const EmojiLibrary &emoji)
{
    QImage image;
    QPainter painter;
    begin(painter, image);
    paintSky(painter, QColor(0x6e, 0xc1, 0xf0), QColor(0xff, 0xe7, 0xb5), 330);
    paintSun(painter, QPointF(1440, 95), 48);
    paintCloud(painter, QPointF(180, 70), 110);
    paintCloud(painter, QPointF(900, 50), 80);
    paintCloud(painter, QPointF(1180, 150), 70);
    paintHills(painter, 300, 70, QColor(0xd9, 0x8c, 0x3a), QColor(0xe8, 0xb0, 0x6a), 0.4);
    paintHills(painter, 345, 50, QColor(0x9c, 0xb8, 0x3c), QColor(0xc6, 0xc8, 0x5a), 2.1);

    // Lawn and a sandy path that winds into the park.
    QLinearGradient lawn(0, 330, 0, pictureHeight);
    lawn.setColorAt(0, QColor(0xb5, 0xc9, 0x4c));
    lawn.setColorAt(1, QColor(0x7c, 0xa3, 0x32));
    painter.setPen(Qt::NoPen);
    painter.setBrush(lawn);
    // The rectangle is taller than what remains below row 360 and is clipped at the canvas edge.
    // The gradient starts at 330, so its top is already partly blended.
    painter.drawRect(QRectF(0, 360, pictureWidth, pictureHeight));
    QPainterPath path;
    path.moveTo(380, pictureHeight);
    // The two cubic edges run from the bottom (x 380 and 560) up to a narrow end at row 380, where
    // the lineTo joins them.
    path.cubicTo(420, 620, 250, 480, 520, 380);
    path.lineTo(560, 380);
    path.cubicTo(330, 480, 560, 640, 560, pictureHeight);
    path.closeSubpath();
    painter.setBrush(QColor(0xe9, 0xcf, 0x9a));
    painter.drawPath(path);

    // Trees in their autumn colours: far ones first.
    const std::array<QColor, 4> crowns{QColor(0xf4, 0x8c, 0x06), QColor(0xe0, 0x3c, 0x31), QColor(0xfb, 0xc0, 0x2d), QColor(0xc7, 0x6b, 0x29)};
    // Each tree is {footX, footY, size}. Crown colours cycle through the four crowns by index, so
    // tree 5 takes the second colour. The last tree's foot at x = -30 lets it run off the left
    // edge.
    const std::array<std::array<double, 3>, 14> trees{{{470, 360, 120}, {590, 350, 100}, {1010, 350, 110}, {1120, 360, 130},
                                                       {1250, 370, 120}, {330, 380, 150}, {880, 345, 90}, {700, 345, 95},
                                                       {1480, 420, 230}, {1340, 420, 170}, {60, 440, 240}, {210, 430, 190},
                                                       {1580, 480, 200}, {-30, 520, 210}}};
    Dice dice(11);
    // The same dice serve the trees and then the falling leaves below, so changing how many draws
    // a tree makes shifts every leaf after it.
    for (std::size_t i = 0; i < trees.size(); ++i)
        paintAutumnTree(painter, QPointF(trees[i][0], trees[i][1]), trees[i][2], crowns[i % crowns.size()], dice);

    // Leaves in the air and on the lawn.
    for (int i = 0; i < 26; ++i) {
        const double x = dice.between(20, pictureWidth - 20);
        const double y = dice.between(30, 520);
        // Each leaf is 22 to 40 pixels wide and tilted up to 60 degrees either way, and it is a
        // maple leaf when below(2) gives 0.
        paintLeaf(painter, emoji, QPointF(x, y), dice.between(22, 40), dice.between(-60, 60), dice.below(2) == 0);
    }
    painter.end();
    return image;
}

QImage castleOnHill(const EmojiLibrary &emoji)
{
    QImage image;
    QPainter painter;
    begin(painter, image);
    paintSky(painter, QColor(0x4f, 0xb3, 0xf0), QColor(0xd6, 0xf0, 0xff), 360);
    paintSun(painter, QPointF(190, 90), 50);
    paintCloud(painter, QPointF(520, 60), 100);
    paintCloud(painter, QPointF(1360, 80), 90);
    paintHills(painter, 330, 60, QColor(0x8b, 0xc3, 0x4a), QColor(0xa5, 0xd6, 0x7a), 1.3);

    // Fields in stripes of wheat and green.
    const std::array<QColor, 4> fields{QColor(0xf9, 0xd7, 0x5e), QColor(0x9c, 0xcc, 0x65), QColor(0xe6, 0xb8, 0x4a), QColor(0x7c, 0xb3, 0x42)};
    for (int i = 0; i < 8; ++i) {
        QPainterPath field;
        // The stripes start 40 rows apart but are 45 rows tall at the edges, so each one overlaps
        // the one before it. Rows run from 330 for i = 0 to 610 for i = 7.
        const double y = 330 + i * 40;
        field.moveTo(0, y);
        field.cubicTo(500, y - 30, 1100, y + 30, pictureWidth, y - 10);
        field.lineTo(pictureWidth, y + 45);
        field.cubicTo(1100, y + 75, 500, y + 15, 0, y + 45);
        field.closeSubpath();
        painter.setPen(Qt::NoPen);
        // The colours cycle every four stripes.
        painter.setBrush(fields[std::size_t(i) % fields.size()]);
        painter.drawPath(field);
    }

    // The hill with the castle, and a river winding past it.
    QPainterPath hill;
    hill.moveTo(940, 470);
    // With both control points at row 210, the curve peaks at row 275 midway, which is 0.125·470 +
    // 0.75·210 + 0.125·470.
    hill.cubicTo(1040, 210, 1330, 210, 1480, 470);
    hill.closeSubpath();
    QLinearGradient hillShade(0, 230, 0, 470);
    hillShade.setColorAt(0, QColor(0x7c, 0xc5, 0x5a));
    hillShade.setColorAt(1, QColor(0x4e, 0x92, 0x35));
    painter.setBrush(hillShade);
    painter.drawPath(hill);
    // The castle box ends at row 315, below the hill's peak, so the castle's base sinks into the
    // hilltop.
    emoji.paint(painter, castle, QRectF(1085, 95, 220, 220));

    QPainterPath river;
    river.moveTo(-20, 420);
    river.cubicTo(300, 360, 600, 470, 900, 400);
    river.cubicTo(1000, 380, 1100, 520, 1620, 540);
    // With no brush the open river path is only stroked. The wide dark stroke and then the narrow
    // light stroke along the same path give it a bright centre line.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x2f, 0x8f, 0xd8), 34, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(river);
    painter.setPen(QPen(QColor(0x8f, 0xd3, 0xff), 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(river);

    // The trees are painted after the river so they stand in front of it.
    paintTree(painter, emoji, QPointF(140, 470), 180);
    paintTree(painter, emoji, QPointF(300, 420), 120);
    paintTree(painter, emoji, QPointF(1540, 520), 190);
    painter.end();
    return image;
}

QImage castleBehindLake(const EmojiLibrary &emoji)
{
    QImage image;
    QPainter painter;
    begin(painter, image);
    paintSky(painter, QColor(0x5c, 0xa8, 0xe8), QColor(0xf3, 0xe6, 0xff), 330);
    paintCloud(painter, QPointF(250, 80), 90);
    paintCloud(painter, QPointF(800, 40), 120);
    paintHills(painter, 290, 80, QColor(0x6f, 0xa8, 0x8f), QColor(0xa9, 0xc9, 0xd6), 0.9);

    // The castle on the far shore, and its picture in the water.
    emoji.paint(painter, castle, QRectF(990, 110, 210, 210));
    QLinearGradient water(0, 300, 0, 620);
    water.setColorAt(0, QColor(0x4f, 0xc3, 0xf7));
    water.setColorAt(1, QColor(0x15, 0x65, 0xc0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(water);
    painter.drawRect(QRectF(0, 305, pictureWidth, pictureHeight));
    painter.save();
    painter.setOpacity(0.35);
    // translate(0, 620) followed by scale(1, -1) maps row y to 620 − y, which mirrors about row
    // 310. The castle box 110..320 lands at 300..510 at 35% opacity.
    painter.translate(0, 2 * 310);
    painter.scale(1, -1);
    emoji.paint(painter, castle, QRectF(990, 110, 210, 210));
    painter.restore();
    painter.setPen(QPen(QColor(0xe1, 0xf5, 0xfe), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        // Twelve short ripple strokes every 125 pixels, on rows 330, 355 and 380 in turn.
        const double x = 120 + i * 125, y = 330 + (i % 3) * 25;
        painter.drawLine(QPointF(x, y), QPointF(x + 50, y));
    }

    // Wooded slopes on both sides.
    const auto slope = [&painter, &emoji](bool left) {
        QPainterPath ground;
        const double edge = left ? 0 : pictureWidth;
        // The right slope reaches 480 pixels in from the right edge and the left slope 560 pixels
        // in from the left, so the two are not symmetric.
        const double inner = left ? 560 : pictureWidth - 480;
        ground.moveTo(edge, 170);
        ground.cubicTo(edge, 170, (edge + inner) / 2, 230, inner, 620);
        ground.lineTo(edge, 620);
        ground.closeSubpath();
        QLinearGradient shade(0, 170, 0, 620);
        shade.setColorAt(0, QColor(0x66, 0xbb, 0x6a));
        shade.setColorAt(1, QColor(0x2e, 0x7d, 0x32));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawPath(ground);
        for (int i = 0; i < 9; ++i) {
            const double t = i / 8.0;
            const double x = edge + (inner - edge) * t * 0.85;
            // Trees march from the edge toward 85% of the way to inner and drop along 250 + 330t².
            // For i = 4, t = 0.5 puts the foot at row 332.5 with size 160, at x 238 on the left.
            const double y = 210 + 330 * t * t + 40;
            const double size = 120 + 40 * (i % 3);
            emoji.paint(painter, pineTree, QRectF(x - size / 2, y - size, size, size));
        }
    };
    // The slopes are drawn after the lake so they cover its side edges.
    slope(true);
    slope(false);
    painter.end();
    return image;
}

QImage castleUnderRainbow(const EmojiLibrary &emoji)
{
    QImage image;
    QPainter painter;
    begin(painter, image);
    paintSky(painter, QColor(0x81, 0xd4, 0xfa), QColor(0xff, 0xf8, 0xe1), 380);
    paintCloud(painter, QPointF(120, 60), 80);
    paintCloud(painter, QPointF(1450, 50), 90);

    // The rainbow: seven bands over the castle.
    const std::array<QColor, 7> bands{QColor(0xe5, 0x39, 0x35), QColor(0xfb, 0x8c, 0x00), QColor(0xfd, 0xd8, 0x35), QColor(0x43, 0xa0, 0x47),
                                      QColor(0x1e, 0x88, 0xe5), QColor(0x39, 0x49, 0xab), QColor(0x8e, 0x24, 0xaa)};
    const QPointF centre(1120, 350);
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // Radii step down by 22 pixels from 360 to 228, while each pen is 23 wide, so neighbouring
        // bands overlap by one pixel and leave no gaps.
        const double radius = 360 - double(i) * 22;
        painter.setPen(QPen(bands[i], 23, Qt::SolidLine, Qt::FlatCap));
        // Qt measures arc angles in sixteenths of a degree, so 0 to 180·16 is the upper half
        // circle, and its ends rest on row 350.
        painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 0, 180 * 16);
    }
    // The hills and meadow come after the rainbow so that they cover its feet.
    paintHills(painter, 320, 60, QColor(0x7c, 0xb3, 0x42), QColor(0xae, 0xd5, 0x81), 2.6);
    QLinearGradient meadow(0, 380, 0, pictureHeight);
    meadow.setColorAt(0, QColor(0x9c, 0xcc, 0x65));
    meadow.setColorAt(1, QColor(0x55, 0x8b, 0x2f));
    painter.setPen(Qt::NoPen);
    painter.setBrush(meadow);
    painter.drawRect(QRectF(0, 350, pictureWidth, pictureHeight));
    emoji.paint(painter, castle, QRectF(1010, 140, 220, 220));
    paintTree(painter, emoji, QPointF(900, 380), 190);
    paintTree(painter, emoji, QPointF(1350, 390), 200);
    // Flowers in the meadow.
    Dice dice(5);
    const std::array<QColor, 4> petals{QColor(0xff, 0x5c, 0x8a), QColor(0xff, 0xeb, 0x3b), QColor(0xff, 0xff, 0xff), QColor(0xba, 0x68, 0xc8)};
    for (int i = 0; i < 90; ++i) {
        const QPointF at(dice.between(0, pictureWidth), dice.between(370, 600));
        // below(4) picks one of the four petal colours, and an orange dot of radius 2 marks each
        // flower's centre.
        painter.setBrush(petals[std::size_t(dice.below(4))]);
        painter.drawEllipse(at, 5, 5);
        painter.setBrush(QColor(0xff, 0xa0, 0x00));
        painter.drawEllipse(at, 2, 2);
    }
    painter.end();
    return image;
}

} // namespace Scenes
