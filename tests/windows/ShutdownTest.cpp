// Closing the main window ends the event loop and the program; a failing
// start-up shows its box and gives the exit code 1. Closing ends the program,
// so CTest runs each close in a fresh process.
#include "BrokenForm.h"
#include "kernel/SessionEnd.h"
#include "ProgramKit.h"
#include "ProgramTexts.h"
#include "TestSupport.h"

#include <QFileInfo>
#include <QTimer>

#include <functional>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kit;

// Opens a modal window once the main window is active.
using TOpenModal = std::function<void()>;
Q_DECLARE_METATYPE(TOpenModal)

class TShutdownTest : public TWidgetSuite {
    Q_OBJECT

    // Builds a window that cannot be built, as start-up would, and gives the
    // exit code that start-up ends with.
    static int StartWithBrokenWindow()
    {
        try {
            Application()->CreateForm(BrokenForm);
        } catch (...) {
            return Application()->ShowStartupFailure(std::current_exception());
        }
        return 0;
    }

    // Runs the program's event loop as start-up does; `close` runs once the
    // main window is active. True when the loop ended by itself.
    static bool RunUntilClosed(const std::function<void()> &close)
    {
        StartProgram(TStartUp::LeaveItToRun);
        bool closed = false;
        const bool ended = RunEventLoopUntilItEnds([&] {
            if (QTest::qWaitForWindowActive(Form1)) {
                closed = true;
                close();
            }
        });
        return closed && ended;
    }

    // Ends the desktop session (SIGTERM, as the session sends it) once a modal
    // window shows; nothing is pressed in that window. `sent` tells whether it came to that.
    static void EndSessionWhenModalShows(bool &sent)
    {
        auto *timer = new QTimer(qApp);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, &sent] {
            const QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            sent = true;
            ::kill(::getpid(), SIGTERM);
        });
        timer->start();
    }

    // Runs the program; `openModal` runs once the main window is active and
    // opens a modal window, where the session ends. True when the event loop
    // ended by itself, without the watchdog.
    static bool RunUntilSessionEndsIn(const std::function<void()> &openModal)
    {
        bool sent = false;
        EndSessionWhenModalShows(sent);
        const bool ended = RunUntilClosed(openModal);
        return ended && sent && Application()->Terminated() && !QApplication::activeModalWidget();
    }

    static void PressCreateCyclesWith(const QString &fieldText)
    {
        ModulusField()->SetText(fieldText);
        QTest::keyClick(ModulusField(), Qt::Key_Return);
    }

private slots:
    void sessionEndInAModalWindowEndsTheProgram_data()
    {
        QTest::addColumn<TOpenModal>("openModal");
        QTest::newRow("help") << TOpenModal([] { QTest::mouseClick(HelpButton(), Qt::LeftButton); });
        QTest::newRow("notice") << TOpenModal([] { PressCreateCyclesWith(QStringLiteral("0")); });
        QTest::newRow("error") << TOpenModal([] { PressCreateCyclesWith(QStringLiteral("21a")); });
        QTest::newRow("handler-error") << TOpenModal([] {
            QObject::connect(CreateButton(), &TButton::OnClick, Form1,
                             [](QObject *) { throw std::runtime_error("Speicher reicht nicht aus"); });
            PressCreateCyclesWith(QStringLiteral("21"));
        });
    }

    void sessionEndInAModalWindowEndsTheProgram()
    {
        QFETCH(TOpenModal, openModal);
        if (Application()->MainForm())
            QSKIP("needs a process of its own");
        QVERIFY(RunUntilSessionEndsIn(openModal));
    }

    void sessionEndInTheStartupFailureBoxEndsWithExitCodeOne()
    {
        bool sent = false;
        EndSessionWhenModalShows(sent);
        bool watchdogFired = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&watchdogFired] {
            watchdogFired = true;
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        watchdog.start(10000);

        const int exitCode = StartWithBrokenWindow();

        QCOMPARE(exitCode, 1);
        QVERIFY(sent);
        QVERIFY(!watchdogFired);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // With every file descriptor taken, the session-end signals cannot be
    // read as events; SIGTERM must still end the program. Tried in a child process.
    void sessionEndWithoutADescriptorLeftEndsTheProgram()
    {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const rlimit few{16, 16};
            ::setrlimit(RLIMIT_NOFILE, &few);
            while (::dup(STDERR_FILENO) >= 0) {
            }
            const TSessionEndSignalsBlocked blocked;
            const TSessionEndWatch watch([] { ::_exit(2); });
            ::kill(::getpid(), SIGTERM);
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM, qPrintable(QString::number(status)));
    }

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
        const int exitCode = StartWithBrokenWindow();

        QCOMPARE(exitCode, 1);
        QCOMPARE(BrokenForm, nullptr);
        QCOMPARE(alerts.Messages.size(), 1);
        const TMessage &box = alerts.Messages[0];
        QCOMPARE(box.Kind, TMessageKind::mkStartupFailure);
        QCOMPARE(box.Caption, kit::StartupFailureBoxCaption);
        const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QVERIFY2(box.Text.startsWith(QStringLiteral("Exception std::runtime_error im Modul ") + module + " bei "),
                 qPrintable(box.Text));
        QVERIFY2(box.Text.endsWith(QStringLiteral(".\nFensterbeschreibung fehlt.")), qPrintable(box.Text));
        QVERIFY(!Application()->Terminated());
    }
};

RUNDAL_TEST_MAIN(TShutdownTest)
#include "ShutdownTest.moc"
