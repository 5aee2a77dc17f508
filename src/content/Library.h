#pragma once
// The single access point to the game's data assets and its template lists.
//
// Data assets are program-wide: whoever loads an asset (the subsystem that
// owns its format, or the scene assembly) installs it with Set<T>; readers use
// the named accessors. Reading an asset that was never installed is a
// programmer error (assert). The time-scale balance has code defaults and is
// always readable.
//
// The component itself is the main scene's single Library: when created it
// claims Instance and takes the TemplateLibrary and ParticleLibrary components
// on its own object as Templates() and Particle().

#include <cassert>
#include <memory>
#include <string>

#include "content/ParticleLibrary.h"
#include "content/TemplateLibrary.h"
#include "content/TimeScaleBalanceData.h"
#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

namespace Quorvel {

class CurrencySkinLibrary;
class QuestDataLibrary;
class ScoreCalcBalanceData;
class ForceBalanceData;
class RandomBoxBalanceData;
class BallSkinLibrary;
struct AbilityDataLibrary;
class AbilitySlotSkinLibrary;
struct ItemDataLibrary;
class ItemSkinLibrary;
class ItemGradeSkinLibrary;
struct ChapterStageDataLibrary;
class ChapterSkinLibrary;

class Library : public Engine::Component, public Engine::SingleInstance<Library> {
public:
    void Awake() override;

    static TemplateLibrary* Templates() { return templates.Get(); }
    static ParticleLibrary* Particle() { return particle.Get(); }

    /// Installs (or replaces) the program's asset of type T.
    template <class T>
    static void Set(std::shared_ptr<const T> asset) {
        slot<T> = std::move(asset);
    }
    template <class T>
    static bool Has() {
        return static_cast<bool>(slot<T>);
    }

    static const CurrencySkinLibrary& CurrencySkin() { return Get<CurrencySkinLibrary>("CurrencySkin"); }
    static const QuestDataLibrary& Quest() { return Get<QuestDataLibrary>("Quest"); }
    static const ScoreCalcBalanceData& Score() { return Get<ScoreCalcBalanceData>("Score"); }
    static const ForceBalanceData& Force() { return Get<ForceBalanceData>("Force"); }
    static const TimeScaleBalanceData& TimeScale();
    static const RandomBoxBalanceData& RandomBoxRate() { return Get<RandomBoxBalanceData>("RandomBoxRate"); }
    static const BallSkinLibrary& BallSkin() { return Get<BallSkinLibrary>("BallSkin"); }
    static const AbilityDataLibrary& AbilityData() { return Get<AbilityDataLibrary>("AbilityData"); }
    static const AbilitySlotSkinLibrary& AbilitySlotSkin() { return Get<AbilitySlotSkinLibrary>("AbilitySlotSkin"); }
    static const ItemDataLibrary& ItemData() { return Get<ItemDataLibrary>("ItemData"); }
    static const ItemSkinLibrary& ItemSkin() { return Get<ItemSkinLibrary>("ItemSkin"); }
    static const ItemGradeSkinLibrary& ItemGradeSkin() { return Get<ItemGradeSkinLibrary>("ItemGradeSkin"); }
    static const ChapterStageDataLibrary& Stages() { return Get<ChapterStageDataLibrary>("Stages"); }
    static const ChapterSkinLibrary& ChapterSkin() { return Get<ChapterSkinLibrary>("ChapterSkin"); }

    /// Cool-down between rewarded advertisements (authored; 300 s by default).
    static Engine::TimeSpan AdCoolTime() { return Engine::TimeSpan::FromSeconds(adWatchCoolTimeSeconds); }
    static constexpr int PlayCountToUnlockDailyBox = 3;
    static constexpr int PlayCountToShowInterstitialAd = 3;
    static constexpr int PlayTimeSecToShowInterstitialAd = 20;

    /// Reads library.json (AdWatchCoolTimeSeconds) and the time-scale balance
    /// from the content directory's files; bad fields keep their defaults.
    static void LoadSettings(const std::string& libraryJsonPath, const std::string& timeScaleJsonPath);
    /// The settings and both template lists from the standard content files
    /// (library/library.json, library/templates.json, library/particles.json,
    /// balance/timescale.json); the lists go into this object's companions.
    void LoadContent();

private:
    template <class T>
    static const T& Get(const char* accessor) {
        if (!slot<T>) ReportMissing(accessor);
        assert(slot<T> && "Library: a data asset was read before it was installed with Library::Set");
        return *slot<T>;
    }
    static void ReportMissing(const char* accessor);

    template <class T>
    static inline std::shared_ptr<const T> slot;
    static inline Engine::Ref<TemplateLibrary> templates;
    static inline Engine::Ref<ParticleLibrary> particle;
    static inline double adWatchCoolTimeSeconds = 300.0;
};

}  // namespace Quorvel
