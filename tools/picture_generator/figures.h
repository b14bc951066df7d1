#pragma once

#include "emoji_library.h"

#include <QImage>

// The cut-out pictures: figures on a transparent ground, each drawn at its own size.
namespace Figures {

QImage firstPlayerToken(const EmojiLibrary &emoji);  // a boy in blue armour with a crown and a short sword
QImage secondPlayerToken(const EmojiLibrary &emoji); // a young man in black with a light-blue sword
QImage pointer(const EmojiLibrary &emoji);           // a winged fairy in a long red dress
QImage rightMark();
QImage wrongMark();
QImage openBook();
// The open book centred on a clear square, for the program's icon.
QImage icon(int size);
QImage balloon(const QColor &colour, int width, int height);
QImage sweet();
QImage pushButton(const QString &fontFamily);

// A dark rim around the whole figure, drawn round its opaque pixels, so the emoji
// parts and the drawn parts look like one sticker on any background.
void addRim(QImage &image, int radius);

} // namespace Figures
