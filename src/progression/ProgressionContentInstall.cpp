#include "progression/ProgressionContentInstall.h"

#include "progression/BallSkinLibrary.h"
#include "progression/ItemGradeSkinLibrary.h"
#include "progression/QuestData.h"
#include "progression/RandomBoxBalanceData.h"
#include "progression/RankPassTables.h"

namespace Quorvel {

void InstallProgressionContent() {
    BallSkinLibrary::Install();
    QuestDataLibrary::Install();
    RandomBoxBalanceData::Install();
    ItemGradeSkinLibrary::Install();
    RankPassTables::SetCurrent(nullptr);
}

}  // namespace Quorvel
