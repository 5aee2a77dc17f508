target_sources(${target} PRIVATE
  src/play/AddScoreDisplayer.cpp
  src/play/AddScoreManager.cpp
  src/play/EarningsManager.cpp
  src/play/PlayTemplates.cpp
  src/play/ScoreCalcBalanceData.cpp
  src/play/ScoreManager.cpp
  src/play/StageManager.cpp
  src/play/TimerController.cpp
  src/play/TimerElement.cpp
)
