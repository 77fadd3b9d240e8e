#include "ui/UserDialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace {

// The document's file dialogs: one filter, the default extension, and no question of their own.
QString AskFileName(QWidget* owner, const QString& preset, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setNameFilter(QCoreApplication::translate("UserDialogs", "Data Velmory (*.dat)"));
  dialog.setDefaultSuffix(QStringLiteral("dat"));
  // Qt's own dialog opens too narrow for its columns of size, type and date, the more so with a large
  // font or in a language with longer words.
  const int line = dialog.fontMetrics().height();
  QSize size = dialog.sizeHint().expandedTo(QSize(line * 44, line * 26));
  if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  dialog.resize(size);
  if (!preset.isEmpty()) {
    const QFileInfo file(preset);
    dialog.setDirectory(file.absolutePath());
    dialog.selectFile(file.fileName());
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

class TMessageBoxDialogs : public IUserDialogs {
 public:
  QMessageBox::StandardButton Ask(QWidget* owner, const QString& text, QMessageBox::StandardButtons buttons,
                                  QMessageBox::StandardButton defaultButton) override {
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("UserDialogs", "Dotaz"), text, buttons,
                    owner);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
  }

  void Warn(QWidget* owner, const QString& text) override {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Velmora"), text, QMessageBox::Ok, owner);
    box.exec();
  }

  void Inform(QWidget* owner, const QString& text) override {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Velmora"), text, QMessageBox::Ok, owner);
    box.exec();
  }

  QString OpenFileName(QWidget* owner, const QString& preset) override {
    return AskFileName(owner, preset, QFileDialog::AcceptOpen);
  }

  QString SaveFileName(QWidget* owner, const QString& preset) override {
    return AskFileName(owner, preset, QFileDialog::AcceptSave);
  }

  int RunModal(QDialog& dialog) override { return dialog.exec(); }
};

IUserDialogs*& Installed() {
  static IUserDialogs* dialogs = nullptr;
  return dialogs;
}

}  // namespace

IUserDialogs& UserDialogs() {
  static TMessageBoxDialogs real;
  return Installed() ? *Installed() : real;
}

void SetUserDialogs(IUserDialogs* dialogs) {
  Installed() = dialogs;
}
