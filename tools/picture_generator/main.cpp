// Draws the game's sixteen pictures and writes them in the exact forms the game
// embeds: usage
//   picture_generator --emoji <twemoji svg folder> --font <ttf> --out <assets folder> [--preview <folder>]

#include "board_art.h"
#include "emoji_library.h"
#include "exit_background.h"
#include "figures.h"
#include "gif_writer.h"
#include "jpeg_writer.h"
#include "median_cut_quantiser.h"
#include "paint_helpers.h"
#include "preview.h"
#include "scenes.h"

#include <QCommandLineParser>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cmath>
#include <cstdio>

namespace {

// Where each stored background leaves the board to the overlay.
bool belowCastleA(int x, int y) { return y > 570 || (x >= 666 && x <= 765 && y > 383); }
// A pixel counts as below the castle when this returns true. Here the line steps from row 583 to
// row 609 at column 695, so (600, 590) is below and (700, 590) is not.
bool belowCastleB(int x, int y) { return x <= 695 ? y > 583 : y > 609; }
bool belowCastleC(int x, int y) { return y > 581 || (x >= 706 && x <= 893 && y > 395); }

// Collects success over all outputs: ok only ever goes from true to false, and main's exit status
// is taken from it.
struct Written
{
    bool ok = true;

    // Quantises and writes one GIF, then compares the art's transparent share, in percent, with
    // intendedShare; a write failure returns before that check. With a tolerance of 2.5 points, an
    // intended 45 passes a measured 47.1 but flags 47.6 as off and fails the run.
    void gif(const QImage &art, const QString &folder, const QString &name, double intendedShare, bool dither = true)
    {
        QString error;
        const IndexedPicture picture = MedianCutQuantiser(dither).quantise(art);
        if (!writeGif(picture, folder + QLatin1Char('/') + name, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            ok = false;
            return;
        }
        // transparentShare returns a fraction and counts alpha below 128. The quantiser uses the
        // same cut, so the figure matches the written GIF's transparent pixels.
        const double share = PaintHelpers::transparentShare(art) * 100;
        const bool close = std::abs(share - intendedShare) <= 2.5;
        std::printf("%-24s %4dx%-4d transparent %5.1f%% (intended %4.1f%%)%s\n", qPrintable(name), art.width(), art.height(), share,
                    intendedShare, close ? "" : "  <-- off");
        ok = ok && close;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    // The tool never shows a window.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable must be set before this constructor reads it, and the application must
    // exist before fonts are registered or anything is painted.
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption emojiOption(QStringLiteral("emoji"), QStringLiteral("Folder of Twemoji SVG files."), QStringLiteral("folder"));
    const QCommandLineOption fontOption(QStringLiteral("font"), QStringLiteral("Bold font with Cyrillic letters."), QStringLiteral("file"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Folder to write the pictures to."), QStringLiteral("folder"));
    const QCommandLineOption previewOption(QStringLiteral("preview"), QStringLiteral("Folder for preview PNGs."), QStringLiteral("folder"));
    parser.addOptions({emojiOption, fontOption, outOption, previewOption});
    parser.process(app);
    // showHelp ends the process with exit code 1.
    if (!parser.isSet(emojiOption) || !parser.isSet(fontOption) || !parser.isSet(outOption))
        parser.showHelp(1);

    const int fontId = QFontDatabase::addApplicationFont(parser.value(fontOption));
    if (fontId < 0) {
        std::fprintf(stderr, "cannot load font %s\n", qPrintable(parser.value(fontOption)));
        return 1;
    }
    // value(0) yields an empty family name if the file registers no family.
    const QString fontFamily = QFontDatabase::applicationFontFamilies(fontId).value(0);
    const EmojiLibrary emoji(parser.value(emojiOption));
    const QString out = parser.value(outOption);

    Written written;
    // Each call writes one file under out and prints one line; a failure does not stop the later
    // calls.
    written.gif(BoardArt::board(emoji), out, QStringLiteral("board.gif"), 0.1);
    written.gif(BoardArt::overlay(), out, QStringLiteral("overlay.gif"), 45);
    written.gif(BoardArt::storedBackground(Scenes::castleOnHill(emoji), belowCastleA), out, QStringLiteral("background_a.gif"), 38);
    written.gif(BoardArt::storedBackground(Scenes::castleBehindLake(emoji), belowCastleB), out, QStringLiteral("background_b.gif"), 34);
    written.gif(BoardArt::storedBackground(Scenes::castleUnderRainbow(emoji), belowCastleC), out, QStringLiteral("background_c.gif"), 38);
    written.gif(Figures::firstPlayerToken(emoji), out, QStringLiteral("token_player1.gif"), 58);
    written.gif(Figures::secondPlayerToken(emoji), out, QStringLiteral("token_player2.gif"), 61);
    written.gif(Figures::rightMark(), out, QStringLiteral("right_mark.gif"), 51);
    written.gif(Figures::wrongMark(), out, QStringLiteral("wrong_mark.gif"), 27);
    written.gif(Figures::pointer(emoji), out, QStringLiteral("pointer.gif"), 46);
    written.gif(Figures::openBook(), out, QStringLiteral("open_book.gif"), 56);
    written.gif(Figures::balloon(QColor(0x6e, 0xc6, 0xff), 130, 171), out, QStringLiteral("look0_blue_balloon.gif"), 34);
    written.gif(Figures::balloon(QColor(0xe5, 0x1c, 0x23), 133, 168), out, QStringLiteral("look1_red_balloon.gif"), 33);
    written.gif(Figures::sweet(), out, QStringLiteral("look2_sweet.gif"), 67);
    written.gif(Figures::pushButton(fontFamily), out, QStringLiteral("look3_push_button.gif"), 18);

    // The program's icon: the open book, square, for the window and the desktop entry.
    if (!Figures::icon(256).save(out + QStringLiteral("/icon.png"))) {
        std::fprintf(stderr, "cannot write icon.png\n");
        written.ok = false;
    }

    // A failed JPEG write marks the run as failed, but the remaining steps still run.
    QString error;
    if (!writeJpeg(exitBackground(), out + QStringLiteral("/exit_background.jpg"), 90, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        written.ok = false;
    }

    // Previews read the written files back from the output folder, so they must come after every
    // write. They run even when a write failed and do not affect the exit status.
    if (parser.isSet(previewOption))
        writePreviews(out, parser.value(previewOption));
    return written.ok ? 0 : 1;
}
