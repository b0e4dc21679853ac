#include "common/ui/print_routines.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "common/ui/qtext.h"

namespace common::ui {
namespace {

constexpr int kTextLineHeight = 600;
constexpr long double kScreenDpi = 96.0L;
constexpr int kTextFlags = Qt::TextWordWrap;  // no mnemonics: "&" prints as itself
constexpr int kCellPadding = 2;               // between a cell's frame and its text, in pixels

// Line breaks of stored texts (CR LF) as Qt lays text out.
QString cellText(const std::string& cp1250) {
  QString text = toQt(cp1250);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

// The widest word of a text in printer dots: a word is never broken, so a
// cell narrower than this would cut it.
int widestWord(const QFontMetrics& metrics, const QString& text) {
  static const QRegularExpression kBlanks(QStringLiteral("\\s+"));
  int widest = 0;
  for (const QString& word : text.split(kBlanks, Qt::SkipEmptyParts)) {
    widest = std::max(widest, metrics.horizontalAdvance(word));
  }
  return widest;
}

// Draws a cell's frame and text; a word wider than the cell (a column the
// page could not widen enough) is drawn in a smaller font rather than cut.
void drawCell(QPainter& painter, const PrintScale& r, const QRect& cell, const QString& text,
              CellAlign align) {
  painter.save();
  QPen line(Qt::darkGray);
  line.setWidth(std::max(1, r(1) / 2));
  painter.setPen(line);
  painter.drawRect(cell.adjusted(0, 0, -1, -1));
  painter.restore();
  painter.save();
  const int padding = r(kCellPadding);
  const QRect area = cell.adjusted(padding, 0, -padding, 0);
  painter.setClipRect(area);
  const int widest = widestWord(painter.fontMetrics(), text);
  if (widest > area.width() && widest > 0) {
    QFont smaller = painter.font();
    const double shrink = 0.98 * area.width() / widest;
    if (smaller.pointSizeF() > 0) {
      smaller.setPointSizeF(smaller.pointSizeF() * shrink);
    } else {
      smaller.setPixelSize(std::max(1, static_cast<int>(smaller.pixelSize() * shrink)));
    }
    painter.setFont(smaller);
  }
  const int horizontal = align == CellAlign::Right ? Qt::AlignRight : Qt::AlignLeft;
  painter.drawText(area, kTextFlags | horizontal, text);
  painter.restore();
}

// Whether every cell's word-wrapped text, started at Y, ends above the page
// bottom.
bool rowFits(const QFontMetrics& metrics, const PrintScale& r, const std::vector<QString>& texts,
             const std::vector<int>& widths, int y, int pageBottom) {
  for (std::size_t c = 0; c < texts.size() && c < widths.size(); ++c) {
    const QRect area(r(kPrintMargin), y, r(widths[c]), std::numeric_limits<int>::max() / 2);
    if (y + metrics.boundingRect(area, kTextFlags, texts[c]).height() > pageBottom) return false;
  }
  return true;
}

std::vector<QString> rowTexts(const std::vector<std::string>& row) {
  std::vector<QString> texts;
  texts.reserve(row.size());
  for (const std::string& cell : row) texts.push_back(cellText(cell));
  return texts;
}

}  // namespace

std::vector<int> fittedColumnWidths(const PrintTable& table, const QFontMetrics& metrics,
                                    const PrintScale& scale, int pageWidth) {
  std::vector<int> widths = table.widths;
  const long double factor = scale.factor() > 0 ? scale.factor() : 1.0L;
  int spare = pageWidth - std::accumulate(widths.begin(), widths.end(), 0);
  for (std::size_t c = 0; c < widths.size() && spare > 0; ++c) {
    int needed = 0;
    for (const auto& row : table.rows) {
      if (c >= row.size()) continue;
      needed = std::max(needed, widestWord(metrics, cellText(row[c])));
    }
    // In pixels, with a gap before the next column.
    constexpr int kColumnGap = 2 * kCellPadding + 2;
    const int neededPixels = static_cast<int>(std::ceil(needed / factor)) + kColumnGap;
    const int growth = std::min(spare, neededPixels - widths[c]);
    if (growth <= 0) continue;
    widths[c] += growth;
    spare -= growth;
  }
  return widths;
}

PrintScale PrintScale::forDevice(const QPaintDevice& device) {
  // Widths are given in the panel's pixels and text in points. Taking the
  // screen as 96 dpi (Qt's device-independent pixel) keeps the two in the
  // proportion the widths were chosen for, so a desktop with larger fonts
  // (a higher logical dpi) does not print dates cut off by their columns.
  return PrintScale(static_cast<long double>(device.logicalDpiY()) / kScreenDpi);
}

int PrintScale::operator()(double units) const {
  // The default rounding mode takes halves to the even neighbour.
  return static_cast<int>(std::nearbyintl(static_cast<long double>(units) * factor_));
}

void PrintTextLine(PrintCanvas& canvas, const QString& text, int y, int width) {
  const PrintScale& r = canvas.scale;
  const QRect rect(r(kPrintMargin), y, r(width), r(kTextLineHeight));
  canvas.painter.save();
  canvas.painter.setClipRect(rect, Qt::IntersectClip);
  canvas.painter.drawText(rect, kTextFlags, text);
  canvas.painter.restore();
}

std::optional<int> PrintTableRow(PrintCanvas& canvas, const std::vector<std::string>& row,
                                 const std::vector<int>& widths, int y, bool fitTest,
                                 const std::vector<CellAlign>& align) {
  const PrintScale& r = canvas.scale;
  const std::size_t columns = std::min(row.size(), widths.size());
  const std::vector<QString> texts = rowTexts(row);
  if (fitTest && !rowFits(canvas.painter.fontMetrics(), r, texts, widths, y, canvas.pageBottom)) {
    return std::nullopt;
  }
  const int height = r(kPrintLineStep);
  int x = r(kPrintMargin);
  for (std::size_t c = 0; c < columns; ++c) {
    const QRect cell(x, y, r(widths[c]), height);
    drawCell(canvas.painter, r, cell, texts[c], c < align.size() ? align[c] : CellAlign::Left);
    x = cell.x() + cell.width();
  }
  return y + height;
}

TablePrintJob::TablePrintJob(QPrinter& printer, const QString& documentName,
                             const QString& headerText, const QFont& font)
    : printer_(printer), header_(headerText) {
  printer_.setDocName(documentName);
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(&printer_)) throw PrinterError("the printer did not start the job");
  painter_->setFont(QFont(font, &printer_));
  canvas_.emplace(PrintCanvas{*painter_, PrintScale::forDevice(printer_), printer_.height()});
}

TablePrintJob::~TablePrintJob() {
  // A job abandoned by an error still releases the printer.
  if (painter_ && painter_->isActive()) painter_->end();
}

std::vector<TablePrintJob::LaidOutPage> TablePrintJob::layOut(
    const std::vector<TitledTable>& items, const std::vector<std::vector<int>>& widths) const {
  const PrintScale& r = canvas_->scale;
  const QFontMetrics metrics = painter_->fontMetrics();
  std::vector<LaidOutPage> pages;
  for (std::size_t item = 0; item < items.size(); ++item) {
    pages.push_back(LaidOutPage{item, false, {}});
    int y = r(kPrintMargin) + 2 * r(kPrintLineStep);  // below the page and title lines
    const auto& rows = items[item].table.rows;
    for (std::size_t row = 0; row < rows.size(); ++row) {
      if (!rowFits(metrics, r, rowTexts(rows[row]), widths[item], y, canvas_->pageBottom)) {
        // A continuation page: its page line, the row that did not fit
        // wherever it lands, then one empty row height.
        pages.push_back(LaidOutPage{item, true, {}});
        y = r(kPrintMargin) + r(kPrintLineStep);
        pages.back().rows.push_back(PlacedRow{row, y});
        y += 2 * r(kPrintLineStep);
        continue;
      }
      pages.back().rows.push_back(PlacedRow{row, y});
      y += r(kPrintLineStep);
    }
  }
  return pages;
}

void TablePrintJob::drawPageLine(const QString& pageLine, int page, int pageCount) {
  const PrintScale& r = canvas_->scale;
  const int y = r(kPrintMargin);
  const QString count = QStringLiteral("Strona %1 z %2").arg(page).arg(pageCount);
  const QFontMetrics metrics = painter_->fontMetrics();
  const int right = printer_.width() - r(kPrintMargin);
  const QRect countRect(right - metrics.horizontalAdvance(count), y, metrics.horizontalAdvance(count),
                        r(kPrintLineStep));
  painter_->drawText(countRect, Qt::AlignRight | Qt::AlignTop, count);
  // A header too long for the page ends before the count rather than under it.
  painter_->save();
  painter_->setClipRect(QRect(0, y, countRect.left() - r(kPrintLineStep), r(kPrintLineStep)));
  PrintTextLine(*canvas_, pageLine, y, textLineWidth_);
  painter_->restore();
}

void TablePrintJob::print(const std::vector<TitledTable>& items) {
  const PrintScale& r = canvas_->scale;
  const int pageWidth = static_cast<int>(printer_.width() / r.factor()) - 2 * kPrintMargin;
  std::vector<std::vector<int>> widths;
  for (const TitledTable& item : items) {
    widths.push_back(fittedColumnWidths(item.table, painter_->fontMetrics(), r, pageWidth));
  }
  const std::vector<LaidOutPage> pages = layOut(items, widths);
  const int pageCount = static_cast<int>(pages.size());
  for (int index = 0; index < pageCount; ++index) {
    const LaidOutPage& page = pages[static_cast<std::size_t>(index)];
    if (index > 0 && !printer_.newPage()) {
      throw PrinterError("the printer did not start a new page");
    }
    const int number = index + 1;
    const TitledTable& item = items[page.item];
    drawPageLine((page.continuation ? QStringLiteral("STRONA %1   ")
                                    : QStringLiteral("STRONA - %1 -   "))
                         .arg(number) +
                     header_,
                 number, pageCount);
    if (!page.continuation) {
      PrintTextLine(*canvas_, toQt(item.title), r(kPrintMargin) + r(kPrintLineStep),
                    textLineWidth_);
    }
    for (const PlacedRow& placed : page.rows) {
      PrintTableRow(*canvas_, item.table.rows[placed.row], widths[page.item], placed.y, false,
                    item.table.align);
    }
  }
}

void TablePrintJob::finish() {
  if (!painter_->end()) throw PrinterError("the printer did not finish the job");
  if (printer_.printerState() == QPrinter::Error) throw PrinterError("the printer failed");
}

}  // namespace common::ui
