#pragma once
// The "Główne menu" tab: the database information panel, the choice of the
// accounting period to edit, and below them a small chart of the period's
// expenses by group that opens "Bilans".

#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace budget {
class Session;
}

namespace budget::ui {

class ExpenseDonut;

class MainMenuTab : public QWidget {
  Q_OBJECT

 public:
  MainMenuTab(const Session& session, char decimalSeparator, QWidget* parent = nullptr);

  // Refills every field from the session; "b.d." while no database is open.
  void showDatabaseData();
  ExpenseDonut* expenseChart() const { return expenses_; }

 signals:
  void optionsRequested();
  // The user chose period `period` (1-based) in the period list.
  void periodChosen(int period);
  void balanceRequested();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void placeInfoPanel();
  void showNoData();
  void fillPeriodList();
  void showExpenses();

  const Session& session_;
  QFrame* info_;
  QLineEdit* uzytkownik_;
  QPlainTextEdit* innedane_;
  QLineEdit* datautworzenia_;
  QLineEdit* ostatnizapis_;
  QLineEdit* iloscokresow_;
  QComboBox* biezacyokres_;
  QLineEdit* pierwszywpis_;
  QLineEdit* ostatniwpis_;
  QLabel* okresNazwa_;
  ExpenseDonut* expenses_;
  bool filling_ = false;
};

}  // namespace budget::ui
