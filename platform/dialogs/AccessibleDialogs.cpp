#include "dialogs/AccessibleDialogs.h"

#include "dialogs/MessageBox.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class TAccessibleMessageBox final : public QAccessibleWidget {
public:
    explicit TAccessibleMessageBox(TMessageBox *box)
        : QAccessibleWidget(box, QAccessible::AlertMessage)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return static_cast<const TMessageBox *>(widget())->Text();
        return QAccessibleWidget::text(kind);
    }
};

// Asked by Qt for each class of a widget, from its own up to QObject; the
// first answer counts.
QAccessibleInterface *AccessibleDialog(const QString &className, QObject *object)
{
    if (className == QLatin1String(TMessageBox::staticMetaObject.className()))
        return new TAccessibleMessageBox(static_cast<TMessageBox *>(object));
    return nullptr;
}

} // namespace

void InstallAccessibleDialogs()
{
    QAccessible::installFactory(AccessibleDialog);
}
