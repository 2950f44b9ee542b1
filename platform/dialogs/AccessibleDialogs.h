// What screen readers learn of the program's own dialogs.
#pragma once

// Makes message boxes report themselves as alerts, named by their caption,
// with the message as their value, so that a screen reader announces the
// message when the box opens. The program's entry calls it once the
// application object stands.
void InstallAccessibleDialogs();
