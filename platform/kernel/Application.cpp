#include "kernel/Application.h"

#include "desktop/AccessibilityStart.h"
#include "kernel/BoxCaptions.h"
#include "kernel/ErrorTexts.h"
#include "kernel/Modality.h"
#include "kernel/ProgramTitle.h"

#include <QWidget>

#include <utility>

TApplication *Application()
{
    return qobject_cast<TApplication *>(QCoreApplication::instance());
}

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , FTitle(TitleFromFileName(ProgramFileName()))
    , FAccessibilityStart(std::make_unique<TFocusToldOnAccessibilityStart>())
{
    // Closing the main window ends the program, whatever else is open.
    setQuitOnLastWindowClosed(false);
    setApplicationName(FTitle);
    // The app id under which Wayland desktops find the program's desktop
    // entry and icon; the installed entry carries the same name.
    setDesktopFileName(QStringLiteral(RUNDAL_APP_ID));
    FLayoutFonts.Install();
    FTranslations.Install(*this);
}

TApplication::~TApplication()
{
    FForms.DestroyAll();
}

void TApplication::Run()
{
    if (MainForm() && !FTerminated) {
        FIcon.Watch(*MainForm());
        MainForm()->show();
    }
    if (!FTerminated)
        exec();
}

void TApplication::Terminate()
{
    FTerminated = true;
    quit();
}

void TApplication::EndSession()
{
    // The end of the desktop session ends the program at once and normally,
    // from whatever loop runs: the main loop, a modal window's, or the
    // start-up failure box's, which runs before the main loop ever started.
    FTerminated = true;
    exit(0);
}

void TApplication::ProcessMessages()
{
    const TInputHold hold(FHeldInput, TInputHold::Hold);
    processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TApplication::RunModalLoop(const std::function<void()> &loop)
{
    if (FTerminated)
        return;
    const TInputHold lifted(FHeldInput, TInputHold::Pass);
    loop();
}

std::unique_ptr<TUserAlerts> TApplication::SetAlerts(std::unique_ptr<TUserAlerts> alerts)
{
    return std::exchange(FAlerts, std::move(alerts));
}

void TApplication::RunHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (...) {
        ShowHandlerError(std::current_exception());
    }
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    if (FHeldInput.HoldBack(receiver, event) || IsInputForBlockedWindow(receiver, event))
        return true;
    // A widget whose own font names the layout's family gets the stand-in
    // before it lays out any text in the layout's font (TLayoutFonts). The
    // change to the stand-in has then reached it; this one, to a font it no
    // longer has, goes no further.
    if (event->type() == QEvent::FontChange && receiver->isWidgetType()
        && FLayoutFonts.GiveStandIn(*static_cast<QWidget *>(receiver)))
        return true;
    // Last line of defence for an error that no handler wrapper caught.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowHandlerError(std::current_exception());
        return true;
    }
}

void TApplication::ShowHandlerError(const std::exception_ptr &error)
{
    const TErrorDescription description = DescribeError(error);
    Alerts().ShowMessage(
        {TMessageKind::mkHandlerError, FTitle, HandlerErrorText(description.Message)});
}

int TApplication::ShowStartupFailure(const std::exception_ptr &error)
{
    // The box shows before the main window, if that is built at all.
    GiveProgramIcon();
    const TErrorDescription description = DescribeError(error);
    const QString text = StartupFailureText(description.TypeName, ProgramFileName(),
                                            description.Address, description.Message);
    Alerts().ShowMessage({TMessageKind::mkStartupFailure, QString::fromUtf8(StartupFailureCaption), text});
    return ExitCodeStartupFailure;
}
