/*
 * A tool-style modal dialog that shows tips from a TipTable loaded once from a file in the
 * constructor. Each showing picks a new tip in showEvent, resizes the window to fit it, centres it
 * on the primary screen and focuses OK. "Następna porada >>" picks another tip while the dialog
 * stays open. showTipWindow presets the "do not show" box, runs the dialog and returns the box's
 * state. showTipOfTheDay and showAtStartup hand this window, as a TipWindow, and the settings to
 * the tip-of-the-day routines.
 */
#include "budget/assistants/ui/porada_dnia.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "common/ui/bold_font.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

QPushButton* flatButton(const char* name, const QString& caption) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  button->setFlat(true);
  // Buttons in a QDialog are auto-default, which would make whichever button has focus react to
  // Enter. Turning that off leaves Enter to the button made default explicitly.
  button->setAutoDefault(false);
  return button;
}

// The tip on a panel in the colours of the desktop's tooltips.
QFrame* tipPanel(QLabel* tip) {
  auto* panel = new QFrame;
  panel->setFrameShape(QFrame::StyledPanel);
  // Without auto-fill the ToolTipBase background role would not be painted.
  panel->setAutoFillBackground(true);
  panel->setBackgroundRole(QPalette::ToolTipBase);
  tip->setForegroundRole(QPalette::ToolTipText);
  tip->setWordWrap(true);
  tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  tip->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(10, 8, 10, 8);
  layout->addWidget(tip);
  return panel;
}

}  // namespace

TporadaDnia::TporadaDnia(const std::filesystem::path& tipsFile, SettingsFile& settings,
                         QWidget* parent)
    : QDialog(parent, Qt::Tool), settings_(settings), porada_(new QLabel), niePokazuj_(nullptr) {
  setObjectName("TporadaDnia");
  setWindowTitle("Porada dnia");
  setModal(true);
  tips_.load(tipsFile);

  auto* picture = new QLabel;
  picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(40, 40));
  picture->setAlignment(Qt::AlignTop);
  auto* heading = new QLabel("Czy wiesz, że...");
  common::ui::makeBold(heading, heading->font().pointSize() + 3);
  porada_->setObjectName("porada");
  // This text stays in view whenever the table yields no tip, because pickNextTip only replaces it
  // when pickNext returns one.
  porada_->setText(common::ui::toQt(builtInTip()));
  // With a fixed width, word wrap lets only the height grow. Together with SetFixedSize below, the
  // window grows to fit longer tips.
  porada_->setFixedWidth(360);
  porada_->setMinimumHeight(90);

  auto* right = new QVBoxLayout;
  right->addWidget(heading);
  right->addWidget(tipPanel(porada_), 1);
  auto* top = new QHBoxLayout;
  top->addWidget(picture);
  top->addLayout(right, 1);

  niePokazuj_ = new QCheckBox("Nie pokazuj tego okna przy następnym uruchomieniu");
  niePokazuj_->setObjectName("niePokazuj");
  QPushButton* next = flatButton("SpeedButton1", "Następna porada >>");
  QPushButton* ok = flatButton("SpeedButton51", "   &OK        ");
  connect(next, &QPushButton::clicked, this, &TporadaDnia::pickNextTip);
  ok->setDefault(true);  // Enter closes the window, as Esc does
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(next);
  buttons->addStretch();
  buttons->addWidget(ok);

  auto* layout = new QVBoxLayout(this);
  // The window always takes the layout's size hint, so the user cannot resize it and each new tip
  // resizes it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(top);
  layout->addWidget(niePokazuj_);
  layout->addLayout(buttons);
  setTabOrder(niePokazuj_, next);
  setTabOrder(next, ok);
}

bool TporadaDnia::showTipWindow(bool doNotShowTicked) {
  niePokazuj_->setChecked(doNotShowTicked);
  // The result of exec() is ignored: OK and Esc both return only the checkbox state.
  exec();
  return niePokazuj_->isChecked();
}

void TporadaDnia::showTipOfTheDay() { ShowTipOfTheDay(*this, settings_); }

void TporadaDnia::showAtStartup() { showStartupTip(*this, settings_.values.config); }

void TporadaDnia::showEvent(QShowEvent* event) {
  // The tip is picked and the size adjusted before centring, because the centring uses the new
  // size.
  pickNextTip();
  adjustSize();
  // Centred on the screen, not on the main window.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  QDialog::showEvent(event);
  // The button is found by the object name set in the constructor. Focus is set after the base
  // showEvent so the dialog's own focus handling does not override it.
  findChild<QPushButton*>("SpeedButton51")->setFocus();
}

void TporadaDnia::pickNextTip() {
  if (const auto tip = tips_.pickNext()) porada_->setText(common::ui::toQt(*tip));
}

}  // namespace budget::ui
