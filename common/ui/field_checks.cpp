/*
 * Keeps characters that have no Windows-1250 form out of text fields, and checks amount and date
 * fields when a dialog is confirmed. Line edits get a Cp1250Validator that refuses the whole edit.
 * Memos take no validator, so their text is cleaned afterwards by a queued pass. Both routes find
 * the offending character with unstorableCharacter and explain it through refusedCharacterText and
 * showStatusNotice. The amount and date checks return false after putting the focus back into the
 * field with its text selected.
 */
#include "common/ui/field_checks.h"

#include <algorithm>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QStatusTipEvent>
#include <QToolTip>

#include "common/amount.h"
#include "common/cp1250.h"
#include "common/date_text.h"
#include "common/ui/date_field.h"
#include "common/ui/qtext.h"

namespace common::ui {

Cp1250Validator::Cp1250Validator(QObject* parent) : QValidator(parent) {}

// Invalid makes the line edit drop the whole keystroke or paste, so the field keeps its previous
// text. The notice appears only when the validator's parent is a line edit, which is how
// restrictToCp1250 attaches it.
QValidator::State Cp1250Validator::validate(QString& input, int& /*position*/) const {
  const QString bad = unstorableCharacter(input);
  if (bad.isEmpty()) return Acceptable;
  if (auto* field = qobject_cast<QLineEdit*>(parent())) {
    const QString text = refusedCharacterText(bad);
    showStatusNotice(field, text);
    QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), text, field);
  }
  return Invalid;
}

void restrictToCp1250(QLineEdit* field) { field->setValidator(new Cp1250Validator(field)); }

void restrictToCp1250(QComboBox* editableList) {
  // An editable combo box has a line edit; a non-editable one returns null and gets no validator.
  if (QLineEdit* field = editableList->lineEdit()) restrictToCp1250(field);
}

namespace {

// Takes every character the files cannot store out of the memo in one edit.
void dropUnstorableCharacters(QPlainTextEdit* memo) {
  const QString text = memo->toPlainText();
  QString refused;
  QTextCursor cursor(memo->document());
  // One edit block makes the whole cleanup a single undo step.
  cursor.beginEditBlock();
  // Walks from the end, so removals never shift positions that are still to be visited. A low
  // surrogate with at least one character before it is taken together with that character as a
  // pair.
  for (qsizetype i = text.size(); i > 0;) {
    const qsizetype length = i >= 2 && text.at(i - 1).isLowSurrogate() ? 2 : 1;
    i -= length;
    const QString character = text.mid(i, length);
    if (!unstorableCharacter(character).isEmpty()) {
      // Because the walk runs backwards, the notice ends up naming the earliest refused character
      // in the text.
      refused = character;
      cursor.setPosition(static_cast<int>(i));
      cursor.setPosition(static_cast<int>(i + length), QTextCursor::KeepAnchor);
      cursor.removeSelectedText();
    }
  }
  cursor.endEditBlock();
  if (!refused.isEmpty()) showStatusNotice(memo, refusedCharacterText(refused));
}

}  // namespace

void restrictToCp1250(QPlainTextEdit* memo) {
  QObject::connect(memo->document(), &QTextDocument::contentsChange, memo,
                   [memo](int position, int /*removed*/, int added) {
                     // Pure deletions add nothing, so there is nothing to check.
                     if (added <= 0) return;
                     // The count may take in the document's closing separator.
                     const int end =
                         std::min(position + added, memo->document()->characterCount() - 1);
                     QTextCursor range(memo->document());
                     range.setPosition(position);
                     range.setPosition(end, QTextCursor::KeepAnchor);
                     QString inserted = range.selectedText();
                     // selectedText gives line breaks as U+2029; turning them into newlines keeps
                     // a typed or pasted line break from being judged unstorable.
                     inserted.replace(QChar::ParagraphSeparator, '\n');
                     if (unstorableCharacter(inserted).isEmpty()) return;
                     // The document cannot be changed while it reports a change.
                     QMetaObject::invokeMethod(
                         memo, [memo] { dropUnstorableCharacters(memo); }, Qt::QueuedConnection);
                   });
}

void makePasswordField(QLineEdit* field) {
  field->setEchoMode(QLineEdit::Password);
  field->setStyleSheet("lineedit-password-character: 42;");
  restrictToCp1250(field);
}

QString unstorableCharacter(const QString& text) {
  for (qsizetype i = 0; i < text.size();) {
    // A high surrogate that has a code unit after it is checked together with that unit as one
    // character; a high surrogate at the very end is checked alone.
    const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, length);
    // The character is passed on as UTF-8, the encoding toStdString produces.
    if (common::firstCharWithoutCp1250(character.toStdString())) return character;
    i += length;
  }
  return {};
}

QString refusedCharacterText(const QString& character) {
  return QString("Znaku \u201E%1\u201D nie można zapisać w plikach bazy danych").arg(character);
}

void showStatusNotice(QWidget* widget, const QString& text) {
  // window() stops at the nearest window, such as a dialog. Climbing through each window's parent
  // reaches the outermost window, and that window receives the status-tip event.
  QWidget* top = widget->window();
  while (top->parentWidget()) top = top->parentWidget()->window();
  QStatusTipEvent tip(text);
  QCoreApplication::sendEvent(top, &tip);
}

std::string typedAmount(const QLineEdit* field) {
  QString text = field->text();
  // Narrow no-break, thin and figure spaces become ordinary blanks before the conversion.
  for (const QChar blank : {QChar(0x202F), QChar(0x2009), QChar(0x2007)}) text.replace(blank, ' ');
  return fromQt(text);
}

bool acceptAmountField(QLineEdit* field, common::MessageDialogs& messages) {
  if (common::acceptAmountText(typedAmount(field), messages)) return true;
  // The text is selected so that typing replaces the refused value.
  field->setFocus();
  field->selectAll();
  return false;
}

bool acceptDateField(DateField* field, common::MessageDialogs& messages) {
  if (common::acceptDateText(field->dateText(), messages)) return true;
  // The focus goes to the date field's line edit, not to the DateField around it.
  field->edit()->setFocus();
  field->edit()->selectAll();
  return false;
}

}  // namespace common::ui
