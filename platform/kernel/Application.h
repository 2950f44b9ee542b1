// The application object: composes the program title, the windows it owns,
// the event loop with its input hold and modal loops, the safety net around
// event handlers, and the end of the desktop session.
#pragma once

#include "kernel/FontsAndTranslations.h"
#include "kernel/InputHold.h"
#include "kernel/OwnedForms.h"
#include "kernel/ProgramIcon.h"
#include "kernel/SessionEnd.h"
#include "kernel/UserAlerts.h"

#include <QApplication>

#include <exception>
#include <functional>
#include <memory>

class TFocusToldOnAccessibilityStart;

// The session-end signals must be blocked before QApplication starts its first
// thread, or that thread could take them. A virtual base is constructed before
// every other base, so TSessionEndSignalsBlocked runs first while QApplication
// stays the first base, as moc needs it.
class TApplication : public QApplication, private virtual TSessionEndSignalsBlocked {
    Q_OBJECT
public:
    static constexpr int ExitCodeStartupFailure = 1;

    TApplication(int &argc, char **argv);
    ~TApplication() override;

    QString Title() const { return FTitle; }

    // Start-up hook; nothing registers one, so it does nothing.
    void Initialize() {}

    // Builds a window owned by the application and stores it in `reference`.
    // The first window created becomes the main window: closing it ends the program.
    template <class TWindow>
    void CreateForm(TWindow *&reference)
    {
        reference = nullptr;
        auto window = std::make_unique<TWindow>();
        reference = window.get();
        FForms.Adopt(std::move(window), [&reference] { reference = nullptr; });
    }

    QWidget *MainForm() const { return FForms.MainForm(); }

    // Shows the main window and runs the event loop until the program ends.
    void Run();
    // Asks the event loop to end; the current handler still runs to its end.
    void Terminate();
    bool Terminated() const { return FTerminated; }

    // Handles the waiting window events under the input hold (InputHold.h).
    void ProcessMessages();
    // Runs a modal window's event loop, with the input hold lifted. Once the
    // program is ending, no modal loop runs any more.
    void RunModalLoop(const std::function<void()> &loop);

    // Runs an event handler; an error escaping it is shown in an error box
    // captioned with the program title, and the program runs on.
    void RunHandler(const std::function<void()> &handler);
    // Shows the start-up failure box for `error` and returns the exit code 1.
    int ShowStartupFailure(const std::exception_ptr &error);

    // Where message boxes and beeps go. The program's entry hands over the
    // real ones (TScreenAlerts, a room above this one) before any window is
    // built; SetAlerts returns the ones that were in place.
    TUserAlerts &Alerts() { return *FAlerts; }
    std::unique_ptr<TUserAlerts> SetAlerts(std::unique_ptr<TUserAlerts> alerts);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void EndSession();
    void ShowHandlerError(const std::exception_ptr &error);

    QString FTitle;
    TLayoutFonts FLayoutFonts;
    TGermanTranslations FTranslations;
    TOwnedForms FForms;
    TIconAfterFirstPaint FIcon;
    std::unique_ptr<TFocusToldOnAccessibilityStart> FAccessibilityStart;
    bool FTerminated = false;
    THeldInput FHeldInput;
    std::unique_ptr<TUserAlerts> FAlerts;
    TSessionEndWatch FSessionEnd{[this] { EndSession(); }};
};

// The one application object of the running program.
TApplication *Application();
