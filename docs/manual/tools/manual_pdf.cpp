// Turns the manual's Markdown chapters into one PDF: a title page with the
// table of contents, each chapter on a new page, pictures taken from the
// chapter's folder and shrunk to the text width, numbered pages. A picture
// the text names but the folder lacks is reported and left out (the
// manual's test fails on it), so that the programs still build while a new
// picture is being taken.
//   manual_pdf <output.pdf> <chapter.md>...

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextTable>
#include <cstdio>
#include <utility>

namespace {

// Document units are screen pixels: pictures keep their size and 96 units
// make an inch on paper.
constexpr int kResolution = 96;
constexpr qreal kFooterHeight = 36;  // below the text, for the page number
const QString kTitle = QStringLiteral("Grosiwo - instrukcja obsługi");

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

// Every chapter (a level-1 heading) starts a page; pictures wider than the
// text are drawn at the text's width. Gives the chapters' first blocks.
QList<QTextBlock> arrangeChapters(QTextDocument& document, qreal textWidth) {
  QList<QTextBlock> chapters;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 1) {
      QTextBlockFormat format = block.blockFormat();
      format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      QTextCursor(block).setBlockFormat(format);
      chapters << block;
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().isImageFormat()) continue;
      QTextImageFormat format = fragment.charFormat().toImageFormat();
      const QImage image = document.resource(QTextDocument::ImageResource, QUrl(format.name()))
                               .value<QImage>();
      if (image.width() <= textWidth) continue;
      format.setWidth(textWidth);
      format.setHeight(image.height() * textWidth / image.width());
      QTextCursor cursor(&document);
      cursor.setPosition(fragment.position());
      cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      cursor.setCharFormat(format);
    }
  }
  return chapters;
}

// The page of a block's first line: the layout moves a line that does not
// fit to the next page, leaving the block's own top behind.
int pageOf(const QTextDocument& document, const QTextBlock& block) {
  qreal top = document.documentLayout()->blockBoundingRect(block).top();
  if (block.layout()->lineCount() > 0) top += block.layout()->lineAt(0).y();
  return int(top / document.pageSize().height());
}

// A heading at the foot of a page, its text (or picture) on the next, moves
// to that page too. Gives whether any heading moved.
bool keepHeadingsWithText(QTextDocument& document) {
  bool moved = false;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextBlock next = block.next();
    if (block.blockFormat().headingLevel() == 0 || !next.isValid()) continue;
    if (pageOf(document, block) == pageOf(document, next)) continue;
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(format);
    moved = true;
  }
  return moved;
}

// The title and a table of chapters in place of the document's first,
// placeholder paragraph; the page numbers are filled in once the document is
// laid out.
QTextTable* insertContents(QTextDocument& document, const QList<QTextBlock>& chapters) {
  QTextCursor cursor(&document);
  cursor.select(QTextCursor::BlockUnderCursor);
  cursor.removeSelectedText();
  QTextCharFormat title;
  title.setFontPointSize(24);
  title.setFontWeight(QFont::Bold);
  cursor.insertText(kTitle, title);
  QTextCharFormat heading;
  heading.setFontPointSize(14);
  heading.setFontWeight(QFont::Bold);
  QTextBlockFormat spaced;
  spaced.setTopMargin(24);
  spaced.setBottomMargin(8);
  cursor.insertBlock(spaced, heading);
  cursor.insertText(QStringLiteral("Spis treści"));
  QTextTableFormat format;
  format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
  format.setCellPadding(3);
  format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 90),
                                    QTextLength(QTextLength::PercentageLength, 10)});
  QTextTable* table = cursor.insertTable(chapters.size(), 2, format);
  for (int row = 0; row < chapters.size(); ++row) {
    table->cellAt(row, 0).firstCursorPosition().insertText(chapters[row].text(), {});
  }
  return table;
}

void fillPageNumbers(QTextDocument& document, QTextTable& table,
                     const QList<QTextBlock>& chapters) {
  QTextBlockFormat right;
  right.setAlignment(Qt::AlignRight);
  for (int row = 0; row < chapters.size(); ++row) {
    QTextCursor cell = table.cellAt(row, 1).firstCursorPosition();
    cell.setBlockFormat(right);
    cell.insertText(QString::number(pageOf(document, chapters[row]) + 1), {});
  }
}

// A block the layout left without lines would be missing from the PDF.
bool everyBlockLaidOut(const QTextDocument& document) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (!block.text().isEmpty() && block.layout()->lineCount() == 0) {
      std::fprintf(stderr, "manual_pdf: not laid out: %s\n", qPrintable(block.text()));
      return false;
    }
  }
  return true;
}

void paintPages(QTextDocument& document, QPdfWriter& writer) {
  const QSizeF page = document.pageSize();
  QPainter painter(&writer);
  painter.setFont(document.defaultFont());
  for (int p = 0; p < document.pageCount(); ++p) {
    if (p > 0) writer.newPage();
    painter.save();
    painter.translate(0, -p * page.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, p * page.height(), page.width(), page.height());
    document.documentLayout()->draw(&painter, context);
    painter.restore();
    painter.drawText(QRectF(0, page.height(), page.width(), kFooterHeight),
                     Qt::AlignHCenter | Qt::AlignBottom, QString::number(p + 1));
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
  QString markdown;
  Pictures pictures;
  if (!readChapters(args.mid(2), markdown, pictures)) return 1;

  QPdfWriter writer(args[1]);
  writer.setTitle(kTitle);
  writer.setCreator(QStringLiteral("grosiwo"));
  writer.setResolution(kResolution);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(20, 15, 20, 10), QPageLayout::Millimeter));
  const QSizeF text = writer.pageLayout().paintRectPixels(kResolution).size();

  QTextDocument document;
  document.documentLayout()->setPaintDevice(&writer);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(10);
  document.setDefaultFont(font);
  // A first paragraph for the contents to replace, apart from the chapters.
  document.setMarkdown(QStringLiteral("Spis treści\n\n") + markdown);
  // After the text: setting it clears the document's resources.
  for (const auto& [name, image] : pictures) {
    document.addResource(QTextDocument::ImageResource, QUrl(name), image);
  }
  const QList<QTextBlock> chapters =
      arrangeChapters(document, text.width() - 2 * document.documentMargin());
  QTextTable* contents = insertContents(document, chapters);
  // Laid out whole each time the text changes: after a change the layout
  // otherwise goes on in steps, leaving later blocks unplaced.
  const auto layOut = [&document] {
    document.markContentsDirty(0, document.characterCount());
    return document.pageCount();
  };
  document.setPageSize(QSizeF(text.width(), text.height() - kFooterHeight));
  layOut();
  // Each move can push a later heading to a page foot; a few rounds settle it.
  for (int round = 0; round < 10 && keepHeadingsWithText(document); ++round) layOut();
  fillPageNumbers(document, *contents, chapters);
  if (layOut() == 0 || !everyBlockLaidOut(document)) return 1;
  paintPages(document, writer);
  return 0;
}
