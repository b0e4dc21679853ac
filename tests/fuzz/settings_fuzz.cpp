// The program settings: read from any text and written back; from the first
// save on, reading and writing them changes nothing. (A value read with a
// line break inside is written with a blank in its place.)
#include "budget/data/settings.h"
#include "tests/fuzz/fuzz_checks.h"

namespace {

budget::ProgramSettings saveAndRead(common::IniDocument& ini, const budget::ProgramSettings& values) {
  budget::writeSettings(ini, values);
  ini = common::IniDocument::parse(ini.text());
  return budget::readSettings(ini);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  common::IniDocument ini = common::IniDocument::parse(fuzz::asText(data, size));
  const budget::ProgramSettings saved = saveAndRead(ini, budget::readSettings(ini));
  const budget::ProgramSettings again = saveAndRead(ini, saved);
  fuzz::require(again.config.recentDatabases == saved.config.recentDatabases, "recent databases kept");
  fuzz::require(again.config.pokazujPoradeDnia == saved.config.pokazujPoradeDnia &&
                    again.config.pytajOostatniaBaze == saved.config.pytajOostatniaBaze &&
                    again.config.pytajPrzedZamknieciem == saved.config.pytajPrzedZamknieciem,
                "options kept");
  return 0;
}
