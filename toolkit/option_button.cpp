#include "toolkit/option_button.h"

#include "toolkit/game_font.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

OptionButton::OptionButton(QWidget *parent, const TwipsRect &twips, const QString &caption,
                           const QFont &font, BgrColor foreColor, BgrColor backColor)
    : QRadioButton(caption, parent)
{
    setFont(font);
    setGeometry(twips.toPixels());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colorFromBgr(backColor));
    colours.setColor(QPalette::Base, colorFromBgr(backColor));
    colours.setColor(QPalette::Active, QPalette::WindowText, colorFromBgr(foreColor));
    colours.setColor(QPalette::Inactive, QPalette::WindowText, colorFromBgr(foreColor));
    setPalette(colours);
    // A button fills with its Button colour unless told otherwise; the design's back
    // colour is the Window colour set above.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}

void OptionButton::setValue(bool chosen)
{
    if (chosen) {
        setChecked(true);
        return;
    }
    // A group refuses to clear its checked member unless exclusivity is off for a moment.
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);
}

bool OptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

// Drawn at the size of the text rather than the style's small one, so that a child sees
// at once which option is chosen.
QRect OptionButton::indicatorRect() const
{
    const int diameter = qBound(12, font().pixelSize() * 3 / 4, qMax(12, height() - 6));
    return QRect(6, (height() - diameter) / 2, diameter, diameter);
}

QRect OptionButton::textRect() const
{
    return rect().adjusted(indicatorRect().right() + 8, 1, -2, -1);
}

QFont OptionButton::fittedFont() const
{
    if (m_fittedText == text() && m_fittedFont.pixelSize() > 0)
        return m_fittedFont;
    waitForGameFont();
    QFont fitted = font();
    const QRect box = textRect();
    for (int size = fitted.pixelSize(); size > 10; --size) {
        fitted.setPixelSize(size);
        const QRect needed = QFontMetrics(fitted).boundingRect(box, Qt::TextWordWrap, text());
        if (needed.height() <= box.height() && needed.width() <= box.width())
            break;
    }
    m_fittedText = text();
    m_fittedFont = fitted;
    return fitted;
}

void OptionButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    // A disabled option is dimmed but stays readable, and so does the choice it shows.
    QColor ink = palette().color(QPalette::Active, QPalette::WindowText);
    if (!isEnabled())
        ink.setAlphaF(0.5f);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(indicatorRect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(ink, 2));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawEllipse(ring);
    if (isChecked()) {
        const qreal inset = ring.width() / 4;
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(ring.adjusted(inset, inset, -inset, -inset));
    }
    painter.restore();

    painter.setFont(fittedFont());
    painter.setPen(ink);
    painter.drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textRect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
