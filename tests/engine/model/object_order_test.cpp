#include "model/object_order.h"

#include <gtest/gtest.h>

#include "tests/engine/label_builders.h"

namespace lbl {
namespace {

// Eight texts named "0" to "7"; object 0 links to 5, object 1 to 6, object 2
// is multi-linked to 5, 7 and 6, object 3 to 7; object 4 has no link.
void eight_objects(Label& label) {
  for (int i = 0; i < 8; ++i) {
    LabelObject& o = test::add(label, 0, 0, 0, "v");
    o.field_name[0] = static_cast<char>('0' + i);
  }
  label.objects[0].link = 5;
  label.objects[1].link = 6;
  label.objects[3].link = 7;
  LabelObject& multi = label.objects[2];
  multi.link = kMultiLink;
  multi.item_count = 3;
  multi.items[0] = {5, 0, 1};
  multi.items[1] = {7, 0, 1};
  multi.items[2] = {6, 0, 1};
}

std::string names(const Label& label) {
  std::string s;
  for (int i = 0; i < label.count; ++i) s += label.objects[i].field_name[0];
  return s;
}

TEST(ObjectOrder, MovingToTheLastPlaceRenumbersSingleLinksAndItems) {
  Label label;
  eight_objects(label);
  ASSERT_TRUE(move_object_keeping_links(label.objects, label.count, 5, 7));
  EXPECT_EQ(names(label), "01234675");
  EXPECT_EQ(label.objects[0].link, 7) << "source 5 becomes 7";
  EXPECT_EQ(label.objects[1].link, 5) << "source 6 becomes 5";
  EXPECT_EQ(label.objects[3].link, 6) << "source 7 becomes 6";
  EXPECT_EQ(label.objects[4].link, kNoLink);
  const LabelObject& multi = label.objects[2];
  EXPECT_EQ(multi.items[0].source, 7);
  EXPECT_EQ(multi.items[1].source, 6);
  EXPECT_EQ(multi.items[2].source, 5);
}

TEST(ObjectOrder, EveryLinkStillNamesTheSameObject) {
  struct Row {
    int from, to;
  };
  const Row rows[] = {{5, 7}, {7, 0}, {0, 7}, {3, 4}, {4, 3}, {6, 2}, {2, 2}};
  for (const Row& row : rows) {
    Label label;
    eight_objects(label);
    const Label before = label;
    ASSERT_TRUE(move_object_keeping_links(label.objects, label.count, row.from, row.to));
    for (int i = 0; i < label.count; ++i) {
      const LabelObject& o = label.objects[i];
      // The object this one was before the move.
      int was = 0;
      while (before.objects[was].field_name[0] != o.field_name[0]) ++was;
      const LabelObject& b = before.objects[was];
      if (o.link >= 0 && o.link != kNoLink)
        EXPECT_EQ(label.objects[o.link].field_name[0], before.objects[b.link].field_name[0])
            << row.from << "->" << row.to << " object " << i;
      for (int k = 0; k < o.item_count; ++k)
        EXPECT_EQ(label.objects[o.items[k].source].field_name[0], before.objects[b.items[k].source].field_name[0])
            << row.from << "->" << row.to << " item " << k;
    }
  }
}

TEST(ObjectOrder, LinksToObjectsThatDoNotExistStayAsTheyAre) {
  Label label;
  eight_objects(label);
  label.objects[4].link = 12;
  label.objects[2].items[1].source = 40;
  label.objects[6].link = -7;
  ASSERT_TRUE(move_object_keeping_links(label.objects, label.count, 0, 7));
  EXPECT_EQ(label.objects[3].link, 12);
  EXPECT_EQ(label.objects[1].items[1].source, 40);
  EXPECT_EQ(label.objects[5].link, -7);
}

TEST(ObjectOrder, IndexesOutsideTheArrayChangeNothing) {
  Label label;
  eight_objects(label);
  const std::string order = names(label);
  EXPECT_FALSE(move_object_keeping_links(label.objects, label.count, 8, 0));
  EXPECT_FALSE(move_object_keeping_links(label.objects, label.count, 0, -1));
  EXPECT_FALSE(move_object_keeping_links(label.objects, 0, 0, 0));
  EXPECT_FALSE(move_object_keeping_links(nullptr, 8, 0, 1));
  EXPECT_EQ(names(label), order);
  EXPECT_EQ(label.objects[0].link, 5);
}

TEST(ObjectOrder, ItemCountsOutsideTheirRangeAreNotFollowed) {
  Label label;
  eight_objects(label);
  label.objects[2].item_count = 200;  // read as 13
  ASSERT_TRUE(move_object_keeping_links(label.objects, label.count, 5, 7));
  EXPECT_EQ(label.objects[2].items[0].source, 7);
}

}  // namespace
}  // namespace lbl
