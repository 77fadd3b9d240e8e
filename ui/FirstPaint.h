// For measuring the start from outside: with VELMORA_EXIT_AT_FIRST_PAINT set, a window reports when it was
// first painted and ends the program. Without the variable, nothing is installed.
#pragma once

class QWidget;

// Once the window's first paint has reached the screen, prints the steady clock's reading in nanoseconds
// (the clock a parent process reads too) as "first-paint NANOSECONDS" on standard output and quits.
void ExitAtFirstPaintWhenAsked(QWidget& window);
