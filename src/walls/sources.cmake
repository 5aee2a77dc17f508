# Walls: wall objects, their resizing, bound detection and bound waves, and filters.
target_sources(quorvel_game PRIVATE
  src/walls/FilterObject.cpp
  src/walls/WallBoundDetector.cpp
  src/walls/WallBoundWaveParticle.cpp
  src/walls/WallObject.cpp
  src/walls/WallResizer.cpp)
