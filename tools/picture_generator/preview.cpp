/*
 * Builds check images from the files already written: each GIF is read back from the assets
 * folder, drawn at window positions given in twips, and saved as a PNG. paintWindow composes one
 * window scene. writePreviews makes four whole windows, per-step sheets for three backgrounds and
 * a contact sheet of the figures. Read and write failures are only printed, and the remaining
 * images are still made.
 */
#include "preview.h"

#include "board_geometry.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <cstdio>

using namespace BoardGeometry;

namespace {

// Window layout in twips, shown at 15 twips to a pixel.
QRectF screen(double left, double top, double width, double height)
{
    // At 15 twips to a pixel, 18960 by 10560 twips become a client area of 1264 by 704 pixels.
    return QRectF(left / 15, top / 15, width / 15, height / 15);
}

QImage load(const QString &folder, const QString &name)
{
    QImage image(folder + QLatin1Char('/') + name);
    // The null image is still returned, so painting carries on without it.
    if (image.isNull())
        std::fprintf(stderr, "cannot read %s back\n", qPrintable(name));
    return image;
}

// Step 0 is the start place; step k from 1 on reads element k - 1 of the step list.
TwipsPoint firstTokenAt(int step) { return step == 0 ? image8Start : label5Steps[std::size_t(step - 1)]; }
TwipsPoint secondTokenAt(int step) { return step == 0 ? image9Start : label7Steps[std::size_t(step - 1)]; }

constexpr int everyStep = -1;

// step: 0 for the start places, 1 to 19 for that step, everyStep for all of them at once.
void paintWindow(QPainter &painter, const QString &assets, const QString &background, int step)
{
    // Later draws cover earlier ones: background, overlay, book, panels, marks, pointer, then
    // tokens. Background and overlay are drawn 1296 by 700 pixels, wider than the 1264-pixel
    // client, so their right edge is cut off.
    painter.fillRect(screen(0, 0, 18960, 10560), QColor(0xf0, 0xf0, 0xf0));
    painter.drawImage(screen(0, 0, 19440, 10500), load(assets, background));
    painter.drawImage(screen(0, 0, 19440, 10500), load(assets, QStringLiteral("overlay.gif")));
    painter.drawImage(screen(7200, 6960, 4695, 2655), load(assets, QStringLiteral("open_book.gif")));
    const auto panel = [&painter](double left, const QColor &fill) {
        painter.setPen(QPen(QColor(0x40, 0, 0), 3));
        painter.setBrush(fill);
        painter.drawRoundedRect(screen(left, 8640, 2175, 1815), 10, 10);
    };
    panel(5160, QColor(0xff, 0xc0, 0x80));
    panel(11760, QColor(0x80, 0x80, 0xff));
    const QImage right = load(assets, QStringLiteral("right_mark.gif"));
    const QImage wrong = load(assets, QStringLiteral("wrong_mark.gif"));
    painter.drawImage(screen(5400, 8880, 645, 585), wrong);
    painter.drawImage(screen(5280, 9600, 765, 705), right);
    painter.drawImage(screen(13080, 8880, 645, 585), wrong);
    painter.drawImage(screen(13080, 9600, 765, 705), right);
    painter.drawImage(screen(17640, 9840, 525, 435), wrong);
    painter.drawImage(screen(8520, 1560, 2055, 2655), load(assets, QStringLiteral("pointer.gif")));

    const QImage first = load(assets, QStringLiteral("token_player1.gif"));
    const QImage second = load(assets, QStringLiteral("token_player2.gif"));
    // everyStep draws steps 19 down to 1, so lower steps land on top and the start places are left
    // out; any other value draws that one step only.
    const int from = step == everyStep ? 19 : step, to = step == everyStep ? 1 : step;
    for (int k = from; k >= to; --k) {
        // The second player's token is drawn first, so the first player's token covers it where
        // they overlap.
        painter.drawImage(screen(secondTokenAt(k).left, secondTokenAt(k).top, image9Width, image9Height), second);
        painter.drawImage(screen(firstTokenAt(k).left, firstTokenAt(k).top, image8Width, image8Height), first);
    }
}

void save(const QImage &image, const QString &path)
{
    if (!image.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    else
        std::printf("preview %s\n", qPrintable(path));
}

// Each step on its own, both tokens on it, enlarged twice: does every token stand on a book?
void writeStepSheet(const QString &assets, const QString &background, const QString &folder)
{
    const QSize client(18960 / 15, 10560 / 15);
    // Each cell is twice the size of the 120 by 200 crop around a token.
    const QSize cell(2 * 120, 2 * 200);
    // 10 columns by 4 rows hold 40 cells, one for each player at each of steps 0 to 19.
    QImage steps(10 * cell.width(), 4 * cell.height(), QImage::Format_RGB32);
    steps.fill(Qt::black);
    QPainter stepsPainter(&steps);
    for (int step = 0; step <= 19; ++step) {
        QImage window(client, QImage::Format_RGB32);
        QPainter painter(&window);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        paintWindow(painter, assets, background, step);
        painter.end();
        const std::array<QRectF, 2> tokens{screen(firstTokenAt(step).left, firstTokenAt(step).top, image8Width, image8Height),
                                           screen(secondTokenAt(step).left, secondTokenAt(step).top, image9Width, image9Height)};
        for (std::size_t player = 0; player < tokens.size(); ++player) {
            // The crop reaches 60 pixels either side of the token's bottom centre, 170 above it
            // and 30 below it.
            const QPoint feet(int(tokens[player].center().x()), int(tokens[player].bottom()));
            const QRect around(feet.x() - 60, feet.y() - 170, 120, 200);
            // Player 1 takes slots 0 to 19 and player 2 slots 20 to 39; player 2 at step 13 is
            // slot 33, which is column 3, row 3, drawn at (720, 1200).
            const int slot = int(player) * 20 + step;
            stepsPainter.drawImage(QRect(QPoint((slot % 10) * cell.width(), (slot / 10) * cell.height()), cell), window.copy(around));
            stepsPainter.setPen(Qt::white);
            stepsPainter.drawText(QPoint((slot % 10) * cell.width() + 6, (slot / 10) * cell.height() + 16),
                                  QStringLiteral("player %1, step %2").arg(player + 1).arg(step));
        }
    }
    stepsPainter.end();
    // The sheet is named after the background's base name, so board.gif gives
    // every_step_on_board.png.
    save(steps, folder + QStringLiteral("/every_step_on_%1.png").arg(QFileInfo(background).baseName()));
}

} // namespace

void writePreviews(const QString &assets, const QString &folder)
{
    QDir().mkpath(folder);
    const QSize client(18960 / 15, 10560 / 15);
    const std::array<std::pair<QString, QString>, 4> windows{{{QStringLiteral("board.gif"), QStringLiteral("window_board_steps.png")},
                                                              {QStringLiteral("background_a.gif"), QStringLiteral("window_castle_a.png")},
                                                              {QStringLiteral("background_b.gif"), QStringLiteral("window_castle_b.png")},
                                                              {QStringLiteral("background_c.gif"), QStringLiteral("window_castle_c.png")}}};
    for (const auto &[background, file] : windows) {
        QImage image(client, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Only the board window shows tokens at every step; the castle windows show them on their
        // start places.
        paintWindow(painter, assets, background, file.contains(QLatin1String("steps")) ? everyStep : 0);
        painter.end();
        save(image, folder + QLatin1Char('/') + file);
    }

    // background_c.gif gets a window but no step sheet.
    for (const QString &background : {QStringLiteral("board.gif"), QStringLiteral("background_a.gif"), QStringLiteral("background_b.gif")})
        writeStepSheet(assets, background, folder);

    // Every cut-out picture at its own size on a mid grey, so that both light and dark rims show.
    const QStringList figures{QStringLiteral("token_player1.gif"), QStringLiteral("token_player2.gif"), QStringLiteral("pointer.gif"),
                              QStringLiteral("right_mark.gif"), QStringLiteral("wrong_mark.gif"), QStringLiteral("open_book.gif"),
                              QStringLiteral("look0_blue_balloon.gif"), QStringLiteral("look1_red_balloon.gif"),
                              QStringLiteral("look2_sweet.gif"), QStringLiteral("look3_push_button.gif")};
    QImage sheet(1900, 1400, QImage::Format_RGB32);
    sheet.fill(QColor(0x9e, 0xa7, 0xad));
    QPainter painter(&sheet);
    // Figures are packed in rows with 10-pixel gaps; a figure that would cross the right edge
    // starts a new row below the tallest figure of the current one.
    int x = 10, y = 10, rowHeight = 0;
    for (const QString &name : figures) {
        const QImage figure = load(assets, name);
        if (x + figure.width() > sheet.width()) {
            x = 10;
            y += rowHeight + 10;
            rowHeight = 0;
        }
        painter.drawImage(x, y, figure);
        x += figure.width() + 10;
        rowHeight = std::max(rowHeight, figure.height());
    }
    painter.end();
    save(sheet, folder + QStringLiteral("/figures.png"));
}
