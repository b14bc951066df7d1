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
    // A shown control left the rectangle `from`. The repaint waits until the handler that
    // moves it has returned, so that a move made in steps (top, then left) repaints only
    // where the control was drawn and where it ends up, never the places in between.
    void controlMoved(WindowlessControl *control, const QRect &from);

protected:
    // Drawn behind every windowless control.
    virtual void paintBackground(QPainter &painter, const QRect &area);

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void adopt(std::unique_ptr<WindowlessControl> control, const TwipsRect &twips);
    void repaintMoves();

    struct Move
    {
        WindowlessControl *control;
        QRect from;
    };

    std::vector<std::unique_ptr<WindowlessControl>> m_controls;
    std::vector<Move> m_moves;
    WindowlessControl *m_pressed = nullptr;
};
