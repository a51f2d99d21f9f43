/*
 * Builds a Qt dialog from a template and runs it until its result is set. The constructor measures
 * the font first, because the base units taken from it turn the template's rectangles into pixels,
 * for the controls and later for PlaceOver. Controls with an id go into a map that the typed
 * getters and SetControlText search, and button clicks reach the subclass through OnCommand.
 */
#include "template_dialog.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

#include "game_text.h"
#include "platform/files/game_path.h"

namespace shell {

namespace {

constexpr int BACKGROUND_WIDTH = 630;
constexpr int BACKGROUND_HEIGHT = 575;

// The parent owns the widget returned. The constructor uses the result at once, so a new control
// kind needs a case of its own here.
QWidget* MakeControl(const resources::ControlTemplate& control, QWidget* parent) {
  QString text = FromGameText(control.text);
  switch (control.kind) {
    case resources::ControlKind::PushButton: return new QPushButton(text, parent);
    case resources::ControlKind::Label: {
      auto* label = new QLabel(text, parent);
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case resources::ControlKind::Edit: {
      auto* edit = new QLineEdit(text, parent);
      return edit;
    }
    case resources::ControlKind::ListBox: {
      auto* list = new QListWidget(parent);
      list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      return list;
    }
  }
  return nullptr;
}

}  // namespace

QPixmap LoadBackground() {
  QImage image;
  if (!image.load(QString::fromStdString(platform::ResolveGamePath("data\\Back.bmp").string()))) return {};
  return QPixmap::fromImage(
      image.scaled(BACKGROUND_WIDTH, BACKGROUND_HEIGHT, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// The template is held by reference and read again by PlaceOver, so it must outlive the dialog.
TemplateDialog::TemplateDialog(const resources::DialogTemplate& dialog)
    : QDialog(nullptr), template_(dialog), units_{} {
  // CustomizeWindowHint drops Qt's default title bar buttons, which leaves only the hints listed
  // here.
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (dialog.systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  setObjectName(QString::fromLatin1(dialog.name));
  QFont font = DialogFont(dialog);
  setFont(font);
  units_ = BaseUnitsOf(font);
  QRect client = ToPixels(dialog.rect, units_);
  resize(client.size());
  SetTitle(dialog.title);
  for (const resources::ControlTemplate& control : dialog.controls) {
    QWidget* widget = MakeControl(control, this);
    widget->setGeometry(ToPixels(control.rect, units_));
    // A control with a negative id is still placed and shown but cannot be looked up; if an id is
    // repeated, the last control with it wins.
    if (control.id >= 0) {
      widget->setObjectName(QStringLiteral("control%1").arg(control.id));
      controls_[control.id] = widget;
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      int32_t id = control.id;
      connect(button, &QPushButton::clicked, this, [this, id] { OnCommand(id); });
    }
  }
}

QWidget* TemplateDialog::Control(int32_t id) const {
  auto found = controls_.find(id);
  return found == controls_.end() ? nullptr : found->second;
}

// The cast passes a null pointer through, so an unknown id and a control of another kind both give
// nullptr.
QPushButton* TemplateDialog::Button(int32_t id) const { return qobject_cast<QPushButton*>(Control(id)); }
QLineEdit* TemplateDialog::Edit(int32_t id) const { return qobject_cast<QLineEdit*>(Control(id)); }
QListWidget* TemplateDialog::List(int32_t id) const { return qobject_cast<QListWidget*>(Control(id)); }

void TemplateDialog::SetBackground(const QPixmap& picture) {
  background_ = picture;
  update();
}

void TemplateDialog::SetTitle(std::string_view cp932) { setWindowTitle(FromGameText(cp932)); }

void TemplateDialog::SetControlText(int32_t id, std::string_view cp932) {
  QWidget* widget = Control(id);
  QString text = FromGameText(cp932);
  // An unknown id or a list box matches none of the casts, and the call then changes nothing.
  if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
  else if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setText(text);
  else if (auto* button = qobject_cast<QPushButton*>(widget)) button->setText(text);
}

void TemplateDialog::PlaceOver(QWidget* owner) {
  // A template's position is relative to its owner's client area, else to the screen.
  QWidget* client = owner;
  // A main window's own origin lies above its menu bar, so the central widget gives the client
  // corner.
  if (auto* mainWindow = qobject_cast<QMainWindow*>(owner)) client = mainWindow->centralWidget();
  QPoint origin = client != nullptr ? client->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
  // Passing the flags keeps the dialog a window of its own; setParent without them clears the
  // window type and would embed it in the owner.
  if (owner != nullptr) setParent(owner, windowFlags());
  move(origin + ToPixels(template_.rect, units_).topLeft());
}

int TemplateDialog::Run(QWidget* owner) {
  PlaceOver(owner);
  if (owner != nullptr) return exec();
  setResult(0);
  // This loop ends on finished, which done emits. As reject is empty, a subclass has to end the
  // dialog through accept or done, or Run does not return.
  QEventLoop loop;
  connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
  show();
  raise();
  activateWindow();
  loop.exec();
  return result();
}

void TemplateDialog::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The fill shows wherever the picture does not reach, and everywhere when the picture is null.
  painter.fillRect(event->rect(), palette().window());
  if (!background_.isNull()) painter.drawPixmap(0, 0, background_);
}

// QWidget::close also arrives here, so calling close from code does not end the dialog either.
void TemplateDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
  // A focused button takes its own Enter; what reaches the dialog came from a
  // list or an edit and must not press the first button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return event->accept();
  // Esc goes on to QDialog, which answers it by calling the empty reject.
  QDialog::keyPressEvent(event);
}

}  // namespace shell
