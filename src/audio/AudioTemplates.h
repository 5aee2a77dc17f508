#pragma once
// Assembly of the audio player.
//
//   RegisterAudioTemplates(registry);   // adds "Audio.Manager"
//   BuildAudioManager(scene, nullptr);  // or build it directly
//
// The object carries the clip library (every clip synthesized while it is
// built, from content "audio/clips.json") and the AudioManager with its
// music, roll and box-opening sources; the effect pools start empty and grow.

#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"

namespace Quorvel {

inline constexpr std::string_view AudioManagerTemplate = "Audio.Manager";

void RegisterAudioTemplates(Engine::TemplateRegistry& registry);

/// Builds the audio player (kept across scene loads) from the clip index at
/// `indexPath` (empty: the content's "audio/clips.json").
Engine::GameObject& BuildAudioManager(Engine::Scene& scene, Engine::Transform* parent,
                                      const std::string& indexPath = {});

}  // namespace Quorvel
