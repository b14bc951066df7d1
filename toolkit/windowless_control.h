#pragma once

#include "toolkit/twips_geometry.h"

#include <QString>

#include <functional>

class QPainter;
class Surface;

// A control without a window of its own (image, label, shape): its container's surface
// paints it and routes clicks to it by the design's front-to-back order.
class WindowlessControl : public TwipsGeometry
{
public:
    WindowlessControl(QString name, int index);
    virtual ~WindowlessControl() = default;
    WindowlessControl(const WindowlessControl &) = delete;
    WindowlessControl &operator=(const WindowlessControl &) = delete;

    const QString &name() const { return m_name; }
    int index() const { return m_index; }

    QRect pixelRect() const { return m_pixels; }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Shapes let clicks fall through to what lies behind them.
    virtual bool takesClicks() const { return true; }
    virtual void paint(QPainter &painter) const = 0;
    // Called once the control has its place on its surface: work that its first paint
    // needs can start ahead of it.
    virtual void prepareToPaint() const {}

    // Raised by a click that reaches this control while it is shown and enabled.
    std::function<void()> onClick;

protected:
    // Repaints the control's rectangle, if it is on the screen at all.
    void changed();

private:
    friend class Surface;
    void twipsChanged() override;

    QString m_name;
    int m_index;
    QRect m_pixels;
    bool m_visible = true;
    bool m_enabled = true;
    Surface *m_surface = nullptr;
};
