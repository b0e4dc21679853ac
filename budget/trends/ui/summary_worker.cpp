/*
 * Reads the figures of every period on a thread of its own and collects them, on the object's own
 * thread, in a vector indexed by period number minus 1. The constructor puts the loaded period's
 * figures in place at once. start runs summarizePeriods over copies of the request and reader;
 * each period's result is posted back as a queued call to deliver, which fills figures_ or
 * unreadable_ and emits progressed. A last queued call records whether the run was cancelled and
 * emits finished. The atomic cancel_ flag is the only state the thread shares with this object;
 * the destructor raises it and waits.
 */
#include "budget/trends/ui/summary_worker.h"

namespace budget::ui {

SummaryWorker::SummaryWorker(trends::SummaryRequest request, trends::PeriodReader reader,
                             QObject* parent)
    : QObject(parent),
      request_(std::move(request)),
      reader_(std::move(reader)),
      figures_(request_.periodNames.size()) {
  if (request_.loaded) {
    trends::PeriodFigures loaded = *request_.loaded;
    // Period numbers are 1-based; a number outside 1 to the period count gives an index past the
    // end, and the loaded figures are then left out.
    const auto index = static_cast<std::size_t>(loaded.number - 1);
    if (index < figures_.size()) {
      loaded.name = request_.periodNames[index];
      figures_[index] = std::move(loaded);
    }
  }
}

SummaryWorker::~SummaryWorker() {
  cancel_ = true;
  if (thread_) thread_->wait();
}

void SummaryWorker::start() {
  // One run per object: thread_ stays set after its thread ends, so a second start does nothing.
  if (running_ || thread_) return;
  running_ = true;
  // The thread works on its own copies; what it finds comes back as queued
  // calls, dropped by Qt should this object be gone by then.
  thread_.reset(QThread::create([this, request = request_, reader = reader_] {
    const trends::PeriodSummary summary = trends::summarizePeriods(
        request, reader, cancel_,
        [this](const trends::PeriodFigures* figures, int done, int total) {
          std::optional<trends::PeriodFigures> copy;
          // The figures are copied into the posted call so that deliver owns its own value; a null
          // pointer stands for an unreadable period and arrives as an empty optional.
          if (figures) copy = *figures;
          QMetaObject::invokeMethod(
              this, [this, copy = std::move(copy), done, total] { deliver(copy, done, total); },
              Qt::QueuedConnection);
        });
    const bool cancelled = summary.cancelled;
    QMetaObject::invokeMethod(
        this,
        [this, cancelled] {
          running_ = false;
          cancelled_ = cancelled;
          emit finished();
        },
        Qt::QueuedConnection);
  }));
  thread_->start();
}

void SummaryWorker::cancel() { cancel_ = true; }

void SummaryWorker::deliver(std::optional<trends::PeriodFigures> figures, int number, int total) {
  // number is 1-based; a period without figures is recorded under its name from the request.
  const auto index = static_cast<std::size_t>(number - 1);
  if (figures) {
    figures_[index] = std::move(figures);
  } else {
    unreadable_.push_back({number, request_.periodNames[index]});
  }
  emit progressed(number, total);
}

}  // namespace budget::ui
