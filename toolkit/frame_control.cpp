/*
 * Places a frame's child window from its twips rectangle and paints it: the back colour, or the
 * platform's button colour when none is set, then an etched border whose top edge passes behind
 * the caption, then the caption on a patch of back colour. setBackColor and the constructor's
 * geometry step only change state and ask for a repaint or a new pixel rectangle.
 */
#include "toolkit/frame_control.h"

#include <QFontMetrics>
#include <QPainter>

#include <utility>

FrameControl::FrameControl(QWidget *parent, const TwipsRect &place, Style style)
    : Surface(parent)
    , TwipsGeometry(place)
    , m_style(std::move(style))
{
    // The background, border and caption cover every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Gives the widget its first pixel rectangle from the twips rectangle.
    twipsChanged();
}

void FrameControl::twipsChanged()
{
    setGeometry(twips().toPixels());
}

void FrameControl::setBackColor(BgrColor color)
{
    // An unchanged colour skips the repaint.
    if (m_backColor == color)
        return;
    m_backColor = color;
    update();
}

void FrameControl::paintBackground(QPainter &painter, const QRect &area)
{
    const QColor back = m_backColor ? colorFromBgr(*m_backColor) : palette().color(QPalette::Button);
    painter.fillRect(area, back);

    // The border runs through the middle of the caption's line; the caption interrupts it.
    const QFontMetrics metrics(m_style.font);
    // For a font 16 pixels high the border's top line lies at y = 8, level with the caption's
    // middle.
    const int captionMiddle = metrics.height() / 2;
    const QRect border = rect().adjusted(0, captionMiddle, -1, -1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(border);
    painter.setPen(palette().color(QPalette::Light));
    // The light rectangle, one pixel down and right of the dark one, gives the etched edge; the
    // dark one's right and bottom were pulled in so both stay inside the widget.
    painter.drawRect(border.adjusted(1, 1, 1, 1));

    const int captionLeft = 8;
    const int captionWidth = metrics.horizontalAdvance(m_style.caption) + 4;
    const QRect captionBox(captionLeft, 0, captionWidth, metrics.height());
    // Filling the caption's box erases the border behind it; the box starts 8 pixels in and is 4
    // pixels wider than the text, which is centred in it.
    painter.fillRect(captionBox, back);
    painter.setFont(m_style.font);
    painter.setPen(colorFromBgr(m_style.captionColor));
    painter.drawText(captionBox, Qt::AlignCenter, m_style.caption);
}
