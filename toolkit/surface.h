#pragma once

#include "toolkit/windowless_control.h"

#include <QWidget>

#include <memory>
#include <vector>

// The area of a window (or of a frame) on which windowless controls are drawn. It owns
// them in front-to-back order: the first added lies in front of all later ones.
class Surface : public QWidget
{
public:
    explicit Surface(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~Surface() override;

    // Adds a control behind every control added before it.
    template <typename Control, typename... Args>
    Control *addControl(const TwipsRect &twips, Args &&...args)
    {
        auto control = std::make_unique<Control>(std::forward<Args>(args)...);
        Control *raw = control.get();
        adopt(std::move(control), twips);
        return raw;
    }

    // The front-most shown control that takes clicks at a point, or none.
    WindowlessControl *controlAt(QPoint pixel) const;
    const std::vector<std::unique_ptr<WindowlessControl>> &controls() const { return m_controls; }

    void repaintArea(const QRect &pixels);

protected:
    // Drawn behind every windowless control.
    virtual void paintBackground(QPainter &painter, const QRect &area);

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void adopt(std::unique_ptr<WindowlessControl> control, const TwipsRect &twips);

    std::vector<std::unique_ptr<WindowlessControl>> m_controls;
    WindowlessControl *m_pressed = nullptr;
};
