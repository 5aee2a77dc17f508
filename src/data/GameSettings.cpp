/*
 * Forwards typed reads and writes to the settings store, with the setting's own type choosing the
 * overload and so the store call. The default travels only with reads; Set ignores it. GetJson and
 * SetJson are built on the text overloads.
 */
#include "data/GameSettings.h"

namespace Quorvel::GameSettings {

std::string Get(const TextSetting& setting, const Engine::SettingsStore& store) {
    return store.GetString(setting.Key, setting.Default);
}

int Get(const IntSetting& setting, const Engine::SettingsStore& store) {
    return store.GetInt(setting.Key, setting.Default);
}

float Get(const FloatSetting& setting, const Engine::SettingsStore& store) {
    return store.GetFloat(setting.Key, setting.Default);
}

void Set(const TextSetting& setting, std::string_view value, Engine::SettingsStore& store) {
    store.SetString(setting.Key, value);
}

void Set(const IntSetting& setting, int value, Engine::SettingsStore& store) {
    store.SetInt(setting.Key, value);
}

void Set(const FloatSetting& setting, float value, Engine::SettingsStore& store) {
    store.SetFloat(setting.Key, value);
}

}  // namespace Quorvel::GameSettings
