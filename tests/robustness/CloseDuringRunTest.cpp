// A close of the main window that waits while the create-cycles command runs:
// the command still fills both lists, and the program ends when control is
// back in its event loop. Ending the loop is final for the application
// object, so this scenario has an executable of its own.

#include "tests/robustness/MainWindowKit.h"
#include "tests/robustness/WaitingInput.h"
#include "tests/support/TestSupport.h"

#include <QCloseEvent>
#include <QTimer>

using namespace robustness;

class TCloseDuringRunTest : public QObject {
    Q_OBJECT

private slots:
    void closeWaitingDuringRunEndsProgramAfterIt();
};

void TCloseDuringRunTest::closeWaitingDuringRunEndsProgramAfterIt()
{
    QVERIFY(StartProgram(Form1, false));
    const TMainWindowParts parts(Form1);
    TRecordingAlerts alerts;
    parts.Field->SetText(QStringLiteral("255"));

    bool closedInside = false;
    bool terminatedAfterCommand = false;
    TListContent listsAfterCommand;
    QTimer::singleShot(0, [&] {
        // The window system asks the main window to close, as its close box
        // does; the request waits in the queue while the command runs.
        QCoreApplication::postEvent(Form1->windowHandle(), new QCloseEvent); // the queue owns it
        WhenEventsAreHandled([&] {
            closedInside = Application()->Terminated() && ListsOf(parts) == TListContent{};
        });
        QTest::keyClick(parts.Field, Qt::Key_Return);
        terminatedAfterCommand = Application()->Terminated();
        listsAfterCommand = ListsOf(parts);
    });
    // Should the loop not end, this ends it, and the checks below fail.
    bool watchdogFired = false;
    QTimer::singleShot(30000, [&] {
        watchdogFired = true;
        QCoreApplication::exit(1);
    });

    Application()->Run();

    QVERIFY(!watchdogFired);
    QVERIFY(closedInside);
    QVERIFY(terminatedAfterCommand);
    QCOMPARE(listsAfterCommand.Cycles, FreshLists(255).Cycles);
    QCOMPARE(listsAfterCommand.Statistics, FreshLists(255).Statistics);
    QVERIFY(alerts.Messages.isEmpty());
    QVERIFY(Application()->Terminated());
}

RUNDAL_TEST_MAIN(TCloseDuringRunTest)

#include "CloseDuringRunTest.moc"
