// Test entry point: every test program runs inside a QApplication on the
// offscreen platform, so widget code and event loops work without a display.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "--disable-gpu --no-sandbox --disable-background-networking");
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // As in the program, the browser engine and the OpenGL context it shares
  // are loaded by the first pane that shows a page.
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
