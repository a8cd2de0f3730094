// The floor for start-up and memory: the least a program of this toolkit does to show a window.
// Same size as the game's first window, so both map the same number of pixels.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("bare_window");
  window.resize(800, 533);
  window.show();
  return QApplication::exec();
}
