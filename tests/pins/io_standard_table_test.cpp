// The I/O standard table, whole: rows merged per standard (family 56), per
// standard and VREF group (family 37) or one per pin (other families),
// counted by bank or dedicated-input pad, sorted by standard; the pins it
// leaves out, the designs that give no panel, and a clean row list on every run.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_module_statics.h"
#include "host/cga.h"
#include "host/design_builder.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "pins/io_standard_records.h"
#include "tests/support/table_text.h"

namespace
{
constexpr int LVTTL = 3;
constexpr int SSTL = 4;
constexpr int HSTL = 5;
constexpr int LVDS = 6;
constexpr int NAMELESS = 7; // its user text is that of RDB_NO_SLACK_VAL
constexpr int NO_BANK = -1;
constexpr DEV_FAMILY_ENUM MERGED_FAMILY = 56;
constexpr DEV_FAMILY_ENUM VREF_FAMILY = 37;
constexpr DEV_FAMILY_ENUM OTHER_FAMILY = 6;


std::string header()
{
    return std::string(RDB_IO_STANDARD_TABLE_NAME) + "\n" +
           row_line({RDB_TBLHDR_IO_STANDARD, RDB_TBLHDR_VREF, RDB_TBLHDR_DEDICATED_INPUT_PINS,
                  RDB_TBLHDR_BANK1_PINS, RDB_TBLHDR_BANK2_PINS, RDB_TBLHDR_TOTAL});
}

class IoStandardTableTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        base_design();
        group_counts();
    }

    // Families and standard texts, in a fresh design.
    void base_design()
    {
        m_design = DESIGN_BUILDER();
        m_design.family(OTHER_FAMILY, "Other", true);
        m_design.family(VREF_FAMILY, "Vref", true);
        m_design.family(MERGED_FAMILY, "Merged", true);
        m_design.base_family(MERGED_FAMILY);
        m_design.enum_text("io_standard", LVTTL, "3.3-V LVTTL");
        m_design.enum_text("io_standard", SSTL, "SSTL-2 Class I");
        m_design.enum_text("io_standard", HSTL, "1.8-V HSTL");
        m_design.enum_text("io_standard", LVDS, "LVDS");
        m_design.enum_text("io_standard", NAMELESS, RDB_NO_SLACK_VAL);
    }

    void TearDown() override { clear_io_standard_rows(); }

    // The pad-information IOVCC and IOGND group counts.
    void group_counts(bool iovcc = true, bool iognd = true)
    {
        if (iovcc)
            m_design.pad_info().set_int_data(1, 4);
        if (iognd)
            m_design.pad_info().set_int_data(2, 4);
    }

    // A pad at the global id, in the bank (NO_BANK: none), maybe a dedicated input.
    void pad(uint32_t global_id, int bank, bool dedicated_input = false)
    {
        DEV_PAD &pad = m_design.pad(global_id);
        if (bank != NO_BANK)
            pad.set_int_data(2, bank);
        if (dedicated_input)
            pad.set_bool_data(62, true);
    }

    // An input pin of the standard placed at the location.
    void pin(uint32_t id, int standard, uint32_t location)
    {
        m_design.atom(id, 1, {"pin"});
        m_design.name(id, "pin" + std::to_string(id));
        m_design.attribute(id, HOST_ATTR_ENUM, CGA_ENUM_IO_STANDARD, standard);
        m_design.bit(id, 4);
        m_design.place(id, location);
    }

    std::unique_ptr<RDB_TABLE_OBJECT> collect()
    {
        RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
        return std::unique_ptr<RDB_TABLE_OBJECT>(collector.collect_io_standard_table());
    }

    std::string collect_text()
    {
        std::unique_ptr<RDB_TABLE_OBJECT> table = collect();
        return table ? table_text(*table) : std::string("<no table>");
    }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};
} // namespace

TEST_F(IoStandardTableTest, OneRowPerStandardSortedByStandard)
{
    pad(100, 0);
    pad(101, 1);
    pad(102, NO_BANK, true);
    pad(103, 2);              // neither bank 1 nor 2 of the table
    pad(104, NO_BANK, false); // neither bank nor dedicated input
    pin(1, LVTTL, 100);
    pin(2, SSTL, 102);
    pin(3, LVTTL, 101);
    pin(4, HSTL, 103);
    pin(5, LVTTL, 104);
    pin(6, NAMELESS, 100);
    pin(7, LVTTL, 555); // no pad: a row's pin, counted nowhere
    // Left out: a differential pin, an unplaced pin and an atom that is no pin.
    pin(8, LVDS, 100);
    m_design.fact(8, "io_differential", 1);
    pin(9, LVDS, CDB_UNPLACED_LOCATION);
    m_design.atom(10, 1);
    m_design.place(10, 100);

    EXPECT_EQ(collect_text(), header() +
                                  row_line({RDB_NO_SLACK_VAL, RDB_NO_SLACK_VAL, "0", "0", "0", "0"}) +
                                  row_line({"1.8-V HSTL", "-", "0", "0", "0", "0"}) +
                                  row_line({"3.3-V LVTTL", "-", "0", "1", "1", "2"}) +
                                  row_line({"SSTL-2 Class I", "-", "1", "0", "0", "1"}));
}

TEST_F(IoStandardTableTest, VrefFamilyMergesByStandardAndVrefGroup)
{
    m_design.base_family(VREF_FAMILY);
    pad(100, 0);
    pad(101, 1);
    const struct
    {
        uint32_t id;
        int standard;
        uint32_t location;
        int vref_group;
    } pins[] = {{1, SSTL, 100, 2}, {2, SSTL, 101, 1}, {3, SSTL, 100, 1}, {4, LVTTL, 101, 0}};
    for (const auto &p : pins)
    {
        pin(p.id, p.standard, p.location);
        m_design.fact(p.id, "io_vref_group", p.vref_group);
    }

    // Equal standards keep the order in which their rows were made.
    EXPECT_EQ(collect_text(), header() + row_line({"3.3-V LVTTL", "-", "0", "0", "1", "1"}) +
                                  row_line({"SSTL-2 Class I", RDB_VREFB, "0", "1", "0", "1"}) +
                                  row_line({"SSTL-2 Class I", RDB_VREFA, "0", "1", "1", "2"}));
}

TEST_F(IoStandardTableTest, OtherFamiliesGiveEveryPinARow)
{
    m_design.base_family(OTHER_FAMILY);
    pad(100, 0);
    pad(101, 1);
    pin(1, LVTTL, 100);
    pin(2, LVTTL, 101);

    // Rows of these families are never named for good, so their VREF stays unset.
    EXPECT_EQ(collect_text(), header() +
                                  row_line({"3.3-V LVTTL", RDB_NO_SLACK_VAL, "0", "1", "0", "1"}) +
                                  row_line({"3.3-V LVTTL", RDB_NO_SLACK_VAL, "0", "0", "1", "1"}));
}

TEST_F(IoStandardTableTest, NoPanelWithoutCountedPins)
{
    struct CASE
    {
        const char *name;
        bool iovcc_count;
        bool iognd_count;
        bool differential_only;
        int bank;
        bool no_device;
        bool no_action_point;
    };
    const CASE cases[] = {
        {"only differential pins", true, true, true, 0, false, false},
        {"only banks above 1", true, true, false, 2, false, false},
        {"no IOVCC group count", false, true, false, 0, false, false},
        {"no IOGND group count", true, false, false, 0, false, false},
        {"no current device", true, true, false, 0, true, false},
        {"no action point", true, true, false, 0, false, true},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.name);
        base_design();
        group_counts(c.iovcc_count, c.iognd_count);
        pad(100, c.bank);
        pin(1, LVTTL, 100);
        if (c.differential_only)
            m_design.fact(1, "io_differential", 1);
        if (c.no_device)
            m_design.no_current_device();
        if (c.no_action_point)
            m_design.no_action_point();
        EXPECT_EQ(collect_text(), "<no table>");
        EXPECT_TRUE(s_io_standard_row_vec.empty());
    }
}

TEST_F(IoStandardTableTest, EveryRunStartsAndEndsWithAnEmptyRowList)
{
    pad(100, 0);
    pin(1, LVTTL, 100);
    const std::string expected = header() + row_line({"3.3-V LVTTL", "-", "0", "1", "0", "1"});

    // A row left behind from outside this table is not shown, and deleted.
    RPT_IO_STANDARD_ROW *stale = new RPT_IO_STANDARD_ROW();
    stale->io_standard_name = "3.3-V LVTTL";
    stale->is_named = true;
    stale->n_bank2_pins = stale->n_total_pins = 5;
    s_io_standard_row_vec.push_back(stale);
    EXPECT_EQ(collect_text(), expected);
    EXPECT_TRUE(s_io_standard_row_vec.empty());

    EXPECT_EQ(collect_text(), expected);
    EXPECT_TRUE(s_io_standard_row_vec.empty());
}
