// The LAB total line and split rows, the HPS block rows, the power-tile
// counts and rows, and the interconnect usage rows, each compared whole.
#include "summary/lab_usage_rows.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_usage.h"
#include "host/cut_placement.h"
#include "host/design_builder.h"
#include "host/host_model.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
// Neither of the two families with rules of their own below: its total label carries the partial
// note, which MASKEL's lacks, and it gets no wire-length rows, which BRENNIC does.
constexpr DEV_FAMILY_ENUM FAMILY = 8;
constexpr DEV_FAMILY_ENUM MASKEL = 56;
constexpr DEV_FAMILY_ENUM BRENNIC = 30;
// Kind given to the routing nodes whose physical paths the wire-length rows add up; the tests use
// 12 for a node of some other kind.
constexpr int PHYSICAL_WIRE = 395;

// Turns a label constant into a std::string, because two C strings cannot be joined with +. Once
// the first operand is a string, the labels after it can be appended as they are.
std::string text(const char *constant) { return constant; }

// A collector over a design of one base family whose LAB element is named "LAB".
class LabUsageRowsTest : public testing::Test
{
public:
    // Call this before any other setup: it starts with host_reset(), so whatever was described
    // earlier is gone. The table-driven tests call it once per case for that reason, since values
    // left from the case before would change the next result.
    void use_family(DEV_FAMILY_ENUM family)
    {
        host_reset();
        m_design.family(family, "Family", true);
        m_design.base_family(family);
        m_device_info.init(family, family);
        // The count of 10 is the number of available LABs, which shows up as the "/ 10" of the
        // total LAB row.
        m_design.element(DEV_ELEMENT_LAB, 10).set_string_data(DEV_ELEMENT_DESC_STRING_NAME, "LAB");
    }

    // Three LABs the lab vector can group, on a device of logic elements.
    void placed_labs()
    {
        // Gives build_lab_vector what it checks for: die information, a LAB grid whose coordinates
        // run from 0 to 9, a per-LAB cell count, and a placed location for each logic cell. Needs
        // use_family() first.
        m_design.die_info();
        m_design.element_location_desc(DEV_ELEMENT_LAB, DEV_LOCATION_X, 9);
        m_design.element_location_desc(DEV_ELEMENT_LAB, DEV_LOCATION_Y, 9);
        m_design.element(DEV_ELEMENT_LE, 100).set_int_data(DEV_ELEMENT_DESC_INT_COUNT_PER_LAB, 10);
        // Four cells on three positions: cells 1 and 3 share (1, 1), so grouping by position gives
        // 3 LABs and not 4.
        const int positions[][2] = {{1, 1}, {2, 1}, {1, 1}, {4, 4}};
        uint32_t id = 1;
        for (const int *position : positions)
        {
            m_design.atom(id, 0, {"lcell"});
            // Location indexes are 101 to 104, kept apart from the atom ids 1 to 4 so that the two
            // cannot be mistaken for each other.
            m_design.die_location(100 + id, {{DEV_LOCATION_X, position[0]},
                                             {DEV_LOCATION_Y, position[1]}});
            m_design.place(id, 100 + id);
            ++id;
        }
    }

    // The collector is handed pointers to members of the fixture, so it must not outlive the test.
    // Tests that loop over cases make a new one after each use_family(), so nothing kept by an
    // earlier collector is carried over.
    std::unique_ptr<RPT_COLLECTOR> make_collector()
    {
        return std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
    }

    std::string rows_text() const { return table_text(m_table); }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
    // Shared by the tests that fill one table. Rows add up in it, so the looping tests make a
    // local table per case instead.
    RDB_TABLE_OBJECT m_table{"Rows"};
};
} // namespace

// ---- the total-LAB line -------------------------------------------------------------

TEST_F(LabUsageRowsTest, TheTotalLabLabelHasThePartialNoteOnEveryFamilyButMaskel)
{
    struct CASE
    {
        DEV_FAMILY_ENUM family;
        std::string expected;
    };
    const CASE cases[] = {
        {FAMILY, text(RDB_TOTAL) + " LABs" + RDB_LU_PARTIAL_OR_COMPLETE},
        {MASKEL, text(RDB_TOTAL) + " LABs"},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.family);
        // No die information or cells are set up here, so without an ALE count the lab vector
        // cannot be built. The used count then becomes 0 and the built flag stays false, while the
        // label is still written.
        use_family(test.family);
        std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
        std::string label;
        // Starts at -1, a value no count can have, so that the 0 expected below must have been
        // written by the call.
        int64_t used = -1;
        collector->build_total_lab_line(nullptr, label, used);
        EXPECT_EQ(label, test.expected);
        EXPECT_EQ(used, 0);
        EXPECT_FALSE(collector->m_lab_vector_built);
    }
}

// The two sources are given different answers: the placed cells would group into 3 LABs, while the
// utility counts add up to 7 + 2 = 9. A result of 9 with no vector built shows that an ALE count
// bypasses the lab vector.
TEST_F(LabUsageRowsTest, WithAnAleCountTheUsedLabsAreItsLogicAndMemoryLabs)
{
    use_family(FAMILY);
    placed_labs();
    m_design.model().utility_counts["logic_lab_count"] = 7;
    m_design.model().utility_counts["memory_lab_count"] = 2;
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    CUT_RPT_ALE_COUNT ale_count;
    std::string label;
    int64_t used = -1;
    collector->build_total_lab_line(&ale_count, label, used);
    EXPECT_EQ(used, 9);
    EXPECT_EQ(collector->m_lab_vector, nullptr);
    EXPECT_FALSE(collector->m_lab_vector_built);
}

TEST_F(LabUsageRowsTest, TheUsedLabsAreSummedBeyond32Bits)
{
    // Both counts are the largest 32-bit signed integer. Their sum, 4,294,967,294, needs the
    // 64-bit total, and so does the percentage: 4,294,967,294 * 100 / 10 is 42,949,672,940.
    use_family(FAMILY);
    m_design.model().utility_counts["logic_lab_count"] = 2147483647;
    m_design.model().utility_counts["memory_lab_count"] = 2147483647;
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    CUT_RPT_ALE_COUNT ale_count;
    std::string label;
    int64_t used = -1;
    collector->build_total_lab_line(&ale_count, label, used);
    EXPECT_EQ(used, 4294967294);
    RPT_USAGE_RECORD record;
    collector->fill_usage(record, label, used, DEV_ELEMENT_LAB, true);
    // The logic count is printed whole because the counts are passed as estimated. Exact counts
    // would print the same, as the excess of 4,294,967,284 over the 10 available LABs is larger
    // than the logic count.
    collector->add_lab_split_rows(&m_table, ale_count, record, true);
    // The record's label is the one build_total_lab_line wrote, so the row is expected to begin
    // with that same string.
    m_table.add_row(RPT_COLLECTOR::make_usage_row(record));
    const std::string prefix = text(RDB_TAB) + RDB_INDENT;
    EXPECT_EQ(rows_text(), "Rows\n" + prefix + RDB_LOGIC + " LABs | 2,147,483,647\n" + prefix +
                               RDB_MEMORY + " LABs " + RDB_LU_LABS_MEM_NOTE +
                               " | 2,147,483,647\n" + label +
                               " | 4,294,967,294 / 10 ( 42949672940 % )\n");
}

// The placed cells group into 3 LABs. After this call the built flag is true, which lets later
// calls count the kept vector without running the design checks again.
TEST_F(LabUsageRowsTest, WithoutAnAleCountTheLabVectorIsBuiltOnceAndCounted)
{
    use_family(FAMILY);
    placed_labs();
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    std::string label;
    int64_t used = -1;
    collector->build_total_lab_line(nullptr, label, used);
    EXPECT_EQ(used, 3);
    EXPECT_TRUE(collector->m_lab_vector_built);

    // Once built, the kept vector is counted even when the design no longer
    // passes the checks.
    m_design.atom(20, 0, {"lcell"});
    used = -1;
    collector->build_total_lab_line(nullptr, label, used);
    EXPECT_EQ(used, 3);
    // The -1 shows that the unplaced atom 20 does make the checks fail by now, so the 3 just
    // counted can only have come from the kept vector.
    EXPECT_EQ(collector->build_lab_vector(), -1);
}

// ---- the LAB split rows -------------------------------------------------------------

TEST_F(LabUsageRowsTest, LogicLabsGiveBackTheExcessOnlyWhenExactAndLargerThanIt)
{
    struct CASE
    {
        const char *name;
        int logic;
        int memory;
        int available;
        // True when the counts are estimates; the logic count is then printed unchanged, whatever
        // the excess.
        bool estimated;
        const char *logic_text;
        const char *memory_text;
    };
    // The excess is logic + memory - available. For 7, 3 and 8 it is 2, so an exact count prints 7
    // - 2 = 5 logic LABs. For 2, 5 and 5 it is also 2, but 2 is not larger than 2, so the logic
    // count stays. Memory LABs are printed unchanged in each case. In the 32-bit case the excess
    // is 2,147,483,638, leaving 9.
    const CASE cases[] = {
        {"excess of 2", 7, 3, 8, false, "5", "3"},
        {"estimated", 7, 3, 8, true, "7", "3"},
        {"logic not above the excess", 2, 5, 5, false, "2", "5"},
        {"no excess", 3, 1, 10, false, "3", "1"},
        {"thousands", 1200, 1500, 5000, false, "1,200", "1,500"},
        // The sum of the two passes 32 bits: 2,147,483,648 - 10 to give back.
        {"beyond 32 bits", 2147483647, 1, 10, false, "9", "1"},
        {"beyond 32 bits, estimated", 2147483647, 1, 10, true, "2,147,483,647", "1"},
    };
    use_family(FAMILY);
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.name);
        m_design.model().utility_counts["logic_lab_count"] = test.logic;
        m_design.model().utility_counts["memory_lab_count"] = test.memory;
        std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
        RDB_TABLE_OBJECT table("Rows");
        RPT_USAGE_RECORD record;
        // The excess is measured against this number; the other fields of the record keep their
        // defaults.
        record.m_available = test.available;
        collector->add_lab_split_rows(&table, CUT_RPT_ALE_COUNT(), record, test.estimated);

        const std::string prefix = text(RDB_TAB) + RDB_INDENT;
        EXPECT_EQ(table_text(table), "Rows\n" + prefix + RDB_LOGIC + " LABs | " + test.logic_text +
                                         "\n" + prefix + RDB_MEMORY + " LABs " +
                                         RDB_LU_LABS_MEM_NOTE + " | " + test.memory_text + "\n");
    }
}

// ---- HPS rows -----------------------------------------------------------------------

TEST_F(LabUsageRowsTest, HpsRowsShowEachUsedOrAvailableBlockKindCappedAtItsPrimary)
{
    // Each primary element is one row, and its used count is capped at its available count. Boot
    // from FPGA has 1 used of 2; CAN has three uses on its further element and 1 block, so it
    // shows 1 / 1. USB's single use is capped at 0, which leaves nothing used or available and so
    // no row.
    use_family(FAMILY);
    m_design.element(1748, 2); // boot from FPGA
    m_design.element(1761, 1); // CAN, with its further element 1205
    m_design.element(1770, 0); // USB, nothing available
    // Pairs of atom id and element type. Atom 6 has element 1751, which this device does not
    // describe, so it adds no row either.
    const std::pair<uint32_t, DEV_ELEMENT_ENUM> atoms[] = {
        {1, 1748}, {2, 1205}, {3, 1205}, {4, 1205}, {5, 1770}, {6, 1751}};
    for (const auto &atom : atoms)
        m_design.atom(atom.first, 0).set_element_type(atom.second);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    CUT_ATOM_COUNTER counter;
    // The counter has to walk the netlist before it is passed on; a default-constructed one
    // reports no uses, as the block order test below relies on.
    counter.count_used_resources(&m_design.netlist());

    collector->add_hps_usage_rows(&m_table, counter);
    EXPECT_EQ(rows_text(), "Rows\n" + text(RDB_TOTAL_HPS) + " | \n" + "    -- " +
                               RDB_HPS_BOOT_FROM_FPGA + " | 1 / 2 ( 50 % )\n" + "    -- " +
                               RDB_HPS_PERIPHERAL_CAN + " | 1 / 1 ( 100 % )\n" + " | \n");
}

// Adding the uses of CAN's two elements passes 32 bits before the cap is applied. With a 32-bit
// sum the total would overflow and the cap would work on a wrong number.
TEST_F(LabUsageRowsTest, HpsCountsAreSummedBeyond32Bits)
{
    use_family(FAMILY);
    m_design.element(1748, 2147483647); // boot from FPGA
    m_design.element(1761, 2147483647); // CAN, with its further element 1205
    // Sets the counts by name, under the key "atom_counter." plus the element number, so that no
    // two billion atoms are needed.
    for (const char *element : {"1748", "1761", "1205"})
        m_design.model().utility_counts[std::string("atom_counter.") + element] = 2147483647;
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    CUT_ATOM_COUNTER counter;
    counter.count_used_resources(&m_design.netlist());

    collector->add_hps_usage_rows(&m_table, counter);
    // CAN's 4,294,967,294 uses are capped at its 2,147,483,647 blocks.
    EXPECT_EQ(rows_text(), "Rows\n" + text(RDB_TOTAL_HPS) + " | \n" + "    -- " +
                               RDB_HPS_BOOT_FROM_FPGA +
                               " | 2,147,483,647 / 2,147,483,647 ( 100 % )\n" + "    -- " +
                               RDB_HPS_PERIPHERAL_CAN +
                               " | 2,147,483,647 / 2,147,483,647 ( 100 % )\n" + " | \n");
}

TEST_F(LabUsageRowsTest, NoHpsRowsWithoutAnAvailableHpsBlock)
{
    use_family(FAMILY);
    // One atom uses the element but none is available. With no available block of any kind, even
    // the heading and the closing blank row are left out.
    m_design.element(1749, 0);
    m_design.atom(1, 0).set_element_type(1749);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    CUT_ATOM_COUNTER counter;
    counter.count_used_resources(&m_design.netlist());

    collector->add_hps_usage_rows(&m_table, counter);
    EXPECT_EQ(rows_text(), "Rows\n");
}

TEST_F(LabUsageRowsTest, HpsRowsFollowTheBlockTableOrder)
{
    use_family(FAMILY);
    // Every primary element available once, in reverse order of the table.
    const DEV_ELEMENT_ENUM primaries[] = {1770, 1769, 1768, 1767, 1766, 1765, 1764, 1763, 1762,
                                          1761, 1751, 1772, 1771, 1760, 1759, 1758, 1757, 1756,
                                          1753, 1755, 1752, 1754, 1750, 1749, 1748};
    for (DEV_ELEMENT_ENUM element : primaries)
        m_design.element(element, 1);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();

    // A counter that has counted nothing gives 0 used, and the rows still appear because each
    // block is available once.
    collector->add_hps_usage_rows(&m_table, CUT_ATOM_COUNTER());
    const char *const *const labels[] = {
        &RDB_HPS_BOOT_FROM_FPGA,       &RDB_HPS_CLOCKS_RESETS,       &RDB_HPS_CROSS_TRIGGER,
        &RDB_HPS_HPS2FPGA,             &RDB_HPS_FPGA2HPS,            &RDB_HPS_HPS2FPGA_LIGHT_WEIGHT,
        &RDB_HPS_FPGA2SDRAM,           &RDB_HPS_INTERRUPTS,          &RDB_HPS_JTAG,
        &RDB_HPS_LOAN_IO,              &RDB_HPS_MPU_EVENT_STANDBY,   &RDB_HPS_MPU_GENERAL_PURPOSE,
        &RDB_HPS_STM_EVENT,            &RDB_HPS_TPIU_TRACE,          &RDB_HPS_DMA,
        &RDB_HPS_PERIPHERAL_CAN,       &RDB_HPS_PERIPHERAL_EMAC,     &RDB_HPS_PERIPHERAL_I2C,
        &RDB_HPS_PERIPHERAL_NAND,      &RDB_HPS_PERIPHERAL_QSPI,     &RDB_HPS_PERIPHERAL_SDMMC,
        &RDB_HPS_PERIPHERAL_SPI_MASTER, &RDB_HPS_PERIPHERAL_SPI_SLAVE, &RDB_HPS_PERIPHERAL_UART,
        &RDB_HPS_PERIPHERAL_USB,
    };
    std::string expected = "Rows\n" + text(RDB_TOTAL_HPS) + " | \n";
    for (const char *const *label : labels)
        expected += "    -- " + text(*label) + " | 0 / 1 ( 0 % )\n";
    expected += " | \n";
    EXPECT_EQ(rows_text(), expected);
}

// ---- power tiles ----------------------------------------------------------------------

namespace
{
// Four tiles on a 2 x 2 tile map: tile 0 low power and used, 1 low power,
// 2 high speed and used, 3 the third setting and used; LABs on tiles 0 and 3.
void four_tiles(DESIGN_BUILDER &design)
{
    DMSK_BACK_BIAS_REGION_INFO &regions = design.back_bias_region_info();
    // The highest tile id is 3, so four tiles are expected. The add_tile calls below must match
    // that number, or count_power_tiles stops with an internal error.
    regions.set_max_tile_id(3);
    // Two tiles per row, so position (0, 0) lies on tile 0 and (1, 1) on tile 3. Positions outside
    // the map belong to no tile.
    regions.set_tile_map(2, {0, 1, 2, 3});
    design.place_block(100, DEV_ELEMENT_LAB, 0, 0);
    design.place_block(101, DEV_ELEMENT_LAB, 1, 1);
    // A second LAB on tile 0. LAB tiles are counted by tile and not by block, so this one must not
    // raise the count.
    design.place_block(102, DEV_ELEMENT_LAB, 0, 0);
    design.place_block(103, DEV_ELEMENT_LAB, 5, 5); // off the map
    design.place_block(104, 5, 0, 1);               // not a LAB
    CDB_PWR_TILE_SETTING_INFO &tiles = design.pwr_tile_settings();
    // Tile ids follow the order of these calls, from 0 to 3. The first argument is the setting,
    // where 1 is low power and 0 is high speed; the second tells whether the tile is used.
    tiles.add_tile(1, true);
    tiles.add_tile(1, false);
    tiles.add_tile(0, true);
    tiles.add_tile(2, true);
}
} // namespace

TEST_F(LabUsageRowsTest, CountPowerTilesCountsBySettingUseAndLabTiles)
{
    use_family(FAMILY);
    four_tiles(m_design);
    const RPT_POWER_TILE_COUNTS counts =
        count_power_tiles(&m_design.device(), m_design.chip().get_pwr_tile_setting_info());
    // The numbers form four groups of three: all tiles, used tiles, LAB tiles and used LAB tiles,
    // each as high speed, low power and total. Tile 3 has the third setting and enters the totals
    // alone, so the first group is 1 + 2 but 4 in total. LABs stand on tiles 0 and 3, which gives
    // 0, 1, 2.
    EXPECT_EQ(counts, (RPT_POWER_TILE_COUNTS{1, 2, 4, 1, 1, 3, 0, 1, 2, 0, 1, 2}));
}

TEST_F(LabUsageRowsTest, AUniformSettingAppliesToEveryTile)
{
    use_family(FAMILY);
    four_tiles(m_design);
    // The uniform setting replaces the setting of each tile but not its use. All 4 tiles become
    // low power, while 3 stay used and 2 stay LAB tiles.
    m_design.pwr_tile_settings().set_uniform_setting(1);
    const RPT_POWER_TILE_COUNTS counts =
        count_power_tiles(&m_design.device(), m_design.chip().get_pwr_tile_setting_info());
    EXPECT_EQ(counts, (RPT_POWER_TILE_COUNTS{0, 4, 4, 0, 3, 3, 0, 2, 2, 0, 2, 2}));
}

TEST_F(LabUsageRowsTest, PowerTileRowsInBothStyles)
{
    // An empty row of two cells, expected before the tile rows, between them and the LAB tile
    // rows, and at the end, in both styles.
    const std::string blank = "  |  \n";
    const std::string sub = "    -- ";
    struct CASE
    {
        bool new_style;
        std::string expected;
    };
    // Both styles show the same figures and differ in where the percentage goes: in brackets
    // behind the ratio, or in a column of its own. The used and unused rows are shares of the
    // low-power tiles and not of all tiles, hence 1 / 2 under a total of 2 / 4.
    const CASE cases[] = {
        {false, "Rows\n" + blank + RDB_TOTAL_LOW_POWER_TILES + " | 2 / 4 ( 50 % )\n" + sub +
                    RDB_USED_LOW_POWER_TILES + " | 1 / 2 ( 50 % )\n" + sub +
                    RDB_UNUSED_LOW_POWER_TILES + " | 1 / 2 ( 50 % )\n" +
                    RDB_TOTAL_HIGH_SPEED_TILES + " | 1 / 4 ( 25 % )\n" + blank +
                    RDB_TOTAL_LOW_POWER_LAB_TILES + " | 1 / 2 ( 50 % )\n" + sub +
                    RDB_USED_LOW_POWER_LAB_TILES + " | 1 / 1 ( 100 % )\n" + sub +
                    RDB_UNUSED_LOW_POWER_LAB_TILES + " | 0 / 1 ( 0 % )\n" +
                    RDB_TOTAL_HIGH_SPEED_LAB_TILES + " | 0 / 2 ( 0 % )\n" + blank},
        {true, "Rows\n" + blank + RDB_TOTAL_LOW_POWER_TILES + " | 2 / 4 | 50 %\n" + sub +
                   RDB_USED_LOW_POWER_TILES + " | 1 / 2 | 50 %\n" + sub +
                   RDB_UNUSED_LOW_POWER_TILES + " | 1 / 2 | 50 %\n" +
                   RDB_TOTAL_HIGH_SPEED_TILES + " | 1 / 4 | 25 %\n" + blank +
                   RDB_TOTAL_LOW_POWER_LAB_TILES + " | 1 / 2 | 50 %\n" + sub +
                   RDB_USED_LOW_POWER_LAB_TILES + " | 1 / 1 | 100 %\n" + sub +
                   RDB_UNUSED_LOW_POWER_LAB_TILES + " | 0 / 1 | 0 %\n" +
                   RDB_TOTAL_HIGH_SPEED_LAB_TILES + " | 0 / 2 | 0 %\n" + blank},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.new_style);
        use_family(FAMILY);
        // The tiles are appended to whatever is there, so without the reset just above, the second
        // case would have eight tiles against a highest id of 3.
        four_tiles(m_design);
        RDB_TABLE_OBJECT table("Rows");
        add_power_tile_rows(&table, &m_design.device(),
                            m_design.chip().get_pwr_tile_setting_info(), test.new_style);
        EXPECT_EQ(table_text(table), test.expected);
    }
}

TEST_F(LabUsageRowsTest, TheLowPowerRowsAreForcedOnADieOfHighSpeedTiles)
{
    use_family(FAMILY);
    // Two tiles, both high speed, and no LAB placed. The low-power rows appear even though their
    // counts are 0, and a share of 0 prints "--" for the percentage. With no LAB tiles the two LAB
    // total rows drop out, while the used and unused LAB rows remain.
    m_design.back_bias_region_info().set_max_tile_id(1);
    m_design.pwr_tile_settings().add_tile(0, true);
    m_design.pwr_tile_settings().add_tile(0, false);

    add_power_tile_rows(&m_table, &m_design.device(), m_design.chip().get_pwr_tile_setting_info(),
                        false);
    const std::string blank = "  |  \n";
    EXPECT_EQ(rows_text(), "Rows\n" + blank + RDB_TOTAL_LOW_POWER_TILES + " | 0 / 2 ( 0 % )\n" +
                               "    -- " + RDB_USED_LOW_POWER_TILES + " | 0 / 0 ( -- )\n" +
                               "    -- " + RDB_UNUSED_LOW_POWER_TILES + " | 0 / 0 ( -- )\n" +
                               RDB_TOTAL_HIGH_SPEED_TILES + " | 2 / 2 ( 100 % )\n" + blank +
                               "    -- " + RDB_USED_LOW_POWER_LAB_TILES + " | 0 / 0 ( -- )\n" +
                               "    -- " + RDB_UNUSED_LOW_POWER_LAB_TILES + " | 0 / 0 ( -- )\n" +
                               blank);
}

TEST_F(LabUsageRowsTest, InconsistentPowerTileDataIsAnInternalError)
{
    struct CASE
    {
        const char *expected;
        // Damages the design that four_tiles() has just set up, so each case differs from a valid
        // one by this change alone.
        std::function<void(DESIGN_BUILDER &)> change;
    };
    const CASE cases[] = {
        {"die_info != 0", [](DESIGN_BUILDER &design) { design.device().remove_die_info(); }},
        {"die_info != 0",
         [](DESIGN_BUILDER &design) {
             design.device().remove_die_info();
             // Calling die_info(false) after the removal ends in the same error as the removal by
             // itself.
             design.die_info(false);
         }},
        {"tile_setting_info->get_num_pwr_setting_tiles() == bb_region_info->get_max_tile_id() + 1",
         [](DESIGN_BUILDER &design) { design.pwr_tile_settings().add_tile(0, false); }},
        {"tile_setting_info->are_all_tiles_valid()",
         [](DESIGN_BUILDER &design) {
             // Raised to 4 together with the fifth tile added below. Otherwise the check on the
             // number of tiles would fail first and the validity check would not be reached.
             design.back_bias_region_info().set_max_tile_id(4);
             design.pwr_tile_settings().add_tile(CDB_PWR_TILE_SETTING_INFO::INVALID_SETTING, false);
         }},
        {"tile_setting_info->are_all_tiles_valid()",
         [](DESIGN_BUILDER &design) {
             design.pwr_tile_settings().set_uniform_setting(
                 CDB_PWR_TILE_SETTING_INFO::INVALID_SETTING);
         }},
        {"tile_setting <= LAST_TILE_SETTING",
         [](DESIGN_BUILDER &design) { design.pwr_tile_settings().set_uniform_setting(3); }},
        {"tile_id < num_tiles",
         [](DESIGN_BUILDER &design) {
             // Id 7 lies beyond the four tiles. It sits at (1, 1), where a LAB is placed, so that
             // the lookup does meet it.
             design.back_bias_region_info().set_tile_map(2, {0, 1, 2, 7});
         }},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.expected);
        // Restores a valid design, as the change made by the previous case would otherwise still
        // be in place.
        use_family(FAMILY);
        four_tiles(m_design);
        test.change(m_design);
        EXPECT_EQ(internal_error_text([&] {
                      count_power_tiles(&m_design.device(),
                                        m_design.chip().get_pwr_tile_setting_info());
                  }),
                  test.expected);
    }
}

// ---- interconnect rows ------------------------------------------------------------

TEST_F(LabUsageRowsTest, InterconnectUsageRowsNeedAllSixValuesAndRoutingNodes)
{
    // Each field is given the value 10 + its number, so the output shows where it went: 5, 7 and 9
    // fill the average row, and 4, 6 and 8 the peak row.
    const int fields[] = {4, 5, 6, 7, 8, 9};
    const std::string both_rows = "Rows\n" + text(RDB_DETAILED_INTERCONNECT_AVERAGE_USAGE) +
                                  " | 15% / 17% / 19%\n" + RDB_DETAILED_INTERCONNECT_PEAK_USAGE +
                                  " | 14% / 16% / 18%\n";
    struct CASE
    {
        const char *name;
        // The field to leave out; 0 leaves none out, as no field in the list has that number.
        int missing_field;
        bool routing_nodes;
        std::string expected;
    };
    const CASE cases[] = {
        {"all six", 0, true, both_rows},      {"no field 4", 4, true, "Rows\n"},
        {"no field 5", 5, true, "Rows\n"},    {"no field 6", 6, true, "Rows\n"},
        {"no field 7", 7, true, "Rows\n"},    {"no field 8", 8, true, "Rows\n"},
        {"no field 9", 9, true, "Rows\n"},    {"no routing node", 0, false, "Rows\n"},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.name);
        use_family(FAMILY);
        for (int field : fields)
            if (field != test.missing_field)
                m_design.idb_global(0, field, 10 + field);
        if (test.routing_nodes)
            m_design.re_node(1, 0, PHYSICAL_WIRE);
        std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
        RDB_TABLE_OBJECT table("Rows");
        collector->add_interconnect_usage_rows(&table);
        EXPECT_EQ(table_text(table), test.expected);
    }
}

TEST_F(LabUsageRowsTest, WithoutAGlobalDataStoreThereAreNoUsageRows)
{
    use_family(FAMILY);
    // With a routing node present, the absence of rows is due to the global values and not to the
    // netlist having no routing.
    m_design.re_node(1, 0, 12);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    collector->add_interconnect_usage_rows(&m_table);
    EXPECT_EQ(rows_text(), "Rows\n");
}

TEST_F(LabUsageRowsTest, StructuredAsicsAddTheWireLengthsOfTheirPhysicalPaths)
{
    use_family(BRENNIC);
    CDB_RE_PHYSICAL_PATH_LOCATION &path =
        m_design.re_node(1, 0, PHYSICAL_WIRE).make_location_data().make_physical_path();
    // Segment lengths are in thousandths of a micron and are added up per direction: 1500 + 2004 =
    // 3504 prints as 3.50, and 250 as 0.25.
    path.add_segment(CDB_RE_PHYSICAL_PATH_SEGMENT::HORIZONTAL, 1500);
    path.add_segment(CDB_RE_PHYSICAL_PATH_SEGMENT::VERTICAL, 250);
    path.add_segment(CDB_RE_PHYSICAL_PATH_SEGMENT::HORIZONTAL, 2004);
    // Location data without a path is accepted and adds no length, as does the empty path of node
    // 3.
    m_design.re_node(2, 0, PHYSICAL_WIRE).make_location_data(); // no physical path
    m_design.re_node(3, 0, PHYSICAL_WIRE).make_location_data().make_physical_path();
    m_design.re_node(4, 0, 12); // another kind: no location data needed
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();

    collector->add_interconnect_usage_rows(&m_table);
    EXPECT_EQ(rows_text(), "Rows\n" + text(RDB_HORIZONTAL_INTERCONNECT_LENGTH) +
                               " | 3.50 microns\n" + RDB_VERTICAL_INTERCONNECT_LENGTH +
                               " | 0.25 microns\n");
}

TEST_F(LabUsageRowsTest, AStructuredAsicWithoutPhysicalWiresShowsZeroLengths)
{
    use_family(BRENNIC);
    m_design.re_node(1, 0, 12);
    // A single global value creates the store but not the full set of six, so the usage rows stay
    // out while the two length rows are still written.
    m_design.idb_global(0, 4, 1);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();

    collector->add_interconnect_usage_rows(&m_table);
    EXPECT_EQ(rows_text(), "Rows\n" + text(RDB_HORIZONTAL_INTERCONNECT_LENGTH) +
                               " | 0.00 microns\n" + RDB_VERTICAL_INTERCONNECT_LENGTH +
                               " | 0.00 microns\n");
}

TEST_F(LabUsageRowsTest, OtherFamiliesShowNoWireLengths)
{
    use_family(FAMILY);
    // On BRENNIC this path would give 1.00 microns of horizontal wire; here the length rows do not
    // appear at all, not even as zero.
    m_design.re_node(1, 0, PHYSICAL_WIRE)
        .make_location_data()
        .make_physical_path()
        .add_segment(CDB_RE_PHYSICAL_PATH_SEGMENT::HORIZONTAL, 1000);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    collector->add_interconnect_usage_rows(&m_table);
    EXPECT_EQ(rows_text(), "Rows\n");
}

TEST_F(LabUsageRowsTest, BrokenPhysicalWiresAreInternalErrors)
{
    use_family(BRENNIC);
    // A physical wire must have location data, unlike a node of another kind. The reference is
    // kept so that the same node can be completed after the first error.
    CDB_RE_NODE &node = m_design.re_node(1, 0, PHYSICAL_WIRE);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_EQ(internal_error_text([&] { collector->add_interconnect_usage_rows(&m_table); }),
              "src_loc != NULL");

    // With location data and a path in place, the first check passes and the segment is reached.
    // Its layer 2 is neither horizontal nor vertical, which trips the second check.
    node.make_location_data().make_physical_path().add_segment(2, 1000);
    EXPECT_EQ(internal_error_text([&] { collector->add_interconnect_usage_rows(&m_table); }),
              "layer == CDB_RE_PHYSICAL_PATH_SEGMENT::VERTICAL");
}
