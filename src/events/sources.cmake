# The event hub: the event holder classes and the UI flow messages.
target_sources(${target} PRIVATE
  src/events/UIFlowMessage.cpp)
