// The report database's named texts: each constant carries the wording its
// name spells, none is empty, and the texts that head one table or serve as
// sort keys are told apart.
#include "host/rdb_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
// Pairs a constant's identifier with the wording it holds. The tests that walk the whole table use
// the identifier for order, exemptions and failure reports, and the wording for the checks
// themselves.
struct NAMED_TEXT
{
    // Made with the # operator, which does not expand its argument, so this is the identifier as
    // the table spells it, for example "RDB_YES".
    const char *name;
    // Filled from the constant itself; the table's own text argument is dropped by the macro. The
    // tests therefore see the same characters as code that uses the constant.
    const char *text;
};

// Every entry of the table, read through the exported constants.
const NAMED_TEXT s_all_texts[] = {
#define RDB_TEXT(name, text) {#name, name},
#include "host/rdb_text_table.def"
#undef RDB_TEXT
};
} // namespace

// Compares a sample of constants with wordings written out here by hand. The table cannot serve as
// its own reference, because a slip in it would appear on both sides of the comparison.
TEST(RdbText, ConstantsSpellTheirNames)
{
    // The expected side is a std::string so that EXPECT_EQ compares characters. With two plain
    // pointers it would compare addresses, and equal wordings could fail.
    const std::vector<std::pair<const char *, std::string>> cases = {
        {RDB_PLL_SUMMARY_TABLE_NAME, "PLL Summary"},
        {RDB_TBLE_HDR_NAME, "Name"},
        {RDB_YES, "Yes"},
        {RDB_NO, "No"},
        {RDB_100_OHMS, "100 Ohms"},
        {RDB_ALL_PACKAGE_PIN_TABLE_NAME, "All Package Pins"},
        {RDB_UNASSIGNED, "Unassigned"},
        {RDB_NONE, "None"},
        {RDB_GXB_REPORT_FOLDER_NAME, "GXB Reports"},
        {RDB_LVDS_RX_TABLE_NAME, "LVDS Receiver"},
        {RDB_DPA_MULTIPLY, "DPA multiply"},
        {RDB_RAM_MODE_TRUE_DUAL_PORT, "True Dual Port"},
        {RDB_TBLHDR_PIN_ID, "Pin #"},
    };
    // EXPECT rather than ASSERT lets the loop go on, so one run reports every wrong wording in the
    // list.
    for (const auto &entry : cases)
        EXPECT_EQ(entry.first, entry.second);
}

TEST(RdbText, NoTextIsEmptyOrPadded)
{
    // Only these are pieces glued to other texts, so their blanks are part
    // of the wording.
    const std::set<std::string> glue = {"RDB_TAB", "RDB_INDENT", "RDB_RAM_COMMA_SPACE",
                                        "RDB_LU_ALM_EQN"};
    // The steps in this loop are ordered: the null check protects the string construction, and the
    // empty check protects front() and back().
    for (const NAMED_TEXT &entry : s_all_texts)
    {
        SCOPED_TRACE(entry.name);
        // Building a std::string from a null pointer is undefined, so the test has to stop here
        // rather than carry on.
        ASSERT_NE(entry.text, nullptr);
        std::string text = entry.text;
        // Stands before the exemption below, so the glue texts may have blanks at their ends but
        // must still hold something.
        ASSERT_FALSE(text.empty());
        if (glue.count(entry.name) != 0)
            continue;
        // The cast matters where char is signed: a character above 127 would reach isspace as a
        // negative value, which is undefined. Blanks inside a text, as in "PLL Summary", are not
        // looked at.
        EXPECT_FALSE(std::isspace(static_cast<unsigned char>(text.front())));
        EXPECT_FALSE(std::isspace(static_cast<unsigned char>(text.back())));
    }
}

TEST(RdbText, TableIsInAlphabeticalOrderWithoutRepeats)
{
    // Starts at 1 so that each entry has a predecessor. A strict "less than" between neighbours
    // orders the whole table and also rules out repeats, since equal names give 0. The order is
    // that of bytes, where digits come before capitals and capitals before the underscore:
    // RDB_TBLHDR_DQSN must precede RDB_TBLHDR_DQS_BUS because 'N' is below '_'.
    for (size_t i = 1; i < sizeof(s_all_texts) / sizeof(s_all_texts[0]); ++i)
        EXPECT_LT(std::strcmp(s_all_texts[i - 1].name, s_all_texts[i].name), 0)
            << s_all_texts[i - 1].name << " before " << s_all_texts[i].name;
}

// Turns the table round, from wording to the constants that carry it, and requires each shared
// wording to belong to exactly one listed group. A constant added with a wording already in use
// fails until its group here is extended.
TEST(RdbText, WordingsAreSharedOnlyByPlainSynonyms)
{
    // Constants that plainly mean the same words may share them; none of
    // these groups heads two columns of one table.
    const std::set<std::set<std::string>> synonyms = {
        {"RDB_BUS_HOLD", "RDB_PIN_BUS_HOLD"},
        {"RDB_CLK", "RDB_VALUE_DUNMEMPHY_CLOCK_TYPE"},
        {"RDB_TBLHDR_DQS", "RDB_VALUE_DUNMEMPHY_DQS_TYPE"},
        {"RDB_LVDS_DATA_RATE", "RDB_TBLE_HDR_DATARATE"},
        {"RDB_FITTER", "RDB_RESOURCE_USAGE_SECTION_NAME"},
        {"RDB_HIGH", "RDB_LU_PACKING_DIFFICULTY_HIGH"},
        {"RDB_LOW", "RDB_LU_PACKING_DIFFICULTY_LOW"},
        {"RDB_MEDIUM", "RDB_LU_PACKING_DIFFICULTY_MEDIUM"},
        {"RDB_BANK_ID", "RDB_PIN_IO_BANK"},
        {"RDB_IO_STANDARD", "RDB_PIN_IO_STANDARD", "RDB_TBLHDR_IO_STANDARD"},
        {"RDB_PIN_LOCATION", "RDB_TBLE_HDR_LOCATION"},
        {"RDB_MEMORY", "RDB_MEMORY_SP"},
        {"RDB_MEMORY_ALUTs", "RDB_TOTAL_MLAB_ALUTS"},
        {"RDB_MIGRATION_DEVICES_TABLE_NAME", "RDB_TBLHDR_MIGRATION_DEVICES"},
        {"RDB_MIGRATION_LOCATION", "RDB_PIN_MIGRATION_LOCATION"},
        {"RDB_NAME", "RDB_TBLE_HDR_NAME", "RDB_TBLHDR_PIN_NAME"},
        {"RDB_MC_NONE", "RDB_MSK_CDR_MODE_NONE", "RDB_NONE", "RDB_PLL_SCAN_NONE"},
        {"RDB_NOT_AVAIL", "RDB_NOT_AVAILABLE", "RDB_TCO_NOT_AVAILABLE"},
        {"RDB_TBLE_HDR_PIN_TYPE", "RDB_TBLHDR_PIN_TYPE"},
        {"RDB_REGISTERS", "RDB_REGISTERS_SP"},
        {"RDB_RESOURCE", "RDB_RESOURCE_SP"},
        {"RDB_TBLHDR_TOTAL", "RDB_TOTAL"},
        {"RDB_PIN_WEAK_PULL_UP", "RDB_WEAK_PULL_UP"},
    };
    // The keys are strings, so equal wordings meet in one entry even if they lie at different
    // addresses. The inner sets sort the names, so the order inside a group above does not matter.
    std::map<std::string, std::set<std::string>> names_by_text;
    for (const NAMED_TEXT &entry : s_all_texts)
        names_by_text[entry.text].insert(entry.name);
    for (const auto &text_names : names_by_text)
    {
        // A wording with a single owner is not shared and needs no entry among the synonyms.
        if (text_names.second.size() < 2)
            continue;
        SCOPED_TRACE(text_names.first);
        // The whole set is looked up, not its members one by one. If three constants share a
        // wording and only two of them are listed together, the count is 0 and the check fails.
        EXPECT_EQ(synonyms.count(text_names.second), 1u) << "shared by unrelated constants";
    }
}

// The headers of a table, as the tables list them, must be told apart: the
// sorts find their column by its text.
static void expect_distinct(const std::vector<const char *> &headers)
{
    // Holds copies as std::string so that headers are compared by their characters, not by
    // pointer.
    std::set<std::string> seen;
    // The second part of insert's result is false when the text was already there. With "Name"
    // listed twice, the first insert succeeds and the second one is reported.
    for (const char *header : headers)
        EXPECT_TRUE(seen.insert(header).second) << "repeated header \"" << header << "\"";
}

// Distinctness is required within each list only, so two tables may use the same header. The
// braces end each SCOPED_TRACE with its own table; without them a failure in a later list would
// also carry the titles of the earlier ones.
TEST(RdbText, HeadersOfOneTableAreDistinct)
{
    {
        SCOPED_TRACE("RAM Summary, sorted by name");
        expect_distinct({RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_TYPE, RDB_TBLE_HDR_MODE,
                         RDB_TBLE_HDR_CLOCK_MODE, RDB_TBLE_HDR_PORTA_DEPTH,
                         RDB_TBLE_HDR_PORTA_WIDTH, RDB_TBLE_HDR_PORTB_DEPTH,
                         RDB_TBLE_HDR_PORTB_WIDTH, RDB_TBLE_HDR_PORTA_IS_REG_INPUT,
                         RDB_TBLE_HDR_PORTA_IS_REG_OUTPUT, RDB_TBLE_HDR_PORTB_IS_REG_INPUT,
                         RDB_TBLE_HDR_PORTB_IS_REG_OUTPUT, RDB_TBLE_HDR_SIZE,
                         RDB_TBLE_HDR_IMPL_PORTA_DEPTH, RDB_TBLE_HDR_IMPL_PORTA_WIDTH,
                         RDB_TBLE_HDR_IMPL_PORTB_DEPTH, RDB_TBLE_HDR_IMPL_PORTB_WIDTH,
                         RDB_TBLE_HDR_IMPLEMENTATION_BITS, RDB_TBLE_HDR_MIF,
                         RDB_TBLE_HDR_LOCATION, RDB_TBLE_HDR_DCD_MODE, RDB_TBLE_HDR_MIXED_RDW_MODE,
                         RDB_TBLE_HDR_PORTA_RDW_MODE, RDB_TBLE_HDR_PORTB_RDW_MODE,
                         RDB_TBLE_HDR_LUTRAM_CONVERSION_FAILURE_REASON});
    }
    {
        SCOPED_TRACE("pin tables, sorted by pin name");
        // Takes just one constant from a synonym group, for example RDB_BUS_HOLD without
        // RDB_PIN_BUS_HOLD. Adding a partner that has the same wording would make a repeated
        // header.
        expect_distinct({RDB_TBLHDR_PIN_NAME,
                         RDB_TBLHDR_PIN_ID,
                         RDB_BANK_ID,
                         RDB_TBLHDR_MIGRATION_PIN_ID,
                         RDB_DEBUG_PIN_LOCATION,
                         RDB_TBLHDR_COMBINATIONAL_FANOUT,
                         RDB_TBLHDR_REGISTERED_FANOUT,
                         RDB_TBLHDR_GLOBAL,
                         RDB_TBLHDR_INPUT_REG,
                         RDB_TBLHDR_OUTPUT_REG,
                         RDB_TBLHDR_OE_REG,
                         RDB_TBLHDR_POWERS_UP,
                         RDB_TBLHDR_SLEW_RATE,
                         RDB_TBLHDR_SLOW_SLEW_RATE,
                         RDB_TBLHDR_PCI_IO,
                         RDB_OPEN_DRAIN,
                         RDB_BUS_HOLD,
                         RDB_WEAK_PULL_UP,
                         RDB_TBLHDR_TURBO_BIT,
                         RDB_IO_STANDARD,
                         RDB_CURRENT_STRENGTH,
                         RDB_TBLHDR_OCT_IMPEDANCE_MATCHING,
                         RDB_INPUT_TERMINATION,
                         RDB_OUTPUT_TERMINATION,
                         RDB_TERMINATION_CONTROL_BLOCK,
                         RDB_TBLHDR_IO_BYPASS_OUT,
                         RDB_TBLE_HDR_OUTPUT_BUFFER_PRE_EMPHASIS,
                         RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE,
                         RDB_OUTPUT_BUFFER_DUTY_CYCLE_DELAY,
                         RDB_OUTPUT_BUFFER_DUTY_CYCLE_CONTROL,
                         RDB_TBLHDR_LOCATION_ASSIGNED_BY,
                         RDB_TBLE_HDR_LOAD,
                         RDB_TBLHDR_OUTPUT_ENABLE_SOURCE,
                         RDB_TBLHDR_OUTPUT_ENABLE_GROUP});
    }
    {
        SCOPED_TRACE("PLL Summary rows");
        // These texts label rows, not columns. Pairs such as RDB_INPUT_FREQ0 and RDB_INPUT_FREQ1
        // must keep a difference in their wording, or two rows could not be told apart.
        expect_distinct({RDB_NAME,
                         RDB_PLL_VX_FRIENDLY_NAME_ALT,
                         RDB_PLL_TYPE,
                         RDB_PLL_SCAN_CHAIN,
                         RDB_PLL_MODE,
                         RDB_FEEDBACK_SRC,
                         RDB_COMPENSATE_MODE,
                         RDB_COMPENSATED_INPUTS,
                         RDB_SWITCHOVER_TYPE,
                         RDB_SWITCHOVER_LOSSCLK,
                         RDB_SWITCHOVER_COUNTER,
                         RDB_SELF_RESET_ON_GATED_LOSS_LOCK,
                         RDB_GATE_LOCK_COUNTER,
                         RDB_PRIME_CLK,
                         RDB_INPUT_FREQ0,
                         RDB_INPUT_FREQ1,
                         RDB_PFD_FREQ,
                         RDB_VCO_FREQ,
                         RDB_VCO_POST_SCALE,
                         RDB_VCO_FREQUENCY_CONTROL,
                         RDB_VCO_PHASE_SHIFT_STEP,
                         RDB_VCO_MULTIPLY,
                         RDB_VCO_DIVIDE,
                         RDB_DPA_MULTIPLY,
                         RDB_DPA_DIVIDE,
                         RDB_DPA_DIVIDER_COUNTER,
                         RDB_PLL_MIN_LOCK,
                         RDB_PLL_MAX_LOCK,
                         RDB_PLL_CLOCK_OFFSET,
                         RDB_M_VCO_TAP,
                         RDB_M_INITIAL,
                         RDB_M_COUNTER,
                         RDB_N_COUNTER,
                         RDB_M_DELAY,
                         RDB_N_DELAY,
                         RDB_M2_COUNTER,
                         RDB_N2_COUNTER,
                         RDB_SS_COUNTER,
                         RDB_DWNSPREAD,
                         RDB_SPREAD_FREQ,
                         RDB_PUMP_CURRENT,
                         RDB_FILT_R,
                         RDB_FILT_C,
                         RDB_TAU_ZERO,
                         RDB_BANDWIDTH,
                         RDB_BANDWIDTH_TYPE,
                         RDB_TAU_POLE,
                         RDB_PLL_ENABLE0_COUNTER,
                         RDB_PLL_ENABLE1_COUNTER,
                         RDB_REAL_TIME_RECONFIGURE,
                         RDB_SCAN_CHAIN_MIF_FILE,
                         RDB_PRESERVE_PLL_COUNTER_ORDER,
                         RDB_PLL_LOCATION,
                         RDB_PLL_INCLK0_SOURCE,
                         RDB_PLL_INCLK1_SOURCE,
                         RDB_PLL_INCLK0_SOURCE_TYPE,
                         RDB_PLL_INCLK1_SOURCE_TYPE});
    }
    {
        SCOPED_TRACE("DQS Summary, sorted by DQS");
        // Whole wordings are compared, so headers that merely begin alike pass.
        expect_distinct({RDB_TBLHDR_DQS_NAME, RDB_TBLHDR_DQS_TYPE, RDB_TBLHDR_DQS_BUS,
                         RDB_TBLHDR_DQS_DIRECTION, RDB_TBLHDR_DQS_LOCATION,
                         RDB_TBLHDR_DQS_X_LOCATION, RDB_TBLHDR_DQS_Y_LOCATION,
                         RDB_TBLHDR_DQS_Z_LOCATION, RDB_TBLHDR_DQS_IO_EDGE, RDB_TBLHDR_DQS_IO_BANK,
                         RDB_TBLHDR_DQS_IO_STANDARD, RDB_TBLHDR_DQS_DLL,
                         RDB_TBLHDR_DQS_DLL_OFFSET_CTRL, RDB_TBLHDR_DQS_INPUT_FREQUENCY,
                         RDB_TBLHDR_DQS_DLL_PHASE_SHIFT, RDB_TBLHDR_DQS_DELAY_CHAIN_LENGTH,
                         RDB_TBLHDR_DQS_DELAY_BUFFER_MODE, RDB_TBLHDR_DQS_OFFSET_CTRL_ENABLE,
                         RDB_TBLHDR_DQS_CTRL_LATCH_ENABLE, RDB_TBLHDR_DQS_GATED_DQS,
                         RDB_TBLHDR_DQS, RDB_TBLHDR_DQSN, RDB_TBLHDR_DQS_STATIC_PHASE_SHIFT,
                         RDB_TBLHDR_DQS_EDGE_DETECT_ENABLE});
    }
    {
        SCOPED_TRACE("pin-out file columns");
        // Some of these constants are listed as synonyms of ones in the pin tables above. That is
        // allowed because each list is checked with a fresh set.
        expect_distinct({RDB_PIN_NAME_USAGE, RDB_PIN_LOCATION, RDB_PIN_PAD_ID,
                         RDB_PIN_MIGRATION_LOCATION, RDB_PIN_DIRECTION, RDB_PIN_IO_STANDARD,
                         RDB_PIN_VOLTAGE, RDB_PIN_IO_BANK, RDB_PIN_LOCATION_TYPE, RDB_TERMINATION,
                         RDB_PIN_USER_ASSIGNMENT, RDB_PIN_BUS_HOLD, RDB_PIN_WEAK_PULL_UP,
                         RDB_PIN_PACKAGE_DELAY});
    }
}

// Joins the pieces as a label needs them and compares the whole, so a blank lost or doubled at a
// seam shows up.
TEST(RdbText, GluedLabelsReadAsOne)
{
    // Indented labels, panel names with their prefix, and split labels.
    EXPECT_EQ(std::string(RDB_TAB) + RDB_INDENT + RDB_TOTAL_7LUTS, "    -- 7 input functions");
    // Eight blanks are expected here against four in the label above, so each further RDB_TAB must
    // add four.
    EXPECT_EQ(std::string(RDB_TAB) + RDB_TAB + RDB_INDENT + RDB_LU_FF_BY_TYPE_PRIM,
              "        -- Primary logic registers");
    // The blank is supplied at the seam, which works because neither constant is on the glue list
    // and so neither may be padded.
    EXPECT_EQ(std::string(RDB_FITTER) + " " + RDB_WILDCARD_CONFLICT, "Fitter Wildcard Conflicts");
    // No blank is supplied here. RDB_LU_ALM_FINAL may not end in one, so RDB_LU_ALM_EQN has to
    // begin with it, which is why that constant is on the glue list.
    EXPECT_EQ(std::string(RDB_LU_ALM_FINAL) + RDB_LU_ALM_EQN,
              "ALMs used in final placement [=a+b+c+d]");
    EXPECT_EQ(std::string(RDB_LU_COMB_ALUT) + " " + RDB_LU_LUTS_LOGIC,
              "Combinational ALUT usage for logic");
    // The last constant brings its own colon, so it must follow "LABs" directly.
    EXPECT_EQ(std::string(RDB_TOTAL) + " LABs" + RDB_LU_PARTIAL_OR_COMPLETE,
              "Total LABs: partially or completely used");
    // The plural is made by appending a letter, so the constant has to stay in the singular.
    EXPECT_EQ(std::string(RDB_DIRECT_LINK) + "s", "Direct links");
}
