/*
 * Checks moving, removing and inserting objects in a label's array. After each change, single
 * links (link) and multi-link items (items[k].source) must still name the same objects. Objects
 * are told apart by the first byte of field_name, so names() shows the new order and the checks
 * follow each object by its name. Links that point outside the array are carried along unchanged.
 * Indexes out of range, a null array and a full array are refused, and move returns false while
 * remove and insert return the count unchanged. Insert and remove return the new count, which the
 * caller stores back in label.count.
 */
#include "model/object_order.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/engine/label_builders.h"

namespace lbl {
namespace {

// Eight texts named "0" to "7"; object 0 links to 5, object 1 to 6, object 2
// is multi-linked to 5, 7 and 6, object 3 to 7; object 4 has no link.
void eight_objects(Label& label) {
  for (int i = 0; i < 8; ++i) {
    LabelObject& o = test::add(label, 0, 0, 0, "v");
    // The first byte of the field name is the object's identity across every move.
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

// Moving 5 to 7 shifts 6 and 7 down one place, giving "01234675". A link to 5 then becomes 7, a
// link to 6 becomes 5, and a link to 7 becomes 6. Item sources are renumbered the same way.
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
  // The rows move objects down, up, between neighbours, across the whole array, and to their own
  // place ({2,2}).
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
      // Negative links and kNoLink name no object and are not followed.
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
  // These links name places that do not exist. Moving 0 to 7 shifts objects 4, 2 and 6 down to 3,
  // 1 and 5, but their values 12, 40 and -7 stay as they are.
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

// With an item count beyond the range, the move still succeeds and renumbers the first items.
TEST(ObjectOrder, ItemCountsOutsideTheirRangeAreNotFollowed) {
  Label label;
  eight_objects(label);
  label.objects[2].item_count = 200;  // read as 13
  ASSERT_TRUE(move_object_keeping_links(label.objects, label.count, 5, 7));
  EXPECT_EQ(label.objects[2].items[0].source, 7);
}

// Twelve texts named "a" to "l"; object 7 links to 3, object 10 to 9,
// object 11 is multi-linked to 2, 5 and 6.
void twelve_objects(Label& label) {
  for (int i = 0; i < 12; ++i) {
    LabelObject& o = test::add(label, 0, 0, 0, "v");
    o.field_name[0] = static_cast<char>('a' + i);
  }
  label.objects[7].link = 3;
  label.objects[10].link = 9;
  LabelObject& multi = label.objects[11];
  multi.link = kMultiLink;
  multi.item_count = 3;
  multi.items[0] = {2, 0, 4};
  multi.items[1] = {5, 1, 2};
  multi.items[2] = {6, 3, 1};
}

TEST(ObjectOrder, RemovingAnObjectUnlinksItsDependantsAndRenumbersTheRest) {
  Label label;
  twelve_objects(label);
  set_field(label.objects[7].value, "kept");
  // Removing 3 shifts every later object down one place. Old object 7 ("h") is now 6 and loses its
  // link but keeps its value. A link to 9 becomes 8, and the multi-link sources 2, 5 and 6 become
  // 2, 4 and 5.
  label.count = remove_object_keeping_links(label.objects, label.count, 3);
  ASSERT_EQ(label.count, 11);
  EXPECT_EQ(names(label), "abcefghijkl");
  EXPECT_EQ(label.objects[6].link, kNoLink) << "the object linked to the removed one has no link";
  EXPECT_EQ(field_text(label.objects[6].value), "kept") << "and keeps its last value";
  EXPECT_EQ(label.objects[9].link, 8) << "a link to object 9 now names 8";
  const LabelObject& multi = label.objects[10];
  ASSERT_EQ(multi.item_count, 3);
  EXPECT_EQ(multi.items[0].source, 2);
  EXPECT_EQ(multi.items[1].source, 4);
  EXPECT_EQ(multi.items[2].source, 5);
  EXPECT_EQ(label.objects[11].kind, 0) << "the freed last place is cleared";
  EXPECT_EQ(label.objects[11].field_name[0], '\0');
}

TEST(ObjectOrder, RemovingASourceTakesOutItsItemsAndMovesTheOthersDown) {
  Label label;
  twelve_objects(label);
  // Object 2 is the source of the first item, so that item is removed. The items {5,1,2} and
  // {6,3,1} move down to places 0 and 1 as {4,1,2} and {5,3,1}.
  label.count = remove_object_keeping_links(label.objects, label.count, 2);
  const LabelObject& multi = label.objects[10];
  ASSERT_EQ(multi.item_count, 2);
  EXPECT_EQ(multi.items[0].source, 4);
  EXPECT_EQ(multi.items[0].start, 1);
  EXPECT_EQ(multi.items[0].count, 2);
  EXPECT_EQ(multi.items[1].source, 5);
  EXPECT_EQ(multi.items[1].start, 3);
  EXPECT_EQ(multi.items[2].source, 0) << "the item place left over is cleared";
}

TEST(ObjectOrder, RemovingOutsideTheArrayChangesNothing) {
  Label label;
  twelve_objects(label);
  // An index equal to the count is outside the array, so index 12 is refused here.
  EXPECT_EQ(remove_object_keeping_links(label.objects, label.count, 12), 12);
  EXPECT_EQ(remove_object_keeping_links(label.objects, label.count, -1), 12);
  EXPECT_EQ(remove_object_keeping_links(nullptr, 12, 0), 12);
  EXPECT_EQ(names(label), "abcdefghijkl");
}

TEST(ObjectOrder, InsertingMovesLaterObjectsAndTheirLinksUp) {
  Label label;
  twelve_objects(label);
  LabelObject inserted{};
  inserted.link = 9;  // names object "j" by its index before the insertion
  inserted.field_name[0] = 'X';
  // The inserted object's link uses the indexes before the insertion and is renumbered with the
  // rest. Its link 9 becomes 10, old object 10's link 9 becomes 10, and the multi-link sources 5
  // and 6 become 6 and 7. Link 3, below place 4, stays.
  label.count = insert_object_keeping_links(label.objects, label.count, kMaxObjects, 4, inserted);
  ASSERT_EQ(label.count, 13);
  EXPECT_EQ(names(label), "abcdXefghijkl");
  EXPECT_EQ(label.objects[4].link, 10) << "the inserted object still names j";
  EXPECT_EQ(label.objects[8].link, 3) << "a link below the place stays";
  EXPECT_EQ(label.objects[11].link, 10);
  const LabelObject& multi = label.objects[12];
  EXPECT_EQ(multi.items[0].source, 2);
  EXPECT_EQ(multi.items[1].source, 6);
  EXPECT_EQ(multi.items[2].source, 7);
}

TEST(ObjectOrder, InsertThenRemoveGivesTheSameLabel) {
  // Places 0 to 12 are tried, 12 being the end of the array. The whole array is compared,
  // including places past the count, so remove must leave the freed place as the untouched places
  // were.
  for (int at = 0; at <= 12; ++at) {
    Label label;
    twelve_objects(label);
    const Label before = label;
    LabelObject inserted{};
    inserted.link = kNoLink;
    label.count = insert_object_keeping_links(label.objects, label.count, kMaxObjects, at, inserted);
    label.count = remove_object_keeping_links(label.objects, label.count, at);
    ASSERT_EQ(label.count, 12);
    EXPECT_EQ(std::memcmp(label.objects, before.objects, sizeof label.objects), 0) << "at " << at;
  }
}

TEST(ObjectOrder, InsertingIntoAFullArrayOrOutsideItChangesNothing) {
  Label label;
  twelve_objects(label);
  LabelObject inserted{};
  // A capacity equal to the count means the array is full. Places 13 and -1 are outside it, while
  // place 12, the end, is accepted, as the test above shows.
  EXPECT_EQ(insert_object_keeping_links(label.objects, label.count, 12, 0, inserted), 12) << "full";
  EXPECT_EQ(insert_object_keeping_links(label.objects, label.count, kMaxObjects, 13, inserted), 12);
  EXPECT_EQ(insert_object_keeping_links(label.objects, label.count, kMaxObjects, -1, inserted), 12);
  EXPECT_EQ(names(label), "abcdefghijkl");
}

}  // namespace
}  // namespace lbl
