// Draws the toolbar's SVG icons as the PNGs the program carries: with Qt's
// own SVG icon drawing, so the pictures are those the SVGs would give at run
// time, without drawing them (and loading Qt's SVG code) at every start.
//
//   render_toolbar_icons SVG_FOLDER
//
// Writes SVG_FOLDER/toolbar/<name>.png at the toolbar's size, and
// <name>@2x.png beside it at double the size, which Qt takes on screens that
// scale by two.
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <utility>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_toolbar_icons SVG_FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  for (const QFileInfo& svg : folder.entryInfoList({"*.svg"}, QDir::Files)) {
    if (svg.baseName() == QLatin1String("grosiwo")) continue;  // the program icon
    const QIcon icon(svg.filePath());
    folder.mkpath("toolbar");
    for (const auto& [size, suffix] : {std::pair{24, ""}, std::pair{48, "@2x"}}) {
      const QString out = folder.filePath("toolbar/" + svg.baseName() + suffix + ".png");
      if (!icon.pixmap(QSize(size, size)).toImage().save(out, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
      }
    }
  }
  return 0;
}
