# Control modes: touch input, the input controllers of each mode and the mode changer.
target_sources(${target} PRIVATE
  src/controls/CannonInputController.cpp
  src/controls/ControlledBall.cpp
  src/controls/ControlSeams.cpp
  src/controls/FlipTouchListener.cpp
  src/controls/HyperInputController.cpp
  src/controls/InputControllerParent.cpp
  src/controls/InputDirectionButton.cpp
  src/controls/InputStateManager.cpp
  src/controls/ModeChanger.cpp
  src/controls/PadShotInput.cpp
  src/controls/StartInputController.cpp
  src/controls/TouchInputControls.cpp
  src/controls/TouchInputPad.cpp
  src/controls/TouchInputManager.cpp)
