// The About box: the product information beside the picture, with links to the maker's web and e-mail.
#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  // Hands a link's address to the system; tests replace it to see the address.
  std::function<void(const QUrl&)> OpenUrl;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void WebClick();
  void emailClick();

  QLabel* AboutImage;
  QLabel* ProductName;
  QLabel* ProductComment;
  QLabel* Version;
  QLabel* Copyright;
  QLabel* Web;
  QLabel* email;
  QLabel* Comments;
};
