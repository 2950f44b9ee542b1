// Minimising the main window minimises the whole program.
#pragma once

class QWidget;

// Makes the program's other windows follow the main window's minimised state:
// whatever shows besides it (the help window, a message box) is minimised
// with it and restored with it, the modal window back on top and still modal.
// Restoring one of those windows on its own restores the whole program.
void MinimiseWithMainWindow(QWidget *mainWindow);
