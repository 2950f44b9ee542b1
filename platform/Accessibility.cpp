#include "platform/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface *AccessibleFormOrPanel(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    // Qt sees a form as a plain widget ("filler") and a panel as a frame,
    // which screen readers announce as a window.
    if (className == QLatin1String("TForm"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("TPanel"))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles()
{
    QAccessible::installFactory(AccessibleFormOrPanel);
}
