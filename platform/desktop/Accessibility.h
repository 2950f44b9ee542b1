// What screen readers learn about our own widget classes, beyond what Qt
// tells of the standard ones.
#pragma once

// Makes forms report themselves as windows, and panels as plain panels
// rather than as windows of their own; gives memos a text that checks the
// offsets a screen reader asks for (TAccessibleText).
void InstallAccessibleRoles();
