#pragma once

#include <QDialog>
#include <functional>

#include "budget/mainwin/database_options.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace budget::ui {

// The database options dialog: owner data, the password option and the
// accounting periods, with the buttons that act on the database at once.
class Topcjebazy : public QDialog {
  Q_OBJECT

 public:
  explicit Topcjebazy(std::function<void()> openHelp, QWidget* parent = nullptr);

  // Shows the dialog over the options until it closes and tells how.
  OptionsOutcome run(DatabaseOptions& options);

 private:
  QWidget* buildFields();
  QWidget* buildButtons(const std::function<void()>& openHelp);
  void connectAction(QPushButton* button, void (Topcjebazy::*action)());
  // The owner, other data and "Pytać o usuwanie danych": filled when the
  // dialog opens only.
  void showTypedFields(const OptionsView& view);
  // The dates, the period count and the period list with its selection.
  void showView(const OptionsView& view);
  OptionsFields fields() const;

  void renamePeriod();
  void addPeriod();
  void deletePeriod();
  void changePassword();
  void editGroups();
  void importGroups();
  void exportGroups();
  void deleteDatabase();
  void storeAndClose();
  // "Szyfruj bazę hasłem" ticked or cleared by the user.
  void switchEncryption(bool on);

  QLineEdit* uzytkownik_;
  QPlainTextEdit* innedane_;
  QLineEdit* datautworzenia_;
  QLineEdit* ostatnizapis_;
  QLineEdit* iloscokresow_;
  QComboBox* biezacyokres_;
  QLineEdit* ostatniwpis_;
  QLineEdit* pierwszywpis_;
  QCheckBox* czypytac_;
  QCheckBox* szyfruj_;
  QLabel* szyfrujHint_;

  DatabaseOptions* options_ = nullptr;
  OptionsOutcome outcome_ = OptionsOutcome::Cancelled;
};

}  // namespace budget::ui
