// A close of the main window that waits while the create-cycles command runs:
// the command still fills both lists, and the program ends when control is
// back in its event loop. Ending the loop is final for the application
// object, so this scenario has an executable of its own.

#include "WaitingInput.h"
#include "ProgramKit.h"
#include "TestSupport.h"

#include <QCloseEvent>

using namespace kit;
using namespace robustness;

class TCloseDuringRunTest : public TWidgetSuite {
    Q_OBJECT

private slots:
    void closeWaitingDuringRunEndsProgramAfterIt();
};

void TCloseDuringRunTest::closeWaitingDuringRunEndsProgramAfterIt()
{
    QVERIFY(StartProgram(TStartUp::LeaveItToRun));
    TRecordingAlerts alerts;
    ModulusField()->SetText(QStringLiteral("255"));

    bool closedInside = false;
    bool terminatedAfterCommand = false;
    TLists listsAfterCommand;
    const bool ended = RunEventLoopUntilItEnds(
        [&] {
            // The window system asks the main window to close, as its close box
            // does; the request waits in the queue while the command runs.
            QCoreApplication::postEvent(Form1->windowHandle(), new QCloseEvent); // the queue owns it
            WhenEventsAreHandled([&] {
                closedInside = Application()->Terminated() && ListsShown() == TLists{};
            });
            QTest::keyClick(ModulusField(), Qt::Key_Return);
            terminatedAfterCommand = Application()->Terminated();
            listsAfterCommand = ListsShown();
        },
        std::chrono::seconds(30));

    QVERIFY(ended);
    QVERIFY(closedInside);
    QVERIFY(terminatedAfterCommand);
    QCOMPARE(listsAfterCommand.CycleLines, ReportFor(255).CycleLines);
    QCOMPARE(listsAfterCommand.StatisticsLines, ReportFor(255).StatisticsLines);
    QVERIFY(alerts.Messages.isEmpty());
    QVERIFY(Application()->Terminated());
}

RUNDAL_TEST_MAIN(TCloseDuringRunTest)

#include "CloseDuringRunTest.moc"
