# Enemies: parts and damage, cells and their motion, break effects, the
# stage-clear warp and the enemy templates.
target_sources(${target} PRIVATE
  src/enemies/ArmorEffector.cpp
  src/enemies/AroundingEnemyController.cpp
  src/enemies/AttackableObject.cpp
  src/enemies/BreakParticle.cpp
  src/enemies/CircleFollowEnemyCell.cpp
  src/enemies/CoreEffector.cpp
  src/enemies/DissolveController.cpp
  src/enemies/DottedLine.cpp
  src/enemies/EnemyArmor.cpp
  src/enemies/EnemyCell.cpp
  src/enemies/EnemyController.cpp
  src/enemies/EnemyControllerData.cpp
  src/enemies/EnemyCore.cpp
  src/enemies/EnemyLayer.cpp
  src/enemies/EnemyLooks.cpp
  src/enemies/EnemyPartEffector.cpp
  src/enemies/EnemyParts.cpp
  src/enemies/EnemySeams.cpp
  src/enemies/EnemyShield.cpp
  src/enemies/EnemyTemplates.cpp
  src/enemies/EnemyWeakpoint.cpp
  src/enemies/FlyingStarParticle.cpp
  src/enemies/FragmentParticle.cpp
  src/enemies/LayerEffector.cpp
  src/enemies/MovingEnemyController.cpp
  src/enemies/PartPattern.cpp
  src/enemies/QueueFollowEnemyCell.cpp
  src/enemies/ShieldEnemyController.cpp
  src/enemies/StageWarpBuilder.cpp
)
