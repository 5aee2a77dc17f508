/*
 * Creates the track's waves and decoration rows once and lays them out by index. Build fills the
 * lists that ResetWave walks, so it has to run first. PlaceWave serves both the reset and the
 * recycling of single waves.
 */
#include "bonus/WaveMover.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"

namespace Quorvel {

void WaveMover::Build() {
    if (built) return;
    // Set before the loops, so later calls add no duplicates and a failed build is not tried
    // again.
    built = true;
    for (int i = 0; i < PrepareCount; ++i) {
        Engine::GameObject* o = Engine::InstantiateLocal(WaveTemplate, &GetTransform());
        Wave* wave = o ? o->GetComponent<Wave>() : nullptr;
        if (!wave) {
            Engine::Log::Error("Bonus", "wave template '{}' gives no Wave; the track has {} waves", WaveTemplate, i);
            break;
        }
        Waves.emplace_back(wave);
    }
    for (int i = 0; i < DecoRowCount; ++i) {
        Engine::GameObject* o = Engine::InstantiateLocal(DecoTemplate, &GetTransform());
        BonusDeco* deco = o ? o->GetComponent<BonusDeco>() : nullptr;
        if (!deco) {
            Engine::Log::Error("Bonus", "decoration template '{}' gives no BonusDeco; the track has {} rows",
                               DecoTemplate, i);
            break;
        }
        Decos.emplace_back(deco);
    }
}

void WaveMover::PlaceWave(Wave& wave, int index) const {
    // Counted from the first position, not the current one, so rounding does not add up from jump
    // to jump: index 4 lands four distances past the first.
    wave.GetTransform().SetLocalPosition(WaveFirstPosition + WaveDistance * static_cast<float>(index));
    // RandomizeWave reads Index for the wall count, so this must come first.
    wave.Index = index;
    wave.RandomizeWave();
}

void WaveMover::ResetWave() {
    for (std::size_t i = 0; i < Waves.size(); ++i) {
        if (Wave* wave = Waves[i].Get()) PlaceWave(*wave, static_cast<int>(i));
    }
    for (std::size_t i = 0; i < Decos.size(); ++i) {
        BonusDeco* deco = Decos[i].Get();
        if (!deco) continue;
        deco->GetTransform().SetLocalPosition(DecoFirstPosition + DecoDistance * static_cast<float>(i));
        deco->Replace();
    }
}

}  // namespace Quorvel
