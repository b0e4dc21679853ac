#pragma once
// A database of n periods written to a temporary folder: period p is named
// "okres p" and holds one expense row of amount p, so its file tells which
// period it carries.

#include <filesystem>
#include <string>

#include "budget/data/session.h"
#include "tests/core/mainwin/options_fake.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

class OptionsFixture {
 public:
  // Writes the header and n period files and loads period n.
  explicit OptionsFixture(int periods);

  budget::DatabaseOptions options(bool creating = false) {
    return budget::DatabaseOptions(session, clock.formats, ui, creating);
  }

  // The amount of the first expense row in the file of period p (1-based),
  // which names the period the file came from.
  double periodMarker(int p) const;
  // The amount of the first expense row of the loaded period.
  double loadedMarker() const;
  std::filesystem::path periodFile(int p) const;
  std::filesystem::path file(const std::string& extension) const;
  bool exists(const std::filesystem::path& file) const { return std::filesystem::exists(file); }

  TempDir dir;
  FixedFormats clock;
  FakeOptionsInteraction ui;
  budget::Session session;
};

}  // namespace testing_support
