#pragma once
// A session with an open database, the scripted dialogs and the editor.

#include <gtest/gtest.h>

#include "budget/data/session.h"
#include "budget/ledgers/ledger_editor.h"
#include "common/cp1250.h"
#include "tests/core/ledgers/scripted_ledger_interaction.h"
#include "tests/support/fixed_clock.h"

namespace ledger_testing {

class LedgerFixture : public ::testing::Test {
 protected:
  LedgerFixture() {
    resetGroupNames(session.db().groupNames);
    session.databaseOpen = true;
  }

  Ledger& ledger(LedgerKind kind) { return session.period().ledger(kind); }

  // Fills kind's ledger with n rows whose amounts are 1..n.
  void fill(LedgerKind kind, int n, std::uint8_t code = 1) {
    for (int i = 1; i <= n; ++i) {
      ledger(kind).append(
          {DateText("01-03-2011"), double(i), code, Description("r" + std::to_string(i))});
    }
  }

  static std::string utf8(std::string_view cp1250) { return common::cp1250ToUtf8(cp1250); }

  testing_support::FixedFormats fixed;  // today 15-03-2011, separators "-" and ","
  Session session;
  ScriptedLedgerInteraction ui;
  RecordingDisplay display;
  LedgerEditor editor{session, fixed.formats, ui, display};
};

}  // namespace ledger_testing
