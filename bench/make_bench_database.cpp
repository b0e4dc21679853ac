// Writes a benchmark database: make_bench_database FOLDER NAME ROWS_PER_LEDGER
// (100 periods, the last one with seven ledgers of that many rows).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "bench/bench_database.h"
#include "budget/data/ledger.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s FOLDER NAME ROWS_PER_LEDGER\n", argv[0]);
    return 2;
  }
  const int rows = std::atoi(argv[3]);
  if (rows < 0 || rows > budget::kLedgerCapacity) {
    std::fprintf(stderr, "rows per ledger: 0..%d\n", budget::kLedgerCapacity);
    return 2;
  }
  try {
    std::filesystem::create_directories(argv[1]);
    std::printf("%s\n", bench::writeBenchDatabase(argv[1], argv[2], rows).c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
