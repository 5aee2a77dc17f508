# The ball, flippers and zones, the ball skins, and the playfield.
target_sources(${target} PRIVATE
  src/ball/BallContentReader.cpp
  src/ball/BallController.cpp
  src/ball/BallMover.cpp
  src/ball/BallParent.cpp
  src/ball/BallPenatrator.cpp
  src/ball/BallSeams.cpp
  src/ball/BallSkinLibrary.cpp
  src/ball/BallSlider.cpp
  src/ball/BallSpawnController.cpp
  src/ball/BallTemplates.cpp
  src/ball/BallViewer.cpp
  src/ball/CatchZoneJudge.cpp
  src/ball/CatcherAreaViewer.cpp
  src/ball/CloneBall.cpp
  src/ball/DeathZone.cpp
  src/ball/FallZoneJudge.cpp
  src/ball/FallerAreaJudge.cpp
  src/ball/FlipperParent.cpp
  src/ball/ForceBalanceData.cpp
  src/ball/GhostFlipper.cpp
  src/ball/GhostObjectDetector.cpp
  src/ball/MainBall.cpp
  src/ball/Playfield.cpp)
