#pragma once
// Stands in a notebook for a page that is built when its tab is first shown:
// building every page of the main window's notebook was most of the time it
// took to open a database, and most sessions look at a few tabs only.

#include <QWidget>
#include <functional>

namespace common::ui {

class PageHolder : public QWidget {
 public:
  // buildPage runs at the holder's first show unless a page was set before;
  // it is expected to call setPage().
  explicit PageHolder(std::function<void()> buildPage, QWidget* parent = nullptr);

  // Takes the built page and shows it at once, not after the holder's first
  // paint.
  void setPage(QWidget* page);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::function<void()> buildPage_;
};

}  // namespace common::ui
