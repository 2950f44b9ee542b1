// The program's icon, which desktops show in the taskbar, the window list and
// the window frames.
#pragma once

#include <QObject>

class QWidget;

// Gives the application the program's icon now, for every window it shows.
void GiveProgramIcon();

// Gives the application the program's icon once `window` has painted for the
// first time. The window's first paint does not need it, and on X11 the
// window would otherwise wait to be mapped while Qt hands the server the icon
// in each of its sizes, twice.
class TIconAfterFirstPaint : public QObject {
public:
    void Watch(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
