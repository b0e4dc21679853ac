#pragma once
// The news window TNews and the update window Taktualizacja derived from it.
// Each showing fetches afresh: the fetch starts at the window's first paint
// and runs in a local event loop, so the window repaints meanwhile while its
// OK button stays disabled and Esc does not close it.

#include <QDialog>
#include <functional>

#include "budget/addons/service_files.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace budget::ui {

class TNews : public QDialog, public ServiceWindow {
  Q_OBJECT

 public:
  // fetch: what a showing fetches into this window.
  TNews(std::function<void(ServiceWindow&)> fetch, QWidget* parent = nullptr);

  void setStatus(std::string_view text) override;
  void clearMemo() override;
  void addLine(std::string_view text) override;
  void setOkEnabled(bool enabled) override;

  // The memo's lines, for tests and the update window.
  QStringList lines() const;

 public slots:
  void reject() override;

 protected:
  TNews(const char* name, const QString& caption, std::function<void(ServiceWindow&)> fetch,
        QWidget* parent);
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void runFetch();

  std::function<void(ServiceWindow&)> fetch_;
  bool fetchPending_ = false;
  bool fetching_ = false;
  QPlainTextEdit* memo_;
  QLabel* status_;
  QPushButton* ok_;
};

class Taktualizacja : public TNews {
  Q_OBJECT

 public:
  Taktualizacja(std::function<void(ServiceWindow&)> check, QWidget* parent = nullptr);
};

}  // namespace budget::ui
