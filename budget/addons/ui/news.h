#pragma once
// The news window TNews and the update window Taktualizacja derived from it.
// Each showing fetches afresh: the fetch starts at the window's first paint
// and runs in a local event loop, so the window repaints meanwhile while its
// OK button stays disabled. "Anuluj", Esc and the close box leave the window
// at any time: the request in progress is cancelled and nothing more is
// fetched.

#include <QDialog>
#include <functional>

#include "budget/addons/service_files.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace budget::ui {

// What a showing of the window does.
struct ServiceFetch {
  std::function<void(ServiceWindow&)> run;
  std::function<void()> cancel;  // ends the request run() waits for
};

class TNews : public QDialog, public ServiceWindow {
  Q_OBJECT

 public:
  explicit TNews(ServiceFetch fetch, QWidget* parent = nullptr);

  void setStatus(std::string_view text) override;
  void clearMemo() override;
  void addLine(std::string_view text) override;
  void setOkEnabled(bool enabled) override;
  bool cancelled() const override { return cancelled_; }

  // The memo's lines, for tests and the update window.
  QStringList lines() const;

 public slots:
  void reject() override;

 protected:
  TNews(const char* name, const QString& caption, ServiceFetch fetch, QWidget* parent);
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void runFetch();
  void setFetching(bool fetching);

  ServiceFetch fetch_;
  bool fetchPending_ = false;
  bool fetching_ = false;
  bool cancelled_ = false;
  QPlainTextEdit* memo_;
  QLabel* status_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

class Taktualizacja : public TNews {
  Q_OBJECT

 public:
  explicit Taktualizacja(ServiceFetch check, QWidget* parent = nullptr);
};

}  // namespace budget::ui
