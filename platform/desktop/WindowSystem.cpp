/*
 * Compares Qt's platform name, exactly for X11, by prefix for Wayland.
 */
#include "desktop/WindowSystem.h"

#include <QGuiApplication>

bool IsX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool IsWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
