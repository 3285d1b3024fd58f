// Saves the X display's screen as a PNG and, given a rectangle, counts its red pixels and its
// pixels in the selection colour: the screenshot of the README and the check of the program
// started under a virtual display.
//   screen-grab OUT.png [X Y WIDTH HEIGHT]   prints "RED SELECTED" for the rectangle
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  if (argc != 2 && argc != 6) {
    std::fprintf(stderr, "usage: screen-grab OUT.png [X Y WIDTH HEIGHT]\n");
    return 2;
  }
  const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "screen-grab: cannot grab the screen into %s\n", argv[1]);
    return 1;
  }
  if (argc == 6) {
    const QRect area(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                     std::atoi(argv[5]));
    int red = 0;
    int selected = 0;
    for (int y = area.top(); y <= area.bottom() && y < shot.height(); ++y)
      for (int x = area.left(); x <= area.right() && x < shot.width(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
        if (c.red() < 80 && c.green() > 80 && c.green() < 180 && c.blue() > 180) ++selected;
      }
    std::printf("%d %d\n", red, selected);
  }
  return 0;
}
