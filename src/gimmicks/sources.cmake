# Playfield fixtures and cannons.
target_sources(${target} PRIVATE
  src/gimmicks/AudioColliderTrigger.cpp
  src/gimmicks/CannonGimmick.cpp
  src/gimmicks/FanGimmick.cpp
  src/gimmicks/FanTrigger.cpp
  src/gimmicks/GimmickBouncer.cpp
  src/gimmicks/GimmickData.cpp
  src/gimmicks/GimmickFlash.cpp
  src/gimmicks/GimmickLook.cpp
  src/gimmicks/GimmickMagnet.cpp
  src/gimmicks/GimmickParent.cpp
  src/gimmicks/GimmickTemplates.cpp
  src/gimmicks/GimmickTunnel.cpp
  src/gimmicks/HoleGimmick.cpp
  src/gimmicks/LinearGimmick.cpp
  src/gimmicks/RoundGimmick.cpp
  src/gimmicks/SlopeGimmick.cpp
  src/gimmicks/SpinCannonGimmick.cpp
  src/gimmicks/SwingCannonGimmick.cpp
  src/gimmicks/WallRectangleGimmick.cpp
)
