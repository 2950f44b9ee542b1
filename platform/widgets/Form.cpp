/*
 * Gives a plain top-level widget modal showing, a default button and docked children. ShowModal
 * runs a local event loop and publishes it in FModalLoop; closeEvent finds it there, sets the
 * result and ends the loop, after which ShowModal hides the window and returns. Without such a
 * loop, closing the main form terminates the program. Docking is recomputed on each resize and
 * show.
 */
#include "widgets/Form.h"

#include "desktop/LastFrame.h"
#include "desktop/WaylandParent.h"
#include "kernel/Application.h"
#include "widgets/Keys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

TForm::TForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
}

TForm::~TForm() = default;

QPushButton *TForm::DefaultButton() const
{
    // The search goes through all levels and can reach buttons of a child window, hence the
    // comparison with window().
    const auto buttons = findChildren<QPushButton *>();
    for (QPushButton *button : buttons)
        if (button->isDefault() && button->window() == this)
            return button;
    return nullptr;
}

int TForm::ShowModal()
{
    // Shown modally already, whatever path asked again: no second loop. And
    // once the program is ending, no window opens any more.
    if (FModalLoop)
        return mrNone;
    if (Application()->Terminated())
        return mrCancel;
    FModalResult = mrNone;
    // The window that was active before gets the keyboard back afterwards.
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    // Has to precede show(), because Qt applies a changed modality only when a window is shown.
    setWindowModality(Qt::ApplicationModal);
    NameMainWindowAsParent(*this, Application()->MainForm());
    show();
    raise();
    activateWindow();

    QEventLoop loop;
    // Points to a local object, so it is set just before the loop runs and cleared right after,
    // before that object goes away.
    FModalLoop = &loop;
    Application()->RunModalLoop([&loop] { loop.exec(QEventLoop::DialogExec); });
    FModalLoop = nullptr;

    hide();
    setWindowModality(Qt::NonModal);
    // The pointer turns null if that window was destroyed while the loop ran.
    if (previouslyActive && previouslyActive != this && previouslyActive->isVisible())
        previouslyActive->activateWindow();
    return FModalResult;
}

void TForm::setVisible(bool visible)
{
    if (!visible)
        AwaitLastFrame(*this);
    QWidget::setVisible(visible);
}

void TForm::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (FModalLoop) {
        FModalResult = mrCancel;
        FModalLoop->exit();
    } else if (Application() && Application()->MainForm() == this) {
        Application()->Terminate();
    }
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    // Reaches the window when the focused control does not take Enter itself.
    if (IsPlainEnter(event)) {
        // A hidden or disabled default button is not clicked, and Enter is then ignored like other
        // keys.
        if (QPushButton *button = DefaultButton(); button && button->isVisible() && button->isEnabled()) {
            button->click();
            event->accept();
            return;
        }
    }
    // No cancel button: Escape, like every other key, presses nothing.
    event->ignore();
}

void TForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ArrangeAlignedControls();
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ArrangeAlignedControls();
}

void TForm::ArrangeAlignedControls()
{
    // The rectangle still free shrinks with each docked child. In a 400 by 300 form, an alTop
    // child 30 high takes rows 0 to 29; an alBottom child 20 high starts at 299 + 1 - 20 = 280, as
    // QRect::bottom() is the last row inside. That leaves rows 30 to 279, 250 high.
    QRect free = rect();
    QWidget *client = nullptr;
    const auto children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        const QString align = child->property("Align").toString();
        if (align == QLatin1String("alTop")) {
            child->setGeometry(free.left(), free.top(), free.width(), child->height());
            free.setTop(free.top() + child->height());
        } else if (align == QLatin1String("alBottom")) {
            child->setGeometry(free.left(), free.bottom() + 1 - child->height(), free.width(),
                               child->height());
            free.setBottom(free.bottom() - child->height());
        } else if (align == QLatin1String("alClient")) {
            // Placed after the loop, so it gets what the edges leave even if it was created first;
            // of several such children only the last is sized.
            client = child;
        }
    }
    if (client)
        client->setGeometry(free);
}
