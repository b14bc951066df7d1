#include "toolkit/game_font.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

namespace {

QString gameFontFamily()
{
    static const QString family = [] {
        const QString designed = QStringLiteral("MS Sans Serif");
        if (QFontDatabase::families(QFontDatabase::Cyrillic).contains(designed))
            return designed;
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DejaVuSans-Bold.ttf"));
        const QStringList embedded = QFontDatabase::applicationFontFamilies(id);
        return embedded.isEmpty() ? QStringLiteral("DejaVu Sans") : embedded.constFirst();
    }();
    return family;
}

} // namespace

QFont gameFont(double points)
{
    QFont font(gameFontFamily());
    font.setBold(true);
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    return font;
}
