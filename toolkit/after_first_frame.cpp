/*
 * Installs a one-shot event filter on the window that waits for its first paint event. It then
 * queues the work on a zero-delay timer owned by the window, and deletes itself.
 */
#include "toolkit/after_first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstFrameWatch final : public QObject
{
public:
    // The watch is a child of the window, so it goes away with the window if no paint ever comes.
    FirstFrameWatch(QWidget *window, std::function<void()> work)
        : QObject(window)
        , m_work(std::move(work))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The paint and its flush run in one go; a zero timer fires after both.
            QTimer::singleShot(0, parent(), std::move(m_work));
            deleteLater();
        }
        // Returning false lets the paint go on to the window.
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

void afterFirstFrame(QWidget *window, std::function<void()> work)
{
    new FirstFrameWatch(window, std::move(work));
}
