/*
 * Pushes prepared row data into the widgets of one ladder row; a widget whose reference is empty
 * is skipped.
 */
#include "progression/RankPassDisplayRow.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "progression/RankPassManager.h"
#include "progression/RankPassRewardButtonElement.h"

namespace Quorvel {

void RankPassDisplayRow::Show(const RankPassRowSetupData& row, int rank) {
    if (RankPassRewardButtonElement* slot = PaidSlot.Get()) slot->Show(row.Paid);
    if (RankPassRewardButtonElement* slot = FreeSlot.Get()) slot->Show(row.Free);
    // Reaching the rank exactly is enough: at rank 5 a row of rank 5 has no padlock, a row of rank
    // 6 has one.
    if (Engine::GameObject* padlock = Padlock.Get()) padlock->SetActive(rank < row.Rank);
}

void RankPassDisplayRow::ShowProgress(bool shown, float progress) {
    if (Engine::GameObject* element = ProgressElement.Get()) element->SetActive(shown);
    if (Engine::Image* bar = Bar.Get()) bar->FillAmount = progress;
}

}  // namespace Quorvel
