// The RAM summary: whole tables of block RAM and LUT-based memories, the
// columns each family and device get, the shared estimator, and the module
// row list, which every run leaves empty.
#include "summary/ram_summary.h"

#include <memory>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_module_statics.h"
#include "host/cfg.h"
#include "host/cut_ram_util.h"
#include "host/design_builder.h"
#include "host/msg.h"
#include "host/rdb_text.h"
#include "host/rutil.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
// The value is repeated by hand inside the utility keys "cut_ram_util.family.8" and
// "ram_estimator.family.8". Changing it here without changing those strings would make the tests
// run as a family without these utilities.
constexpr DEV_FAMILY_ENUM FAMILY = 8;
constexpr int RAM_TYPE = 100;
constexpr int LUTRAM_TYPE = 259;
// Id of the plain atom that drives the RAM clock inputs. It has to stay clear of the small ids the
// tests give their memories and of the consumer ids, which start at 200.
constexpr uint32_t CLOCK_SOURCE = 90;
// A family that reports LUT-based memories as such.
constexpr DEV_FAMILY_ENUM LUTRAM_FAMILY = 30;

// Ends with its own newline, because the expected texts append it straight after the last row, or
// after the header when the table has no rows.
const char *const FOOTER =
    "Footer: Note: Fitter may spread logical memories into multiple blocks to improve timing. "
    "The actual required RAM blocks can be found in the Fitter Resource Usage section.\n";

// Turns flag numbers into a mask, one bit per number: {3, 11} gives 8 + 2048 = 2056. The numbers
// must lie in 0 to 31, the width of the shifted value.
uint32_t flag_bits(std::initializer_list<int> flags)
{
    uint32_t bits = 0;
    for (int flag : flags)
        bits |= 1u << flag;
    return bits;
}

// Holds one design that each test alters before calling run(). The families are read from the
// design only inside run(), so a test may switch family between two runs. Whatever else was added
// to the design stays in it for the next run.
class RamSummaryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The defaults describe a family whose RAM utility is available, which is what brings in
        // the clock mode, implementation and read-during-write columns. Tests that need a family
        // without the utility switch to another number instead of removing the count.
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
        // The setter takes the width first and the depth second, the reverse of this helper's own
        // parameters.
        slice.set_logical_size(width, depth);
        // Each atom spans the full depth, so pieces made here differ by data bit and not by
        // address. A 256-deep memory gets the range 0 to 255.
        slice.set_address_range(0, depth - 1);
        slice.set_bit_number(bit);
    }

    // Joins the shared clock source to one clock input of the atom. Without such a connection the
    // row's clock mode reads "No clocks.".
    void clock(uint32_t id, DB_INPUT_PORT_TYPE port)
    {
        m_design.connect(CLOCK_SOURCE, 0, 0, id, port, 0);
    }

    // Builds the panel with a new collector each time, so nothing kept inside a collector passes
    // from one run to the next. The result is null when the design has no current device, so
    // callers test it before reading cells. The two list checks apply to that case too.
    std::unique_ptr<RDB_TABLE_OBJECT> run()
    {
        // Must come after the test has chosen its family, and is repeated on every run because a
        // test may change the family in between.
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

// All 25 columns of the default family with the RAM utility. Counted from 0, "M9Ks" is cell 18,
// the index the estimator test reads; a column added before it moves that index.
const char *const BLOCK_RAM_HEADER =
    "Name | Type | Mode | Clock Mode | Port A Depth | Port A Width | Port B Depth | Port B Width"
    " | Port A Input Registers | Port A Output Registers | Port B Input Registers"
    " | Port B Output Registers | Size | Implementation Port A Depth"
    " | Implementation Port A Width | Implementation Port B Depth | Implementation Port B Width"
    " | Implementation Bits | M9Ks | MIF | Location | Mixed Port RDW Mode | Port A RDW Mode"
    " | Port B RDW Mode | LUTRAM Conversion Failure Reason";
} // namespace

// Covers merging and ordering in one design. The two halves of top|mem become one row with the
// implementation 256 x 2 = 512 bits, a block count of 2 and both locations. top|alpha is created
// last but printed first.
TEST_F(RamSummaryTest, MergesThePiecesOfEachLogicalMemoryAndSortsByName)
{
    // Two placed pieces of a simple dual-port memory, on port B.
    for (uint32_t id : {1u, 2u})
    {
        // Ids 1 and 2 carry bits 0 and 1 of the same 256 x 2 memory. The data leaves through port
        // type 42, which is why the port A depth and width cells read None.
        ram_atom(id, "top|mem", 42, id - 1, 256, 2);
        m_design.place(id, 10 + id);
        m_design.find_atom(id).set_location_element(259);
        HOST_RAM_ATOM &ram = m_design.ram(id);
        // Flags 3 and 11 here and flag 11 on the second port give "Simple Dual Port" with
        // registered inputs on both ports. The output register cells stay No.
        ram.ports[0].flags = flag_bits({3, 11});
        ram.ports[1].flags = flag_bits({11});
        clock(id, 33);
    }
    // An unplaced ROM with initial content, later in the netlist.
    ram_atom(3, "top|alpha", 41, 0, 16, 1);
    // Flag 1 gives the ROM mode, and the file name set on the slice below appears in the MIF cell.
    m_design.ram(3).ports[0].flags = flag_bits({1, 2});
    // With no placement there is no element name such as M9K to show, so the Type cell prints this
    // requested block type, AUTO.
    m_design.ram(3).block_type = CDB_RAM_BLOCK_TYPE_AUTO;
    m_design.ram_slice(3, 41, 0).set_init_file_name("alpha.mif");
    // The last argument is the conversion failure code. Code 19 prints as "Block Type Set to Block
    // RAM", which the row shows after "No - ".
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

// Reports the same single atom under three families, to show that the column set and the row
// contents both depend on the family and on the device's elements.
TEST_F(RamSummaryTest, TheColumnsFollowTheFamilyAndTheDevice)
{
    // Only bit 0 of the 8 x 4 memory gets an atom. With the RAM utility the row therefore shows a
    // size of 8 x 4 = 32 but an implementation of 8 x 1 = 8 bits.
    ram_atom(1, "top|mem", 41, 0, 8, 4);
    m_design.ram(1).ports[0].flags = flag_bits({4});
    struct CASE
    {
        const char *trace;
        DEV_FAMILY_ENUM family;
        // True adds element 257 to the device. The Type column then disappears and an extra block
        // column named after that element follows the M9K one.
        bool with_257;
        const char *table;
    };
    // The order matters, since all cases share the fixture's design. Element 257 cannot be taken
    // back once it is set, so the case that needs it comes last. Families 9 and 5 have no RAM
    // utility count, so their row carries the atom's own name, no depth or width, and size 0.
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
        // The internal family is set along with the base family because run() hands both to the
        // device information. Leaving it would mix the new base family with the previous internal
        // one.
        m_design.internal_family(c.family);
        if (c.with_257)
            m_design.element(257).set_string_data(DEV_ELEMENT_DESC_STRING_NAME, "MRAM");
        std::unique_ptr<RDB_TABLE_OBJECT> table = run();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table_text(*table), std::string(c.table) + FOOTER);
    }
}

// Both atoms name the same logical memory, yet they stay apart: without the utility a row is keyed
// by the atom's name and no merging takes place.
TEST_F(RamSummaryTest, WithoutTheRamUtilityEachRamKeepsARowOfItsOwnName)
{
    m_design.family(9, "Other", true);
    m_design.base_family(9);
    m_design.internal_family(9);
    ram_atom(1, "top|mem", 41, 0, 8, 4);
    ram_atom(2, "top|mem", 41, 1, 8, 4);
    std::unique_ptr<RDB_TABLE_OBJECT> table = run();
    ASSERT_NE(table, nullptr);
    // The count includes the header as row 0, so two memories give 3 rows and the data starts at
    // row 1.
    ASSERT_EQ(table->get_number_of_rows(), 3);
    EXPECT_EQ(row_texts(*table, 1)[0], "top|mem|ram1");
    EXPECT_EQ(row_texts(*table, 2)[0], "top|mem|ram2");
}

// Checks that the estimator is set up once per collector and reused. The collector is created here
// and not through run(), because it must survive two calls and be inspected afterwards.
TEST_F(RamSummaryTest, AnUnplacedRamGetsTheEstimatorsCountsFromOneSharedEstimator)
{
    m_design.model().utility_counts["ram_estimator.family.8"] = 1;
    for (uint32_t id : {1u, 2u})
    {
        ram_atom(id, "top|mem" + std::to_string(id), 41, 0, 8, 4);
        // The value 2 is the block count the estimator is to return, and it has to turn up in the
        // M9K cell of the unplaced memory.
        m_design.fact(id, "ram_estimator_eab_count.0", 2);
    }
    m_device_info.init(FAMILY, FAMILY);
    RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
    // The count belongs to the class and not to this collector, so the test compares against the
    // value read before the first call. Two memories in each of two tables must still add exactly
    // 1.
    const int set_ups = RUTIL_RAM_ESTIMATOR::get_set_up_count();
    std::unique_ptr<RDB_TABLE_OBJECT> first(collector.collect_logical_memories());
    std::unique_ptr<RDB_TABLE_OBJECT> second(collector.collect_logical_memories());
    EXPECT_EQ(RUTIL_RAM_ESTIMATOR::get_set_up_count(), set_ups + 1);
    ASSERT_NE(collector.m_ram_estimator, nullptr);
    EXPECT_EQ(collector.m_ram_estimator->get_revision_name(),
              m_design.facade().get_revision_name());
    ASSERT_NE(first, nullptr);
    // The second table comes from the estimator already in place, so equal texts show that reuse
    // changes no count.
    EXPECT_EQ(table_text(*first), table_text(*second));
    EXPECT_EQ(row_texts(*first, 1)[18], "2"); // the M9K column
}

// The set-up count says the estimator exists for the family while its initialised state is 0. The
// collector must stop with an internal error, and the process-wide row list must be empty even
// though the call did not finish.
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

// The first atom alone gives a valid row in this family, as an earlier test shows. The second has
// its data on port type 42, which is not recognised without the RAM utility, so the error arrives
// when a row may already be stored. Leaving it behind would carry it into the next table.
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

// Design, device information and collector are all rebuilt in each round, so a difference between
// the texts could only come from process-wide state. The set of memory names already seen is the
// likely carrier: a name left over from the first round would look like a repeated one in the
// second.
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
        // The data output goes to a register, which does not count as a user by itself. The
        // register's own output must lead on to atom 3 below, or the memory would be left out as
        // dangling.
        design.connect(1, 3, 0, 2, 1, 0);
        design.atom(3, 1);
        design.connect(2, 10, 0, 3, 1, 0);
        design.attribute_numbers(1, HOST_ATTR_BIT_VECTOR, 0, {4});
        design.attribute_text(1, 5, "top|lut");
        // Attributes 126 and 127 are the depth and width and 131 is the last address, so the
        // memory is 32 x 1 with addresses up to 31 and a size of 32.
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

// The wire LUT only passes the signal on and its output has no fan-out, so the memory's data
// reaches nothing. The memory gets no row, and a debug message gives the reason.
TEST_F(RamSummaryTest, ALutramFeedingOnlyADanglingWireLutIsNotCounted)
{
    m_design.family(LUTRAM_FAMILY, "Family", true);
    m_design.base_family(LUTRAM_FAMILY);
    m_design.internal_family(LUTRAM_FAMILY);
    m_design.die_info(true);
    m_design.atom(1, LUTRAM_TYPE, {"lutram"});
    // The atom name and the memory name are deliberately different here. The debug message must
    // quote the atom's name, top|lut, and not the memory name top|lut_mem set further down.
    m_design.name(1, "top|lut");
    m_design.atom(2, 3, {"lcell"});
    m_design.fact(2, "wire_lut", 1);
    m_design.connect(1, 3, 0, 2, 1, 0);
    m_design.output(2, 9, 0);
    m_design.attribute_text(1, 5, "top|lut_mem");
    // Debug records outlast a single run, so they are cleared first; otherwise a message from an
    // earlier test could satisfy the search.
    msg_clear_debug_records();
    std::unique_ptr<RDB_TABLE_OBJECT> table = run();
    ASSERT_NE(table, nullptr);
    // The only row is the header.
    EXPECT_EQ(table->get_number_of_rows(), 1);
    const std::vector<std::string> debug = msg_get_debug_texts();
    EXPECT_NE(std::find(debug.begin(), debug.end(),
                        "Lutram top|lut not counted due to dangling output."),
              debug.end());
}

TEST_F(RamSummaryTest, WithoutADeviceThereIsNoPanel)
{
    ram_atom(1, "top|mem", 41, 0, 8, 4);
    // A block RAM design without a device yields a null table. A LUT-based memory without a device
    // is an internal error instead, as the error cases further down show.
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

// Codes 0 and 22 are the two ends of the named range, and -1 and 23 are the nearest values outside
// it. Extending the list of reasons moves the upper end, and this test with it.
TEST(LutramConversionFailureReasonText, NamesEachCodeAndUnknownOutside)
{
    EXPECT_EQ(get_lutram_conversion_failure_reason_text(0), "ACF Disabled");
    EXPECT_EQ(get_lutram_conversion_failure_reason_text(19), "Block Type Set to Block RAM");
    EXPECT_EQ(get_lutram_conversion_failure_reason_text(22),
              "Read Address Using Clock 1 on Port B");
    EXPECT_EQ(get_lutram_conversion_failure_reason_text(23), "Unknown");
    EXPECT_EQ(get_lutram_conversion_failure_reason_text(-1), "Unknown");
}

// ---- LUT-based and structured-ASIC memories, the DCD column, the skip switch ----

namespace
{
constexpr int BNRAM_TYPE = 40;
// Ids of the atoms that take in memory outputs start here. add_lutram uses 200 + id and
// add_bnram_output uses 200 + id * 4 + index, so a design that mixes the two must choose ids that
// do not meet: 204 is both LUT-based id 4 and structured-ASIC id 1, output 0.
constexpr uint32_t CONSUMER_BASE = 200;


// The header of this file's designs: one Type column, the given block columns.
std::string header(bool ram_util, bool dcd, std::initializer_list<std::string> block_columns)
{
    // The RAM utility adds columns at three separate places: the clock mode after the mode, the
    // implementation group after the size, and the read-during-write group near the end. The DCD
    // column, when present, stands directly after the location. The order of the calls is the
    // expected column order.
    std::string line = std::string(RDB_TBLE_HDR_NAME) + " | " + RDB_TBLE_HDR_TYPE + " | " +
                       RDB_TBLE_HDR_MODE;
    auto add = [&line](const std::string &text) { line += " | " + text; };
    if (ram_util)
        add(RDB_TBLE_HDR_CLOCK_MODE);
    for (const char *text :
         {RDB_TBLE_HDR_PORTA_DEPTH, RDB_TBLE_HDR_PORTA_WIDTH, RDB_TBLE_HDR_PORTB_DEPTH,
          RDB_TBLE_HDR_PORTB_WIDTH, RDB_TBLE_HDR_PORTA_IS_REG_INPUT,
          RDB_TBLE_HDR_PORTA_IS_REG_OUTPUT, RDB_TBLE_HDR_PORTB_IS_REG_INPUT,
          RDB_TBLE_HDR_PORTB_IS_REG_OUTPUT, RDB_TBLE_HDR_SIZE})
        add(text);
    if (ram_util)
        for (const char *text :
             {RDB_TBLE_HDR_IMPL_PORTA_DEPTH, RDB_TBLE_HDR_IMPL_PORTA_WIDTH,
              RDB_TBLE_HDR_IMPL_PORTB_DEPTH, RDB_TBLE_HDR_IMPL_PORTB_WIDTH,
              RDB_TBLE_HDR_IMPLEMENTATION_BITS})
            add(text);
    for (const std::string &column : block_columns)
        add(column);
    add(RDB_TBLE_HDR_MIF);
    add(RDB_TBLE_HDR_LOCATION);
    if (dcd)
        add(RDB_TBLE_HDR_DCD_MODE);
    if (ram_util)
        for (const char *text :
             {RDB_TBLE_HDR_MIXED_RDW_MODE, RDB_TBLE_HDR_PORTA_RDW_MODE, RDB_TBLE_HDR_PORTB_RDW_MODE})
            add(text);
    add(RDB_TBLE_HDR_LUTRAM_CONVERSION_FAILURE_REASON);
    return line + "\n";
}

std::string table(const std::string &header_line, const std::string &rows)
{
    // Each row brings its own newline, so rows can be joined by plain addition and an empty string
    // gives a table with only its header.
    return std::string("Fitter ") + RDB_MEMORY_TABLE_NAME + "\n" + header_line + rows + FOOTER;
}

// A design of the block RAM family, which shows LUT-based memories as
// structured-ASIC RAM blocks.
void block_ram_design(DESIGN_BUILDER &design)
{
    design.family(FAMILY, "Family", true);
    design.base_family(FAMILY);
    design.element(259).set_string_data(DEV_ELEMENT_DESC_STRING_NAME, "M9K");
    // This count is what makes header(true, ...) the right header for these designs. The family
    // number in the key has to equal FAMILY.
    design.model().utility_counts["cut_ram_util.family.8"] = 1;
    design.atom(CLOCK_SOURCE, 1);
}

// A design of a family that reports LUT-based memories as such.
void lutram_design(DESIGN_BUILDER &design)
{
    design.family(LUTRAM_FAMILY, "Family", true);
    design.base_family(LUTRAM_FAMILY);
    design.element(601).set_string_data(DEV_ELEMENT_DESC_STRING_NAME, "MLAB");
    // Placement lookups for LUT-based memories stop with an internal error when there is no die
    // information, even for a memory that is not placed.
    design.die_info(true);
}

// An unplaced single-port RAM atom with one port A output: bit `bit` of a
// depth x width memory.
void add_single_port_ram(DESIGN_BUILDER &design, uint32_t id, const std::string &memory,
                         uint32_t bit, uint32_t depth, uint32_t width)
{
    // The atom has a port A output only, so the port B cells of its row read None. No location is
    // set, so the block count stays 0 and the location reads Unassigned.
    design.atom(id, RAM_TYPE, {"ram"});
    design.name(id, memory + "|ram" + std::to_string(id));
    design.output(id, 41, 0);
    CDB_RAM_SLICE_INFO &slice = design.ram_slice(id, 41, 0);
    slice.set_logical_name(HDB_NAME_MGR::intern(memory));
    slice.set_logical_size(width, depth);
    slice.set_address_range(0, depth - 1);
    slice.set_bit_number(bit);
    // Flag 4 alone selects the single-port mode.
    design.ram(id).ports[0].flags = flag_bits({4});
}

// A LUT-based memory atom whose data output feeds a plain node: bit `bit` of
// a single-port depth x width memory, placed when location is not unplaced.
void add_lutram(DESIGN_BUILDER &design, uint32_t id, const std::string &memory, uint32_t bit,
                uint32_t depth, uint32_t width, uint32_t location = CDB_UNPLACED_LOCATION)
{
    design.atom(id, LUTRAM_TYPE, {"lutram"});
    design.name(id, "top|lutatom" + std::to_string(id));
    // The plain consumer makes the output a used one. Without any real user the memory would be
    // dropped from the table as dangling.
    design.atom(CONSUMER_BASE + id, 1);
    design.connect(id, 3, 0, CONSUMER_BASE + id, 1, 0);
    design.attribute_numbers(id, HOST_ATTR_BIT_VECTOR, 0, {4});
    design.attribute_text(id, 5, memory);
    design.attribute(id, HOST_ATTR_UINT, 126, depth);
    design.attribute(id, HOST_ATTR_UINT, 127, width);
    // Attribute 129 is the data bit, and 130 and 131 are the first and last address. The full
    // depth is the default; a test that splits a memory by address overwrites 130 or 131 after
    // this call.
    design.attribute(id, HOST_ATTR_UINT, 129, bit);
    design.attribute(id, HOST_ATTR_UINT, 130, 0);
    design.attribute(id, HOST_ATTR_UINT, 131, depth - 1);
    if (location != CDB_UNPLACED_LOCATION)
        design.place(id, location);
}

// A structured-ASIC RAM output (port B data output `index`) carrying a slice;
// the output feeds a plain node unless told to dangle.
void add_bnram_output(DESIGN_BUILDER &design, uint32_t id, int index, const std::string &memory,
                      uint32_t bit, uint32_t depth, uint32_t width, uint32_t first, uint32_t last,
                      const std::string &init_file = std::string(), bool dangling = false)
{
    // Four ids are set aside for each atom, so an output index of 0 to 3 never meets a neighbour's
    // consumer: atom 1 uses 204 to 207 and atom 2 uses 208 to 211.
    const uint32_t consumer = CONSUMER_BASE + id * 4 + static_cast<uint32_t>(index);
    // A dangling output ends in an atom marked as a wire LUT whose own output leads nowhere. A
    // plain atom counts as a user by itself.
    design.atom(consumer, dangling ? 3 : 1, {});
    if (dangling)
    {
        design.fact(consumer, "wire_lut", 1);
        design.output(consumer, 9, 0);
    }
    design.connect(id, 42, index, consumer, 1, 0);
    CDB_RAM_SLICE_INFO &slice = design.ram_slice(id, 42, index);
    slice.set_logical_name(HDB_NAME_MGR::intern(memory));
    slice.set_logical_size(width, depth);
    slice.set_address_range(first, last);
    slice.set_bit_number(bit);
    slice.set_init_file_name(init_file);
}

// Creates the atom without outputs. The atom type decides how its slices are read, and the flags
// decide the mode and whether dangling outputs are checked. The outputs are added one by one,
// because each of them carries a slice of its own.
void add_bnram_atom(DESIGN_BUILDER &design, uint32_t id, int atom_type,
                    std::vector<int64_t> flags)
{
    design.atom(id, atom_type, {"lutram"});
    design.name(id, "top|bnatom" + std::to_string(id));
    design.attribute_numbers(id, HOST_ATTR_BIT_VECTOR, 0, std::move(flags));
}

// Panel 88 of the design, checking that the run leaves the row list empty.
std::unique_ptr<RDB_TABLE_OBJECT> run_panel(DESIGN_BUILDER &design)
{
    // Uses only local objects, so the panel depends on the given design and on process-wide state
    // alone. The list checks here catch rows left behind by a run that ended normally; panel_error
    // makes the same checks after a failed one.
    RPT_DEVICE_INFO device_info;
    device_info.init(design.facade().get_internal_device_family(),
                     design.facade().get_base_device_family());
    RPT_COLLECTOR collector(&design.facade(), &device_info);
    std::unique_ptr<RDB_TABLE_OBJECT> result(collector.collect_logical_memories());
    EXPECT_TRUE(s_ram_row_list.empty());
    EXPECT_TRUE(s_seen_lutram_names.empty());
    return result;
}

std::string panel_text(DESIGN_BUILDER &design)
{
    std::unique_ptr<RDB_TABLE_OBJECT> result = run_panel(design);
    // A null table becomes a readable text, so a comparison fails with a message and the test does
    // not read through a null pointer.
    return result ? table_text(*result) : std::string("no table");
}

std::string panel_error(DESIGN_BUILDER &design)
{
    RPT_DEVICE_INFO device_info;
    device_info.init(design.facade().get_internal_device_family(),
                     design.facade().get_base_device_family());
    RPT_COLLECTOR collector(&design.facade(), &device_info);
    // The error is caught inside this helper, which lets the checks below see the lists as the
    // failed call left them. Both must already be empty.
    const std::string text = internal_error_text([&] { collector.collect_logical_memories(); });
    EXPECT_TRUE(s_ram_row_list.empty());
    EXPECT_TRUE(s_seen_lutram_names.empty());
    return text;
}

// Cleans up the process-wide settings and lists that these tests touch, so that a test ending
// early does not influence the ones after it.
class RamSummaryLutTest : public testing::Test
{
protected:
    void TearDown() override
    {
        // Unsetting the value is not enough on its own. The switch keeps what it read at its first
        // use, so it must also be reset before a later test sees the default again.
        cfg_unset_value("rpt_skip_bnram_report");
        rpt_reset_skip_bnram_report_switch();
        clear_ram_row_list();
    }
};

// A single-port LUT-based row of `memory`, 16 x 1, without the RAM utility's columns.
std::string lutram_row(const std::string &memory, const std::string &mlabs,
                       const std::string &location)
{
    // Depth and width appear for both ports although the memory is single-port, and the size is 16
    // x 1 = 16. The last cell is empty because the conversion failure reason does not apply to a
    // LUT-based memory.
    return row_line({memory, RDB_RAM_LUTRAM_NAME, RDB_RAM_MODE_SINGLE_PORT, "16", "1", "16", "1",
                  RDB_YES, RDB_NO, RDB_YES, RDB_NO, "16", mlabs, RDB_NONE, location, ""});
}
} // namespace

// Joins two atoms of one memory, split both by address and by bit, and adds a second memory of
// which only one bit is in use. Together they cover merging, locations, file names and the rules
// for dangling outputs.
TEST_F(RamSummaryLutTest, StructuredAsicRamRowsMergeTheirSlices)
{
    DESIGN_BUILDER design;
    block_ram_design(design);
    design.element(601).set_string_data(DEV_ELEMENT_DESC_STRING_NAME, "BNRAM");
    design.die_info(true);
    design.enum_text("dloc_location", 61, "BNRAM_X1_Y1");
    // Addresses 0 to 31 of a 64 x 2 memory, placed; simple dual-port, input
    // registered, output not registered: the fan-outs are checked. The file
    // name "NONE" is no file.
    add_bnram_atom(design, 1, BNRAM_TYPE, {3, 11});
    design.connect(CLOCK_SOURCE, 0, 0, 1, 33, 0);
    add_bnram_output(design, 1, 0, "top|bn", 0, 64, 2, 0, 31, "NONE");
    add_bnram_output(design, 1, 1, "top|bn", 1, 64, 2, 0, 31, "NONE");
    design.place(1, 5);
    // Die attribute 5 of location 5 has the value 61, which the text registered above translates
    // to BNRAM_X1_Y1.
    design.die_location(5, {{5, 61}});
    // Addresses 32 to 63, unplaced, output registered: counted even though
    // its outputs only reach a wire LUT without fan-out.
    add_bnram_atom(design, 2, 193, {1, 9});
    add_bnram_output(design, 2, 0, "top|bn", 0, 64, 2, 32, 63, "late.mif", true);
    add_bnram_output(design, 2, 1, "top|bn", 1, 64, 2, 32, 63, "late.mif", true);
    // A single-port 8 x 2 memory of its own at a place block of kind 52: its
    // first output feeds a register whose output is used, its second only a
    // wire LUT without fan-out, which is not counted.
    add_bnram_atom(design, 3, 434, {4});
    design.place(3, 9);
    // This location has no die value, so its text comes from the place block. Kind 52 gives the
    // plain form, LOCATION_9.
    design.place_block(9, 601, 2, 3).edit_block_type().set_phys_impl_enum(52);
    // The slice is filled in by hand because this output has to feed a register, while
    // add_bnram_output would attach a plain node or a wire LUT.
    CDB_RAM_SLICE_INFO &slice = design.ram_slice(3, 42, 0);
    slice.set_logical_name(HDB_NAME_MGR::intern("top|bn2"));
    slice.set_logical_size(2, 8);
    slice.set_address_range(0, 7);
    slice.set_init_file_name("bn2.mif");
    design.atom(300, 2, {"ff"});
    design.connect(3, 42, 0, 300, 1, 0);
    design.atom(301, 1);
    // Gives the register's output a user. If the chain stopped at the register, this output would
    // be treated as dangling and top|bn2 would lose its only counted bit.
    design.connect(300, 10, 0, 301, 1, 0);
    add_bnram_output(design, 3, 1, "top|bn2", 1, 8, 2, 0, 7, "bn2.mif", true);
    // A port B output without fan-out is no piece.
    design.output(3, 42, 2);

    msg_clear_debug_records();
    // The structured-ASIC column counts outputs and not atoms: top|bn has 2 atoms with 2 outputs
    // each, giving 4. Its address ranges 0 to 31 and 32 to 63 join to depth 64, so the
    // implementation is 64 x 2 = 128 bits. top|bn2 keeps its logical size of 8 x 2 = 16 but has
    // one counted bit, hence 8 x 1 = 8.
    EXPECT_EQ(panel_text(design),
              table(header(true, false, {"M9Ks", "BNRAMs"}),
                    row_line({"top|bn", RDB_RAM_LUTRAM_NAME, RDB_RAM_MODE_SIMPLE_DUAL_PORT,
                           RDB_RAM_CLOCK_MODE_SINGLE_CLOCK, "64", "2", "64", "2", RDB_YES, RDB_NO,
                           RDB_YES, RDB_NO, "128", "64", "2", "64", "2", "128", "0", "4", RDB_NONE,
                           std::string("BNRAM_X1_Y1") + RDB_RAM_COMMA_SPACE + RDB_UNASSIGNED, "",
                           "", "", ""}) +
                        row_line({"top|bn2", RDB_RAM_LUTRAM_NAME, RDB_RAM_MODE_SINGLE_PORT,
                               "No clocks.", "8", "2", "8", "2", RDB_YES, RDB_NO, RDB_NO, RDB_NO,
                               "16", "8", "1", "8", "1", "8", "0", "1", "bn2.mif", "LOCATION_9",
                               "", "", "", ""})));
    // One message is expected for atom 3, from its second output; the third, which has no fan-out
    // at all, adds none. Atom 2 has a registered output, so its dangling outputs are accepted
    // without a message.
    const std::vector<std::string> debug = msg_get_debug_texts();
    EXPECT_EQ(std::count(debug.begin(), debug.end(),
                         "BNRAM top|bnatom3 oterm not counted due to dangling output."),
              1);
    EXPECT_EQ(std::count(debug.begin(), debug.end(),
                         "BNRAM top|bnatom2 oterm not counted due to dangling output."),
              0);
}

TEST_F(RamSummaryLutTest, StructuredAsicSlicesComeFromEachFamilyView)
{
    // The four atom types that can supply a structured-ASIC slice. Each must give the same row for
    // the same slice.
    for (int atom_type : {40, 193, 378, 434})
    {
        SCOPED_TRACE(atom_type);
        DESIGN_BUILDER design;
        block_ram_design(design);
        design.element(601).set_string_data(DEV_ELEMENT_DESC_STRING_NAME, "BNRAM");
        design.die_info(true);
        add_bnram_atom(design, 1, atom_type, {});
        // The file name must not reach the table. With no flags set the MIF cell reads None,
        // whereas the single-port memory of the test above shows its file.
        add_bnram_output(design, 1, 0, "top|bn", 0, 4, 1, 0, 3, "unused");
        EXPECT_EQ(panel_text(design),
                  table(header(true, false, {"M9Ks", "BNRAMs"}),
                        row_line({"top|bn", RDB_RAM_LUTRAM_NAME, RDB_RAM_MODE_SIMPLE_DUAL_PORT,
                               "No clocks.", "4", "1", "4", "1", RDB_YES, RDB_NO, RDB_NO, RDB_NO,
                               "4", "4", "1", "4", "1", "4", "0", "1", RDB_NONE, RDB_UNASSIGNED,
                               "", "", "", ""})));
    }
}

TEST_F(RamSummaryLutTest, ThePlacedLocationTextOfALutBasedMemory)
{
    struct CASE
    {
        const char *trace;
        bool die_value;     // die attribute 5 of the location
        bool translated;    // the translator knows the value
        int place_kind;     // kind of the place block; 0: none
        const char *location;
    };
    // The die value is consulted first. When it exists but has no translation the result is
    // Unassigned, and the place block is not used even though its kind 391 would give LOCATION_7.
    // Only without a die value does the place block decide, and then only kinds 391 and 52 give a
    // location.
    const CASE cases[] = {
        {"translated die value", true, true, 0, "MLAB_X3_Y4"},
        {"die value the translator does not know", true, false, 391, RDB_UNASSIGNED},
        {"place block of kind 391", false, false, 391, "LOCATION_7"},
        {"place block of kind 52", false, false, 52, "LOCATION_7"},
        {"place block of another kind", false, false, 10, RDB_UNASSIGNED},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.trace);
        DESIGN_BUILDER design;
        lutram_design(design);
        add_lutram(design, 1, "top|lut", 0, 16, 1, 7);
        // The other branch gives the location a different attribute, 1, so die data exists but
        // attribute 5 does not.
        if (c.die_value)
            design.die_location(7, {{5, 44}});
        else
            design.die_location(7, {{1, 3}});
        if (c.translated)
            design.enum_text("dloc_location", 44, "MLAB_X3_Y4");
        if (c.place_kind)
            design.place_block(7, 601, 3, 4).edit_block_type().set_phys_impl_enum(c.place_kind);
        EXPECT_EQ(panel_text(design),
                  table(header(false, false, {"MLABs"}), lutram_row("top|lut", "1", c.location)));
    }
}

// Fixes the first piece at location 7 and varies the second, to show how each kind of piece
// changes the count and the location list of the shared row.
TEST_F(RamSummaryLutTest, LutBasedPiecesMergeByLocationElement)
{
    const std::string first = "MLAB_X1_Y1";
    const std::string sep = RDB_RAM_COMMA_SPACE;
    struct CASE
    {
        const char *trace;
        uint32_t location; // of the second piece
        int element;
        int element_type;
        const char *mlabs;
        std::string locations;
    };
    // The count starts at 1 for the first piece. A second piece adds 1 when it sits on element 598
    // or 227 of type 601, and 1 more when it is unplaced, so an unplaced piece on element 598
    // gives 1 + 1 + 1 = 3. A location text already in the list is not repeated, although the count
    // still grows.
    const CASE cases[] = {
        {"element 598 of type 601 elsewhere", 8, 598, 601, "2", first + sep + "MLAB_X2_Y2"},
        {"element 227 of type 601 with the same text", 9, 227, 601, "2", first},
        {"element 598 of type 601 at the same place", 7, 598, 601, "2", first},
        {"element 598 of another type", 8, 598, 0, "1", first + sep + "LOCATION_8"},
        {"another element of type 601", 8, 300, 601, "1", first + sep + "LOCATION_8"},
        {"unplaced, element 598 of type 601", CDB_UNPLACED_LOCATION, 598, 601, "3",
         first + sep + RDB_UNASSIGNED},
        {"unplaced, another element", CDB_UNPLACED_LOCATION, 0, 0, "2",
         first + sep + RDB_UNASSIGNED},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.trace);
        DESIGN_BUILDER design;
        lutram_design(design);
        design.enum_text("dloc_location", 41, first);
        design.enum_text("dloc_location", 42, "MLAB_X2_Y2");
        // Locations 7 and 9 share the die value 41 and so the same text, while 8 has its own. This
        // separates "same text" from "same place" in the cases.
        design.die_location(7, {{5, 41}});
        design.die_location(8, {{5, 42}});
        design.die_location(9, {{5, 41}});
        add_lutram(design, 1, "top|lut", 0, 16, 2, 7);
        add_lutram(design, 2, "top|lut", 1, 16, 2, c.location);
        // Only the second piece gets an element. Location 8 prints as MLAB_X2_Y2 when that element
        // is of type 601 and is 598, and as LOCATION_8 otherwise.
        design.find_atom(2).set_location_element(c.element);
        design.find_atom(2).set_element_type(c.element_type);
        EXPECT_EQ(panel_text(design),
                  table(header(false, false, {"MLABs"}),
                        row_line({"top|lut", RDB_RAM_LUTRAM_NAME, RDB_RAM_MODE_SINGLE_PORT, "16",
                               "2", "16", "2", RDB_YES, RDB_NO, RDB_YES, RDB_NO, "32", c.mlabs,
                               RDB_NONE, c.locations, ""})));
    }
}

TEST_F(RamSummaryLutTest, TheDcdColumnFollowsTheDeviceFlags)
{
    struct CASE
    {
        const char *trace;
        int flag;   // basic-information flag set; 0: none
        bool value;
        bool regtest;
        bool column;
    };
    // Flag 122 shows the column by itself. Flag 123 does so only in regression test mode, and that
    // mode without either flag changes nothing.
    const CASE cases[] = {
        {"flag 122 true", 122, true, false, true},
        {"flag 122 false", 122, false, true, false},
        {"flag 123 true outside regression tests", 123, true, false, false},
        {"flag 123 true in regression tests", 123, true, true, true},
        {"flag 123 false in regression tests", 123, false, true, false},
        {"no flag", 0, false, true, false},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.trace);
        DESIGN_BUILDER design;
        block_ram_design(design);
        if (c.flag)
            design.basic_info().set_bool_data(c.flag, c.value);
        design.utility_count("regtest_mode", c.regtest ? 1 : 0);
        add_single_port_ram(design, 1, "top|mem", 0, 16, 1);
        // Without flag 121 the DCD mode stays "n/a".
        const std::string row =
            row_line({"top|mem", "M9K", RDB_RAM_MODE_SINGLE_PORT, "No clocks.", "16", "1", RDB_NONE,
                   RDB_NONE, RDB_NO, RDB_NO, RDB_NONE, RDB_NONE, "16", "16", "1", RDB_NONE,
                   RDB_NONE, "16", "0", RDB_NONE, RDB_UNASSIGNED});
        // The optional DCD cell falls between the location and the read-during-write cells, so the
        // row is built in two parts around it.
        const std::string tail = std::string(c.column ? " | n/a" : "") + " |  | Don't care" +
                                 " | Don't care | " + RDB_YES + "\n";
        // row_line ends its text with a newline. The last character is cut off so that the
        // remaining cells continue on the same line.
        EXPECT_EQ(panel_text(design), table(header(true, c.column, {"M9Ks"}),
                                            row.substr(0, row.size() - 1) + tail));
    }
}

// Flag 122 brings in the column and flag 121 makes its cells show the dependence. Pieces that
// agree keep their common text, pieces that differ give "Mixed", and a memory with a single piece
// shows that piece's own text.
TEST_F(RamSummaryLutTest, PiecesOfDifferentDutyCycleDependenceAreMixed)
{
    DESIGN_BUILDER design;
    block_ram_design(design);
    design.basic_info().set_bool_data(121, true);
    design.basic_info().set_bool_data(122, true);
    design.enum_text("CDB_CLOCK_DUTY_CYCLE_DEPENDENCE_ENUM", 1, "Dependent");
    design.enum_text("CDB_CLOCK_DUTY_CYCLE_DEPENDENCE_ENUM", 2, "Independent");
    const struct
    {
        uint32_t id;
        const char *memory;
        uint32_t bit;
        int dependence;
    } atoms[] = {{1, "top|mixed", 0, 1}, {2, "top|mixed", 1, 2}, {3, "top|one", 0, 2},
                 {4, "top|same", 0, 1},  {5, "top|same", 1, 1}};
    for (const auto &atom : atoms)
    {
        add_single_port_ram(design, atom.id, atom.memory, atom.bit, 16, 2);
        design.attribute(atom.id, HOST_ATTR_ENUM, 125, atom.dependence);
    }
    // The logical size is 16 x 2 = 32 for each memory, so only the implementation cells vary.
    // top|one has an atom for bit 0 alone and shows 16 x 1 = 16 bits; the others have both bits
    // and show 32.
    auto row = [](const std::string &memory, const std::string &bits_set,
                  const std::string &bits, const std::string &dcd)
    {
        return row_line({memory, "M9K", RDB_RAM_MODE_SINGLE_PORT, "No clocks.", "16", "2", RDB_NONE,
                      RDB_NONE, RDB_NO, RDB_NO, RDB_NONE, RDB_NONE, "32", "16", bits_set,
                      RDB_NONE, RDB_NONE, bits, "0", RDB_NONE, RDB_UNASSIGNED, dcd, "",
                      "Don't care", "Don't care", RDB_YES});
    };
    EXPECT_EQ(panel_text(design),
              table(header(true, true, {"M9Ks"}),
                    row("top|mixed", "2", "32", "Mixed") + row("top|one", "1", "16", "Independent") +
                        row("top|same", "2", "32", "Dependent")));
}

// Runs one unchanged design several times, so a difference between the texts can come only from
// the switch and from whether its remembered value was dropped.
TEST_F(RamSummaryLutTest, TheSkipSwitchDropsOnlyStructuredAsicRowsAndIsReadOnce)
{
    DESIGN_BUILDER design;
    block_ram_design(design);
    design.element(601).set_string_data(DEV_ELEMENT_DESC_STRING_NAME, "BNRAM");
    design.die_info(true);
    add_single_port_ram(design, 1, "top|mem", 0, 16, 1);
    add_bnram_atom(design, 2, BNRAM_TYPE, {});
    add_bnram_output(design, 2, 0, "top|bn", 0, 4, 1, 0, 3);
    const std::string ram_row =
        row_line({"top|mem", "M9K", RDB_RAM_MODE_SINGLE_PORT, "No clocks.", "16", "1", RDB_NONE,
               RDB_NONE, RDB_NO, RDB_NO, RDB_NONE, RDB_NONE, "16", "16", "1", RDB_NONE, RDB_NONE,
               "16", "0", "0", RDB_NONE, RDB_UNASSIGNED, "", "Don't care", "Don't care", RDB_YES});
    const std::string bn_row =
        row_line({"top|bn", RDB_RAM_LUTRAM_NAME, RDB_RAM_MODE_SIMPLE_DUAL_PORT, "No clocks.", "4",
               "1", "4", "1", RDB_YES, RDB_NO, RDB_NO, RDB_NO, "4", "4", "1", "4", "1", "4", "0",
               "1", RDB_NONE, RDB_UNASSIGNED, "", "", "", ""});
    const std::string with_bn = table(header(true, false, {"M9Ks", "BNRAMs"}), bn_row + ram_row);
    // The BNRAM column stays in the header when the rows are skipped, because the columns follow
    // the device's elements and not the rows present.
    const std::string without_bn = table(header(true, false, {"M9Ks", "BNRAMs"}), ram_row);

    struct STEP
    {
        const char *trace;
        const char *value; // null: unset
        bool reset;
        // Refers to one of the two texts above, which must outlive the table of steps.
        const std::string &expected;
    };
    // Each step depends on the one before it. A changed setting shows only when the step also
    // resets the switch: in step 2 the value is already "off", yet the rows stay hidden because
    // "on" was remembered in step 1.
    const STEP steps[] = {
        {"on, first use", "on", true, without_bn},
        {"off, kept from the first use", "off", false, without_bn},
        {"off, read again", "off", true, with_bn},
        {"on, kept", "on", false, with_bn},
        {"unset, read again: default off", nullptr, true, with_bn},
    };
    for (const STEP &step : steps)
    {
        SCOPED_TRACE(step.trace);
        if (step.value)
            cfg_set_value("rpt_skip_bnram_report", step.value);
        else
            cfg_unset_value("rpt_skip_bnram_report");
        if (step.reset)
            rpt_reset_skip_bnram_report_switch();
        EXPECT_EQ(panel_text(design), step.expected);
    }
}

TEST_F(RamSummaryLutTest, TheSkipSwitchLeavesLutBasedRowsAlone)
{
    DESIGN_BUILDER design;
    lutram_design(design);
    add_lutram(design, 1, "top|lut", 0, 16, 1);
    cfg_set_value("rpt_skip_bnram_report", "on");
    // The switch may have been read before this test, so without the reset the new value might not
    // be looked at and the test would prove nothing.
    rpt_reset_skip_bnram_report_switch();
    EXPECT_EQ(panel_text(design), table(header(false, false, {"MLABs"}),
                                        lutram_row("top|lut", "1", RDB_UNASSIGNED)));
}

// Each case builds a design that breaks one condition and expects the text of the check that
// fails. The first four go through a family that reports LUT-based memories as such, the last two
// through the block RAM family.
TEST_F(RamSummaryLutTest, LutBasedInternalErrorsInThePanel)
{
    struct CASE
    {
        const char *trace;
        std::function<void(DESIGN_BUILDER &)> build;
        const char *error;
    };
    const CASE cases[] = {
        {"no device",
         [](DESIGN_BUILDER &design)
         {
             lutram_design(design);
             add_lutram(design, 1, "top|lut", 0, 16, 1);
             design.no_current_device();
         },
         "dev_device != 0"},
        {"no die information",
         [](DESIGN_BUILDER &design)
         {
             // The family is set up by hand here, because lutram_design would also add the die
             // information this case must do without.
             design.family(LUTRAM_FAMILY, "Family", true);
             design.base_family(LUTRAM_FAMILY);
             add_lutram(design, 1, "top|lut", 0, 16, 1);
         },
         "die_info != 0"},
        {"no placement information",
         [](DESIGN_BUILDER &design)
         {
             design.family(LUTRAM_FAMILY, "Family", true);
             design.base_family(LUTRAM_FAMILY);
             // Die information is present but has no placement part, so the first check passes and
             // the next one fails.
             design.die_info(false);
             add_lutram(design, 1, "top|lut", 0, 16, 1);
         },
         "place_info != 0"},
        {"placed without die value or place block",
         [](DESIGN_BUILDER &design)
         {
             lutram_design(design);
             // Location 7 is given neither a die value nor a place block, so nothing is left from
             // which a location text could be made.
             add_lutram(design, 1, "top|lut", 0, 16, 1, 7);
         },
         "place_block != 0"},
        {"structured-ASIC RAM of an unsupported type",
         [](DESIGN_BUILDER &design)
         {
             block_ram_design(design);
             design.die_info(true);
             // Type 259 is LUT-based but is not among the four types with structured-ASIC slices
             // (40, 193, 378 and 434).
             add_bnram_atom(design, 1, LUTRAM_TYPE, {});
             add_bnram_output(design, 1, 0, "top|bn", 0, 4, 1, 0, 3);
         },
         "Call to rpt_memory_process_bnram_atom on unsupported lutram"},
        {"structured-ASIC slice bit beyond the width",
         [](DESIGN_BUILDER &design)
         {
             block_ram_design(design);
             design.die_info(true);
             add_bnram_atom(design, 1, BNRAM_TYPE, {});
             // Bit 2 of a memory of width 2. The valid bits are 0 and 1, so the index would fall
             // outside the per-bit widths of the row.
             add_bnram_output(design, 1, 0, "top|bn", 2, 4, 2, 0, 3);
         },
         "bit_number < curr_ram_row->n_implementation_porta_width.size()"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.trace);
        DESIGN_BUILDER design;
        c.build(design);
        EXPECT_EQ(panel_error(design), c.error);
    }
}

// Calls the row builders directly, since the collector passes them only atoms of the right kind
// and these checks would not be reached through the panel.
TEST_F(RamSummaryLutTest, LutBasedRowBuildersRejectOtherAtoms)
{
    DESIGN_BUILDER design;
    lutram_design(design);
    add_lutram(design, 1, "top|lut", 0, 16, 1);
    design.atom(2, 1);
    const CDB_ATOM_NODE *plain = &design.find_atom(2);
    const DEV_DEVICE *device = &design.device();
    EXPECT_EQ(internal_error_text([&] { rpt_memory_process_lutram_atom(plain, "X", device); }),
              "atom != 0 && atom->is_lutram()");
    EXPECT_EQ(internal_error_text([&] { rpt_memory_process_bnram_atom(plain, "X", device); }),
              "atom != 0 && atom->is_lutram()");
    EXPECT_EQ(internal_error_text([&] { get_lutram_location_text(plain, "X", device); }),
              "atom!= 0 && atom->is_lutram()");
    // A name already seen without a row of its own.
    s_seen_lutram_names.insert("top|lut");
    // A name in the seen set must have a row in the list. Here the set holds the name while the
    // list is empty, so the builder finds no row to merge into and reports the broken pairing.
    EXPECT_EQ(internal_error_text(
                  [&] {
                      rpt_memory_process_lutram_atom(&design.find_atom(1), RDB_UNASSIGNED,
                                                     device);
                  }),
              "lutram_slice_seen == false");
    clear_ram_row_list();
}

// Tries each netlist order of four memories and expects one fixed text. The structured-ASIC memory
// top|a2 belongs between top|a and top|b, which shows that both kinds are sorted together and not
// one group after the other.
TEST_F(RamSummaryLutTest, RowsComeInNameOrderWhateverTheNetlistOrder)
{
    std::vector<std::string> names = {"top|a", "top|b", "top|c", "top|a2"};
    // next_permutation ends when it wraps round to the sorted order, so the loop covers all 4! =
    // 24 orders only if it starts there.
    std::sort(names.begin(), names.end());
    const std::string expected = table(
        header(true, false, {"M9Ks", "BNRAMs"}),
        row_line({"top|a", "M9K", RDB_RAM_MODE_SINGLE_PORT, "No clocks.", "8", "1", RDB_NONE,
               RDB_NONE, RDB_NO, RDB_NO, RDB_NONE, RDB_NONE, "8", "8", "1", RDB_NONE, RDB_NONE,
               "8", "0", "0", RDB_NONE, RDB_UNASSIGNED, "", "Don't care", "Don't care",
               RDB_YES}) +
            row_line({"top|a2", RDB_RAM_LUTRAM_NAME, RDB_RAM_MODE_SIMPLE_DUAL_PORT, "No clocks.",
                   "4", "1", "4", "1", RDB_YES, RDB_NO, RDB_NO, RDB_NO, "4", "4", "1", "4", "1",
                   "4", "0", "1", RDB_NONE, RDB_UNASSIGNED, "", "", "", ""}) +
            row_line({"top|b", "M9K", RDB_RAM_MODE_SINGLE_PORT, "No clocks.", "16", "1", RDB_NONE,
                   RDB_NONE, RDB_NO, RDB_NO, RDB_NONE, RDB_NONE, "16", "16", "1", RDB_NONE,
                   RDB_NONE, "16", "0", "0", RDB_NONE, RDB_UNASSIGNED, "", "Don't care",
                   "Don't care", RDB_YES}) +
            row_line({"top|c", "M9K", RDB_RAM_MODE_SINGLE_PORT, "No clocks.", "4", "1", RDB_NONE,
                   RDB_NONE, RDB_NO, RDB_NO, RDB_NONE, RDB_NONE, "4", "4", "1", RDB_NONE,
                   RDB_NONE, "4", "0", "0", RDB_NONE, RDB_UNASSIGNED, "", "Don't care",
                   "Don't care", RDB_YES}));
    do
    {
        std::string order;
        for (const std::string &name : names)
            order += name + " ";
        SCOPED_TRACE(order);
        DESIGN_BUILDER design;
        block_ram_design(design);
        design.element(601).set_string_data(DEV_ELEMENT_DESC_STRING_NAME, "BNRAM");
        design.die_info(true);
        // Ids follow the current permutation, so the place of a memory in the netlist changes with
        // it.
        uint32_t id = 1;
        for (const std::string &name : names)
        {
            if (name == "top|a2")
            {
                add_bnram_atom(design, id, BNRAM_TYPE, {});
                add_bnram_output(design, id, 0, name, 0, 4, 1, 0, 3);
            }
            else
            {
                // The depths 8, 16 and 4 differ, so a row printed under the wrong name would show.
                add_single_port_ram(design, id, name, 0,
                                    name == "top|a" ? 8 : name == "top|b" ? 16 : 4, 1);
            }
            ++id;
        }
        EXPECT_EQ(panel_text(design), expected);
    } while (std::next_permutation(names.begin(), names.end()));
}

TEST_F(RamSummaryLutTest, ALutBasedRowTakesItsModeAndFileFromTheFlags)
{
    struct CASE
    {
        std::vector<int64_t> flags;
        const char *mode;
        const char *mif;
    };
    // Flag 3 takes precedence over flag 1, and flag 1 over flag 4: {1, 3} is simple dual-port and
    // {1, 4} is a ROM. With none of them set the mode falls back to simple dual-port. The file
    // name appears only in the case with flag 2.
    const CASE cases[] = {
        {{3}, RDB_RAM_MODE_SIMPLE_DUAL_PORT, RDB_NONE},
        {{1}, RDB_RAM_MODE_ROM, RDB_NONE},
        {{4}, RDB_RAM_MODE_SINGLE_PORT, RDB_NONE},
        {{}, RDB_RAM_MODE_SIMPLE_DUAL_PORT, RDB_NONE},
        {{1, 3}, RDB_RAM_MODE_SIMPLE_DUAL_PORT, RDB_NONE},
        {{1, 4}, RDB_RAM_MODE_ROM, RDB_NONE},
        {{1, 2}, RDB_RAM_MODE_ROM, "lut.mif"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.flags));
        DESIGN_BUILDER design;
        lutram_design(design);
        add_lutram(design, 1, "top|lut", 0, 16, 1);
        // Replaces the single-port flag that add_lutram has just set.
        design.attribute_numbers(1, HOST_ATTR_BIT_VECTOR, 0, c.flags);
        // The file name is set in every case, so a None in the table comes from the flags and not
        // from an absent name.
        design.attribute_text(1, 1, "lut.mif");
        EXPECT_EQ(panel_text(design),
                  table(header(false, false, {"MLABs"}),
                        row_line({"top|lut", RDB_RAM_LUTRAM_NAME, c.mode, "16", "1", "16", "1",
                               RDB_YES, RDB_NO, RDB_YES, RDB_NO, "16", "1", c.mif,
                               RDB_UNASSIGNED, ""})));
    }
}

TEST_F(RamSummaryLutTest, LutBasedPiecesWidenTheImplementationRange)
{
    DESIGN_BUILDER design;
    lutram_design(design);
    // Gives this family the RAM utility, which the other LUT-based designs do without, so that the
    // implementation columns appear.
    design.model().utility_counts["cut_ram_util.family.30"] = 1;
    // Addresses 0 to 15 and 16 to 31 of bit 0 of a 32 x 1 memory, both unplaced.
    add_lutram(design, 1, "top|lut", 0, 32, 1);
    // Both atoms start with the full range 0 to 31. The next two lines cut the first down to end
    // at 15 and the second to begin at 16.
    add_lutram(design, 2, "top|lut", 0, 32, 1);
    design.attribute(1, HOST_ATTR_UINT, 131, 15);
    design.attribute(2, HOST_ATTR_UINT, 130, 16);
    // Each half uses 16 bits, and 16 + 16 = 32 is the implementation size expected. The ranges
    // join to depth 32 while the width stays 1, as both pieces carry bit 0. The two pieces count
    // as 2 MLABs but share one Unassigned text.
    design.fact(1, "ram_bits_used.3.0", 16);
    design.fact(2, "ram_bits_used.3.0", 16);
    EXPECT_EQ(panel_text(design),
              table(header(true, false, {"MLABs"}),
                    row_line({"top|lut", RDB_RAM_LUTRAM_NAME, RDB_RAM_MODE_SINGLE_PORT, RDB_NONE,
                           "32", "1", "32", "1", RDB_YES, RDB_NO, RDB_YES, RDB_NO, "32", "32", "1",
                           "32", "1", "32", "2", RDB_NONE, RDB_UNASSIGNED, "", "", "", ""})));
}

TEST_F(RamSummaryLutTest, ALutBasedOutputCountsWhenItsDataReachesAUser)
{
    // What the data output feeds, in order: w a wire LUT, r a register,
    // n a plain node; '-' ends the chain without fan-out, and a final r has
    // an unused output.
    struct CASE
    {
        const char *chain;
        bool counted;
    };
    // Wire LUTs and registers are looked through, to any depth tried here, until a plain node is
    // found. A register does not count as a user by itself, so "r" and "wr" fail where "rn" and
    // "wrn" succeed.
    const CASE cases[] = {
        {"n", true},    {"wn", true},  {"wwn", true}, {"rn", true}, {"wrn", true},
        {"w-", false},  {"ww-", false}, {"r", false},  {"wr", false},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.chain);
        DESIGN_BUILDER design;
        lutram_design(design);
        // The atom is built by hand because add_lutram would attach a plain consumer, and the
        // memory would then count whatever the chain is.
        design.atom(1, LUTRAM_TYPE, {"lutram"});
        design.name(1, "top|lutatom1");
        design.attribute_numbers(1, HOST_ATTR_BIT_VECTOR, 0, {4});
        design.attribute_text(1, 5, "top|lut");
        design.attribute(1, HOST_ATTR_UINT, 126, 16);
        design.attribute(1, HOST_ATTR_UINT, 127, 1);
        design.attribute(1, HOST_ATTR_UINT, 131, 15);
        uint32_t from = 1;
        DB_OUTPUT_PORT_TYPE from_port = 3;
        uint32_t id = 10;
        // Adds one atom per letter and connects it to the one before. For "wrn" the memory's port
        // 3 feeds wire LUT 10, whose port 9 feeds register 11, whose port 10 feeds plain node 12.
        // A '-' stops the loop just as the end of the text does, leaving the last output without
        // fan-out.
        for (const char *step = c.chain; *step && *step != '-'; ++step, ++id)
        {
            if (*step == 'w')
            {
                design.atom(id, 3, {"lcell"});
                design.fact(id, "wire_lut", 1);
                design.output(id, 9, 0);
            }
            else if (*step == 'r')
            {
                design.atom(id, 2, {"ff"});
                design.output(id, 10, 0);
            }
            else
            {
                design.atom(id, 1);
            }
            design.connect(from, from_port, 0, id, 1, 0);
            from = id;
            // Wire LUTs drive through port 9 and registers through port 10. The value after a
            // plain node is not used, since n ends each chain it appears in.
            from_port = *step == 'w' ? 9 : 10;
        }
        msg_clear_debug_records();
        // A memory that is not counted leaves only the header and the footer.
        EXPECT_EQ(panel_text(design),
                  table(header(false, false, {"MLABs"}),
                        c.counted ? lutram_row("top|lut", "1", RDB_UNASSIGNED) : std::string()));
        const std::vector<std::string> debug = msg_get_debug_texts();
        // The message and the row exclude each other: a counted memory leaves no message, a
        // dropped one leaves exactly one.
        EXPECT_EQ(std::count(debug.begin(), debug.end(),
                             "Lutram top|lutatom1 not counted due to dangling output."),
                  c.counted ? 0 : 1);
    }
}
