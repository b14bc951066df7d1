#pragma once

#include "toolkit/bgr_color.h"
#include "toolkit/windowless_control.h"

#include <QFont>

#include <optional>

// A caption drawn on its container: transparent or on its own background, with or
// without a single-line border.
class LabelControl final : public WindowlessControl
{
public:
    struct Style
    {
        QFont font;
        BgrColor foreColor = 0x000000;
        // No back colour: the label is transparent. The design's default colour is the
        // platform's button face.
        std::optional<BgrColor> backColor;
        bool opaqueDefaultBack = false;
        bool border = false;
        Qt::Alignment alignment = Qt::AlignLeft;
        bool wordWrap = false;
    };

    LabelControl(QString name, int index, QString caption, Style style, bool visible = true);

    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption);
    const Style &style() const { return m_style; }

    void paint(QPainter &painter) const override;

private:
    QString m_caption;
    Style m_style;
};
