# The gold and gem display of the player-data store.
target_sources(${target} PRIVATE
  src/ui/StatusViewerController.cpp)
