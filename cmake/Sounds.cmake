# Each recipe assets/sounds/<Name>.sound becomes sounds/<Name>.wav.
set(sound_renderer ${ASSET_DIR}/sounds/render.sh)
file(GLOB recipes CONFIGURE_DEPENDS ${ASSET_DIR}/sounds/*.sound)
foreach(recipe ${recipes})
  cmake_path(GET recipe STEM name)
  add_asset(sounds/${name}.wav
    COMMAND sh ${sound_renderer} ${SOX} ${recipe} ${SHARE_DIR}/sounds/${name}.wav
    DEPENDS ${recipe} ${sound_renderer} ${ASSET_DIR}/sounds/instruments.sh)
endforeach()
