#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Watches every paint of the application: counts them, and tells when a window's first
// frame has been painted and handed to the window system.
class PaintProbe final : public QObject
{
public:
    explicit PaintProbe(QWidget *window);
    ~PaintProbe() override;

    int paints() const { return m_paints; }
    void resetPaints() { m_paints = 0; }

    // Runs the event loop until it has gone round a few times without painting, so that
    // every repaint that the work before asked for is done; returns how many there were.
    // One round is not enough: a moved control is repainted from a queued call, whose
    // update is painted only on a later round.
    int paintEverythingPending();

    // Runs once, from the event loop right after the window's first paint has been
    // flushed to the screen.
    std::function<void()> onFirstFrame;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    int m_paints = 0;
    bool m_framed = false;
};
