#pragma once
// The fixed-items dialogs: five fixed incomes (Tfstalyp) and five fixed
// expenses (Tfstalyr) of the loaded period. Whatever closes them, their
// lines are saved; the adding buttons also say where the ticked lines go.

#include <QDialog>
#include <QStringList>
#include <array>

#include "budget/ledgers/ledger_tools_interaction.h"

namespace common {
class MessageDialogs;
}

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace budget::ui {

// What both dialogs share: the lines' check boxes, amounts and
// descriptions, the button row and the closing choice.
class FixedItemsDialog : public QDialog {
  Q_OBJECT

 public:
  void reject() override;

 protected:
  FixedItemsDialog(const QString& caption, const QString& band, const char* objectName,
                   common::MessageDialogs& messages, QWidget* parent);

  // Adds a closing button that reports choice.
  QPushButton* addButton(const QString& caption, const QString& hint, const char* objectName,
                         FixedItemsChoice choice);
  // Line k's check box, amount and description, at grid row k + 1.
  void buildLine(int k, const QString& checkHint, const QString& amountHint,
                 const QString& descriptionHint, int firstColumn);
  void fillLine(int k, bool active, const std::string& amount, const std::string& description,
                const QStringList& dictionary);
  // Shows the dialog; the choice of the button that closed it.
  FixedItemsChoice show();
  bool eventFilter(QObject* watched, QEvent* event) override;

  QGridLayout* lines_;
  std::array<QCheckBox*, kFixedSlotCount> active_{};
  std::array<QLineEdit*, kFixedSlotCount> amount_{};
  std::array<QComboBox*, kFixedSlotCount> description_{};

 private:
  void close(FixedItemsChoice choice);

  common::MessageDialogs& messages_;
  QVBoxLayout* buttons_;
  FixedItemsChoice choice_ = FixedItemsChoice::Close;
};

class Tfstalyp : public FixedItemsDialog {
  Q_OBJECT

 public:
  Tfstalyp(common::MessageDialogs& messages, QWidget* parent);
  FixedIncomesForm edit(const FixedIncomesForm& initial, const QStringList& dictionary);

 private:
  std::array<QLineEdit*, kFixedSlotCount> day_{};
};

class Tfstalyr : public FixedItemsDialog {
  Q_OBJECT

 public:
  Tfstalyr(common::MessageDialogs& messages, QWidget* parent);
  FixedExpensesForm edit(const FixedExpensesForm& initial, const QStringList& groups,
                         const QStringList& dictionary);

 private:
  std::array<QComboBox*, kFixedSlotCount> group_{};
};

}  // namespace budget::ui
