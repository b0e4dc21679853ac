// The meter register saved over and over by a child process that is killed
// with SIGKILL at random moments: the next start must find the kinds and the
// readings from one and the same save, without a word and without leftovers.

#include <iostream>

#include "tests/core/reliability/kill_fixture.h"
#include "verozize/meter_files.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

// Save g carries g in both files: the first kind's price and the first
// reading's value.
void stampGeneration(verozize::MeterStore& store, int generation) {
  store.data().kind(1).setPrice(generation);
  store.data().reading(1).setValue(generation);
  store.markModified();
}

TEST_F(KillTest, SavesOfTheMeterRegister) {
  {
    verozize::MeterStore store(dir.path());
    store.LoadMeterRegister();
    for (int i = 0; i < verozize::kReadingSlots; ++i) {
      store.data().AddReading(1 + i % 4, "01-01-2020", i);
    }
    stampGeneration(store, 0);
    store.SaveMeterRegister();
  }
  int lastGeneration = 0;
  int advanced = 0;
  KillFigures figures;
  for (int kill = 0; kill < kills; ++kill) {
    const pid_t child = startChild([&](int readyFd) {
      verozize::MeterStore store(dir.path());
      store.LoadMeterRegister();
      signalReady(readyFd);
      try {
        for (int generation = lastGeneration + 1;; ++generation) {
          stampGeneration(store, generation);
          store.SaveMeterRegister();
        }
      } catch (...) {
        ::_exit(4);  // a failed save ends the child on its own, which the test reports
      }
    });
    ASSERT_GT(child, 0);
    killAfter(child, randomDelay(250000));

    figures.finishedByJournal += fs::exists(dir.path() / verozize::kJournalFileName);
    figures.withTemporaryFiles += !leftovers(dir.path()).empty();
    verozize::MeterStore check(dir.path());
    check.LoadMeterRegister();
    ASSERT_TRUE(check.unusedFiles().empty()) << check.startReport();
    EXPECT_TRUE(leftovers(dir.path()).empty());
    ASSERT_EQ(check.data().count(), verozize::kReadingSlots);
    const int generation = check.data().kind(1).price();
    EXPECT_EQ(check.data().reading(1).value(), generation) << "kinds and readings of two saves";
    EXPECT_GE(generation, lastGeneration);
    advanced += generation > lastGeneration;
    lastGeneration = generation;
  }
  std::cout << kills << " kills while saving the meter register: " << advanced
            << " after a new save, " << figures.finishedByJournal << " finished from the journal, "
            << figures.withTemporaryFiles << " left temporary files\n";
}

}  // namespace
