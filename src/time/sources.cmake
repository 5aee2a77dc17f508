# The trusted clock: the world-time receiver, the time handler and the
# components built on it.
target_sources(${target} PRIVATE
  src/time/CurrentTimeElement.cpp
  src/time/NIMTimeBase.cpp
  src/time/NIMTimeHandler.cpp
  src/time/WorldTimeAPIReciever.cpp
  src/time/WorldTimeAnswer.cpp
  src/time/WorldTimeReceiverBuilder.cpp)
