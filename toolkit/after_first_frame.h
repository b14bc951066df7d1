#pragma once

#include <functional>

class QWidget;

// Runs work once from the event loop, right after the window's first frame has been
// painted and handed to the window system: start-up work that the players need not
// wait for.
void afterFirstFrame(QWidget *window, std::function<void()> work);
