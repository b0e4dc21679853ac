#pragma once
// The print panel "Drukowanie danych": which items to print, a date range for
// each dated item, the day of the budget status and the header options. It is
// created once and keeps its fields for the whole run; the printing itself is
// done by its owner when the panel asks for it.

#include <QDialog>
#include <array>

#include "budget/reports/print_selection.h"
#include "common/formats.h"

class QCheckBox;
class QLabel;

namespace common::ui {
class DateField;
}

namespace budget::ui {

class Tdrukuj : public QDialog {
  Q_OBJECT

 public:
  explicit Tdrukuj(const common::Formats& formats, QWidget* parent = nullptr);

  // The panel's fields as a print selection.
  PrintSelection selection() const;
  // What the notebook windows do before opening the panel.
  void untickAllButAccounts();
  // Ticks one item; the other boxes keep their state.
  void tickItem(PrintItem item);
  // Writes the range into every "od:"/"do:" pair.
  void fillDates(const DateRange& range);

 signals:
  // "&Drukuj": print the selection; the panel stays open.
  void printRequested();
  // "Ustawienia drukarki".
  void printerSetupRequested();
  // "Zapisz jako PDF": print the selection into a PDF file.
  void pdfRequested();

 private:
  void buildItems(QWidget* group);
  void showOwnDates(bool shown);

  const common::Formats& formats_;
  std::array<QCheckBox*, kPrintItemCount> items_{};
  std::array<common::ui::DateField*, kPrintDatePairCount> from_{};
  std::array<common::ui::DateField*, kPrintDatePairCount> to_{};
  std::vector<QWidget*> ownDateWidgets_;  // rows 2..9: hidden while the dates are shared
  common::ui::DateField* standata_ = nullptr;
  QCheckBox* jednadata_ = nullptr;
  QCheckBox* naglowek_ = nullptr;
  QCheckBox* datawydruku_ = nullptr;
  QCheckBox* uzytkownik_ = nullptr;
  QCheckBox* nazwaokresu_ = nullptr;
  QCheckBox* pustegrupy_ = nullptr;
};

}  // namespace budget::ui
