/*
 * Copies six counters field by field between the game's data and the header. Nothing is checked
 * here, so a load must validate the header before it restores into the live game.
 */
#include "shell/core/save_header.h"

namespace shell {

SaveHeader HeaderFromGame(const game::GameData& data) {
  return {
      .turn = data.turn,
      .phase = data.phase,
      .vpJapan = data.vpJapan,
      .vpAllied = data.vpAllied,
      .gunSurpriseUsed = data.gunSurpriseUsed,
      .reserved = {},
      .diveBombAttempts = data.diveBombAttempts,
  };
}

void RestoreHeader(game::GameData& data, const SaveHeader& header) {
  data.turn = header.turn;
  data.phase = header.phase;
  data.vpJapan = header.vpJapan;
  data.vpAllied = header.vpAllied;
  data.gunSurpriseUsed = header.gunSurpriseUsed;
  data.diveBombAttempts = header.diveBombAttempts;
}

}  // namespace shell
