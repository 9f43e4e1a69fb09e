// Report database: folder order, ownership and table access.
#include "host/rdb.h"

#include <gtest/gtest.h>

TEST(RdbFolder, KeepsChildrenInOrderAndMovesToEnd)
{
    RDB_FOLDER_OBJECT folder("root");
    RDB_OBJECT *a = new RDB_TABLE_OBJECT("a");
    RDB_OBJECT *b = new RDB_FOLDER_OBJECT("b");
    RDB_OBJECT *c = new RDB_TABLE_OBJECT("c");
    folder.add_object(a);
    folder.add_object(b);
    folder.add_object(c);
    EXPECT_TRUE(folder.move_object_to_end(a));
    ASSERT_EQ(folder.get_number_of_objects(), 3);
    EXPECT_EQ(folder.get_object(0)->get_name(), "b");
    EXPECT_EQ(folder.get_object(1)->get_name(), "c");
    EXPECT_EQ(folder.get_object(2)->get_name(), "a");
    EXPECT_EQ(folder.find_object("c"), c);
    EXPECT_EQ(folder.find_object("missing"), nullptr);
}
