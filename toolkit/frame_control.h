#pragma once

#include "toolkit/bgr_color.h"
#include "toolkit/surface.h"

#include <QFont>

#include <optional>

// A frame: a child window with its caption on its border, whose inside is a surface for
// windowless controls. Its place and size are kept in twips and read back as set.
class FrameControl final : public Surface
{
public:
    struct Style
    {
        QString caption;
        QFont font;
        BgrColor captionColor = 0x000000;
    };

    FrameControl(QWidget *parent, const TwipsRect &twips, Style style);

    float left() const { return m_twips.left; }
    float top() const { return m_twips.top; }
    float width() const { return m_twips.width; }
    float height() const { return m_twips.height; }
    void setLeft(float twips);
    void setTop(float twips);
    void setWidth(float twips);
    void setHeight(float twips);

    // No back colour: the platform's default.
    std::optional<BgrColor> backColor() const { return m_backColor; }
    void setBackColor(BgrColor color);

protected:
    void paintBackground(QPainter &painter, const QRect &area) override;

private:
    void place();

    TwipsRect m_twips;
    Style m_style;
    std::optional<BgrColor> m_backColor;
};
