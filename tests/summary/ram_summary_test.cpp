// The RAM summary: whole tables of block RAM and LUT-based memories, the
// columns each family and device get, the shared estimator, and the module
// row list, which every run leaves empty.
#include "summary/ram_summary.h"

#include <memory>
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_module_statics.h"
#include "host/cut_ram_util.h"
#include "host/design_builder.h"
#include "host/msg.h"
#include "host/rutil.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
constexpr DEV_FAMILY_ENUM FAMILY = 8;
constexpr int RAM_TYPE = 100;
constexpr int LUTRAM_TYPE = 259;
constexpr uint32_t CLOCK_SOURCE = 90;
// A family that reports LUT-based memories as such.
constexpr DEV_FAMILY_ENUM LUTRAM_FAMILY = 30;

const char *const FOOTER =
    "Footer: Note: Fitter may spread logical memories into multiple blocks to improve timing. "
    "The actual required RAM blocks can be found in the Fitter Resource Usage section.\n";

uint32_t flag_bits(std::initializer_list<int> flags)
{
    uint32_t bits = 0;
    for (int flag : flags)
        bits |= 1u << flag;
    return bits;
}

class RamSummaryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_design.family(FAMILY, "Family", true);
        m_design.base_family(FAMILY);
        m_design.element(259).set_string_data(DEV_ELEMENT_DESC_STRING_NAME, "M9K");
        m_design.model().utility_counts["cut_ram_util.family.8"] = 1;
        m_design.atom(CLOCK_SOURCE, 1);
    }

    // A RAM atom of the logical memory with one data output (port type 41 or
    // 42) carrying bit `bit` of a depth x width memory.
    void ram_atom(uint32_t id, const std::string &memory, DB_OUTPUT_PORT_TYPE port, uint32_t bit,
                  uint32_t depth, uint32_t width)
    {
        m_design.atom(id, RAM_TYPE, {"ram"});
        m_design.name(id, memory + "|ram" + std::to_string(id));
        m_design.output(id, port, 0);
        CDB_RAM_SLICE_INFO &slice = m_design.ram_slice(id, port, 0);
        slice.set_logical_name(HDB_NAME_MGR::intern(memory));
        slice.set_logical_size(width, depth);
        slice.set_address_range(0, depth - 1);
        slice.set_bit_number(bit);
    }

    void clock(uint32_t id, DB_INPUT_PORT_TYPE port)
    {
        m_design.connect(CLOCK_SOURCE, 0, 0, id, port, 0);
    }

    std::unique_ptr<RDB_TABLE_OBJECT> run()
    {
        m_device_info.init(m_design.facade().get_internal_device_family(),
                           m_design.facade().get_base_device_family());
        RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
        std::unique_ptr<RDB_TABLE_OBJECT> table(collector.collect_logical_memories());
        EXPECT_TRUE(s_ram_row_list.empty());
        EXPECT_TRUE(s_seen_lutram_names.empty());
        return table;
    }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};

const char *const BLOCK_RAM_HEADER =
    "Name | Type | Mode | Clock Mode | Port A Depth | Port A Width | Port B Depth | Port B Width"
    " | Port A Input Registers | Port A Output Registers | Port B Input Registers"
    " | Port B Output Registers | Size | Implementation Port A Depth"
    " | Implementation Port A Width | Implementation Port B Depth | Implementation Port B Width"
    " | Implementation Bits | M9Ks | MIF | Location | Mixed Port RDW Mode | Port A RDW Mode"
    " | Port B RDW Mode | LUTRAM Conversion Failure Reason";
} // namespace

TEST_F(RamSummaryTest, MergesThePiecesOfEachLogicalMemoryAndSortsByName)
{
    // Two placed pieces of a simple dual-port memory, on port B.
    for (uint32_t id : {1u, 2u})
    {
        ram_atom(id, "top|mem", 42, id - 1, 256, 2);
        m_design.place(id, 10 + id);
        m_design.find_atom(id).set_location_element(259);
        HOST_RAM_ATOM &ram = m_design.ram(id);
        ram.ports[0].flags = flag_bits({3, 11});
        ram.ports[1].flags = flag_bits({11});
        clock(id, 33);
    }
    // An unplaced ROM with initial content, later in the netlist.
    ram_atom(3, "top|alpha", 41, 0, 16, 1);
    m_design.ram(3).ports[0].flags = flag_bits({1, 2});
    m_design.ram(3).block_type = CDB_RAM_BLOCK_TYPE_AUTO;
    m_design.ram_slice(3, 41, 0).set_init_file_name("alpha.mif");
    m_design.idb_atom(3, 0, 11, 19);

    std::unique_ptr<RDB_TABLE_OBJECT> table = run();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table_text(*table),
              std::string("Fitter RAM Summary\n") + BLOCK_RAM_HEADER + "\n" +
                  "top|alpha | AUTO | ROM | No clocks. | 16 | 1 | None | None | No | No | None"
                  " | None | 16 | 16 | 1 | None | None | 16 | 0 | alpha.mif | Unassigned |  "
                  "| Don't care | Don't care | No - Block Type Set to Block RAM\n"
                  "top|mem | M9K | Simple Dual Port | Single Clock | None | None | 256 | 2 | Yes"
                  " | No | Yes | No | 512 | None | None | 256 | 2 | 512 | 2 | None"
                  " | LOCATION_11, LOCATION_12 |  | Don't care | Don't care | Yes\n" +
                  FOOTER);
}

TEST_F(RamSummaryTest, TheColumnsFollowTheFamilyAndTheDevice)
{
    ram_atom(1, "top|mem", 41, 0, 8, 4);
    m_design.ram(1).ports[0].flags = flag_bits({4});
    struct CASE
    {
        const char *trace;
        DEV_FAMILY_ENUM family;
        bool with_257;
        const char *table;
    };
    const CASE cases[] = {
        {"no RAM utility", 9, false,
         "Fitter RAM Summary\n"
         "Name | Type | Mode | Port A Depth | Port A Width | Port B Depth | Port B Width"
         " | Port A Input Registers | Port A Output Registers | Port B Input Registers"
         " | Port B Output Registers | Size | M9Ks | MIF | Location"
         " | LUTRAM Conversion Failure Reason\n"
         "top|mem|ram1 |  |  | None | None | None | None | No | No | None | None | 0 | 0 | None"
         " | Unassigned | Yes\n"},
        {"base family 5 keeps the implementation bits", 5, false,
         "Fitter RAM Summary\n"
         "Name | Type | Mode | Port A Depth | Port A Width | Port B Depth | Port B Width"
         " | Port A Input Registers | Port A Output Registers | Port B Input Registers"
         " | Port B Output Registers | Size | Implementation Bits | M9Ks | MIF | Location"
         " | LUTRAM Conversion Failure Reason\n"
         "top|mem|ram1 |  |  | None | None | None | None | No | No | None | None | 0 | 8 | 0"
         " | None | Unassigned | Yes\n"},
        {"element 257 replaces the type column", FAMILY, true,
         "Fitter RAM Summary\n"
         "Name | Mode | Clock Mode | Port A Depth | Port A Width | Port B Depth | Port B Width"
         " | Port A Input Registers | Port A Output Registers | Port B Input Registers"
         " | Port B Output Registers | Size | Implementation Port A Depth"
         " | Implementation Port A Width | Implementation Port B Depth"
         " | Implementation Port B Width | Implementation Bits | M9Ks | MRAMs | MIF | Location"
         " | Mixed Port RDW Mode | Port A RDW Mode | Port B RDW Mode"
         " | LUTRAM Conversion Failure Reason\n"
         "top|mem | Single Port | No clocks. | 8 | 4 | None | None | No | No | None | None | 32"
         " | 8 | 1 | None | None | 8 | 0 | 1 | None | Unassigned |  | Don't care | Don't care"
         " | Yes\n"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.trace);
        m_design.family(c.family, "Other", true);
        m_design.base_family(c.family);
        m_design.internal_family(c.family);
        if (c.with_257)
            m_design.element(257).set_string_data(DEV_ELEMENT_DESC_STRING_NAME, "MRAM");
        std::unique_ptr<RDB_TABLE_OBJECT> table = run();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table_text(*table), std::string(c.table) + FOOTER);
    }
}

TEST_F(RamSummaryTest, WithoutTheRamUtilityEachRamKeepsARowOfItsOwnName)
{
    m_design.family(9, "Other", true);
    m_design.base_family(9);
    m_design.internal_family(9);
    ram_atom(1, "top|mem", 41, 0, 8, 4);
    ram_atom(2, "top|mem", 41, 1, 8, 4);
    std::unique_ptr<RDB_TABLE_OBJECT> table = run();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->get_number_of_rows(), 3);
    EXPECT_EQ(row_texts(*table, 1)[0], "top|mem|ram1");
    EXPECT_EQ(row_texts(*table, 2)[0], "top|mem|ram2");
}

TEST_F(RamSummaryTest, AnUnplacedRamGetsTheEstimatorsCountsFromOneSharedEstimator)
{
    m_design.model().utility_counts["ram_estimator.family.8"] = 1;
    for (uint32_t id : {1u, 2u})
    {
        ram_atom(id, "top|mem" + std::to_string(id), 41, 0, 8, 4);
        m_design.fact(id, "ram_estimator_eab_count.0", 2);
    }
    m_device_info.init(FAMILY, FAMILY);
    RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
    const int set_ups = RUTIL_RAM_ESTIMATOR::get_set_up_count();
    std::unique_ptr<RDB_TABLE_OBJECT> first(collector.collect_logical_memories());
    std::unique_ptr<RDB_TABLE_OBJECT> second(collector.collect_logical_memories());
    EXPECT_EQ(RUTIL_RAM_ESTIMATOR::get_set_up_count(), set_ups + 1);
    ASSERT_NE(collector.m_ram_estimator, nullptr);
    EXPECT_EQ(collector.m_ram_estimator->get_revision_name(),
              m_design.facade().get_revision_name());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(table_text(*first), table_text(*second));
    EXPECT_EQ(row_texts(*first, 1)[18], "2"); // the M9K column
}

TEST_F(RamSummaryTest, AnEstimatorSetUpButNotInitialisedIsAnInternalError)
{
    m_design.model().utility_counts["ram_estimator.family.8"] = 1;
    m_design.model().utility_counts["ram_estimator.initialized"] = 0;
    ram_atom(1, "top|mem", 41, 0, 8, 4);
    m_device_info.init(FAMILY, FAMILY);
    RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
    EXPECT_EQ(internal_error_text([&] { collector.collect_logical_memories(); }),
              "m_ram_estimator->is_initialized()");
    EXPECT_TRUE(s_ram_row_list.empty());
}

TEST_F(RamSummaryTest, AnInternalErrorMidTableLeavesTheRowListEmpty)
{
    m_design.family(9, "Other", true);
    m_design.base_family(9);
    m_design.internal_family(9);
    ram_atom(1, "top|mem", 41, 0, 8, 4);
    ram_atom(2, "top|mem", 42, 0, 8, 4);
    m_device_info.init(9, 9);
    RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
    EXPECT_EQ(internal_error_text([&] { collector.collect_logical_memories(); }),
              "Unrecognized ram");
    EXPECT_TRUE(s_ram_row_list.empty());
}

TEST_F(RamSummaryTest, TwoCompilationsInOneProcessGiveTheSameTable)
{
    std::string texts[2];
    for (std::string &text : texts)
    {
        DESIGN_BUILDER design;
        design.family(LUTRAM_FAMILY, "Family", true);
        design.base_family(LUTRAM_FAMILY);
        design.element(601).set_string_data(DEV_ELEMENT_DESC_STRING_NAME, "MLAB");
        design.die_info(true);
        design.atom(1, LUTRAM_TYPE, {"lutram"});
        design.atom(2, 2, {"ff"});
        design.connect(1, 3, 0, 2, 1, 0);
        design.atom(3, 1);
        design.connect(2, 10, 0, 3, 1, 0);
        design.attribute_numbers(1, HOST_ATTR_BIT_VECTOR, 0, {4});
        design.attribute_text(1, 5, "top|lut");
        design.attribute(1, HOST_ATTR_UINT, 126, 32);
        design.attribute(1, HOST_ATTR_UINT, 127, 1);
        design.attribute(1, HOST_ATTR_UINT, 131, 31);
        design.fact(1, "ram_bits_used.3.0", 32);
        RPT_DEVICE_INFO device_info;
        device_info.init(LUTRAM_FAMILY, LUTRAM_FAMILY);
        RPT_COLLECTOR collector(&design.facade(), &device_info);
        std::unique_ptr<RDB_TABLE_OBJECT> table(collector.collect_logical_memories());
        ASSERT_NE(table, nullptr);
        text = table_text(*table);
    }
    EXPECT_EQ(texts[0], texts[1]);
    EXPECT_EQ(texts[0], std::string("Fitter RAM Summary\n"
                                    "Name | Type | Mode | Port A Depth | Port A Width"
                                    " | Port B Depth | Port B Width | Port A Input Registers"
                                    " | Port A Output Registers | Port B Input Registers"
                                    " | Port B Output Registers | Size | MLABs | MIF | Location"
                                    " | LUTRAM Conversion Failure Reason\n"
                                    "top|lut | LUTRAM | Single Port | 32 | 1 | 32 | 1 | Yes | No"
                                    " | Yes | No | 32 | 1 | None | Unassigned | \n") +
                            FOOTER);
}

TEST_F(RamSummaryTest, ALutramFeedingOnlyADanglingWireLutIsNotCounted)
{
    m_design.family(LUTRAM_FAMILY, "Family", true);
    m_design.base_family(LUTRAM_FAMILY);
    m_design.internal_family(LUTRAM_FAMILY);
    m_design.die_info(true);
    m_design.atom(1, LUTRAM_TYPE, {"lutram"});
    m_design.name(1, "top|lut");
    m_design.atom(2, 3, {"lcell"});
    m_design.fact(2, "wire_lut", 1);
    m_design.connect(1, 3, 0, 2, 1, 0);
    m_design.output(2, 9, 0);
    m_design.attribute_text(1, 5, "top|lut_mem");
    msg_clear_debug_records();
    std::unique_ptr<RDB_TABLE_OBJECT> table = run();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_number_of_rows(), 1);
    const std::vector<std::string> debug = msg_get_debug_texts();
    EXPECT_NE(std::find(debug.begin(), debug.end(),
                        "Lutram top|lut not counted due to dangling output."),
              debug.end());
}

TEST_F(RamSummaryTest, WithoutADeviceThereIsNoPanel)
{
    ram_atom(1, "top|mem", 41, 0, 8, 4);
    m_design.no_current_device();
    EXPECT_EQ(run(), nullptr);
}

TEST_F(RamSummaryTest, WithoutAnActionPointThereIsOnlyTheHeader)
{
    m_design.no_action_point();
    std::unique_ptr<RDB_TABLE_OBJECT> table = run();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_number_of_rows(), 1);
}

TEST(LutramConversionFailureReasonText, NamesEachCodeAndUnknownOutside)
{
    EXPECT_EQ(get_lutram_conversion_failure_reason_text(0), "ACF Disabled");
    EXPECT_EQ(get_lutram_conversion_failure_reason_text(19), "Block Type Set to Block RAM");
    EXPECT_EQ(get_lutram_conversion_failure_reason_text(22),
              "Read Address Using Clock 1 on Port B");
    EXPECT_EQ(get_lutram_conversion_failure_reason_text(23), "Unknown");
    EXPECT_EQ(get_lutram_conversion_failure_reason_text(-1), "Unknown");
}
