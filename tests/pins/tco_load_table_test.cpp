// The TCO load table: every I/O standard of the device in the device's order
// with its default load (built-in or the device's) and termination, the
// footer, and the broken device it stops at; then the built-in load and
// termination tables standard by standard.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/design_builder.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "pins/tco_load_table.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
constexpr DEV_FAMILY_ENUM PLAIN_FAMILY = 6;
constexpr DEV_FAMILY_ENUM TRAIT_FAMILY = 7; // family trait 102
constexpr int NO_PARALLEL_TERMINATION_TRAIT = 102;
// Item index that the collector reads a descriptor's load from, in pF. An integer stored under
// another index, such as item 0 in the first test, does not count as a load.
constexpr int LOAD_ITEM = 23;

const std::string FOOTER = "Footer: Note: User assignments will override these defaults. The "
                           "user specified values are listed in the Output Pins and Bidir Pins "
                           "tables.\n";

// Title line, then the line with the three column names. Cells are joined with " | " and every
// line ends in a newline, so header, rows and footer can be concatenated directly.
std::string header()
{
    return std::string(RDB_TCO_LOAD_TABLE_NAME) + "\n" + RDB_TBLHDR_IO_STANDARD + " | " +
           RDB_TBLE_HDR_LOAD + " | " + RDB_TBLE_HDR_TERMINATION_RESISTANCE + "\n";
}

std::string row(const std::string &standard, const std::string &load,
                const std::string &termination)
{
    return standard + " | " + load + " | " + termination + "\n";
}

// Puts two terminations into one cell. The order of the arguments matters, because the expected
// texts name the parallel resistor before the serial one.
std::string joined(const std::string &first, const std::string &second)
{
    return first + RDB_RAM_COMMA_SPACE + second;
}

// Each test registers its standards in the design and then compares the whole table as one string,
// so a missing row, a wrong order or a lost footer fails the same comparison. GoogleTest builds a
// new fixture for each test, so no standard or load carries over.
class TcoLoadTableTest : public testing::Test
{
  protected:
    // Only the base family is chosen here. Tests that say nothing about the internal family still
    // expect the parallel terminations.
    void SetUp() override
    {
        m_design.family(PLAIN_FAMILY, "Plain", true);
        m_design.family(TRAIT_FAMILY, "Trait", true, {NO_PARALLEL_TERMINATION_TRAIT});
        m_design.base_family(PLAIN_FAMILY);
    }

    // A standard the device lists, with its user text.
    DEV_IO_STANDARD_DESC &standard(DEV_IO_STANDARD_ENUM io_standard, const std::string &name)
    {
        m_design.enum_text("io_standard", io_standard, name);
        // Returns the descriptor by reference so that a test can chain set_int_data onto it. The
        // order of these calls is the order in which the rows are expected.
        return m_design.default_io_standard(io_standard);
    }

    // The collector returns a raw pointer and the unique_ptr takes ownership. The table has to
    // stay valid after the local collector is destroyed; a null result becomes an empty pointer.
    std::unique_ptr<RDB_TABLE_OBJECT> collect()
    {
        RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
        return std::unique_ptr<RDB_TABLE_OBJECT>(collector.collect_tco_load_table());
    }

    std::string collect_text()
    {
        std::unique_ptr<RDB_TABLE_OBJECT> table = collect();
        // A null table turns into a marker text, so a failing comparison shows it instead of
        // dereferencing null.
        return table ? table_text(*table) : std::string("<no table>");
    }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};

// The numbers run 25, 18, 51, 15, 63, 90, 4, so rows sorted by number would not match. No
// descriptor has item 23, hence the built-in loads, such as 30 pF for 25 and 8 pF for 18.
TEST_F(TcoLoadTableTest, BuiltInLoadsWhenNoDescriptorGivesOneInTheDeviceOrder)
{
    standard(25, "SSTL-2 Class I");
    standard(18, "1.5-V HSTL Class I");
    standard(51, "LVDS");
    standard(15, "1.8-V HSTL Class I");
    standard(63, "Differential 1.5-V HSTL Class I");
    standard(90, "Other");
    standard(4, "3.3-V LVTTL").set_int_data(0, 5); // other data is no load

    EXPECT_EQ(collect_text(),
              header() +
                  row("SSTL-2 Class I", "30 pF", joined("50 Ohm (Parallel)", "25 Ohm (Serial)")) +
                  row("1.5-V HSTL Class I", "8 pF", "25 Ohm (Parallel)") +
                  row("LVDS", "0 pF", "100 Ohm (Differential)") +
                  row("1.8-V HSTL Class I", "10 pF", "25 Ohm (Parallel)") +
                  row("Differential 1.5-V HSTL Class I", "0 pF", "(See 1.5-V HSTL Class I)") +
                  row("Other", "0 pF", RDB_TCO_NOT_AVAILABLE) +
                  row("3.3-V LVTTL", "10 pF", RDB_TCO_NOT_AVAILABLE) + FOOTER);
}

// A single descriptor with item 23 turns off the built-in loads for the whole table: 18 and 37
// would have 8 and 30 pF, but now show 0 pF, while 51 shows its own 7 pF.
TEST_F(TcoLoadTableTest, OneDeviceLoadReplacesEveryBuiltInLoad)
{
    standard(18, "1.5-V HSTL Class I");
    standard(51, "LVDS").set_int_data(LOAD_ITEM, 7);
    standard(37, "SSTL-3 Class I");
    // An explicit load of 0 prints the same "0 pF" as a missing one; the built-in load would be 30
    // pF.
    standard(26, "SSTL-2 Class II").set_int_data(LOAD_ITEM, 0);

    EXPECT_EQ(collect_text(),
              header() + row("1.5-V HSTL Class I", "0 pF", "25 Ohm (Parallel)") +
                  row("LVDS", "7 pF", "100 Ohm (Differential)") +
                  row("SSTL-3 Class I", "0 pF", "50 Ohm (Parallel)") +
                  row("SSTL-2 Class II", "0 pF", joined("25 Ohm (Parallel)", "25 Ohm (Serial)")) +
                  FOOTER);
}

// The first row already depends on the last descriptor: 18 must show 0 pF rather than its built-in
// 8 pF. Deciding row by row while walking the list would therefore fail here.
TEST_F(TcoLoadTableTest, DeviceLoadGivenOnlyOnTheLastStandardStillCounts)
{
    standard(18, "1.5-V HSTL Class I");
    standard(60, "1.2-V HSTL").set_int_data(LOAD_ITEM, 12);

    EXPECT_EQ(collect_text(), header() + row("1.5-V HSTL Class I", "0 pF", "25 Ohm (Parallel)") +
                                  row("1.2-V HSTL", "12 pF", "50 Ohm (Parallel)") + FOOTER);
}

// Trait 102 is read from the internal family, not from the base family.
TEST_F(TcoLoadTableTest, TraitOfTheInternalFamilyTakesTheParallelTerminationAway)
{
    m_design.internal_family(TRAIT_FAMILY);
    standard(15, "1.8-V HSTL Class I");
    standard(16, "1.8-V HSTL Class II");
    standard(18, "1.5-V HSTL Class I");
    standard(19, "1.5-V HSTL Class II");
    // SSTL-18 is the counterexample: it keeps its parallel resistor under the trait, which affects
    // only 15, 16, 18 and 19. The loads stay at their built-in values.
    standard(20, "SSTL-18 Class I");

    const std::string na = RDB_TCO_NOT_AVAILABLE;
    EXPECT_EQ(collect_text(), header() + row("1.8-V HSTL Class I", "10 pF", na) +
                                  row("1.8-V HSTL Class II", "10 pF", na) +
                                  row("1.5-V HSTL Class I", "8 pF", na) +
                                  row("1.5-V HSTL Class II", "8 pF", na) +
                                  row("SSTL-18 Class I", "10 pF", "25 Ohm (Parallel)") + FOOTER);
}

// Mirror image of the previous test: the trait now sits on the base family and the internal family
// is plain. Code that asked the base family would print the not-available text here.
TEST_F(TcoLoadTableTest, TraitOfTheBaseFamilyAloneLeavesTheParallelTermination)
{
    m_design.base_family(TRAIT_FAMILY);
    m_design.internal_family(PLAIN_FAMILY);
    standard(15, "1.8-V HSTL Class I");

    EXPECT_EQ(collect_text(),
              header() + row("1.8-V HSTL Class I", "10 pF", "25 Ohm (Parallel)") + FOOTER);
}

// An empty list of standards is still a valid table, not a null one.
TEST_F(TcoLoadTableTest, DeviceWithoutStandardsGivesTheHeaderAndTheFooter)
{
    EXPECT_EQ(collect_text(), header() + FOOTER);
}

TEST_F(TcoLoadTableTest, DeviceWithoutPadInformationIsAnInternalError)
{
    m_design.device().remove_pad_info();
    // internal_error_text returns the text of the failed condition, so the wording of that check
    // is part of what is tested.
    EXPECT_EQ(internal_error_text([this] { collect(); }), "pad_info != 0");
}

// Unlike missing pad information, a missing current device is no error; the collector just returns
// null.
TEST_F(TcoLoadTableTest, DesignWithoutCurrentDeviceGivesNoPanel)
{
    m_design.no_current_device();
    EXPECT_EQ(collect(), nullptr);
}

struct STANDARD_CASE
{
    DEV_IO_STANDARD_ENUM standard;
    int32_t load;
    std::string termination;          // internal family without trait 102
    std::string termination_trait102; // empty: the same
};

const std::string P25 = "25 Ohm (Parallel)";
const std::string P50 = "50 Ohm (Parallel)";
const std::string S25 = "25 Ohm (Serial)";
const std::string D100 = "100 Ohm (Differential)";

// Calls the two lookup functions directly, without a collector. The design is still needed,
// because get_termination_text receives only a family number and the trait is registered through
// the builder.
TEST(TcoLoadTableTexts, LoadAndTerminationOfEveryStandard)
{
    DESIGN_BUILDER design;
    design.family(PLAIN_FAMILY, "Plain", true);
    design.family(TRAIT_FAMILY, "Trait", true, {NO_PARALLEL_TERMINATION_TRAIT});
    const std::string na = RDB_TCO_NOT_AVAILABLE;
    // Numbers without an entry of their own, such as 0 and -1, give load 0 and the not-available
    // text. Standard 15 gives 10 pF and 25 Ohm parallel, or not available with trait 102.
    const STANDARD_CASE cases[] = {
        {0, 0, na, ""},
        {3, 0, na, ""},
        {4, 10, na, ""},
        {5, 10, na, ""},
        {6, 10, na, ""},
        {7, 10, na, ""},
        {8, 0, na, ""},
        {11, 10, na, ""},
        {12, 10, na, ""},
        {13, 10, na, ""},
        {14, 0, na, ""},
        {15, 10, P25, na},
        {16, 10, P25, na},
        {17, 0, na, ""},
        {18, 8, P25, na},
        {19, 8, P25, na},
        {20, 10, P25, ""},
        {21, 30, P25, ""},
        {22, 30, P25, ""},
        {23, 10, na, ""},
        {24, 10, na, ""},
        {25, 30, joined(P50, S25), ""},
        {26, 30, joined(P25, S25), ""},
        {27, 30, joined(P50, S25), ""},
        {28, 30, joined(P25, S25), ""},
        {29, 30, joined(P50, S25), ""},
        {30, 30, joined(P25, S25), ""},
        {37, 30, P50, ""},
        {38, 20, P50, ""},
        {39, 20, P25, ""},
        {42, 20, P50, ""},
        {43, 20, P25, ""},
        {48, 4, D100, ""},
        {51, 0, D100, ""},
        {56, 4, D100, ""},
        {60, 4, P50, ""},
        {62, 4, D100, ""},
        {63, 0, "(See 1.5-V HSTL Class I)", ""},
        {64, 0, "(See 1.5-V HSTL Class II)", ""},
        {65, 0, "(See 1.8-V HSTL Class I)", ""},
        {66, 0, "(See 1.8-V HSTL Class II)", ""},
        {71, 30, "(See SSTL-2)", ""},
        {72, 0, "(See SSTL-2)", ""},
        {73, 0, "(See SSTL-2 Class II)", ""},
        {74, 0, "(See 1.8-V SSTL Class I)", ""},
        {75, 0, "(See 1.8-V SSTL Class II)", ""},
        {76, 0, na, ""},
        {82, 0, D100, ""},
        {-1, 0, na, ""},
    };
    for (const STANDARD_CASE &c : cases)
    {
        SCOPED_TRACE("standard " + std::to_string(c.standard));
        EXPECT_EQ(get_default_load_of_io_standard(c.standard), c.load);
        // The text starts out filled, so a lookup that appended to it or left it untouched would
        // be noticed, also for standards without a termination.
        std::string text = "stale";
        get_termination_text(c.standard, PLAIN_FAMILY, text);
        EXPECT_EQ(text, c.termination);
        text = "stale";
        get_termination_text(c.standard, TRAIT_FAMILY, text);
        // An empty second text falls back to the first: 20 expects 25 Ohm parallel for both
        // families, 15 expects it only for the plain one.
        EXPECT_EQ(text, c.termination_trait102.empty() ? c.termination : c.termination_trait102);
    }
}
} // namespace
