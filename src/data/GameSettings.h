#pragma once
// The game's settings-store keys with their defaults, and typed access to
// them. Text values marked JSON hold a document written by the save-document
// rules; the others are plain. Every write takes effect at once for later
// reads and is persisted by the store.
//
//     int mode = GameSettings::Get(GameSettings::GameMode);      // 0 when absent
//     GameSettings::SetJson(GameSettings::DailyBox, today);      // "\"2024-05-01 00:00:00\""

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/SaveJson.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"

namespace Quorvel::GameSettings {

struct TextSetting {
    std::string_view Key;
    std::string_view Default;
};
struct IntSetting {
    std::string_view Key;
    int Default;
};
struct FloatSetting {
    std::string_view Key;
    float Default;
};

// JSON object of the last selections (skins, equipped item).
inline constexpr TextSetting Last{"last", ""};
// JSON array of int: indexes of the tutorial popups already watched.
inline constexpr TextSetting Tutorial{"tutorial", ""};
// The selected chapter's name as plain text (not JSON), e.g. Chapter2.
inline constexpr TextSetting SelectedChapter{"selectedchapter", ""};
// Lobby game mode: 0 normal, 1 time attack.
inline constexpr IntSetting GameMode{"gamemode", 0};
// 1 once the time-attack tutorial is recorded as seen.
inline constexpr IntSetting TutoTimeAtk{"tutotimeatk", 0};
// JSON date-time: the day (midnight) the daily chest was last opened.
inline constexpr TextSetting DailyBox{"dailybox", ""};
// JSON date-time: when the last rewarded advertisement finished.
inline constexpr TextSetting LastAdWatch{"lastadwatch", ""};
// JSON object of today's play counter.
inline constexpr TextSetting PlayCount{"playcount", ""};
// Hyper-shot aiming direction: 1 reversed, 0 normal.
inline constexpr IntSetting HyperDir{"hyperdir", 1};
// Music volume level in decibels: 0 on, -80 muted; below -40 counts as muted.
inline constexpr FloatSetting BgmMute{"bgmmute", 0.0f};
// Effects volume level in decibels, same rule as the music.
inline constexpr FloatSetting SfxMute{"sfxmute", 0.0f};
// App events for the social SDK's event log: 1 reported, 0 switched off by the player.
inline constexpr IntSetting AppEventLog{"appeventlog", 1};
/// Accessibility, 1 on and 0 off: enemy parts told apart by shape and pattern as well as colour; no camera
/// shake or full-screen flashes and gentler punches; larger UI texts.
inline constexpr IntSetting ColorBlindPalette{"colorBlindPalette", 0};
inline constexpr IntSetting ReducedMotion{"reducedMotion", 0};
inline constexpr IntSetting LargerText{"largerText", 0};

// Display. The game in a fullscreen window: 1 on, 0 a normal window.
inline constexpr IntSetting Fullscreen{"fullscreen", 0};
// Frames presented in step with the display's refresh: 1 on, 0 off.
inline constexpr IntSetting VSync{"vsync", 1};
// Frames per second the game is held to; 0 lets the display's refresh set the pace.
inline constexpr IntSetting FrameCap{"frameCap", 0};

std::string Get(const TextSetting& setting, const Engine::SettingsStore& store = Engine::SettingsStore::Default());
int Get(const IntSetting& setting, const Engine::SettingsStore& store = Engine::SettingsStore::Default());
float Get(const FloatSetting& setting, const Engine::SettingsStore& store = Engine::SettingsStore::Default());

void Set(const TextSetting& setting, std::string_view value,
         Engine::SettingsStore& store = Engine::SettingsStore::Default());
void Set(const IntSetting& setting, int value, Engine::SettingsStore& store = Engine::SettingsStore::Default());
void Set(const FloatSetting& setting, float value, Engine::SettingsStore& store = Engine::SettingsStore::Default());

/// The JSON value under a text key read as `T`. Nothing when the key is absent
/// or empty; nothing after a warning naming the key when it does not read.
template <class T>
std::optional<T> GetJson(const TextSetting& setting,
                         const Engine::SettingsStore& store = Engine::SettingsStore::Default()) {
    const std::string text = Get(setting, store);
    if (text.empty()) return std::nullopt;
    std::string error;
    auto value = FromSaveJson<T>(text, &error);
    if (!value) Engine::Log::Warning("Save", "settings value \"{}\" does not read: {}", setting.Key, error);
    return value;
}

template <class T>
void SetJson(const TextSetting& setting, const T& value,
             Engine::SettingsStore& store = Engine::SettingsStore::Default()) {
    Set(setting, ToSaveJson(value), store);
}

}  // namespace Quorvel::GameSettings
