/*
 * Turns stored gimmick and enemy records into live objects. A record's type is looked up in the
 * template library, the template is spawned under the given parent, and the stored placement, skin
 * and data are then applied. Enemies are assembled as a tree in which cells hang under the
 * controller and parts under their cell, the same structure the stage editor reads back when
 * saving. A piece that cannot be spawned is skipped, and the rest of the stage can still be built.
 */
#include "stage/StagePieceBuilder.h"

#include <string>

#include "content/Library.h"
#include "content/TemplateLibrary.h"
#include "enemies/EnemyCell.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyParts.h"
#include "gimmicks/GimmickParent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "types/EnumNames.h"

namespace Quorvel::StagePieceBuilder {

namespace {

/// The local-position spawn used for every stage piece: the stored placement is applied afterwards.
Engine::GameObject* Spawn(const std::string& templateName, Engine::Transform* parent) {
    // An empty name means there is no template for the piece; callers treat the null result as
    // nothing to build.
    if (templateName.empty()) return nullptr;
    return Engine::InstantiateLocal(templateName, parent);
}

}  // namespace

GimmickSkin GimmickSkinOf(const ChapterSkinData& skin) {
    return GimmickSkin{skin.GimmickBodyColor, skin.GimmickGlowColor};
}

EnemyChapterSkin EnemySkinOf(const ChapterSkinData& skin) {
    EnemyChapterSkin enemy;
    enemy.EnemyBodySpriteType = skin.EnemyBodySpriteType;
    enemy.EnemyBodyColor = skin.EnemyBodyColor;
    enemy.ArmorExplosion = skin.ArmorExplosion();
    enemy.LayerExplosion = skin.LayerExplosion();
    enemy.CoreExplosion = skin.CoreExplosion();
    return enemy;
}

// Stored positions and scales are two-dimensional, so depth is fixed at 0 and the depth scale at
// 1: position (3, 4) becomes (3, 4, 0). The rotation keeps all three angles.
void Place(Engine::Transform& t, const SerializedTransform& stored) {
    t.SetLocalPosition({stored.LocalPosition, 0.0f});
    t.SetLocalEulerAngles(stored.LocalRotation);
    t.SetLocalScale({stored.LocalScale.x, stored.LocalScale.y, 1.0f});
}

// Returns null when the library or the template is missing. `stageName` is used only in the error
// message.
Engine::GameObject* BuildGimmick(const GimmickSetupData& entry, Engine::Transform* parent, const GimmickSkin& skin,
                                 std::string_view stageName) {
    TemplateLibrary* names = Library::Templates();
    Engine::GameObject* o = names ? Spawn(names->GetGimmick(entry.GimmickType), parent) : nullptr;
    if (!o) return nullptr;
    Place(o->GetTransform(), entry.GimmickTransform);
    GimmickParent* gimmick = o->GetComponentInChildren<GimmickParent>(true);
    if (!gimmick) {
        Engine::Log::Error("Play", "stage {}: gimmick {} spawned without a gimmick component", stageName,
                           EnumName(entry.GimmickType));
        // The object is kept and stays where it was placed, but without skin, bounciness or data.
        return o;
    }
    gimmick->SetSkin(skin);
    gimmick->SetBounciness(entry.Bounciness);
    gimmick->SetData(entry.Data);
    return o;
}

// Adds the parts it creates to `parts` in record order, if a list is given, without clearing what
// the list already holds.
Engine::GameObject* BuildEnemy(const EnemySetupData& entry, Engine::Transform* parent, const EnemyChapterSkin& skin,
                               std::vector<EnemyParts*>* parts, std::string_view stageName) {
    TemplateLibrary* names = Library::Templates();
    if (!names) return nullptr;
    Engine::GameObject* o = Spawn(names->GetEnemyController(entry.EnemyType), parent);
    if (!o) return nullptr;
    EnemyController* controller = o->GetComponentInChildren<EnemyController>(true);
    if (!controller) {
        Engine::Log::Error("Play", "stage {}: enemy {} spawned without a controller", stageName,
                           EnumName(entry.EnemyType));
        // Unlike a gimmick, an enemy without its component is removed again, because the cells
        // need the controller as their parent.
        o->Destroy();
        return nullptr;
    }
    controller->SetTransform(entry.EnemyControllorTransform, entry.FixedRotation);
    for (const SerializedEnemyCell& cellEntry : entry.ListEnemyCells) {
        // The parent is the controller's transform, which need not be the spawned root;
        // WriteEnemies looks for cells in the same place.
        Engine::GameObject* c = Spawn(names->GetEnemyCell(cellEntry.EnemyShape), &controller->GetTransform());
        // Skipping a cell skips its parts too, while the remaining cells are still built.
        if (!c) continue;
        Place(c->GetTransform(), cellEntry.EnemyCellTransform);
        EnemyCell* cell = c->GetComponentInChildren<EnemyCell>(true);
        if (!cell) continue;
        controller->AddCell(*cell);
        cell->SetShapeEnum(cellEntry.EnemyShape);
        for (const SerializedEnemyPart& partEntry : cellEntry.ListEnemyParts) {
            Engine::GameObject* p =
                Spawn(names->GetEnemyPart(cellEntry.EnemyShape, partEntry.EnemyPart), &cell->GetTransform());
            if (!p) continue;
            Place(p->GetTransform(), partEntry.EnemyPartTransform);
            EnemyParts* part = p->GetComponentInChildren<EnemyParts>(true);
            if (!part) continue;
            part->SetSkin(skin);
            cell->AddPart(*part);
            if (parts) parts->push_back(part);
        }
    }
    // Data is handed over last, when the cells and parts are already attached, so the controller
    // can apply it to a complete enemy.
    controller->SetData(entry.Data);
    return o;
}

}  // namespace Quorvel::StagePieceBuilder
