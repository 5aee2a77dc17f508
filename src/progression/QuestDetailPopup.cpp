/*
 * Draws the quest list and passes its clicks to the quest manager. Initialize binds the buttons;
 * Setup subscribes to OnLooksChanged and asks the manager to rebuild its rows, which raises that
 * event and leads to Show. A claim takes the same route back, so Show only copies the manager's
 * looks and decides nothing about quests.
 */
#include "progression/QuestDetailPopup.h"

#include "content/Library.h"
#include "progression/QuestData.h"
#include "progression/QuestManager.h"
#include "progression/SubQuestViewer.h"

namespace Quorvel {

namespace {
// Without a table or an entry, builds the same default key that LoadFromText uses.
std::string DescriptionKeyOf(EQuest quest) {
    if (Library::Has<QuestDataLibrary>()) {
        if (const QuestData* data = Library::Quest().Get(quest)) return data->LocalizeKey;
    }
    return "QUEST_" + std::string(EnumName(quest));
}
}  // namespace

void QuestDetailPopup::Initialize() {
    for (int i = 0; i < static_cast<int>(SubQuestButton.size()); ++i) {
        if (Engine::Button* button = SubQuestButton[static_cast<std::size_t>(i)].Get()) {
            // Removing this popup's earlier listener first keeps a repeated Initialize from
            // sending one tap to the manager twice.
            button->OnClick.RemoveListeners(this);
            // The position is captured by value, so each button keeps its own index into the day's
            // quests.
            button->OnClick.AddListener(this, [i] {
                if (QuestManager* quests = QuestManager::Instance()) quests->OnClickSubQuestButton(i);
            });
        }
    }
    if (Engine::Button* button = AllClearButton.Get()) {
        button->OnClick.RemoveListeners(this);
        button->OnClick.AddListener(this, [] {
            if (QuestManager* quests = QuestManager::Instance()) quests->OnClickAllClearButton();
        });
    }
    if (Engine::Button* button = CloseButton.Get()) {
        button->OnClick.RemoveListeners(this);
        button->OnClick.AddListener(this, [] {
            if (QuestManager* quests = QuestManager::Instance()) quests->OnClickCloseButton();
        });
    }
}

void QuestDetailPopup::Setup() {
    QuestManager* quests = QuestManager::Instance();
    if (!quests) return;
    quests->OnLooksChanged.RemoveListeners(this);
    quests->OnLooksChanged.AddListener(this, [this] { Show(); });
    // Must follow the subscription: the first drawing comes from the event this call raises.
    quests->OnOpenQuestDetails();
}

void QuestDetailPopup::OnDisable() {
    if (QuestManager* quests = QuestManager::Instance()) quests->OnLooksChanged.RemoveListeners(this);
    PopupParent::OnDisable();
}

void QuestDetailPopup::Show() {
    const QuestManager* quests = QuestManager::Instance();
    if (!quests) return;
    for (std::size_t i = 0; i < SubQuestControllers.size(); ++i) {
        SubQuestViewer* row = SubQuestControllers[i].Get();
        if (!row) continue;
        // A day without a record (no trusted day yet) shows no rows.
        row->Owner().SetActive(i < quests->Rows.size());
        // The manager can hold fewer rows than there are viewers, so the index is checked before
        // Rows is read.
        if (i < quests->Rows.size()) row->Show(quests->Rows[i], DescriptionKeyOf(quests->Rows[i].Quest));
    }
    if (SubQuestViewer* row = MissionAllClearController.Get()) {
        row->Owner().SetActive(!quests->Rows.empty());
        row->Show(quests->AllClearRow, AllClearFrameColor, AllClearBarColor);
    }
}

}  // namespace Quorvel
