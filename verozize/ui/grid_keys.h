#pragma once
// Keys a grid hands to the window instead of handling them itself. Item
// views take some keys before any shortcut sees them (Ctrl+C copies only the
// current cell, Enter and Delete go to their own handling), so the grid's
// keys are caught on their way in.

#include <QKeySequence>
#include <QObject>
#include <functional>
#include <vector>

class QAbstractItemView;

namespace verozize::ui {

class GridKeys : public QObject {
  Q_OBJECT

 public:
  // Installs itself on the grid; lives as long as the grid.
  explicit GridKeys(QAbstractItemView* grid);
  void on(const QKeySequence& key, std::function<void()> action);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<std::pair<QKeySequence, std::function<void()>>> keys_;
};

}  // namespace verozize::ui
