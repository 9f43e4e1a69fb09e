// Transmitter and clock-divider columns, run as the KGX transmitter, PLL-to-TX
// skew and CMU clock-divider tables run them: one header list for the
// table, one row per atom.
#include "settingtext/rpt_collector_util.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/settingtext/settingtext_fixture.h"
#include "tests/support/internal_error.h"

#include "host/big_time.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/design_builder.h"
#include "host/dev.h"
#include "host/rdb_text.h"

using namespace settingtext_test;

namespace
{
constexpr DB_OUTPUT_PORT_TYPE TX_PMA_SERIAL_OUT = 3;
constexpr DB_INPUT_PORT_TYPE BUFFER_IN = 9;
constexpr DB_OUTPUT_PORT_TYPE TX_PCS_PARALLEL_OUT = 30;
// Serves twice: as the location of the pad atom and as the id of the device pad. The pin column
// gets from one to the other through this number, so both uses must agree.
constexpr uint32_t PAD_GLOBAL_ID = 77;

// This setter has no skip, so the value is set in any case. The failure test builds its own setter
// with one.
void set_bool(DESIGN_BUILDER &design, uint32_t id, int attribute, bool value)
{
    ATTRIBUTE_SETTER(design).set_bool(id, attribute, value);
}
void set_uint(DESIGN_BUILDER &design, uint32_t id, int attribute, int64_t value)
{
    ATTRIBUTE_SETTER(design).set_uint(id, attribute, value);
}

// Gives the PMA its four tap attributes and nothing else: it is unplaced and has no PCS, divider
// or serial output until the caller adds them. The magnitudes are 64 bits wide so that tests can
// pass values up to 4294967295.
void tx_pma(DESIGN_BUILDER &design, uint32_t id, int64_t tap2, bool tap2_inv, int64_t pretap,
            bool pretap_inv)
{
    design.atom(id, TX_PMA_TYPE, {"hssi_tx_pma"});
    set_uint(design, id, CGA_UINT_PREEMP_TAP_2, tap2);
    set_bool(design, id, CGA_BOOL_PREEMP_TAP_2_INV, tap2_inv);
    set_uint(design, id, CGA_UINT_PREEMP_PRETAP, pretap);
    set_bool(design, id, CGA_BOOL_PREEMP_PRETAP_INV, pretap_inv);
}

// The PMA's serial output feeds an atom of the kind; an I/O buffer leads
// to the pad atom.
void serial_output_to(DESIGN_BUILDER &design, uint32_t pma, uint32_t buffer, const char *kind)
{
    // The kind decides whether the pin search goes on from here: "io_obuf" leads to a pad, "lcell"
    // ends in an empty cell.
    design.atom(buffer, 0, {kind});
    design.connect(pma, TX_PMA_SERIAL_OUT, 0, buffer, BUFFER_IN, 0);
}

// A clock divider with the inputs of the frequency columns and the switches.
void clock_divider(DESIGN_BUILDER &design, uint32_t id, const BIG_TIME &rate, int64_t pre_divide,
                   int64_t divide, bool refclk_post, bool coreclk_post, bool local_refclk,
                   bool dynamic_divider)
{
    // The last four arguments are plain bools, so their order matters: the two post dividers
    // first, then the two switches that make up the quad bonding mode.
    design.atom(id, 0, {"hssi_clock_divider"});
    design.time_attribute(id, CGA_TIME_EFFECTIVE_DATA_RATE, rate);
    set_uint(design, id, CGA_UINT_PRE_DIVIDE_BY, pre_divide);
    set_uint(design, id, CGA_UINT_DIVIDE_BY, divide);
    set_bool(design, id, CGA_BOOL_USE_REFCLK_POST_DIVIDER, refclk_post);
    set_bool(design, id, CGA_BOOL_USE_CORECLK_OUT_POST_DIVIDER, coreclk_post);
    set_bool(design, id, CGA_BOOL_SELECT_LOCAL_REFCLK, local_refclk);
    set_bool(design, id, CGA_BOOL_ENABLE_DYNAMIC_DIVIDER, dynamic_divider);
}

// Transmitter 1 at channel 2 of its quad, with TX PCS 2, clock divider 5
// and pad 4 behind output buffer 3; transmitter 6 unplaced and alone;
// transmitter 7 placed where the die gives no channel number, feeding a
// logic cell.
void transmitter_design(DESIGN_BUILDER &design)
{
    // The same magnitude in both taps with different inversion flags: the cells must read -3 and
    // 3.
    tx_pma(design, 1, 3, true, 3, false);
    design.place(1, 1000);
    // The channel number belongs to the die location, not to the atom. Location 1000 answers 2,
    // which gives "CH2".
    design.die_int(1000, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, 2);
    design.atom(2, 0, {"hssi_tx_pcs"});
    design.place(2, 1001);
    // The PCS is found through this connection; its location 1001 then follows the PMA's in the
    // cell.
    design.connect(2, TX_PCS_PARALLEL_OUT, 0, 1, PMA_DATA_IN, 0);
    serial_output_to(design, 1, 3, "io_obuf");
    design.atom(4, 0, {"io_pad"});
    design.place(4, PAD_GLOBAL_ID);
    // The pad is reached from the buffer through this fact, not through a connection.
    design.fact(3, CUT_IO_FACT_PAD, 4);
    design.pad(PAD_GLOBAL_ID).set_string_data(0, "GXB_TX0");
    design.fact(1, CUT_FACT_CLOCK_DIVIDER, 5);
    // The pre-divide value 2 differs from the divide value 1, so the "2" in the PLL post divider
    // cell shows which was read. The rate plays no part in the transmitter columns and is left at
    // 0.
    clock_divider(design, 5, BIG_TIME(0, BIG_TIME::TU_MBPS), 2, 1, false, false, false, false);

    // Tap 2 is 0 with the inversion flag set and the pre-tap is 5 inverted, which gives "0" and
    // "-5".
    tx_pma(design, 6, 0, true, 5, true);

    tx_pma(design, 7, 0, false, 0, false);
    // No channel number is set for location 1010, so the lookup finds none and the cell shows CH0.
    design.place(7, 1010);
    serial_output_to(design, 7, 8, "lcell");
}

std::vector<COLUMN> transmitter_columns(const DEV_DIE_INFO *die_info)
{
    using U = RPT_COLLECTOR_UTIL;
    // The order is relied on: the channel location test takes the fourth entry by index. The
    // lambda holds the die pointer itself, so the die must outlive the returned list.
    return {
        U::add_pll_post_divider_column,
        U::add_preemphasis_tap2_column,
        U::add_preemphasis_pretap_column,
        [die_info](const CDB_ATOM_NODE *a, TEXTS &v, TEXTS &h)
        { U::add_tx_channel_location_with_channel_column(a, v, h, die_info); },
        U::add_tx_pin_assignment_column,
    };
}

// The columns of the CMU clock-divider table, in its order.
std::vector<COLUMN> clock_divider_columns()
{
    using U = RPT_COLLECTOR_UTIL;
    // Divide By must stay at index 2, because the test of unserved atoms leaves it out by that
    // index. CLOCK_DIVIDER_HEADERS follows the same order.
    return {
        U::add_reference_clock_output_frequency_column,
        U::add_coreclk_out_frequency_column,
        U::add_divide_by_column,
        U::add_digital_refclk_post_divider_column,
        U::add_coreclk_out_post_divider_column,
        U::add_quad_bonding_mode_column,
    };
}

const TEXTS CLOCK_DIVIDER_HEADERS = {
    "Reference Clock Output Frequency",     "Core Clock Output Frequency",
    "Divide By",                            "Digital Reference Clock Post Divider",
    "Core Clock Output Post Divider",       "Quad Bonding Mode",
};

std::string hz_in_mhz(int64_t hertz)
{
    // Uses the formatting of the columns, two decimals in MHz, so a test can state its expected
    // frequency in whole hertz.
    return BIG_TIME(hertz, BIG_TIME::TU_HZ).to_string(BIG_TIME::TU_MHZ, 2, true);
}
} // namespace

// ---- transmitter columns -------------------------------------------------------

TEST(TransmitterColumns, TransmitterTableRows)
{
    DESIGN_BUILDER design;
    transmitter_design(design);
    const TABLE table =
        run_table({&design.find_atom(1), &design.find_atom(6), &design.find_atom(7)},
                  transmitter_columns(&design.die_info()));
    EXPECT_EQ(table.headers,
              (TEXTS{"PLL Post Divider", "Pre-Emphasis Second Post-Tap", "Pre-Emphasis Pre-Tap",
                     "Transmitter Channel Location", "Transmitter Pin Assignment"}));
    // An assertion that ends the test here, because the rows are indexed next.
    ASSERT_EQ(table.rows.size(), 3u);
    // The post divider shows the divider's pre-divide value.
    EXPECT_EQ(table.rows[0],
              (TEXTS{"2", "-3", "3", "CH2 (LOCATION_1000, LOCATION_1001)", "GXB_TX0"}));
    // Unplaced, without PCS, divider or pad: the bare location text; a
    // magnitude 0 stays 0 with the inversion flag set.
    EXPECT_EQ(table.rows[1], (TEXTS{"", "0", "-5", RDB_UNASSIGNED, ""}));
    // Placed where the die has no channel number: channel 0; the serial
    // output feeds no I/O buffer: no pin.
    EXPECT_EQ(table.rows[2], (TEXTS{"", "0", "0", "CH0 (LOCATION_1010)", ""}));
}

TEST(TransmitterColumns, SignedPreEmphasisTaps)
{
    struct CASE
    {
        int64_t magnitude;
        bool inverted;
        const char *cell;
    };
    // The largest magnitudes wrap as a signed 32-bit product does.
    const CASE cases[] = {
        {3, true, "-3"},          {3, false, "3"},
        {0, true, "0"},           {31, true, "-31"},
        {2147483647, true, "-2147483647"},
        {2147483648LL, true, "-2147483648"},
        {4294967295LL, false, "-1"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.cell);
        DESIGN_BUILDER design;
        // Both taps get the same pair, so one expected text checks both columns.
        tx_pma(design, 1, c.magnitude, c.inverted, c.magnitude, c.inverted);
        const TABLE table = run_table({&design.find_atom(1)},
                                      {RPT_COLLECTOR_UTIL::add_preemphasis_tap2_column,
                                       RPT_COLLECTOR_UTIL::add_preemphasis_pretap_column});
        EXPECT_EQ(table.rows[0], (TEXTS{c.cell, c.cell}));
    }
}

// The search runs from the serial output to the I/O buffer, by its fact to the pad atom, by the
// location to the device pad, and then to its name. Each failing case breaks one link; the cell is
// then empty and the header still appears.
TEST(TransmitterColumns, PinAssignmentIsEmptyWhereThePadCannotBeFound)
{
    struct CASE
    {
        const char *label;
        std::function<void(DESIGN_BUILDER &)> change;
        const char *cell;
    };
    const CASE cases[] = {
        {"the device pad", [](DESIGN_BUILDER &) {}, "GXB_TX0"},
        {"an input buffer leads to the pad as well",
         [](DESIGN_BUILDER &design) { design.find_atom(3).set_kind(CDB_ATOM_KIND_io_obuf, false);
                                      // The output buffer kind was cleared just before, so the pad
                                      // is found by the input buffer kind alone.
                                      design.find_atom(3).set_kind(CDB_ATOM_KIND_io_ibuf); },
         "GXB_TX0"},
        {"no I/O buffer", [](DESIGN_BUILDER &design)
         { design.find_atom(3).set_kind(CDB_ATOM_KIND_io_obuf, false); }, ""},
        {"no pad atom", [](DESIGN_BUILDER &design) { design.fact(3, CUT_IO_FACT_PAD, 99); }, ""},
        {"unplaced pad atom",
         [](DESIGN_BUILDER &design) { design.place(4, CDB_UNPLACED_LOCATION); }, ""},
        {"no device pad at the location",
         [](DESIGN_BUILDER &design) { design.place(4, PAD_GLOBAL_ID + 1); }, ""},
        {"no pad information", [](DESIGN_BUILDER &design) { design.device().remove_pad_info(); },
         ""},
        {"no current device", [](DESIGN_BUILDER &design) { design.no_current_device(); }, ""},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.label);
        DESIGN_BUILDER design;
        // The full design comes first; the case then takes away one link from a path that is known
        // to work.
        transmitter_design(design);
        c.change(design);
        TEXTS values, headers;
        // An empty text means that no internal error was raised: a broken link is an ordinary
        // result here.
        EXPECT_EQ(internal_error_text([&] {
                      RPT_COLLECTOR_UTIL::add_tx_pin_assignment_column(&design.find_atom(1),
                                                                       values, headers);
                  }),
                  "");
        EXPECT_EQ(values, TEXTS{c.cell});
        EXPECT_EQ(headers, TEXTS{"Transmitter Pin Assignment"});
    }
}

TEST(TransmitterColumns, ChannelLocationNeedsTheDieDatabaseViewOnlyForAPlacedPma)
{
    DESIGN_BUILDER design;
    transmitter_design(design);
    // The device's die replaced by one without the die-database view.
    const DEV_DIE_INFO *plain_die = design.device().make_die_info(false);
    // Makes sure that the die really lacks the view; otherwise the first pass would test nothing.
    // The cast is needed because the view is asked for on a non-const die.
    ASSERT_EQ(const_cast<DEV_DIE_INFO *>(plain_die)->dynamic_cast_to_DMSK_DIE_INFO(), nullptr);
    const DEV_DIE_INFO *const dies[] = {plain_die, nullptr};
    for (const DEV_DIE_INFO *die : dies)
    {
        SCOPED_TRACE(die ? "die without the view" : "no die");
        // Index 3 is the channel location column, bound to the die of this pass.
        const COLUMN column = transmitter_columns(die)[3];
        TEXTS values, headers;
        EXPECT_EQ(internal_error_text([&] { column(&design.find_atom(1), values, headers); }),
                  "dmsk_die_info != 0");
        // The error comes before anything is appended. The next call therefore starts from empty
        // lists, and its single cell and header can be compared exactly.
        EXPECT_TRUE(values.empty());
        EXPECT_TRUE(headers.empty());
        // Transmitter 6 is unplaced, so the column answers before it needs the die; this holds
        // even for a null die.
        column(&design.find_atom(6), values, headers);
        EXPECT_EQ(values, TEXTS{RDB_UNASSIGNED});
        EXPECT_EQ(headers, TEXTS{"Transmitter Channel Location"});
    }
}

// ---- clock-divider columns -------------------------------------------------------

TEST(TransmitterColumns, ClockDividerTableRows)
{
    DESIGN_BUILDER design;
    // 10000 Mbps: 5000 MHz, / 1 / 5, / 2 for the reference clock post divider
    // (500 MHz), / 2 more for the core clock output (250 MHz).
    clock_divider(design, 10, BIG_TIME(10000, BIG_TIME::TU_MBPS), 1, 5, true, true, true, true);
    // Storage number 10000: 10000 / 2 / 1 / 5 / 2 = 500 and / 2 = 250 Hz.
    clock_divider(design, 11, BIG_TIME(10000, BIG_TIME::TU_BPS), 1, 5, true, true, false, true);
    // A divide value of 0: no frequencies.
    clock_divider(design, 12, BIG_TIME(10000, BIG_TIME::TU_MBPS), 3, 0, false, false, true, false);
    // A pre-divide value of 0, and a rate of 0.
    clock_divider(design, 13, BIG_TIME(10000, BIG_TIME::TU_MBPS), 0, 4, false, false, false, false);
    // The core clock post divider is on although the rate is 0: the switch columns still show "On"
    // while both frequency cells stay empty.
    clock_divider(design, 14, BIG_TIME(0, BIG_TIME::TU_MBPS), 1, 4, false, true, false, false);
    // Without post dividers: 5000 / 3 / 4 = 416.666... MHz.
    clock_divider(design, 15, BIG_TIME(10000, BIG_TIME::TU_MBPS), 3, 4, false, false, true, false);
    // A transmitter PMA in the clock-divider columns: nothing.
    tx_pma(design, 16, 0, false, 0, false);
    // The PMA names a working divider, yet its row must stay empty: the columns do not follow the
    // fact to divider 10.
    design.fact(16, CUT_FACT_CLOCK_DIVIDER, 10);

    std::vector<const CDB_ATOM_NODE *> atoms;
    // Adding the ids in sequence makes the row index the id minus 10, which the checks below rely
    // on.
    for (uint32_t id = 10; id <= 16; ++id)
        atoms.push_back(&design.find_atom(id));
    const TABLE table = run_table(atoms, clock_divider_columns());
    EXPECT_EQ(table.headers, CLOCK_DIVIDER_HEADERS);
    ASSERT_EQ(table.rows.size(), 7u);
    EXPECT_EQ(table.rows[0], (TEXTS{"500.00 MHz", "250.00 MHz", "5", "On", "On", "Driver"}));
    EXPECT_EQ(table.rows[1],
              (TEXTS{hz_in_mhz(500), hz_in_mhz(250), "5", "On", "On", "Receiver"}));
    // The divide value itself is still shown as "0"; only the two frequencies that would divide by
    // it are left empty.
    EXPECT_EQ(table.rows[2], (TEXTS{"", "", "0", "Off", "Off", "None"}));
    EXPECT_EQ(table.rows[3], (TEXTS{"", "", "4", "Off", "Off", "Receiver"}));
    EXPECT_EQ(table.rows[4], (TEXTS{"", "", "4", "Off", "On", "Receiver"}));
    // In hertz, 5000000000 / 3 = 1666666666 and / 4 = 416666666, cut off rather than rounded. With
    // both post dividers off the two outputs are equal.
    EXPECT_EQ(table.rows[5], (TEXTS{hz_in_mhz(416666666), hz_in_mhz(416666666), "4", "Off",
                                    "Off", "None"}));
    // A row without cells, not a row of empty cells.
    EXPECT_EQ(table.rows[6], TEXTS{});
}

TEST(TransmitterColumns, QuadBondingModeReadsBothSwitches)
{
    struct CASE
    {
        bool local_refclk;
        bool dynamic_divider;
        const char *cell;
    };
    // With the local reference clock off the mode is Receiver whatever the other switch says; with
    // it on, the dynamic divider decides between Driver and None.
    const CASE cases[] = {
        {false, false, "Receiver"},
        {false, true, "Receiver"},
        {true, true, "Driver"},
        {true, false, "None"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.cell);
        DESIGN_BUILDER design;
        design.atom(1, 0, {"hssi_clock_divider"});
        // Just the two switches are set, which is enough: the column needs no other attribute of
        // the divider.
        set_bool(design, 1, CGA_BOOL_SELECT_LOCAL_REFCLK, c.local_refclk);
        set_bool(design, 1, CGA_BOOL_ENABLE_DYNAMIC_DIVIDER, c.dynamic_divider);
        TEXTS values, headers;
        RPT_COLLECTOR_UTIL::add_quad_bonding_mode_column(&design.find_atom(1), values, headers);
        EXPECT_EQ(values, TEXTS{c.cell});
        EXPECT_EQ(headers, TEXTS{"Quad Bonding Mode"});
    }
}

// ---- atoms the columns do not serve ---------------------------------------------

TEST(TransmitterColumns, UnservedAtomsLeaveRowAndHeadersUnchanged)
{
    DESIGN_BUILDER design;
    transmitter_design(design);
    design.atom(20, 170, {"hssi_rx_pma"});
    // The receiver PMA names a clock divider as well, so what keeps it out of the PLL post divider
    // column is its kind, not a missing divider.
    design.fact(20, CUT_FACT_CLOCK_DIVIDER, 5);
    std::vector<COLUMN> transmitter = transmitter_columns(&design.die_info());
    const std::vector<COLUMN> dividers = clock_divider_columns();
    // Divide By serves more than clock dividers; the others serve one kind.
    std::vector<COLUMN> divider_only;
    for (size_t k = 0; k < dividers.size(); ++k)
        if (k != 2)
            divider_only.push_back(dividers[k]);

    // Each list ends with a null atom, which must be passed over like an atom of the wrong kind.
    // The column lists are held by reference and live until the end of the test.
    const struct
    {
        const char *label;
        const std::vector<COLUMN> &columns;
        std::vector<const CDB_ATOM_NODE *> atoms;
    } cases[] = {
        {"receiver PMA and clock divider in the transmitter columns", transmitter,
         {&design.find_atom(20), &design.find_atom(5), nullptr}},
        {"transmitter PMA in the clock-divider columns", divider_only,
         {&design.find_atom(1), &design.find_atom(20), nullptr}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.label);
        const TABLE table = run_table(c.atoms, c.columns);
        // The headers come with the first atom a column serves; since none is served here, the
        // table has none.
        EXPECT_TRUE(table.headers.empty());
        for (const TEXTS &row : table.rows)
            EXPECT_TRUE(row.empty());
    }
}

// ---- failures ---------------------------------------------------------------------

TEST(TransmitterColumns, FailedQueriesAreInternalErrors)
{
    using U = RPT_COLLECTOR_UTIL;
    struct CASE
    {
        COLUMN column;
        bool clock_divider; // called on the clock divider, else on the transmitter PMA
        HOST_ATTR_KIND_ENUM kind; // the attribute left out (on the atom that holds it)
        int attribute;
        const char *condition;
    };
    // The texts must match to the character, including the blank before the comma that some of
    // them have. The first case is called on the PMA but fails on the divider's attribute.
    const CASE cases[] = {
        {U::add_pll_post_divider_column, false, HOST_ATTR_UINT, CGA_UINT_PRE_DIVIDE_BY,
         "cga_current_interface()->get_uint_data(clock_divider, CGA_UINT_PRE_DIVIDE_BY, &pre_divide_by)"},
        {U::add_preemphasis_tap2_column, false, HOST_ATTR_UINT, CGA_UINT_PREEMP_TAP_2,
         "cga_current_interface()->get_uint_data(atom, CGA_UINT_PREEMP_TAP_2, &preemphasis_second_post_tap)"},
        {U::add_preemphasis_tap2_column, false, HOST_ATTR_BOOL, CGA_BOOL_PREEMP_TAP_2_INV,
         "cga_current_interface()->get_bool_data(atom, CGA_BOOL_PREEMP_TAP_2_INV, &preemphasis_second_post_tap_inv)"},
        {U::add_preemphasis_pretap_column, false, HOST_ATTR_UINT, CGA_UINT_PREEMP_PRETAP,
         "cga_current_interface()->get_uint_data(atom, CGA_UINT_PREEMP_PRETAP, &preemphasis_pre_tap)"},
        {U::add_preemphasis_pretap_column, false, HOST_ATTR_BOOL, CGA_BOOL_PREEMP_PRETAP_INV,
         "cga_current_interface()->get_bool_data(atom, CGA_BOOL_PREEMP_PRETAP_INV, &preemphasis_pre_tap_inv)"},
        {U::add_coreclk_out_frequency_column, true, HOST_ATTR_TIME, CGA_TIME_EFFECTIVE_DATA_RATE,
         "cga_current_interface()->get_time_data(atom, CGA_TIME_EFFECTIVE_DATA_RATE, &effective_data_rate)"},
        {U::add_reference_clock_output_frequency_column, true, HOST_ATTR_UINT, CGA_UINT_PRE_DIVIDE_BY,
         "cga_current_interface()->get_uint_data(atom, CGA_UINT_PRE_DIVIDE_BY, &pre_divide_by)"},
        {U::add_coreclk_out_frequency_column, true, HOST_ATTR_UINT, CGA_UINT_DIVIDE_BY,
         "cga_current_interface()->get_uint_data(atom, CGA_UINT_DIVIDE_BY, &divide_by)"},
        {U::add_reference_clock_output_frequency_column, true, HOST_ATTR_BOOL, CGA_BOOL_USE_REFCLK_POST_DIVIDER,
         "cga_current_interface()->get_bool_data(atom, CGA_BOOL_USE_REFCLK_POST_DIVIDER, &refclk_post_divider)"},
        {U::add_coreclk_out_frequency_column, true, HOST_ATTR_BOOL, CGA_BOOL_USE_CORECLK_OUT_POST_DIVIDER,
         "cga_current_interface()->get_bool_data(atom, CGA_BOOL_USE_CORECLK_OUT_POST_DIVIDER, &coreclk_out_post_divider)"},
        // The reference clock output does not read the core-clock switch.
        {U::add_reference_clock_output_frequency_column, true, HOST_ATTR_BOOL, CGA_BOOL_USE_CORECLK_OUT_POST_DIVIDER, ""},
        {U::add_digital_refclk_post_divider_column, true, HOST_ATTR_BOOL, CGA_BOOL_USE_REFCLK_POST_DIVIDER,
         "cga_current_interface()->get_bool_data(atom, CGA_BOOL_USE_REFCLK_POST_DIVIDER , &digital_refclk_post_divider)"},
        {U::add_coreclk_out_post_divider_column, true, HOST_ATTR_BOOL, CGA_BOOL_USE_CORECLK_OUT_POST_DIVIDER,
         "cga_current_interface()->get_bool_data(atom, CGA_BOOL_USE_CORECLK_OUT_POST_DIVIDER, &core_clock_output_post_divider)"},
        {U::add_quad_bonding_mode_column, true, HOST_ATTR_BOOL, CGA_BOOL_SELECT_LOCAL_REFCLK,
         "cga_current_interface()->get_bool_data(atom, CGA_BOOL_SELECT_LOCAL_REFCLK , &select_local_refclk)"},
        // Read although the local reference clock is off.
        {U::add_quad_bonding_mode_column, true, HOST_ATTR_BOOL, CGA_BOOL_ENABLE_DYNAMIC_DIVIDER,
         "cga_current_interface()->get_bool_data(atom, CGA_BOOL_ENABLE_DYNAMIC_DIVIDER , &enable_dynamic_divider)"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.condition);
        DESIGN_BUILDER design;
        // A transmitter PMA 1 with its clock divider 2 (rate 0, so that the
        // frequencies are not computed), each attribute set but the one left out.
        design.atom(1, TX_PMA_TYPE, {"hssi_tx_pma"});
        // Needed by the PLL post divider column, which is called on the PMA and reads the divider.
        design.fact(1, CUT_FACT_CLOCK_DIVIDER, 2);
        design.atom(2, 0, {"hssi_clock_divider"});
        // The taps are the PMA's, everything else the divider's.
        const bool pma_attribute = c.attribute == CGA_UINT_PREEMP_TAP_2 ||
                                   c.attribute == CGA_BOOL_PREEMP_TAP_2_INV ||
                                   c.attribute == CGA_UINT_PREEMP_PRETAP ||
                                   c.attribute == CGA_BOOL_PREEMP_PRETAP_INV;
        // The atom is picked by the attribute, not by c.clock_divider: for the PLL post divider
        // the column is called on atom 1, but the attribute to leave out sits on atom 2.
        const ATTRIBUTE_SETTER set(design, SKIP{pma_attribute ? 1u : 2u, c.attribute, c.kind});
        set.set_uint(1, CGA_UINT_PREEMP_TAP_2, 1);
        set.set_bool(1, CGA_BOOL_PREEMP_TAP_2_INV, false);
        set.set_uint(1, CGA_UINT_PREEMP_PRETAP, 1);
        set.set_bool(1, CGA_BOOL_PREEMP_PRETAP_INV, false);
        // The rate of 0 suppresses the result but not the queries: the frequency columns still
        // read the divide values and their switches, so leaving one of those out is still an
        // error.
        set.time(2, CGA_TIME_EFFECTIVE_DATA_RATE, BIG_TIME(0, BIG_TIME::TU_MBPS));
        set.set_uint(2, CGA_UINT_PRE_DIVIDE_BY, 1);
        set.set_uint(2, CGA_UINT_DIVIDE_BY, 1);
        set.set_bool(2, CGA_BOOL_USE_REFCLK_POST_DIVIDER, false);
        set.set_bool(2, CGA_BOOL_USE_CORECLK_OUT_POST_DIVIDER, false);
        set.set_bool(2, CGA_BOOL_SELECT_LOCAL_REFCLK, false);
        set.set_bool(2, CGA_BOOL_ENABLE_DYNAMIC_DIVIDER, false);
        const CDB_ATOM_NODE *atom = &design.find_atom(c.clock_divider ? 2 : 1);
        // An empty condition stands for no error, so the same comparison serves the case where the
        // attribute left out is not read.
        EXPECT_EQ(column_error(c.column, atom), c.condition);
        // For that case the column must also have finished normally; its cell is empty because the
        // rate is 0.
        if (!*c.condition)
        {
            EXPECT_EQ(cell_of(c.column, atom), "");
        }
    }
}
