// The Fitter resource usage summary as whole tables: the frame rows, their
// gates and labels in both styles, the generic logic rows, the Brennic
// section in place, the RAM estimator checkpoint, the memory block fallbacks
// and the internal errors.
#include "collector/rpt_collector.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_device_info.h"
#include "host/cut.h"
#include "host/design_builder.h"
#include "host/rdb_text.h"
#include "host/rutil.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
constexpr DEV_FAMILY_ENUM GENERIC = 20;
constexpr DEV_FAMILY_ENUM REGISTERS_ONLY = 37;
constexpr DEV_FAMILY_ENUM BRENNIC = 30;
constexpr DB_OUTPUT_PORT_TYPE DATA_OUT = 1;
constexpr DB_INPUT_PORT_TYPE DATA_IN = 3;

const std::string SUB = "    -- ";
typedef std::vector<std::vector<std::string>> ROWS;

std::string expected_table(bool new_style, const ROWS &rows)
{
    std::string text = std::string("Fitter ") + RDB_RESOURCE_USAGE_SUMMARY_NAME + "\n" +
                       RDB_RESOURCE + " | " + RDB_USAGE +
                       (new_style ? std::string(" | ") + RDB_PERCENTAGE : std::string()) + "\n";
    for (const std::vector<std::string> &row : rows)
    {
        for (size_t i = 0; i < row.size(); ++i)
            text += (i ? " | " : "") + row[i];
        text += "\n";
    }
    return text;
}

const std::vector<std::string> BLANK = {" ", " "};

class ResourceUsageSummaryTest : public testing::Test
{
  protected:
    void use_family(DEV_FAMILY_ENUM family)
    {
        m_design.family(family, "Family", true);
        m_design.base_family(family);
        m_design.device_family(family);
        m_device_info.init(family, family);
    }

    DEV_ELEMENT_DESC &named_element(DEV_ELEMENT_ENUM element, int total, const char *name)
    {
        DEV_ELEMENT_DESC &desc = m_design.element(element, total);
        desc.set_string_data(DEV_ELEMENT_DESC_STRING_NAME, name);
        return desc;
    }

    DEV_PAD &usable_pad(uint32_t global_id, std::initializer_list<int> bools)
    {
        DEV_PAD &pad = m_design.pad(global_id);
        pad.set_bool_data(0, true);
        for (int item : bools)
            pad.set_bool_data(item, true);
        return pad;
    }

    // Two logic cells of element 250 (the first registered) driving a pin on
    // a clock pad; a dedicated input pad and a plain pad stay free.
    void small_design()
    {
        named_element(250, 100, "Logic cell");
        named_element(DEV_ELEMENT_LE, 50, "Logic element");
        usable_pad(100, {9});
        usable_pad(101, {62});
        usable_pad(102, {});
        m_design.atom(1, 0, {"lcell"}).set_element_type(250);
        m_design.atom(2, 0, {"lcell"}).set_element_type(250);
        m_design.atom(3, 0, {"pin"});
        m_design.bit(3, 4).place(3, 100).fact(3, "io_registers", 2);
        m_design.output(1, DATA_OUT).set_registered(true);
        m_design.connect(1, DATA_OUT, 0, 2, DATA_IN, 0);
        m_design.connect(1, DATA_OUT, 0, 3, DATA_IN, 0);
        m_design.connect(2, DATA_OUT, 0, 3, DATA_IN, 1);
    }

    std::string summary_text(bool new_style)
    {
        m_collector = std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
        std::unique_ptr<RDB_TABLE_OBJECT> table(
            m_collector->collect_resource_usage_summary(new_style));
        return table ? table_text(*table) : std::string("none");
    }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
    std::unique_ptr<RPT_COLLECTOR> m_collector;
};

// The fan-out rows of small_design: 1 reaches 2 and 3, 2 reaches 3.
const ROWS SMALL_FANOUT_ROWS = {
    {RDB_MAX_FANOUT, "2"},
    {RDB_HIGHEST_NONGLOBAL_FANOUT, "2"},
    {RDB_TOTAL_FANOUT, "3"},
    {RDB_AVERAGE_FANOUT, "1.00"},
};
} // namespace

TEST_F(ResourceUsageSummaryTest, GenericFamilyClassicStyle)
{
    use_family(GENERIC);
    small_design();
    ROWS rows = {
        {"Logic cells", "2 / 100 ( 2 % )"},
        {RDB_TOTAL_LOGIC_ELEMENTS, "2 / 50 ( 4 % )"},
        {RDB_REGISTERS, "3 / 150 ( 2 % )"},
        {RDB_USER_IO_PINS, "1 / 3 ( 33 % )"},
        {SUB + RDB_CLOCK_PINS, "1 / 1 ( 100 % )"},
        {SUB + RDB_DEDICATED_INPUT_PINS, "0 / 1 ( 0 % )"},
        BLANK,
        {RDB_GLOBAL_SIGNALS, "0"},
    };
    rows.insert(rows.end(), SMALL_FANOUT_ROWS.begin(), SMALL_FANOUT_ROWS.end());
    EXPECT_EQ(summary_text(false), expected_table(false, rows));
}

TEST_F(ResourceUsageSummaryTest, GenericFamilyNewStyleAddsThePercentageColumnAndIoRegisters)
{
    use_family(GENERIC);
    small_design();
    ROWS rows = {
        {"Logic cells", "2 / 100", "2 %"},
        {RDB_TOTAL_LOGIC_ELEMENTS, "2 / 50", "4 %"},
        {RDB_REGISTERS, "3 / 150", "2 %"},
        {RDB_USER_IO_PINS, "1 / 3", "33 %"},
        {SUB + RDB_CLOCK_PINS, "1 / 1", "100 %"},
        {SUB + RDB_DEDICATED_INPUT_PINS, "0 / 1", "0 %"},
        {RDB_TOTAL_IO_REGISTERS, "2"},
        BLANK,
        {RDB_GLOBAL_SIGNALS, "0"},
    };
    rows.insert(rows.end(), SMALL_FANOUT_ROWS.begin(), SMALL_FANOUT_ROWS.end());
    EXPECT_EQ(summary_text(true), expected_table(true, rows));
}

TEST_F(ResourceUsageSummaryTest, RegistersOnlyFamilyShowsRegistersAndMemoryLabels)
{
    use_family(REGISTERS_ONLY);
    small_design();
    m_design.element(DEV_ELEMENT_LE, 0);
    named_element(259, 4, "M512 block").set_int_data(7, 512);
    m_design.atom(4, 0, {"ram"}).set_element_type(259);
    m_design.place(4, 7).fact(4, "ram_bits", 300);
    ROWS rows = {
        {"Logic cells", "2 / 100 ( 2 % )"},
        {RDB_REGISTERS, "3 / 100 ( 3 % )"},
        {RDB_USER_IO_PINS, "1 / 3 ( 33 % )"},
        {SUB + RDB_CLOCK_PINS, "1 / 1 ( 100 % )"},
        {SUB + RDB_DEDICATED_INPUT_PINS, "0 / 1 ( 0 % )"},
        {RDB_NUM_IO_REGISTERS, "2"},
        BLANK,
        {RDB_GLOBAL_SIGNALS, "0"},
        {"M512 blocks", "1 / 4 ( 25 % )"},
        {RDB_TOTAL_MEMORY_BITS, "300 / 2,048 ( 15 % )"},
        {RDB_TOTAL_RAM_BLOCK_BITS, "512 / 2,048 ( 25 % )"},
    };
    rows.insert(rows.end(), SMALL_FANOUT_ROWS.begin(), SMALL_FANOUT_ROWS.end());
    // The RAM atom adds one atom without fan-out to the average.
    rows.back() = {RDB_AVERAGE_FANOUT, "0.75"};
    EXPECT_EQ(summary_text(false), expected_table(false, rows));

    m_design.element(DEV_ELEMENT_LE, 5);
    EXPECT_EQ(internal_error_text([this] { summary_text(false); }),
              "CUT_RPT_UTILITY::get_dev_elements_available( DEV_ELEMENT_LE ) == 0");
}

TEST_F(ResourceUsageSummaryTest, BrennicSectionAndTheUserInsertedMacroLabel)
{
    use_family(BRENNIC);
    small_design();
    m_design.element(547, 10);
    m_design.atom(5, 0, {"user_inserted"});
    const std::string zero = "0";
    ROWS rows = {
        {"Logic cells", "2 / 100 ( 2 % )"},
        {RDB_TOTAL_BNLES, "0 / 10 ( 0 % )"},
        {RDB_TOTAL_BNLE_MACROS, zero},
        {std::string(RDB_COMB_BNLES) + " ", ""},
        {SUB + RDB_BNLES, zero},
        {SUB + RDB_BNLE_MACROS, zero},
        {RDB_FF_BNLES, ""},
        {SUB + RDB_BNLES, zero},
        {SUB + RDB_BNLE_MACROS, zero},
        {RDB_DSP_BNLES, ""},
        {SUB + RDB_BNLES, zero},
        {SUB + RDB_BNLE_MACROS, zero},
        {RDB_BUFFER_BNLES, ""},
        {SUB + RDB_BNLES, zero},
        {"        -- Routing", zero},
        {"        -- Clock", zero},
        {"        -- Delay", zero},
        {SUB + RDB_BNLE_MACROS, zero},
        {"        -- Routing", zero},
        {"        -- Clock", zero},
        {"        -- Delay", zero},
        {RDB_RESERVED_BNLES, zero},
        {"", ""},
        {RDB_USER_INSERTED_BNCELL_MACROS, "1"},
        {RDB_USER_IO_PINS, "1 / 3 ( 33 % )"},
        {SUB + RDB_CLOCK_PINS, "1 / 1 ( 100 % )"},
        {SUB + RDB_DEDICATED_INPUT_PINS, "0 / 1 ( 0 % )"},
        BLANK,
        {RDB_GLOBAL_SIGNALS, "0"},
    };
    rows.insert(rows.end(), SMALL_FANOUT_ROWS.begin(), SMALL_FANOUT_ROWS.end());
    rows.back() = {RDB_AVERAGE_FANOUT, "0.75"};
    EXPECT_EQ(summary_text(false), expected_table(false, rows));
}

TEST_F(ResourceUsageSummaryTest, ClockPinsOfADifferentialPairCountOnce)
{
    use_family(GENERIC);
    named_element(250, 10, "Logic cell");
    // Pad 0 leads the pair (68) and names pad 1 as partner; pad 1 points back.
    usable_pad(100, {9, 65, 68}).set_int_data(6, 1);
    usable_pad(101, {9, 65}).set_int_data(6, 0);
    for (uint32_t id : {1u, 2u})
    {
        m_design.atom(id, 0, {"pin"});
        m_design.bit(id, 4).place(id, 99 + id);
    }
    const std::string text = summary_text(false);
    EXPECT_NE(text.find(SUB + RDB_CLOCK_PINS + " | 1 / 1 ( 100 % )"), std::string::npos) << text;
}

TEST_F(ResourceUsageSummaryTest, GlobalSignalsAndTheClockNetworkRows)
{
    use_family(GENERIC);
    named_element(292, 8, "Global clock");
    m_design.atom(1, 0, {"lcell"});
    m_design.atom(2, 0, {"lcell"});
    m_design.connect(1, DATA_OUT, 0, 2, DATA_IN, 0);
    m_design.input(2, DATA_IN, 0).set_global(4);
    const ROWS rows = {
        {RDB_TOTAL_LOGIC_ELEMENTS, "2"}, BLANK,
        {RDB_GLOBAL_SIGNALS, "1"},       {"Global clocks", "1 / 8 ( 13 % )"},
        {RDB_MAX_FANOUT, "1"},           {RDB_TOTAL_FANOUT, "1"},
        {RDB_AVERAGE_FANOUT, "0.50"},
    };
    EXPECT_EQ(summary_text(false), expected_table(false, rows));
}

TEST_F(ResourceUsageSummaryTest, MemoryBlocksFallBackToTheGlobalDataThenTheEstimator)
{
    use_family(GENERIC);
    named_element(259, 10, "M512 block");
    named_element(260, 10, "M4K block");
    m_design.atom(1, 0, {"ram"});
    m_design.model().utility_counts["ram_estimator.family.20"] = 1;
    m_design.model().utility_counts["ram_estimator.memory_blocks.259"] = 3;
    m_design.idb_global(0, 13, 2);
    std::string text = summary_text(false);
    EXPECT_NE(text.find("M4K blocks | 2 / 10 ( 20 % )"), std::string::npos) << text;
    EXPECT_NE(text.find("M512 blocks | 0 / 10 ( 0 % )"), std::string::npos) << text;
    ASSERT_TRUE(m_collector->m_ram_estimator);

    m_design.idb_available(false);
    text = summary_text(false);
    EXPECT_NE(text.find("M512 blocks | 3 / 10 ( 30 % )"), std::string::npos) << text;
}

TEST_F(ResourceUsageSummaryTest, NoPanelWithoutDeviceOrChipEntry)
{
    use_family(GENERIC);
    m_design.no_current_device();
    EXPECT_EQ(summary_text(false), "none");

    m_collector.reset();
    DESIGN_BUILDER fresh;
    use_family(GENERIC);
    m_design.no_action_point();
    EXPECT_EQ(summary_text(true), "none");
}

TEST_F(ResourceUsageSummaryTest, InternalErrors)
{
    use_family(GENERIC);
    m_design.internal_family(21);
    m_design.family(21, "Old", false);
    EXPECT_EQ(internal_error_text([this] { summary_text(false); }),
              "fam_info.has_new_ddb_support(user_device)");

    m_design.device().set_basic_info(nullptr);
    EXPECT_EQ(internal_error_text([this] { summary_text(false); }), "basic_info != NULL");
}
