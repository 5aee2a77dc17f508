# Control modes and the camera rig.
target_sources(quorvel_game PRIVATE
  src/ball/BallFollower.cpp
  src/ball/Cam.cpp
  src/ball/CameraFollower.cpp
  src/ball/CameraRescaler.cpp
  src/ball/CameraRig.cpp
  src/ball/CameraShaker.cpp
  src/ball/CanvasMatcher.cpp
  src/ball/CannonInputController.cpp
  src/ball/InputControllerHooks.cpp
  src/ball/InputControllerParent.cpp
  src/ball/InputDirectionButton.cpp
  src/ball/InputStateManager.cpp
  src/ball/ModeChanger.cpp
  src/ball/SmoothCamera.cpp
  src/ball/StartInputController.cpp
  src/ball/TouchInputControls.cpp
  src/ball/TouchInputManager.cpp
)
