// Turns the manual's Markdown chapters into one PDF: each chapter starts on
// a new page, pictures are taken from the chapter's folder and shrunk to the
// page width, pages are numbered. A picture the text names but the folder
// lacks is reported and left out (the manual's test fails on it), so that
// the programs still build while a new picture is being taken.
//   manual_pdf <output.pdf> <chapter.md>...

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <cstdio>

namespace {

// Widest picture, in the document's units: the text width of an A4 page
// with the 5 mm page margins below and the 2 cm that QTextDocument::print
// adds inside them.
constexpr qreal kMaxPictureWidth = 600;

using Pictures = QList<std::pair<QString, QImage>>;

bool readChapters(const QStringList& paths, QString& markdown, Pictures& pictures) {
  static const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\(([^)\s]+)\))"));
  for (const QString& path : paths) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "manual_pdf: cannot read %s\n", qPrintable(path));
      return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    const QString folder = QFileInfo(path).absolutePath();
    for (const auto& match : picture.globalMatch(text)) {
      const QString name = match.captured(1);
      const QImage image(folder + '/' + name);
      if (image.isNull()) {
        std::fprintf(stderr, "manual_pdf: warning: %s names a missing picture %s\n",
                     qPrintable(path), qPrintable(name));
        continue;
      }
      pictures.append({name, image});
    }
    markdown += text + QStringLiteral("\n\n");
  }
  return true;
}

// Chapters (level-1 headings) after the first start on a new page; pictures
// wider than the text are drawn at the text's width.
void arrangePages(QTextDocument& document) {
  bool first = true;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 1) {
      if (!first) {
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.setBlockFormat(format);
      }
      first = false;
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().isImageFormat()) continue;
      QTextImageFormat format = fragment.charFormat().toImageFormat();
      const QImage image = document.resource(QTextDocument::ImageResource, QUrl(format.name()))
                               .value<QImage>();
      if (image.width() <= kMaxPictureWidth) continue;
      format.setWidth(kMaxPictureWidth);
      format.setHeight(image.height() * kMaxPictureWidth / image.width());
      QTextCursor cursor(&document);
      cursor.setPosition(fragment.position());
      cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      cursor.setCharFormat(format);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Fonts need a GUI application, but no window ever opens.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: manual_pdf <output.pdf> <chapter.md>...\n");
    return 2;
  }
  QTextDocument document;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(10);
  document.setDefaultFont(font);
  QString markdown;
  Pictures pictures;
  if (!readChapters(args.mid(2), markdown, pictures)) return 1;
  document.setMarkdown(markdown);
  // After the text: setting it clears the document's resources.
  for (const auto& [name, image] : pictures) {
    document.addResource(QTextDocument::ImageResource, QUrl(name), image);
  }
  arrangePages(document);

  {
    QPdfWriter writer(args[1]);
    writer.setTitle(QStringLiteral("Grosiwo - instrukcja obsługi"));
    writer.setCreator(QStringLiteral("grosiwo"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
    document.print(&writer);
  }
  if (!QFileInfo(args[1]).size()) {
    std::fprintf(stderr, "manual_pdf: nothing written to %s\n", qPrintable(args[1]));
    return 1;
  }
  return 0;
}
