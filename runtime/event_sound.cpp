#include "runtime/event_sound.h"

// No Qt here: GLib's headers clash with Qt's keywords.
#include <canberra.h>
#include <gio/gio.h>

#include <functional>
#include <set>
#include <string>

namespace runtime {
namespace {

// The desktop's sound settings in GNOME's schema, which the GNOME-based
// desktops keep; without the schema, event sounds are on.
class SoundSettings {
  public:
    SoundSettings() {
        GSettingsSchemaSource* source = g_settings_schema_source_get_default();
        GSettingsSchema* schema =
            source == nullptr ? nullptr : g_settings_schema_source_lookup(source, kSchema, TRUE);
        if (schema == nullptr) return;
        if (g_settings_schema_has_key(schema, kEnabled) &&
            g_settings_schema_has_key(schema, kTheme))
            settings_ = g_settings_new_full(schema, nullptr, nullptr);
        g_settings_schema_unref(schema);
    }
    ~SoundSettings() {
        if (settings_ != nullptr) g_object_unref(settings_);
    }
    SoundSettings(const SoundSettings&) = delete;
    SoundSettings& operator=(const SoundSettings&) = delete;

    bool event_sounds() const {
        return settings_ == nullptr || g_settings_get_boolean(settings_, kEnabled) != FALSE;
    }

    // Empty: libcanberra's own default, the freedesktop theme.
    std::string theme() const {
        if (settings_ == nullptr) return {};
        gchar* name = g_settings_get_string(settings_, kTheme);
        std::string theme = name != nullptr ? name : "";
        g_free(name);
        return theme;
    }

  private:
    static constexpr const char* kSchema = "org.gnome.desktop.sound";
    static constexpr const char* kEnabled = "event-sounds";
    static constexpr const char* kTheme = "theme-name";
    GSettings* settings_ = nullptr;
};

// One context for the program's life: it keeps the connection to the sound
// server and the decoded sounds.
class SoundContext {
  public:
    SoundContext() {
        if (ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return;
        }
        ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "ReDiZi",
                                CA_PROP_APPLICATION_ID, "ReDiZi", nullptr);
    }
    ~SoundContext() {
        if (context_ != nullptr) ca_context_destroy(context_);
    }
    SoundContext(const SoundContext&) = delete;
    SoundContext& operator=(const SoundContext&) = delete;

    bool play(const char* event_id, const std::string& theme) {
        if (context_ == nullptr || failed_.contains(event_id)) return false;
        const int result =
            theme.empty()
                ? ca_context_play(context_, 0, CA_PROP_EVENT_ID, event_id,
                                  CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr)
                : ca_context_play(context_, 0, CA_PROP_EVENT_ID, event_id,
                                  CA_PROP_CANBERRA_CACHE_CONTROL, "permanent",
                                  CA_PROP_CANBERRA_XDG_THEME_NAME, theme.c_str(), nullptr);
        // A sound that failed once is not tried again: without a sound device
        // every try fails alike, and the sound system may say so on standard
        // error each time.
        if (result != CA_SUCCESS) failed_.insert(event_id);
        return result == CA_SUCCESS;
    }

  private:
    ca_context* context_ = nullptr;
    std::set<std::string, std::less<>> failed_;
};

}  // namespace

bool play_desktop_event_sound(const char* event_id) {
    static const SoundSettings settings;
    if (!settings.event_sounds()) return false;
    static SoundContext context;
    return context.play(event_id, settings.theme());
}

}  // namespace runtime
