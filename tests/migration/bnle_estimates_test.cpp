// Per-atom BNLE estimates on small netlists: Kolvar and Pelder logic cells
// and registers, LUTRAMs, DSP output blocks and Pelder DSP blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "collector/rpt_device_info.h"
#include "host/cdb.h"
#include "host/cfg.h"
#include "host/cga.h"
#include "host/design_builder.h"
#include "host/dev.h"
#include "host/dev_bn_info.h"
#include "host/msg.h"
#include "migration/rpt_bnle_estimates.h"
#include "migration/rpt_bnx_drg_info.h"
#include "migration/rpt_lutmask_bnle_cost_table.h"
#include "tests/support/internal_error.h"

namespace
{

// The ids 900 and 901 lie above those the tests hand to their own atoms, which count up from 1 or
// from 100 in steps of 10, so the helper atoms cannot collide with a cell under test.
const uint32_t DRIVER = 900;
const uint32_t SINK = 901;

// Shared netlist and cost table for the estimate tests. Usage is expressed by wiring: drive()
// makes an input used and load() makes an output used, because the estimates charge by which ports
// are in use.
class BnleEstimates : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The estimates keep the value of "rpt_fixup_adder_estimate" after its first read. Without
        // a reset on both sides of a test, a value read in one test would decide the adder charge
        // in the next.
        rpt_reset_bnle_estimate_cache();
        b.atom(DRIVER, 1);
        b.atom(SINK, 1);
    }
    void TearDown() override { rpt_reset_bnle_estimate_cache(); }

    // The atom's input (port, 0) is driven by another atom.
    void drive(uint32_t id, DB_INPUT_PORT_TYPE port)
    {
        // The running index gives each driven input its own bit of DRIVER's port 1, so two inputs
        // never share a source.
        b.connect(DRIVER, 1, m_driver_index++, id, port, 0);
    }
    // The atom's output (port, 0) drives another atom.
    void load(uint32_t id, DB_OUTPUT_PORT_TYPE port)
    {
        // As in drive(), a fresh index is taken per call, so no two loads land on the same input
        // bit of SINK.
        b.connect(id, port, 0, SINK, 1, m_sink_index++);
    }
    // The type code, not the kind string, tells the estimates how to read the cell: 242 and 152
    // for the Kolvar function, 0 and 1 for the Pelder one. The returned reference allows further
    // settings on the same atom.
    CDB_ATOM_NODE &lcell(uint32_t id, int type_code, const char *kind)
    {
        CDB_ATOM_NODE &atom = b.atom(id, 1, {kind});
        atom.set_lcell_mode(type_code);
        return atom;
    }
    void mask_fact(uint32_t id, const char *name, uint64_t mask)
    {
        // The cast keeps the 64-bit pattern. MUX_MASK has its top bit set, so it is stored as a
        // negative number and has to be read back as unsigned.
        b.fact(id, name, static_cast<int64_t>(mask));
    }

    DESIGN_BUILDER b;
    RPT_LUTMASK_BNLE_COST_TABLE table;
    int m_driver_index = 0;
    int m_sink_index = 0;
};

// Quarter 0 a 2:1 multiplexer (1 BNLE under either rule), quarter 2 the
// even parity of three inputs (2 BNLEs), the others 0.
const uint64_t ARITH_MASK = 0x000069690000E4E4ull;
// Quarters 0 and 2 the multiplexer, 1 and 3 zero.
const uint64_t SPLIT_MASK = 0x0000E4E40000E4E4ull;
// The same quarter four times, so the whole mask depends on three inputs only. In the byte E4 bits
// 2, 5, 6 and 7 are set: index bit 0 selects between index bit 1 (when 0) and index bit 2 (when
// 1).
const uint64_t MUX_MASK = 0xE4E4E4E4E4E4E4E4ull;

// One combinational cell and its expected count. The rows usually give the two masks different
// costs, so an estimate that reads the wrong one misses the expected number.
struct LCELL_CASE
{
    const char *what;
    // Whether output port 9, 8, 0 or 252 has a load. The rows use 9 as the LUT output, 8 as the
    // sum, 0 as the carry and 252 as the shared output.
    bool o9, o8, o0, o252;
    // Bit 43 takes the second LUT out of the sum and carry cost and charges it to the shared
    // output instead. Bit 44 splits the LUT output's mask, which adds one BNLE for the joining
    // multiplexer.
    bool bit43, bit44;
    uint64_t mask;         // the LUT mask
    uint64_t mask_of_true; // the LUT mask for true
    int expected;
};

} // namespace

class BnleLcellEstimates : public BnleEstimates
{
  protected:
    // Wires only the ports the row marks. A port left out has no load, and the estimate must then
    // charge nothing for it, even when its mask is not constant.
    void outputs(uint32_t id, const LCELL_CASE &c)
    {
        if (c.o9)
            load(id, 9);
        if (c.o8)
            load(id, 8);
        if (c.o0)
            load(id, 0);
        if (c.o252)
            load(id, 252);
        if (c.bit43)
            b.bit(id, 43);
        if (c.bit44)
            b.bit(id, 44);
    }
};

// With ARITH_MASK, quarter 0 costs 1 and quarter 2 costs 2. The sum alone therefore gives 1 + 3 +
// 2 = 6. Bit 43 drops the 2 and leaves 4, and with only the shared output loaded the adder's 3
// goes instead, leaving 3.
TEST_F(BnleLcellEstimates, KolvarCombinationalCells)
{
    // Adder cost 3 throughout.
    const LCELL_CASE cases[] = {
        {"no output used", false, false, false, false, false, false, MUX_MASK, ARITH_MASK, 0},
        {"sum only: both LUTs and the adder", false, true, false, false, false, false, 0,
         ARITH_MASK, 1 + 3 + 2},
        {"carry only", false, false, true, false, false, false, 0, ARITH_MASK, 1 + 3 + 2},
        {"sum only, second LUT only for the shared output", false, true, false, false, true, false,
         0, ARITH_MASK, 1 + 3},
        {"shared output with bit 43", false, false, false, true, true, false, 0, ARITH_MASK, 1 + 2},
        {"LUT output, whole mask", true, false, false, false, false, false, MUX_MASK, 0, 1},
        {"LUT output split in halves: multiplexer plus halves", true, false, false, false, false,
         true, SPLIT_MASK, 0, 1 + 1 + 0},
        {"LUT output split, with the adder", true, true, false, false, false, true, SPLIT_MASK, 0,
         1 + 1 + 0 + 3},
        {"LUT output of a constant, shared output used", true, false, false, true, false, false, 0,
         ARITH_MASK, 0},
    };
    // The netlist lives for the whole test, so each row needs a new id. A reused atom would keep
    // the loads and bits of earlier rows.
    uint32_t id = 1;
    for (const LCELL_CASE &c : cases)
    {
        // Type code 242 makes the estimate read the "lut_mask_b" pair.
        lcell(id, 242, "lcell_comb");
        mask_fact(id, "lut_mask_b", c.mask);
        mask_fact(id, "lut_mask_b_of_true", c.mask_of_true);
        // The other LUT of the cell is not read for type 242.
        mask_fact(id, "lut_mask_a", 0x8000800080008000ull);
        // 0x8000 in a quarter is the AND of four inputs, not a constant, so reading this LUT by
        // mistake would disturb rows that expect a LUT to cost 0.
        mask_fact(id, "lut_mask_a_of_true", 0x8000800080008000ull);
        outputs(id, c);
        EXPECT_EQ(rpt_compute_bnle_count_for_kolvar_lcell_comb(table, &b.find_atom(id), 3),
                  c.expected)
            << c.what;
        ++id;
    }
}

// Type code 152 reads "lut_mask_a". The multiplexer there costs 1 while "lut_mask_b" is 0, so a
// result of 1 shows which LUT was taken. The adder cost of 2 stays out because neither sum nor
// carry has a load.
TEST_F(BnleLcellEstimates, KgxCellReadsItsFirstLut)
{
    lcell(1, 152, "lcell_comb");
    mask_fact(1, "lut_mask_a", MUX_MASK);
    mask_fact(1, "lut_mask_b", 0);
    load(1, 9);
    EXPECT_EQ(rpt_compute_bnle_count_for_kolvar_lcell_comb(table, &b.find_atom(1), 2), 1);
}

TEST_F(BnleLcellEstimates, KolvarCombinationalErrors)
{
    // The kind string is a valid one, but type code 0 belongs to the Pelder cells, so the refusal
    // rests on the type code.
    lcell(1, 0, "lcell_comb");
    EXPECT_EQ(internal_error_text(
                  [&] { rpt_compute_bnle_count_for_kolvar_lcell_comb(table, &b.find_atom(1), 2); }),
              "rpt_compute_bnle_count_for_kolvar_lcell_comb(..) may only be passed Kolvar or KGX "
              "comb atom");
    EXPECT_EQ(internal_error_text(
                  [&] { rpt_compute_bnle_count_for_kolvar_lcell_comb(table, nullptr, 2); }),
              "lcell_comb != 0");
}

// The used inputs among ports 8, 29 and 31 form a code, which is looked up in the first column of
// table 14. The count is the second column of the matching row.
TEST_F(BnleEstimates, KolvarRegistersLookUpTheirInputCode)
{
    DEV_BASIC_INFO &bn_basic_info = b.basic_info();
    // Code 2 has no row; the row of code 3 is too short to have a count.
    bn_basic_info.set_2d_int_data(14,
                                  {{0, 2}, {1, 3}, {3}, {4, 6}, {5, 7}, {6, 8}, {7, 9}, {7, 99}});
    struct CASE
    {
        std::vector<DB_INPUT_PORT_TYPE> used;
        int expected;
    };
    // The rows run through codes 0 to 7 in order: none, 8, 29, 31, 8+29, 8+31, 29+31, all three.
    // The code is thus not a plain bit mask of the ports. Codes 2 and 3 give 0 for want of a
    // count, and code 7 has two rows, of which the first (9, not 99) is taken.
    const CASE cases[] = {
        {{}, 2},      {{8}, 3},     {{29}, 0},     {{31}, 0},
        {{8, 29}, 6}, {{8, 31}, 7}, {{29, 31}, 8}, {{8, 29, 31}, 9},
    };
    uint32_t id = 1;
    for (const CASE &c : cases)
    {
        b.atom(id, 1, {"lcell_ff"});
        for (DB_INPUT_PORT_TYPE port : c.used)
            drive(id, port);
        EXPECT_EQ(rpt_compute_bnle_count_for_kolvar_lcell_ff(&b.find_atom(id), &b.device(),
                                                             &bn_basic_info),
                  c.expected)
            << id;
        ++id;
    }
    // Tied inputs are not used: code 0.
    b.atom(id, 1, {"ff"});
    // If these ties counted as use, ports 8 and 29 together would give code 4 and a count of 6
    // instead of 2.
    b.input(id, 8).set_tie(CDB_ATOM_ITERM::TIE_VCC);
    b.input(id, 29).set_tie(CDB_ATOM_ITERM::TIE_GND);
    EXPECT_EQ(
        rpt_compute_bnle_count_for_kolvar_lcell_ff(&b.find_atom(id), &b.device(), &bn_basic_info),
        2);
}

// The register mode can rule out an atom whose kind is accepted: 10 passes, while 394, 395 and 396
// are refused. No inputs are connected, so an accepted atom has code 0 and costs 5.
TEST_F(BnleEstimates, KolvarRegisterKindsAndErrors)
{
    DEV_BASIC_INFO &bn_basic_info = b.basic_info();
    bn_basic_info.set_2d_int_data(14, {{0, 5}});
    const char *const wrong_kind =
        "rpt_compute_bnle_count_for_kolvar_lcell_ff(..) may only be passed Kolvar or KGX FF atom";
    struct CASE
    {
        const char *kind;
        int register_mode;
        const char *error;
    };
    const CASE cases[] = {
        {"lcell_ff_kind", 10, ""},          {"lcell_ff_kind", 394, wrong_kind},
        {"lcell_ff_kind", 395, wrong_kind}, {"lcell_ff_kind", 396, wrong_kind},
        {"lcell_comb", 0, wrong_kind},
    };
    uint32_t id = 1;
    for (const CASE &c : cases)
    {
        b.atom(id, 1, {c.kind}).set_lcell_register_mode(c.register_mode);
        // An empty text means that no internal error was raised. For the accepted row the inner
        // comparison does the real check; for the refused rows the error is expected before there
        // is a value to compare.
        EXPECT_EQ(internal_error_text(
                      [&]
                      {
                          EXPECT_EQ(rpt_compute_bnle_count_for_kolvar_lcell_ff(
                                        &b.find_atom(id), &b.device(), &bn_basic_info),
                                    5);
                      }),
                  c.error)
            << c.kind << " " << c.register_mode;
        ++id;
    }
    const CDB_ATOM_NODE *atom = &b.find_atom(1);
    // The three calls supply one more argument at a time, which pins the order of the checks:
    // device first, then atom, then basic information.
    EXPECT_EQ(internal_error_text(
                  [&] { rpt_compute_bnle_count_for_kolvar_lcell_ff(nullptr, nullptr, nullptr); }),
              "dev != 0");
    EXPECT_EQ(internal_error_text(
                  [&]
                  { rpt_compute_bnle_count_for_kolvar_lcell_ff(nullptr, &b.device(), nullptr); }),
              "lcell_ff != 0");
    EXPECT_EQ(internal_error_text(
                  [&] { rpt_compute_bnle_count_for_kolvar_lcell_ff(atom, &b.device(), nullptr); }),
              "bn_basic_info != 0");
}

// Type code 1 selects the register estimate, which uses no device table. The sixteen rows cover
// every combination of the four ports and follow a sum: 3 to start with, 1 each for ports 8 and
// 31, 2 for port 1 and nothing for port 29. Ports 8, 1 and 31 give 3 + 1 + 2 + 1 = 7.
TEST_F(BnleEstimates, PelderRegistersUseTheFixedTable)
{
    struct CASE
    {
        std::vector<DB_INPUT_PORT_TYPE> used;
        int expected;
    };
    const CASE cases[] = {
        {{}, 3},         {{8}, 4},        {{29}, 3},        {{31}, 4},
        {{1}, 5},        {{8, 29}, 4},    {{8, 31}, 5},     {{8, 1}, 6},
        {{29, 31}, 4},   {{1, 29}, 5},    {{1, 31}, 6},     {{8, 29, 31}, 5},
        {{8, 1, 29}, 6}, {{8, 1, 31}, 7}, {{1, 29, 31}, 6}, {{8, 1, 29, 31}, 7},
    };
    uint32_t id = 1;
    for (const CASE &c : cases)
    {
        lcell(id, 1, "lcell_ff");
        for (DB_INPUT_PORT_TYPE port : c.used)
            drive(id, port);
        // The adder cost of 4 must not show up in a register's count: without inputs the result is
        // 3.
        EXPECT_EQ(rpt_estimate_bnle_count_for_pelder_lcell(table, &b.find_atom(id), 4), c.expected)
            << id;
        ++id;
    }
}

// These cells have a single LUT, so the mask facts carry no letter. The split and bit 43 rules
// match the Kolvar cells: carry only with bit 43 charges quarter 0 and the adder, 1 + 4 = 5, and
// not the 2 of quarter 2.
TEST_F(BnleLcellEstimates, PelderCombinationalCells)
{
    // Adder cost argument 4; "rpt_fixup_adder_estimate" off.
    const LCELL_CASE cases[] = {
        {"no output used", false, false, false, false, false, false, MUX_MASK, ARITH_MASK, 0},
        {"sum only", false, true, false, false, false, false, 0, ARITH_MASK, 1 + 4 + 2},
        {"carry only, bit 43", false, false, true, false, true, false, 0, ARITH_MASK, 1 + 4},
        {"LUT output split in halves", true, false, false, false, false, true, SPLIT_MASK, 0,
         1 + 1 + 0},
        {"LUT output with the carry", true, false, true, false, false, false, MUX_MASK, 0, 1 + 4},
    };
    uint32_t id = 1;
    for (const LCELL_CASE &c : cases)
    {
        lcell(id, 0, "lcell_comb");
        mask_fact(id, "lut_mask", c.mask);
        mask_fact(id, "lut_mask_of_true", c.mask_of_true);
        outputs(id, c);
        EXPECT_EQ(rpt_estimate_bnle_count_for_pelder_lcell(table, &b.find_atom(id), 4), c.expected)
            << c.what;
        ++id;
    }
}

TEST_F(BnleEstimates, PelderAdderChargeWithFixedUpEstimate)
{
    // This has to come before the first estimate, since the value is kept from then on.
    cfg_set_value("rpt_fixup_adder_estimate", "on");
    // With the variable on, the adder is priced by the functions it computes, not by the argument.
    // Sum and carry are charged separately and added, so both with port 2 in use cost 2 + 3 = 5.
    struct CASE
    {
        bool sum, carry, d_used;
        int expected;
    };
    // xnor2 1, xnor3 2, and-not 1, majority 3; the LUTs are 0.
    const CASE cases[] = {
        {true, false, false, 1}, {true, false, true, 2}, {false, true, false, 1},
        {false, true, true, 3},  {true, true, false, 2}, {true, true, true, 5},
    };
    uint32_t id = 1;
    for (const CASE &c : cases)
    {
        lcell(id, 0, "lcell_comb");
        if (c.sum)
            load(id, 8);
        if (c.carry)
            load(id, 0);
        // Port 2 is the adder's third input. Left undriven, it reduces the sum to a two-input
        // function and the carry to the and-not.
        if (c.d_used)
            drive(id, 2);
        // The argument 9 is larger than any expected count, so a result that still included it
        // would fail.
        EXPECT_EQ(rpt_estimate_bnle_count_for_pelder_lcell(table, &b.find_atom(id), 9), c.expected)
            << c.sum << c.carry << c.d_used;
        ++id;
    }
}

// The same cell is estimated three times and only the variable and the kept value change. With it
// on, the carry costs 1; with it off, the adder argument of 4 applies.
TEST_F(BnleEstimates, PelderFixupVariableIsReadOnce)
{
    // Carry only, port 2 at logical ground.
    lcell(1, 0, "lcell_comb");
    load(1, 0);
    // A logical tie makes the port count as unused although it is also driven below. Otherwise the
    // carry would be a majority function and cost 3 instead of 1.
    b.input(1, 2).set_logical_tie(CDB_ATOM_ITERM::TIE_GND);
    drive(1, 2);
    cfg_set_value("rpt_fixup_adder_estimate", "on");
    EXPECT_EQ(rpt_estimate_bnle_count_for_pelder_lcell(table, &b.find_atom(1), 4), 1);
    cfg_set_value("rpt_fixup_adder_estimate", "off");
    // Still 1 although the variable now says "off", because the value from the first estimate is
    // kept.
    EXPECT_EQ(rpt_estimate_bnle_count_for_pelder_lcell(table, &b.find_atom(1), 4), 1);
    // Dropping the kept value makes the next estimate read the variable again, so "off" takes
    // effect and the argument of 4 is charged.
    rpt_reset_bnle_estimate_cache();
    EXPECT_EQ(rpt_estimate_bnle_count_for_pelder_lcell(table, &b.find_atom(1), 4), 4);
}

TEST_F(BnleEstimates, PelderErrors)
{
    // Type code 2 is neither combinational (0) nor register (1), so the kind string does not help
    // it through.
    lcell(1, 2, "lcell_comb");
    EXPECT_EQ(internal_error_text(
                  [&] { rpt_estimate_bnle_count_for_pelder_lcell(table, &b.find_atom(1), 4); }),
              "rpt_estimate_bnle_count_for_pelder_lcell(..) may only be passed Pelder comb or ff "
              "lcell atoms");
    EXPECT_EQ(
        internal_error_text([&] { rpt_estimate_bnle_count_for_pelder_lcell(table, nullptr, 4); }),
        "rpt_estimate_bnle_count_for_pelder_lcell(..) was passed a null atom pointer");
}

TEST_F(BnleEstimates, PelderDspBlocks)
{
    DEV_BN_INFO &bn_info = b.bn_info();
    // The first cell has another price, 11, so the 17 in the rows can only come from the cell
    // named by the atom's "bn_cell_id".
    bn_info.add_cell(1, 11);
    const int cell = bn_info.add_cell(2, 17);
    struct CASE
    {
        int mode, width;
        int expected;
        bool dynamic;
    };
    // Whether a block is priced depends on mode and width together. Modes 0, 3 and 5 are priced at
    // widths 0 and 2, while mode 1 is priced at width 2 but not at 0, and mode 7 at 2 but not at
    // 1. Mode 8 costs 0 and reports itself as dynamic.
    const CASE cases[] = {
        {0, 2, 17, false},
        {1, 2, 17, false},
        {3, 2, 17, false},
        {5, 2, 17, false},
        {0, 0, 17, false},
        {3, 0, 17, false},
        {5, 0, 17, false},
        {7, 2, 17, false},
        {8, 1, 0, true},
        // Modes the estimate does not price count 0 and do not stop the report.
        {2, 2, 0, false},
        {1, 0, 0, false},
        {7, 1, 0, false},
    };
    uint32_t id = 1;
    for (const CASE &c : cases)
    {
        b.atom(id, 1, {"mac_out"});
        b.fact(id, "mac_mode", c.mode);
        b.fact(id, "mac_base_width", c.width);
        b.fact(id, "bn_cell_id", cell);
        // The flag starts at the opposite of the expected value, so the test fails if the function
        // leaves it untouched. It has to be written as false too, not only as true.
        bool dynamic = !c.dynamic;
        EXPECT_EQ(estimate_bnle_count_for_dsp(&b.find_atom(id), &bn_info, dynamic), c.expected)
            << c.mode << "," << c.width;
        EXPECT_EQ(dynamic, c.dynamic) << c.mode << "," << c.width;
        ++id;
    }
    // The text is searched for, not compared with the whole list, because the other estimates in
    // the loop may have written lines of their own.
    const std::vector<std::string> debug = msg_get_debug_texts();
    EXPECT_NE(std::find(debug.begin(), debug.end(),
                        "Unexpected MAC type: mode 2, width 2; counted as 0 BNLEs"),
              debug.end());
    bool dynamic = true;
    EXPECT_EQ(internal_error_text([&] { estimate_bnle_count_for_dsp(nullptr, &bn_info, dynamic); }),
              "estimate_bnle_count_for_dsp(..) was passed a null atom pointer");
}

// A chain is found by walking back from the output block to the multipliers that feed it. A
// multiplier belongs to a chain when its scan input, port 12, comes from another multiplier, or
// when it drives the scan input of another one.
TEST_F(BnleEstimates, ScanChainsBehindTheOutputBlock)
{
    // Output block 10 takes multiplier 11 at port 13 and multiplier 21 at port 14.
    b.atom(10, 1, {"mac_out"});
    b.atom(11, 1, {"mac_mult"});
    b.atom(21, 1, {"mac_mult"});
    b.connect(11, 1, 0, 10, 13, 0);
    b.connect(21, 1, 0, 10, 14, 0);
    EXPECT_FALSE(mac_out_uses_scan_chain(&b.find_atom(10)));
    // A plain atom feeding the scan input is no chain.
    b.connect(DRIVER, 1, 0, 21, 12, 0);
    EXPECT_FALSE(mac_out_uses_scan_chain(&b.find_atom(10)));
    // Multiplier 21 drives another multiplier's scan input.
    b.atom(22, 1, {"mac_mult"});
    // The scan input of 21 still comes from the plain atom, so the answer can only turn true
    // through this output.
    b.connect(21, 2, 0, 22, 12, 0);
    EXPECT_TRUE(mac_out_uses_scan_chain(&b.find_atom(10)));

    // Scan input driven by a multiplier, behind port 15.
    b.atom(30, 1, {"mac_out"});
    b.atom(31, 1, {"mac_mult"});
    b.atom(32, 1, {"mac_mult"});
    b.connect(31, 1, 0, 30, 15, 0);
    b.connect(32, 1, 0, 31, 12, 0);
    EXPECT_TRUE(mac_out_uses_scan_chain(&b.find_atom(30)));
    EXPECT_EQ(internal_error_text([&] { mac_out_uses_scan_chain(nullptr); }), "mac_out != 0");
}

// ---- record members: LUTRAMs and DSP output blocks --------------------------

class BnleRecordEstimates : public BnleEstimates
{
  protected:
    // A record without Brennic parts, given the Brennic basic information by hand.
    std::unique_ptr<RPT_BNX_DRG_INFO> make_record()
    {
        // The second argument is null, so the basic information is set by hand. The record points
        // at fixture members, which is why a test can still fill the tables after creating it, and
        // why the record must not outlive the fixture.
        auto record = std::make_unique<RPT_BNX_DRG_INFO>(&b.device(), nullptr, &m_device_info);
        record->m_bn_basic_info = &m_bn_basic_info;
        return record;
    }
    // Attribute 128 holds the address width. Among the flag numbers in bit vector 0, 1 marks a
    // read-only memory and 2 one with initial contents.
    void lutram(uint32_t id, int address_width, std::vector<int64_t> flags)
    {
        b.atom(id, 1, {"lutram"});
        b.attribute(id, HOST_ATTR_UINT, 128, address_width);
        b.attribute_numbers(id, HOST_ATTR_BIT_VECTOR, 0, flags);
    }
    RPT_DEVICE_INFO m_device_info;
    DEV_BASIC_INFO m_bn_basic_info;
};

TEST_F(BnleRecordEstimates, LutramByDepthCode)
{
    // Address width 6 uses code 1, width 5 code 2, and widths 4 and 2 code 3. With columns counted
    // from 0, the count is (column 4 * data width + column 3) * column 2. For width 5 with 8 data
    // bits that is (3 * 8 + 1) * 2 = 50, and a missing column 4 counts as 0.
    m_bn_basic_info.set_2d_int_data(11, {{1, 0, 1, 2, 1}, {2, 0, 2, 1, 3}, {3, 0, 3, 1}});
    m_bn_basic_info.set_2d_int_data(12, {{2, 0, 5, 0, 1}});
    struct CASE
    {
        int address_width;
        std::vector<int64_t> flags;
        int expected;
    };
    const CASE cases[] = {
        {6, {}, (1 * 8 + 2) * 1},
        {5, {}, (3 * 8 + 1) * 2},
        {5, {1}, (1 * 8 + 0) * 5}, // read-only: the ROM table
        {4, {}, (0 + 1) * 3},      // the row has no column 4
        {2, {}, (0 + 1) * 3},
        {6, {1}, 0}, // no ROM row for the code
        {7, {}, 0},  // deeper than the tables go
    };
    std::unique_ptr<RPT_BNX_DRG_INFO> record = make_record();
    uint32_t id = 1;
    for (const CASE &c : cases)
    {
        lutram(id, c.address_width, c.flags);
        EXPECT_EQ(record->estimate_bnle_count_for_lutram(&b.find_atom(id), 8, &b.device()),
                  c.expected)
            << c.address_width;
        ++id;
    }
    // None of the rows carries flag 2, so pricing alone must not set this.
    EXPECT_FALSE(record->m_has_initialized_lutram);
}

TEST_F(BnleRecordEstimates, LutramDebugLines)
{
    m_bn_basic_info.set_2d_int_data(11, {{2, 0, 2, 1, 3}});
    std::unique_ptr<RPT_BNX_DRG_INFO> record = make_record();
    lutram(1, 5, {});
    lutram(2, 7, {});
    // The comparison below is with the complete list, so lines written during setup have to go
    // first.
    msg_clear_debug_records();
    EXPECT_EQ(record->estimate_bnle_count_for_lutram(&b.find_atom(1), 8, &b.device()), 50);
    EXPECT_EQ(record->estimate_bnle_count_for_lutram(&b.find_atom(2), 3, &b.device()), 0);
    // The second LUTRAM is deeper than the tables go. It still logs both widths but no estimate
    // line, so a count of 0 for this reason shows up as a missing third line.
    EXPECT_EQ(msg_get_debug_texts(),
              (std::vector<std::string>{"LUTRAM Address Width: 5", "LUTRAM Data Width: 8",
                                        "BNLE Estimation for Lutram Atom: 50",
                                        "LUTRAM Address Width: 7", "LUTRAM Data Width: 3"}));
}

// One record is used throughout, because the flag belongs to the record and not to a single
// LUTRAM. No tables are set, so the counts do not matter here.
TEST_F(BnleRecordEstimates, InitializedLutramFlagStays)
{
    std::unique_ptr<RPT_BNX_DRG_INFO> record = make_record();
    // Initial contents with port 8 at ground: not counted.
    lutram(1, 5, {2});
    drive(1, 7);
    // The only difference from atom 3, apart from the address width, is this tie: with port 8 at
    // ground the initial contents do not count.
    b.input(1, 8).set_tie(CDB_ATOM_ITERM::TIE_GND);
    record->estimate_bnle_count_for_lutram(&b.find_atom(1), 4, &b.device());
    EXPECT_FALSE(record->m_has_initialized_lutram);
    // A read-only memory with contents: not counted.
    lutram(2, 5, {1, 2});
    drive(2, 7);
    record->estimate_bnle_count_for_lutram(&b.find_atom(2), 4, &b.device());
    EXPECT_FALSE(record->m_has_initialized_lutram);
    // Address width 7 costs 0 but still marks the flag.
    lutram(3, 7, {2});
    drive(3, 7);
    EXPECT_EQ(record->estimate_bnle_count_for_lutram(&b.find_atom(3), 4, &b.device()), 0);
    EXPECT_TRUE(record->m_has_initialized_lutram);
    // A later LUTRAM without contents leaves it set.
    lutram(4, 5, {});
    // The flag is only ever raised, so it tells whether the record has met such a LUTRAM at some
    // point, regardless of the order of the atoms.
    record->estimate_bnle_count_for_lutram(&b.find_atom(4), 4, &b.device());
    EXPECT_TRUE(record->m_has_initialized_lutram);
}

TEST_F(BnleRecordEstimates, LutramErrors)
{
    std::unique_ptr<RPT_BNX_DRG_INFO> record = make_record();
    b.atom(1, 1, {"lcell_comb"});
    lutram(2, 5, {});
    EXPECT_EQ(internal_error_text(
                  [&] { record->estimate_bnle_count_for_lutram(&b.find_atom(2), 4, nullptr); }),
              "dev != 0");
    EXPECT_EQ(internal_error_text(
                  [&] { record->estimate_bnle_count_for_lutram(nullptr, 4, &b.device()); }),
              "bnram_atom != 0");
    EXPECT_EQ(internal_error_text(
                  [&] { record->estimate_bnle_count_for_lutram(&b.find_atom(1), 4, &b.device()); }),
              "bnram_atom->is_lutram()");
    // Cleared last, so that the three checks before it run on a complete record and fail for their
    // own reason.
    record->m_bn_basic_info = nullptr;
    EXPECT_EQ(internal_error_text(
                  [&] { record->estimate_bnle_count_for_lutram(&b.find_atom(2), 4, &b.device()); }),
              "m_bn_basic_info != 0");
}

// The bits, the width, rounding and the scan chain choose a mode code, which is looked up in table
// 31 of element 282. The count is the cost in column 1 times the units, taken from column 2 with
// rounding and column 3 without.
TEST_F(BnleRecordEstimates, DspOutputBlocksByMode)
{
    // Mode code k costs k + 1 per unit; rounding doubles the units.
    DEV_ELEMENT_DESC *dsp = m_bn_basic_info.add_element(282);
    std::vector<std::vector<int>> rows;
    // Code 6 is left out and code 9 shortened on purpose, to reach the two ways of finding no
    // price. Code 9 still has its rounding column, so it gives 0 plain but 10 * 2 = 20 with
    // rounding.
    for (int code = 0; code <= 16; ++code)
        if (code == 9)
            rows.push_back({9, 10, 2}); // too short for the count without rounding
        else if (code != 6)
            rows.push_back({code, code + 1, 2, 1});
    dsp->set_2d_int_data(31, rows);
    struct CASE
    {
        const char *what;
        std::vector<int> bits; // set bits
        int width;
        bool rounding, scan;
        int expected;
        double weight;
    };
    // Because code k costs k + 1, the expected count reveals the code chosen. Bit 36 with a scan
    // chain and rounding gives 28 = 14 * 2, hence code 13; bit 30 at width 2 gives code 2, or code
    // 15 with a scan chain. A matched mode adds its weight even when the table has no price for
    // it, as with bit 34.
    const CASE cases[] = {
        {"bit 30 width 0", {30}, 0, true, true, 1, 0.5},
        {"bit 30 width 1", {30}, 1, false, false, 2, 0.67},
        {"bit 30 width 2", {30}, 2, false, false, 3, 1.0},
        {"bit 30 width 2 rounding", {30}, 2, true, false, 6, 1.0},
        {"bit 30 width 2 scan chain", {30}, 2, false, true, 16, 1.0},
        {"bit 30 width 3 matches nothing", {30}, 3, false, false, 0, 0.0},
        {"bit 37, rounding not read", {37}, 0, true, false, 4, 4.0},
        {"bit 40", {40}, 0, false, false, 5, 4.0},
        {"bit 33 rounding", {33}, 0, true, false, 12, 2.0},
        {"bit 34: no table row", {34}, 0, false, false, 0, 2.0},
        {"bit 35 scan chain", {35}, 0, false, true, 12, 4.0},
        {"bit 31", {31}, 0, false, false, 9, 4.0},
        {"bit 36 scan chain rounding", {36}, 0, true, true, 28, 4.0},
        {"bit 32", {32}, 0, false, false, 11, 4.0},
        {"bit 36, short row", {36}, 0, false, false, 0, 4.0},
        {"bit 36 rounding, short row", {36}, 0, true, false, 20, 4.0},
        {"bit 39", {39}, 0, true, false, 17, 4.0},
        {"first row wins", {37, 33}, 0, false, false, 4, 4.0},
    };
    uint32_t id = 100;
    for (const CASE &c : cases)
    {
        // The weight is kept in the record from one estimate to the next, so each row needs a new
        // record to show its own.
        std::unique_ptr<RPT_BNX_DRG_INFO> record = make_record();
        b.atom(id, 1, {"mac_out"});
        for (int bit : c.bits)
            b.bit(id, bit, true);
        b.fact(id, "mac_base_width", c.width);
        b.fact(id, "mac_rounding_used", c.rounding ? 1 : 0);
        // Two multipliers are needed: the first feeds the output block, and the second drives the
        // first one's scan input, which makes it a chain.
        if (c.scan)
        {
            b.atom(id + 1, 1, {"mac_mult"});
            b.atom(id + 2, 1, {"mac_mult"});
            b.connect(id + 1, 1, 0, id, 12, 0);
            b.connect(id + 2, 1, 0, id + 1, 12, 0);
        }
        EXPECT_EQ(record->estimate_bnle_count_for_mac_out(&b.find_atom(id), &b.device()),
                  c.expected)
            << c.what;
        EXPECT_DOUBLE_EQ(record->m_normalized_dsp_elements, c.weight) << c.what;
        EXPECT_FALSE(record->m_has_dynamic_mode_dsp) << c.what;
        // Steps of 10 leave room for the two multiplier ids that follow the output block.
        id += 10;
    }
}

TEST_F(BnleRecordEstimates, DspOutputBlocksWithoutPrice)
{
    std::unique_ptr<RPT_BNX_DRG_INFO> record = make_record();
    // Saturation reads like rounding; no element 282: 0 and no weight.
    b.atom(1, 1, {"mac_out"});
    b.bit(1, 33, true);
    // Saturation alone selects the rounding column, so the estimate below is 3 * 2 = 6 and not 3 *
    // 1.
    b.fact(1, "mac_saturation_used", 1);
    EXPECT_EQ(record->estimate_bnle_count_for_mac_out(&b.find_atom(1), &b.device()), 0);
    EXPECT_DOUBLE_EQ(record->m_normalized_dsp_elements, 0.0);

    m_bn_basic_info.add_element(282)->set_2d_int_data(31, {{5, 3, 2, 1}});
    EXPECT_EQ(record->estimate_bnle_count_for_mac_out(&b.find_atom(1), &b.device()), 6);
    // Bits 39 and 40 count only when legal; set but not legal is no match.
    b.atom(2, 1, {"mac_out"});
    b.bit(2, 38, false);
    // Bit 38 yields no count and no weight but marks the record as holding a dynamic-mode block.
    // The total therefore stays at the 2.0 that atom 1 added once its element existed.
    EXPECT_EQ(record->estimate_bnle_count_for_mac_out(&b.find_atom(2), &b.device()), 0);
    EXPECT_TRUE(record->m_has_dynamic_mode_dsp);
    EXPECT_DOUBLE_EQ(record->m_normalized_dsp_elements, 2.0);

    b.atom(3, 1, {"lcell_comb"});
    EXPECT_EQ(internal_error_text(
                  [&] { record->estimate_bnle_count_for_mac_out(&b.find_atom(3), &b.device()); }),
              "mac_out->is_mac_out()");
    EXPECT_EQ(internal_error_text(
                  [&] { record->estimate_bnle_count_for_mac_out(&b.find_atom(1), nullptr); }),
              "dev != 0");
    EXPECT_EQ(
        internal_error_text([&] { record->estimate_bnle_count_for_mac_out(nullptr, &b.device()); }),
        "mac_out != 0");
    // Taken away only at the end, because the priced estimates above need it.
    record->m_bn_basic_info = nullptr;
    EXPECT_EQ(internal_error_text(
                  [&] { record->estimate_bnle_count_for_mac_out(&b.find_atom(1), &b.device()); }),
              "m_bn_basic_info != 0");
}
