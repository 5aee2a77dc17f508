# The bonus game: board, track, pickups, ball holder, signs and input.
target_sources(${target} PRIVATE
  src/bonus/BonusBall.cpp
  src/bonus/BonusBallHeightPositioner.cpp
  src/bonus/BonusDeco.cpp
  src/bonus/BonusGameBoard.cpp
  src/bonus/BonusGameClearTypoEffect.cpp
  src/bonus/BonusGameManager.cpp
  src/bonus/BonusLaneInput.cpp
  src/bonus/BonusLook.cpp
  src/bonus/BonusObject.cpp
  src/bonus/BonusPickup.cpp
  src/bonus/BonusSpeedLines.cpp
  src/bonus/BonusStageActionText.cpp
  src/bonus/BonusTemplates.cpp
  src/bonus/BonusTutorialDisplay.cpp
  src/bonus/BonusWall.cpp
  src/bonus/RepositionerDeco.cpp
  src/bonus/RepositionerWave.cpp
  src/bonus/Wave.cpp
  src/bonus/WaveMover.cpp
)
