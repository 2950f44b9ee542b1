// What screen readers learn of the forms, panels and labels, beyond what Qt
// tells of the widgets they are made of.
#pragma once

// Makes forms report themselves as windows, panels as plain panels rather
// than as windows of their own, and labels as captions. The program's entry
// calls it once the application object stands.
void InstallAccessibleControls();
