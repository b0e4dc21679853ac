/*
 * Checks how openManual handles the manual "dokumentacja/instrukcja.pdf" under an install folder.
 * It is given that folder, a viewer callback and a message sink. The test records every path
 * handed to the viewer and every message shown. A parameterised table covers three cases: the
 * viewer opens the manual, the file is absent, or the viewer refuses it. Each message must be
 * titled "Pomoc", open with the case's text and end with a line holding the full manual path. A
 * separate test shows that a folder standing at the manual's path is treated like a missing file.
 */
#include "budget/mainwin/manual_help.h"

#include <gtest/gtest.h>

#include "common/atomic_file.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_dir.h"

namespace {

using budget::openManual;
namespace fs = std::filesystem;

// One row of the table; the name also becomes the test's suffix through the generator at the end
// of the instantiation.
struct ManualCase {
  const char* name;
  bool manualPresent;
  bool viewerOpensIt;
  // True means the viewer must be called exactly once, with the manual path; false means it must
  // never be called.
  bool viewerAsked;
  const char* messageStart;  // empty: no message
};

// GoogleTest prints a failing parameter through this, so only the case name appears instead of the
// struct's raw bytes.
void PrintTo(const ManualCase& c, std::ostream* out) { *out << c.name; }

class OpenManual : public testing::TestWithParam<ManualCase> {};

TEST_P(OpenManual, TellsWhereTheFileIsWhenItCannotBeShown) {
  const ManualCase& c = GetParam();
  testing_support::TempDir dir;
  // The expected path line is built from this same path, so the message must carry the space and
  // the non-ASCII letter unchanged.
  const fs::path installDir = dir.path() / "grosiwo ż";  // a path as users name folders
  // Without the file, the "dokumentacja" folder is not created either.
  if (c.manualPresent) {
    fs::create_directories(installDir / "dokumentacja");
    common::writeFileAtomically((installDir / "dokumentacja" / "instrukcja.pdf").string(), "%PDF");
  }
  testing_support::ScriptedMessages messages;
  std::vector<fs::path> asked;
  // The viewer records the path it was offered and answers with the case's flag, so "NoViewer"
  // sees the manual offered and then refused.
  openManual(
      installDir,
      [&](const fs::path& manual) {
        asked.push_back(manual);
        return c.viewerOpensIt;
      },
      messages);

  const fs::path manual = installDir / "dokumentacja" / "instrukcja.pdf";
  EXPECT_EQ(asked, c.viewerAsked ? std::vector<fs::path>{manual} : std::vector<fs::path>{});
  // An empty messageStart, as in "ShownByTheViewer", means success must be silent.
  if (std::string(c.messageStart).empty()) {
    EXPECT_TRUE(messages.shown().empty());
    return;
  }
  ASSERT_EQ(messages.shown().size(), 1u);
  const auto& shown = messages.shown()[0];
  EXPECT_EQ(shown.title, "Pomoc");
  // rfind with position 0 only matches at the start, so this checks that the text begins with
  // messageStart.
  EXPECT_EQ(shown.text.rfind(c.messageStart, 0), 0u) << shown.text;
  // The path stands on a line of its own, whole, as the user types it elsewhere.
  const std::string pathLine = "Instrukcja: " + manual.string();
  // Together with the ends_with check, this makes the path the text's last line, starting right
  // after a newline.
  EXPECT_NE(shown.text.find("\n" + pathLine), std::string::npos) << shown.text;
  EXPECT_TRUE(shown.text.ends_with(pathLine)) << shown.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenManual,
    testing::Values(ManualCase{"ShownByTheViewer", true, true, true, ""},
                    ManualCase{"Missing", false, true, false,
                               "Nie znaleziono instrukcji obsługi."},
                    ManualCase{"NoViewer", true, false, true,
                               "Nie udało się otworzyć instrukcji obsługi"}),
    [](const auto& info) { return std::string(info.param.name); });

// A directory named "instrukcja.pdf" stands where the file should be.
TEST(OpenManual, AFolderInPlaceOfTheFileCountsAsMissing) {
  testing_support::TempDir dir;
  fs::create_directories(dir.path() / "dokumentacja" / "instrukcja.pdf");
  testing_support::ScriptedMessages messages;
  bool asked = false;
  // The assignment's value, true, is also what the viewer returns.
  openManual(dir.path(), [&](const fs::path&) { return asked = true; }, messages);
  EXPECT_FALSE(asked);
  // Only the count of messages is checked here, not their wording.
  ASSERT_EQ(messages.texts().size(), 1u);
}

}  // namespace
