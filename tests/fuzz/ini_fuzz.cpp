// The INI layer: any text is split into lines and looked up without harm,
// and the text it writes reads back to the same text.
#include "common/ini_file.h"
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  common::IniDocument ini = common::IniDocument::parse(fuzz::asText(data, size));
  for (const std::string& section : ini.sectionNames()) {
    for (const std::string& key : ini.keys(section)) {
      ini.readString(section, key, "");
      ini.readInt(section, key, 0);
      ini.readBool(section, key, false);
    }
  }
  ini.set("OPTIONS", "klucz", "wartość");
  const std::string text = ini.text();
  fuzz::require(common::IniDocument::parse(text).text() == text, "written text reads back");
  fuzz::require(common::IniDocument::parse(text).readString("OPTIONS", "klucz", "") == "wartość",
                "a value set is found");
  return 0;
}
