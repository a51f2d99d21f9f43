/*
 * Shows the game's message or question in a template dialog and returns its answer. The
 * constructor splits the CP932 text by bytes before the conversion to QString, then lays both rows
 * over the background. A button ends the dialog with a result code, which RunMessageDialog turns
 * into the game's answer.
 */
#include "message_dialog.h"

#include <QLabel>

#include "game/host.h"
#include "game_text.h"

namespace shell {

namespace {

// The rows' rectangles in client pixels (right edge less the 20-pixel margin).
const QRect ROW_RECTS[2] = {QRect(QPoint(20, 20), QPoint(779, 59)), QRect(QPoint(20, 38), QPoint(779, 77))};
// A device context's own font, which the rows are drawn with, is 16 pixels high.
constexpr int ROW_FONT_PIXELS = 16;

}  // namespace

MessageDialog::MessageDialog(bool question, const char* text, const std::string& caption)
    : TemplateDialog(question ? resources::IDD_COOMAND2 : resources::IDD_COOMAND1), question_(question) {
  SetTitle(caption);
  MessageRows rows = SplitMessageRows(text);
  const std::string* texts[2] = {&rows.first, &rows.second};
  for (int i = 0; i < 2; ++i) {
    QLabel* row = new QLabel(FromGameText(*texts[i]), this);
    row->setObjectName(QStringLiteral("row%1").arg(i + 1));
    // Keeps a text with characters such as < from being taken for markup.
    row->setTextFormat(Qt::PlainText);
    row->setWordWrap(true);
    row->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    row->setFont(FaceFont(resources::Face::Mincho, ROW_FONT_PIXELS));
    QPalette palette = row->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    row->setPalette(palette);
    row->setGeometry(ROW_RECTS[i]);
    // Puts the row behind the dialog's other child widgets, so that its wide rectangle cannot
    // cover a button.
    row->lower();
    rows_[i] = row;
  }
  SetBackground(LoadBackground());
}

// These codes are not the answers: 0 stands for yes and 1 for no. A plain message ignores ID_NO.
void MessageDialog::OnCommand(int32_t id) {
  if (id == resources::ID_YES) done(0);
  else if (question_ && id == resources::ID_NO) done(1);
}

int32_t RunMessageDialog(bool question, const char* text, const std::string& caption, QWidget* owner) {
  MessageDialog dialog(question, text, caption);
  int result = dialog.Run(owner);
  if (!question) return game::ANSWER_YES;
  return result == 0 ? game::ANSWER_YES : game::ANSWER_NO;
}

}  // namespace shell
