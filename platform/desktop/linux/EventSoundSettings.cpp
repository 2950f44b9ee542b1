#include "desktop/EventSoundSettings.h"

#include <gio/gio.h>

namespace {

// Where GNOME, and the desktops that share its settings, keep the choice.
constexpr char SoundSchema[] = "org.gnome.desktop.sound";

} // namespace

TEventSoundSettings DesktopEventSoundSettings()
{
    TEventSoundSettings found;
    // GSettings aborts on an unknown schema or key, so both are looked up first.
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    GSettingsSchema *schema = source ? g_settings_schema_source_lookup(source, SoundSchema, TRUE) : nullptr;
    if (!schema)
        return found;
    GSettings *settings = g_settings_new_full(schema, nullptr, nullptr);
    if (g_settings_schema_has_key(schema, "event-sounds"))
        found.Enabled = g_settings_get_boolean(settings, "event-sounds");
    if (g_settings_schema_has_key(schema, "theme-name")) {
        gchar *theme = g_settings_get_string(settings, "theme-name");
        found.ThemeName = theme;
        g_free(theme);
    }
    g_object_unref(settings);
    g_settings_schema_unref(schema);
    return found;
}
