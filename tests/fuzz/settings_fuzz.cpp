// The program settings: read from any text, written back, read again alike.
#include "budget/data/settings.h"
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  common::IniDocument ini = common::IniDocument::parse(fuzz::asText(data, size));
  const budget::ProgramSettings read = budget::readSettings(ini);
  budget::writeSettings(ini, read);
  const budget::ProgramSettings again = budget::readSettings(common::IniDocument::parse(ini.text()));
  fuzz::require(again.config.recentDatabases == read.config.recentDatabases, "recent databases kept");
  fuzz::require(again.config.pokazujPoradeDnia == read.config.pokazujPoradeDnia &&
                    again.config.pytajOostatniaBaze == read.config.pytajOostatniaBaze &&
                    again.config.pytajPrzedZamknieciem == read.config.pytajPrzedZamknieciem,
                "options kept");
  return 0;
}
