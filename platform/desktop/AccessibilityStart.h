// What a screen reader hears when the program's bridge to it starts late.
// A reader learns of the active window and the focus when they change. On
// Linux, Qt starts its bridge to the accessibility bus only once the bus has
// answered with its address, and on a busy machine that answer can come after
// the main window has become active: the reader then hears of neither window
// nor focus, and says nothing until the user moves the focus. So once the
// bridge runs, the active window and the focus are told again.
#pragma once

#include <QAccessible>

class TFocusToldOnAccessibilityStart final : public QAccessible::ActivationObserver {
public:
    TFocusToldOnAccessibilityStart();
    ~TFocusToldOnAccessibilityStart() override;
    TFocusToldOnAccessibilityStart(const TFocusToldOnAccessibilityStart &) = delete;
    TFocusToldOnAccessibilityStart &operator=(const TFocusToldOnAccessibilityStart &) = delete;

    void accessibilityActiveChanged(bool active) override;
};
