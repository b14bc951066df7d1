/*
 * Names every picture that the game window and the exit dialog load, as paths into Qt's resource
 * system; the leading ":/" marks a resource compiled into the program, not a file on disk. Being
 * inline constants, each name is one shared QString across every file that includes this header.
 */
#pragma once

#include <QString>

// The embedded pictures, by role: what the game and the exit dialog show.
namespace PicturePaths {
inline const QString board = QStringLiteral(":/board.gif");
inline const QString overlay = QStringLiteral(":/overlay.gif");
inline const QString backgroundA = QStringLiteral(":/background_a.gif");
inline const QString backgroundB = QStringLiteral(":/background_b.gif");
inline const QString backgroundC = QStringLiteral(":/background_c.gif");
inline const QString tokenPlayer1 = QStringLiteral(":/token_player1.gif");
inline const QString tokenPlayer2 = QStringLiteral(":/token_player2.gif");
inline const QString rightMark = QStringLiteral(":/right_mark.gif");
inline const QString wrongMark = QStringLiteral(":/wrong_mark.gif");
inline const QString pointer = QStringLiteral(":/pointer.gif");
inline const QString openBook = QStringLiteral(":/open_book.gif");
inline const QString look0 = QStringLiteral(":/look0_blue_balloon.gif");
inline const QString look1 = QStringLiteral(":/look1_red_balloon.gif");
inline const QString look2 = QStringLiteral(":/look2_sweet.gif");
inline const QString look3 = QStringLiteral(":/look3_push_button.gif");
// The exit dialog's background is the only JPEG here; every other picture is a GIF.
inline const QString exitBackground = QStringLiteral(":/exit_background.jpg");
} // namespace PicturePaths
