/*
 * Paints a rectangle, rounded rectangle or circle as its style says, with an optional fill and an
 * optional outline that stays inside the control's pixel rectangle. The fill colour can change at
 * run time.
 */
#include "toolkit/shape_control.h"

#include <QPainter>

#include <algorithm>
#include <utility>

ShapeControl::ShapeControl(QString name, int index, Style style, bool visible)
    : WindowlessControl(std::move(name), index)
    , m_style(std::move(style))
    , m_fillColor(m_style.fillColor.value_or(0xFFFFFF))
{
    setVisible(visible);
}

void ShapeControl::setFillColor(BgrColor color)
{
    if (color == m_fillColor)
        return;
    m_fillColor = color;
    // A shape with no fill looks the same whatever the colour, so only a filled one is repainted.
    if (m_style.fillColor)
        changed();
}

void ShapeControl::paint(QPainter &painter) const
{
    if (!m_style.fillColor && !m_style.borderColor)
        return;
    const QRect box = pixelRect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(m_style.fillColor ? QBrush(colorFromBgr(m_fillColor)) : QBrush(Qt::NoBrush));
    const int penWidth = m_style.borderColor ? m_style.borderWidthPixels : 0;
    if (m_style.borderColor)
        painter.setPen(QPen(colorFromBgr(*m_style.borderColor), penWidth));
    else
        painter.setPen(Qt::NoPen);
    // The outline lies inside the shape's rectangle, however wide it is.
    const qreal inset = penWidth / 2.0;
    // With a 3-pixel border the inset is 1.5 on each side, so a 40×20 box gives a 37×17 path whose
    // stroke just reaches the box's edges.
    const QRectF inner = QRectF(box).adjusted(inset, inset, -inset, -inset);
    switch (m_style.kind) {
    case Kind::Rectangle:
        painter.drawRect(inner);
        break;
    case Kind::RoundedRectangle: {
        // The radius is a quarter of the shorter side: the 37×17 rectangle gets corners of 4.25.
        const qreal radius = std::min(inner.width(), inner.height()) / 4.0;
        painter.drawRoundedRect(inner, radius, radius);
        break;
    }
    case Kind::Circle: {
        const qreal diameter = std::min(inner.width(), inner.height());
        QRectF circle(0, 0, diameter, diameter);
        circle.moveCenter(inner.center());
        painter.drawEllipse(circle);
        break;
    }
    }
    painter.restore();
}
