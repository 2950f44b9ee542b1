// Which window system the program runs on, as Qt's platform plugin says.
#pragma once

// X11, through Qt's "xcb" plugin.
bool IsX11();

// Wayland, through any of Qt's Wayland plugins: "wayland", "wayland-egl", …
bool IsWayland();
