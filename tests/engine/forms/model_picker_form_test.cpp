/*
 * Tests catalogue parsing and ModelPickerForm. A catalogue string of '&'-marked makers, each
 * followed by "model;type" entries, is parsed into models. The form lists the makers that have
 * models, and lets the user add models of the current maker to a sorted chosen list or remove
 * them. It then turns that list into entries that write_model_list stores as records.
 */
#include "forms/model_picker_form.h"

#include <gtest/gtest.h>

#include "tests/engine/forms/form_test_config.h"
#include "tests/engine/test_support.h"

namespace lbl {
namespace {

// "&NAME" starts a maker. EMPTY has no models, and "ZEBRA BAD;" has an empty type.
const std::string kCatalogue =
    "&TSC#TSC TWO;TSPL 203DPI,extra#tsc one;TSPL 203DPI#&EMPTY#&ZEBRA#ZEBRA GK;ZPL 203DPI , x#ZEBRA BAD;#&WIN#"
    "WIN PRINTER;WIN 203DPI";

// Entries with an empty type are skipped, and each model is tagged with its maker. joined() gives
// model, full catalogue type and maker separated by ';'. model_list_type cuts at the first comma
// and trims spaces, so "ZPL 203DPI , x" gives "ZPL 203DPI" and a bare comma gives "".
TEST(ModelCatalogue, MakersModelsAndTypes) {
  auto models = parse_model_catalogue(kCatalogue);
  ASSERT_EQ(models.size(), 4u) << "an entry without a type is passed over";
  EXPECT_EQ(models[0].joined(), "TSC TWO;TSPL 203DPI,extra;TSC");
  EXPECT_EQ(models[2].maker, "ZEBRA");
  struct Row {
    const char* catalogue_type;
    const char* list_type;
  };
  const Row rows[] = {{"TSPL 203DPI,extra", "TSPL 203DPI"}, {"ZPL 203DPI , x", "ZPL 203DPI"}, {"A", "A"}, {",", ""}};
  for (const Row& row : rows) EXPECT_EQ(model_list_type(row.catalogue_type), row.list_type) << row.catalogue_type;
}

// Makers with no usable model are left out. Maker 0 is chosen on construction, and its models keep
// catalogue order.
TEST(ModelPickerForm, MakersWithModelsOnly) {
  ModelPickerForm form(kCatalogue, std::nullopt);
  EXPECT_EQ(form.makers(), (std::vector<std::string>{"TSC", "ZEBRA", "WIN"}));
  EXPECT_EQ(form.maker(), 0);
  EXPECT_EQ(form.maker_models(), (std::vector<std::string>{"TSC TWO", "tsc one"}));
  form.choose_maker(2);
  EXPECT_EQ(form.maker_models(), (std::vector<std::string>{"WIN PRINTER"}));
  EXPECT_TRUE(form.chosen().empty()) << "no model list file";
}

// A loaded list keeps only the models that the catalogue still holds, sorted; "GONE" is dropped.
TEST(ModelPickerForm, LoadedListDropsModelsNoLongerAvailable) {
  ModelPickerForm form(kCatalogue, std::string("ZEBRA GK;ZPL 203DPI#GONE;X#TSC TWO;TSPL 203DPI"));
  EXPECT_EQ(form.chosen(), (std::vector<std::string>{"TSC TWO", "ZEBRA GK"}));
}

// The steps run in order on one form. Adding keeps the chosen list sorted without regard to case
// and ignores a duplicate, and removing ignores an index past the end. can_add is false for a
// model already chosen or an index past the current maker's models, and add returns -1 for such an
// index.
TEST(ModelPickerForm, AddAndRemove) {
  struct Step {
    char action;  // m maker, a add, r remove
    int index;
    std::vector<std::string> chosen;
  };
  const Step steps[] = {
      {'a', 0, {"TSC TWO"}},
      {'a', 1, {"tsc one", "TSC TWO"}},  // sorted, case ignored
      {'a', 1, {"tsc one", "TSC TWO"}},  // already there: nothing added
      {'m', 1, {"tsc one", "TSC TWO"}},
      {'a', 0, {"tsc one", "TSC TWO", "ZEBRA GK"}},
      {'r', 0, {"TSC TWO", "ZEBRA GK"}},
      {'r', 5, {"TSC TWO", "ZEBRA GK"}},
  };
  ModelPickerForm form(kCatalogue, std::nullopt);
  for (const Step& step : steps) {
    if (step.action == 'm') form.choose_maker(step.index);
    if (step.action == 'a') form.add(step.index);
    if (step.action == 'r') form.remove(step.index);
    EXPECT_EQ(form.chosen(), step.chosen) << step.action << step.index;
  }
  form.choose_maker(0);
  EXPECT_TRUE(form.can_add(1));
  form.choose_maker(1);
  EXPECT_FALSE(form.can_add(0)) << "ZEBRA GK is chosen";
  EXPECT_FALSE(form.can_add(3));
  EXPECT_TRUE(form.can_remove(1));
  EXPECT_FALSE(form.can_remove(2));
  EXPECT_EQ(form.add(7), -1);
}

// Each entry pairs a chosen model with its catalogue type cut at the first comma.
TEST(ModelPickerForm, EntriesCarryTheTypeCutAtTheComma) {
  ModelPickerForm form(kCatalogue, std::nullopt);
  EXPECT_TRUE(form.entries().empty());
  form.add(0);
  form.choose_maker(1);
  form.add(0);
  auto entries = form.entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].model, "TSC TWO");
  EXPECT_EQ(entries[0].type, "TSPL 203DPI");
  EXPECT_EQ(entries[1].type, "ZPL 203DPI");
}

// The file holds the chosen entries in list order joined by '#', followed by the terminator and
// blank padding. read_model_list returns the joined entries without the trailing terminator.
TEST(ModelPickerForm, ThreeModelsWrittenByteForByte) {
  ModelPickerForm form(kCatalogue, std::nullopt);
  form.add(0);
  form.add(1);
  form.choose_maker(2);
  form.add(0);
  test::TempDir dir;
  ASSERT_TRUE(write_model_list(dir / "BP-PRINT.LST", form.entries()));
  // The three entries separated by "#", then "#####", blanks to whole records.
  test::RawRecords raw;
  raw.put(0, 0, "tsc one;TSPL 203DPI#TSC TWO;TSPL 203DPI#WIN PRINTER;WIN 203DPI#####");
  EXPECT_EQ(test::read_bytes(dir / "BP-PRINT.LST"), raw.bytes());
  auto back = read_model_list(dir / "BP-PRINT.LST");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, "tsc one;TSPL 203DPI#TSC TWO;TSPL 203DPI#WIN PRINTER;WIN 203DPI");
}

// The catalogue is read from the compiled configuration's catalogue records, and EMPTY is dropped
// again. With no catalogue there is no maker (index -1), no models, and nothing can be added.
TEST(ModelPickerForm, CatalogueOfTheCompiledConfiguration) {
  KeyedRecordFile config = KeyedRecordFile::from_bytes(test::form_test_config_bytes());
  ModelPickerForm form(config.read_list_text(kCatalogueFirst, kCatalogueRecords), std::nullopt);
  EXPECT_EQ(form.makers(), (std::vector<std::string>{"TSC", "WIN", "INTERMEC"}));
  ModelPickerForm none(std::nullopt, std::nullopt);
  EXPECT_TRUE(none.makers().empty());
  EXPECT_EQ(none.maker(), -1);
  EXPECT_TRUE(none.maker_models().empty());
  EXPECT_FALSE(none.can_add(0));
}

}  // namespace
}  // namespace lbl
