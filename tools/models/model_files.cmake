# The files that tools/models makes, all in GAME_MODELS_FOLDER: the 26 models
# of the campaign edition (the first edition uses the first 17 of them), the
# pictures those models name (looked up as data\<name>) and the effect
# textures (data\<name> as well).
set(GAME_MODELS_FOLDER ${PROJECT_BINARY_DIR}/models)
set(FIRST_EDITION_MODEL_FILES
    map.x map2.x map3.x map4.x map5.x hani.x cursor.x world.x moveend.x J_Landship.x J_Carrier.x J_BattleShip.x
    J_Base.x A_Landship.x A_Carrier.x A_Battleship.x A_Base.x)
set(CAMPAIGN_MODEL_FILES ${FIRST_EDITION_MODEL_FILES} piece.x ZERO.x F4F.x TYPE99.x SBD.x TYPE97.x TBF.x TYPE1.x b17.x)
set(GAME_MODEL_PICTURES Chart.png Title.png Decisive.png Victory.png Defeat.png Peace.png Units.png Hani.png Sea.png)
set(FIRST_EDITION_EFFECT_TEXTURES Water.bmp Smoke.png Flash.bmp EPhal.bmp)
set(CAMPAIGN_EFFECT_TEXTURES Water.bmp Smoke.png EPhal.bmp)
