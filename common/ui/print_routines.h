#pragma once
// Table printouts on any QPrinter (a real printer or a PDF file), shared by
// both programs. Lengths are given in screen pixels and scaled by r, the
// printer's vertical resolution over a screen's; every printout is a page
// line, a title line and a table of rows 16 pixels high, continued on further
// pages as needed.

#include <QFont>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/print_table.h"

class QFontMetrics;
class QPainter;
class QPaintDevice;
class QPrinter;

namespace common::ui {

// The printer refused a page or the job; the caller reports it to the user.
class PrinterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kPrintLineStep = 16;
inline constexpr int kPrintMargin = 5;
inline constexpr int kPrintTextLineWidth = 1250;

// Screen pixels to printer dots: units times r, rounded half to even. r is
// the printer's vertical resolution over the 96 dpi of a screen pixel.
class PrintScale {
 public:
  explicit PrintScale(long double factor) : factor_(factor) {}
  // r for the device.
  static PrintScale forDevice(const QPaintDevice& device);

  long double factor() const { return factor_; }
  int operator()(double units) const;

 private:
  long double factor_;
};

// The page canvas as the two print routines see it.
struct PrintCanvas {
  QPainter& painter;
  PrintScale scale;
  int pageBottom;  // bottom of the printable area, in printer dots
};

// One line of text at Y, word-wrapped and clipped to width x 600 pixels.
void PrintTextLine(PrintCanvas& canvas, const QString& text, int y,
                   int width = kPrintTextLineWidth);

// One table row at Y, each cell framed and aligned as asked (left when not
// named); the Y below it, or none (nothing drawn) when a cell's wrapped text
// would pass the page bottom. Without the fit test the row is drawn wherever
// it lands.
std::optional<int> PrintTableRow(PrintCanvas& canvas, const std::vector<std::string>& row,
                                 const std::vector<int>& widths, int y, bool fitTest = true,
                                 const std::vector<CellAlign>& align = {});

// The widths a table is printed with: a column narrower than its widest word
// (an amount, a date, a name) widens to hold it, left to right, as far as
// the page width (pixels) allows; a word still too wide is drawn smaller.
// No figure or word is ever cut across.
std::vector<int> fittedColumnWidths(const PrintTable& table, const QFontMetrics& metrics,
                                    const PrintScale& scale, int pageWidth);

// One print job: opens the printer, prints items on pages numbered from 1
// ("STRONA - 1 -   " on the first page, "STRONA n   " on continuation pages,
// each followed by the header text, and "Strona n z m" at the right edge of
// that line), every item after the first on a new page. The whole job is laid
// out before the first page is drawn, so that every page can name the count.
// Every printer failure throws PrinterError.
class TablePrintJob {
 public:
  TablePrintJob(QPrinter& printer, const QString& documentName, const QString& headerText,
                const QFont& font);
  ~TablePrintJob();
  TablePrintJob(const TablePrintJob&) = delete;
  TablePrintJob& operator=(const TablePrintJob&) = delete;

  // The width of the page and title lines, in pixels (1250 unless set).
  void setTextLineWidth(int width) { textLineWidth_ = width; }
  // Prints the items in order; call once per job.
  void print(const std::vector<TitledTable>& items);
  // Ends the job; throws PrinterError when the printer did not take it.
  void finish();

 private:
  struct PlacedRow {
    std::size_t row;
    int y;
  };
  // One sheet of paper: the item it shows, whether it continues that item
  // (no title line) and where each of its rows lands.
  struct LaidOutPage {
    std::size_t item;
    bool continuation;
    std::vector<PlacedRow> rows;
  };

  std::vector<LaidOutPage> layOut(const std::vector<TitledTable>& items,
                                  const std::vector<std::vector<int>>& widths) const;
  void drawPageLine(const QString& pageLine, int page, int pageCount);

  QPrinter& printer_;
  QString header_;
  std::unique_ptr<QPainter> painter_;
  std::optional<PrintCanvas> canvas_;
  int textLineWidth_ = kPrintTextLineWidth;
};

}  // namespace common::ui
