/*
 * Asks or tells in a standard message box that blocks until it is closed, with the game's own
 * button texts for a question.
 */
#include <QMessageBox>
#include <QPushButton>

#include "game/cp932_literal.h"
#include "game/host.h"
#include "game_text.h"
#include "shell_edition.h"

namespace shell {

using game::operator""_sj;

int32_t ShowPlainMessageBox(bool question, const char* text, const std::string& caption, QWidget* owner) {
  QMessageBox box(QMessageBox::NoIcon, FromGameText(caption.c_str()), FromGameText(text), QMessageBox::NoButton,
                  owner);
  box.setObjectName(QStringLiteral("plainMessage"));
  QPushButton* yes = nullptr;
  if (question) {
    yes = box.addButton(FromGameText("はい"_sj), QMessageBox::YesRole);
    box.addButton(FromGameText("いいえ"_sj), QMessageBox::NoRole);
  } else {
    yes = box.addButton(QMessageBox::Ok);
  }
  // The return value of exec is opaque for buttons with custom texts, so the clicked button
  // decides. Closing a question without the yes button answers no.
  box.exec();
  return !question || box.clickedButton() == yes ? game::ANSWER_YES : game::ANSWER_NO;
}

}  // namespace shell
