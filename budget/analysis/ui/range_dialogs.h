#pragma once
// The year, month and range dialogs of the dated balance and forecast. Each
// is created once and reused, so it remembers the last choice; only OK
// yields a span, Escape or the close box yields none.

#include <QDialog>
#include <optional>

#include "budget/analysis/date_ranges.h"
#include "common/formats.h"

class QComboBox;
class QVBoxLayout;

namespace common::ui {
class DateField;
}  // namespace common::ui

namespace budget::ui {

// The common frame: a black band with a white caption, a grey strip on the
// left, the fields, and "&OK" at the bottom right; there is no Cancel button.
class RangeDialog : public QDialog {
  Q_OBJECT

 public:
  // Shows the dialog modally; the span when it was closed with OK.
  std::optional<DateRange> ask();

 protected:
  RangeDialog(const common::Formats& formats, const QString& objectName,
              const QString& windowCaption, const QString& bandCaption, QWidget* parent);
  // Adds a labelled row of fields.
  void addFieldRow(const QString& label, QWidget* field, QWidget* second = nullptr);
  // Sets the fields from what is remembered, before the dialog shows.
  virtual void prepare() = 0;
  // The span of a confirmed close.
  virtual DateRange confirmed() const = 0;

  const common::Formats& formats_;

 private:
  QVBoxLayout* fields_;
};

// The year dialog: one list of the years 1980 … 2030.
class YearDialog : public RangeDialog {
  Q_OBJECT

 protected:
  YearDialog(const common::Formats& formats, const QString& objectName,
             const QString& windowCaption, const QString& bandCaption, QWidget* parent);
  void prepare() override;
  DateRange confirmed() const override;

 private:
  QComboBox* years_;
  YearChoice choice_;
};

// The month dialog: the month names and the year list.
class MonthDialog : public RangeDialog {
  Q_OBJECT

 protected:
  MonthDialog(const common::Formats& formats, const QString& objectName,
              const QString& windowCaption, const QString& bandCaption, QWidget* parent);
  void prepare() override;
  DateRange confirmed() const override;

 private:
  QComboBox* months_;
  QComboBox* years_;
  MonthChoice choice_;
};

// The range dialog: two date fields that keep what was typed or picked.
class PeriodDialog : public RangeDialog {
  Q_OBJECT

 protected:
  PeriodDialog(const common::Formats& formats, const QString& objectName,
               const QString& windowCaption, const QString& bandCaption, bool selectOnEntry,
               QWidget* parent);
  // "&OK": refused while either date names no day of the calendar.
  void accept() override;
  // The fields keep their texts; typing starts in the first one.
  void prepare() override;
  DateRange confirmed() const override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  common::ui::DateField* from_;
  common::ui::DateField* to_;
  bool selectOnEntry_;
};

// Balance: year, month and range.
class Tbrokd : public YearDialog {
  Q_OBJECT
 public:
  explicit Tbrokd(const common::Formats& formats, QWidget* parent = nullptr);
};

class Tbmiesiacd : public MonthDialog {
  Q_OBJECT
 public:
  explicit Tbmiesiacd(const common::Formats& formats, QWidget* parent = nullptr);
};

class Tbokresd : public PeriodDialog {
  Q_OBJECT
 public:
  explicit Tbokresd(const common::Formats& formats, QWidget* parent = nullptr);
};

// Forecast: year, month and range.
class Tprokd : public YearDialog {
  Q_OBJECT
 public:
  explicit Tprokd(const common::Formats& formats, QWidget* parent = nullptr);
};

class Tpmiesiacd : public MonthDialog {
  Q_OBJECT
 public:
  explicit Tpmiesiacd(const common::Formats& formats, QWidget* parent = nullptr);
};

class Tpokresd : public PeriodDialog {
  Q_OBJECT
 public:
  explicit Tpokresd(const common::Formats& formats, QWidget* parent = nullptr);
};

}  // namespace budget::ui
