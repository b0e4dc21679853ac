#pragma once
// The entry dialogs of the ledgers: a black band, a grey strip on the left,
// one line of labelled fields (date with calendar, amount, code list,
// description with the dictionary) and "&OK" / "&Anuluj". Each dialog is
// created once and reused; it is filled from a value on every showing and
// its texts are read back when the user confirms. Enter in any field acts
// as "&OK", Esc as "&Anuluj".

#include <QDialog>
#include <QStringList>

class QLayout;
#include <initializer_list>
#include <optional>

#include "budget/ledgers/entry_forms.h"
#include "common/formats.h"
#include "common/ui/message_dialogs.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace common::ui {
class DateField;
}  // namespace common::ui

namespace budget::ui {

struct EntryDialogTexts {
  QString caption{};
  QString band = "Edycja danych";
  QString dateLabel = "Data";
  QString dateHint{};
  QString listLabel{};  // empty: the dialog has no code list
  QString listHint{};
  QString descriptionLabel{};
  QString descriptionHint{};
};

class EntryDialog : public QDialog {
  Q_OBJECT

 public:
  EntryDialog(const common::Formats& formats, const EntryDialogTexts& texts, const char* objectName,
              QWidget* parent);

  // Fills the fields from the value and the lists, shows the dialog and
  // returns the confirmed texts.
  std::optional<EntryForm> edit(const EntryExchange& value, const QStringList& codeList,
                                const QStringList& dictionary);

  // The date field's text now (Windows-1250), blanks where no digit is.
  std::string dateText() const;

  // Debt edit dialog: the amount always in the "0.00" form.
  void setAmountAlwaysFormatted(bool on) { amountAlwaysFormatted_ = on; }

 protected:
  // Called on "&OK" and Enter; the dialog closes only when it returns true.
  virtual bool canClose() { return true; }
  // Extra rows under the fields (notes, mirror controls, the debt's return line).
  QVBoxLayout* extraArea() const { return extra_; }
  // Makes Enter act as "&OK" and entering select the whole text.
  void watchField(QWidget* field);
  // Tab order through the extra controls, in the order given, after the
  // description and before "&OK" and the cancel button.
  void tabThroughExtras(std::initializer_list<QWidget*> extras);
  void fill(const EntryExchange& value, const QStringList& codeList, const QStringList& dictionary);
  EntryForm read() const;
  // False, with "Niepoprawna data" or "Niepoprawna kwota" shown and the
  // focus in that field, when the date names no day of the calendar or the
  // amount cannot be read.
  bool fieldsReadable();
  // The same check for a further date field of a derived dialog.
  bool dateReadable(common::ui::DateField* field);
  void confirm();

  bool eventFilter(QObject* watched, QEvent* event) override;

  const common::Formats& formats_;
  common::ui::DateField* date_;
  QLineEdit* amount_;
  QComboBox* list_ = nullptr;
  QLabel* listLabel_ = nullptr;
  QComboBox* description_;

 private:
  QGridLayout* buildFields(const EntryDialogTexts& texts);

  QVBoxLayout* extra_;
  bool amountAlwaysFormatted_ = false;
  // The refusal of an unreadable amount, shown over this dialog.
  common::ui::QtMessageDialogs refusals_;
};


// The grey strip down the left side of the dialogs.
QFrame* greyStrip();

// The fixed-size frame of these dialogs: the band on top, the grey strip
// down the left and the body beside it.
void frameDialog(QDialog* dialog, const QString& band, QLayout* body);

// "&OK" (given, connected by the caller) and the cancel button, right-aligned.
QHBoxLayout* okCancelRow(QDialog* dialog, QPushButton* ok, const QString& cancelCaption);

// An editable description list of at most 40 characters.
QComboBox* descriptionCombo(const char* objectName, const QString& hint);

// A grey note under the fields of a dialog.
QLabel* dialogNote(const QString& text);

// Windows-1250 texts as list entries.
QStringList toQtList(const std::vector<std::string>& texts);

class Tedycjarozchod : public EntryDialog {
  Q_OBJECT
 public:
  Tedycjarozchod(const common::Formats& formats, QWidget* parent);
};

class Tedycjaprzychod : public EntryDialog {
  Q_OBJECT
 public:
  Tedycjaprzychod(const common::Formats& formats, QWidget* parent);
};

class Tedycjaplanowanie : public EntryDialog {
  Q_OBJECT
 public:
  Tedycjaplanowanie(const common::Formats& formats, QWidget* parent);
};

class Tedycjadlugi : public EntryDialog {
  Q_OBJECT
 public:
  Tedycjadlugi(const common::Formats& formats, QWidget* parent);
};

}  // namespace budget::ui
