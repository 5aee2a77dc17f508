#pragma once
// The named anchors under which the game places what it spawns. The main
// scene's Area stores itself in Instance when created (the last one created
// wins; there is only one in a scene). Accessors read null when no Area or
// no such anchor exists.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Quorvel {

class Area : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> WeaponsParent;
    Engine::Ref<Engine::GameObject> GimmicksParent;
    Engine::Ref<Engine::GameObject> EnemiesParent;
    Engine::Ref<Engine::GameObject> UIsParent;
    Engine::Ref<Engine::GameObject> ItemHolderParent;
    Engine::Ref<Engine::GameObject> CutSceneParent;
    Engine::Ref<Engine::GameObject> BallParent_;
    Engine::Ref<Engine::GameObject> TextEffectParent;
    Engine::Ref<Engine::GameObject> MainCanvas;
    Engine::Ref<Engine::GameObject> LobbyCage;

    void Awake() override { instance = Engine::Ref<Area>(this); }

    static Area* Instance() { return instance.Get(); }

    static Engine::Transform* Weapons() { return Anchor(&Area::WeaponsParent); }
    static Engine::Transform* Gimmicks() { return Anchor(&Area::GimmicksParent); }
    static Engine::Transform* Enemies() { return Anchor(&Area::EnemiesParent); }
    static Engine::Transform* UIs() { return Anchor(&Area::UIsParent); }
    static Engine::Transform* ItemHolder() { return Anchor(&Area::ItemHolderParent); }
    static Engine::Transform* CutScene() { return Anchor(&Area::CutSceneParent); }
    static Engine::Transform* BallEffect() { return Anchor(&Area::BallParent_); }
    static Engine::Transform* Typo() { return Anchor(&Area::TextEffectParent); }
    static Engine::Transform* Canvas() { return Anchor(&Area::MainCanvas); }
    static Engine::Transform* Cage() { return Anchor(&Area::LobbyCage); }

private:
    static Engine::Transform* Anchor(Engine::Ref<Engine::GameObject> Area::*field) {
        Area* area = instance.Get();
        if (!area) return nullptr;
        Engine::GameObject* anchor = (area->*field).Get();
        return anchor ? &anchor->GetTransform() : nullptr;
    }

    static inline Engine::Ref<Area> instance;
};

}  // namespace Quorvel
