# The game framework: start-up, run modes, scene helpers, pools and time scale.
target_sources(${target} PRIVATE
  src/framework/GameVersion.cpp
  src/framework/LoadingManager.cpp
  src/framework/ManagerParent.cpp
  src/framework/QVExtensions.cpp
  src/framework/RunManager.cpp
  src/framework/SlotPooler.cpp
  src/framework/TimeScaleManager.cpp)
# Content documents are JSON; the reader's headers appear in game headers.
target_link_libraries(${target} PUBLIC nlohmann_json::nlohmann_json)
