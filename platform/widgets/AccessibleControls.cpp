#include "widgets/AccessibleControls.h"

#include "desktop/Accessibility.h"
#include "desktop/AccessibleText.h"
#include "widgets/Controls.h"
#include "widgets/Form.h"
#include "widgets/Memo.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Asked by Qt for each class of a widget, from its own up to QObject; the
// first answer counts.
QAccessibleInterface *AccessibleControl(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    const auto is = [&className](const QMetaObject &widgetClass) {
        return className == QLatin1String(widgetClass.className());
    };
    // Qt sees a form as a plain widget ("filler") and a panel as a frame,
    // which screen readers announce as a window.
    if (is(TForm::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (is(TPanel::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    if (is(TLabel::staticMetaObject))
        return AccessibleCaption(static_cast<QLabel *>(widget));
    // A list's text, with offsets checked against the text as it is now.
    if (is(TMemo::staticMetaObject))
        return new TAccessibleText(static_cast<QPlainTextEdit *>(widget));
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    QAccessible::installFactory(AccessibleControl);
}
