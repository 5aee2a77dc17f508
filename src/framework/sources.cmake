# The game framework: start-up, run modes, scene helpers, pools and time scale, and the shared helpers:
# text formats, chance rolls, placement, routine stop and template building.
target_sources(${target} PRIVATE
  src/framework/Chance.cpp
  src/framework/FrameworkSeams.cpp
  src/framework/GameVersion.cpp
  src/framework/LoadingManager.cpp
  src/framework/ManagerParent.cpp
  src/framework/Placement.cpp
  src/framework/RoutineStop.cpp
  src/framework/RunManager.cpp
  src/framework/SlotPooler.cpp
  src/framework/TemplateBuild.cpp
  src/framework/TextFormats.cpp
  src/framework/TimeScaleManager.cpp)
# Content documents are JSON; the reader's headers appear in game headers.
target_link_libraries(${target} PUBLIC nlohmann_json::nlohmann_json)
