#include "tests/monkey/MonkeyDriver.h"

#include "platform/Alerts.h"
#include "platform/Application.h"
#include "tests/support/ProgramKit.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cstdio>

namespace monkey {

namespace {

using TTop = TObservedState::TTop;

// A modal loop that is still open this long after its action began counts as
// one that does not end.
constexpr int ActionDeadlineMs = 20000;
// How long a window that opened may take to become active.
constexpr int ActivationWaitMs = 2000;

// The Qt warnings of the running driver; a message handler has no context.
QStringList *CollectedWarnings = nullptr;
QtMessageHandler PreviousHandler = nullptr;

void CollectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Notes of the offscreen platform on what it cannot do describe the test machine.
    const bool machineNote = message.startsWith(QStringLiteral("This plugin does not support")) ||
                             message.startsWith(QStringLiteral("OpenType support missing for"));
    if (CollectedWarnings && type != QtDebugMsg && type != QtInfoMsg && !machineNote)
        CollectedWarnings->append(message);
    if (PreviousHandler)
        PreviousHandler(type, context, message);
}

// The program title as start-up derives it from the program's file name:
// no folder, cut at the first ".", every letter after the first in lower case.
QString ProgramTitle()
{
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    name = name.left(name.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

Qt::KeyboardModifiers ModifiersOf(const TMonkeyAction &action)
{
    Qt::KeyboardModifiers modifiers;
    if (action.Holds('s'))
        modifiers |= Qt::ShiftModifier;
    if (action.Holds('c'))
        modifiers |= Qt::ControlModifier;
    if (action.Holds('a'))
        modifiers |= Qt::AltModifier;
    if (action.Holds('g'))
        modifiers |= Qt::GroupSwitchModifier;
    return modifiers;
}

// The key code and text that a keyboard sends for the action.
std::pair<Qt::Key, QString> KeyAndText(const TMonkeyAction &action)
{
    if (action.Kind == TActionKind::Type) {
        const QChar c = action.Text.front();
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return {Qt::Key_unknown, action.Text}; // from an input method, not a key of its own
        if (c == u' ')
            return {Qt::Key_Space, action.Text};
        const QChar code = c.unicode() < 0x80 ? c.toUpper() : c;
        return {Qt::Key(code.unicode()), action.Text};
    }
    bool known = false;
    const int key = QMetaEnum::fromType<Qt::Key>().keyToValue(qPrintable(QStringLiteral("Key_") + action.Key), &known);
    const Qt::Key code = known ? Qt::Key(key) : Qt::Key_unknown;
    QString text;
    switch (code) {
    case Qt::Key_Return: text = QStringLiteral("\r"); break;
    case Qt::Key_Escape: text = QStringLiteral("\x1b"); break;
    case Qt::Key_Backspace: text = QStringLiteral("\b"); break;
    case Qt::Key_Tab: text = QStringLiteral("\t"); break;
    case Qt::Key_Delete: text = QStringLiteral("\x7f"); break;
    default:
        if (code >= Qt::Key_A && code <= Qt::Key_Z)
            text = action.Holds('c') ? QString(QChar(char16_t(code - Qt::Key_A + 1)))
                                     : QString(QChar(char16_t(code)).toLower());
        break;
    }
    return {code, text};
}

void SendKey(QWidget *receiver, const TMonkeyAction &action)
{
    const auto [key, text] = KeyAndText(action);
    const Qt::KeyboardModifiers modifiers = ModifiersOf(action);
    QTest::sendKeyEvent(QTest::Press, receiver, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, receiver, key, text, modifiers);
}

// Shown, and its middle inside its window: a window narrower than its layout
// cuts off controls, and no click reaches them.
bool Reachable(const QWidget *control)
{
    return control && control->isVisible() &&
           control->window()->rect().contains(control->mapTo(control->window(), control->rect().center()));
}

QString NameIn(const QString &window, const QWidget *control)
{
    return control ? window + u'.' + control->objectName() : QString();
}

} // namespace

// The real boxes, and the beeps counted instead of sounded.
class TMonkeyDriver::TCountingAlerts final : public TUserAlerts {
public:
    void ShowMessage(const TMessage &message) override { FScreen.ShowMessage(message); }
    void Beep() override { ++Beeps; }
    int Beeps = 0;

private:
    TScreenAlerts FScreen;
};

TMonkeyDriver::TMonkeyDriver()
    : FAlerts(std::make_unique<TCountingAlerts>())
    , FHelpText(kit::Part<QPlainTextEdit>(Form2, "Memo1")->toPlainText())
    , FMainSize(Form1->size())
    , FHelpSize(Form2->size())
{
    Application()->SetAlerts(FAlerts.get());
    for (const char *name : {"Memo1", "Memo2", "Label1", "Label2", "Label3", "IntEdit1", "BtnCreateCycls",
                             "BtnClose", "BtnHelp"}) {
        QWidget *control = kit::Part<QWidget>(Form1, name);
        FFixedControls.emplace_back(control, control->geometry());
    }
    FHelpStripHeight = kit::Part<QWidget>(Form2, "Panel1")->height();
    FHelpButton = kit::Part<QWidget>(Form2, "BtnClose")->geometry();
    CollectedWarnings = &FWarnings;
    FTrace = qEnvironmentVariableIsSet("RUNDAL_MONKEY_TRACE");
    PreviousHandler = qInstallMessageHandler(CollectWarnings);
}

TMonkeyDriver::~TMonkeyDriver()
{
    qInstallMessageHandler(PreviousHandler);
    CollectedWarnings = nullptr;
    Application()->SetAlerts(nullptr);
}

void TMonkeyDriver::ResetProgram()
{
    while (QWidget *modal = QApplication::activeModalWidget())
        modal->close();
    Form2->hide();
    Form2->resize(FHelpSize);
    auto *helpText = kit::Part<QPlainTextEdit>(Form2, "Memo1");
    helpText->setPlainText(FHelpText);
    helpText->setFocus();

    Form1->setWindowState(Qt::WindowNoState);
    Form1->resize(FMainSize);
    Form1->show();
    // Assigned twice, which also forgets what undo could bring back.
    kit::ModulusField()->setText(QStringLiteral("0"));
    kit::ModulusField()->setText(QStringLiteral("21"));
    kit::CycleMemo()->ClearLines();
    kit::StatisticsMemo()->ClearLines();
    Form1->activateWindow();
    kit::CycleMemo()->setFocus();
    (void)QTest::qWaitForWindowActive(Form1);
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    Settle();
    FAlerts->Beeps = 0;
    FWarnings.clear();
}

std::optional<TFinding> TMonkeyDriver::Run(const TActionSource &source)
{
    ResetProgram();
    FSource = source;
    FCandidates = {TMonkeyModel(ProgramTitle(), FHelpText)};
    FSent.clear();
    FDriven.clear();
    FStopped = false;
    FFinding.reset();
    FFigures = {};
    RunSteps(nullptr);
    while (QWidget *modal = QApplication::activeModalWidget())
        modal->close();
    if (!FCandidates.empty())
        FFigures.AcceptedRuns = FCandidates.front().AcceptedRuns();
    return FFinding;
}

std::optional<TFinding> TMonkeyDriver::Replay(const std::vector<TMonkeyAction> &actions)
{
    std::size_t next = 0;
    return Run([&](const TMonkeyModel &) -> std::optional<TMonkeyAction> {
        if (next >= actions.size())
            return std::nullopt;
        return actions[next++];
    });
}

void TMonkeyDriver::Stop(const QStringList &differences)
{
    FStopped = true;
    if (!FFinding)
        FFinding = TFinding{differences, FSent};
}

// Runs actions until the run stops or `modal`, in whose loop they run, has closed.
void TMonkeyDriver::RunSteps(QWidget *modal)
{
    const QPointer<QWidget> watched(modal);
    while (!FStopped) {
        if (modal && (!watched || !watched->isVisible()))
            return;
        Step();
    }
}

void TMonkeyDriver::Step()
{
    if (!CheckModel())
        return;
    const TMonkeyModel &model = FCandidates.front();
    const std::optional<TMonkeyAction> action = FSource(model);
    if (!action) {
        FStopped = true;
        return;
    }
    TObservedState before = Observe();
    if (action->Kind == TActionKind::ClickAt)
        before.PointTarget = TargetAt(QPoint(action->X, action->Y), nullptr, nullptr);
    if (model.EndsProgram(*action, before)) {
        ++FFigures.LeftOut;
        return;
    }
    std::vector<TMonkeyModel> next;
    for (const TMonkeyModel &candidate : FCandidates)
        for (TMonkeyModel &after : candidate.After(*action, before))
            if (std::find(next.begin(), next.end(), after) == next.end() && next.size() < 32)
                next.push_back(std::move(after));
    FCandidates = std::move(next);
    FSent.push_back(*action);
    ++FFigures.Actions;
    if (FTrace)
        std::fprintf(stderr, "%4d %s\n", FFigures.Actions, qPrintable(ToString(*action)));
    Perform(*action);
}

bool TMonkeyDriver::CheckModel()
{
    if (!FWarnings.isEmpty()) {
        Stop(QStringList{QStringLiteral("Qt warning: ") + FWarnings.join(QStringLiteral("; "))});
        return false;
    }
    if (Application()->Terminated()) {
        Stop({QStringLiteral("the program ended")});
        return false;
    }
    const TObservedState observed = Observe();
    std::vector<TMonkeyModel> agreeing;
    QStringList differences;
    for (TMonkeyModel &candidate : FCandidates) {
        const QStringList found = candidate.Compare(observed);
        if (found.isEmpty()) {
            candidate.Adopt(observed);
            if (std::find(agreeing.begin(), agreeing.end(), candidate) == agreeing.end())
                agreeing.push_back(candidate);
        } else if (differences.isEmpty()) {
            differences = found;
        }
    }
    if (FTrace)
        std::fprintf(stderr, "     field \"%s\" top %d, %zu of %zu states agree %s\n", qPrintable(observed.FieldText),
                     int(observed.Top), agreeing.size(), FCandidates.size(), qPrintable(differences.join(u';')));
    if (agreeing.empty()) {
        Stop(differences);
        return false;
    }
    FCandidates = std::move(agreeing);
    return true;
}

QWidget *TMonkeyDriver::TopWindow() const
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return Form1;
}

QWidget *TMonkeyDriver::KeyboardReceiver() const
{
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return TopWindow();
}

QWidget *TMonkeyDriver::Control(const QString &target) const
{
    const qsizetype dot = target.indexOf(u'.');
    const QString window = target.left(dot);
    const QString name = target.mid(dot + 1);
    if (window == QStringLiteral("Box")) {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        return box ? box->button(QMessageBox::Ok) : nullptr;
    }
    const QWidget *form = window == QStringLiteral("Form2") ? static_cast<QWidget *>(Form2) : Form1;
    return form->findChild<QWidget *>(name);
}

// The named control at `point` of the window on top, with the widget that a
// click there reaches and the point in its coordinates.
QString TMonkeyDriver::TargetAt(const QPoint &point, QWidget **receiver, QPoint *local) const
{
    QWidget *window = TopWindow();
    const QPoint inside(std::clamp(point.x(), 0, window->width() - 1), std::clamp(point.y(), 0, window->height() - 1));
    QWidget *hit = window->childAt(inside);
    if (receiver)
        *receiver = hit ? hit : window;
    if (local)
        *local = hit ? hit->mapFrom(window, inside) : inside;
    const QString windowName = window == Form1 ? QStringLiteral("Form1")
                               : window == Form2 ? QStringLiteral("Form2") : QStringLiteral("Box");
    for (QWidget *control = hit; control && control != window; control = control->parentWidget()) {
        if (windowName == QStringLiteral("Box")) {
            if (qobject_cast<QPushButton *>(control))
                return QStringLiteral("Box.OK");
            continue;
        }
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(QStringLiteral("qt_")))
            return windowName + u'.' + control->objectName();
    }
    return windowName;
}

TObservedState TMonkeyDriver::Observe() const
{
    TObservedState state;
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != Form2 && modal->isVisible()) {
        state.Top = TTop::Box;
        state.BoxCaption = modal->windowTitle();
        if (const auto *box = qobject_cast<QMessageBox *>(modal)) {
            state.BoxText = box->text();
            state.BoxHasErrorIcon = box->icon() == QMessageBox::Critical;
        }
    } else if (Form2->IsShowingModal()) {
        state.Top = TTop::Help;
    }
    const QWidget *active = QApplication::activeWindow();
    state.ActiveWindow = !active ? QString()
                         : active == Form1 ? QStringLiteral("Form1")
                         : active == Form2 ? QStringLiteral("Form2")
                         : active == modal ? QStringLiteral("Box")
                                           : QString::fromLatin1(active->metaObject()->className());
    state.MainShown = Form1->isVisible() && !Form1->isMinimized();
    state.HelpVisible = Form2->isVisible();
    state.HelpModal = Form2->IsShowingModal();

    TIntEdit *field = kit::ModulusField();
    state.FieldText = field->Text();
    state.FieldSelectionStart = field->SelStart();
    state.FieldSelectionLength = field->SelLength();
    state.CycleLines = kit::CycleMemo()->Lines();
    state.StatisticsLines = kit::StatisticsMemo()->Lines();
    state.HelpText = kit::Part<QPlainTextEdit>(Form2, "Memo1")->toPlainText();
    state.MainFocus = NameIn(QStringLiteral("Form1"), Form1->focusWidget());
    state.HelpFocus = NameIn(QStringLiteral("Form2"), Form2->focusWidget());
    state.Beeps = FAlerts->Beeps;
    state.Clipboard = QGuiApplication::clipboard()->text();
    state.LayoutFaults = LayoutFaults();
    for (const QWidget *window : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2)}) {
        const QString windowName = window == Form1 ? QStringLiteral("Form1") : QStringLiteral("Form2");
        const auto controls = window->findChildren<QWidget *>();
        for (const QWidget *control : controls)
            if (!control->objectName().isEmpty() && window->isVisible() && !Reachable(control))
                state.CutOff.append(NameIn(windowName, control));
    }
    return state;
}

QStringList TMonkeyDriver::LayoutFaults() const
{
    QStringList faults;
    for (const auto &[control, designed] : FFixedControls)
        if (control && control->geometry() != designed)
            faults.append(QStringLiteral("%1 moved from its place in the layout").arg(control->objectName()));
    const QWidget *strip = kit::Part<QWidget>(Form1, "Panel1");
    if (strip->geometry().topLeft() != QPoint(0, 0) || strip->width() != Form1->width())
        faults.append(QStringLiteral("the main window's top strip does not span its width"));
    if (Form2->isVisible()) {
        const QWidget *helpStrip = kit::Part<QWidget>(Form2, "Panel1");
        const QRect client = Form2->rect();
        const QRect expectedStrip(0, client.height() - FHelpStripHeight, client.width(), FHelpStripHeight);
        if (helpStrip->geometry() != expectedStrip)
            faults.append(QStringLiteral("the help window's bottom strip is not docked to its bottom edge"));
        if (kit::Part<QWidget>(Form2, "Memo1")->geometry() != QRect(0, 0, client.width(), client.height() - FHelpStripHeight))
            faults.append(QStringLiteral("the help text does not fill the help window"));
        if (kit::Part<QWidget>(Form2, "BtnClose")->geometry() != FHelpButton)
            faults.append(QStringLiteral("\"Schließen\" moved in its strip"));
    }
    return faults;
}

void TMonkeyDriver::Settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    // The offscreen platform has no window manager: when a box has gone and
    // left no window active, the window on top is activated, as a window
    // manager activates the owner of a window that closed.
    if (!QApplication::activeWindow() && Form1->isVisible() && !Form1->isMinimized()) {
        QWidget *top = TopWindow();
        top->activateWindow();
        (void)QTest::qWaitFor([top] { return top->isActiveWindow(); }, 1000);
    }
}

// Sends the action; where it opens a modal window, the next actions run in that
// window's loop, started from a watch that sees the window appear.
void TMonkeyDriver::Perform(const TMonkeyAction &action)
{
    QTimer watch;
    watch.setInterval(0);
    const int armedAtLevel = QThread::currentThread()->loopLevel();
    QElapsedTimer since;
    since.start();
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        const bool newModal = modal && modal->isVisible() &&
                              std::find(FDriven.begin(), FDriven.end(), modal) == FDriven.end() &&
                              QThread::currentThread()->loopLevel() > armedAtLevel;
        // A window that opens is active a moment later; the actions wait for
        // that, or, should it never come, the comparison reports it.
        if (newModal && !modal->isActiveWindow() && since.elapsed() < ActivationWaitMs)
            return;
        if (newModal) {
            if (FDuringRun) // what was to wait for a run meets the modal window first
                QCoreApplication::sendPostedEvents(FDuringRun.get(), QEvent::MetaCall);
            FDriven.emplace_back(modal);
            const QPointer<QWidget> driven(modal);
            if (!FStopped)
                RunSteps(modal);
            FDriven.pop_back();
            // Once the run has stopped, the loops still open are closed on the way out.
            if (FStopped && driven && driven->isVisible())
                driven->close();
            since.restart();
        } else if (since.elapsed() > ActionDeadlineMs && modal) {
            Stop({QStringLiteral("a modal loop did not end: %1").arg(modal->windowTitle())});
            modal->close();
        }
    });
    watch.start();
    Send(action);
    Settle();
}

void TMonkeyDriver::Send(const TMonkeyAction &action)
{
    switch (action.Kind) {
    case TActionKind::Type:
    case TActionKind::Key:
        SendKey(KeyboardReceiver(), action);
        break;
    case TActionKind::Paste: {
        QGuiApplication::clipboard()->setText(action.Text);
        TMonkeyAction chord;
        chord.Kind = TActionKind::Key;
        chord.Key = action.Number == 1 ? QStringLiteral("Insert") : QStringLiteral("V");
        chord.Modifiers = action.Number == 1 ? QStringLiteral("s") : QStringLiteral("c");
        SendKey(KeyboardReceiver(), chord);
        break;
    }
    case TActionKind::Click: {
        QWidget *control = Control(action.Target);
        if (!Reachable(control))
            break;
        if (auto *memo = qobject_cast<QAbstractScrollArea *>(control))
            control = memo->viewport();
        QTest::mouseClick(control, Qt::LeftButton);
        break;
    }
    case TActionKind::ClickAt: {
        QWidget *receiver = nullptr;
        QPoint local;
        TargetAt(QPoint(action.X, action.Y), &receiver, &local);
        QTest::mouseClick(receiver, Qt::LeftButton, Qt::NoModifier, local);
        break;
    }
    case TActionKind::Wheel: {
        QWidget *control = Control(action.Target);
        if (!control || !control->isVisible())
            break;
        if (auto *memo = qobject_cast<QAbstractScrollArea *>(control))
            control = memo->viewport();
        const QPointF centre = QRectF(control->rect()).center();
        QWheelEvent wheel(centre, control->mapToGlobal(centre), QPoint(), QPoint(0, action.Number),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(control, &wheel);
        break;
    }
    case TActionKind::Close: {
        QWidget *window = TopWindow();
        if (action.Number == 1 && window->windowHandle())
            QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent); // the queue owns it
        else
            window->close();
        break;
    }
    case TActionKind::MinimiseRestore: {
        Form1->setWindowState(Form1->windowState() | Qt::WindowMinimized);
        Settle();
        QStringList faults;
        const auto windows = QApplication::topLevelWidgets();
        for (const QWidget *window : windows)
            if (window->isVisible() && !window->isMinimized() &&
                (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog))
                faults.append(QStringLiteral("%1 stayed on screen while the program was minimised")
                                  .arg(window->windowTitle()));
        Form1->setWindowState(Form1->windowState() & ~Qt::WindowMinimized);
        Settle();
        if (!faults.isEmpty())
            Stop(faults);
        break;
    }
    case TActionKind::Resize: {
        QWidget *window = TopWindow();
        if (window == Form1 || window == Form2)
            window->resize(action.X, action.Y);
        break;
    }
    case TActionKind::AccessiblePress: {
        auto *button = qobject_cast<QAbstractButton *>(Control(action.Target));
        if (!button || !button->isVisible())
            break;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
        if (!accessible || !accessible->actionInterface())
            break;
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press clicks after a short animation.
        const QPointer<QAbstractButton> pressed(button);
        (void)QTest::qWaitFor([&] { return !pressed || !pressed->isDown(); }, 2000);
        break;
    }
    case TActionKind::AccessibleText: {
        QWidget *control = Control(action.Target);
        QAccessibleInterface *accessible = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
        if (!accessible)
            break;
        QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
        const int length = accessible->textInterface() ? accessible->textInterface()->characterCount() : 0;
        const int start = std::clamp(std::min(action.X, action.Y), 0, length);
        const int end = std::clamp(std::max(action.X, action.Y), 0, length);
        switch (action.Edit) {
        case TTextEdit::SetText:
            accessible->setText(QAccessible::Value, action.Text);
            break;
        case TTextEdit::Insert:
            if (editable)
                editable->insertText(start, action.Text);
            break;
        case TTextEdit::Replace:
            if (editable)
                editable->replaceText(start, end, action.Text);
            break;
        case TTextEdit::Delete:
            if (editable)
                editable->deleteText(start, end);
            break;
        }
        break;
    }
    case TActionKind::DuringRun: {
        // Queued before the press, this runs where the run lets waiting events
        // through, and there puts the input in the queue as the window system would.
        FDuringRun = std::make_unique<QObject>();
        const std::shared_ptr<const TMonkeyAction> inner = action.Inner;
        QMetaObject::invokeMethod(
            FDuringRun.get(),
            [this, inner] {
                if (FInPress && !QApplication::activeModalWidget() && inner)
                    PostDuringRun(*inner);
            },
            Qt::QueuedConnection);
        FInPress = true;
        if (action.Number == 1) {
            TMonkeyAction enter;
            enter.Kind = TActionKind::Key;
            enter.Key = QStringLiteral("Return");
            SendKey(KeyboardReceiver(), enter);
        } else if (Reachable(kit::CreateButton())) {
            QTest::mouseClick(kit::CreateButton(), Qt::LeftButton);
        }
        FInPress = false;
        FDuringRun.reset();
        break;
    }
    }
}

void TMonkeyDriver::PostDuringRun(const TMonkeyAction &inner)
{
    QWindow *window = Form1->windowHandle();
    if (inner.Kind == TActionKind::Click) {
        QWidget *control = Control(inner.Target);
        if (!control)
            return;
        const QPoint centre = control->rect().center();
        const QPointF local = control->mapTo(Form1, centre);
        const QPointF global = control->mapToGlobal(centre);
        QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        return;
    }
    const auto [key, text] = KeyAndText(inner);
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, key, ModifiersOf(inner), text));
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, key, ModifiersOf(inner), text));
}

} // namespace monkey
