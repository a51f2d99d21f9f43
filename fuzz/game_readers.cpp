// The readers of the game's own files: the two editions' save slots (loaded
// into a game under way, which then plays on with the loaded units) and the
// scenario editor's files.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "fuzz/readers.h"
#include "fuzz/scratch_folder.h"
#include "game_invariants.h"
#include "headless_game.h"
#include "shell/core/save_slot_v1.h"
#include "shell/core/save_slots.h"
#include "shell/core/scenario_reader.h"

namespace fuzz {
namespace {

// Ticks a game plays after a load: a few of the player's and the computer's steps.
constexpr int64_t TICKS_AFTER_LOAD = 1500;

// Swallows the messages of the loaders and the parser, which would otherwise need somewhere to go
// on every input.
void IgnoreMessage(const char*, const char*) {}

using SlotLoader = shell::SlotResult (*)(game::GameData& data, const std::filesystem::path& folder);

// The game of seed 1 at the player's first choice, played once per process.
const game::GameData& FirstChoice(const headless::EditionRules& rules) {
  // Keyed by the address of the rules, so each edition keeps its own starting game.
  static std::map<const headless::EditionRules*, std::unique_ptr<game::GameData>> games;
  std::unique_ptr<game::GameData>& data = games[&rules];
  if (!data) {
    // Only the first input for an edition pays for this play; later ones copy the result. A Step
    // that answers false before the choice is reached fails the run.
    headless::HeadlessGame game(headless::SeededGameOptions(rules, 1, 100000));
    while (game.Data().gameState != rules.stateSelectUnit) Require(game.Step(), "the game reaches the first choice");
    data = std::make_unique<game::GameData>(game.Data());
  }
  return *data;
}

// Each input gets a new game, so nothing that one file did can carry over to the next.
void LoadIntoGame(const headless::EditionRules& rules, Bytes bytes, const char* fileName, SlotLoader load) {
  WriteScratchFile(fileName, bytes);
  headless::HeadlessGame game(headless::SeededGameOptions(rules, 1, TICKS_AFTER_LOAD));
  // The copy comes before the load, so the file is read over a game already under way and not over
  // an empty one.
  game.Data() = FirstChoice(rules);
  // A refused file is a valid outcome and ends the input here.
  if (load(game.Data(), ScratchFolder()) != shell::SlotResult::Done) return;
  // The game may end before the tick limit; Step then answers false and the loop stops without a
  // fault.
  for (int64_t tick = 0; tick < TICKS_AFTER_LOAD && game.Step(); ++tick) {
    // Checked after every tick, so a fault is reported at the first tick that shows it and not at
    // the end of the play.
    if (std::optional<std::string> fault = soak::FindInvariantFault(game.Data(), rules)) Require(false, fault->c_str());
  }
}

template <std::size_t N>
bool Terminated(const std::array<char, N>& field) {
  // The search stays within the N characters: a field filled to the end without a NUL answers
  // false and is not read past.
  return std::find(field.begin(), field.end(), '\0') != field.end();
}

}  // namespace

void FeedSave(Bytes bytes) {
  // The file name and the load below must name the same slot, or the loader would not see the
  // bytes just written.
  LoadIntoGame(headless::CAMPAIGN_RULES, bytes, shell::SlotFileName(1),
               [](game::GameData& data, const std::filesystem::path& folder) {
                 return shell::LoadFromSlot(data, 1, IgnoreMessage, folder);
               });
}

void FeedSaveV1(Bytes bytes) {
  LoadIntoGame(headless::FIRST_EDITION_RULES, bytes, shell::SLOT_FILE_NAME_V1,
               [](game::GameData& data, const std::filesystem::path& folder) {
                 return shell::LoadFromSlotV1(data, IgnoreMessage, folder);
               });
}

void FeedScenario(Bytes bytes) {
  // The scenario text, then the ship list, then the ship data.
  Bytes parts[3];
  // Cuts at the first two NUL bytes: "AB", NUL, "C", NUL, "D" gives the parts "AB", "C" and "D".
  // Later NULs stay in the third part.
  for (int i = 0; i < 2; ++i) {
    const auto nul = std::find(bytes.begin(), bytes.end(), uint8_t{0});
    parts[i] = bytes.first(static_cast<std::size_t>(nul - bytes.begin()));
    // Skips the NUL itself. When there was none, the part took everything and size + 1 would lie
    // past the end, so the rest becomes empty and the later files are written empty.
    bytes = nul == bytes.end() ? Bytes{} : bytes.subspan(parts[i].size() + 1);
  }
  parts[2] = bytes;
  // All three files are in place before ParseScenario runs, which gets only the scenario's text
  // and path.
  WriteScratchFile("scen.snr", parts[0]);
  WriteScratchFile("ShipData/j11.dat", parts[1]);
  WriteScratchFile("ShipData/jp11.dat", parts[2]);

  const std::string path = (ScratchFolder() / "scen.snr").string();
  std::optional<std::string> text = shell::ReadScenarioText(path);
  // The file was written just above, so a failure to read it is a fault whatever the input was.
  Require(text.has_value(), "the scenario file can be read");
  shell::ScenarioTables tables;
  game::CRandom random;
  shell::ParseScenario(tables, random, *text, path, IgnoreMessage);
  // The tables must hold together for any text. The loops visit every group, ship and entry, also
  // those beyond the counts, so unused places need terminated texts too.
  for (const shell::ScenarioGroup& group : tables.groups) {
    // A count equal to the capacity is allowed, as it means a full group.
    Require(group.shipCount >= 0 && group.shipCount <= shell::SCENARIO_SHIPS_PER_GROUP, "a group's ship count");
    Require(Terminated(group.name) && Terminated(group.name2), "a group's names are terminated");
    for (const shell::ScenarioShip& ship : group.ships) {
      Require(ship.entryCount >= 0 && ship.entryCount <= shell::SHIP_DATA_ENTRIES_PER_SHIP, "a ship's entry count");
      Require(Terminated(ship.name), "a ship's name is terminated");
      for (const shell::ShipDataEntry& entry : ship.entries)
        Require(Terminated(entry.firstText) && Terminated(entry.secondText), "an entry's texts are terminated");
    }
  }
}

}  // namespace fuzz
