#pragma once

#include "toolkit/bgr_color.h"
#include "toolkit/surface.h"
#include "toolkit/twips_geometry.h"

#include <QFont>

#include <optional>

// A frame: a child window with its caption on its border, whose inside is a surface for
// windowless controls. Its place and size are kept in twips and read back as set.
class FrameControl final : public Surface, public TwipsGeometry
{
public:
    struct Style
    {
        QString caption;
        QFont font;
        BgrColor captionColor = 0x000000;
    };

    FrameControl(QWidget *parent, const TwipsRect &place, Style style);

    // Width and Height are the design's, in twips.
    using TwipsGeometry::height;
    using TwipsGeometry::width;

    // No back colour: the platform's default.
    std::optional<BgrColor> backColor() const { return m_backColor; }
    void setBackColor(BgrColor color);

protected:
    void paintBackground(QPainter &painter, const QRect &area) override;

private:
    void twipsChanged() override;

    Style m_style;
    std::optional<BgrColor> m_backColor;
};
