target_sources(${target} PRIVATE
  src/stage/EditElementListener.cpp
  src/stage/EditorPopupTool.cpp
  src/stage/StageBuilderTemplateLibrary.cpp
  src/stage/StageDesignSaver.cpp
  src/stage/TestManager.cpp
  src/stage/TestManagerStageTester.cpp
  src/stage/TestStageBuilder.cpp
)
