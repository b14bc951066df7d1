/*
 * Paints a label inside its pixel rectangle in a fixed order: background, then the optional
 * border, then the caption clipped to the box left inside the border. setCaption only stores a new
 * caption and reports the change.
 */
#include "toolkit/label_control.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include <utility>

LabelControl::LabelControl(QString name, int index, QString caption, Style style, bool visible)
    : WindowlessControl(std::move(name), index)
    , m_caption(std::move(caption))
    , m_style(std::move(style))
{
    setVisible(visible);
}

void LabelControl::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    changed();
}

void LabelControl::paint(QPainter &painter) const
{
    const QRect box = pixelRect();
    // An explicit back colour wins over opaqueDefaultBack; with neither, the container shows
    // through.
    if (m_style.backColor)
        painter.fillRect(box, colorFromBgr(*m_style.backColor));
    else if (m_style.opaqueDefaultBack)
        painter.fillRect(box, QApplication::palette().color(QPalette::Button));

    QRect textBox = box;
    if (m_style.border) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        // Shrinking by one pixel on the right and bottom keeps the one-pixel pen inside the box.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        // With a border, text keeps 2 pixels from the sides and 1 from the top and bottom.
        textBox = box.adjusted(2, 1, -2, -1);
    }
    // An empty caption still gets its background and border.
    if (m_caption.isEmpty())
        return;
    painter.setFont(m_style.font);
    painter.setPen(colorFromBgr(m_style.foreColor));
    int flags = int(m_style.alignment | Qt::AlignTop);
    flags |= m_style.wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    // Saving around the clip keeps it from cutting whatever this painter draws next.
    painter.save();
    painter.setClipRect(textBox, Qt::IntersectClip);
    painter.drawText(textBox, flags, m_caption);
    painter.restore();
}
