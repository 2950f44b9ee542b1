// Closing the main window ends the event loop and the program; a failing
// start-up shows its box and gives the exit code 1. Closing ends the program,
// so CTest runs each close in a fresh process.
#include "tests/support/ProgramKit.h"
#include "tests/support/TestSupport.h"
#include "tests/windows/BrokenForm.h"

#include <QFileInfo>
#include <QTimer>

using namespace kit;

class TShutdownTest : public TWidgetSuite {
    Q_OBJECT

    // Runs the program's event loop as start-up does; `close` runs once the
    // main window is active. True when the loop ended by itself.
    static bool RunUntilClosed(const std::function<void()> &close)
    {
        StartProgram(TStartUp::LeaveItToRun);
        bool closed = false, watchdogFired = false;
        QTimer::singleShot(0, Form1, [&] {
            if (QTest::qWaitForWindowActive(Form1)) {
                closed = true;
                close();
            }
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            watchdogFired = true;
            QCoreApplication::exit(99);
        });
        watchdog.start(10000);
        Application()->Run();
        return closed && !watchdogFired;
    }

private slots:
    void closingByBtnCloseEndsTheProgram()
    {
        if (Application()->MainForm())
            QSKIP("needs a process of its own");
        QVERIFY(RunUntilClosed([] { QTest::mouseClick(CloseButton(), Qt::LeftButton); }));
        QVERIFY(Application()->Terminated());
    }

    void closingByCloseOperationEndsTheProgram()
    {
        // The close box, Alt+F4, the system menu and the taskbar entry all close this way.
        if (Application()->MainForm())
            QSKIP("needs a process of its own");
        QVERIFY(RunUntilClosed([] { Form1->close(); }));
        QVERIFY(Application()->Terminated());
    }

    void startupFailureShowsBoxAndGivesExitCodeOne()
    {
        TRecordingAlerts alerts;
        int exitCode = 0;
        try {
            Application()->CreateForm(BrokenForm);
        } catch (...) {
            exitCode = Application()->ShowStartupFailure(std::current_exception());
        }

        QCOMPARE(exitCode, 1);
        QCOMPARE(BrokenForm, nullptr);
        QCOMPARE(alerts.Messages.size(), 1);
        const TMessage &box = alerts.Messages[0];
        QCOMPARE(box.Kind, TMessageKind::mkStartupFailure);
        QCOMPARE(box.Caption, QStringLiteral("Anwendungsfehler"));
        const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QVERIFY2(box.Text.startsWith(QStringLiteral("Exception std::runtime_error im Modul ") + module + " bei "),
                 qPrintable(box.Text));
        QVERIFY2(box.Text.endsWith(QStringLiteral(".\nFensterbeschreibung fehlt.")), qPrintable(box.Text));
        QVERIFY(!Application()->Terminated());
    }
};

RUNDAL_TEST_MAIN(TShutdownTest)
#include "ShutdownTest.moc"
