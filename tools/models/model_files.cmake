# The files that tools/models makes, all in GAME_MODELS_FOLDER: the models
# (each edition's list of paths in that folder, to be installed under their
# file names), the pictures those models name (looked up as data\<name>) and
# the effect textures (data\<name> as well). The first edition has a board of
# its own, first_edition/map.x with its chart Pacific.png.
set(GAME_MODELS_FOLDER ${PROJECT_BINARY_DIR}/models)
set(SHARED_MODEL_FILES
    map2.x map3.x map4.x map5.x hani.x cursor.x world.x moveend.x J_Landship.x J_Carrier.x J_BattleShip.x J_Base.x
    A_Landship.x A_Carrier.x A_Battleship.x A_Base.x)
set(CAMPAIGN_MODEL_FILES map.x ${SHARED_MODEL_FILES} piece.x ZERO.x F4F.x TYPE99.x SBD.x TYPE97.x TBF.x TYPE1.x b17.x)
set(FIRST_EDITION_MODEL_FILES first_edition/map.x ${SHARED_MODEL_FILES})
set(CAMPAIGN_PICTURES Chart.png Title.png Decisive.png Victory.png Defeat.png Peace.png Units.png Hani.png Sea.png)
set(FIRST_EDITION_PICTURES Pacific.png Title.png Decisive.png Victory.png Defeat.png Units.png Hani.png Sea.png)
set(CAMPAIGN_EFFECT_TEXTURES Water.bmp Smoke.png EPhal.bmp)
set(FIRST_EDITION_EFFECT_TEXTURES Water.bmp Smoke.png Flash.bmp EPhal.bmp)

# Adds build rules that copy the made files (paths in GAME_MODELS_FOLDER) into
# folder, each under its own file name, and appends the copies to the list
# variable out: for a game folder's target to depend on. For example
#   copy_made_models(files ${folder} ${FIRST_EDITION_MODEL_FILES})
#   copy_made_models(files ${folder}/data ${FIRST_EDITION_PICTURES} ${FIRST_EDITION_EFFECT_TEXTURES})
function(copy_made_models out folder)
  set(copies ${${out}})
  foreach(file ${ARGN})
    get_filename_component(name ${file} NAME)
    add_custom_command(
      OUTPUT ${folder}/${name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${CMAKE_COMMAND} -E copy ${GAME_MODELS_FOLDER}/${file} ${folder}/${name}
      DEPENDS ${GAME_MODELS_FOLDER}/${file} game_models)
    list(APPEND copies ${folder}/${name})
  endforeach()
  set(${out} ${copies} PARENT_SCOPE)
endfunction()
