#pragma once
// The track's content: PrepareCount waves and DecoRowCount decoration rows,
// spawned as children of this object the first time they are needed, laid out
// from their first positions and re-laid out for every game.

#include <string>
#include <vector>

#include "bonus/BonusDeco.h"
#include "bonus/Wave.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Quorvel {

class WaveMover final : public Engine::Component {
public:
    std::string WaveTemplate;
    int PrepareCount = 4;
    Engine::Vec3 WaveFirstPosition{0.0f, 30.0f, 0.0f};
    Engine::Vec3 WaveDistance{0.0f, 30.0f, 0.0f};
    std::string DecoTemplate;
    int DecoRowCount = 13;
    Engine::Vec3 DecoFirstPosition{0.0f, -18.0f, 0.0f};
    Engine::Vec3 DecoDistance{0.0f, 3.0f, 0.0f};
    std::vector<Engine::Ref<Wave>> Waves;
    std::vector<Engine::Ref<BonusDeco>> Decos;

    /// Spawns the waves and rows once; later calls do nothing.
    void Build();
    bool IsBuilt() const { return built; }
    /// Wave i to WaveFirstPosition + WaveDistance x i with Index i, freshly laid
    /// out; row i to DecoFirstPosition + DecoDistance x i, re-dressed.
    void ResetWave();
    /// Moves a wave to the slot of `index` and lays it out again.
    void PlaceWave(Wave& wave, int index) const;
    /// The distance a decoration row jumps when recycled: DecoDistance x DecoRowCount.
    Engine::Vec3 DecoTranslateDistance() const { return DecoDistance * static_cast<float>(DecoRowCount); }

private:
    bool built = false;
};

}  // namespace Quorvel
