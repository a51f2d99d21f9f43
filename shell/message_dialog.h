#pragma once
// The message dialogs: "IDD_COOMAND1" tells something and has one button
// ("はい", serving as OK); "IDD_COOMAND2" asks and answers 1 for "はい" and 0
// for "いいえ". Both show the background picture with the text in two black
// rows and the caption as title; only their buttons end them.
#include <QWidget>
#include <string>

#include "message_rows.h"
#include "template_dialog.h"

class QLabel;

namespace shell {

class MessageDialog : public TemplateDialog {
  Q_OBJECT

 public:
  MessageDialog(bool question, const char* text, const std::string& caption);

  bool IsQuestion() const { return question_; }
  // The two rows as shown.
  QLabel* Row(int index) const { return rows_[index]; }

 protected:
  void OnCommand(int32_t id) override;

 private:
  bool question_;
  QLabel* rows_[2];
};

// Shows the message (question when yesNo) with owner as its owner window, or
// none; returns 1 when a question is answered "はい", else 0 for a question
// and 1 for a message.
int32_t RunMessageDialog(bool question, const char* text, const std::string& caption, QWidget* owner);

}  // namespace shell
