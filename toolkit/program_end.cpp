#include "toolkit/program_end.h"

#include <QApplication>
#include <QWidget>

namespace {

// Swallows every event still on its way, such as a timer that fell due in the same pass
// of the event loop as the click that ended the program.
class SwallowEverything final : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The loop's own wake-up and quit must still get through, so that exec() returns.
        return event->type() != QEvent::Quit;
    }
};

} // namespace

void endProgramNow()
{
    auto *app = QCoreApplication::instance();
    if (!app)
        return;
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    static SwallowEverything swallow;
    app->installEventFilter(&swallow);
    QCoreApplication::exit(0);
}
