#pragma once
// "Dopisz ekstra": the series dialogs. Tdopiszspecjalnie serves the ledgers
// with a code list, Tdopiszspecjalnie2 the income ledger. Each "&OK" hands
// the texts to the series run, which decides whether the dialog closes; the
// pattern and both counts keep their last state between uses.

#include <QDialog>
#include <QStringList>

#include "budget/ledgers/ledger_tools_interaction.h"
#include "common/formats.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace common {
class MessageDialogs;
}
namespace common::ui {
class DateField;
}

namespace budget::ui {

class Tdopiszspecjalnie : public QDialog {
  Q_OBJECT

 public:
  Tdopiszspecjalnie(const common::Formats& formats, common::MessageDialogs& messages,
                    QWidget* parent, bool withCodes = true);

  // Shows the dialog until it is closed; codes fill the "Grupa" list.
  void run(const QStringList& codes, const QStringList& dictionary, const SeriesRun& onOk);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildData(bool withCodes);
  QWidget* buildDates(bool withCodes);
  QWidget* buildPatterns(bool withCodes);
  void confirm();
  bool countsAcceptable();
  SeriesForm read() const;

  const common::Formats& formats_;
  common::MessageDialogs& messages_;
  QLineEdit* wartosc_;
  QComboBox* grupa_ = nullptr;
  QComboBox* opis_;
  common::ui::DateField* dataod_;
  common::ui::DateField* datado_;
  QRadioButton* patterns_[5] = {};
  QSpinBox* iledni_;
  QSpinBox* ilerazy_;
  SeriesRun onOk_;
  bool countReverted_ = false;
};

class Tdopiszspecjalnie2 : public Tdopiszspecjalnie {
  Q_OBJECT

 public:
  Tdopiszspecjalnie2(const common::Formats& formats, common::MessageDialogs& messages,
                     QWidget* parent)
      : Tdopiszspecjalnie(formats, messages, parent, false) {
    setObjectName("Tdopiszspecjalnie2");
  }
};

}  // namespace budget::ui
