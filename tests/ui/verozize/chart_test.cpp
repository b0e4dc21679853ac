// The meter chart's pixels at the computed coordinates, in both modes.

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "verozize/ui/uwykres.h"

namespace {

using verozize::ChartData;
using verozize::ChartMode;

QImage draw(const ChartData& chart) {
  QImage image(verozize::ChartGeometry::kWidth, verozize::ChartGeometry::kHeight,
               QImage::Format_RGB32);
  image.fill(Qt::green);
  QPainter painter(&image);
  verozize::ui::drawMeterChart(painter, chart, verozize::chartGeometry(chart, ','));
  return image;
}

const QColor kBackground(207, 207, 223);

class MeterChartTest : public QObject {
  Q_OBJECT

 private slots:
  void consumptionBars() {
    // Points at x 5, 53, 100; values 10, 16, 13 land at y 306, 5, 156.
    const QImage image = draw({ChartMode::ROZNICE, {{"a", 10}, {"b", 16}, {"c", 13}}});
    QCOMPARE(image.pixelColor(300, 200), kBackground);
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(image.pixelColor(569, 312), QColor(Qt::black));
    QCOMPARE(image.pixelColor(300, 156), QColor(Qt::white));  // the grid line of point 3
    // The bar of point 2 from y 6 down to the baseline 305, outlined in black.
    QCOMPARE(image.pixelColor(58, 200), QColor(85, 0, 0));
    QCOMPARE(image.pixelColor(43, 200), QColor(Qt::black));
    QCOMPARE(image.pixelColor(58, 304), QColor(Qt::black));
    QCOMPARE(image.pixelColor(58, 308), kBackground);
    // The red line through the points, and no squares in this mode.
    QCOMPARE(image.pixelColor(100, 156), QColor(Qt::red));
    QCOMPARE(image.pixelColor(3, 55), QColor(Qt::black));  // a tick on the value axis
  }

  void risingStateSquaresAndLines() {
    const QImage image = draw({ChartMode::ROSNACO, {{"a", 10}, {"b", 16}, {"c", 13}}});
    QCOMPARE(image.pixelColor(300, 200), kBackground);
    QCOMPARE(image.pixelColor(100, 250), QColor(Qt::white));  // vertical line at point 3
    QCOMPARE(image.pixelColor(100, 156), QColor(Qt::red));    // its square's centre
    QCOMPARE(image.pixelColor(103, 159), QColor(Qt::red));    // its square's corner
    QCOMPARE(image.pixelColor(104, 160), kBackground);
    QCOMPARE(image.pixelColor(77, 80), QColor(Qt::black));    // the black line between 2 and 3
    QCOMPARE(image.pixelColor(58, 200), kBackground);         // no bars
  }

  void equalValuesDrawAFlatLineInTheMiddle() {
    const QImage image = draw({ChartMode::ROZNICE, {{"a", 4}, {"b", 4}}});
    QCOMPARE(image.pixelColor(30, 156), QColor(Qt::red));
    QCOMPARE(image.pixelColor(30, 100), kBackground);
  }
};

}  // namespace

QTEST_MAIN(MeterChartTest)
#include "chart_test.moc"
