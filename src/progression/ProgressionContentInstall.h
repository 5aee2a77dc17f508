#pragma once
// Installs the progression tables in Library once per boot: ball skins, quest
// goals, chest rates, and the grade, item, ability and currency looks (the rank
// tables load on first use).

namespace Quorvel {

void InstallProgressionContent();

}  // namespace Quorvel
