target_sources(${target} PRIVATE
  src/stage/TestManager.cpp
  src/stage/TestManagerStageTester.cpp
  src/stage/TestStageBuilder.cpp
)
