/*
 * Builds the program's multi-size window icon from embedded resources. Also builds the fixed-size
 * about dialog showing that icon, the program's name, a clickable site link and an OK button that
 * accepts the dialog.
 */
#include "budget/mainwin/ui/about.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/dialog_band.h"

namespace budget::ui {

// From the pictures rendered from grosiwo.svg (packaging/icons): the window
// system takes the icon at every size it has when the window is created.
QIcon programIcon() {
  QIcon icon;
  // Every resource size goes into one QIcon, so Qt can pick the nearest bitmap for each place the
  // icon appears, including the 64-pixel picture in the dialog.
  for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128"}) {
    icon.addFile(QStringLiteral(":/icons/window/%1/grosiwo.png").arg(QLatin1String(size)));
  }
  return icon;
}

TFabout::TFabout(QWidget* parent) : QDialog(parent) {
  setObjectName("TFabout");
  setWindowTitle("Grosiwo Max");
  setWindowIcon(programIcon());
  auto* picture = new QLabel;
  picture->setObjectName("ikona");
  picture->setPixmap(programIcon().pixmap(64, 64));
  auto* header = common::ui::dialogBand("O programie ");
  auto* name = new QLabel("Grosiwo 6.0.6 Max");
  name->setStyleSheet("font-weight: bold; font-size: 14pt;");
  auto* link = new QLabel("<a href=\"https://grosiwo.pl\">https://grosiwo.pl</a>");
  link->setObjectName("link");
  link->setOpenExternalLinks(true);
  auto* ok = new QPushButton("&OK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(header);
  layout->addWidget(picture, 0, Qt::AlignCenter);
  layout->addWidget(name, 0, Qt::AlignCenter);
  layout->addWidget(new QLabel("Zapraszamy na:"), 0, Qt::AlignCenter);
  layout->addWidget(link, 0, Qt::AlignCenter);
  layout->addWidget(ok, 0, Qt::AlignCenter);
  // The dialog is fixed at its natural height and natural width, but never narrower than 320
  // pixels.
  setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
}

}  // namespace budget::ui
