# Progression: ball skins, quests, ranks and the rank pass, chests and daily
# rewards, the upgrade screen.
target_sources(${target} PRIVATE
  src/progression/AbilitySlotElement.cpp
  src/progression/BallSkinBoardViewer.cpp
  src/progression/BallSkinCameraController.cpp
  src/progression/BallSkinFloor.cpp
  src/progression/BallSkinSelectorController.cpp
  src/progression/BallSkinStore.cpp
  src/progression/ChestDraw.cpp
  src/progression/DailyBoxTimeElement.cpp
  src/progression/DailyTimerController.cpp
  src/progression/DayPassChecker.cpp
  src/progression/HyperManager.cpp
  src/progression/HyperSlotViewers.cpp
  src/progression/HyperTabController.cpp
  src/progression/HyperViewBuilder.cpp
  src/progression/ItemBoxResultController.cpp
  src/progression/ItemGradeSkinLibrary.cpp
  src/progression/ItemGridCustomLayout.cpp
  src/progression/ItemSlotElement.cpp
  src/progression/ProgressionContentInstall.cpp
  src/progression/QuestData.cpp
  src/progression/QuestListenerUpdater.cpp
  src/progression/ProgressionLobbyButtons.cpp
  src/progression/QuestManager.cpp
  src/progression/RandomBoxBalanceData.cpp
  src/progression/RankController.cpp
  src/progression/RankPassManager.cpp
  src/progression/RankPassTables.cpp)
