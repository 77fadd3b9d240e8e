// The input field: its selection stays visible when the focus moves elsewhere, and it takes far longer
// texts than a line edit does by default. A paste it could not take whole is refused, not cut short: a
// number cut short would convert to another result without a word.
#pragma once

#include <QClipboard>
#include <QLineEdit>

class TInputEdit : public QLineEdit {
  Q_OBJECT

 public:
  // The engine reads expressions of any length; this is far beyond any number a person pastes, and
  // still converts within a keystroke.
  static constexpr int MaxInputLength = 1 << 20;

  explicit TInputEdit(QWidget* parent = nullptr);

  // Pastes the clipboard's text at the caret, or refuses it whole.
  void Paste(QClipboard::Mode mode = QClipboard::Clipboard);

 signals:
  // Why a paste was refused, for the user.
  void Refused(const QString& reason);

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // False, with the reason told, when the text would not fit in place of the selection.
  bool Fits(const QString& text);
};
