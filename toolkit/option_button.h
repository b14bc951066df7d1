#pragma once

#include "toolkit/bgr_color.h"
#include "toolkit/twips.h"

#include <QRadioButton>

// An option button of a group: the clicked one shows as chosen and the others clear.
// The whole rectangle takes clicks, and a text wider than the button wraps onto more
// lines, in a smaller size if it must, so that every option can be read whole.
class OptionButton final : public QRadioButton
{
public:
    OptionButton(QWidget *parent, const TwipsRect &twips, const QString &caption, const QFont &font,
                 BgrColor foreColor, BgrColor backColor);

    bool value() const { return isChecked(); }
    // Unlike a plain radio button of a group, it can be set to not chosen.
    void setValue(bool chosen);

    // The font the text is drawn in: the design's font, or smaller where the text needs it.
    QFont fittedFont() const;

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect() const;
    QRect indicatorRect() const;

    mutable QString m_fittedText;
    mutable QFont m_fittedFont;
};
