#pragma once
// The dialogs of the bank tabs: the bank operation dialog with its mirror
// controls (Tedycjakonto), the transfer dialog (Ttransfer) and the account
// description dialog (TRORedit).

#include <QDialog>

#include "budget/ledgers/ui/entry_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace budget::ui {

class Tedycjakonto : public EntryDialog {
  Q_OBJECT

 public:
  Tedycjakonto(const common::Formats& formats, QWidget* parent);

  // The mirror box starts cleared and the group list at its first group on
  // every showing.
  std::optional<BankEntryForm> editOperation(const EntryExchange& value, const QStringList& kinds,
                                             const QStringList& dictionary,
                                             const QStringList& userGroups);

 private:
  void followKind(int position);

  QCheckBox* mirror_;
  QLabel* groupLabel_;
  QComboBox* groups_;
};

class Ttransfer : public EntryDialog {
  Q_OBJECT

 public:
  Ttransfer(const common::Formats& formats, QWidget* parent);

  // Nothing for "&Anuluj" and Esc; the texts for "&OK", Enter and the close box.
  std::optional<TransferForm> ask(const TransferForm& initial, const QStringList& targets,
                                  const QStringList& dictionary);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool closedByBox_ = false;
};

class TRORedit : public QDialog {
  Q_OBJECT

 public:
  TRORedit(const common::Formats& formats, QWidget* parent);

  std::optional<AccountForm> edit(const QString& caption, const AccountForm& initial);

 public slots:
  // "&OK" and Enter: refused while the opening date names no day.
  void accept() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  common::ui::DateField* termin_;
  QLineEdit* nazwa_;
  QLineEdit* numer_;
  QLineEdit* wlasciciel_;
};

}  // namespace budget::ui
