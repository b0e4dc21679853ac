#pragma once
// The "Bilans" and "Prognoza" tabs: a group table over the whole period or a
// chosen year, month or range, in one of three orders. Both keep their mode
// and span for the run and recompute whenever they are shown.

#include <QWidget>

#include "budget/analysis/group_analysis.h"
#include "budget/data/session.h"
#include "common/formats.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

namespace budget::ui {

class AnalysisGrid;
class GroupTableModel;
class RangeDialog;

// Names, captions and dialogs that tell the two tabs apart.
struct GroupTabSpec;

class GroupAnalysisTab : public QWidget {
  Q_OBJECT

 public:
  // Tab entry: today's date, the period's name, then the computation of the
  // current mode.
  void recompute();
  // The edit menu's "&Kopiuj" and "Zaznacz wszystko".
  void copySelection();
  void selectAll();
  // The grid takes the focus (tab entry).
  void focusGrid();

  AnalysisGrid* grid() const { return grid_; }
  const SpanChoice& spanChoice() const { return choice_; }

 signals:
  void printRequested();
  void helpRequested();
  // "Bilans" only: the cross-period summary.
  void periodComparisonRequested();

 protected:
  GroupAnalysisTab(const GroupTabSpec& spec, Session& session, const common::Formats& formats,
                   QWidget* parent);

 private:
  QWidget* buildSidePanel(const GroupTabSpec& spec);
  QWidget* buildButtons(const GroupTabSpec& spec);
  QLineEdit* addField(QVBoxLayout* column, const char* name, const QString& label,
                      const QString& hint);
  RangeDialog& rangeDialog(RangeKind kind);
  void askRange(RangeKind kind);
  void showTotal();
  void compute();
  GroupOrder order() const;

  Session& session_;
  const common::Formats& formats_;
  const bool forecast_;
  SpanChoice choice_;
  GroupTabTexts texts_;
  GroupTableModel* model_;
  AnalysisGrid* grid_;
  QLabel* kind_ = nullptr;
  QLineEdit* total_ = nullptr;
  QLineEdit* income_ = nullptr;
  QLineEdit* periodName_ = nullptr;
  QLineEdit* today_ = nullptr;
  QLineEdit* span_ = nullptr;
  QRadioButton* byGroup_ = nullptr;
  QRadioButton* largestFirst_ = nullptr;
  QRadioButton* smallestFirst_ = nullptr;
  // Built at their first use.
  RangeDialog* yearDialog_ = nullptr;
  RangeDialog* monthDialog_ = nullptr;
  RangeDialog* rangeDialog_ = nullptr;
};

// "Bilans": expenses and income; dialogs Tbrokd, Tbmiesiacd, Tbokresd.
class BalanceTab : public GroupAnalysisTab {
  Q_OBJECT

 public:
  BalanceTab(Session& session, const common::Formats& formats, QWidget* parent = nullptr);
};

// "Prognoza": planned expenses not yet done; dialogs Tprokd, Tpmiesiacd, Tpokresd.
class ForecastTab : public GroupAnalysisTab {
  Q_OBJECT

 public:
  ForecastTab(Session& session, const common::Formats& formats, QWidget* parent = nullptr);
};

}  // namespace budget::ui
