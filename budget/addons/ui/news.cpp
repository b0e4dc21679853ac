/*
 * Builds the service window: a read-only memo, a status label, an OK button and an Anuluj button
 * that starts hidden. Showing the window arms a fetch. The next paint schedules that fetch through
 * a zero-delay timer, and runFetch calls the fetch's run with the window as its ServiceWindow
 * while Anuluj is shown. reject cancels a fetch in progress before closing.
 */
#include "budget/addons/ui/news.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ui/qtext.h"

namespace budget::ui {

TNews::TNews(ServiceFetch fetch, QWidget* parent)
    : TNews("TNews", "Najświeższe wiadomości", std::move(fetch), parent) {}

TNews::TNews(const char* name, const QString& caption, ServiceFetch fetch, QWidget* parent)
    : QDialog(parent),
      fetch_(std::move(fetch)),
      memo_(new QPlainTextEdit),
      status_(new QLabel),
      ok_(new QPushButton("  &OK   ")),
      cancel_(new QPushButton("Anuluj")) {
  setObjectName(name);
  setWindowTitle(caption);
  setModal(true);
  memo_->setObjectName("memo");
  memo_->setReadOnly(true);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  status_->setObjectName("status");
  ok_->setObjectName("ok");
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  // Shown only while a request waits.
  cancel_->setObjectName("anuluj");
  cancel_->setVisible(false);
  // Anuluj goes through the overridden reject, the same slot QDialog uses for Esc and the close
  // box, so every way out cancels the request.
  connect(cancel_, &QPushButton::clicked, this, &TNews::reject);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(status_, 1);
  bottom->addWidget(ok_);
  bottom->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(memo_, 1);
  layout->addLayout(bottom);
  resize(480, 360);
}

void TNews::setStatus(std::string_view text) { status_->setText(common::ui::toQt(text)); }

void TNews::clearMemo() { memo_->clear(); }

void TNews::addLine(std::string_view text) { memo_->appendPlainText(common::ui::toQt(text)); }

void TNews::setOkEnabled(bool enabled) { ok_->setEnabled(enabled); }

QStringList TNews::lines() const {
  // An empty document gives no lines rather than the single empty string that split would return.
  if (memo_->document()->isEmpty()) return {};
  return memo_->toPlainText().split('\n');
}

void TNews::reject() {
  // cancelled_ keeps a second reject during the same wait from cancelling again, and it is what
  // cancelled() reports to the running fetch.
  if (fetching_ && !cancelled_) {
    cancelled_ = true;
    fetch_.cancel();
  }
  QDialog::reject();
}

void TNews::showEvent(QShowEvent* event) {
  // Each showing rearms the fetch and clears the previous showing's cancellation, so a window kept
  // between uses fetches afresh.
  fetchPending_ = true;
  cancelled_ = false;
  QDialog::showEvent(event);
}

void TNews::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (!fetchPending_) return;
  // Cleared before the fetch starts, so paints during the wait start nothing;
  // the fetch itself runs outside the paint event.
  fetchPending_ = false;
  QTimer::singleShot(0, this, &TNews::runFetch);
}

void TNews::runFetch() {
  // Left before the fetch began: nothing is fetched for a closed window.
  if (!isVisible()) return;
  setFetching(true);
  try {
    fetch_.run(*this);
  } catch (...) {
    setFetching(false);
    setOkEnabled(true);
    throw;
  }
  setFetching(false);
  memo_->setFocus();
}

void TNews::setFetching(bool fetching) {
  fetching_ = fetching;
  cancel_->setVisible(fetching);
  // While waiting, focus sits on Anuluj; once the fetch returns, runFetch moves it to the memo.
  if (fetching) cancel_->setFocus();
}

Taktualizacja::Taktualizacja(ServiceFetch check, QWidget* parent)
    : TNews("Taktualizacja", "Aktualizacja programu", std::move(check), parent) {}

}  // namespace budget::ui
