# The stage editor's authoring tool: the board's pieces picked and moved with
# the mouse, its undo history and the save into the content folder.
target_sources(${target} PRIVATE
  src/editor/EditorHistory.cpp
  src/editor/LayoutSaver.cpp
  src/editor/StageEditor.cpp
  src/editor/StageEditorView.cpp
  src/editor/StagePiecePicker.cpp)
