#pragma once

// Ends the program at once: every window leaves the screen, no further event (no timer
// tick, no click) reaches any object, and the event loop returns status 0.
void endProgramNow();
