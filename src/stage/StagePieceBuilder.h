#pragma once
// Turns the records of a stage layout into scene objects, one piece at a
// time: a gimmick from its template, placed and set up (skin, bounciness,
// data), and an enemy with its cells and their parts. The run builds whole
// stages with it; the stage editor builds the pieces a designer adds.

#include <string_view>
#include <vector>

#include "content/ChapterSkinData.h"
#include "enemies/EnemyChapterSkin.h"
#include "gimmicks/GimmickSkin.h"
#include "stage/EnemySetupData.h"
#include "stage/GimmickSetupData.h"

namespace Quorvel::Engine {
class GameObject;
class Transform;
}  // namespace Quorvel::Engine

namespace Quorvel {

class EnemyParts;

namespace StagePieceBuilder {

GimmickSkin GimmickSkinOf(const ChapterSkinData& skin);
EnemyChapterSkin EnemySkinOf(const ChapterSkinData& skin);

/// Sets local position (x, y, 0), the Euler angles and scale (x, y, 1).
void Place(Engine::Transform& transform, const SerializedTransform& stored);

/// The gimmick of `entry` under `parent`; null when its template gives none (logged, naming `stageName`).
Engine::GameObject* BuildGimmick(const GimmickSetupData& entry, Engine::Transform* parent, const GimmickSkin& skin,
                                 std::string_view stageName);

/// The enemy of `entry` under `parent`: its controller, cells and parts, then the controller's data. Every part
/// built is appended to `parts` when given. Null when the controller template gives none (logged).
Engine::GameObject* BuildEnemy(const EnemySetupData& entry, Engine::Transform* parent, const EnemyChapterSkin& skin,
                               std::vector<EnemyParts*>* parts, std::string_view stageName);

}  // namespace StagePieceBuilder

}  // namespace Quorvel
