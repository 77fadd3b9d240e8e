// The program's own icon in a window's title bar and on the taskbar, not Windows' generic one: Qt gives
// its windows the icon resource of the program that it finds by name.
#include <QTest>
#include <QWidget>

#include <windows.h>

class WindowIconTest : public QObject {
  Q_OBJECT

 private slots:
  void windowsShowTheProgramsIcon() {
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto handle = reinterpret_cast<HWND>(window.winId());
    const auto classIcon = reinterpret_cast<HICON>(GetClassLongPtrW(handle, GCLP_HICON));
    const auto generic = static_cast<HICON>(
        LoadImageW(nullptr, IDI_APPLICATION, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
    QVERIFY(classIcon != nullptr);
    QVERIFY(classIcon != generic);
  }
};

QTEST_MAIN(WindowIconTest)
#include "WindowIconTest.moc"
