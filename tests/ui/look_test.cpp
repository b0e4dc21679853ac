// How the windows are drawn on the desktop: colours taken from a light and a
// dark palette, negative values in a warning colour that reads on both, and
// no caption or field text cut off when the desktop scales by one and a half
// (this executable runs with QT_SCALE_FACTOR=1.5).

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTableView>
#include <QTextDocument>
#include <QtTest>
#include <memory>

#include "budget/analysis/ui/analysis_grid.h"
#include "budget/analysis/ui/budget_status_tab.h"
#include "budget/analysis/ui/group_analysis_tab.h"
#include "budget/analysis/ui/range_dialogs.h"
#include "budget/charts/chart_options.h"
#include "budget/charts/ui/chart_canvas.h"
#include "budget/charts/ui/expense_donut.h"
#include "budget/charts/ui/wykrespaint.h"
#include "budget/data/session.h"
#include "budget/ledgers/ui/entry_dialog.h"
#include "budget/ledgers/ui/ledger_model.h"
#include "budget/ledgers/ui/ledger_page.h"
#include "budget/mainwin/ui/about.h"
#include "budget/mainwin/ui/main_menu_tab.h"
#include "budget/notebook/shopping_list.h"
#include "budget/notebook/ui/listazakupow.h"
#include "budget/notebook/ui/showlistazakupow.h"
#include "common/cp1250.h"
#include "common/ui/desktop_palette.h"
#include "common/ui/dialog_band.h"
#include "common/ui/palette_roles.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/ledger_rows.h"
#include "tests/support/scripted_messages.h"

using namespace budget;

namespace {

// The colour of a cell's text: of the pixels unlike the background, the one
// that stands out from it most. The cell is in the widget's coordinates, the
// image in the screen's pixels.
QColor textColourIn(const QImage& image, const QRect& cell, const QColor& background) {
  QColor best = background;
  double bestContrast = 1.0;
  const double ratio = image.devicePixelRatio();
  const QRect pixels(QPoint(int(cell.left() * ratio), int(cell.top() * ratio)),
                     QPoint(int(cell.right() * ratio), int(cell.bottom() * ratio)));
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      const double contrast = common::ui::contrastRatio(pixel, background);
      if (contrast > bestContrast) {
        bestContrast = contrast;
        best = pixel;
      }
    }
  }
  return best;
}

bool reddish(const QColor& c) { return c.red() > c.green() + 40 && c.red() > c.blue() + 40; }

// Every caption, field text and button of `root` that the widget cannot
// show whole, by name and text.
QStringList clippedTexts(const QWidget* root) {
  QStringList clipped;
  const auto report = [&](const QWidget* w, const QString& text) {
    clipped << QStringLiteral("%1 \"%2\" (%3 px)").arg(w->metaObject()->className(), text).arg(w->width());
  };
  for (const QWidget* w : root->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(root) || w->width() <= 0) continue;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      if (label->text().isEmpty() || label->wordWrap()) continue;
      if (label->fontMetrics().size(Qt::TextShowMnemonic, label->text()).width() >
          label->contentsRect().width() - 2 * label->margin())
        report(w, label->text());
    } else if (const auto* field = qobject_cast<const QLineEdit*>(w)) {
      if (field->fontMetrics().horizontalAdvance(field->text()) + 8 > field->width())
        report(w, field->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
      if (!button->text().isEmpty() && button->sizeHint().width() > button->width())
        report(w, button->text());
    } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) {
      const int lines = memo->document()->lineCount();
      if (lines * memo->fontMetrics().lineSpacing() > memo->viewport()->height())
        report(w, memo->toPlainText());
    } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
      if (box->fontMetrics().horizontalAdvance(box->title()) + 12 > box->width())
        report(w, box->title());
    }
  }
  return clipped;
}

}  // namespace

class LookTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  }

  void init() {
    session_ = std::make_unique<Session>();
    BudgetDatabase& db = session_->db();
    resetGroupNames(db.groupNames);
    db.ownerName = common::cp("Wiesława Brzęczyszczykiewicz-Konstantynopolitańska");
    db.otherData = common::cp("ul. Długa 15 m. 27\r\n00-950 Warszawa\r\ntel. 22 123 45 67");
    db.periodCount = 1;
    db.periodEntry(1).name = "Rok 2011";
    db.periodEntry(1).dates = "01-01-2011brak";
    session_->currentPeriod = 1;
    session_->databaseOpen = true;
    add(LedgerKind::Przychod, "01-03-2011", 100.0);
    add(LedgerKind::Rozchod, "15-03-2011", 250.0, 1);
  }

  void desktopDarkPreference() {
    struct Case {
      const char* theme;
      const char* settings;
      bool dark;
    };
    const Case cases[] = {
        {"Adwaita:dark", "", true},
        {"Arc-Dark", "", true},
        {"Adwaita", "[Settings]\ngtk-application-prefer-dark-theme=1\n", false},
        {"", "[Settings]\ngtk-application-prefer-dark-theme = true\n", true},
        {"", "[Settings]\ngtk-application-prefer-dark-theme=0\n", false},
        {"", "[Settings]\ngtk-theme-name=Adwaita-dark\n", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
      QVERIFY2(common::ui::desktopPrefersDark(c.theme, c.settings) == c.dark, c.theme);
    }
  }

  void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

  void negativeValuesReadInBothPalettes_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    QTest::newRow("dark") << common::ui::darkPalette();
  }

  // "C. Saldo konta" is -150,00: drawn in red that stands out 4.5 times
  // from the grid's background, and 3 times from the highlight when
  // selected, while the other values keep the palette's text colour.
  void negativeValuesReadInBothPalettes() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    ui::BudgetStatusTab tab(*session_, fixed_.formats, messages_);
    tab.resize(760, 520);
    tab.show();
    tab.recompute();
    ui::AnalysisGrid* grid = tab.grid();
    const auto cellRect = [&](int row, int column) {
      return grid->visualRect(grid->model()->index(row, column));
    };
    const QColor base = palette.color(QPalette::Base);
    QImage image = grid->viewport()->grab().toImage();
    const QColor negative = textColourIn(image, cellRect(2, 1), base);
    QVERIFY(reddish(negative));
    QVERIFY2(common::ui::contrastRatio(negative, base) >= 4.5, qPrintable(negative.name()));
    const QColor positive = textColourIn(image, cellRect(1, 1), base);  // row 0 starts selected
    QVERIFY(!reddish(positive));
    QVERIFY2(common::ui::contrastRatio(positive, base) >= 4.5, qPrintable(positive.name() + base.name()));
    // The grid's own background, left of a right-aligned value.
    const QPoint blank = cellRect(5, 1).topLeft() + QPoint(4, cellRect(5, 1).height() / 2);
    QCOMPARE(image.pixelColor(blank * image.devicePixelRatio()), base);

    grid->selectRow(2);
    image = grid->viewport()->grab().toImage();
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor selected = textColourIn(image, cellRect(2, 1), highlight);
    QVERIFY(reddish(selected));
    QVERIFY2(common::ui::contrastRatio(selected, highlight) >= 3.0, qPrintable(selected.name()));
    QVERIFY(!reddish(textColourIn(image, cellRect(2, 0), highlight)));
  }

  void headersAndBandsFollowThePalette_data() { negativeValuesReadInBothPalettes_data(); }

  void headersAndBandsFollowThePalette() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    ui::BudgetStatusTab tab(*session_, fixed_.formats, messages_);
    tab.resize(760, 520);
    tab.show();
    QHeaderView* header = tab.grid()->horizontalHeader();
    const QImage titles = header->grab().toImage();
    QCOMPARE(titles.pixelColor(4, 4), palette.color(QPalette::Button));

    std::unique_ptr<QLabel> band(common::ui::dialogBand(QStringLiteral("Nagłówek")));
    band->resize(300, 40);
    const QImage bandImage = band->grab().toImage();
    QCOMPARE(bandImage.pixelColor(290, 2), palette.color(QPalette::Highlight));
    QVERIFY(common::ui::contrastRatio(palette.color(QPalette::HighlightedText),
                                      palette.color(QPalette::Highlight)) >= 3.0);
  }

  void chartLinesReadInBothPalettes_data() { negativeValuesReadInBothPalettes_data(); }

  // Every colour of the chart's lists, the income's default blue among
  // them, is drawn so that it stands out 3 times from the chart's background
  // and keeps its hue; on the chart itself the income line is such a blue.
  void chartLinesReadInBothPalettes() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    const QColor base = palette.color(QPalette::Base);
    const auto strongest = [](const QColor& c) {
      if (c.red() > std::max(c.green(), c.blue())) return 'r';
      if (c.green() > std::max(c.red(), c.blue())) return 'g';
      if (c.blue() > std::max(c.red(), c.green())) return 'b';
      return '-';
    };
    for (int item = 0; item < kColourListSize; ++item) {
      const QColor chosen = ui::toQColor(seriesColour(ChartSeries::Income, item));
      const QColor drawn = common::ui::readableColourOn(chosen, base);
      QVERIFY2(common::ui::contrastRatio(drawn, base) >= 3.0, qPrintable(drawn.name()));
      if (strongest(chosen) != '-') QCOMPARE(strongest(drawn), strongest(chosen));
    }

    add(LedgerKind::Przychod, "10-04-2011", 500.0);
    ui::TimeChartRequest request;
    request.span = {"01-04-2011", "31-04-2011"};
    request.ticked = {false, true, false};
    for (std::size_t s = 0; s < request.colours.size(); ++s) {
      request.colours[s] = seriesColour(static_cast<ChartSeries>(s), 0);  // "(Domyślny)"
    }
    request.grid = false;
    ui::Twykrespaint window(',');
    window.prepare(session_->period(), request);
    window.canvas()->resize(ui::kCanvasWidth, ui::kCanvasHeight);
    const QImage image = window.canvas()->grab().toImage();
    // The line's own colour is its bluest pixel; its edges blend with
    // what lies under them.
    QColor line = base;
    const auto blueness = [](const QColor& c) { return c.blue() - std::max(c.red(), c.green()); };
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (blueness(c) > blueness(line)) line = c;
      }
    }
    QVERIFY2(blueness(line) > 100, qPrintable(line.name()));
    QVERIFY2(common::ui::contrastRatio(line, base) >= 3.0, qPrintable(line.name()));
  }

  void notesBesideTheFieldsReadInBothPalettes_data() { negativeValuesReadInBothPalettes_data(); }

  // The note on the debt dialog is quieter than its labels, yet reads 4.5
  // times against the dialog's background in either palette.
  void notesBesideTheFieldsReadInBothPalettes() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    ui::Tedycjadlugi dialog(fixed_.formats, nullptr);
    auto* note = dialog.findChild<QLabel*>(QStringLiteral("objasnienie"));
    QVERIFY(note);
    dialog.show();
    const QColor window = palette.color(QPalette::Window);
    const QColor drawn = textColourIn(note->grab().toImage(), note->rect(), window);
    QVERIFY2(common::ui::contrastRatio(drawn, window) >= 4.5, qPrintable(drawn.name()));
    QVERIFY(common::ui::contrastRatio(drawn, window) <
            common::ui::contrastRatio(palette.color(QPalette::WindowText), window));
  }

  // On a dark window the outline of an unticked check box or radio button
  // stands out from the window 3 times, so the choices are seen at all.
  void indicatorsAreSeenOnTheDarkWindow() {
    std::unique_ptr<QStyle> style(common::ui::createDarkStyle());
    const QPalette palette = common::ui::darkPalette();
    const QColor window = palette.color(QPalette::Window);
    QRadioButton radio(QStringLiteral("Rosnąco"));
    QCheckBox check(QStringLiteral("Pytać o usuwanie danych"));
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{&radio, &check}) {
      button->setStyle(style.get());
      button->setPalette(palette);
      button->resize(button->sizeHint());
      const QImage image = button->grab().toImage();
      QStyleOptionButton option;
      option.initFrom(button);
      const bool isRadio = button == &radio;
      const QRect indicator = style->subElementRect(
          isRadio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
      const QColor outline = textColourIn(image, indicator, window);
      QVERIFY2(common::ui::contrastRatio(outline, window) >= 3.0,
               qPrintable(button->text() + ": " + outline.name()));
    }
  }

  void shoppingListsReadInBothPalettes_data() { negativeValuesReadInBothPalettes_data(); }

  // The shopping list's editor and its viewer draw their items on the
  // palette's colours, so the items read 4.5 times against their background.
  void shoppingListsReadInBothPalettes() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    ShoppingList list;
    list.items[0] = "chleb";
    ui::Tlistazakupow editor(list, messages_);
    ui::Tshowlistazakupow viewer;
    editor.show();
    viewer.showList(list);
    for (QTableView* grid : {editor.grid(), viewer.grid()}) {
      const QImage image = grid->viewport()->grab().toImage();
      const QRect item = grid->visualRect(grid->model()->index(0, grid->model()->columnCount() - 1));
      const QColor background = image.pixelColor((item.bottomRight() - QPoint(2, 2)) *
                                                 image.devicePixelRatio());
      const QColor text = textColourIn(image, item, background);
      QVERIFY2(common::ui::contrastRatio(text, background) >= 4.5,
               qPrintable(grid->window()->objectName() + ": " + text.name() + " on " +
                          background.name()));
    }
  }

  void nothingIsClipped_data() {
    QTest::addColumn<double>("fontGrowth");
    QTest::newRow("150 %") << 1.0;
    QTest::newRow("150 % with the desktop's larger font") << 1.5;
  }

  // The main windows and dialogs laid out at their own size: no caption,
  // field text or button text wider than its widget, no memo line hidden.
  void nothingIsClipped() {
    QFETCH(double, fontGrowth);
    QVERIFY(qFuzzyCompare(qApp->devicePixelRatio(), 1.5));
    const QFont usual = QApplication::font();
    QFont larger = usual;
    larger.setPointSizeF(usual.pointSizeF() * fontGrowth);
    QApplication::setFont(larger);

    std::vector<std::unique_ptr<QWidget>> windows;
    auto mainMenu = std::make_unique<ui::MainMenuTab>(*session_, ',');
    mainMenu->showDatabaseData();
    windows.push_back(std::move(mainMenu));
    auto status = std::make_unique<ui::BudgetStatusTab>(*session_, fixed_.formats, messages_);
    status->recompute();  // fills in the owner's long name
    windows.push_back(std::move(status));
    windows.push_back(std::make_unique<ui::BalanceTab>(*session_, fixed_.formats));
    windows.push_back(std::make_unique<ui::ForecastTab>(*session_, fixed_.formats));
    windows.push_back(std::make_unique<ui::Tbokresd>(fixed_.formats));
    windows.push_back(std::make_unique<ui::Tedycjarozchod>(fixed_.formats, nullptr));
    ui::LedgerModel expenses(*session_, fixed_.formats, LedgerKind::Rozchod);
    windows.push_back(std::make_unique<ui::LedgerPage>(&expenses));
    ui::LedgerModel planned(*session_, fixed_.formats, LedgerKind::Planowanie);
    windows.push_back(std::make_unique<ui::LedgerPage>(&planned));
    for (const auto& window : windows) {
      window->resize(window->sizeHint().expandedTo(QSize(790, 520)));
      window->show();
      QApplication::processEvents();
      const QStringList clipped = clippedTexts(window.get());
      QVERIFY2(clipped.isEmpty(),
               qPrintable(window->objectName() + ": " + clipped.join(QStringLiteral("; "))));
    }
    windows.clear();
    QApplication::setFont(usual);
  }

  // Tab leaves the ledger grid for the side buttons, which show their hint
  // and are pressed with Space.
  void ledgerSideButtonsAreReachedWithTheKeyboard() {
    ui::LedgerModel expenses(*session_, fixed_.formats, LedgerKind::Rozchod);
    ui::LedgerPage page(&expenses);
    page.resize(760, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    page.grid()->setFocus();
    QTest::keyClick(page.grid(), Qt::Key_Tab);
    auto* edit = qobject_cast<QPushButton*>(QApplication::focusWidget());
    QVERIFY(edit);
    QCOMPARE(edit, page.button(ui::LedgerButton::Edit));
    QCOMPARE(edit->toolTip(), QString("Edytuje wybraną pozycję z tabeli wydatków (ENTER)"));
    QSignalSpy pressed(&page, &ui::LedgerPage::buttonClicked);
    QTest::keyClick(edit, Qt::Key_Space);
    QCOMPARE(pressed.count(), 1);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), page.button(ui::LedgerButton::Add));
  }

  // "Główne menu" shows where the period's money went; a click or Enter on
  // the chart asks for "Bilans".
  void mainMenuChartOpensTheBalance() {
    ui::MainMenuTab tab(*session_, ',');
    tab.resize(900, 700);
    tab.showDatabaseData();
    tab.show();
    ui::ExpenseDonut* chart = tab.expenseChart();
    QVERIFY(chart->isVisible());
    QCOMPARE(chart->slices().size(), std::size_t(1));
    QCOMPARE(chart->slices()[0].sum, 250.0);
    QSignalSpy opened(&tab, &ui::MainMenuTab::balanceRequested);
    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->rect().center());
    QCOMPARE(opened.count(), 1);
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Return);
    QCOMPARE(opened.count(), 2);

    session_->period().ledger(LedgerKind::Rozchod).clear();
    tab.hide();
    tab.show();  // rows changed elsewhere: the chart follows when the tab shows again
    QVERIFY(!chart->isVisible());
  }

  void mainMenuChartFindsRoom_data() {
    QTest::addColumn<QSize>("tab");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("legendUnderTheRing");
    QTest::newRow("tall: under the panel") << QSize(900, 800) << true << false;
    QTest::newRow("wide and low: beside it") << QSize(1000, 470) << true << true;
    QTest::newRow("small: the panel alone") << QSize(700, 470) << false << false;
  }

  // The chart stands under the information panel where the height allows,
  // beside it on a wide, low tab (a laptop's screen), and never over the
  // panel, the period's name or the tab's edge.
  void mainMenuChartFindsRoom() {
    QFETCH(QSize, tab);
    QFETCH(bool, shown);
    QFETCH(bool, legendUnderTheRing);
    ui::MainMenuTab menu(*session_, ',');
    menu.resize(tab);
    menu.showDatabaseData();
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    ui::ExpenseDonut* chart = menu.expenseChart();
    QCOMPARE(chart->isVisible(), shown);
    if (!shown) return;
    using Arrangement = ui::ExpenseDonut::Arrangement;
    QCOMPARE(chart->arrangement() == Arrangement::LegendUnder, legendUnderTheRing);
    QCOMPARE(chart->size(), chart->sizeHint());
    QVERIFY(menu.rect().contains(chart->geometry()));
    for (const char* name : {"info", "OkresNazwa"}) {
      auto* other = menu.findChild<QWidget*>(QString::fromLatin1(name));
      QVERIFY2(!chart->geometry().intersects(other->geometry()), name);
    }
  }

  // Every picture the program draws itself has a source of at least twice
  // the size it is shown at, so that at 150 and 200 % it is drawn down from
  // a larger picture, never blown up: the toolbar's (24 pixels) and the
  // program's icon (64 in the about box).
  void iconsStaySharpWhenScaled() {
    const QStringList toolbar = QDir(QStringLiteral(":/icons/toolbar"))
                                    .entryList({QStringLiteral("*.png")}, QDir::Files);
    QVERIFY(!toolbar.isEmpty());
    for (const QString& file : toolbar) {
      if (file.contains(QLatin1String("@2x"))) continue;
      const QIcon icon(QStringLiteral(":/icons/toolbar/") + file);
      QVERIFY2(icon.availableSizes().contains(QSize(48, 48)), qPrintable(file));
    }
    QVERIFY(ui::programIcon().availableSizes().contains(QSize(128, 128)));
  }

 private:
  void add(LedgerKind kind, const char* date, double amount, int code = 0) {
    testing_support::appendRow(session_->period(), kind, date, amount, code);
  }

  testing_support::FixedFormats fixed_;
  testing_support::ScriptedMessages messages_;
  std::unique_ptr<Session> session_;
};

QTEST_MAIN(LookTest)
#include "look_test.moc"
