#include "common/ui/print_routines.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <cmath>
#include <limits>

#include "common/ui/qtext.h"

namespace common::ui {
namespace {

constexpr int kTextLineHeight = 600;
constexpr long double kScreenDpi = 96.0L;
constexpr int kTextFlags = Qt::TextWordWrap;  // no mnemonics: "&" prints as itself

// Line breaks of stored texts (CR LF) as Qt lays text out.
QString cellText(const std::string& cp1250) {
  QString text = toQt(cp1250);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace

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
  canvas.painter.setClipRect(rect);
  canvas.painter.drawText(rect, kTextFlags, text);
  canvas.painter.restore();
}

std::optional<int> PrintTableRow(PrintCanvas& canvas, const std::vector<std::string>& row,
                                 const std::vector<int>& widths, int y, bool fitTest) {
  const PrintScale& r = canvas.scale;
  const std::size_t columns = std::min(row.size(), widths.size());
  std::vector<QString> texts;
  texts.reserve(columns);
  for (std::size_t c = 0; c < columns; ++c) texts.push_back(cellText(row[c]));
  if (fitTest) {
    const QFontMetrics metrics = canvas.painter.fontMetrics();
    for (std::size_t c = 0; c < columns; ++c) {
      const QRect area(r(kPrintMargin), y, r(widths[c]), std::numeric_limits<int>::max() / 2);
      if (y + metrics.boundingRect(area, kTextFlags, texts[c]).height() > canvas.pageBottom) {
        return std::nullopt;
      }
    }
  }
  const int height = r(kPrintLineStep);
  int x = r(kPrintMargin);
  for (std::size_t c = 0; c < columns; ++c) {
    const QRect cell(x, y, r(widths[c]), height);
    canvas.painter.save();
    canvas.painter.setClipRect(cell);
    canvas.painter.drawText(cell, kTextFlags, texts[c]);
    canvas.painter.restore();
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

void TablePrintJob::newPage() {
  if (!printer_.newPage()) throw PrinterError("the printer did not start a new page");
  ++page_;
}

void TablePrintJob::printItem(const TitledTable& item) {
  if (itemsStarted_ > 0) newPage();
  ++itemsStarted_;
  const PrintScale& r = canvas_->scale;
  int y = r(kPrintMargin);
  PrintTextLine(*canvas_, QStringLiteral("STRONA - %1 -   ").arg(page_) + header_, y,
                textLineWidth_);
  y += r(kPrintLineStep);
  PrintTextLine(*canvas_, toQt(item.title), y, textLineWidth_);
  y += r(kPrintLineStep);
  printTable(item.table, y);
}

void TablePrintJob::printTable(const PrintTable& table, int y) {
  const PrintScale& r = canvas_->scale;
  for (const auto& row : table.rows) {
    if (const auto next = PrintTableRow(*canvas_, row, table.widths, y)) {
      y = *next;
      continue;
    }
    newPage();
    y = r(kPrintMargin);
    PrintTextLine(*canvas_, QStringLiteral("STRONA %1   ").arg(page_) + header_, y,
                  textLineWidth_);
    y += r(kPrintLineStep);
    y = *PrintTableRow(*canvas_, row, table.widths, y, false);
    y += r(kPrintLineStep);
  }
}

void TablePrintJob::finish() {
  if (!painter_->end()) throw PrinterError("the printer did not finish the job");
  if (printer_.printerState() == QPrinter::Error) throw PrinterError("the printer failed");
}

}  // namespace common::ui
