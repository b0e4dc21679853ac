#include "budget/addons/ui/news.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ui/qtext.h"

namespace budget::ui {

TNews::TNews(std::function<void(ServiceWindow&)> fetch, QWidget* parent)
    : TNews("TNews", "Najświeższe wiadomości", std::move(fetch), parent) {}

TNews::TNews(const char* name, const QString& caption, std::function<void(ServiceWindow&)> fetch,
             QWidget* parent)
    : QDialog(parent),
      fetch_(std::move(fetch)),
      memo_(new QPlainTextEdit),
      status_(new QLabel),
      ok_(new QPushButton("  &OK   ")) {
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
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(status_, 1);
  bottom->addWidget(ok_);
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
  if (memo_->document()->isEmpty()) return {};
  return memo_->toPlainText().split('\n');
}

void TNews::reject() {
  if (!fetching_) QDialog::reject();
}

void TNews::showEvent(QShowEvent* event) {
  fetchPending_ = true;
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
  fetching_ = true;
  try {
    fetch_(*this);
  } catch (...) {
    fetching_ = false;
    setOkEnabled(true);
    throw;
  }
  fetching_ = false;
  memo_->setFocus();
}

Taktualizacja::Taktualizacja(std::function<void(ServiceWindow&)> check, QWidget* parent)
    : TNews("Taktualizacja", "Aktualizacja programu", std::move(check), parent) {}

}  // namespace budget::ui
