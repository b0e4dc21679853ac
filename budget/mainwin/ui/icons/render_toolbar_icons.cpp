// Draws the toolbar's SVG icons as the PNGs the program carries: with Qt's
// own SVG icon drawing, so the pictures are those the SVGs would give at run
// time, without drawing them (and loading Qt's SVG code) at every start.
//
//   render_toolbar_icons SVG_FOLDER
//
// Writes SVG_FOLDER/24x24/<name>.png and SVG_FOLDER/48x48/<name>.png (the
// toolbar's size and its double, for screens that scale by two).
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>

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
    for (const int size : {24, 48}) {
      const QString sizeFolder = QStringLiteral("%1x%1").arg(size);
      folder.mkpath(sizeFolder);
      const QString out = folder.filePath(sizeFolder + '/' + svg.baseName() + ".png");
      if (!icon.pixmap(QSize(size, size)).toImage().save(out, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
      }
    }
  }
  return 0;
}
