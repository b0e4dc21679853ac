#pragma once
// The horizontal header of the program's grids: column titles on the
// palette's button colour with a line of its mid tone right and below (silver
// and grey in a light palette, dark tones in a dark one), drawn here rather
// than by a style sheet (one on each grid's header held about 60 KB and slowed its first
// show). The titles keep the program's ordinary font, whatever the grid's.

#include <QHeaderView>

namespace common::ui {

class SilverHeader : public QHeaderView {
 public:
  explicit SilverHeader(QWidget* parent);

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  QSize sectionSizeFromContents(int logicalIndex) const override;
};

}  // namespace common::ui
