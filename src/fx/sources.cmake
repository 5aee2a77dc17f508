# Procedural looks and effects shared by the playfield and the screens: textures, icons,
# punch, clear and combo texts, the full-screen fader, the background grid, tween templates,
# the tutorial's back pictures and the view-building kit.
target_sources(${target} PRIVATE
  src/fx/BackgroundGridOverlayController.cpp
  src/fx/ChapterSkinTextures.cpp
  src/fx/ClearTextEffect.cpp
  src/fx/ComboTextEffect.cpp
  src/fx/FullScreenFader.cpp
  src/fx/GridOverlayer.cpp
  src/fx/IconPainter.cpp
  src/fx/ProceduralTextures.cpp
  src/fx/PunchTextEffect.cpp
  src/fx/TutorialBackPictures.cpp
  src/fx/UITweenTemplates.cpp
  src/fx/ViewBuilderKit.cpp)
