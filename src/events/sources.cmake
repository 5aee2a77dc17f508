# The event hub: the event holder classes and the UI flow messages.
target_sources(quorvel_game PRIVATE
  src/events/UIFlowMessage.cpp)
