// Shared pieces of the widget tests: a recorder for message boxes and beeps,
// waits for a box that the code under test shows, a run of the event loop
// that must end, and a test main that runs a suite under the program's own
// application object.
#pragma once

#include "kernel/Application.h"
#include "kernel/UserAlerts.h"
#include "WidgetSuite.h"

#include <QList>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>

class TForm;

// Takes the place of the real boxes and the beep while it lives; every box
// counts as closed with "OK" at once. Whatever was in place before comes back
// at its end. The application holds a stand-in that hands every box and beep
// on to the recorder.
class TRecordingAlerts final : public TUserAlerts {
public:
    TRecordingAlerts();
    ~TRecordingAlerts() override;
    TRecordingAlerts(const TRecordingAlerts &) = delete;
    TRecordingAlerts &operator=(const TRecordingAlerts &) = delete;

    void ShowMessage(const TMessage &message) override
    {
        Messages.append(message);
        if (OnMessage)
            OnMessage(message);
    }
    void Beep() override { ++Beeps; }

    QStringList Texts() const
    {
        QStringList texts;
        for (const auto &message : Messages)
            texts.append(message.Text);
        return texts;
    }

    QList<TMessage> Messages;
    int Beeps = 0;
    // Runs while a box "shows", as a person would act before pressing OK.
    std::function<void(const TMessage &)> OnMessage;

private:
    std::unique_ptr<TUserAlerts> FPrevious;
};

// Gives the application the real boxes and beep, as the program's entry does.
void UseScreenAlerts();

// Gives the application object all that the program's entry gives it: the
// real boxes and beep, and what screen readers learn of the controls.
void CompleteApplication();

// True while `form` shows modally (TForm::ShowModal), from its showing until
// it is closed: it shows, as a modal window, and has no modal result yet.
bool IsShowingModal(const TForm &form);

// How long a test waits for a box or a window that it expects.
inline constexpr std::chrono::milliseconds WaitDeadline{5000};

// Waits for the next real modal box, hands it to `inspect`, then presses Enter
// in it. The wait gives up at the deadline, and ends with the test at the
// latest; the suite fixture fails a test that leaves one unanswered.
void WhenModalBoxShows(const std::function<void(QWidget *box)> &inspect,
                       std::chrono::milliseconds deadline = WaitDeadline);

// Runs `action` at the next handling of pending events: queued calls are not
// user input, so inside a command it runs where the command lets events
// through. Should no events be handled before the test ends, the call is
// dropped there, and the fixture fails the test.
void WhenEventsAreHandled(std::function<void()> action);

// Runs the application's event loop as the program does, with `act` queued as
// its first work, for a test that ends the loop for good. The loop must end by
// itself; should it still run at the deadline, it is ended, and the result is
// false.
bool RunEventLoopUntilItEnds(const std::function<void()> &act,
                             std::chrono::milliseconds deadline = std::chrono::seconds(10));

// Chooses Qt's offscreen platform, unless a platform was chosen: the tests and
// tools need no display. Called before the application object is built.
void UseOffscreenUnlessChosen();

// Like QTEST_MAIN for a TWidgetSuite, under a TApplication on the offscreen
// platform unless a platform was chosen.
#define RUNDAL_TEST_MAIN(TestClass)                                                 \
    int main(int argc, char *argv[])                                                \
    {                                                                               \
        UseOffscreenUnlessChosen();                                                 \
        TApplication application(argc, argv);                                       \
        CompleteApplication();                                                      \
        TestClass test;                                                             \
        if (!TWidgetSuite::KeepsTheFixture(test))                                   \
            return 2;                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                  \
        return QTest::qExec(&test, argc, argv);                                     \
    }
