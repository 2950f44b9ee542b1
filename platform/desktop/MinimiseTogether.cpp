/*
 * An event filter on the main window turns its state changes into changes of the other windows.
 * Minimising it collects the visible windows in a list and filters them too; any other state
 * empties that list and restores them. A follower restored by itself only restores the main
 * window, whose own state change then brings back the rest.
 */
#include "desktop/MinimiseTogether.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace {

// Watches the main window's state changes, and those of the windows that it
// took along while it is minimised.
class TMinimiseTogether final : public QObject {
public:
    explicit TMinimiseTogether(QWidget *mainWindow)
        : QObject(mainWindow)
        , FMainWindow(mainWindow)
    {
        mainWindow->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::WindowStateChange)
            return false;
        if (watched == FMainWindow) {
            if (FMainWindow->isMinimized())
                MinimiseOthers();
            else
                RestoreOthers();
        } else if (const auto *window = qobject_cast<QWidget *>(watched);
                   window && !window->isMinimized() && FMainWindow->isMinimized()) {
            // Only the minimised bit is cleared, so a maximised main window comes back maximised.
            FMainWindow->setWindowState(FMainWindow->windowState() & ~Qt::WindowMinimized);
        }
        return false;
    }

private:
    static bool TakenAlong(const QWidget *window)
    {
        const Qt::WindowType type = window->windowType();
        return (type == Qt::Window || type == Qt::Dialog) && window->isVisible()
            && !window->isMinimized();
    }

    void MinimiseOthers()
    {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            // A window that is already minimised is left out, so it stays minimised later and
            // cannot enter the list twice.
            if (window == FMainWindow || !TakenAlong(window))
                continue;
            FFollowers.append(window);
            window->installEventFilter(this);
            window->setWindowState(window->windowState() | Qt::WindowMinimized);
        }
    }

    void RestoreOthers()
    {
        // The list is emptied before any window changes state. A follower destroyed in the
        // meantime reads as null.
        for (const QPointer<QWidget> &window : std::exchange(FFollowers, {})) {
            if (!window)
                continue;
            window->removeEventFilter(this);
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        }
        // The modal window comes back on top of the main window and keeps the keyboard.
        if (QWidget *modal = QApplication::activeModalWidget()) {
            modal->raise();
            modal->activateWindow();
        }
    }

    QWidget *FMainWindow;
    QList<QPointer<QWidget>> FFollowers;
};

} // namespace

void MinimiseWithMainWindow(QWidget *mainWindow)
{
    // The main window owns the filter as its QObject parent and deletes it.
    new TMinimiseTogether(mainWindow);
}
