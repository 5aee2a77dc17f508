target_sources(${target} PRIVATE
  src/stage/ChapterLibraryFormat.cpp
  src/stage/ChapterStageDataLibrary.cpp
  src/stage/ChapterStagesData.cpp
  src/stage/ContentCheck.cpp
  src/stage/SerializedTransform.cpp
  src/stage/SetupDataCheck.cpp
  src/stage/StageBlock.cpp
  src/stage/StageLayoutFormat.cpp
  src/stage/StagePieceBuilder.cpp)
