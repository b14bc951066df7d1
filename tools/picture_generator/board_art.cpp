/*
 * Paints the board's pictures: piles of coloured books that form the tokens' steps, a glowing
 * arched ground, and pictures that stack these over a scene. stairs() draws the piles alone, and
 * groundWithStairs() lays them over the ground. overlay(), board() and storedBackground() convert
 * the result to non-premultiplied ARGB32 and then set each pixel's alpha by a rule. Sizes, colours
 * and sparks come from Dice objects made with fixed numbers, so the order of draws from each Dice
 * decides every later shape.
 */
#include "board_art.h"

#include "board_geometry.h"
#include "paint_helpers.h"
#include "scenes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace BoardGeometry;
using PaintHelpers::Dice;

namespace {

// A pile of books whose top book carries one or more steps.
struct Pile
{
    // Left and right are the edges of the top book; top is its upper edge, where the token's feet
    // rest.
    double left;
    double right;
    double top;
};

const std::array<QColor, 9> bookColours{QColor(0xe5, 0x39, 0x35), QColor(0xfb, 0x8c, 0x00), QColor(0xfd, 0xd8, 0x35),
                                        QColor(0x43, 0xa0, 0x47), QColor(0x00, 0x89, 0x7b), QColor(0x1e, 0x88, 0xe5),
                                        QColor(0x39, 0x49, 0xab), QColor(0x8e, 0x24, 0xaa), QColor(0xd8, 0x1b, 0x60)};

// Each step is a pile of books whose top is where the token's feet are; steps at the
// same height that touch share one wider top book.
std::vector<Pile> piles()
{
    std::vector<Pile> all;
    // Each pile spans 0.47 of the token's width on either side of its centre, so a token 100 wide
    // stands on a top book 94 wide.
    const auto add = [&all](TwipsPoint at, int width, int height) {
        const QRectF token = tokenRect(at, width, height);
        const double centre = token.center().x();
        const double half = token.width() * 0.47;
        all.push_back({centre - half, centre + half, token.bottom()});
    };
    for (auto step : label5Steps)
        add(step, image8Width, image8Height);
    add(image8Start, image8Width, image8Height);
    for (auto step : label7Steps)
        add(step, image9Width, image9Height);
    add(image9Start, image9Width, image9Height);

    std::vector<Pile> merged;
    for (const Pile &pile : all) {
        auto same = std::find_if(merged.begin(), merged.end(), [&](const Pile &other) {
            // Piles merge when their tops lie within 1 of each other and their spans overlap. Tops
            // 300 and 300.5 spanning 10–60 and 50–110 become one pile from 10 to 110, at the first
            // top.
            return std::abs(other.top - pile.top) < 1.0 && other.left < pile.right && pile.left < other.right;
        });
        if (same == merged.end()) {
            merged.push_back(pile);
        } else {
            same->left = std::min(same->left, pile.left);
            same->right = std::max(same->right, pile.right);
        }
    }
    // Higher piles stand further back, so the lower ones are drawn over them.
    std::sort(merged.begin(), merged.end(), [](const Pile &a, const Pile &b) { return a.top < b.top; });
    return merged;
}

void paintBook(QPainter &painter, const QRectF &front, const QColor &cover, bool showsPages, bool topOfPile)
{
    const QColor edge = cover.darker(170);
    painter.setPen(QPen(edge, 2));
    painter.setBrush(cover);
    painter.drawRoundedRect(front, 4, 4);
    if (showsPages) {
        // The page block between the two covers.
        const QRectF pages = front.adjusted(7, 4, 0, -4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xfb, 0xf3, 0xdc));
        painter.drawRect(pages);
        painter.setPen(QPen(QColor(0xd9, 0xc9, 0xa3), 1));
        for (double y = pages.top() + 3; y < pages.bottom() - 1; y += 3)
            painter.drawLine(QPointF(pages.left() + 2, y), QPointF(pages.right() - 1, y));
    } else {
        // A spine with gold bands and a label.
        painter.setPen(QPen(QColor(0xff, 0xd5, 0x4f), 2.5));
        for (double x : {front.left() + 9, front.left() + 14, front.right() - 14, front.right() - 9})
            painter.drawLine(QPointF(x, front.top() + 3), QPointF(x, front.bottom() - 3));
        // The label keeps 4 clear above and below and is at most 10 tall. A book 11 thick or less
        // gets none, while the books of 17 or more that paintPile makes always get one.
        const double labelHeight = std::min(10.0, front.height() - 8);
        if (labelHeight > 3) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(cover.lighter(150));
            painter.drawRoundedRect(QRectF(front.center().x() - front.width() * 0.18, front.center().y() - labelHeight / 2,
                                           front.width() * 0.36, labelHeight),
                                    2, 2);
        }
    }
    // Light on the upper edge, where the feet stand.
    if (topOfPile) {
        painter.setPen(QPen(edge, 1.5));
        painter.setBrush(cover.lighter(165));
        painter.drawRoundedRect(QRectF(front.left() + 1, front.top() - 1, front.width() - 2, 7), 3, 3);
    } else {
        painter.setPen(QPen(cover.lighter(125), 2));
        painter.drawLine(QPointF(front.left() + 4, front.top() + 2), QPointF(front.right() - 4, front.top() + 2));
    }
}

void paintPile(QPainter &painter, const Pile &pile, Dice &dice)
{
    double top = pile.top;
    int depth = 0;
    // Books go on stacking downward until the last one ends at least 5 past the picture's bottom,
    // so no pile shows a lower end.
    while (top < pictureHeight + 5) {
        const bool first = depth == 0;
        const double thickness = first ? 26 : dice.between(17, 25);
        // The top book is as wide as the step; the books under it lie a little askew,
        // and lie in the step's shadow, so that the edge of every step stands out.
        const double shift = first ? 0 : dice.between(-4, 4);
        const double grow = first ? 0 : dice.between(-3, 4);
        const QRectF front(pile.left + shift - grow, top, pile.right - pile.left + 2 * grow, thickness);
        const QColor cover = bookColours[std::size_t(dice.below(int(bookColours.size())))];
        // Lower books darken with depth: factor 124 at depth 1, 130 at depth 2, 136 at depth 3 and
        // 142 from depth 4 on. A lower book shows its pages when dice.below(3) gives 0.
        paintBook(painter, front, first ? cover : cover.darker(118 + 6 * std::min(depth, 4)), !first && dice.below(3) == 0, first);
        top += thickness;
        ++depth;
    }
}

QImage glowingGround()
{
    QImage image = PaintHelpers::canvas(pictureWidth, pictureHeight);
    QPainter painter(&image);
    PaintHelpers::beginAntialiased(painter);
    // The glow fills the area below archRow, sampled every 8 columns and raised by 3, and is
    // closed along the bottom corners.
    QPainterPath arch;
    arch.moveTo(0, pictureHeight);
    for (int x = 0; x <= pictureWidth; x += 8)
        arch.lineTo(x, archRow(x) - 3);
    arch.lineTo(pictureWidth, pictureHeight);
    arch.closeSubpath();

    // The focal point lies 90 above the centre, so the brightest stop sits high in the arch, with
    // the colours running outward over a radius of 900.
    QRadialGradient glow(QPointF(pictureWidth / 2.0, 520), 900, QPointF(pictureWidth / 2.0, 430));
    glow.setColorAt(0.0, QColor(0xff, 0xf4, 0x9c));
    glow.setColorAt(0.25, QColor(0xff, 0xd1, 0x3b));
    glow.setColorAt(0.55, QColor(0xff, 0x8a, 0x1e));
    glow.setColorAt(0.85, QColor(0xe5, 0x3a, 0x2a));
    glow.setColorAt(1.0, QColor(0xb3, 0x1b, 0x2b));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawPath(arch);

    // A bright rim along the arch, so the ground seems to glow against the scene behind.
    painter.setBrush(Qt::NoBrush);
    QPainterPath rim;
    // The rim runs 4 below the arch's edge and is stroked twice, wide and then narrow, for a soft
    // band with a thin bright core.
    rim.moveTo(0, archRow(0) + 4);
    for (int x = 8; x <= pictureWidth; x += 8)
        rim.lineTo(x, archRow(x) + 4);
    painter.setPen(QPen(QColor(0xff, 0xe9, 0x7a), 10, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(rim);
    painter.setPen(QPen(QColor(0xff, 0xfb, 0xe0), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(rim);

    // Sparks scattered over the glow.
    Dice dice(7);
    for (int i = 0; i < 140; ++i) {
        const double x = dice.between(0, pictureWidth);
        // Sparks start at least 20 below the arch at their column, so none lands on the rim. They
        // draw from a Dice of their own, so the stairs' draws do not move them.
        const double y = dice.between(archRow(x) + 20, pictureHeight);
        const double r = dice.between(1.5, 4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 250, 200, 220));
        painter.drawEllipse(QPointF(x, y), r, r);
    }
    return image;
}

} // namespace

namespace BoardArt {

QImage stairs()
{
    QImage image = PaintHelpers::canvas(pictureWidth, pictureHeight);
    QPainter painter(&image);
    PaintHelpers::beginAntialiased(painter);
    // Every pile draws from this one Dice, so adding, removing or reordering a step changes the
    // books of every pile after it.
    Dice dice(2024);
    for (const Pile &pile : piles())
        paintPile(painter, pile, dice);
    return image;
}

QImage groundWithStairs()
{
    QImage image = glowingGround();
    QPainter painter(&image);
    painter.drawImage(0, 0, stairs());
    return image;
}

QImage overlay()
{
    // The conversion comes before alpha is set, so forcing the alpha byte keeps each colour as
    // stored. Pixels above the arch become fully transparent and all others fully opaque, stairs
    // included.
    QImage image = groundWithStairs().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = y < archRow(x) ? 0u : (line[x] | 0xff000000u);
    }
    return image;
}

} // namespace BoardArt

namespace BoardArt {

QImage board(const EmojiLibrary &emoji)
{
    QImage image = Scenes::autumnPark(emoji);
    {
        QPainter painter(&image);
        painter.drawImage(0, 0, groundWithStairs());
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    // The few transparent pixels along the top edge, where the window's colour shows.
    auto *top = reinterpret_cast<QRgb *>(image.scanLine(0));
    for (int x = 80; x < pictureWidth - 80; ++x)
        top[x] = 0;
    return image;
}

QImage storedBackground(const QImage &scene, bool (*isTransparent)(int x, int y))
{
    // Unlike board(), the stairs go straight onto the caller's scene without the glowing ground,
    // and isTransparent decides per pixel what overlay() decides by the arch.
    QImage image = scene.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        painter.drawImage(0, 0, stairs());
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = isTransparent(x, y) ? 0u : (line[x] | 0xff000000u);
    }
    return image;
}

} // namespace BoardArt
