# Walls: wall objects, their resizing, bound detection and bound waves, and filters.
target_sources(${target} PRIVATE
  src/walls/FilterObject.cpp
  src/walls/WallBoundDetector.cpp
  src/walls/WallBoundWaveParticle.cpp
  src/walls/WallObject.cpp
  src/walls/WallResizer.cpp)
