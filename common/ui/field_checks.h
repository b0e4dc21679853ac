#pragma once
// Checks that every dialog attaches to its fields, so that nothing typed is
// changed silently: text fields take only characters the database files can
// store (Windows-1250), amount fields are read on "OK" and refuse a text
// that cannot be read as an amount, date fields refuse a day the calendar
// does not have.

#include <QValidator>
#include <string>

#include "common/messages.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace common::ui {

class DateField;

// Refuses typed or pasted text with a character that has no Windows-1250
// form; the refusal is explained in the main window's status bar and in a
// tooltip at the field.
class Cp1250Validator : public QValidator {
  Q_OBJECT

 public:
  explicit Cp1250Validator(QObject* parent);
  State validate(QString& input, int& position) const override;
};

// Attaches a Cp1250Validator to the field (or to an editable list's field).
void restrictToCp1250(QLineEdit* field);
void restrictToCp1250(QComboBox* editableList);
// A memo takes no validator: a character it cannot store is taken out again
// right after it was typed, pasted or dropped, with the same explanation.
void restrictToCp1250(QPlainTextEdit* memo);

// A password field: each character shown as "*", and only characters the
// files can store.
void makePasswordField(QLineEdit* field);

// The first character of text that the files cannot store (no Windows-1250
// form); empty when every character fits. For fields a validator cannot
// guard, such as multi-line memos.
QString unstorableCharacter(const QString& text);

// The explanation a refused character gets, naming the character.
QString refusedCharacterText(const QString& character);

// Shows a short explanation in the status bar of the main window that owns
// the widget (through its dialog's parents).
void showStatusNotice(QWidget* widget, const QString& text);

// The amount field's text for common::readAmount: Windows-1250, with the
// narrow and thin spaces some keyboards put between digit groups as blanks.
std::string typedAmount(const QLineEdit* field);

// The check of an amount field on "OK": true when it can be read (an empty
// field is 0); otherwise shows "Niepoprawna kwota" and puts the focus back
// into the field with its text selected.
bool acceptAmountField(QLineEdit* field, common::MessageDialogs& messages);

// The check of a date field on "OK" (common::acceptDateText): a refused
// date shows "Niepoprawna data" and gets the focus back, its text selected.
bool acceptDateField(DateField* field, common::MessageDialogs& messages);

}  // namespace common::ui
