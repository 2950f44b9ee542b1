// What screen readers learn of the forms, panels, labels, lists and edits,
// beyond what Qt tells of the widgets they are made of.
#pragma once

// Makes forms report themselves as windows, panels as plain panels rather
// than as windows of their own, labels as captions, and lists (memos) as
// texts that check the offsets a screen reader asks for. Lists and edits take
// a screen reader's edits only where they take typing: not while read-only,
// nor in a window that a modal window blocks. The program's entry calls it
// once the application object stands.
void InstallAccessibleControls();
