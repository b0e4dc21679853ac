#pragma once
// The "Główne menu" tab: the database information panel and the choice of
// the accounting period to edit.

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

class MainMenuTab : public QWidget {
  Q_OBJECT

 public:
  explicit MainMenuTab(const Session& session, QWidget* parent = nullptr);

  // Refills every field from the session; "b.d." while no database is open.
  void showDatabaseData();

 signals:
  void optionsRequested();
  // The user chose period `period` (1-based) in the period list.
  void periodChosen(int period);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeInfoPanel();
  void showNoData();
  void fillPeriodList();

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
  bool filling_ = false;
};

}  // namespace budget::ui
