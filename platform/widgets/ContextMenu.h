// A control's standard context menu, shown in a menu of the program's own:
// Qt's menu hides on Wayland without waiting for its last frame, as a window
// must there (desktop/LastFrame.h); this one waits, as the forms do.
#pragma once

#include <QMenu>

class TContextMenu : public QMenu {
    Q_OBJECT
public:
    // Pops up the actions of `standard` (from the control's
    // createStandardContextMenu) at `at` on the screen, as Qt's own controls
    // do: the menu goes once it closes, and the standard menu with it.
    static void Popup(QMenu *standard, const QPoint &at);

    void setVisible(bool visible) override;

private:
    explicit TContextMenu(QMenu *standard);
};
