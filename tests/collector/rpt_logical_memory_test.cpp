// The logical memory record: allocation, checked reads and writes, and the
// memory's name.
#include "collector/rpt_logical_memory.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/internal_error.h"

#include "host/design_builder.h"
#include "host/hdb.h"
#include "host/msg.h"

// Exercises the record of one logical memory: a grid of values addressed by word and bit, sized
// once by an allocation, plus an optional instance name. Allocation has to come before any read or
// write, and accesses are checked against the sizes it set. Failures are observed as the text of
// the internal error, so these tests also pin the order in which the checks run.
TEST(RptLogicalMemory, AllocatedContentStartsAtZeroAndStoresValuesUnchanged)
{
    RPT_LOGICAL_MEMORY memory(nullptr);
    memory.allocate_memory_content(8, 16);
    memory.set_address_width(4);
    EXPECT_EQ(memory.get_width(), 8u);
    EXPECT_EQ(memory.get_depth(), 16u);
    EXPECT_EQ(memory.get_address_width(), 4u);

    for (uint32_t address = 0; address < 16; ++address)
        for (uint32_t bit = 0; bit < 8; ++bit)
            ASSERT_EQ(memory.get_value_at(address, bit), 0);
    // These are the last address and last bit of a 16 by 8 memory. The values 3 and 2 below show
    // that a cell holds more than a plain 0 or 1.
    memory.set_value_at(15, 7, 1);
    memory.set_value_at(0, 0, 3);
    memory.set_value_at(9, 4, 2);
    EXPECT_EQ(memory.get_value_at(15, 7), 1);
    EXPECT_EQ(memory.get_value_at(0, 0), 3);
    EXPECT_EQ(memory.get_value_at(9, 4), 2);
    // The neighbours in the same word and in the word before must stay 0, which fails if two
    // positions share a cell.
    EXPECT_EQ(memory.get_value_at(9, 3), 0);
    EXPECT_EQ(memory.get_value_at(8, 4), 0);

    // The same sizes again change nothing.
    memory.allocate_memory_content(8, 16);
    // The repeated allocation must not clear or replace content already written.
    EXPECT_EQ(memory.get_value_at(9, 4), 2);
    EXPECT_EQ(memory.get_depth(), 16u);
}

TEST(RptLogicalMemory, AccessOutsideTheContentIsAnInternalError)
{
    RPT_LOGICAL_MEMORY memory(nullptr);
    // Without content the missing data is reported before the address is looked at.
    EXPECT_EQ(internal_error_text([&] { memory.get_value_at(0, 0); }), "m_data != 0");
    EXPECT_EQ(internal_error_text([&] { memory.set_value_at(0, 0, 1); }), "m_data != 0");

    memory.allocate_memory_content(8, 16);
    struct CASE
    {
        uint32_t address;
        uint32_t bit;
        const char *condition;
    };
    // Address 16 and bit 8 are the first values past the end. For {16, 8} both are wrong and the
    // address is the one reported, so it is checked first. The largest 32-bit address catches a
    // check that wraps around.
    const CASE cases[] = {
        {16, 0, "address < m_depth"},           {16, 8, "address < m_depth"},
        {0xFFFFFFFFu, 0, "address < m_depth"},  {0, 8, "bit_number < m_data_width"},
        {15, 100, "bit_number < m_data_width"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.address << ", " << c.bit);
        EXPECT_EQ(internal_error_text([&] { memory.get_value_at(c.address, c.bit); }), c.condition);
        EXPECT_EQ(internal_error_text([&] { memory.set_value_at(c.address, c.bit, 1); }),
                  c.condition);
    }
}

TEST(RptLogicalMemory, SizesAreFixedByTheFirstAllocation)
{
    RPT_LOGICAL_MEMORY memory(nullptr);
    memory.allocate_memory_content(8, 16);
    // Swapped sizes need the same 128 cells, so comparing only the total would wrongly accept
    // them.
    EXPECT_EQ(internal_error_text([&] { memory.allocate_memory_content(16, 8); }),
              "Logical memory map is messed up!");
    EXPECT_EQ(internal_error_text([&] { memory.allocate_memory_content(8, 17); }),
              "Logical memory map is messed up!");
    EXPECT_EQ(memory.get_width(), 8u);
    EXPECT_EQ(memory.get_depth(), 16u);
}

TEST(RptLogicalMemory, EmptyContentFailsEveryRead)
{
    RPT_LOGICAL_MEMORY memory(nullptr);
    memory.allocate_memory_content(4, 0);
    EXPECT_EQ(memory.get_depth(), 0u);
    // A depth of 0 still counts as allocated: the failure is the address check, not the missing
    // data check.
    EXPECT_EQ(internal_error_text([&] { memory.get_value_at(0, 0); }), "address < m_depth");
}

TEST(RptLogicalMemory, NamesComeFromTheGivenNameOrItsId)
{
    DESIGN_BUILDER design;
    HDB_INSTANCE_NAME *name = HDB_NAME_MGR::intern("top|fifo|ram_block");
    RPT_LOGICAL_MEMORY named(name);
    EXPECT_EQ(named.get_logical_iname(), name);
    EXPECT_EQ(named.get_logical_name(), name->get_hierarchy_path());

    // A name the name manager never handed out is still the record's name.
    HDB_INSTANCE_NAME stray(9999, "other|rom");
    RPT_LOGICAL_MEMORY unresolved(&stray);
    // The record hands back the very pointer it was given, so the name object has to outlive it.
    EXPECT_EQ(unresolved.get_logical_iname(), &stray);
    EXPECT_EQ(unresolved.get_logical_name(), stray.get_hierarchy_path());

    RPT_LOGICAL_MEMORY anonymous(nullptr);
    EXPECT_EQ(anonymous.get_logical_iname(), nullptr);
    // Without a name the record answers with a fixed text instead of failing on the null pointer.
    EXPECT_EQ(anonymous.get_logical_name(), "NO_NAME");
}
