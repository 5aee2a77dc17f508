# Content access and reading: the content directory, JSON documents and their readers,
# the data library, the template and particle libraries, the chapter skins and the
# progression and currency look libraries.
target_sources(${target} PRIVATE
  src/content/ChapterSkinData.cpp
  src/content/ContentDirectory.cpp
  src/content/ContentErrors.cpp
  src/content/CurrencySkinLibrary.cpp
  src/content/JsonContent.cpp
  src/content/JsonFieldReader.cpp
  src/content/JsonFile.cpp
  src/content/Library.cpp
  src/content/LeaderboardIds.cpp
  src/content/LookReader.cpp
  src/content/ParticleLibrary.cpp
  src/content/ProgressionContent.cpp
  src/content/TemplateLibrary.cpp
  src/content/TimeScaleBalanceData.cpp)
