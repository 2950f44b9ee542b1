#include "widgets/ContextMenu.h"

#include "desktop/LastFrame.h"

TContextMenu::TContextMenu(QMenu *standard)
    : QMenu(standard->parentWidget())
{
    setObjectName(standard->objectName());
    // The standard menu owns the actions and is connected to the control;
    // it stays, unshown, as long as this menu shows them.
    standard->setParent(this, standard->windowFlags());
    addActions(standard->actions());
    setAttribute(Qt::WA_DeleteOnClose);
}

void TContextMenu::Popup(QMenu *standard, const QPoint &at)
{
    if (standard)
        (new TContextMenu(standard))->popup(at);
}

void TContextMenu::setVisible(bool visible)
{
    if (!visible)
        AwaitLastFrame(*this);
    QMenu::setVisible(visible);
}
