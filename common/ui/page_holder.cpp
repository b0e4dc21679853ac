/*
 * Puts off building a page until the holder is first shown. showEvent runs the stored builder
 * once, and setPage drops the builder and places the page in a layout without margins.
 */
#include "common/ui/page_holder.h"

#include <QVBoxLayout>
#include <utility>

namespace common::ui {

PageHolder::PageHolder(std::function<void()> buildPage, QWidget* parent)
    : QWidget(parent), buildPage_(std::move(buildPage)) {
  (new QVBoxLayout(this))->setContentsMargins(0, 0, 0, 0);
}

void PageHolder::setPage(QWidget* page) {
  buildPage_ = nullptr;
  layout()->addWidget(page);
  page->show();
}

void PageHolder::showEvent(QShowEvent* event) {
  // std::exchange clears the builder before it runs, so a show event raised while the page is
  // being built, or any later one, cannot run it again.
  if (buildPage_) std::exchange(buildPage_, nullptr)();
  QWidget::showEvent(event);
}

}  // namespace common::ui
