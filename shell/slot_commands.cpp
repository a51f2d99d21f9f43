#include "slot_commands.h"

#include <QFile>
#include <QFileDialog>
#include <optional>
#include <string>

#include "core/save_slot_v1.h"
#include "core/save_slots.h"
#include "core/scenario_reader.h"
#include "game/cp932_literal.h"
#include "game_frame.h"
#include "game_text.h"

namespace shell {

namespace {

using game::operator""_sj;

// The save slots and the scenario editor tell what happened in the system's
// plain message box (not the game's message dialog): no owner window, an OK
// button only.
void ShowPlainMessage(const char* text, const char* caption) { ShowPlainMessageBox(false, text, caption, nullptr); }

}  // namespace

void SaveToSlot(GameFrame& frame, int32_t slot) { SaveToSlot(frame.Data(), slot, ShowPlainMessage); }

void LoadFromSlot(GameFrame& frame, int32_t slot) { LoadFromSlot(frame.Data(), slot, ShowPlainMessage); }

void SaveToSlotV1(GameFrame& frame) { SaveToSlotV1(frame.Data(), ShowPlainMessage); }

void LoadFromSlotV1(GameFrame& frame) { LoadFromSlotV1(frame.Data(), ShowPlainMessage); }

void OpenScenario(GameFrame& frame) {
  QFileDialog dialog(frame.Window(), FromGameText("ファイルオープン！"_sj));
  dialog.setObjectName(QStringLiteral("scenarioOpenDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // The description names "*.txt"; the pattern that lists files is "*.snr".
  dialog.setNameFilter(QStringLiteral("snr(*.txt) (*.snr)"));
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;

  std::string path = ToGameText(dialog.selectedFiles().front());
  std::optional<std::string> text = ReadScenarioText(path);
  if (!text) return;
  if (frame.Window() != nullptr) frame.Window()->setWindowTitle(FromGameText(ScenarioWindowTitle(path)));
  ParseScenario(frame.Scenario(), frame.Data().random, *text, path, ShowPlainMessage);
}

}  // namespace shell
