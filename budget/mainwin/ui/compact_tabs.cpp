#include "budget/mainwin/ui/compact_tabs.h"

#include <QApplication>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>

namespace budget::ui {
namespace {

// The horizontal room around a tab's caption; the style's own is about
// twice as wide.
constexpr int kTabCaptionMargin = 10;
// The tab row's font never goes below this share of the user's font.
constexpr double kSmallestFontShare = 0.85;

class CompactTabStyle : public QProxyStyle {
 public:
  explicit CompactTabStyle(QObject* owner) : QProxyStyle(QApplication::style()->name()) {
    setParent(owner);
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_TabBarTabHSpace) return kTabCaptionMargin;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

void makeTabsCompact(QTabWidget* notebook, int width) {
  QTabBar* bar = notebook->tabBar();
  bar->setStyle(new CompactTabStyle(bar));
  QFont font = bar->font();
  const double userSize = font.pointSizeF();
  while (bar->sizeHint().width() > width && font.pointSizeF() > userSize * kSmallestFontShare) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
    bar->setFont(font);
  }
}

}  // namespace budget::ui
