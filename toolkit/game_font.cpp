#include "toolkit/game_font.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>

#include <cmath>
#include <future>

namespace {

std::shared_future<void> &registration()
{
    static std::shared_future<void> registered = [] {
        // The font database goes with the application; a registration still running
        // when the application is torn down would write into freed memory.
        qAddPostRoutine(waitForGameFont);
        return std::async(std::launch::async, [] {
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DejaVuSans-Bold.ttf"));
        }).share();
    }();
    return registered;
}

} // namespace

QString carriedFontFamily()
{
    return QStringLiteral("DejaVu Sans");
}

QFont gameFont(double points)
{
    registration();
    QFont font;
    // The second family serves wherever the system lacks the first.
    font.setFamilies({ QStringLiteral("MS Sans Serif"), carriedFontFamily() });
    font.setBold(true);
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    return font;
}

void waitForGameFont()
{
    registration().wait();
}
