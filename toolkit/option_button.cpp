#include "toolkit/option_button.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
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

QRect OptionButton::indicatorRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    indicator.moveTop((height() - indicator.height()) / 2);
    return indicator;
}

QRect OptionButton::textRect() const
{
    return rect().adjusted(indicatorRect().right() + 8, 1, -2, -1);
}

QFont OptionButton::fittedFont() const
{
    if (m_fittedText == text() && m_fittedFont.pixelSize() > 0)
        return m_fittedFont;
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
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = indicatorRect();
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);

    painter.setFont(fittedFont());
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::WindowText));
    painter.drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textRect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
