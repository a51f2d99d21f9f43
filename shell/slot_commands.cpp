#include "slot_commands.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <optional>
#include <string>

#include "core/save_slots.h"
#include "core/scenario_reader.h"
#include "game/cp932_literal.h"
#include "game_frame.h"
#include "game_text.h"
#include "message_dialog.h"
#include "message_rows.h"

namespace shell {

namespace {

using game::operator""_sj;

// The save slots tell what happened in the message dialog with one button,
// owned by no window.
void ShowSlotMessage(const char* text, const char* caption) {
  RunMessageDialog(false, text, BoundedCaption(caption), nullptr);
}

// The scenario editor's message boxes: no owner window, an OK button only.
void ShowEditorMessage(const char* text, const char* caption) {
  QMessageBox box(QMessageBox::NoIcon, FromGameText(caption), FromGameText(text), QMessageBox::Ok);
  box.setObjectName(QStringLiteral("scenarioMessage"));
  box.exec();
}

}  // namespace

void SaveToSlot(GameFrame& frame, int32_t slot) { SaveToSlot(frame.Data(), slot, ShowSlotMessage); }

void LoadFromSlot(GameFrame& frame, int32_t slot) { LoadFromSlot(frame.Data(), slot, ShowSlotMessage); }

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
  ParseScenario(frame.Scenario(), frame.Data().random, *text, path, ShowEditorMessage);
}

}  // namespace shell
