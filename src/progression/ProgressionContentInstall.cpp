/*
 * Runs the installer of each progression table in turn, then leaves no rank tables current.
 */
#include "progression/ProgressionContentInstall.h"

#include "ball/BallSkinLibrary.h"
#include "content/CurrencySkinLibrary.h"
#include "progression/AbilitySlotSkinLibrary.h"
#include "progression/ItemGradeSkinLibrary.h"
#include "progression/ItemSkinLibrary.h"
#include "progression/QuestData.h"
#include "progression/RandomBoxBalanceData.h"
#include "progression/RankPassTables.h"

namespace Quorvel {

void InstallProgressionContent() {
    BallSkinLibrary::Install();
    QuestDataLibrary::Install();
    RandomBoxBalanceData::Install();
    ItemGradeSkinLibrary::Install();
    ItemSkinLibrary::Install();  // after the grades: each item skin takes its grade's skin
    AbilitySlotSkinLibrary::Install();
    CurrencySkinLibrary::Install();
    // Null clears the current rank tables instead of installing a set as the calls above do, so
    // the first use after this has to load them.
    RankPassTables::SetCurrent(nullptr);
}

}  // namespace Quorvel
