// What screen readers learn about our own widget classes, beyond what Qt
// tells of the standard ones. Each room gives its own classes theirs
// (widgets/AccessibleControls.h); the kinds of answer they share are here.
#pragma once

class QAccessibleInterface;
class QLabel;

// A caption such as "Modul : ", read by its words alone, that names the
// control it labels.
QAccessibleInterface *AccessibleCaption(QLabel *label);
