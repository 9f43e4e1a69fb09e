// The PMA and PCS setting columns, run the way the Tavrel and the KGX
// transceiver tables run them: one header list for the table, one row per
// reported atom.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/settingtext/settingtext_fixture.h"

#include "collector/rpt_device_info.h"
#include "host/cga.h"
#include "host/design_builder.h"
#include "host/rdb_text.h"
#include "settingtext/rpt_collector_util.h"

using namespace settingtext_test;

namespace
{
// Atom ids of the design.
constexpr uint32_t RX_PMA = 10;
// No test hands a PCS id to a column. The tests pass a PMA, and the column has to find the
// settings held by the PCS behind it, so a change to the wiring in the design changes the cells
// just as a changed value does.
constexpr uint32_t RX_PCS = 12;
// Both PMAs take their VCCA cell from this atom, yet as a reported atom itself it gets an empty
// VCCA cell, although it holds the voltage attribute.
constexpr uint32_t CMU = 13;
constexpr uint32_t TX_PCS = 20;
constexpr uint32_t TX_PMA = 21;
// This atom has a kind but no attribute values, so a column that queried it would fail. That makes
// it a good probe for how columns treat an atom they do not serve.
constexpr uint32_t PLL = 30;
// No atom of the design has this id. The cases that use it expect neither a cell nor a header,
// which differs from the empty cell that VCCA, VCCEHT and the word aligner mode give an existing
// atom they do not serve.
constexpr uint32_t NO_ATOM = 0;

// A receiver channel (PMA, RX PCS behind output port 22) and a transmitter
// channel (PMA driven by its TX PCS), both served by one CMU, and a
// transceiver PLL.
class PCS_PMA_DESIGN : public SKIP_DESIGN
{
public:
    // Values are given through set rather than directly on the builder, because the failed-query
    // cases name one atom and attribute in skip and rely on exactly that value being absent. A new
    // attribute given directly to m_design would escape the skip. The default skip leaves the
    // design complete.
    explicit PCS_PMA_DESIGN(SKIP skip = SKIP()) : SKIP_DESIGN(skip)
    {
        // The channels are built before the values are set, since the attributes belong to atoms
        // these helpers add. The PMA and PCS ids come in signal order: PMA then PCS for the
        // receiver, PCS then PMA for the transmitter.
        add_rx_channel(m_design, RX_PMA, RX_PCS);
        add_tx_channel(m_design, TX_PCS, TX_PMA);
        // One CMU for both channels means one voltage value, 5, must show as "1.2V" in the
        // transmitter row and in the receiver row.
        add_cmu(m_design, CMU, RX_PMA, TX_PMA);
        m_design.atom(PLL, 0, {"hssi_pll"});

        set(TX_PMA, HOST_ATTR_UINT, CGA_UINT_VOD_SELECTION, 4);
        set(TX_PMA, HOST_ATTR_UINT, CGA_UINT_SERIALIZATION_FACTOR, 10);
        set(TX_PMA, HOST_ATTR_UINT, CGA_UINT_PREEMP_TAP_1, 3);
        set(TX_PMA, HOST_ATTR_ENUM, CGA_ENUM_ANALOG_POWER, 2);
        set(TX_PMA, HOST_ATTR_ENUM, CGA_ENUM_TX_COMMON_MODE, 1);
        set(TX_PCS, HOST_ATTR_ENUM, CGA_ENUM_8B10B_MODE, 1);
        set(TX_PCS, HOST_ATTR_BOOL, CGA_BOOL_USE_DOUBLE_DATA_MODE, 1);
        set(TX_PCS, HOST_ATTR_BOOL, CGA_BOOL_ALLOW_POLARITY_INVERSION, 1);
        set(TX_PCS, HOST_ATTR_BOOL, CGA_BOOL_ENABLE_SYMBOL_SWAP, 0);
        set(TX_PCS, HOST_ATTR_BOOL, CGA_BOOL_ENABLE_BIT_REVERSAL, 1);
        set(RX_PMA, HOST_ATTR_ENUM, CGA_ENUM_RX_COMMON_MODE, 2);
        set(RX_PMA, HOST_ATTR_UINT, CGA_UINT_DESERIALIZATION_FACTOR, 20);
        set(RX_PCS, HOST_ATTR_ENUM, CGA_ENUM_DEC_8B10B_MODE, 2);
        set(RX_PCS, HOST_ATTR_BOOL, CGA_BOOL_RUN_LENGTH_ENABLE, 1);
        set(RX_PCS, HOST_ATTR_UINT, CGA_UINT_RUN_LENGTH, 40);
        set(RX_PCS, HOST_ATTR_BOOL, CGA_BOOL_RATE_MATCH_FIFO_MODE, 1);
        // Tavrel reads the PCS's double-data flag (off), the others the
        // deserializer's (on); the state machine is on, bit slip off.
        set(RX_PCS, HOST_ATTR_BOOL, CGA_BOOL_USE_DOUBLE_DATA_MODE, 0);
        set(RX_PCS, HOST_ATTR_BOOL, CGA_BOOL_USE_DESERIALIZER_DOUBLE_DATA_MODE, 1);
        set(RX_PCS, HOST_ATTR_BOOL, CGA_BOOL_USE_ALIGNMENT_STATE_MACHINE, 1);
        set(RX_PCS, HOST_ATTR_BOOL, CGA_BOOL_BIT_SLIP_ENABLE, 0);
        set(CMU, HOST_ATTR_ENUM, CGA_ENUM_VCCEH_VOLTAGE, 5);

        // The encoder and decoder modes are different attributes on different atoms, but share
        // this enumeration: the transmitter PCS holds 1 and shows "Normal", the receiver PCS holds
        // 2 and shows "Cascaded". Different values reveal a column that reads the wrong side.
        enum_texts(m_design, "CDB_CDR_8B10B_MODE_ENUM", {{1, "Normal"}, {2, "Cascaded"}});
        enum_texts(m_design, "CDB_CDR_ANALOG_POWER_ENUM", {{2, "1.5V"}});
        enum_texts(m_design, "CDB_CDR_TX_COMMON_MODE_ENUM", {{1, "0.65V"}});
        enum_texts(m_design, "CDB_CDR_RX_COMMON_MODE_ENUM", {{2, "0.82V"}});
        // The CMU's VCCEH value 5 is looked up under this short type name and fills the VCCA
        // column, while the VCCEHT column shows the transmitter PMA's analog power, 2, as "1.5V".
        // The two texts differ so that swapped columns are noticed.
        enum_texts(m_design, "voltage", {{5, "1.2V"}});
    }
};

// Every column of this family in the order a table calls them: the word
// aligner mode, under the capability record, comes last.
std::vector<COLUMN> all_columns(const RPT_DEVICE_INFO *info)
{
    // The order here fixes the order of cells within a row. It fixes the header order only in
    // part, because a header enters the list when the first atom that gets a cell in that column
    // is reported. The info pointer is handed to the last column, so the record must outlive the
    // calls made with the returned list.
    return {
        RPT_COLLECTOR_UTIL::add_output_differential_voltage_column,
        RPT_COLLECTOR_UTIL::add_8b10b_mode_column,
        RPT_COLLECTOR_UTIL::add_byte_serializer_column,
        RPT_COLLECTOR_UTIL::add_serialization_factor_column,
        RPT_COLLECTOR_UTIL::add_polarity_inversion_column,
        RPT_COLLECTOR_UTIL::add_symbol_swap_column,
        RPT_COLLECTOR_UTIL::add_bit_reversal_column,
        RPT_COLLECTOR_UTIL::add_preemphasis_tap1_column,
        RPT_COLLECTOR_UTIL::add_vcca_column,
        RPT_COLLECTOR_UTIL::add_vcceht_column,
        RPT_COLLECTOR_UTIL::add_common_mode_column,
        RPT_COLLECTOR_UTIL::add_run_length_column,
        RPT_COLLECTOR_UTIL::add_rate_match_fifo_mode_column,
        RPT_COLLECTOR_UTIL::add_deserialization_factor_column,
        with_info(RPT_COLLECTOR_UTIL::add_word_aligner_mode_column, info),
    };
}

// This order holds when a transmitter PMA is the first row. That row brings in the first eleven
// headers and then "Word Aligner Mode", which is called last but still gives a transmitter an
// empty cell. The receiver row then adds the three headers the transmitter has no cell for: run
// length, rate match FIFO and deserialization factor. Reporting the receiver first would give
// another order.
const TEXTS TRANSMITTER_FIRST_HEADERS = {"Output Buffer Differential Voltage",
                                         "8B/10B Mode",
                                         "Byte Serializer",
                                         "Serialization Factor",
                                         "Polarity Inversion",
                                         "Symbol Swap",
                                         "Bit Reversal",
                                         "Pre-Emphasis First Post-Tap",
                                         "VCCA",
                                         "VCCEHT",
                                         "Common Mode Voltage",
                                         "Word Aligner Mode",
                                         "Run Length",
                                         "Rate Match FIFO Mode",
                                         "Deserialization Factor"};

// The word aligner mode of the receiver under the capability record.
std::string word_aligner_mode(const PCS_PMA_DESIGN &design, int family, uint32_t atom = RX_PMA)
{
    // Starting from empty lists lets the header check prove that the column adds exactly one
    // header, its own, even when the cell it gives is empty.
    TEXTS row, headers;
    RPT_COLLECTOR_UTIL::add_word_aligner_mode_column(design.atom(atom), row, headers,
                                                     design.device_info(family));
    EXPECT_EQ(headers, TEXTS{RDB_TBLE_WORD_ALIGNER_MODE});
    // A wrong number of cells comes back as a text such as "<0 cells>", so the caller's comparison
    // fails with a readable message instead of indexing an empty row.
    return row.size() == 1 ? row[0] : "<" + std::to_string(row.size()) + " cells>";
}
} // namespace

// Rows hold just the cells of the columns that serve the atom, so their lengths differ: twelve for
// the transmitter, eight for the receiver and three for the PLL, against fifteen headers.
TEST(PcsPmaColumns, ATableOfTransmitterReceiverAndPllRows)
{
    for (int family : {TAVREL, KGX})
    {
        SCOPED_TRACE(family);
        // The design is the same for both families, so a difference between the two tables can
        // come only from the capability record. The word aligner cell of the receiver is the one
        // place where the expected tables differ.
        PCS_PMA_DESIGN design;
        // The transmitter has to be reported first, because the expected header list is written
        // for that order.
        const TABLE table =
            run_table(design.atoms({TX_PMA, RX_PMA, PLL}), all_columns(design.device_info(family)));
        const std::vector<TEXTS> &rows = table.rows;
        const TEXTS &headers = table.headers;
        // Tavrel: the PCS's double-data flag is off and the state machine
        // decides; KGX: the deserializer's flag is on, so bit slip decides.
        const std::string aligner = family == TAVREL ? "Alignment State Machine"
                                                     : "Enable Pattern Align";
        // In the transmitter row the PCS flags give byte serializer "On", polarity inversion "On",
        // symbol swap "Off" (its flag is 0) and bit reversal "On". In the receiver row the empty
        // third cell is VCCEHT, which has a value for a transmitter PMA but not for a receiver;
        // the "40" after the common mode is the run length, shown because its check is enabled.
        const std::vector<TEXTS> expected_rows = {
            {"4", "Normal", "On", "10", "On", "Off", "On", "3", "1.2V", "1.5V", "0.65V", ""},
            {"Cascaded", "1.2V", "", "0.82V", "40", "Enabled", "20", aligner},
            // The supply columns and the word aligner mode give every other
            // atom the empty cell.
            {"", "", ""},
        };
        EXPECT_EQ(rows, expected_rows);
        EXPECT_EQ(headers, TRANSMITTER_FIRST_HEADERS);
    }
    // The list spells the headers out as literals. These two checks tie positions 7 and 14 to the
    // shared header constants, so an entry inserted earlier in the list means these indices must
    // move too.
    EXPECT_EQ(TRANSMITTER_FIRST_HEADERS[7], RDB_TBLE_HDR_PREEMPHASIS_TAP1);
    EXPECT_EQ(TRANSMITTER_FIRST_HEADERS[14], RDB_DESERIALIZATION_FACTOR);
}

TEST(PcsPmaColumns, ChannelsWithoutPcsOrCmuKeepTheDefaultCells)
{
    // A bare builder is used here because the channel helpers of the other design would wire in
    // the very PCS and CMU atoms this test has to do without.
    DESIGN_BUILDER design;
    // A transmitter PMA whose port 19 is driven by no transmitter PCS and
    // whose port 733 is driven by no CMU; a receiver PMA without an RX PCS
    // (its port-22 fan-out is no atom of basic type 173) and without a CMU.
    design.atom(1, 0, {"hssi_tx_pma"});
    design.atom(2, 0, {"hssi_rx_pma"});
    design.atom(3, 0, {"lcell"});
    // The kind alone says receiver PCS, but the basic type is 172, so a lookup that went by kind
    // instead of by basic type would wrongly accept this atom.
    design.atom(4, 172, {"hssi_rx_pcs"});
    // Ports 19 and 733 are driven by an lcell rather than left open. The columns therefore have to
    // look at what the driver is, and not merely whether a driver exists.
    design.connect(3, 1, 0, 1, 19, 0);
    design.connect(3, 1, 0, 1, 733, 0);
    design.connect(2, 22, 0, 4, 27, 0);
    // The differential voltage and the first post-tap are 0 on purpose: a value of zero has to
    // show as "0" and must not be confused with the empty cell of a setting that cannot be found.
    design.attribute(1, HOST_ATTR_UINT, CGA_UINT_VOD_SELECTION, 0);
    design.attribute(1, HOST_ATTR_UINT, CGA_UINT_SERIALIZATION_FACTOR, 8);
    design.attribute(1, HOST_ATTR_UINT, CGA_UINT_PREEMP_TAP_1, 0);
    design.attribute(1, HOST_ATTR_ENUM, CGA_ENUM_ANALOG_POWER, 1);
    design.attribute(1, HOST_ATTR_ENUM, CGA_ENUM_TX_COMMON_MODE, 1);
    design.attribute(2, HOST_ATTR_ENUM, CGA_ENUM_RX_COMMON_MODE, 1);
    design.attribute(2, HOST_ATTR_UINT, CGA_UINT_DESERIALIZATION_FACTOR, 16);
    design.enum_text("CDB_CDR_ANALOG_POWER_ENUM", 1, "1.2V");
    design.enum_text("CDB_CDR_TX_COMMON_MODE_ENUM", 1, "0.6V");
    design.enum_text("CDB_CDR_RX_COMMON_MODE_ENUM", 1, "0.7V");
    // No word aligner flag is set anywhere in this design, so the empty cell expected for the
    // receiver also shows that the column stops before querying when it finds no PCS.
    const RPT_DEVICE_INFO tavrel = device_info_of(TAVREL);

    const TABLE table =
        run_table({&design.find_atom(1), &design.find_atom(2)}, all_columns(&tavrel));
    const std::vector<TEXTS> &rows = table.rows;
    const TEXTS &headers = table.headers;
    // The first row reads: voltage "0", 8B/10B empty, byte serializer "Off", factor "8", three
    // empty PCS cells, tap "0", VCCA empty for want of a CMU, then "1.2V", "0.6V" and an empty
    // word aligner cell. In the second row only the common mode and the deserialization factor,
    // both held by the PMA itself, have text.
    const std::vector<TEXTS> expected_rows = {
        // Byte Serializer starts at "Off", the other PCS columns empty.
        {"0", "", "Off", "8", "", "", "", "0", "", "1.2V", "0.6V", ""},
        {"", "", "", "0.7V", "", "", "16", ""},
    };
    EXPECT_EQ(rows, expected_rows);
    // An absent PCS or CMU changes cells but not headers: the list equals that of the complete
    // design, because the columns decide on a header by the reported atom.
    EXPECT_EQ(headers, TRANSMITTER_FIRST_HEADERS);
}

// A column may treat an atom it does not serve in two ways, adding nothing at all or adding an
// empty cell with its header. Which one applies is part of the table layout, since an extra or a
// lost cell shifts those after it.
TEST(PcsPmaColumns, AtomsAColumnDoesNotServe)
{
    PCS_PMA_DESIGN design;
    struct CASE
    {
        const char *column_name;
        COLUMN column;
        uint32_t atom;
        const char *empty_cell_header; // null: nothing is appended
    };
    // VCCEHT and VCCA occur with both outcomes: an existing atom they do not serve gets the empty
    // cell, no atom gets nothing. The 8B/10B and common mode columns serve both PMAs, so the PLL
    // and the CMU are used to step outside them.
    const CASE cases[] = {
        {"output differential voltage", RPT_COLLECTOR_UTIL::add_output_differential_voltage_column,
         RX_PMA, nullptr},
        {"byte serializer", RPT_COLLECTOR_UTIL::add_byte_serializer_column, RX_PMA, nullptr},
        {"serialization factor", RPT_COLLECTOR_UTIL::add_serialization_factor_column, RX_PMA,
         nullptr},
        {"polarity inversion", RPT_COLLECTOR_UTIL::add_polarity_inversion_column, RX_PMA, nullptr},
        {"symbol swap", RPT_COLLECTOR_UTIL::add_symbol_swap_column, RX_PMA, nullptr},
        {"bit reversal", RPT_COLLECTOR_UTIL::add_bit_reversal_column, RX_PMA, nullptr},
        {"pre-emphasis tap 1", RPT_COLLECTOR_UTIL::add_preemphasis_tap1_column, RX_PMA, nullptr},
        {"8b/10b mode", RPT_COLLECTOR_UTIL::add_8b10b_mode_column, PLL, nullptr},
        {"common mode", RPT_COLLECTOR_UTIL::add_common_mode_column, CMU, nullptr},
        {"run length", RPT_COLLECTOR_UTIL::add_run_length_column, TX_PMA, nullptr},
        {"rate match fifo", RPT_COLLECTOR_UTIL::add_rate_match_fifo_mode_column, TX_PMA, nullptr},
        {"deserialization factor", RPT_COLLECTOR_UTIL::add_deserialization_factor_column, TX_PMA,
         nullptr},
        {"vcceht", RPT_COLLECTOR_UTIL::add_vcceht_column, RX_PMA, "VCCEHT"},
        {"vcceht", RPT_COLLECTOR_UTIL::add_vcceht_column, NO_ATOM, nullptr},
        {"vcca", RPT_COLLECTOR_UTIL::add_vcca_column, PLL, "VCCA"},
        {"vcca", RPT_COLLECTOR_UTIL::add_vcca_column, CMU, "VCCA"},
        {"vcca", RPT_COLLECTOR_UTIL::add_vcca_column, NO_ATOM, nullptr},
        {"byte serializer", RPT_COLLECTOR_UTIL::add_byte_serializer_column, NO_ATOM, nullptr},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(std::string(c.column_name) + " of atom " + std::to_string(c.atom));
        // Both lists start with one entry, so a column that cleared or overwrote earlier content
        // would be caught, as well as one that added too much.
        TEXTS row = {"before"};
        TEXTS headers = {"Header"};
        c.column(design.atom(c.atom), row, headers);
        if (c.empty_cell_header)
        {
            EXPECT_EQ(row, (TEXTS{"before", ""}));
            EXPECT_EQ(headers, (TEXTS{"Header", c.empty_cell_header}));
        }
        else
        {
            EXPECT_EQ(row, TEXTS{"before"});
            EXPECT_EQ(headers, TEXTS{"Header"});
        }
    }

    // The word aligner mode: an empty cell for a transmitter, nothing for no atom.
    EXPECT_EQ(word_aligner_mode(design, TAVREL, TX_PMA), "");
    TEXTS row, headers;
    // The capability record is valid here, so nothing but the null atom can be the reason for the
    // empty lists.
    RPT_COLLECTOR_UTIL::add_word_aligner_mode_column(nullptr, row, headers,
                                                     design.device_info(KGX));
    EXPECT_TRUE(row.empty());
    EXPECT_TRUE(headers.empty());
}

// The cell follows from one rule: with the family's double-data flag off and the state machine on,
// the text is "Alignment State Machine"; otherwise bit slip chooses between "Bit Slip" and "Enable
// Pattern Align".
TEST(PcsPmaColumns, WordAlignerModeAndRunLengthChoices)
{
    // Each case sets the receiver PCS's flags (-1: left out, so a read of it
    // is an internal error) and expects the cell under the family.
    struct CASE
    {
        int family;
        int double_data;              // CGA_BOOL_USE_DOUBLE_DATA_MODE
        int deserializer_double_data; // CGA_BOOL_USE_DESERIALIZER_DOUBLE_DATA_MODE
        // Holds the value for CGA_BOOL_USE_ALIGNMENT_STATE_MACHINE. It decides the cell only when
        // the double-data flag that the family uses is 0.
        int state_machine;
        // Holds the value for CGA_BOOL_BIT_SLIP_ENABLE. It is -1 in the rows where the state
        // machine settles the cell, which turns an unneeded read into a failure.
        int bit_slip;
        const char *cell;
    };
    // For example {KGX, -1, 1, 1, 1} has the state machine on, but double data is on as well, so
    // bit slip decides and gives "Bit Slip". With double data at 0 and the same state machine
    // value, the row above it ends at the state machine.
    const CASE cases[] = {
        // With double data on, the state machine does not count.
        {TAVREL, 1, -1, 1, 1, "Bit Slip"},
        {TAVREL, 1, -1, 1, 0, "Enable Pattern Align"},
        {TAVREL, 0, -1, 0, 1, "Bit Slip"},
        // The state machine alone decides; bit slip is not read.
        {TAVREL, 0, -1, 1, -1, "Alignment State Machine"},
        // Off Tavrel only the deserializer's flag counts.
        {KGX, -1, 0, 1, -1, "Alignment State Machine"},
        {KGX, -1, 1, 1, 1, "Bit Slip"},
        {KGX, -1, 0, 0, 0, "Enable Pattern Align"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(std::to_string(c.family) + ": " + c.cell);
        // A new design for each case matters: a flag left over from an earlier case would satisfy
        // a read that the -1 is there to expose.
        DESIGN_BUILDER design;
        add_rx_channel(design, 1, 2);
        const std::pair<int, int> flags[] = {
            {CGA_BOOL_USE_DOUBLE_DATA_MODE, c.double_data},
            {CGA_BOOL_USE_DESERIALIZER_DOUBLE_DATA_MODE, c.deserializer_double_data},
            {CGA_BOOL_USE_ALIGNMENT_STATE_MACHINE, c.state_machine},
            {CGA_BOOL_BIT_SLIP_ENABLE, c.bit_slip},
        };
        // Zero is written as a real value and only -1 is left out, since a flag that is off and a
        // flag that is absent lead to different results.
        for (const auto &flag : flags)
            if (flag.second >= 0)
                design.attribute(2, HOST_ATTR_BOOL, flag.first, flag.second);
        const RPT_DEVICE_INFO info = device_info_of(c.family);
        TEXTS row, headers;
        RPT_COLLECTOR_UTIL::add_word_aligner_mode_column(&design.find_atom(1), row, headers, &info);
        EXPECT_EQ(row, TEXTS{c.cell});
    }

    // Run length with the check off: "Off", and the length is not read.
    PCS_PMA_DESIGN design(SKIP{RX_PCS, CGA_UINT_RUN_LENGTH});
    // This goes to the builder after construction and replaces the 1 that the constructor set. The
    // run length stays absent through the skip, so reading it despite the disabled check would
    // raise an error.
    design.builder().attribute(RX_PCS, HOST_ATTR_BOOL, CGA_BOOL_RUN_LENGTH_ENABLE, 0);
    TEXTS row, headers;
    RPT_COLLECTOR_UTIL::add_run_length_column(design.atom(RX_PMA), row, headers);
    EXPECT_EQ(row, TEXTS{"Off"});
    // Rate match FIFO off, byte serializer off.
    design.builder().attribute(RX_PCS, HOST_ATTR_BOOL, CGA_BOOL_RATE_MATCH_FIFO_MODE, 0);
    design.builder().attribute(TX_PCS, HOST_ATTR_BOOL, CGA_BOOL_USE_DOUBLE_DATA_MODE, 0);
    // The row is not cleared between the calls, so the cells pile up behind the "Off" of the run
    // length, and the last check covers the three columns in call order.
    RPT_COLLECTOR_UTIL::add_rate_match_fifo_mode_column(design.atom(RX_PMA), row, headers);
    RPT_COLLECTOR_UTIL::add_byte_serializer_column(design.atom(TX_PMA), row, headers);
    EXPECT_EQ(row, (TEXTS{"Off", RDB_DISABLED, "Off"}));
}

// Each case takes one attribute out of an otherwise complete design and expects the failing query
// itself to be named, which proves both that the column makes the query and which atom it asks.
TEST(PcsPmaColumns, FailedQueriesAreInternalErrorsWithTheQueryText)
{
    struct CASE
    {
        SKIP skip;
        int family;
        // The call receives the design instead of an atom, because the design is built inside the
        // loop, after the table of cases.
        std::function<void(const PCS_PMA_DESIGN &, TEXTS &, TEXTS &)> call;
        // The comparison is exact, down to spacing and the name of the output variable, so
        // renaming such a variable in a column means changing the text here. The first argument
        // tells where the value lives: atom is the reported PMA, the others are reached from it.
        const char *condition;
    };
    // Column and id are captured by value, since the returned function is called long after the
    // parameters of this one are gone.
    auto plain = [](COLUMN column, uint32_t atom) {
        return [column, atom](const PCS_PMA_DESIGN &d, TEXTS &r, TEXTS &h) {
            column(d.atom(atom), r, h);
        };
    };
    // The word aligner column takes a device record as well, so it does not fit plain. The record
    // is fetched from the design at call time, as it depends on the design of the case.
    auto aligner = [](int family) {
        return [family](const PCS_PMA_DESIGN &d, TEXTS &r, TEXTS &h) {
            RPT_COLLECTOR_UTIL::add_word_aligner_mode_column(d.atom(RX_PMA), r, h,
                                                             d.device_info(family));
        };
    };
    // VCCA and common mode appear twice, once for each kind of PMA. The family matters for the
    // word aligner cases: the state machine case runs under Tavrel, whose double-data flag is 0 in
    // this design, so that the state machine decides there.
    const CASE cases[] = {
        {{TX_PMA, CGA_UINT_VOD_SELECTION}, KGX,
         plain(RPT_COLLECTOR_UTIL::add_output_differential_voltage_column, TX_PMA),
         "cga_current_interface()->get_uint_data(atom, CGA_UINT_VOD_SELECTION, &vod_selection)"},
        {{RX_PCS, CGA_ENUM_DEC_8B10B_MODE}, KGX,
         plain(RPT_COLLECTOR_UTIL::add_8b10b_mode_column, RX_PMA),
         "cga_current_interface()->get_enum_data(rx_pcs_atom, CGA_ENUM_DEC_8B10B_MODE, "
         "&enum_8b10b_mode)"},
        {{TX_PCS, CGA_ENUM_8B10B_MODE}, KGX, plain(RPT_COLLECTOR_UTIL::add_8b10b_mode_column, TX_PMA),
         "cga_current_interface()->get_enum_data(tx_pcs_atom, CGA_ENUM_8B10B_MODE, "
         "&enum_8b10b_mode)"},
        {{TX_PCS, CGA_BOOL_USE_DOUBLE_DATA_MODE}, KGX,
         plain(RPT_COLLECTOR_UTIL::add_byte_serializer_column, TX_PMA),
         "cga_current_interface()->get_bool_data(tx_pcs_atom, CGA_BOOL_USE_DOUBLE_DATA_MODE, "
         "&use_double_data_mode_bool)"},
        {{TX_PMA, CGA_UINT_SERIALIZATION_FACTOR}, KGX,
         plain(RPT_COLLECTOR_UTIL::add_serialization_factor_column, TX_PMA),
         "cga_current_interface()->get_uint_data(atom, CGA_UINT_SERIALIZATION_FACTOR, "
         "&serialization_factor)"},
        {{TX_PCS, CGA_BOOL_ALLOW_POLARITY_INVERSION}, KGX,
         plain(RPT_COLLECTOR_UTIL::add_polarity_inversion_column, TX_PMA),
         "cga_current_interface()->get_bool_data(tx_pcs_atom, CGA_BOOL_ALLOW_POLARITY_INVERSION, "
         "&allow_polarity_inversion)"},
        {{TX_PCS, CGA_BOOL_ENABLE_SYMBOL_SWAP}, KGX,
         plain(RPT_COLLECTOR_UTIL::add_symbol_swap_column, TX_PMA),
         "cga_current_interface()->get_bool_data(tx_pcs_atom, CGA_BOOL_ENABLE_SYMBOL_SWAP, "
         "&enable_symbol_swap)"},
        {{TX_PCS, CGA_BOOL_ENABLE_BIT_REVERSAL}, KGX,
         plain(RPT_COLLECTOR_UTIL::add_bit_reversal_column, TX_PMA),
         "cga_current_interface()->get_bool_data(tx_pcs_atom, CGA_BOOL_ENABLE_BIT_REVERSAL, "
         "&enable_bit_reversal)"},
        {{TX_PMA, CGA_UINT_PREEMP_TAP_1}, KGX,
         plain(RPT_COLLECTOR_UTIL::add_preemphasis_tap1_column, TX_PMA),
         "cga_current_interface()->get_uint_data(atom, CGA_UINT_PREEMP_TAP_1, "
         "&preemphasis_first_post_tap)"},
        {{CMU, CGA_ENUM_VCCEH_VOLTAGE}, KGX, plain(RPT_COLLECTOR_UTIL::add_vcca_column, RX_PMA),
         "cga_current_interface()->get_enum_data(cmu, CGA_ENUM_VCCEH_VOLTAGE, &vcca)"},
        {{CMU, CGA_ENUM_VCCEH_VOLTAGE}, KGX, plain(RPT_COLLECTOR_UTIL::add_vcca_column, TX_PMA),
         "cga_current_interface()->get_enum_data(cmu, CGA_ENUM_VCCEH_VOLTAGE, &vcca)"},
        {{TX_PMA, CGA_ENUM_ANALOG_POWER}, KGX, plain(RPT_COLLECTOR_UTIL::add_vcceht_column, TX_PMA),
         "cga_current_interface()->get_enum_data(atom, CGA_ENUM_ANALOG_POWER, &vcceht)"},
        {{RX_PMA, CGA_ENUM_RX_COMMON_MODE}, KGX,
         plain(RPT_COLLECTOR_UTIL::add_common_mode_column, RX_PMA),
         "cga_current_interface()->get_enum_data(atom, CGA_ENUM_RX_COMMON_MODE, "
         "&common_mode_data)"},
        {{TX_PMA, CGA_ENUM_TX_COMMON_MODE}, KGX,
         plain(RPT_COLLECTOR_UTIL::add_common_mode_column, TX_PMA),
         "cga_current_interface()->get_enum_data(atom, CGA_ENUM_TX_COMMON_MODE, "
         "&common_mode_data)"},
        {{RX_PCS, CGA_BOOL_RUN_LENGTH_ENABLE}, KGX,
         plain(RPT_COLLECTOR_UTIL::add_run_length_column, RX_PMA),
         "cga_current_interface()->get_bool_data(rx_pcs_atom, CGA_BOOL_RUN_LENGTH_ENABLE, "
         "&run_length_enable)"},
        {{RX_PCS, CGA_UINT_RUN_LENGTH}, KGX, plain(RPT_COLLECTOR_UTIL::add_run_length_column, RX_PMA),
         "cga_current_interface()->get_uint_data(rx_pcs_atom, CGA_UINT_RUN_LENGTH, "
         "&run_length_int)"},
        {{RX_PCS, CGA_BOOL_RATE_MATCH_FIFO_MODE}, KGX,
         plain(RPT_COLLECTOR_UTIL::add_rate_match_fifo_mode_column, RX_PMA),
         "cga_current_interface()->get_bool_data(rx_pcs_atom, CGA_BOOL_RATE_MATCH_FIFO_MODE, "
         "&rmfifomode)"},
        {{RX_PMA, CGA_UINT_DESERIALIZATION_FACTOR}, KGX,
         plain(RPT_COLLECTOR_UTIL::add_deserialization_factor_column, RX_PMA),
         "cga_current_interface()->get_uint_data(atom, CGA_UINT_DESERIALIZATION_FACTOR, "
         "&deserialization_factor)"},
        {{RX_PCS, CGA_BOOL_USE_DOUBLE_DATA_MODE}, TAVREL, aligner(TAVREL),
         "cga_current_interface()->get_bool_data(rx_pcs_atom, CGA_BOOL_USE_DOUBLE_DATA_MODE, "
         "&use_double_data_mode)"},
        {{RX_PCS, CGA_BOOL_USE_DESERIALIZER_DOUBLE_DATA_MODE}, KGX, aligner(KGX),
         "cga_current_interface()->get_bool_data(rx_pcs_atom, "
         "CGA_BOOL_USE_DESERIALIZER_DOUBLE_DATA_MODE, &use_deserializer_double_data_mode)"},
        {{RX_PCS, CGA_BOOL_USE_ALIGNMENT_STATE_MACHINE}, TAVREL, aligner(TAVREL),
         "cga_current_interface()->get_bool_data(rx_pcs_atom, "
         "CGA_BOOL_USE_ALIGNMENT_STATE_MACHINE, &use_alignment_state_machine)"},
        // KGX: the deserializer's double data is on, so bit slip is read.
        {{RX_PCS, CGA_BOOL_BIT_SLIP_ENABLE}, KGX, aligner(KGX),
         "cga_current_interface()->get_bool_data(rx_pcs_atom, CGA_BOOL_BIT_SLIP_ENABLE, "
         "&bit_slip_enable)"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.condition);
        PCS_PMA_DESIGN design(c.skip);
        // The atom handed in by column_error is ignored, which is why nullptr can be passed below;
        // the case looks up its own atom in the design built for it.
        const COLUMN call = [&](const CDB_ATOM_NODE *, TEXTS &r, TEXTS &h) { c.call(design, r, h); };
        EXPECT_EQ(column_error(call, nullptr), c.condition);
    }

    // The word aligner mode needs the capability record, and the device and
    // its basic information before it looks at the atom.
    PCS_PMA_DESIGN design;
    // The list includes NO_ATOM, so the checks on the device have to come even before the test for
    // a null atom.
    expect_device_checked_before_atom(RPT_COLLECTOR_UTIL::add_word_aligner_mode_column,
                                      design.builder(), design.atoms({RX_PMA, TX_PMA, NO_ATOM}));
}
