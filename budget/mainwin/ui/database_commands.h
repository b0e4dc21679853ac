#pragma once
// The commands on the open database's own settings: "Opcje bazy danych", the
// group names with their import and export, the description dictionary and
// the copy of planned expenses to another period. Tmain wires its menus and
// buttons to them; the dialogs are made at their first use and kept, so
// their fields persist between showings.

#include <QObject>
#include <functional>
#include <memory>

#include "budget/data/main_view.h"
#include "budget/data/session.h"
#include "common/formats.h"
#include "common/messages.h"

class QWidget;

namespace budget {
class DatabaseLifecycle;
}

namespace budget::ui {

class QtOptionsInteraction;
class TopisEdycja;

class DatabaseCommands : public QObject {
  Q_OBJECT

 public:
  DatabaseCommands(Session& session, const common::Formats& formats,
                   common::MessageDialogs& messages, DatabaseLifecycle& lifecycle, MainView& view,
                   std::function<void()> openHelp, QWidget* window);
  ~DatabaseCommands() override;

  // The options dialogs, also used for the options of a new database.
  QtOptionsInteraction& optionsInteraction();

  void openDatabaseOptions();
  void editGroupNames();
  void importGroups();
  void exportGroups();
  void editDictionary();
  // "Kopiuj do ...": the rows chosen go to another period, both saved in one
  // step; a failure is shown and the grids show the rows put back.
  void copyPlannedExpenses();

 private:
  TopisEdycja& dictionaryEditor();

  Session& session_;
  const common::Formats& formats_;
  common::MessageDialogs& messages_;
  DatabaseLifecycle& lifecycle_;
  MainView& view_;
  std::function<void()> openHelp_;
  QWidget* window_;
  std::unique_ptr<QtOptionsInteraction> options_;
  TopisEdycja* opisEdycja_ = nullptr;
};

}  // namespace budget::ui
