/*
 * Turns the live widgets into the plain values that the model is compared with, and translates
 * between control names, widgets and points. The constructor records a baseline of geometries, so
 * both windows must exist and still stand as laid out when it runs; LayoutFaults measures against
 * that baseline during each Observe. The static lookups keep no state and ask Qt afresh for the
 * modal, active or focused widget, so their answers hold only until the next event changes it.
 */
#include "MonkeyView.h"

#include "BoxView.h"
#include "MonkeyTargets.h"
#include "ProgramKit.h"
#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace monkey {

namespace {

using TTop = TObservedState::TTop;

// A null control gives an empty string rather than "Form1.", so a window without a focus control
// reads as "".
QString NameIn(const QString &window, const QWidget *control)
{
    return control ? window + u'.' + control->objectName() : QString();
}

} // namespace

TProgramView::TProgramView()
{
    for (const char *name : {"Memo1", "Memo2", "Label1", "Label2", "Label3", "IntEdit1", "BtnCreateCycls",
                             "BtnClose", "BtnHelp"}) {
        QWidget *control = kit::Part<QWidget>(Form1, name);
        FFixedControls.emplace_back(control, control->geometry());
    }
    FHelpStripHeight = kit::Part<QWidget>(Form2, "Panel1")->height();
    FHelpButton = kit::Part<QWidget>(Form2, "BtnClose")->geometry();
}

// A help window that is visible but not modal does not count as on top: the main window is
// returned then.
QWidget *TProgramView::TopWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return Form1;
}

QWidget *TProgramView::KeyboardReceiver()
{
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    // With no focus widget, keys go to the active window itself; the window on top is the last
    // resort, so the result does not depend on the program being active.
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return TopWindow();
}

QWidget *TProgramView::Control(const QString &target)
{
    const qsizetype dot = target.indexOf(u'.');
    const QString window = target.left(dot);
    const QString name = target.mid(dot + 1);
    if (window == TTarget::Box) {
        return ViewOfBox(QApplication::activeModalWidget()).Ok;
    }
    // Any window part other than "Box" and "Form2" is looked up in the main window.
    const QWidget *form = window == TTarget::HelpWindow ? static_cast<QWidget *>(Form2) : Form1;
    return form->findChild<QWidget *>(name);
}

bool TProgramView::Reachable(const QWidget *control)
{
    // The middle is mapped into window coordinates first, since the control may be nested. A
    // control 100 wide at x = 350 has its middle at 399, outside a window 380 wide.
    return control && control->isVisible() &&
           control->window()->rect().contains(control->mapTo(control->window(), control->rect().center()));
}

QString TProgramView::TargetAt(const QPoint &point, QWidget **receiver, QPoint *local)
{
    QWidget *window = TopWindow();
    // A point beyond the window is pulled to its last pixel: x = 500 in a width of 400 becomes
    // 399. The window must be at least one pixel in each direction, or the clamp's bounds would
    // cross.
    const QPoint inside(std::clamp(point.x(), 0, window->width() - 1), std::clamp(point.y(), 0, window->height() - 1));
    QWidget *hit = window->childAt(inside);
    // The receiver is the innermost child, often a memo's viewport, while the returned name is
    // that of the control around it.
    if (receiver)
        *receiver = hit ? hit : window;
    if (local)
        *local = hit ? hit->mapFrom(window, inside) : inside;
    const QString windowName = window == Form1 ? TTarget::MainWindow
                               : window == Form2 ? TTarget::HelpWindow : TTarget::Box;
    for (QWidget *control = hit; control && control != window; control = control->parentWidget()) {
        if (windowName == TTarget::Box) {
            // In a box only a push button gives a name; a click on its text or icon climbs to the
            // top and yields plain "Box".
            if (qobject_cast<QPushButton *>(control))
                return TTarget::BoxOk;
            continue;
        }
        // The scroll bars and viewports inside a memo belong to the memo.
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(QStringLiteral("qt_")))
            return windowName + u'.' + control->objectName();
    }
    return windowName;
}

TObservedState TProgramView::Observe(int beeps) const
{
    TObservedState state;
    QWidget *modal = QApplication::activeModalWidget();
    // The help window is itself modal when shown that way, so it has to be excluded here or it
    // would be taken for a box.
    if (modal && modal != Form2 && modal->isVisible()) {
        state.Top = TTop::Box;
        state.BoxCaption = modal->windowTitle();
        if (const TBoxView box = ViewOfBox(modal); box.Ok) {
            state.BoxText = box.Text;
            state.BoxHasErrorIcon = box.HasIcon;
            state.BoxFaults = BoxFaults(modal);
        }
    } else if (IsShowingModal(*Form2)) {
        state.Top = TTop::Help;
    }
    const QWidget *active = QApplication::activeWindow();
    state.ActiveWindow = !active ? QString()
                         : active == Form1 ? TTarget::MainWindow
                         : active == Form2 ? TTarget::HelpWindow
                         : active == modal ? TTarget::Box
                                           : QString::fromLatin1(active->metaObject()->className());
    state.MainShown = Form1->isVisible() && !Form1->isMinimized();
    state.HelpVisible = Form2->isVisible();
    state.HelpModal = IsShowingModal(*Form2);

    TIntEdit *field = kit::ModulusField();
    state.FieldText = field->Text();
    state.FieldSelectionStart = field->SelStart();
    state.FieldSelectionLength = field->SelLength();
    state.CycleLines = kit::CycleMemo()->Lines();
    state.StatisticsLines = kit::StatisticsMemo()->Lines();
    // Position and anchor are kept apart because the direction of a selection matters: one dragged
    // from 5 back to 2 has anchor 5 and position 2.
    const QTextCursor statisticsCursor = kit::StatisticsMemo()->textCursor();
    state.StatisticsCursor = statisticsCursor.position();
    state.StatisticsAnchor = statisticsCursor.anchor();
    state.HelpText = kit::Part<QPlainTextEdit>(Form2, "Memo1")->toPlainText();
    // Each window remembers its own focus control even while inactive, so both are read whichever
    // window is active.
    state.MainFocus = NameIn(TTarget::MainWindow, Form1->focusWidget());
    state.HelpFocus = NameIn(TTarget::HelpWindow, Form2->focusWidget());
    state.Beeps = beeps;
    state.Clipboard = QGuiApplication::clipboard()->text();
    state.LayoutFaults = LayoutFaults();
    for (const QWidget *window : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2)}) {
        const QString windowName = window == Form1 ? TTarget::MainWindow : TTarget::HelpWindow;
        // The search is recursive and takes in nested children. Since Reachable also demands
        // visibility, a named control hidden inside a visible window is listed too.
        const auto controls = window->findChildren<QWidget *>();
        for (const QWidget *control : controls)
            if (!control->objectName().isEmpty() && window->isVisible() && !Reachable(control))
                state.CutOff.append(NameIn(windowName, control));
    }
    return state;
}

QStringList TProgramView::LayoutFaults() const
{
    QStringList faults;
    // The guarded pointer turns null when its control is destroyed; such an entry is skipped.
    for (const auto &[control, designed] : FFixedControls)
        if (control && control->geometry() != designed)
            faults.append(QStringLiteral("%1 moved from its place in the layout").arg(control->objectName()));
    const QWidget *strip = kit::Part<QWidget>(Form1, "Panel1");
    if (strip->geometry().topLeft() != QPoint(0, 0) || strip->width() != Form1->width())
        faults.append(QStringLiteral("the main window's top strip does not span its width"));
    if (Form2->isVisible()) {
        const QWidget *helpStrip = kit::Part<QWidget>(Form2, "Panel1");
        const QRect client = Form2->rect();
        // The strip keeps its height and follows the bottom edge: with a client area of 400 by 300
        // and a strip of 40, it must lie at y = 260 and the text must fill the 260 above.
        const QRect expectedStrip(0, client.height() - FHelpStripHeight, client.width(), FHelpStripHeight);
        if (helpStrip->geometry() != expectedStrip)
            faults.append(QStringLiteral("the help window's bottom strip is not docked to its bottom edge"));
        if (kit::Part<QWidget>(Form2, "Memo1")->geometry() != QRect(0, 0, client.width(), client.height() - FHelpStripHeight))
            faults.append(QStringLiteral("the help text does not fill the help window"));
        // Geometry is relative to the parent, so resizing the window, which moves the strip,
        // leaves this value unchanged.
        if (kit::Part<QWidget>(Form2, "BtnClose")->geometry() != FHelpButton)
            faults.append(QStringLiteral("\"Schließen\" moved in its strip"));
    }
    return faults;
}

} // namespace monkey
