// Receiver alignment and equalizer columns, run as a receiver table runs
// them: one header list for the table, one row per atom.
#include "settingtext/rpt_collector_util.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/settingtext/settingtext_fixture.h"
#include "tests/support/internal_error.h"

#include "collector/rpt_device_info.h"
#include "host/cga.h"
#include "host/design_builder.h"
#include "host/msg.h"

using namespace settingtext_test;

namespace
{
// Capability records: a KGX family (Tavrel flag clear) and Tavrel (set).
RPT_DEVICE_INFO device_info(bool tavrel)
{
    return device_info_of(tavrel ? TAVREL : KGX);
}

// Sets attributes on a design, leaving out the one named as skipped (for
// the failed-query cases).
struct ATTRIBUTES : ATTRIBUTE_SETTER
{
    // With the default argument nothing the tests rely on is left out. A test for a failed query
    // passes the attribute that must stay unset.
    explicit ATTRIBUTES(DESIGN_BUILDER &design, SKIP skip = SKIP()) : ATTRIBUTE_SETTER(design, skip)
    {
    }
    // Stores the five control values on the PMA atom itself, not on its PCS. Values above 7 are
    // accepted here, because the range is checked by the column and tested through this helper.
    void equalizer(uint32_t pma, int64_t a, int64_t b, int64_t c, int64_t d, int64_t v) const
    {
        set_uint(pma, CGA_UINT_EQA_CTRL, a);
        set_uint(pma, CGA_UINT_EQB_CTRL, b);
        set_uint(pma, CGA_UINT_EQC_CTRL, c);
        set_uint(pma, CGA_UINT_EQD_CTRL, d);
        set_uint(pma, CGA_UINT_EQV_CTRL, v);
    }
    // The attributes the PMA itself answers.
    void pma_settings(uint32_t pma, int64_t ppm, int64_t dc_gain, int64_t gradient,
                      int64_t adaptive_mode) const
    {
        set_uint(pma, CGA_UINT_PPMSELECT, ppm);
        set_uint(pma, CGA_UINT_EQ_DC_GAIN, dc_gain);
        set_uint(pma, CGA_UINT_EQ_MAX_GRADIENT_CONTROL, gradient);
        set(pma, HOST_ATTR_ENUM, CGA_ENUM_ADAPTIVE_EQUALIZATION_MODE, adaptive_mode);
    }
};

// The id also goes into the name, so several receivers in one design get different names.
void rx_pma(DESIGN_BUILDER &design, uint32_t id)
{
    design.atom(id, RX_PMA_TYPE, {"hssi_rx_pma"});
    design.name(id, "rx" + std::to_string(id) + "|pma");
}

// Indexed in parallel with kgx_receiver_columns: entry k is the header that column k appends.
// Tests use the same index for both, so an insertion or a swap must be made in both lists.
const char *const KGX_RECEIVER_HEADERS[] = {
    "Alignment Pattern",
    "Errors Before Loss of Alignment Sync",
    "Consecutive Good Data Words for Alignment",
    "Consecutive Patterns for Alignment",
    "PPM Selection",
    "Low Latency PCS Mode Enable",
    "Byte Deserializer",
    "Byte Ordering Mode",
    "Equalizer Control",
    "Equalizer DC Gain",
    "Adaptive Equalization Mode",
    "Equalizer Maximum Gradient",
};

// The columns in the order of the KGX receiver table.
std::vector<COLUMN> kgx_receiver_columns(const RPT_DEVICE_INFO *info)
{
    using U = RPT_COLLECTOR_UTIL;
    // The lambdas bind the device information to the three count columns, so that all twelve
    // entries share one signature. They hold only the pointer, so the RPT_DEVICE_INFO must outlive
    // the returned vector.
    return {
        U::add_align_pattern_column,
        [info](const CDB_ATOM_NODE *a, TEXTS &v, TEXTS &h)
        { U::add_align_loss_sync_error_num_column(a, v, h, info); },
        [info](const CDB_ATOM_NODE *a, TEXTS &v, TEXTS &h)
        { U::add_num_align_cons_good_data_column(a, v, h, info); },
        [info](const CDB_ATOM_NODE *a, TEXTS &v, TEXTS &h)
        { U::add_num_align_cons_pat_column(a, v, h, info); },
        U::add_ppm_selection_column,
        U::add_low_latency_pcs_mode_column,
        U::add_byte_deserializer_column,
        U::add_byte_ordering_mode_column,
        U::add_equalizer_ctrl_column,
        U::add_equalizer_dc_gain_column,
        U::add_adaptive_equalization_mode_column,
        U::add_equalizer_max_gradient_column,
    };
}

// Receiver 1 with its RX PCS 2, fully set; receiver 3 without RX PCS; a
// transmitter PMA 5.
void receiver_design(const ATTRIBUTES &set)
{
    DESIGN_BUILDER &design = set.design();
    // Texts for the enum values stored below. The byte ordering and adaptive equalization cells
    // show these texts, not the numbers.
    enum_texts(design, "CDB_HSSI_BYTE_ORDER_MODE_ENUM", {{2, "Pattern Based Ordering"}});
    enum_texts(design, "CDB_CDR_ADAPTIVE_EQUALIZATION_MODE_ENUM", {{0, "Manual"}, {1, "Continuous"}});

    rx_pma(design, 1);
    // Links PCS 2 to PMA 1. The columns are handed atom 1 and find the PCS from there, which is
    // why the alignment attributes below go on atom 2.
    add_rx_pcs(design, 1, 2);
    set.text(2, CGA_STRING_ALIGN_PATTERN, "0101111100");
    // The two double-data flags differ, so the result tells which one was read: the counts look at
    // this one without the Tavrel flag and at the next one with it. Byte Deserializer reads the
    // next one in both cases and shows "On".
    set.set_bool(2, CGA_BOOL_USE_DESERIALIZER_DOUBLE_DATA_MODE, false);
    set.set_bool(2, CGA_BOOL_USE_DOUBLE_DATA_MODE, true);
    set.set_bool(2, CGA_BOOL_USE_ALIGNMENT_STATE_MACHINE, true);
    set.set_uint(2, CGA_UINT_NUM_ALIGN_LOSS_SYNC_ERROR, 4);
    set.set_uint(2, CGA_UINT_NUM_ALIGN_CONS_GOOD_DATA, 16);
    set.set_uint(2, CGA_UINT_NUM_ALIGN_CONS_PAT, 3);
    set.set_bool(2, CGA_BOOL_DATAPATH_LOW_LATENCY_MODE, false);
    set.set(2, HOST_ATTR_ENUM, CGA_ENUM_BYTE_ORDER_MODE, 2);
    set.pma_settings(1, 32, 1, 5, 1);
    // The controls 7, 7, 0, 0, 4 belong to equalizer setting "7".
    set.equalizer(1, 7, 7, 0, 0, 4);

    // This receiver gets PMA attributes only. Its PCS columns must not query anything, since there
    // is no atom to ask.
    rx_pma(design, 3);
    set.pma_settings(3, 8, 0, 2, 0);
    set.equalizer(3, 0, 0, 0, 0, 0);

    // A transmitter has no attributes here, so a column that tried to read one from it would fail.
    design.atom(5, TX_PMA_TYPE, {"hssi_tx_pma"});
}
} // namespace

// ---- the columns in a table ----------------------------------------------------

TEST(AlignmentColumns, KgxReceiverTableRows)
{
    // Runs all twelve columns over two receivers. The headers are expected once although two atoms
    // append to them, so each column must add its header only when the table does not have it yet.
    DESIGN_BUILDER design;
    receiver_design(ATTRIBUTES(design));
    const RPT_DEVICE_INFO kgx = device_info(false);

    const TABLE table = run_table({&design.find_atom(1), &design.find_atom(3)},
                                  kgx_receiver_columns(&kgx));
    EXPECT_EQ(table.headers, TEXTS(std::begin(KGX_RECEIVER_HEADERS), std::end(KGX_RECEIVER_HEADERS)));
    // Stops the test on a wrong row count, because the rows are indexed below.
    ASSERT_EQ(table.rows.size(), 2u);
    // Without the Tavrel flag only the deserializer double-data flag counts,
    // so the counts show although the PCS uses double-data mode.
    EXPECT_EQ(table.rows[0], (TEXTS{"0101111100", "4", "16", "3", "32", "Off", "On",
                                    "Pattern Based Ordering", "7", "1", "Continuous", "5"}));
    // No RX PCS: every PCS column keeps its default, Byte Deserializer "Off".
    EXPECT_EQ(table.rows[1],
              (TEXTS{"", "", "", "", "8", "", "Off", "", "0", "0", "Manual", "2"}));
}

// The design is the same as in the previous test and only the capability record changes. The
// counts now look at USE_DOUBLE_DATA_MODE, which is true on PCS 2, so 4, 16 and 3 give way to
// empty cells.
TEST(AlignmentColumns, TavrelFlagSwitchesTheDoubleDataFlagOfTheCounts)
{
    DESIGN_BUILDER design;
    receiver_design(ATTRIBUTES(design));
    const RPT_DEVICE_INFO tavrel = device_info(true);
    // The vector keeps a pointer to tavrel, so tavrel has to be declared before it and live as
    // long.
    const std::vector<COLUMN> all = kgx_receiver_columns(&tavrel);
    // The three counts and Byte Deserializer.
    const std::vector<COLUMN> columns = {all[1], all[2], all[3], all[6]};

    // Receiver 1 appears twice with the transmitter between, to show that an atom of another kind
    // does not disturb the rows after it.
    const TABLE table =
        run_table({&design.find_atom(1), &design.find_atom(5), &design.find_atom(1)}, columns);
    EXPECT_EQ(table.headers, (TEXTS{"Errors Before Loss of Alignment Sync",
                                    "Consecutive Good Data Words for Alignment",
                                    "Consecutive Patterns for Alignment", "Byte Deserializer"}));
    // The same flag empties the counts and switches Byte Deserializer to "On".
    EXPECT_EQ(table.rows[0], (TEXTS{"", "", "", "On"}));
    // A transmitter PMA: with the flag set all three counts append an empty cell.
    EXPECT_EQ(table.rows[1], (TEXTS{"", "", ""}));
    // The transmitter row above has three cells instead of four, because Byte Deserializer appends
    // nothing for it; the receiver row after it is complete again.
    EXPECT_EQ(table.rows[2], table.rows[0]);
}

// ---- word-alignment counts ----------------------------------------------------

TEST(AlignmentColumns, WordAlignmentCountsReadTheCountOnlyForTheStateMachineWithoutDoubleData)
{
    // -1: the attribute is absent, so reading it would be an internal error.
    struct CASE
    {
        const char *label;
        // Selects which of the two double-data flags the counts must consult: the deserializer
        // flag when false, the plain one when true.
        bool tavrel;
        int double_data;
        int deserializer_double_data;
        int state_machine;
        // Whether the three count attributes are set on the PCS at all. Where this is false, the
        // columns must return empty cells without querying them.
        bool counts;
        TEXTS cells;
    };
    // A count is shown when the state machine is on and the flag chosen by the device is clear. In
    // the second row the plain flag is 1 but the device is not Tavrel, so 4, 16 and 3 still
    // appear; in "tavrel, double data" the same flag empties them.
    const CASE cases[] = {
        {"kgx, state machine", false, -1, 0, 1, true, {"4", "16", "3"}},
        {"kgx ignores the double-data flag", false, 1, 0, 1, true, {"4", "16", "3"}},
        {"kgx, deserializer double data", false, 0, 1, 1, false, {"", "", ""}},
        {"kgx, no state machine", false, 1, 0, 0, false, {"", "", ""}},
        {"tavrel, state machine", true, 0, -1, 1, true, {"4", "16", "3"}},
        {"tavrel ignores the deserializer flag", true, 0, 1, 1, true, {"4", "16", "3"}},
        {"tavrel, double data", true, 1, 0, 1, false, {"", "", ""}},
        {"tavrel, no state machine", true, 0, 0, 0, false, {"", "", ""}},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.label);
        DESIGN_BUILDER design;
        const ATTRIBUTES set(design);
        rx_pma(design, 1);
        add_rx_pcs(design, 1, 2);
        // A negative value leaves the attribute unset, which proves that the column never asks for
        // the flag that does not apply to its device.
        if (c.double_data >= 0)
            set.set_bool(2, CGA_BOOL_USE_DOUBLE_DATA_MODE, c.double_data != 0);
        if (c.deserializer_double_data >= 0)
            set.set_bool(2, CGA_BOOL_USE_DESERIALIZER_DOUBLE_DATA_MODE,
                         c.deserializer_double_data != 0);
        set.set_bool(2, CGA_BOOL_USE_ALIGNMENT_STATE_MACHINE, c.state_machine != 0);
        if (c.counts)
        {
            set.set_uint(2, CGA_UINT_NUM_ALIGN_LOSS_SYNC_ERROR, 4);
            set.set_uint(2, CGA_UINT_NUM_ALIGN_CONS_GOOD_DATA, 16);
            set.set_uint(2, CGA_UINT_NUM_ALIGN_CONS_PAT, 3);
        }
        const RPT_DEVICE_INFO info = device_info(c.tavrel);
        const std::vector<COLUMN> all = kgx_receiver_columns(&info);
        // Declared outside the lambda so that the rows can be checked after internal_error_text
        // returns.
        TABLE table;
        // An empty text means that no internal error was raised, so none of the attributes left
        // unset was read.
        EXPECT_EQ(internal_error_text(
                      [&] { table = run_table({&design.find_atom(1)}, {all[1], all[2], all[3]}); }),
                  "");
        ASSERT_EQ(table.rows.size(), 1u);
        EXPECT_EQ(table.rows[0], c.cells);
        // The headers are there even when all three cells are empty, so the table keeps its
        // columns.
        EXPECT_EQ(table.headers.size(), 3u);
    }
}

// ---- equalizer control ----------------------------------------------------------

TEST(AlignmentColumns, EqualizerControlSettingIsTheFirstMatchingRow)
{
    struct CASE
    {
        int64_t a, b, c, d, v;
        const char *cell;
    };
    // The V value separates settings with equal A to D: 7, 7, 0, 0 gives "6", "7" or "8" for V of
    // 0, 4 or 7. It can also rule a setting out: A=3 with V=7 is "1", but with V=0 no row fits.
    const CASE cases[] = {
        {0, 0, 0, 0, 0, "0"},  {3, 0, 0, 0, 7, "1"},  {4, 0, 0, 0, 0, "2"},
        {7, 0, 0, 0, 0, "3"},  {7, 0, 0, 0, 7, "4"},  {5, 5, 0, 0, 0, "5"},
        {7, 7, 0, 0, 0, "6"},  {7, 7, 0, 0, 4, "7"},  {7, 7, 0, 0, 7, "8"},
        {7, 7, 7, 0, 1, "9"},  {7, 7, 7, 0, 4, "10"}, {7, 7, 7, 7, 0, "11"},
        {7, 7, 7, 7, 1, "12"}, {7, 7, 7, 7, 4, "13"}, {7, 7, 7, 7, 6, "14"},
        {7, 7, 7, 7, 7, "15"},
        // Legal values in no row.
        {3, 0, 0, 0, 0, "Indeterminable"}, {7, 7, 7, 7, 5, "Indeterminable"},
        {0, 0, 0, 0, 7, "Indeterminable"}, {7, 0, 7, 0, 0, "Indeterminable"},
    };
    DESIGN_BUILDER design;
    uint32_t id = 1;
    std::vector<const CDB_ATOM_NODE *> atoms;
    for (const CASE &c : cases)
    {
        rx_pma(design, id);
        ATTRIBUTES(design).equalizer(id, c.a, c.b, c.c, c.d, c.v);
        // These pointers are kept while further atoms are added, so the design must not move atoms
        // it already holds.
        atoms.push_back(&design.find_atom(id));
        ++id;
    }
    // Lines left over from earlier work would spoil the record count checked below, so the list is
    // emptied just before the run.
    msg_clear_debug_records();
    const TABLE table = run_table(atoms, {RPT_COLLECTOR_UTIL::add_equalizer_ctrl_column});
    // Twenty atoms share one header list, and the header is still expected once.
    EXPECT_EQ(table.headers, TEXTS{"Equalizer Control"});
    for (size_t k = 0; k < std::size(cases); ++k)
    {
        SCOPED_TRACE(k);
        EXPECT_EQ(table.rows[k], TEXTS{cases[k].cell});
    }

    // One debug line per atom, with the five values in the order A, B, C, D, V.
    const std::vector<MSG_DEBUG_RECORD> &records = msg_get_debug_records();
    // Records are appended in atom order, one for each case, also for the indeterminable ones. The
    // assertion guards the indexing that follows.
    ASSERT_EQ(records.size(), std::size(cases));
    // Record 1 belongs to the case 3, 0, 0, 0, 7. A and V differ there, so exchanging them in the
    // message would be noticed.
    EXPECT_EQ(records[1].text, "KGX GXB RX summary info:  Inferring Equalizer Control value using "
                               "Ctrl_A=3 Ctrl_B=0 Ctrl_C=0 Ctrl_D=0 Ctrl_V=7");
    EXPECT_EQ(records[1].module, "RPT");
    EXPECT_EQ(records[1].level, 2);
    // The record list is shared by the whole process, so it is emptied again for later tests. The
    // reference above must not be used for its contents after this.
    msg_clear_debug_records();
}

// The column logs the raw values first, checks their range next and appends last. Each case relies
// on that order: the line exists, the condition fails, and both lists stay empty.
TEST(AlignmentColumns, EqualizerControlAboveSevenIsAnErrorAfterTheDebugLine)
{
    struct CASE
    {
        int64_t a, b, c, d, v;
        const char *condition;
    };
    // Two cases break two limits at once and so fix the order of the checks: with A=8 and V=9 the
    // error names ctrl_a, and with D=8 and V=8 it names ctrl_d. V is therefore checked after both.
    const CASE cases[] = {
        {8, 0, 0, 0, 9, "ctrl_a <= 7"}, {0, 9, 0, 0, 0, "ctrl_b <= 7"},
        {7, 7, 8, 0, 0, "ctrl_c <= 7"}, {0, 0, 0, 8, 8, "ctrl_d <= 7"},
        {0, 0, 0, 0, 8, "ctrl_v <= 7"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.condition);
        DESIGN_BUILDER design;
        rx_pma(design, 1);
        ATTRIBUTES(design).equalizer(1, c.a, c.b, c.c, c.d, c.v);
        msg_clear_debug_records();
        // New lists for each case, so anything found in them afterwards was put there by the
        // failing call.
        TEXTS values, headers;
        EXPECT_EQ(internal_error_text([&] {
                      RPT_COLLECTOR_UTIL::add_equalizer_ctrl_column(&design.find_atom(1), values,
                                                                    headers);
                  }),
                  c.condition);
        // The error must come before the first append; otherwise a row would be left with a header
        // or a cell only.
        EXPECT_TRUE(values.empty());
        EXPECT_TRUE(headers.empty());
        const std::string expected_line =
            "KGX GXB RX summary info:  Inferring Equalizer Control value using Ctrl_A=" +
            std::to_string(c.a) + " Ctrl_B=" + std::to_string(c.b) +
            " Ctrl_C=" + std::to_string(c.c) + " Ctrl_D=" + std::to_string(c.d) +
            " Ctrl_V=" + std::to_string(c.v);
        // Compares the complete list, so a second line or a missing one fails as well. The
        // out-of-range values appear unchanged, as in "Ctrl_A=8".
        EXPECT_EQ(msg_get_debug_texts(), std::vector<std::string>{expected_line});
    }
    msg_clear_debug_records();
}

// ---- atoms the columns do not serve ---------------------------------------------

TEST(AlignmentColumns, UnservedAtomsAppendNothingOrTheEmptyCell)
{
    // Covers three kinds of atom that are not receivers: a transmitter PMA, a PLL and a null
    // pointer. Neither atom has attributes, so a query on one of them would end in an internal
    // error.
    DESIGN_BUILDER design;
    design.atom(5, TX_PMA_TYPE, {"hssi_tx_pma"});
    design.atom(6, 0, {"hssi_pll"});
    // Both records must stay alive until the loops end, because the column vectors only point to
    // them.
    const RPT_DEVICE_INFO kgx = device_info(false);
    const RPT_DEVICE_INFO tavrel = device_info(true);
    const std::vector<COLUMN> kgx_columns = kgx_receiver_columns(&kgx);
    const std::vector<COLUMN> tavrel_columns = kgx_receiver_columns(&tavrel);

    // Per column (KGX order): whether an unserved atom gets the empty cell,
    // without and with the Tavrel flag. Only the loss-of-sync count depends
    // on the flag.
    const bool appends[][2] = {
        {false, false}, {false, true}, {true, true},   {true, true},
        {false, false}, {true, true},  {false, false}, {false, false},
        {false, false}, {false, false}, {false, false}, {false, false},
    };
    // Keeps the expectation table and the column list equally long; a column added to one alone
    // would shift or overrun the indexing below.
    ASSERT_EQ(std::size(appends), kgx_columns.size());
    // A null atom is treated as an atom of no served kind.
    const CDB_ATOM_NODE *const atoms[] = {&design.find_atom(5), &design.find_atom(6), nullptr};
    for (size_t k = 0; k < kgx_columns.size(); ++k)
        for (int flag = 0; flag < 2; ++flag)
            for (const CDB_ATOM_NODE *atom : atoms)
            {
                SCOPED_TRACE(KGX_RECEIVER_HEADERS[k] + std::string(flag ? " tavrel" : " kgx"));
                TEXTS values, headers;
                (flag ? tavrel_columns : kgx_columns)[k](atom, values, headers);
                // For example, k=1 is the loss-of-sync count: without the flag it appends nothing,
                // with the flag an empty cell. k=2 and k=3 append the empty cell in both cases.
                if (appends[k][flag])
                {
                    // The header comes together with the empty cell, so a table that starts with
                    // such an atom still gets this column's header.
                    EXPECT_EQ(values, TEXTS{""});
                    EXPECT_EQ(headers, TEXTS{KGX_RECEIVER_HEADERS[k]});
                }
                else
                {
                    // Neither list may change: a header without a cell would put the row out of
                    // step with its columns.
                    EXPECT_TRUE(values.empty());
                    EXPECT_TRUE(headers.empty());
                }
            }
}

// ---- failures ---------------------------------------------------------------------

TEST(AlignmentColumns, FailedQueriesAndMissingDeviceAreInternalErrors)
{
    struct CASE
    {
        // Selects one column to run alone, so that a failure in an earlier column cannot hide the
        // one under test.
        size_t column; // index into the KGX receiver columns
        bool tavrel;
        // Kind and attribute number together name the query that must fail, and they have to agree
        // with each other: a BOOL kind goes with a CGA_BOOL_ value.
        HOST_ATTR_KIND_ENUM kind; // the attribute left out
        int attribute;
        // The full source text of the failing check, local variable names included. Renaming a
        // variable such as ctrl_a in the column code changes this text and breaks the case.
        const char *condition;
    };
    // The device flag has to suit the attribute: the deserializer flag is missed only without
    // Tavrel and the plain double-data flag only with it. With the other setting the counts would
    // not query the missing flag.
    const CASE cases[] = {
        {0, false, HOST_ATTR_STRING, CGA_STRING_ALIGN_PATTERN,
         "cga_current_interface()->get_string_data(rx_pcs_atom, CGA_STRING_ALIGN_PATTERN, &word_alignment_pattern)"},
        {1, false, HOST_ATTR_BOOL, CGA_BOOL_USE_DESERIALIZER_DOUBLE_DATA_MODE,
         "cga_current_interface()->get_bool_data(rx_pcs_atom, CGA_BOOL_USE_DESERIALIZER_DOUBLE_DATA_MODE, &use_deserializer_double_data_mode)"},
        {2, true, HOST_ATTR_BOOL, CGA_BOOL_USE_DOUBLE_DATA_MODE,
         "cga_current_interface()->get_bool_data(rx_pcs_atom, CGA_BOOL_USE_DOUBLE_DATA_MODE, &use_double_data_mode)"},
        {3, false, HOST_ATTR_BOOL, CGA_BOOL_USE_ALIGNMENT_STATE_MACHINE,
         "cga_current_interface()->get_bool_data(rx_pcs_atom, CGA_BOOL_USE_ALIGNMENT_STATE_MACHINE, &use_alignment_state_machine)"},
        {1, true, HOST_ATTR_UINT, CGA_UINT_NUM_ALIGN_LOSS_SYNC_ERROR,
         "cga_current_interface()->get_uint_data(rx_pcs_atom, CGA_UINT_NUM_ALIGN_LOSS_SYNC_ERROR, &bad_pattern_count_for_sync_loss)"},
        {2, false, HOST_ATTR_UINT, CGA_UINT_NUM_ALIGN_CONS_GOOD_DATA,
         "cga_current_interface()->get_uint_data(rx_pcs_atom, CGA_UINT_NUM_ALIGN_CONS_GOOD_DATA, &patterns_to_reduce_error_count)"},
        {3, false, HOST_ATTR_UINT, CGA_UINT_NUM_ALIGN_CONS_PAT,
         "cga_current_interface()->get_uint_data(rx_pcs_atom, CGA_UINT_NUM_ALIGN_CONS_PAT, &number_of_patterns_until_sync)"},
        {4, false, HOST_ATTR_UINT, CGA_UINT_PPMSELECT,
         "cga_current_interface()->get_uint_data(atom, CGA_UINT_PPMSELECT, &ppm_selection)"},
        {5, false, HOST_ATTR_BOOL, CGA_BOOL_DATAPATH_LOW_LATENCY_MODE,
         "cga_current_interface()->get_bool_data(rx_pcs_atom, CGA_BOOL_DATAPATH_LOW_LATENCY_MODE, &low_latency_mode)"},
        {6, false, HOST_ATTR_BOOL, CGA_BOOL_USE_DOUBLE_DATA_MODE,
         "cga_current_interface()->get_bool_data(rx_pcs_atom, CGA_BOOL_USE_DOUBLE_DATA_MODE, &use_double_data_mode_bool)"},
        {7, false, HOST_ATTR_ENUM, CGA_ENUM_BYTE_ORDER_MODE,
         "cga_current_interface()->get_enum_data(rx_pcs_atom, CGA_ENUM_BYTE_ORDER_MODE, &byte_ordering_mode)"},
        {8, false, HOST_ATTR_UINT, CGA_UINT_EQA_CTRL,
         "cga_current_interface()->get_uint_data(atom, CGA_UINT_EQA_CTRL, &ctrl_a)"},
        {8, false, HOST_ATTR_UINT, CGA_UINT_EQB_CTRL,
         "cga_current_interface()->get_uint_data(atom, CGA_UINT_EQB_CTRL, &ctrl_b)"},
        {8, false, HOST_ATTR_UINT, CGA_UINT_EQC_CTRL,
         "cga_current_interface()->get_uint_data(atom, CGA_UINT_EQC_CTRL, &ctrl_c)"},
        {8, false, HOST_ATTR_UINT, CGA_UINT_EQD_CTRL,
         "cga_current_interface()->get_uint_data(atom, CGA_UINT_EQD_CTRL, &ctrl_d)"},
        {8, false, HOST_ATTR_UINT, CGA_UINT_EQV_CTRL,
         "cga_current_interface()->get_uint_data(atom, CGA_UINT_EQV_CTRL, &ctrl_v)"},
        {9, false, HOST_ATTR_UINT, CGA_UINT_EQ_DC_GAIN,
         "cga_current_interface()->get_uint_data(atom, CGA_UINT_EQ_DC_GAIN, &equalizer_dc_gain)"},
        {10, false, HOST_ATTR_ENUM, CGA_ENUM_ADAPTIVE_EQUALIZATION_MODE,
         "cga_current_interface()->get_enum_data(atom, CGA_ENUM_ADAPTIVE_EQUALIZATION_MODE, &adaptive_equalization_mode)"},
        {11, false, HOST_ATTR_UINT, CGA_UINT_EQ_MAX_GRADIENT_CONTROL,
         "cga_current_interface()->get_uint_data(atom, CGA_UINT_EQ_MAX_GRADIENT_CONTROL, &equalizer_max_gradient)"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.condition);
        DESIGN_BUILDER design;
        // Everything set through this object passes the filter, including the extra set_bool
        // below. When USE_DOUBLE_DATA_MODE is the attribute left out, that call therefore does not
        // bring it back.
        const ATTRIBUTES set(design, SKIP{0, c.attribute, c.kind});
        // The design sets USE_DOUBLE_DATA_MODE to true, which would make a Tavrel count return an
        // empty cell before reading its number. The override that follows removes this shortcut.
        receiver_design(set);
        // Both double-data flags clear, so that every count is read.
        set.set_bool(2, CGA_BOOL_USE_DOUBLE_DATA_MODE, false);
        const RPT_DEVICE_INFO info = device_info(c.tavrel);
        const std::string error =
            column_error(kgx_receiver_columns(&info)[c.column], &design.find_atom(1));
        EXPECT_EQ(error, c.condition);
        // An empty text would mean that the column finished without noticing the missing
        // attribute.
        EXPECT_FALSE(error.empty());
    }
}

TEST(AlignmentColumns, WordAlignmentCountsNeedTheDeviceBeforeTheAtom)
{
    using U = RPT_COLLECTOR_UTIL;
    // Plain function pointers instead of the bound lambdas, because here the device information
    // itself is the argument under test.
    const INFO_COLUMN counts[] = {U::add_align_loss_sync_error_num_column,
                                  U::add_num_align_cons_good_data_column,
                                  U::add_num_align_cons_pat_column};
    for (size_t k = 0; k < std::size(counts); ++k)
    {
        // The counts are columns 1 to 3 of the receiver table, hence the offset into the headers.
        SCOPED_TRACE(KGX_RECEIVER_HEADERS[k + 1]);
        // The receiver, the transmitter PMA and no atom.
        DESIGN_BUILDER design;
        receiver_design(ATTRIBUTES(design));
        // The missing device must be reported for all three atoms. A transmitter or a null atom
        // alone would only give an empty cell or nothing, so looking at the atom first would hide
        // the error.
        expect_device_checked_before_atom(
            counts[k], design, {&design.find_atom(1), &design.find_atom(5), nullptr});
    }
}
