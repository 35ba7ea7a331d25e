# Fills share/fenwaldo, the folder beside the programs from which they read everything that is not code.
set(SHARE_DIR ${PROJECT_BINARY_DIR}/share/fenwaldo)
set(ASSET_DIR ${PROJECT_SOURCE_DIR}/assets)

# add_asset(<path in share> COMMAND ... DEPENDS ...): one file that the build makes.
function(add_asset path)
  cmake_path(GET path PARENT_PATH folder)
  file(MAKE_DIRECTORY ${SHARE_DIR}/${folder})
  add_custom_command(OUTPUT ${SHARE_DIR}/${path} ${ARGN} COMMENT "Making ${path}" VERBATIM)
  set_property(GLOBAL APPEND PROPERTY ASSET_OUTPUTS ${SHARE_DIR}/${path})
endfunction()

function(copy_asset source path)
  add_asset(${path} COMMAND cp ${source} ${SHARE_DIR}/${path} DEPENDS ${source} ${ARGN})
endfunction()

# Each drawing becomes a PNG of its own size. A file or folder whose name starts with "_" is a part: it is not
# rendered, and the drawings beside it may refer to it.
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${ASSET_DIR} ${ASSET_DIR}/art/*)
set(parts ${drawings})
list(FILTER parts INCLUDE REGEX "/_")
list(FILTER drawings EXCLUDE REGEX "/_")
list(FILTER drawings INCLUDE REGEX "\\.svg$")
foreach(drawing ${drawings})
  cmake_path(GET drawing PARENT_PATH folder)
  cmake_path(REPLACE_EXTENSION drawing png OUTPUT_VARIABLE picture)
  set(nearby ${parts})
  list(FILTER nearby INCLUDE REGEX "^${folder}/_")
  list(TRANSFORM nearby PREPEND ${ASSET_DIR}/)
  add_asset(${picture}
    COMMAND ${RSVG_CONVERT} -o ${SHARE_DIR}/${picture} ${ASSET_DIR}/${drawing}
    DEPENDS ${ASSET_DIR}/${drawing} ${nearby})
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/Decks.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/Sounds.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/Voices.cmake)

# Texts, layouts, catalogues and pages are used as they are.
file(GLOB_RECURSE plain CONFIGURE_DEPENDS RELATIVE ${ASSET_DIR} ${ASSET_DIR}/*)
list(FILTER plain EXCLUDE REGEX "^(art|decks|sounds)/|README\\.md$")
foreach(path ${plain})
  copy_asset(${ASSET_DIR}/${path} ${path})
endforeach()

# The QML tree mirrors src/, so that a file imports its neighbours by the same relative paths in both places.
file(GLOB_RECURSE qml CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src
  ${PROJECT_SOURCE_DIR}/src/*.qml ${PROJECT_SOURCE_DIR}/src/*.js ${PROJECT_SOURCE_DIR}/src/qmldir)
# Qt's cache of compiled QML notices a newer file, but not a change to the C++ items that the file builds on.
file(GLOB native_items ${PROJECT_SOURCE_DIR}/src/engine/qt/*Item.h)
# Each QML file also comes compiled, beside it: Qt takes that in place of compiling the file at the start, which on a
# player's first start (with no cache of Qt's own yet) is most of the wait for the first frame. Qt checks the copy's
# time, so a file copied again without its compiled twin is only compiled as before.
foreach(path ${qml})
  copy_asset(${PROJECT_SOURCE_DIR}/src/${path} qml/${path} ${native_items})
  if(path MATCHES "\\.qml$")
    add_asset(qml/${path}c
      COMMAND Qt6::qmlcachegen --only-bytecode ${SHARE_DIR}/qml/${path} -o ${SHARE_DIR}/qml/${path}c
      DEPENDS ${SHARE_DIR}/qml/${path} ${native_items})
  endif()
endforeach()

foreach(font Lato-Regular.ttf Lato-Bold.ttf Lato-Black.ttf Vollkorn-Bold.ttf MaterialIcons-Regular.ttf)
  file(GLOB_RECURSE found /usr/share/fonts/${font})
  if(NOT found)
    message(FATAL_ERROR "The font ${font} is not installed; see scripts/packages.txt")
  endif()
  list(GET found 0 source)
  copy_asset(${source} fonts/${font})
endforeach()

get_property(outputs GLOBAL PROPERTY ASSET_OUTPUTS)
add_custom_target(assets ALL DEPENDS ${outputs})
install(DIRECTORY ${SHARE_DIR} DESTINATION share)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/fenwaldo.desktop DESTINATION share/applications)
install(FILES ${SHARE_DIR}/art/logo/icon.png DESTINATION share/icons/hicolor/512x512/apps RENAME fenwaldo.png)
