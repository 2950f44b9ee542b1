#include "desktop/AlertSound.h"

#include "desktop/EventSoundSettings.h"
#include "desktop/LibraryFunction.h"
#include "desktop/WindowSystem.h"

#include <canberra.h>
#include <xcb/xcb.h>
// The XKB header names a structure member "explicit", a keyword in C++.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QLibrary>

#include <cstdlib>

// The part of libcanberra that the alert calls.
struct TCanberraCalls {
    decltype(&ca_context_create) Create = nullptr;
    decltype(&ca_context_destroy) Destroy = nullptr;
    decltype(&ca_context_set_driver) SetDriver = nullptr;
    decltype(&ca_context_change_props) ChangeProps = nullptr;
    decltype(&ca_context_open) Open = nullptr;
    decltype(&ca_context_play) Play = nullptr;
};

namespace {

// libcanberra and the dozen libraries it brings are loaded by the first alert
// that plays the sound theme's bell, not with the program. Without them the
// alert is silent, as without a sound server, and the next one tries again.
std::unique_ptr<TCanberraCalls> LoadCanberra()
{
    QLibrary library(QStringLiteral("canberra"), 0);
    auto calls = std::make_unique<TCanberraCalls>();
    if (ResolveFunction(library, calls->Create, "ca_context_create")
        && ResolveFunction(library, calls->Destroy, "ca_context_destroy")
        && ResolveFunction(library, calls->SetDriver, "ca_context_set_driver")
        && ResolveFunction(library, calls->ChangeProps, "ca_context_change_props")
        && ResolveFunction(library, calls->Open, "ca_context_open")
        && ResolveFunction(library, calls->Play, "ca_context_play"))
        return calls;
    return nullptr;
}

// Whether a client on the X server has switched the server's own audible
// bell off, as those do that answer every bell themselves.
bool XBellIsTakenOver()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    // A request to a missing extension would close the connection.
    const xcb_query_extension_reply_t *xkb = xcb_get_extension_data(connection, &xcb_xkb_id);
    if (!xkb || !xkb->present)
        return false;
    xcb_generic_error_t *error = nullptr;
    xcb_xkb_get_controls_reply_t *controls = xcb_xkb_get_controls_reply(
        connection, xcb_xkb_get_controls(connection, XCB_XKB_ID_USE_CORE_KBD), &error);
    const bool takenOver = controls && !(controls->enabledControls & XCB_XKB_BOOL_CTRL_AUDIBLE_BELL_MASK);
    std::free(controls);
    std::free(error);
    return takenOver;
}

} // namespace

TAlertSound::TAlertSound() = default;

TAlertSound::~TAlertSound()
{
    if (FContext)
        FCanberra->Destroy(FContext);
}

void TAlertSound::Play()
{
    if (IsWayland() || (IsX11() && !XBellIsTakenOver()))
        PlayEventSound();
    else
        QApplication::beep();
}

void TAlertSound::PlayEventSound()
{
    const TEventSoundSettings settings = DesktopEventSoundSettings();
    if (!settings.Enabled || !OpenContext())
        return;
    if (!settings.ThemeName.empty())
        FCanberra->ChangeProps(FContext, CA_PROP_CANBERRA_XDG_THEME_NAME, settings.ThemeName.c_str(), nullptr);
    // The window system's bell, or the plain bell where a theme has none.
    for (const char *event : {"bell-window-system", "bell"}) {
        if (FCanberra->Play(FContext, 0, CA_PROP_EVENT_ID, event, CA_PROP_EVENT_DESCRIPTION,
                            "Taste abgewiesen", nullptr) != CA_ERROR_NOTFOUND)
            return;
    }
}

bool TAlertSound::OpenContext()
{
    if (FContext)
        return true;
    if (!FCanberra)
        FCanberra = LoadCanberra();
    ca_context *context = nullptr;
    if (!FCanberra || FCanberra->Create(&context) != CA_SUCCESS)
        return false;
    const QByteArray name = QGuiApplication::applicationName().toUtf8();
    const QByteArray id = QGuiApplication::desktopFileName().toUtf8();
    // The sound server only (PulseAudio, or PipeWire's PulseAudio service):
    // the sound-card drivers report a missing card on stderr. Without a
    // server, the next alert tries again.
    if (FCanberra->SetDriver(context, "pulse") != CA_SUCCESS
        || FCanberra->ChangeProps(context, CA_PROP_APPLICATION_NAME, name.constData(),
                                  CA_PROP_APPLICATION_ID, id.constData(),
                                  CA_PROP_APPLICATION_ICON_NAME, id.constData(), nullptr) != CA_SUCCESS
        || FCanberra->Open(context) != CA_SUCCESS) {
        FCanberra->Destroy(context);
        return false;
    }
    FContext = context;
    return true;
}
