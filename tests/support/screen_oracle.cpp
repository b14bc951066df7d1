#include "support/screen_oracle.h"

#include "exit_dialog/form3.h"
#include "game/form1.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <cmath>

namespace {

using Kind = ShownControl::Kind;
using Figure = ShownControl::Figure;

// A picture of a size, kept from call to call: a fresh one for every check would cost
// more than composing it.
QImage &keptImage(QSize size)
{
    static QHash<QPair<int, int>, QImage> kept;
    QImage &image = kept[{ size.width(), size.height() }];
    if (image.isNull())
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    return image;
}

// The designs' fonts: "MS Sans Serif" bold where the system has it, else the Cyrillic
// font the program carries; points at 96 dots per inch.
QFont designFont(double points)
{
    QFont font;
    font.setFamilies({ QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans") });
    font.setBold(true);
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    return font;
}

// 0x00BBGGRR, red lowest.
QColor designColour(BgrColor bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QColor platformColour(QPalette::ColorRole role)
{
    return QApplication::palette().color(role);
}

// An embedded picture stretched to a size, through Qt's decoder and smooth scaling.
const QImage &pictureAt(const QString &path, QSize size)
{
    static QHash<QString, QImage> pictures;
    const QString key = QStringLiteral("%1@%2x%3").arg(path).arg(size.width()).arg(size.height());
    if (const auto found = pictures.constFind(key); found != pictures.cend())
        return *found;
    QImage picture = QImageReader(path).read();
    Q_ASSERT_X(!picture.isNull(), "pictureAt", qPrintable(path));
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return *pictures.insert(key, picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void drawImage(QPainter &painter, const ShownControl &control, const QRect &box)
{
    if (control.picture.isEmpty())
        return;
    // A disabled token is faded, so the players see whose token may not be clicked.
    painter.setOpacity(control.enabled ? 1.0 : 0.55);
    painter.drawImage(box.topLeft(), pictureAt(control.picture, box.size()));
    painter.setOpacity(1.0);
}

void drawLabel(QPainter &painter, const ShownControl &control, const QRect &box)
{
    if (control.buttonFaceBack)
        painter.fillRect(box, platformColour(QPalette::Button));
    QRect textBox = box;
    if (control.border) {
        // One black line just inside the rectangle; the text keeps a little off it.
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        textBox = box.adjusted(2, 1, -2, -1);
    }
    if (control.caption.isEmpty())
        return;
    painter.save();
    painter.setFont(designFont(control.points));
    painter.setPen(designColour(control.foreColor));
    painter.setClipRect(textBox, Qt::IntersectClip);
    const int lines = control.wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    painter.drawText(textBox, int(control.alignment | Qt::AlignTop) | lines, control.caption);
    painter.restore();
}

void drawShape(QPainter &painter, const ShownControl &control, const QRect &box)
{
    if (!control.fill && !control.outline)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(control.fill ? QBrush(designColour(*control.fill)) : QBrush(Qt::NoBrush));
    const int width = control.outline ? control.outlinePixels : 0;
    if (control.outline)
        painter.setPen(QPen(designColour(*control.outline), width));
    else
        painter.setPen(Qt::NoPen);
    // The whole outline lies inside the shape's rectangle; a rounded rectangle's corners
    // take a quarter of its shorter side.
    const QRectF inner = QRectF(box).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0);
    const qreal shorter = std::min(inner.width(), inner.height());
    switch (control.figure) {
    case Figure::Rectangle:
        painter.drawRect(inner);
        break;
    case Figure::RoundedRectangle:
        painter.drawRoundedRect(inner, shorter / 4, shorter / 4);
        break;
    case Figure::Circle: {
        QRectF circle(0, 0, shorter, shorter);
        circle.moveCenter(inner.center());
        painter.drawEllipse(circle);
        break;
    }
    }
    painter.restore();
}

// Back to front: the list is front first.
void drawControls(QPainter &painter, const std::vector<ShownControl> &frontFirst)
{
    for (auto it = frontFirst.rbegin(); it != frontFirst.rend(); ++it) {
        const QRect box = it->twips.toPixels();
        if (!it->shown || box.isEmpty())
            continue;
        switch (it->kind) {
        case Kind::Image: drawImage(painter, *it, box); break;
        case Kind::Label: drawLabel(painter, *it, box); break;
        case Kind::Shape: drawShape(painter, *it, box); break;
        }
    }
}

// Qt's style draws a push button; it is taken as the widget paints itself, over what
// lies behind it, as on the screen.
void drawQtButton(QPainter &painter, QWidget *button, QPoint at)
{
    button->render(&painter, at, QRegion(), QWidget::DrawChildren);
}

// An option button: white, a round indicator as tall as about three quarters of the
// text, filled when chosen, the text beside it in navy, wrapped and made smaller until it
// fits; dimmed to half when disabled.
QImage optionButton(const QWidget &widget, const QString &text, bool chosen, bool enabled)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(designColour(0x00FFFFFF));
    QPainter painter(&image);
    const QFont font = designFont(24);
    const int height = image.height();
    const int diameter = qBound(12, font.pixelSize() * 3 / 4, qMax(12, height - 6));
    const QRect indicator(6, (height - diameter) / 2, diameter, diameter);
    QColor ink = designColour(0x00800000);
    if (!enabled)
        ink.setAlphaF(0.5f);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(indicator).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(ink, 2));
    painter.setBrush(designColour(0x00FFFFFF));
    painter.drawEllipse(ring);
    if (chosen) {
        const qreal inset = ring.width() / 4;
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(ring.adjusted(inset, inset, -inset, -inset));
    }
    painter.restore();

    const QRect textBox = image.rect().adjusted(indicator.right() + 8, 1, -2, -1);
    QFont fitted = font;
    for (int size = font.pixelSize(); size > 10; --size) {
        fitted.setPixelSize(size);
        const QRect needed = QFontMetrics(fitted).boundingRect(textBox, Qt::TextWordWrap, text);
        if (needed.height() <= textBox.height() && needed.width() <= textBox.width())
            break;
    }
    painter.setFont(fitted);
    painter.setPen(ink);
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
    if (widget.hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(&widget);
        focus.rect = textBox;
        widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, &widget);
    }
    return image;
}

// The open question panel: the player's colour, a sunken line around it broken by its
// caption, its windowless controls, then its child windows.
QImage questionPanel(const GameRulesModel &model, const Form1 &form)
{
    const GameRulesModel::State &s = model.state();
    static constexpr BgrColor playerColour[2] = { 0x0080C0FF, 0x00FF8080 };
    const QColor back = s.panelColour < 0 ? platformColour(QPalette::Button) : designColour(playerColour[s.panelColour]);
    const QRect place = GameRulesModel::panelPixels();
    QImage &image = keptImage(place.size());
    image.fill(back);
    QPainter painter(&image);

    const QString caption = QStringLiteral("Въпроси");
    const QFont captionFont = designFont(24);
    const QFontMetrics metrics(captionFont);
    const QRect line = image.rect().adjusted(0, metrics.height() / 2, -1, -1);
    painter.setPen(platformColour(QPalette::Dark));
    painter.drawRect(line);
    painter.setPen(platformColour(QPalette::Light));
    painter.drawRect(line.adjusted(1, 1, 1, 1));
    const QRect captionBox(8, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
    painter.fillRect(captionBox, back);
    painter.setFont(captionFont);
    painter.setPen(designColour(0x000000C0));
    painter.drawText(captionBox, Qt::AlignCenter, caption);

    drawControls(painter, model.panelControls());

    for (int k = 1; k <= 3; ++k) {
        const QRect box = GameRulesModel::panelChildTwips(QStringLiteral("Option1"), k).toPixels();
        const OptionButton &option = *form.Option1(k);
        painter.drawImage(box.topLeft(), optionButton(option, s.optionText[std::size_t(k - 1)], s.chosen == k,
                                                      s.optionsEnabled));
    }
    drawQtButton(painter, form.Command1, GameRulesModel::panelChildTwips(QStringLiteral("Command1")).toPixels().topLeft());
    drawQtButton(painter, form.Command3, GameRulesModel::panelChildTwips(QStringLiteral("Command3")).toPixels().topLeft());
    return image;
}

} // namespace

namespace ScreenOracle {

QImage mainWindow(const GameRulesModel &model, const Form1 &form)
{
    QImage &image = keptImage(form.size());
    // The window's own colour shows where no picture covers it.
    image.fill(platformColour(QPalette::Button));
    QPainter painter(&image);
    drawControls(painter, model.boardControls());
    if (model.state().panelShown)
        painter.drawImage(GameRulesModel::panelPixels().topLeft(), questionPanel(model, form));
    return image;
}

QImage exitDialog(const Form3 &dialog)
{
    QImage &image = keptImage(dialog.size());
    image.fill(platformColour(QPalette::Button));
    QPainter painter(&image);
    drawControls(painter, GameRulesModel::dialogControls());
    // "Да" and "Не", side by side below the question.
    drawQtButton(painter, dialog.Command1, TwipsRect { 1920, 3840, 1815, 735 }.toPixels().topLeft());
    drawQtButton(painter, dialog.Command2, TwipsRect { 5400, 3840, 1815, 735 }.toPixels().topLeft());
    return image;
}

} // namespace ScreenOracle
