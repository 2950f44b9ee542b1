// The application object: program title, the windows it owns, the event loop,
// and the safety net that shows errors escaping an event handler.
#pragma once

#include "platform/Alerts.h"

#include <QApplication>
#include <QPointer>
#include <QTranslator>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;
class TForm;

class TApplication : public QApplication {
    Q_OBJECT
public:
    static constexpr int ExitCodeStartupFailure = 1;

    TApplication(int &argc, char **argv);
    ~TApplication() override;

    // The program's file name without its folder, cut at the first ".", every
    // letter after the first in lower case: "CYCLES.V2" gives "Cycles".
    static QString TitleFromFileName(const QString &fileName);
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
        AdoptForm(std::move(window), [&reference] { reference = nullptr; });
    }

    TForm *MainForm() const { return FMainForm; }

    // Shows the main window and runs the event loop until the program ends.
    void Run();
    // Asks the event loop to end; the current handler still runs to its end.
    void Terminate();
    bool Terminated() const { return FTerminated; }

    // Handles the waiting window events. Keyboard and mouse input waits until
    // the current handler has finished, so a command never runs inside itself.
    void ProcessMessages();
    // Runs a modal window's event loop; that window takes input as usual,
    // even when it shows while waiting events are being handled.
    void RunModalLoop(const std::function<void()> &loop);

    // Runs an event handler; an error escaping it is shown in an error box
    // captioned with the program title, and the program runs on.
    void RunHandler(const std::function<void()> &handler);
    // Shows the start-up failure box for `error` and returns the exit code 1.
    int ShowStartupFailure(const std::exception_ptr &error);

    // The handler error text: the message, with "." appended when its last
    // character sorts after "." ("Speicher reicht nicht aus" gets one, "Halt!" not).
    static QString HandlerErrorText(const QString &message);
    static QString StartupFailureText(const QString &typeName, const QString &moduleName,
                                      const void *address, const QString &message);

    // The seam for message boxes and beeps; nullptr restores the real ones.
    TUserAlerts &Alerts() { return FAlertsOverride ? *FAlertsOverride : FScreenAlerts; }
    void SetAlerts(TUserAlerts *alerts) { FAlertsOverride = alerts; }

    bool notify(QObject *receiver, QEvent *event) override;

private:
    static int &BlockSessionEndSignals(int &argc);
    void WatchSessionEnd();

    struct THeldInput {
        QPointer<QObject> Receiver;
        std::unique_ptr<QEvent> Event;
    };

    struct TOwnedForm {
        std::unique_ptr<TForm> Form;
        std::function<void()> ClearReference;
    };

    void AdoptForm(std::unique_ptr<TForm> form, std::function<void()> clearReference);
    void ShowHandlerError(const std::exception_ptr &error);
    void PostHeldInput();
    void LoadGermanTranslations();
    static void SubstituteFonts();

    QString FTitle;
    std::vector<TOwnedForm> FForms;
    TForm *FMainForm = nullptr;
    bool FTerminated = false;
    bool FHoldingInput = false;
    std::vector<THeldInput> FHeldInput;
    QTranslator FQtTranslator;
    int FSessionEndSignals = -1;
    std::unique_ptr<QSocketNotifier> FSessionEndNotifier;
    TScreenAlerts FScreenAlerts;
    TUserAlerts *FAlertsOverride = nullptr;
};

// The one application object of the running program.
TApplication *Application();
