// While the help window shows modally, the main window takes nothing, whatever
// the path: the accessibility interface's press and text edits, events sent or
// posted to its controls. Once the help window is closed, the same path acts,
// so each row shows that it reaches the control at all. A screen reader's
// edit that a list refuses, read-only or blocked, leaves the list as the user
// left it: text, caret, selection, scroll position and undo.
#include "ProgramKit.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QThread>
#include <QTimer>

using namespace kit;

namespace {

enum class TPath {
    AccessiblePress,
    AccessibleSetText,
    AccessibleInsertText,
    AccessibleReplaceText,
    AccessibleDeleteText,
    AccessibleListInsertText,
    SentClick,
    SentKeys,
    PostedClick,
    PostedKey,
    PostedCommit,
};

// qFatal ends the program, so callers get a non-null interface and can chain calls on it.
QAccessibleInterface *AccessibleOf(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible)
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    return accessible;
}

QAccessibleEditableTextInterface *EditableTextOf(QWidget *widget)
{
    QAccessibleEditableTextInterface *editable = AccessibleOf(widget)->editableTextInterface();
    if (!editable)
        qFatal("no editable text interface for %s", qPrintable(widget->objectName()));
    return editable;
}

// Queues press and release and returns before either is delivered; the event loop hands them over
// later, in this order. The event queue owns both from then on. The release reports no button
// held, since buttons() gives the state after the event.
void PostClick(QWidget *widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(widget, new QMouseEvent(type, centre, global, Qt::LeftButton,
                                                            type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                             : Qt::NoButton,
                                                            Qt::NoModifier));
}

// Acts on the main window along `path`, and lets whatever that starts run out
// (the accessible press clicks after a short animation).
void ActOnMainWindow(TPath path)
{
    switch (path) {
    case TPath::AccessiblePress:
        AccessibleOf(CreateButton())->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        break;
    case TPath::AccessibleSetText:
        AccessibleOf(ModulusField())->setText(QAccessible::Value, QStringLiteral("7"));
        break;
    case TPath::AccessibleInsertText:
        EditableTextOf(ModulusField())->insertText(0, QStringLiteral("1"));
        break;
    case TPath::AccessibleReplaceText:
        EditableTextOf(ModulusField())->replaceText(0, 2, QStringLiteral("9"));
        break;
    case TPath::AccessibleDeleteText:
        EditableTextOf(ModulusField())->deleteText(0, 1);
        break;
    case TPath::AccessibleListInsertText:
        EditableTextOf(StatisticsMemo())->insertText(0, QStringLiteral("1"));
        break;
    case TPath::SentClick:
        QTest::mouseClick(CreateButton(), Qt::LeftButton);
        break;
    case TPath::SentKeys:
        QTest::keyClicks(ModulusField(), QStringLiteral("5"));
        break;
    case TPath::PostedClick:
        PostClick(CreateButton());
        break;
    case TPath::PostedKey:
        QCoreApplication::postEvent(ModulusField(), new QKeyEvent(QEvent::KeyPress, Qt::Key_5,
                                                                  Qt::NoModifier, QStringLiteral("5")));
        break;
    case TPath::PostedCommit: {
        auto *commit = new QInputMethodEvent;
        commit->setCommitString(QStringLiteral("5"));
        QCoreApplication::postEvent(ModulusField(), commit);
        break;
    }
    }
    QTest::qWait(300);
}

struct TMainWindowState {
    QString FieldText;
    QStringList CycleLines;
    QStringList StatisticsLines;

    friend bool operator==(const TMainWindowState &, const TMainWindowState &) = default;
};

TMainWindowState StateOfMainWindow()
{
    return {ModulusField()->Text(), CycleMemo()->Lines(), StatisticsMemo()->Lines()};
}

// Gives the sizes of the lists, not their text, so two states that differ only in wording print
// alike. The array is allocated by QTest::toString, and QCOMPARE frees it.
char *DescribeState(const TMainWindowState &state)
{
    return QTest::toString(QStringLiteral("field \"%1\", %2 cycle lines, %3 statistics lines")
                               .arg(state.FieldText)
                               .arg(state.CycleLines.size())
                               .arg(state.StatisticsLines.size()));
}

// The tests read what their WhenWindowShows callback stored right after this call, so they count
// on the click not returning until the help window has closed.
void PressHelpButton()
{
    QTest::mouseClick(Part<TBitBtn>(Form1, "BtnHelp"), Qt::LeftButton);
}

enum class TListEdit { SetText, Insert, Replace, Delete };

// A screen reader's edit of `memo`'s text, near its start.
void EditThroughScreenReader(TMemo *memo, TListEdit edit)
{
    switch (edit) {
    case TListEdit::SetText:
        AccessibleOf(memo)->setText(QAccessible::Value, QStringLiteral("(1)"));
        break;
    case TListEdit::Insert:
        EditableTextOf(memo)->insertText(1, QStringLiteral("9"));
        break;
    case TListEdit::Replace:
        EditableTextOf(memo)->replaceText(1, 4, QStringLiteral("9"));
        break;
    case TListEdit::Delete:
        EditableTextOf(memo)->deleteText(0, 2);
        break;
    }
}

// What the user made of a list: its text, where its caret and selection are,
// how far it is scrolled, and how many steps undo can take back.
struct TListState {
    QStringList Lines;
    int SelectionStart = 0;
    int SelectionEnd = 0;
    int VerticalScroll = 0;
    int HorizontalScroll = 0;
    int UndoSteps = 0;

    friend bool operator==(const TListState &, const TListState &) = default;
};

TListState StateOf(const TMemo *memo)
{
    const QTextCursor caret = memo->textCursor();
    return {memo->Lines(),
            caret.selectionStart(),
            caret.selectionEnd(),
            memo->verticalScrollBar()->value(),
            memo->horizontalScrollBar()->value(),
            memo->document()->availableUndoSteps()};
}

} // namespace

Q_DECLARE_METATYPE(TPath)
Q_DECLARE_METATYPE(TListEdit)

namespace QTest {
template <>
char *toString(const TMainWindowState &state)
{
    return DescribeState(state);
}

template <>
char *toString(const TListState &state)
{
    return QTest::toString(QStringLiteral("%1 lines, selection %2 to %3, scrolled %4 down and %5 across, %6 undo steps")
                               .arg(state.Lines.size())
                               .arg(state.SelectionStart)
                               .arg(state.SelectionEnd)
                               .arg(state.VerticalScroll)
                               .arg(state.HorizontalScroll)
                               .arg(state.UndoSteps));
}
} // namespace QTest

class TModalityTest : public TWidgetSuite {
    Q_OBJECT

    void InitSuite() override { QVERIFY(StartProgram()); }

    void InitTest() override
    {
        // A field that reads "12" and two empty lists: a press fills them, an edit changes the field.
        ModulusField()->SetText(QStringLiteral("12"));
        // The row before ends with an action that took effect. Were its lines left here, a press
        // for the same 12 could write the same text again, and the row would see no change.
        CycleMemo()->ClearLines();
        StatisticsMemo()->ClearLines();
        QTRY_VERIFY(Form1->isActiveWindow());
    }

    // A help window left open would go on blocking the main window in the next row, so the failure
    // is reported at the row that caused it.
    void CleanupTest() override
    {
        QVERIFY(!Form2->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }

private slots:
    void blockedWindowTakesNothing_data()
    {
        QTest::addColumn<TPath>("path");
        QTest::newRow("accessible press on Zyklen erstellen") << TPath::AccessiblePress;
        QTest::newRow("accessible set text") << TPath::AccessibleSetText;
        QTest::newRow("accessible insert text") << TPath::AccessibleInsertText;
        QTest::newRow("accessible replace text") << TPath::AccessibleReplaceText;
        QTest::newRow("accessible delete text") << TPath::AccessibleDeleteText;
        QTest::newRow("accessible insert text into the statistics list") << TPath::AccessibleListInsertText;
        QTest::newRow("click sent to Zyklen erstellen") << TPath::SentClick;
        QTest::newRow("keys sent to the field") << TPath::SentKeys;
        QTest::newRow("click posted to Zyklen erstellen") << TPath::PostedClick;
        QTest::newRow("key posted to the field") << TPath::PostedKey;
        QTest::newRow("input method's commit posted to the field") << TPath::PostedCommit;
    }

    void blockedWindowTakesNothing()
    {
        QFETCH(TPath, path);
        const TMainWindowState before = StateOfMainWindow();

        // Starts with an empty field text, so if the callback never ran, the comparison with the
        // "12" in `before` would fail.
        TMainWindowState whileBlocked;
        // Registered before the button is pressed, because the press does not return while the
        // window shows. The locals captured by reference are still alive then.
        WhenWindowShows(Form2, [&] {
            ActOnMainWindow(path);
            whileBlocked = StateOfMainWindow();
            Form2->Close();
        });
        PressHelpButton();
        QCOMPARE(whileBlocked, before);
        // Catches input that was only held back while the window was blocked and took effect after
        // the help window closed.
        QCOMPARE(StateOfMainWindow(), before);

        // The same path acts once nothing blocks the main window.
        TRecordingAlerts alerts;
        ActOnMainWindow(path);
        QTRY_VERIFY(StateOfMainWindow() != before);
    }

    void refusedScreenReaderEdit_leavesTheListAsTheUserLeftIt_data()
    {
        QTest::addColumn<bool>("cycleList");
        QTest::addColumn<TListEdit>("edit");
        const QList<std::pair<const char *, TListEdit>> edits{
            {"set text", TListEdit::SetText},
            {"insert", TListEdit::Insert},
            {"replace", TListEdit::Replace},
            {"delete", TListEdit::Delete},
        };
        for (const auto &[name, edit] : edits) {
            QTest::addRow("read-only cycle list, %s", name) << true << edit;
            QTest::addRow("statistics list behind the help window, %s", name) << false << edit;
        }
    }

    void refusedScreenReaderEdit_leavesTheListAsTheUserLeftIt()
    {
        QFETCH(bool, cycleList);
        QFETCH(TListEdit, edit);
        RunCommandFor(QStringLiteral("97"));
        TMemo *memo = cycleList ? CycleMemo() : StatisticsMemo();
        const QStringList output = memo->Lines();

        // The user's own place in the list: down a page and to the longest
        // line's end, a few characters selected; in the editable list, a
        // character typed as well.
        QTest::mouseClick(memo->viewport(), Qt::LeftButton);
        QTest::keyClick(memo, Qt::Key_PageDown);
        if (!cycleList)
            QTest::keyClick(memo, Qt::Key_X);
        QTest::keyClick(memo, Qt::Key_End);
        for (int step = 0; step < 3; ++step)
            QTest::keyClick(memo, Qt::Key_Left, Qt::ShiftModifier);
        const TListState before = StateOf(memo);
        QVERIFY(before.SelectionEnd - before.SelectionStart == 3);
        QVERIFY(!cycleList || before.VerticalScroll > 0);

        TListState afterEdit;
        if (cycleList) {
            EditThroughScreenReader(memo, edit);
            QCoreApplication::processEvents();
            afterEdit = StateOf(memo);
        } else {
            WhenWindowShows(Form2, [&] {
                EditThroughScreenReader(memo, edit);
                QCoreApplication::processEvents();
                afterEdit = StateOf(memo);
                Form2->Close();
            });
            PressHelpButton();
        }
        QCOMPARE(afterEdit, before);
        QCOMPARE(StateOf(memo), before);

        // The user's typing, and only that, is what undo takes back.
        if (!cycleList) {
            QTRY_VERIFY(Form1->isActiveWindow());
            QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(memo->Lines(), output);
        }
    }

    void accessiblePressOnHelpWhileHelpShows_startsNoSecondLoop()
    {
        int levelWhileShowing = -1;
        int levelAfterPress = -1;
        WhenWindowShows(Form2, [&] {
            // loopLevel counts the nested event loops running in this thread. If it is 1 here, a
            // second modal loop started by the press would make the timer below read 2. The
            // comparison relies on qWait adding no level of its own.
            levelWhileShowing = QThread::currentThread()->loopLevel();
            // Seen from inside whatever loop runs a moment after the press.
            QTimer::singleShot(200, Form2, [&] { levelAfterPress = QThread::currentThread()->loopLevel(); });
            // Should a second showing start anyway, this ends it, so the test cannot hang.
            QTimer::singleShot(3000, Form2, [] { Form2->Close(); });
            AccessibleOf(Part<TBitBtn>(Form1, "BtnHelp"))
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
            // Longer than the 200 ms of the timer, so the level is read before the window closes.
            QTest::qWait(400);
            Form2->Close();
        });
        PressHelpButton();

        // Needed beside the comparison: had the callback never run, both levels would still be -1
        // and compare equal.
        QVERIFY(levelWhileShowing > 0);
        QCOMPARE(levelAfterPress, levelWhileShowing);
    }
};

RUNDAL_TEST_MAIN(TModalityTest)
#include "ModalityTest.moc"
