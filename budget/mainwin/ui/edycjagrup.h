#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "budget/mainwin/group_editing.h"

class QTableWidget;

namespace budget::ui {

// The expense-group editor: the 60 user groups in a two-column grid whose
// names are edited in place.
class Tedycjagrup : public QDialog {
  Q_OBJECT

 public:
  explicit Tedycjagrup(std::function<void()> openHelp, QWidget* parent = nullptr);

  // Shows the names of the editor; the edited names for "&OK", nothing for
  // "Anuluj" or Esc. "Domyślne" acts on the editor at once.
  std::optional<GroupEditorRows> edit(GroupEditing& editing);

 private:
  void fill(const GroupEditorRows& rows);
  GroupEditorRows rows() const;
  void restoreDefaults();

  QTableWidget* grid_;
  GroupEditing* editing_ = nullptr;
};

}  // namespace budget::ui
