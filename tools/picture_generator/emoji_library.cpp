/*
 * Reads an SVG figure from the folder, swaps colour strings in its text and renders it into a
 * rectangle. The file is read and parsed afresh on every paint call.
 */
#include "emoji_library.h"

#include <QFile>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

EmojiLibrary::EmojiLibrary(QString folder) : m_folder(std::move(folder)) {}

QByteArray EmojiLibrary::svgText(const QString &name, const Recolouring &recolouring) const
{
    QFile file(m_folder + QLatin1Char('/') + name + QStringLiteral(".svg"));
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing figure would silently leave a hole in a picture: stop instead.
        std::fprintf(stderr, "missing emoji %s in %s\n", qPrintable(name), qPrintable(m_folder));
        std::exit(2);
    }
    QString text = QString::fromUtf8(file.readAll());
    // Keys match in any case. The hash has no set order, so a new colour that equals another key
    // may or may not be replaced again.
    for (auto it = recolouring.begin(); it != recolouring.end(); ++it)
        text.replace(it.key(), it.value(), Qt::CaseInsensitive);
    return text.toUtf8();
}

void EmojiLibrary::paint(QPainter &painter, const QString &name, const QRectF &target, const Recolouring &recolouring) const
{
    QSvgRenderer renderer(svgText(name, recolouring));
    renderer.render(&painter, target);
}
