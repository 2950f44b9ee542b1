#include "desktop/AccessibilityStart.h"

#include "desktop/WindowSystem.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>

TFocusToldOnAccessibilityStart::TFocusToldOnAccessibilityStart()
{
    QAccessible::installActivationObserver(this);
}

TFocusToldOnAccessibilityStart::~TFocusToldOnAccessibilityStart()
{
    QAccessible::removeActivationObserver(this);
}

void TFocusToldOnAccessibilityStart::accessibilityActiveChanged(bool active)
{
    // Other systems start their bridge on a reader's first question, and the
    // reader asks for the focus itself.
    if (!active || !(IsX11() || IsWayland()))
        return;
    // Qt tells observers before its bridge has set itself up; window and
    // focus are told once the event loop comes round again, as the window
    // system's activation tells them.
    QMetaObject::invokeMethod(qApp, [] {
        QWidget *window = QApplication::activeWindow();
        QWidget *focus = QApplication::focusWidget();
        if (!window || !focus)
            return;
        QAccessible::State activated;
        activated.active = true;
        QAccessibleStateChangeEvent windowEvent(window, activated);
        QAccessible::updateAccessibility(&windowEvent);
        QAccessibleEvent focusEvent(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&focusEvent);
    }, Qt::QueuedConnection);
}
