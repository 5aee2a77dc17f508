#pragma once
// Shape checks of the per-gimmick and per-enemy `Data` texts of stage layouts.
// The texts are JSON written by the gimmicks' and controllers' own GetData:
//   Linear         a number: the bar's body length
//   Fan            {"x": power, "y": max distance}
//   WallRectangle  {"x": width, "y": height}
//   Hole           {"HoleA": transform, "HoleB": transform, "Move": s, "Delay": s, "Power": p}
//   SwingCannon    {"x": min degree, "y": max degree, "z": cycle duration}
//   SpinCannon     {"ClockWise": bool, "CycleDuration": s}
//   LineFollow     {"List": [{"x", "y"}, ...], "loop": bool, "Follower": [{"Index", "Speed"}, ...]}
//   MoveRound      {"Orbit": {"x", "y", "z"}, "Angle": degrees, "List": [{"Index", "Speed", "Clockwise"}, ...]}
//   Shield_*       [{"Degree", "Duration", "Clockwise"}, ...]
// where a transform is {"LocalPosition": {"x","y"}, "LocalRotation": {"x","y","z"}, "LocalScale": {"x","y"}}.
// Other kinds take no data; their text is ignored. An empty text always means "the template's own settings".

#include <string>

#include "content/ContentErrors.h"
#include "types/EEnemyType.h"
#include "types/EGimmickType.h"

namespace Quorvel {

/// True when `data` suits the gimmick kind; otherwise every problem is recorded under `file` and `field`.
bool CheckGimmickData(EGimmickType type, const std::string& data, const std::string& file, const std::string& field,
                      ContentErrors& errors);

/// True when `data` suits the controller kind of an enemy with `cellCount` cells.
bool CheckEnemyData(EEnemyType type, const std::string& data, std::size_t cellCount, const std::string& file,
                    const std::string& field, ContentErrors& errors);

}  // namespace Quorvel
