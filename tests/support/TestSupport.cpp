#include "TestSupport.h"

#include "dialogs/AccessibleDialogs.h"
#include "dialogs/ScreenAlerts.h"
#include "widgets/AccessibleControls.h"
#include "widgets/Form.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <utility>

void UseOffscreenUnlessChosen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

namespace {

// Held by the application in a recorder's place; the test keeps the recorder.
class TLentAlerts final : public TUserAlerts {
public:
    explicit TLentAlerts(TUserAlerts &recorder)
        : FRecorder(recorder)
    {
    }
    void ShowMessage(const TMessage &message) override { FRecorder.ShowMessage(message); }
    void Beep() override { FRecorder.Beep(); }

private:
    TUserAlerts &FRecorder;
};

} // namespace

void UseScreenAlerts()
{
    Application()->SetAlerts(std::make_unique<TScreenAlerts>());
}

bool IsShowingModal(const TForm &form)
{
    return form.isVisible() && form.isModal() && form.ModalResult() == mrNone;
}

void CompleteApplication()
{
    UseScreenAlerts();
    InstallAccessibleControls();
    InstallAccessibleDialogs();
}

TRecordingAlerts::TRecordingAlerts()
    : FPrevious(Application()->SetAlerts(std::make_unique<TLentAlerts>(*this)))
{
}

TRecordingAlerts::~TRecordingAlerts()
{
    Application()->SetAlerts(std::move(FPrevious));
}

void WhenModalBoxShows(const std::function<void(QWidget *box)> &inspect, std::chrono::milliseconds deadline)
{
    // Polls, because the box appears only once the code under test runs exec().
    // The timer belongs to the suite's pending waits: it is gone once it has
    // acted, and at the end of the test at the latest.
    auto *poll = new QTimer(TWidgetSuite::PendingWaits());
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, inspect, giveUp = QDeadlineTimer(deadline)] {
        if (giveUp.hasExpired()) {
            poll->stop(); // left in place, so that the fixture reports it
            return;
        }
        QWidget *box = QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return;
        poll->stop();
        TWidgetSuite::Acted(poll);
        inspect(box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    poll->start();
}

void WhenEventsAreHandled(std::function<void()> action)
{
    auto *wait = new QObject(TWidgetSuite::PendingWaits());
    QMetaObject::invokeMethod(
        wait,
        [wait, action = std::move(action)] {
            TWidgetSuite::Acted(wait);
            action();
        },
        Qt::QueuedConnection);
}

bool RunEventLoopUntilItEnds(const std::function<void()> &act, std::chrono::milliseconds deadline)
{
    QTimer::singleShot(0, qApp, act);
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(3);
    });
    watchdog.start(deadline);
    Application()->Run();
    return !timedOut;
}
