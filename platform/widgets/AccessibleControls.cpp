#include "widgets/AccessibleControls.h"

#include "desktop/Accessibility.h"
#include "desktop/AccessibleLineEdit.h"
#include "desktop/AccessibleText.h"
#include "kernel/Modality.h"
#include "widgets/Controls.h"
#include "widgets/Edit.h"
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
    // A list's text and the field's, with offsets checked against the text as
    // it is now. A text in a window that a modal window blocks takes no edits
    // from a screen reader either: input from the window system and events
    // sent to a control are stopped before they arrive, a screen reader's
    // edits here.
    if (is(TMemo::staticMetaObject))
        return AccessibleText(static_cast<QPlainTextEdit *>(widget), IsBlockedByModalWindow);
    if (is(TEdit::staticMetaObject))
        return AccessibleLineEdit(static_cast<QLineEdit *>(widget), IsBlockedByModalWindow);
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    QAccessible::installFactory(AccessibleControl);
}
