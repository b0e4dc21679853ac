#pragma once
// Runs the cross-period summary on a thread of its own and hands each
// period's figures to the user-interface thread as they come. The thread
// reads only period files and what the request copied: the session's
// ledgers stay the user-interface thread's alone.

#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>

#include "budget/trends/period_summary.h"
#include "budget/trends/trend_table.h"

namespace budget::ui {

class SummaryWorker : public QObject {
  Q_OBJECT

 public:
  // The loaded period's figures (in the request) are known at once.
  SummaryWorker(trends::SummaryRequest request, trends::PeriodReader reader,
                QObject* parent = nullptr);
  // Cancels the summary and waits for its thread.
  ~SummaryWorker() override;

  void start();
  void cancel();
  bool running() const { return running_; }

  // What is known so far, by period number - 1.
  const trends::FiguresByPeriod& figures() const { return figures_; }
  const std::vector<trends::UnreadablePeriod>& unreadable() const { return unreadable_; }
  bool cancelled() const { return cancelled_; }

 signals:
  void progressed(int done, int total);
  void finished();

 private:
  void deliver(std::optional<trends::PeriodFigures> figures, int number, int total);

  trends::SummaryRequest request_;
  trends::PeriodReader reader_;
  std::atomic<bool> cancel_{false};
  std::unique_ptr<QThread> thread_;
  trends::FiguresByPeriod figures_;
  std::vector<trends::UnreadablePeriod> unreadable_;
  bool running_ = false;
  bool cancelled_ = false;
};

}  // namespace budget::ui
