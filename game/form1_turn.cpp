#include "game/form1.h"

// The turn: token click, roaming picture, catch, answer, confirm and close.

void Form1::Image8_Click() {}
void Form1::Image9_Click() {}
void Form1::Timer1_Timer() {}
void Form1::Timer2_Timer() {}
void Form1::Image2_Click() {}
void Form1::Option1_Click(qint16) {}
void Form1::Command1_Click() {}
void Form1::Command3_Click() {}
