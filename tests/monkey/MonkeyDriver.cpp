#include "MonkeyDriver.h"

#include "kernel/Application.h"
#include "MonkeyInput.h"
#include "MonkeyXTest.h"
#include "ProgramKit.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cstdio>

namespace monkey {

namespace {

// A modal loop that is still open this long after its action began counts as
// one that does not end. Both deadlines grow with the machine's load.
const int ActionDeadlineMs = kit::ScaledDeadlineMs(20000);
// How long a window that opened may take to become active: a box of tens of
// thousands of characters takes its time to lay out.
const int ActivationWaitMs = kit::ScaledDeadlineMs(10000);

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

} // namespace

// The real boxes, and the beeps counted instead of sounded.
class TMonkeyDriver::TCountingAlerts final : public TUserAlerts {
public:
    void ShowMessage(const TMessage &message) override { Screen->ShowMessage(message); }
    void Beep() override { ++Beeps; }
    int Beeps = 0;
    // The real alerts, in place before the driver came and back after it.
    std::unique_ptr<TUserAlerts> Screen;
};

TMonkeyDriver::TMonkeyDriver(bool realKeyboard)
    : FHelpText(kit::Part<QPlainTextEdit>(Form2, "Memo1")->toPlainText())
    , FMainSize(Form1->size())
    , FHelpSize(Form2->size())
    , FRealKeyboard(realKeyboard)
{
    auto alerts = std::make_unique<TCountingAlerts>();
    FAlerts = alerts.get();
    FAlerts->Screen = Application()->SetAlerts(std::move(alerts));
    CollectedWarnings = &FWarnings;
    FTrace = qEnvironmentVariableIsSet("RUNDAL_MONKEY_TRACE");
    PreviousHandler = qInstallMessageHandler(CollectWarnings);
}

TMonkeyDriver::~TMonkeyDriver()
{
    qInstallMessageHandler(PreviousHandler);
    CollectedWarnings = nullptr;
    Application()->SetAlerts(std::move(FAlerts->Screen));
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
    TObservedState before = FView.Observe(FAlerts->Beeps);
    if (action->Kind == TActionKind::ClickAt)
        before.PointTarget = TProgramView::TargetAt(QPoint(action->X, action->Y), nullptr, nullptr);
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
    const TObservedState observed = FView.Observe(FAlerts->Beeps);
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

void TMonkeyDriver::Settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    if (FRealKeyboard) {
        // The window manager activates the window on top, a moment later;
        // should it not, the comparison reports it.
        (void)QTest::qWaitFor([] { return QApplication::activeWindow() == TProgramView::TopWindow(); },
                              ActivationWaitMs);
        return;
    }
    // The offscreen platform has no window manager: when a box has gone and
    // left no window active, the window on top is activated, as a window
    // manager activates the owner of a window that closed.
    if (!QApplication::activeWindow() && Form1->isVisible() && !Form1->isMinimized()) {
        QWidget *top = TProgramView::TopWindow();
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
            Stop({QStringLiteral("a modal loop did not end within %1 ms: %2")
                      .arg(ActionDeadlineMs)
                      .arg(modal->windowTitle())});
            modal->close();
        }
    });
    watch.start();
    Send(action);
    Settle();
}

void TMonkeyDriver::SendKeyStroke(const TMonkeyAction &action)
{
    if (FRealKeyboard && IsRealKeyStroke(action))
        SendRealKey(action);
    else
        SendKey(TProgramView::KeyboardReceiver(), action);
}

void TMonkeyDriver::Send(const TMonkeyAction &action)
{
    switch (action.Kind) {
    case TActionKind::Type:
    case TActionKind::Key:
        SendKeyStroke(action);
        break;
    case TActionKind::Paste: {
        QGuiApplication::clipboard()->setText(action.Text);
        TMonkeyAction chord;
        chord.Kind = TActionKind::Key;
        chord.Key = action.Number == 1 ? QStringLiteral("Insert") : QStringLiteral("V");
        chord.Modifiers = action.Number == 1 ? QStringLiteral("s") : QStringLiteral("c");
        SendKeyStroke(chord);
        break;
    }
    case TActionKind::Click: {
        QWidget *control = TProgramView::Control(action.Target);
        if (!TProgramView::Reachable(control))
            break;
        if (auto *memo = qobject_cast<QAbstractScrollArea *>(control))
            control = memo->viewport();
        QTest::mouseClick(control, Qt::LeftButton);
        break;
    }
    case TActionKind::ClickAt: {
        QWidget *receiver = nullptr;
        QPoint local;
        TProgramView::TargetAt(QPoint(action.X, action.Y), &receiver, &local);
        QTest::mouseClick(receiver, Qt::LeftButton, Qt::NoModifier, local);
        break;
    }
    case TActionKind::Wheel: {
        QWidget *control = TProgramView::Control(action.Target);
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
        QWidget *window = TProgramView::TopWindow();
        if (action.Number == 1 && window->windowHandle())
            QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent); // the queue owns it
        else
            window->close();
        break;
    }
    case TActionKind::MinimiseRestore: {
        // On screen: shown and not minimised; under a window manager, which
        // minimises and restores a moment later, mapped on the screen.
        const auto onScreen = [this](const QWidget *window) {
            if (!window->isVisible() || (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog))
                return false;
            if (FRealKeyboard)
                return window->windowHandle() && window->windowHandle()->isExposed();
            return !window->isMinimized();
        };
        const auto windows = [] { return QApplication::topLevelWidgets(); };
        Form1->setWindowState(Form1->windowState() | Qt::WindowMinimized);
        Settle();
        (void)QTest::qWaitFor(
            [&] {
                const auto all = windows();
                return std::none_of(all.begin(), all.end(), onScreen);
            },
            ActivationWaitMs);
        QStringList faults;
        for (const QWidget *window : windows())
            if (onScreen(window))
                faults.append(QStringLiteral("%1 stayed on screen while the program was minimised")
                                  .arg(window->windowTitle()));
        Form1->setWindowState(Form1->windowState() & ~Qt::WindowMinimized);
        (void)QTest::qWaitFor([&] { return !Form1->isMinimized() && onScreen(Form1); }, ActivationWaitMs);
        // The window on top gets the keyboard back a moment later, once the
        // window manager has come to it; a user types on when it has. Where
        // it never does, the comparison of the active window tells.
        (void)QTest::qWaitFor([] { return QApplication::activeWindow() == TProgramView::TopWindow(); },
                              ActivationWaitMs);
        Settle();
        if (!faults.isEmpty())
            Stop(faults);
        break;
    }
    case TActionKind::Resize: {
        QWidget *window = TProgramView::TopWindow();
        if (window == Form1 || window == Form2)
            window->resize(action.X, action.Y);
        break;
    }
    case TActionKind::AccessiblePress: {
        auto *button = qobject_cast<QAbstractButton *>(TProgramView::Control(action.Target));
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
        QWidget *control = TProgramView::Control(action.Target);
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
    case TActionKind::Commit: {
        TIntEdit *field = kit::ModulusField();
        if (TProgramView::KeyboardReceiver() == field &&
            CommitFits(action, int(field->Text().size()), field->SelStart(), field->SelLength()))
            SendCommit(field, action);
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
                    PostInput(*inner, Form1,
                              inner->Kind == TActionKind::Click ? TProgramView::Control(inner->Target) : nullptr);
            },
            Qt::QueuedConnection);
        FInPress = true;
        if (action.Number == 1) {
            TMonkeyAction enter;
            enter.Kind = TActionKind::Key;
            enter.Key = QStringLiteral("Return");
            SendKey(TProgramView::KeyboardReceiver(), enter);
        } else if (TProgramView::Reachable(kit::CreateButton())) {
            QTest::mouseClick(kit::CreateButton(), Qt::LeftButton);
        }
        FInPress = false;
        FDuringRun.reset();
        break;
    }
    }
}

} // namespace monkey
