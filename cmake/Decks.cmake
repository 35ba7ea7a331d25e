# The three decks. The drawings in assets/decks define one element a card; the sheets written here place those
# elements, and a deck's stylesheet colours them. The atlas and the cell map come from one loop, so they always agree.
set(DECK_SOURCE_DIR ${ASSET_DIR}/decks)
set(DECK_WORK_DIR ${PROJECT_BINARY_DIR}/decks)
set(CARD_WIDTH 150)
set(CARD_HEIGHT 250)

# The renderer includes only files that lie beside the sheet, so the sources are copied there.
file(GLOB deck_sources CONFIGURE_DEPENDS RELATIVE ${DECK_SOURCE_DIR} ${DECK_SOURCE_DIR}/*.svg ${DECK_SOURCE_DIR}/*.css)
list(TRANSFORM deck_sources PREPEND ${DECK_WORK_DIR}/ OUTPUT_VARIABLE DECK_FILES)
set(DECK_INCLUDES "")
foreach(source ${deck_sources})
  add_custom_command(OUTPUT ${DECK_WORK_DIR}/${source}
    COMMAND cp ${DECK_SOURCE_DIR}/${source} ${DECK_WORK_DIR}/${source}
    DEPENDS ${DECK_SOURCE_DIR}/${source} VERBATIM)
  if(source MATCHES "\\.svg$")
    string(APPEND DECK_INCLUDES "<xi:include href='${source}'/>")
  endif()
endforeach()

# Renders the SVG elements `content` in the colours of `deck` to `path` in share.
function(add_deck_sheet path deck width height content)
  string(MAKE_C_IDENTIFIER ${path} name)
  set(sheet ${DECK_WORK_DIR}/${name}.svg)
  file(CONFIGURE OUTPUT ${sheet} CONTENT
    "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xi='http://www.w3.org/2001/XInclude'
      width='${width}' height='${height}'>
      <style>@import url('common.css'); @import url('${deck}.css');</style>
      <defs>${DECK_INCLUDES}</defs><g class='deck'>${content}</g></svg>")
  add_asset(${path} COMMAND ${RSVG_CONVERT} -o ${SHARE_DIR}/${path} ${sheet} DEPENDS ${sheet} ${DECK_FILES})
endfunction()

# Sets `result` to the SVG elements of the cell `name`: a card's face on its paper, or the back or frame as drawn.
function(draw_cell name result)
  if(name MATCHES "^([a-z]+)([0-9]+)$")
    set(number "<text class='number ${CMAKE_MATCH_1}'")
    set(${result} "<use href='#paper'/><g class='picture'><use href='#${name}'/></g>
      ${number} x='9' y='43'>${CMAKE_MATCH_2}</text>
      ${number} x='141' y='242' text-anchor='end'>${CMAKE_MATCH_2}</text>" PARENT_SCOPE)
  else()
    set(${result} "<use href='#${name}'/>" PARENT_SCOPE)
  endif()
endfunction()

# Adds the cell `name` to `atlas` and to `cell_map`.
function(place_cell name column row)
  math(EXPR x "5 + 160 * ${column}")
  math(EXPR y "3 + 256 * ${row}")
  draw_cell(${name} cell)
  set(atlas "${atlas}<g transform='translate(${x} ${y})'>${cell}</g>\n" PARENT_SCOPE)
  set(cell_map "${cell_map}${name} = ${x} ${y} ${CARD_WIDTH} ${CARD_HEIGHT}\n" PARENT_SCOPE)
endfunction()

function(add_card_picture name)
  math(EXPR width "2 * ${CARD_WIDTH}")
  math(EXPR height "2 * ${CARD_HEIGHT}")
  draw_cell(${name} cell)
  add_deck_sheet(art/cards/${name}.png napoletane ${width} ${height} "<g transform='scale(2)'>${cell}</g>")
endfunction()

# The cards that the deck chooser shows of a deck before it has been downloaded.
function(add_deck_samples deck)
  foreach(name back denari1 denari7 denari10)
    draw_cell(${name} cell)
    add_deck_sheet(art/decks/${deck}_${name}.png ${deck} 225 375 "<g transform='scale(1.5)'>${cell}</g>")
  endforeach()
endfunction()

function(add_deck_preview deck)
  set(names back denari1 coppe10)
  set(angles -14 0 14)
  set(fan "")
  foreach(name angle IN ZIP_LISTS names angles)
    draw_cell(${name} cell)
    string(APPEND fan "<g transform='rotate(${angle} 180 435) translate(105 16)'><use href='#cardShadow'/>${cell}</g>")
  endforeach()
  add_deck_sheet(art/decks/preview_${deck}.png ${deck} 360 300 "${fan}")
endfunction()

function(add_decks)
  set(atlas "")
  set(cell_map "")
  set(suits denari bastoni coppe spade)
  foreach(suit ${suits})
    list(FIND suits ${suit} row)
    foreach(value RANGE 1 10)
      math(EXPR column "${value} - 1")
      place_cell(${suit}${value} ${column} ${row})
      add_card_picture(${suit}${value})
    endforeach()
  endforeach()
  place_cell(back 10 0)
  place_cell(TCornice 10 1)
  add_card_picture(back)

  file(CONFIGURE OUTPUT ${DECK_WORK_DIR}/cells.txt CONTENT "${cell_map}")
  copy_asset(${DECK_WORK_DIR}/cells.txt decks/cells.txt)
  copy_asset(${DECK_WORK_DIR}/cells.txt files/cells.txt)

  foreach(deck napoletane leggibili notturne)
    add_deck_sheet(files/${deck}.png ${deck} 2048 1024 "${atlas}")
    add_deck_preview(${deck})
    add_deck_samples(${deck})
  endforeach()
  copy_asset(${SHARE_DIR}/files/napoletane.png art/decks/napoletane.png)

  # Each suit's sign alone, for the mark that names the trump once the deck is gone.
  set(signs "coin 60 60 2.6" "cudgel 60 58 1.1" "cup 60 36 2.4" "sword 60 63 1.15")
  foreach(suit sign IN ZIP_LISTS suits signs)
    separate_arguments(sign)
    list(GET sign 0 element)
    list(GET sign 1 x)
    list(GET sign 2 y)
    list(GET sign 3 size)
    add_deck_sheet(art/suits/${suit}.png napoletane 120 120
                   "<use href='#${element}' transform='translate(${x} ${y}) scale(${size})'/>")
  endforeach()
endfunction()

add_decks()
