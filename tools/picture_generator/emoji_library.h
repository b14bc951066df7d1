#pragma once

#include <QHash>
#include <QPainter>
#include <QString>

// Figures taken from the Twemoji SVG set (CC-BY 4.0), drawn with Qt SVG.
// A figure can be given other colours by naming its fill colours ("#77B255" -> "#D7263D").
class EmojiLibrary
{
public:
    using Recolouring = QHash<QString, QString>;

    explicit EmojiLibrary(QString folder);

    // Draws the emoji with the given code point name (e.g. "1f3f0") into target.
    void paint(QPainter &painter, const QString &name, const QRectF &target, const Recolouring &recolouring = {}) const;

private:
    QByteArray svgText(const QString &name, const Recolouring &recolouring) const;

    QString m_folder;
};
