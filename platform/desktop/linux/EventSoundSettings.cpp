#include "desktop/EventSoundSettings.h"

// Before any Qt header: GIO names structure members "signals", which Qt's
// headers define as a keyword.
#include <gio/gio.h>

#include "desktop/LibraryFunction.h"

#include <QLibrary>

namespace {

// Where GNOME, and the desktops that share its settings, keep the choice.
constexpr char SoundSchema[] = "org.gnome.desktop.sound";

// The part of GIO (with GLib's and GObject's frees) that reading the choice
// calls. GIO is loaded by the first alert that reads it, not with the program.
struct TGSettingsCalls {
    decltype(&g_settings_schema_source_get_default) DefaultSchemaSource = nullptr;
    decltype(&g_settings_schema_source_lookup) LookUpSchema = nullptr;
    decltype(&g_settings_schema_has_key) SchemaHasKey = nullptr;
    decltype(&g_settings_schema_unref) UnrefSchema = nullptr;
    decltype(&g_settings_new_full) NewSettings = nullptr;
    decltype(&g_settings_get_boolean) GetBoolean = nullptr;
    decltype(&g_settings_get_string) GetString = nullptr;
    decltype(&g_object_unref) UnrefObject = nullptr;
    decltype(&g_free) Free = nullptr;
};

bool LoadGSettings(TGSettingsCalls &calls)
{
    QLibrary library(QStringLiteral("gio-2.0"), 0);
    return ResolveFunction(library, calls.DefaultSchemaSource, "g_settings_schema_source_get_default")
           && ResolveFunction(library, calls.LookUpSchema, "g_settings_schema_source_lookup")
           && ResolveFunction(library, calls.SchemaHasKey, "g_settings_schema_has_key")
           && ResolveFunction(library, calls.UnrefSchema, "g_settings_schema_unref")
           && ResolveFunction(library, calls.NewSettings, "g_settings_new_full")
           && ResolveFunction(library, calls.GetBoolean, "g_settings_get_boolean")
           && ResolveFunction(library, calls.GetString, "g_settings_get_string")
           && ResolveFunction(library, calls.UnrefObject, "g_object_unref")
           && ResolveFunction(library, calls.Free, "g_free");
}

} // namespace

TEventSoundSettings DesktopEventSoundSettings()
{
    TEventSoundSettings found;
    TGSettingsCalls gio;
    if (!LoadGSettings(gio))
        return found;
    // GSettings aborts on an unknown schema or key, so both are looked up first.
    GSettingsSchemaSource *source = gio.DefaultSchemaSource();
    GSettingsSchema *schema = source ? gio.LookUpSchema(source, SoundSchema, TRUE) : nullptr;
    if (!schema)
        return found;
    GSettings *settings = gio.NewSettings(schema, nullptr, nullptr);
    if (gio.SchemaHasKey(schema, "event-sounds"))
        found.Enabled = gio.GetBoolean(settings, "event-sounds");
    if (gio.SchemaHasKey(schema, "theme-name")) {
        gchar *theme = gio.GetString(settings, "theme-name");
        found.ThemeName = theme;
        gio.Free(theme);
    }
    gio.UnrefObject(settings);
    gio.UnrefSchema(schema);
    return found;
}
