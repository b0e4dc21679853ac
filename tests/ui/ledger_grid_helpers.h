#pragma once
// What the ledger-grid tests share: a row built from its four values and a
// cell's text and alignment as the grid's model gives them.

#include <QAbstractItemModel>
#include <QString>
#include <cstdint>

#include "budget/data/ledger.h"
#include "common/cp1250.h"

namespace ledger_grid_testing {

inline budget::LedgerEntry row(const char* date, double amount, std::uint8_t code,
                               const char* description) {
  return {budget::DateText(date), amount, code, budget::Description(common::cp(description))};
}

inline QString cell(const QAbstractItemModel* model, int r, int c, int role = Qt::DisplayRole) {
  return model->data(model->index(r, c), role).toString();
}

inline Qt::Alignment alignment(const QAbstractItemModel* model, int r, int c) {
  return model->data(model->index(r, c), Qt::TextAlignmentRole).value<Qt::Alignment>();
}

}  // namespace ledger_grid_testing
