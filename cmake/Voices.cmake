# The characters' voices: one clip of babble for each sentence and sound of assets/characters/<table>.json.
find_program(SOX sox REQUIRED)
# Started once for each clip, so the system interpreter is preferred to slower wrappers.
find_program(VOICE_PYTHON python3 HINTS /usr/bin REQUIRED)

set(babble ${PROJECT_SOURCE_DIR}/scripts/babble.py)
file(GLOB characters CONFIGURE_DEPENDS ${ASSET_DIR}/characters/*.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${characters})
foreach(character ${characters})
  file(READ ${character} recipe)
  string(REGEX MATCHALL "voices/[A-Za-z0-9_/]+" voices "${recipe}")
  foreach(voice ${voices})
    cmake_path(GET voice FILENAME clip)
    add_asset(sounds/${voice}.wav
      COMMAND ${VOICE_PYTHON} ${babble} ${SOX} ${character} ${clip} ${SHARE_DIR}/sounds/${voice}.wav
      DEPENDS ${character} ${babble})
  endforeach()
endforeach()
