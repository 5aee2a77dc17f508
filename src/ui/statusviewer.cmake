# The gold and gem display of the player-data store.
target_sources(quorvel_game PRIVATE
  src/ui/StatusViewerController.cpp)
