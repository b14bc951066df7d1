#include "toolkit/game_font.h"

#include <QApplication>

// Builds the application, asks for the game's font, which starts registering it on a
// worker thread, and leaves at once: the process must end cleanly, not crash on a font
// database that went with the application.
int main(int argc, char *argv[])
{
    {
        QApplication app(argc, argv);
        gameFont(24);
    }
    return 0;
}
