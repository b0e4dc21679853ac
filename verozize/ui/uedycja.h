#pragma once
// The reading editor Tedycja: the meter kind, the date with its calendar and
// the counter state of one reading.

#include <QDialog>

#include "common/formats.h"
#include "common/messages.h"
#include "verozize/register_flows.h"

class QComboBox;
class QLineEdit;

namespace common::ui {
class DateField;
}

namespace verozize::ui {

class Tedycja : public QDialog, public ReadingEditor {
  Q_OBJECT

 public:
  Tedycja(const MeterRegister& data, const common::Formats& formats,
          common::MessageDialogs& messages, QWidget* parent = nullptr);

  // Fills the kind list with kinds 1..30 and the fields from the reading,
  // and returns what "&OK" confirmed.
  std::optional<ReadingInput> editReading(const ReadingInput& initial) override;

 protected:
  // A reading that checkReading refuses keeps the dialog open, with the
  // refusal shown and the focus in the field concerned.
  void accept() override;

 private:
  ReadingInput typedReading() const;

  const MeterRegister& data_;
  common::MessageDialogs& messages_;
  int initialKind_ = 1;
  QComboBox* rodzaj_;
  common::ui::DateField* data_field_;
  QLineEdit* wartosc_;
};

}  // namespace verozize::ui
