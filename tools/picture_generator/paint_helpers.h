#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdint>
#include <random>

// Small pieces that several pictures share.
namespace PaintHelpers {

// A clear canvas to draw a picture on.
QImage canvas(int width, int height);

// Outline colour of every cut-out figure: one dark brown keeps them of one style.
inline QColor outline() { return QColor(0x3b, 0x24, 0x18); }

void beginAntialiased(QPainter &painter);

// A five-pointed star standing upright.
QPainterPath star(QPointF centre, double outer, double inner);

// Every picture must come out the same on each run, so randomness is seeded and
// computed without the library's distributions, whose results differ between libraries.
class Dice
{
public:
    explicit Dice(std::uint32_t seed) : m_engine(seed) {}
    double between(double low, double high) { return low + (high - low) * double(m_engine()) / 4294967296.0; }
    int below(int count) { return int(m_engine() % std::uint32_t(count)); }

private:
    std::mt19937 m_engine;
};

// Hard edges: a pixel of the figure is wholly there or wholly transparent, as in the GIF.
void hardenAlpha(QImage &image);

// Share of transparent pixels, to keep each picture close to its intended share.
double transparentShare(const QImage &image);

} // namespace PaintHelpers
