// Renders every attack object of the weapon items offscreen around a ball and
// writes a PNG: a quick look at their neon style (not a test).
//   items_weapon_shot out.png

#include <cstdio>
#include <cstdlib>

#include "ShotFiles.h"
#include "items/BombItem.h"
#include "items/LaserItem.h"
#include "items/MaceItem.h"
#include "items/MaceWeapon.h"
#include "items/SateliteItem.h"
#include "items/SateliteWeapon.h"
#include "items/inplay/ItemTestScene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderDevice.h"

using namespace Quorvel;

// Returns 2 when the output path is missing, 1 when rendering cannot be set up or the PNG cannot
// be written, and 0 on success. The dummy drivers are chosen before the scene is built.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: items_weapon_shot OUT.png\n");
        return 2;
    }
    Testing::UseDummyDrivers();
    Testing::ItemScene s;
    Engine::RenderSystem* renderSystem = Testing::AddOffscreenRender(s.rt);
    if (!renderSystem) return 1;
    Engine::RenderSystem& render = *renderSystem;
    s.rt.SetScreenSize(Testing::ShotWidth, Testing::ShotHeight);
    s.rt.GetScene().CreateObject("Camera").AddComponent<Engine::Camera>();

    // A row per kind, the objects at rest and scaled up for a closer look.
    const char* kinds[] = {ItemTemplateNames::Knife, ItemTemplateNames::Axe,     ItemTemplateNames::Crescent,
                           ItemTemplateNames::Thorn, ItemTemplateNames::Ninja,   ItemTemplateNames::Missile,
                           ItemTemplateNames::Drill, ItemTemplateNames::Elecball};
    int i = 0;
    for (const char* kind : kinds) {
        // Four columns 3 apart from x -4.5, and rows 3.5 apart downwards from y 10: the sixth kind
        // (i = 5) lands at (-1.5, 6.5).
        const Engine::Vec3 at{-4.5f + 3.0f * static_cast<float>(i % 4), 10.0f - 3.5f * static_cast<float>(i / 4), 0};
        Engine::GameObject* o = s.rt.Templates().Instantiate(s.rt.GetScene(), kind, nullptr, at, {});
        o->GetTransform().SetLocalScale({2.5f, 2.5f, 1.0f});
        // With its body out of the simulation an object stays where it was put while the frames
        // below run. Templates without a body are left as they are.
        if (auto* body = o->GetComponent<Engine::Body2D>()) body->SetSimulated(false);
        ++i;
    }
    s.Rate(EItem::SATELITE, 0.0f);
    s.Rate(EItem::MACE, 1.0f);
    MainBall& ball = s.Ball({0, -3.0f});
    ball.GetComponent<Engine::Body2D>()->SetSimulated(false);
    auto& satelite = s.Item<SateliteItem>("SateliteItem");
    satelite.Use();
    auto& mace = s.Item<MaceItem>("MaceItem");
    mace.Use();
    mace.Fire();
    s.Rate(EItem::LASER, 1.0f);
    auto& laser = s.Item<LaserItem>("LaserItem");
    laser.Fire();
    // Tilts what hangs under the weapons area. The rows above have no parent and the bomb is not
    // fired yet, so neither is turned.
    for (Engine::Transform* child : s.weapons->GetTransform().Children()) child->SetEulerAngles({0, 0, -60.0f});
    s.Rate(EItem::BOMB, 1.0f);
    s.rt.RunFrames(8);
    // The bomb goes off last, so the picture shows it six frames in, while the laser and the mace
    // are at fourteen.
    s.Item<BombItem>("BombItem").Fire();
    s.rt.RunFrames(6);
    if (!render.Device().SavePng(argv[1])) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
