#include "toolkit/surface.h"

#include "toolkit/game_font.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include <utility>

Surface::Surface(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

Surface::~Surface() = default;

void Surface::adopt(std::unique_ptr<WindowlessControl> control, const TwipsRect &twips)
{
    control->setTwips(twips);
    control->m_surface = this;
    control->prepareToPaint();
    m_controls.push_back(std::move(control));
}

WindowlessControl *Surface::controlAt(QPoint pixel) const
{
    for (const auto &control : m_controls) {
        if (control->isVisible() && control->takesClicks() && control->pixelRect().contains(pixel))
            return control.get();
    }
    return nullptr;
}

void Surface::repaintArea(const QRect &pixels)
{
    if (pixels.isEmpty() || !isVisible())
        return;
    // Child windows lie in front of every windowless control: behind one that paints all
    // its pixels, a change shows nothing, so nothing there is repainted.
    QRegion area(pixels);
    for (QObject *child : children()) {
        const auto *window = qobject_cast<QWidget *>(child);
        if (window && window->isVisible() && window->testAttribute(Qt::WA_OpaquePaintEvent))
            area -= window->geometry();
    }
    if (!area.isEmpty())
        update(area);
}

void Surface::controlMoved(WindowlessControl *control, const QRect &from)
{
    for (const Move &move : m_moves) {
        if (move.control == control)
            return; // the first place of this run of moves is the one drawn on the screen
    }
    if (m_moves.empty())
        QMetaObject::invokeMethod(this, [this] { repaintMoves(); }, Qt::QueuedConnection);
    m_moves.push_back({ control, from });
}

void Surface::repaintMoves()
{
    const std::vector<Move> moves = std::exchange(m_moves, {});
    for (const Move &move : moves) {
        const QRect to = move.control->isVisible() ? move.control->pixelRect() : QRect();
        if (to == move.from)
            continue;
        repaintArea(move.from);
        repaintArea(to);
    }
}

void Surface::paintBackground(QPainter &painter, const QRect &area)
{
    // The platform's button face, where no picture covers the window.
    painter.fillRect(area, palette().color(QPalette::Button));
}

void Surface::paintEvent(QPaintEvent *event)
{
    waitForGameFont();
    QPainter painter(this);
    const QRect area = event->rect();
    paintBackground(painter, area);
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        const WindowlessControl &control = **it;
        if (control.isVisible() && control.pixelRect().intersects(area))
            control.paint(painter);
    }
}

void Surface::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton ? controlAt(event->position().toPoint()) : nullptr;
}

// A click is a press and a release of the left button on the same control.
void Surface::mouseReleaseEvent(QMouseEvent *event)
{
    WindowlessControl *pressed = m_pressed;
    m_pressed = nullptr;
    if (event->button() != Qt::LeftButton || !pressed)
        return;
    if (controlAt(event->position().toPoint()) != pressed)
        return;
    if (pressed->isEnabled() && pressed->onClick)
        pressed->onClick();
}

// The second press of a double click arrives as this event in place of a press. A
// double click has no handler: its first press and release were the Click, and the
// second press starts none.
void Surface::mouseDoubleClickEvent(QMouseEvent *)
{
    m_pressed = nullptr;
}
