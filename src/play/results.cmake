# Ready-go signs, game over, heart counter, boss bar, the result screens and time attack.
target_sources(${target} PRIVATE
  src/play/BossHPElement.cpp
  src/play/GameOverController.cpp
  src/play/HeartCounterController.cpp
  src/play/ReadyGoController.cpp
  src/play/ResultHooks.cpp
  src/play/ResultHud.cpp
  src/play/ResultLook.cpp
  src/play/ResultManager.cpp
  src/play/ResultPayout.cpp
  src/play/ResultScoreViewer.cpp
  src/play/ResultViewer.cpp
  src/play/ResultViews.cpp
  src/play/ScoreViewer.cpp
  src/play/TimeAttackManager.cpp
  src/play/TimeAttackResultManager.cpp
)
