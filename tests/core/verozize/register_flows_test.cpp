// The register window's flows: the reading editor, the questions, the
// clipboard and print texts, and the meter-kind editor's rows.

#include <gtest/gtest.h>

#include "common/cp1250.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_dir.h"
#include "verozize/kind_editing.h"
#include "verozize/register_flows.h"

namespace verozize {
namespace {

// Answers the editor with a prepared reading (or a cancel) and records what
// it was opened with.
class ScriptedEditor : public ReadingEditor {
 public:
  // The flow receives this value; nullopt stands for the user cancelling the editor.
  std::optional<ReadingInput> answer;
  // Keeps its default, an empty date, until editReading is called, so a test can tell that the
  // editor never opened.
  ReadingInput shown;
  std::optional<ReadingInput> editReading(const ReadingInput& initial) override {
    shown = initial;
    return answer;
  }
};

// Members are built in the order they are declared: the store needs the temporary folder, and the
// flows need the store, the scripted messages and the fixed formats. Each test gets fresh copies.
class RegisterFlowsTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  testing_support::FixedFormats fixed;
  testing_support::ScriptedMessages messages;
  MeterStore store{dir.path()};
  RegisterFlows flows{store, messages, fixed.formats};
  ScriptedEditor editor;
};

TEST_F(RegisterFlowsTest, AddingOpensTheEditorWithTodayAndStoresTheReading) {
  editor.answer = ReadingInput{3, "04-05-2021", "1234,567"};
  EXPECT_TRUE(flows.add(editor));
  EXPECT_EQ(editor.shown.kind, 1);
  // The editor opens with kind 1, the fixed clock's date and a zero value, whatever the answer
  // will be.
  EXPECT_EQ(editor.shown.date, "15-03-2011");
  EXPECT_EQ(editor.shown.valueText, "0,00");
  ASSERT_EQ(store.data().count(), 1);
  EXPECT_EQ(store.data().reading(1).kind(), 3);
  // "1234,567" is stored as 1234.56: the third decimal is cut off, as the parser does.
  EXPECT_DOUBLE_EQ(store.data().reading(1).value(), 1234.56);
  EXPECT_EQ(common::cp1250ToUtf8(kindCellText(store.data(), 1)), "Ciepła woda");
  EXPECT_EQ(valueCellText(store.data(), 1, ','), "1234,56");
  EXPECT_TRUE(store.modified());

  // Clearing the answer makes the editor cancel, so add returns false and stores nothing.
  editor.answer.reset();
  EXPECT_FALSE(flows.add(editor));
  EXPECT_EQ(store.data().count(), 1);
}

// Readings that the sort or the consumption figures would trip over are
// refused before anything is stored, when added and when edited.
TEST_F(RegisterFlowsTest, ImpossibleDatesAndEmptyOrUnreadableValuesAreRefused) {
  struct Case {
    const char* date;
    const char* value;
    std::optional<ReadingField> refused;
    const char* message;
  };
  const Case cases[] = {
      {"99-99-9999", "10", ReadingField::Date, "Niepoprawna data"},
      {"31-02-2026", "10", ReadingField::Date, "Niepoprawna data"},
      {"  -  -    ", "10", ReadingField::Date, "Niepoprawna data"},
      {"01-01-2021", "", ReadingField::Value, "Wpisz stan licznika"},
      {"01-01-2021", "   ", ReadingField::Value, "Wpisz stan licznika"},
      {"01-01-2021", "-3", ReadingField::Value, "Niepoprawna kwota"},
      {"01-01-2021", "12a", ReadingField::Value, "Niepoprawna kwota"},
      {"01-01-2021", "1,2,3", ReadingField::Value, "Niepoprawna kwota"},
      {"29-02-2024", "15 020,5", std::nullopt, ""},
      {"31.12.2021", "7.129", std::nullopt, ""},
  };
  // An existing reading lets edit(1) get as far as the check, and every refused case must leave it
  // exactly as it was.
  store.data().AddReading(4, "05-05-2020", 77);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " / " + c.value);
    const ReadingInput input{2, c.date, c.value};
    const auto refusal = checkReading(input);
    // This is an ASSERT so that a mismatch stops the case before the refusal is dereferenced.
    ASSERT_EQ(refusal.has_value(), c.refused.has_value());
    if (!refusal) continue;
    EXPECT_EQ(refusal->field, *c.refused);
    // The refusal carries its text converted by common::cp, while the message box records the
    // plain literal.
    EXPECT_EQ(refusal->message, common::cp(c.message));

    const std::size_t shownBefore = messages.shown().size();
    editor.answer = input;
    EXPECT_FALSE(flows.add(editor));
    EXPECT_FALSE(flows.edit(1, editor));
    // add and edit each show one message, so every refused case adds two; only the first is
    // compared by text.
    ASSERT_EQ(messages.shown().size(), shownBefore + 2);
    EXPECT_EQ(messages.shown()[shownBefore].text, c.message);
    EXPECT_EQ(store.data().count(), 1);
    EXPECT_EQ(store.data().reading(1).kind(), 4);
    EXPECT_EQ(store.data().reading(1).date(), "05-05-2020");
    EXPECT_EQ(store.data().reading(1).value(), 77);
  }
  // No refused add or edit marks the store as modified.
  EXPECT_FALSE(store.modified());

  editor.answer = ReadingInput{2, "29-02-2024", "15 020,5"};
  // A reading that passes the check replaces slot 1, and the grouped value is stored as 15020.5.
  EXPECT_TRUE(flows.edit(1, editor));
  EXPECT_EQ(store.data().reading(1).value(), 15020.5);
}

TEST_F(RegisterFlowsTest, AFullRegisterRefusesBeforeTheEditorOpens) {
  for (int i = 0; i < kReadingSlots; ++i) store.data().AddReading(1, "01-01-2020", i);
  editor.answer = ReadingInput{1, "01-01-2021", "5"};
  EXPECT_FALSE(flows.add(editor));
  // The date is still empty, which shows the refusal came before editReading was called.
  EXPECT_EQ(editor.shown.date, "");  // never opened
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Informacja");
  EXPECT_EQ(store.data().count(), kReadingSlots);
}

TEST_F(RegisterFlowsTest, EmptyRegisterAsksNothing) {
  EXPECT_FALSE(flows.edit(1, editor));
  EXPECT_FALSE(flows.deleteReadings(1, 1));
  EXPECT_FALSE(flows.clearRegister());
  EXPECT_FALSE(flows.confirmPrint());
  store.data().AddReading(1, "01-01-2020", 1);
  // Sorting a single reading is refused silently, just like the other flows on an empty register.
  EXPECT_FALSE(flows.sort());  // needs two readings
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RegisterFlowsTest, QuestionsDecideDeleteClearAndSort) {
  store.data().AddReading(2, "03-01-2020", 1);
  store.data().AddReading(1, "02-01-2020", 2);
  store.data().AddReading(1, "01-01-2020", 3);
  // The scripted answers are used up in order: the first delete is declined, then the sort, the
  // second delete and the clear are accepted.
  messages.answer({false, true, true, true});
  EXPECT_FALSE(flows.deleteReadings(1, 2));
  EXPECT_EQ(store.data().count(), 3);
  EXPECT_TRUE(flows.sort());
  // The sort moved kind 1's earliest reading to the front, so the delete of slots 1 and 2 that
  // follows leaves only the kind 2 reading.
  EXPECT_EQ(store.data().reading(1).date(), "01-01-2020");
  EXPECT_TRUE(flows.deleteReadings(1, 2));
  EXPECT_EQ(store.data().count(), 1);
  EXPECT_TRUE(flows.clearRegister());
  EXPECT_EQ(store.data().count(), 0);
  EXPECT_EQ(messages.shown()[0].text, "Czy usunąć zaznaczone dane ?");
  EXPECT_EQ(messages.shown()[1].title, "Sortowanie rejestru");
  // Entry 3 is the clear question, after the first delete, the sort and the second delete; its
  // text also covers the kinds' descriptions.
  EXPECT_EQ(messages.shown()[3].text, "Czy usunąć zawartość tabeli rejestru\noraz opis liczników?");
}

TEST_F(RegisterFlowsTest, ClipboardAndPrintTableShowTheCellTexts) {
  store.data().AddReading(1, "01-01-2020", 12.5);
  store.data().AddReading(2, "01-02-2020", 3);
  // Cells are separated by tabs and each row ends with CRLF; values show two decimals with a
  // comma.
  EXPECT_EQ(flows.clipboardText(1, 2),
            "Energia elektryczna\t01-01-2020\t12,50\r\nGaz\t01-02-2020\t3,00\r\n");
  const common::PrintTable table = flows.printTable();
  // One width per column, followed by a header row and one row per reading.
  EXPECT_EQ(table.widths, (std::vector<int>{260, 130, 200}));
  ASSERT_EQ(table.rows.size(), 3u);
  EXPECT_EQ(table.rows[0], (std::vector<std::string>{"RODZAJ", "DATA ZAPISU", "STAN LICZNIKA"}));
  EXPECT_EQ(table.rows[2], (std::vector<std::string>{"Gaz", "01-02-2020", "3,00"}));
}

// Prices are read as every amount field reads them: blanks between digit
// groups, "." or ",", a third decimal dropped; what cannot be read or stored
// stays as typed and is refused on "OK", naming the kind.
TEST(KindEditing, PricesAreReadAsAmountsAndRefusedWhenUnreadable) {
  struct Case {
    const char* typed;
    const char* shown;                  // after a cell selection
    std::optional<std::int32_t> price;  // none: refused on "OK"
    const char* refusal;
  };
  const Case cases[] = {
      {"0,499", "0,49", 49, ""},
      {"12 345,678", "12345,67", 1234567, ""},
      {"1.5", "1,50", 150, ""},
      {"", "0,00", 0, ""},
      {"21474836,47", "21474836,47", 2147483647, ""},
      {"abc", "abc", std::nullopt, "Niepoprawna kwota"},
      {"1,2,3", "1,2,3", std::nullopt, "Niepoprawna kwota"},
      {"21474836,48", "21474836,48", std::nullopt,
       "Cena jednostki może wynosić najwyżej 21474836,47 zł"},
  };
  // normalizePriceText gives the cell's text after a selection, and readPrice gives hundredths:
  // "1.5" gives 150 and "12 345,678" gives 1234567. The largest price, "21474836,47", is
  // 2147483647 hundredths, the int32 limit, so one hundredth more is refused.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(normalizePriceText(c.typed, ','), c.shown);
    EXPECT_EQ(readPrice(c.typed), c.price);
    MeterRegister data;
    // Kind 3 starts at 12, so an accepted price of 0 shows up as a change.
    data.kind(3).setPrice(12);
    std::vector<KindRow> rows = kindRows(data, ',');
    rows[2].priceText = c.typed;
    testing_support::ScriptedMessages messages;
    const auto refused = refuseUnstorablePrice(rows, messages);
    if (c.price) {
      EXPECT_FALSE(refused);
      EXPECT_TRUE(messages.shown().empty());
      applyKindRows(data, rows);
      EXPECT_EQ(data.kind(3).price(), *c.price);
    } else {
      // The refusal names the kind by number: row index 2 is kind 3.
      EXPECT_EQ(refused, 3);
      ASSERT_EQ(messages.shown().size(), 1u);
      EXPECT_EQ(messages.shown()[0].text, c.refusal);
    }
  }
}

TEST(KindEditing, NamesAreCutAndPadded) {
  MeterRegister data;
  data.kind(1).setPrice(65);
  std::vector<KindRow> rows = kindRows(data, ',');
  ASSERT_EQ(rows.size(), 30u);
  // A price of 65 hundredths appears as "0,65".
  EXPECT_EQ(rows[0].priceText, "0,65");
  rows[1] = {common::cp("Prąd"), "0,70"};
  rows[2] = {std::string(40, 'x'), "0"};
  applyKindRows(data, rows);
  // Names shorter than ten characters are padded with spaces to ten; "Prąd" is four CP1250 bytes,
  // so it gets six spaces.
  EXPECT_EQ(common::cp1250ToUtf8(data.kind(2).name()), "Prąd      ");
  EXPECT_EQ(data.kind(2).name().size(), 10u);
  EXPECT_EQ(data.kind(2).price(), 70);
  // A 40-character name is cut to 30.
  EXPECT_EQ(data.kind(3).name(), std::string(30, 'x'));
  EXPECT_EQ(data.kind(4).name(), "Zimna woda");  // ten characters already
}

TEST(KindEditing, AFourLetterNameGetsSixSpaces) {
  MeterRegister data;
  std::vector<KindRow> rows = kindRows(data, ',');
  rows[0].name = "Woda";
  applyKindRows(data, rows);
  EXPECT_EQ(data.kind(1).name(), "Woda      ");
}

TEST(KindEditing, RestoringDefaultsAsksFirst) {
  MeterRegister data;
  data.kind(1).setName("X");
  testing_support::ScriptedMessages messages;
  messages.answer({false, true});
  // Answering no leaves the kinds unchanged and returns false; the yes that follows restores the
  // default names.
  EXPECT_FALSE(restoreDefaultKinds(data, messages));
  EXPECT_EQ(data.kind(1).name(), "X");
  EXPECT_TRUE(restoreDefaultKinds(data, messages));
  EXPECT_EQ(data.kind(1).name(), "Energia elektryczna");
  EXPECT_EQ(messages.shown()[0].title, "Pytanie");
}

}  // namespace
}  // namespace verozize
