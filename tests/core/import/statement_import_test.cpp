// The whole import command with scripted dialogs: a file read, shown,
// imported and reported with its balances; an unreadable file named with
// its line and nothing imported; and the CSV profile kept per account and
// used for the next file of the same columns, before the built-in ones.

#include <gtest/gtest.h>

#include <fstream>

#include "budget/import/statement_import.h"
#include "tests/core/ledgers/ledger_fixture.h"
#include "tests/support/temp_dir.h"

namespace ledger_testing {
namespace {

// Tests `StatementImport::run` end to end, with `ScriptedImport` answering every dialog. The
// scripted chooser returns a set file, or nothing to cancel. The preview runs a scripted callback,
// and every info text is recorded in UTF-8. The fixture points the session at a temporary folder,
// selects period 1 (March 2026) and gives the importer an ini file and a profile folder. This lets
// a profile saved for one account and built-in profile files both be found on later runs. A run
// chooses a file, reads it, shows the preview and imports on confirmation. Each successful run
// records "ledgersChanged" followed by the report text.
class ScriptedImport : public ImportInteraction {
 public:
  std::optional<std::filesystem::path> file;
  std::filesystem::path chooserFolder;
  // What the user does in the preview; imports when it returns true.
  std::function<bool(ImportPreview&, const PreviewReread&)> preview =
      [](ImportPreview&, const PreviewReread&) { return true; };
  // The copy is taken after the callback, so it records what the preview held after any reread the
  // script made.
  std::vector<ImportPreview> shown;
  std::vector<std::string> messages;  // UTF-8

  std::optional<std::filesystem::path> chooseStatementFile(const std::filesystem::path& folder) override {
    // The folder is recorded so tests can check where each chooser starts.
    chooserFolder = folder;
    return file;
  }
  bool showPreview(ImportPreview& shownPreview, const PreviewReread& reread) override {
    const bool confirmed = preview(shownPreview, reread);
    shown.push_back(shownPreview);
    return confirmed;
  }
  void ledgersChanged() override { messages.push_back("(grids rebuilt)"); }
  void showInfo(std::string_view text, std::string_view) override {
    // Texts arrive in the program's code page and are converted so tests compare them as UTF-8.
    messages.push_back(common::cp1250ToUtf8(text));
  }
  // Any yes/no question is answered no.
  bool askYesNo(std::string_view, std::string_view) override { return false; }
};

class StatementImportFlow : public LedgerFixture {
 protected:
  StatementImportFlow() {
    session.db().periodEntry(1).dates = "01-03-2026brak";
    session.currentPeriod = 1;
    session.path.dir = dir.dir();
    std::filesystem::create_directory(dir.path() / "profile");
    // The profile folder must exist before `useProfiles`; the built-in profile test writes files
    // into it.
    importer.useProfiles(dir.path() / "grosiwo.ini", dir.path() / "profile");
  }

  std::filesystem::path write(const std::string& name, const std::string& utf8) {
    const auto file = dir.path() / name;
    // File contents go through `common::cp`, so the files hold code-page bytes as a bank's file
    // would.
    std::ofstream(file, std::ios::binary) << common::cp(utf8);
    return file;
  }

  testing_support::TempDir dir;
  ScriptedImport dialogs;
  // It is declared after `dir` and `dialogs`, so both exist when it is constructed. The
  // constructor body then sets the session fields and profile paths before any test runs.
  StatementImport importer{session, editor, fixed.formats, dialogs};
};

TEST_F(StatementImportFlow, ImportsTheConfirmedRowsAndComparesTheBalances) {
  dialogs.file = write("marzec.csv",
                       "Data;Kwota;Opis\n02-03-2026;-12,00;Bilet\n03-03-2026;5,00;Zwrot\n"
                       "Saldo końcowe;-10,00;\n");
  EXPECT_TRUE(importer.run(LedgerKind::Ror1));
  // The first chooser opens in the session's folder.
  EXPECT_EQ(dialogs.chooserFolder, dir.path() / "");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].rows.size(), 2u);
  EXPECT_EQ(ledger(LedgerKind::Ror1).count(), 2);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0], "(grids rebuilt)");
  // The ledger gets -12 + 5 = -7 against the file's closing -10, so the report adds the warning
  // that the balances differ.
  EXPECT_EQ(dialogs.messages[1],
            "Zaimportowano operacji: 2 do ROR 1.\nSaldo końcowe według wyciągu: -10,00\n"
            "Saldo rachunku w programie: -7,00\n"
            "Salda się różnią: sprawdź, czy wszystkie operacje są w bazie.");
  // The next chooser starts where this file was.
  dialogs.file.reset();
  // A cancelled chooser imports nothing and returns false, but only after the chooser has been
  // shown, so its folder is checked below.
  EXPECT_FALSE(importer.run(LedgerKind::Ror1));
  // The chooser now opens in the folder of the last file read.
  EXPECT_EQ(dialogs.chooserFolder, dir.path());
}

TEST_F(StatementImportFlow, AnUnreadableFileIsNamedWithItsLineAndNothingIsImported) {
  dialogs.file = write("zly.csv", "Data;Kwota;Opis\n02-03-2026;-12,00;Bilet\n03-03-2026;5,0,0;X\n");
  EXPECT_FALSE(importer.run(LedgerKind::Ror2));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(ledger(LedgerKind::Ror2).count(), 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0],
            "Nie można odczytać wyciągu z pliku zly.csv, wiersz 3: nieprawidłowa kwota \"5,0,0\". "
            "Nic nie zaimportowano.");
  EXPECT_FALSE(session.periodModified);
}

TEST_F(StatementImportFlow, TheAccountKeepsItsCorrectedProfileForTheNextFile) {
  const char* const columns = "Data;Kwota;Notatka;Tytuł\n";
  dialogs.file = write("a.csv", std::string(columns) + "02-03-2026;-12,00;moja;Bilet miesięczny\n");
  // The user takes the title from the fourth column instead of the third.
  dialogs.preview = [](ImportPreview& preview, const PreviewReread& reread) {
    StatementOptions corrected = preview.options;
    corrected.layout.description = {3};
    EXPECT_FALSE(reread(preview, corrected));
    return true;
  };
  ASSERT_TRUE(importer.run(LedgerKind::Ror3));
  // The corrected layout, not the detected one, was used for the imported row.
  EXPECT_EQ(utf8(ledger(LedgerKind::Ror3).row(0).description), "Bilet miesięczny");

  dialogs.file = write("b.csv", std::string(columns) + "04-03-2026;-3,00;inna;Kawa\n");
  dialogs.preview = [](ImportPreview&, const PreviewReread&) { return true; };
  ASSERT_TRUE(importer.run(LedgerKind::Ror3));
  // The second file has the same header, so the corrected layout saved for ROR 3 is chosen without
  // any script.
  EXPECT_EQ(utf8(dialogs.shown.back().profileName), "własny (ROR 3)");
  EXPECT_EQ(ledger(LedgerKind::Ror3).row(1).description, "Kawa");
  // Another account has no profile of its own: the file is detected afresh.
  ASSERT_TRUE(importer.run(LedgerKind::Ror1));
  EXPECT_EQ(utf8(dialogs.shown.back().profileName), "rozpoznany");
}

TEST_F(StatementImportFlow, ABuiltInProfileReadsTheColumnsItIsMadeFor) {
  // This profile's column numbers count from 1: data=2 takes the second column, the operation
  // date, rather than the booking date. Its header names are written without diacritics and in
  // capitals but still match the file's header.
  std::ofstream(dir.path() / "profile" / "p.ini")
      << "[PROFIL]\nnazwa=dwie daty\nkolumny=DATA KSIEGOWANIA|DATA OPERACJI|KWOTA|OPIS\n"
         "data=2\nkwota=3\nopis=4\n";
  // This profile's columns do not fit the file, and the import still proceeds.
  std::ofstream(dir.path() / "profile" / "zly.ini") << "[PROFIL]\nkolumny=A|B\ndata=7\n";
  dialogs.file = write("c.csv",
                       "Data księgowania;Data operacji;Kwota;Opis\n"
                       "03-03-2026;01-03-2026;-1,00;x\n");
  ASSERT_TRUE(importer.run(LedgerKind::Ror1));
  EXPECT_EQ(dialogs.shown[0].profileName, "dwie daty");
  EXPECT_EQ(ledger(LedgerKind::Ror1).row(0).date, "01-03-2026");
}

}  // namespace
}  // namespace ledger_testing
