# The camera rig: the main camera, its followers, rescaler and shaker.
target_sources(${target} PRIVATE
  src/camera/BallFollower.cpp
  src/camera/Cam.cpp
  src/camera/CameraFollower.cpp
  src/camera/CameraRescaler.cpp
  src/camera/CameraRig.cpp
  src/camera/CameraShaker.cpp
  src/camera/CanvasMatcher.cpp
  src/camera/SmoothCamera.cpp)
