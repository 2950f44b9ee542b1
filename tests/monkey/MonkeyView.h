// What the tester sees of the program: its controls by name, the window on
// top, and the state that the model is compared with.
#pragma once

#include "MonkeyModel.h"

#include <QPointer>
#include <QRect>

#include <utility>
#include <vector>

class QWidget;

namespace monkey {

class TProgramView {
public:
    // Takes the places of the controls as the layouts give them, from the
    // windows as they are now.
    TProgramView();

    // The program's state now; the beeps are counted elsewhere.
    TObservedState Observe(int beeps) const;

    // The named control at `point` of the window on top ("Form1.Memo2",
    // "Box.OK"), with the widget that a click there reaches and the point in
    // its coordinates.
    static QString TargetAt(const QPoint &point, QWidget **receiver, QPoint *local);

    // The modal window on top, or the main window.
    static QWidget *TopWindow();
    // Where the keyboard's input goes.
    static QWidget *KeyboardReceiver();
    // "Form1.IntEdit1", "Form2.BtnClose", "Box.OK", or nothing.
    static QWidget *Control(const QString &target);
    // Shown, and its middle inside its window: a window narrower than its
    // layout cuts off controls, and no click reaches them.
    static bool Reachable(const QWidget *control);

private:
    QStringList LayoutFaults() const;

    std::vector<std::pair<QPointer<QWidget>, QRect>> FFixedControls; // keep their place
    int FHelpStripHeight = 0;
    QRect FHelpButton;
};

} // namespace monkey
