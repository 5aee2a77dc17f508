#pragma once
// A play scene for the items: the enemy test runtime (real physics with the
// game's layers), the ball and item templates, a weapons area, item data with
// authored values, a still main ball and a spy on the sounds and play events
// the items raise.

#include <memory>
#include <string>
#include <vector>

#include "balance/DataLibrary.h"
#include "balance/LinearLevelData.h"
#include "ball/BallTemplates.h"
#include "ball/CloneBall.h"
#include "ball/MainBall.h"
#include "content/Library.h"
#include "enemies/EnemyTestScene.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/TimerEvent.h"
#include "framework/Area.h"
#include "framework/EffectPool.h"
#include "items/BombWeapon.h"
#include "items/CrescentWeapon.h"
#include "items/DrillWeapon.h"
#include "items/ItemDispatchRunItems.h"
#include "items/ItemTemplates.h"
#include "items/LaserWeapon.h"
#include "items/MissileWeapon.h"
#include "items/NinjaParticle.h"
#include "items/ThornBullet.h"
#include "items/ThrownBlade.h"
#include "items/TimedItemEffect.h"
#include "platform/physics/Body2D.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"

namespace Quorvel::Testing {

/// Sounds and play events raised by the items, as text ("Play:ItemSFX_Knife", "ToGameOverProcess").
struct ItemEventSpy : Engine::Component {
    // Grows for the life of the scene and is not emptied between steps, so tests compare two
    // counts around an action.
    std::vector<std::string> events;

    void Awake() override {
        Events().Audio.Play.AddListener(
            this, [this](EClip clip) { events.push_back("Play:" + std::string(EnumName(clip))); });
        Events().Node.ToGameOverProcess.AddListener(this, [this] { events.push_back("ToGameOverProcess"); });
        Events().Node.OnRespawnMainBall.AddListener(this, [this] { events.push_back("OnRespawnMainBall"); });
        Events().QV.RecoverHyperShots.AddListener(this, [this] { events.push_back("RecoverHyperShots"); });
        Events().QV.SetControlMode.AddListener(
            this, [this](EControlMode m) { events.push_back("SetControlMode:" + std::string(EnumName(m))); });
        Events().QV.ShowHeartCounterUI.AddListener(
            this, [this](int n) { events.push_back("ShowHeartCounterUI:" + std::to_string(n)); });
        Events().QV.ChargeHyperCount.AddListener(
            this, [this](int n) { events.push_back("ChargeHyperCount:" + std::to_string(n)); });
        Events().QV.OnRaiseAbilityValue.AddListener(this, [this](EAbility a, AbilityValue) {
            events.push_back("OnRaiseAbilityValue:" + std::string(EnumName(a)));
        });
        Events().Timer.SetTimer.AddListener(this, [this](Engine::TimeSpan) { events.push_back("SetTimer"); });
    }
    int Count(const std::string& e) const {
        int n = 0;
        for (const auto& x : events) n += x == e;
        return n;
    }
};

struct ItemScene : EnemyScene {
    ItemEventSpy* items = nullptr;
    Engine::GameObject* weapons = nullptr;
    MainBall* ball = nullptr;
    // Shared with Library, so entries that Rate and Count add after construction are visible to
    // the items at once.
    std::shared_ptr<ItemDataLibrary> data = std::make_shared<ItemDataLibrary>();

    ItemScene() {
        RegisterBallTemplates(rt.Templates());
        RegisterItemTemplates(rt.Templates());
        // The run controller reaches the equipped item through the item dispatch, as in the game.
        rt.State().Seams.Install<IRunItems>(std::make_unique<ItemDispatchRunItems>());
        items = &rt.GetScene().CreateObject("itemSpy").AddComponent<ItemEventSpy>();
        Engine::GameObject& areaObject = rt.GetScene().CreateObject("Area");
        auto& area = areaObject.AddComponent<Area>();
        weapons = &rt.GetScene().CreateObject("Weapons");
        area.WeaponsParent = Engine::Ref<Engine::GameObject>(weapons);
        Library::Set<ItemDataLibrary>(data);
    }
    ~ItemScene() { Library::Set<ItemDataLibrary>(nullptr); }

    /// A rate item (percent data) with `rate` at every level.
    void Rate(EItem item, float rate, const std::string& itemTemplate = "") {
        auto d = std::make_unique<PercentItemData>();
        d->Item = item;
        d->ItemTemplate = itemTemplate;
        d->MaxValue = rate * 100.0f;
        data->Entries.push_back(std::move(d));
    }
    /// A count item with `count` at every level.
    void Count(EItem item, int count, const std::string& itemTemplate = "") {
        auto d = std::make_unique<CountItemData>();
        d->Item = item;
        d->ItemTemplate = itemTemplate;
        d->MaxValue = count;
        data->Entries.push_back(std::move(d));
    }

    /// The main ball from its template, held still at `position`.
    MainBall& Ball(Engine::Vec2 position = {0, 0}) {
        Engine::GameObject* o =
            rt.Templates().Instantiate(rt.GetScene(), BallTemplateNames::MainBall, nullptr, {position, 0.0f}, {});
        o->GetComponent<Engine::Body2D>()->SetGravityScale(0.0f);
        ball = o->GetComponent<MainBall>();
        PlayManager::State().MainBall_ = Engine::Ref<MainBall>(ball);
        return *ball;
    }

    // The template must be registered and its object must carry T, as both pointers are used
    // directly. T may be a base class: Item<ItemBase> works for any item template.
    template <class T>
    T& Item(const std::string& templateName) {
        Engine::GameObject* o = rt.Templates().Instantiate(rt.GetScene(), templateName, nullptr, {}, {});
        T* item = o->GetComponent<T>();
        item->Init();
        return *item;
    }

    /// Active objects under the weapons area carrying T.
    template <class T>
    int Flying() const {
        // Looks at direct children only. A weapon that was switched off for reuse stays in the
        // list but is not counted here.
        int n = 0;
        for (Engine::Transform* child : weapons->GetTransform().Children())
            n += child->Owner().ActiveSelf() && child->Owner().GetComponent<T>() ? 1 : 0;
        return n;
    }
    // Counts inactive objects too, so the gap to Flying shows how many are at rest: three knives
    // with one switched off give Spawned 3 and Flying 2.
    template <class T>
    int Spawned() const {
        int n = 0;
        for (Engine::Transform* child : weapons->GetTransform().Children())
            n += child->Owner().GetComponent<T>() ? 1 : 0;
        return n;
    }
};

}  // namespace Quorvel::Testing
