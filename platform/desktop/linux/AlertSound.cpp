#include "desktop/AlertSound.h"

#include "desktop/EventSoundSettings.h"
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

#include <cstdlib>

namespace {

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

TAlertSound::~TAlertSound()
{
    if (FContext)
        ca_context_destroy(FContext);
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
        ca_context_change_props(FContext, CA_PROP_CANBERRA_XDG_THEME_NAME, settings.ThemeName.c_str(), nullptr);
    // The window system's bell, or the plain bell where a theme has none.
    for (const char *event : {"bell-window-system", "bell"}) {
        if (ca_context_play(FContext, 0, CA_PROP_EVENT_ID, event, CA_PROP_EVENT_DESCRIPTION,
                            "Taste abgewiesen", nullptr) != CA_ERROR_NOTFOUND)
            return;
    }
}

bool TAlertSound::OpenContext()
{
    if (FContext)
        return true;
    ca_context *context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS)
        return false;
    const QByteArray name = QGuiApplication::applicationName().toUtf8();
    const QByteArray id = QGuiApplication::desktopFileName().toUtf8();
    // The sound server only (PulseAudio, or PipeWire's PulseAudio service):
    // the sound-card drivers report a missing card on stderr. Without a
    // server, the next alert tries again.
    if (ca_context_set_driver(context, "pulse") != CA_SUCCESS
        || ca_context_change_props(context, CA_PROP_APPLICATION_NAME, name.constData(),
                                   CA_PROP_APPLICATION_ID, id.constData(),
                                   CA_PROP_APPLICATION_ICON_NAME, id.constData(), nullptr) != CA_SUCCESS
        || ca_context_open(context) != CA_SUCCESS) {
        ca_context_destroy(context);
        return false;
    }
    FContext = context;
    return true;
}
