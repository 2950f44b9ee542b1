// While the help window shows modally, the main window takes nothing, whatever
// the path: the accessibility interface's press and text edits, events sent or
// posted to its controls. Once the help window is closed, the same path acts,
// so each row shows that it reaches the control at all.
#include "ProgramKit.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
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
    SentClick,
    SentKeys,
    PostedClick,
    PostedKey,
    PostedCommit,
};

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

char *DescribeState(const TMainWindowState &state)
{
    return QTest::toString(QStringLiteral("field \"%1\", %2 cycle lines, %3 statistics lines")
                               .arg(state.FieldText)
                               .arg(state.CycleLines.size())
                               .arg(state.StatisticsLines.size()));
}

void PressHelpButton()
{
    QTest::mouseClick(Part<TBitBtn>(Form1, "BtnHelp"), Qt::LeftButton);
}

} // namespace

Q_DECLARE_METATYPE(TPath)

namespace QTest {
template <>
char *toString(const TMainWindowState &state)
{
    return DescribeState(state);
}
} // namespace QTest

class TModalityTest : public TWidgetSuite {
    Q_OBJECT

    void InitSuite() override { QVERIFY(StartProgram()); }

    void InitTest() override
    {
        // A field that reads "12" and two empty lists: a press fills them, an edit changes the field.
        ModulusField()->SetText(QStringLiteral("12"));
        CycleMemo()->ClearLines();
        StatisticsMemo()->ClearLines();
        QTRY_VERIFY(Form1->isActiveWindow());
    }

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

        TMainWindowState whileBlocked;
        WhenWindowShows(Form2, [&] {
            ActOnMainWindow(path);
            whileBlocked = StateOfMainWindow();
            Form2->Close();
        });
        PressHelpButton();
        QCOMPARE(whileBlocked, before);
        QCOMPARE(StateOfMainWindow(), before);

        // The same path acts once nothing blocks the main window.
        TRecordingAlerts alerts;
        ActOnMainWindow(path);
        QTRY_VERIFY(StateOfMainWindow() != before);
    }

    void accessiblePressOnHelpWhileHelpShows_startsNoSecondLoop()
    {
        int levelWhileShowing = -1;
        int levelAfterPress = -1;
        WhenWindowShows(Form2, [&] {
            levelWhileShowing = QThread::currentThread()->loopLevel();
            // Seen from inside whatever loop runs a moment after the press.
            QTimer::singleShot(200, Form2, [&] { levelAfterPress = QThread::currentThread()->loopLevel(); });
            // Should a second showing start anyway, this ends it, so the test cannot hang.
            QTimer::singleShot(3000, Form2, [] { Form2->Close(); });
            AccessibleOf(Part<TBitBtn>(Form1, "BtnHelp"))
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
            QTest::qWait(400);
            Form2->Close();
        });
        PressHelpButton();

        QVERIFY(levelWhileShowing > 0);
        QCOMPARE(levelAfterPress, levelWhileShowing);
    }
};

RUNDAL_TEST_MAIN(TModalityTest)
#include "ModalityTest.moc"
