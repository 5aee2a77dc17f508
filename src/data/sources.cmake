# Save storage: the document rules, the container, the cipher, the file layer,
# the settings keys and the save tools; the player-data store and the records
# of play.
target_sources(${target} PRIVATE
  src/data/AESEncryption.cpp
  src/data/Accessibility.cpp
  src/data/GameSettings.cpp
  src/data/JsonReadContext.cpp
  src/data/JsonTextForms.cpp
  src/data/JsonWriter.cpp
  src/data/PlayDataClock.cpp
  src/data/PlayDataManager.cpp
  src/data/PlayDataRecords.cpp
  src/data/PlayDataSeams.cpp
  src/data/PlayDataSettings.cpp
  src/data/RecordManager.cpp
  src/data/SaveContainer.cpp
  src/data/SaveJson.cpp
  src/data/SaveManager.cpp
  src/data/SaveRecordRegistry.cpp
  src/data/SaveSystem.cpp
  src/data/SaveTool.cpp)
# The save documents are read with nlohmann/json, whose types appear in the headers.
target_link_libraries(${target} PUBLIC nlohmann_json::nlohmann_json)
