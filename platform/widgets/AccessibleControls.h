// What screen readers learn of the forms, panels, labels and lists, beyond what Qt
// tells of the widgets they are made of.
#pragma once

// Makes forms report themselves as windows, panels as plain panels rather
// than as windows of their own, labels as captions, and lists (memos) as
// texts that check the offsets a screen reader asks for. The program's entry
// calls it once the application object stands.
void InstallAccessibleControls();
