#include "platform/Application.h"

#include "platform/Accessibility.h"
#include "platform/Form.h"
#include "platform/MinimiseTogether.h"
#include "platform/PixelScaling.h"

#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QInputEvent>
#include <QLibraryInfo>
#include <QLocale>

#include <QSocketNotifier>

#include <cxxabi.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace {

QString DemangledName(const std::type_info &type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return QString::fromUtf8(status == 0 && name ? name.get() : type.name());
}

struct TErrorDescription {
    QString TypeName;
    QString Message;
    const void *Address = nullptr;
};

TErrorDescription Describe(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &exception) {
        return {DemangledName(typeid(exception)), QString::fromUtf8(exception.what()), &exception};
    } catch (...) {
        const std::type_info *type = abi::__cxa_current_exception_type();
        return {type ? DemangledName(*type) : QStringLiteral("unknown"), QString(), nullptr};
    }
}

// The signals with which a desktop session asks its programs to end.
sigset_t SessionEndSignals()
{
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGTERM);
    sigaddset(&endSignals, SIGHUP);
    sigaddset(&endSignals, SIGINT);
    return endSignals;
}

} // namespace

TApplication *Application()
{
    return qobject_cast<TApplication *>(QCoreApplication::instance());
}

int &TApplication::BlockSessionEndSignals(int &argc)
{
    // Blocked before Qt starts any thread, so that every thread inherits the
    // mask and the signals arrive only through the descriptor read below.
    const sigset_t endSignals = SessionEndSignals();
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
    return argc;
}

TApplication::TApplication(int &argc, char **argv)
    : QApplication(BlockSessionEndSignals(argc), argv)
    , FTitle(TitleFromFileName(QFileInfo(applicationFilePath()).fileName()))
{
    WatchSessionEnd();
    // Closing the main window ends the program, whatever else is open.
    setQuitOnLastWindowClosed(false);
    setApplicationName(FTitle);
    // The app id under which Wayland desktops find the program's desktop
    // entry and icon; the installed entry carries the same name.
    setDesktopFileName(QStringLiteral("de.rundal.Rundal"));
    setWindowIcon(PixelIcon(QPixmap(QStringLiteral(":/MAINICON"))));
    InstallAccessibleRoles();
    SubstituteFonts();
    LoadGermanTranslations();
}

void TApplication::WatchSessionEnd()
{
    // The end of the desktop session ends the program at once and normally,
    // with exit code 0, even while a modal window shows.
    const sigset_t endSignals = SessionEndSignals();
    FSessionEndSignals = signalfd(-1, &endSignals, SFD_NONBLOCK | SFD_CLOEXEC);
    if (FSessionEndSignals < 0)
        return;
    FSessionEndNotifier = std::make_unique<QSocketNotifier>(FSessionEndSignals, QSocketNotifier::Read);
    connect(FSessionEndNotifier.get(), &QSocketNotifier::activated, this, [this] {
        signalfd_siginfo received{};
        while (::read(FSessionEndSignals, &received, sizeof received) == sizeof received) {
        }
        Terminate();
    });
}

TApplication::~TApplication()
{
    FSessionEndNotifier.reset();
    if (FSessionEndSignals >= 0)
        ::close(FSessionEndSignals);

    // The windows go in reverse order of creation: the last created first.
    while (!FForms.empty()) {
        TOwnedForm owned = std::move(FForms.back());
        FForms.pop_back();
        if (owned.Form.get() == FMainForm)
            FMainForm = nullptr;
        owned.ClearReference();
        owned.Form.reset();
    }
}

QString TApplication::TitleFromFileName(const QString &fileName)
{
    const QString stem = fileName.section(u'.', 0, 0);
    return stem.left(1) + stem.mid(1).toLower();
}

void TApplication::SubstituteFonts()
{
    // The windows are laid out for "MS Sans Serif"; a plain sans-serif face of
    // the same pixel heights stands in for it.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
}

void TApplication::LoadGermanTranslations()
{
    // Qt's own texts (context menus, standard buttons) in German on every machine.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (FQtTranslator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&FQtTranslator);
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form, std::function<void()> clearReference)
{
    TForm *window = form.get();
    FForms.push_back({std::move(form), std::move(clearReference)});
    if (!FMainForm) {
        FMainForm = window;
        window->winId(); // the main window's native window exists from here on
        MinimiseWithMainWindow(window);
    }
}

void TApplication::Run()
{
    if (FMainForm && !FTerminated)
        FMainForm->show();
    if (!FTerminated)
        exec();
}

void TApplication::Terminate()
{
    FTerminated = true;
    quit();
}

void TApplication::ProcessMessages()
{
    // Input from the window system stays in its queue; input that reaches us
    // another way (posted or sent events) is held back here and posted again
    // once the events are handled.
    const bool wasHolding = std::exchange(FHoldingInput, true);
    processEvents(QEventLoop::ExcludeUserInputEvents);
    FHoldingInput = wasHolding;
    if (!FHoldingInput)
        PostHeldInput();
}

void TApplication::RunModalLoop(const std::function<void()> &loop)
{
    const bool wasHolding = std::exchange(FHoldingInput, false);
    loop();
    FHoldingInput = wasHolding;
}

void TApplication::PostHeldInput()
{
    for (THeldInput &held : std::exchange(FHeldInput, {}))
        if (held.Receiver)
            postEvent(held.Receiver, held.Event.release());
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
    if (FHoldingInput && dynamic_cast<QInputEvent *>(event)) {
        FHeldInput.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }
    // Last line of defence for an error that no handler wrapper caught.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowHandlerError(std::current_exception());
        return true;
    }
}

QString TApplication::HandlerErrorText(const QString &message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void TApplication::ShowHandlerError(const std::exception_ptr &error)
{
    const TErrorDescription description = Describe(error);
    Alerts().ShowMessage(
        {TMessageKind::mkHandlerError, FTitle, HandlerErrorText(description.Message)});
}

QString TApplication::StartupFailureText(const QString &typeName, const QString &moduleName,
                                         const void *address, const QString &message)
{
    const QString location = QStringLiteral("%1").arg(
        reinterpret_cast<quintptr>(address), int(sizeof(void *) * 2), 16, QChar(u'0'));
    QString text = QStringLiteral("Exception %1 im Modul %2 bei %3.\n%4")
                       .arg(typeName, moduleName, location.toUpper(), message);
    if (!message.isEmpty() && !message.endsWith(u'.'))
        text += u'.';
    return text;
}

int TApplication::ShowStartupFailure(const std::exception_ptr &error)
{
    const TErrorDescription description = Describe(error);
    const QString text =
        StartupFailureText(description.TypeName, QFileInfo(applicationFilePath()).fileName(),
                           description.Address, description.Message);
    Alerts().ShowMessage({TMessageKind::mkStartupFailure, QStringLiteral("Anwendungsfehler"), text});
    return ExitCodeStartupFailure;
}
