# The game framework: start-up, run modes, the event hub, shared helpers,
# data-library access and time scale.
target_sources(quorvel_game PRIVATE
  src/framework/ContentDirectory.cpp
  src/framework/JsonContent.cpp
  src/framework/LookReader.cpp
  src/framework/LoadingManager.cpp
  src/framework/Library.cpp
  src/framework/ManagerParent.cpp
  src/framework/ParticleLibrary.cpp
  src/framework/QVExtensions.cpp
  src/framework/RunManager.cpp
  src/framework/SlotPooler.cpp
  src/framework/TemplateLibrary.cpp
  src/framework/TimeScaleBalanceData.cpp
  src/framework/TimeScaleManager.cpp
  src/framework/UIFlowMessage.cpp)
# Content documents are JSON; the reader's headers appear in game headers.
target_link_libraries(quorvel_game PUBLIC nlohmann_json::nlohmann_json)
