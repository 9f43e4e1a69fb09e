// The design usage of the Brennic guide: one count of a placed design with
// every kind of atom the guide counts, the stored combinational total, the
// memory-LAB grouping of LUTRAMs and its switch, the adder cost decision,
// the logic margin, design data the guide has no kind for, and the internal
// errors.
#include "migration/rpt_bnx_drg_info.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_device_info.h"
#include "collector/rpt_module_statics.h"
#include "host/cdb.h"
#include "host/cfg.h"
#include "host/cga.h"
#include "host/cut_pll.h"
#include "host/cut_ram_util.h"
#include "host/design_builder.h"
#include "host/msg.h"
#include "tests/migration/drg_test_support.h"
#include "tests/support/internal_error.h"
#include "tools/design_loader.h"

namespace
{
constexpr DEV_FAMILY_ENUM KOLVAR = 7;
constexpr DEV_FAMILY_ENUM BRENNIC = 32;
constexpr int KOLVAR_COMB = 242;
constexpr int ATOM_TYPE = 900; // atom types mean nothing to the count
constexpr int LUTRAM_WIDTH_OFFSET = 5;
constexpr int LUTRAM_PER_WIDTH = 10;

// A placed Kolvar design (part 1) whose one Brennic part (30) prices
// registers by table 14 (no used input 4 BNLEs, one 5) and LUTRAMs by table
// 11 (depth code 3: (10 x data width + 5) x 1).
void build_design(DESIGN_BUILDER &design)
{
    design.family(KOLVAR, "Kolvar", true);
    design.family(BRENNIC, "Brennic", true);
    HOST_PART &part = design.part(1, "KV1F484", KOLVAR);
    part.migration_targets = {30};
    design.part(30, "BN30F484", BRENNIC).pin_count = 484;
    DEV_BASIC_INFO *bn_basic = design.part_device(30).edit_basic_info();
    bn_basic->set_2d_int_data(14, {{0, 4}, {1, 5}});
    bn_basic->set_2d_int_data(11, {{3, 0, 1, LUTRAM_WIDTH_OFFSET, LUTRAM_PER_WIDTH}});
    design.device_part(1);
    design.device_family(KOLVAR);
    design.die_info(true);
    design.utility_count("cut_ram_util.family.7", 1);
}

CDB_ATOM_NODE &add_atom(DESIGN_BUILDER &design, uint32_t id, const char *kind)
{
    return design.atom(id, ATOM_TYPE, {kind});
}

// A Kolvar combinational cell whose only used output is its sum output
// (port 8), driving input 1 of a sink atom: with the zero mask its count is
// the adder cost alone (bit 43: the second sub-mask is not charged).
void add_adder_cell(DESIGN_BUILDER &design, uint32_t id, uint32_t sink,
                    const char *instance_name = nullptr)
{
    add_atom(design, id, "lcell_comb").set_lcell_mode(KOLVAR_COMB);
    design.bit(id, 43);
    if (sink != 0)
    {
        design.atom(sink, ATOM_TYPE);
        design.connect(id, 8, 0, sink, 1, 0);
    }
    if (instance_name != nullptr)
        design.output(id, 8).set_instance_name(HDB_NAME_MGR::intern(instance_name));
}

struct KOLVAR_DEVICE_INFO : RPT_DEVICE_INFO
{
    KOLVAR_DEVICE_INFO() { init(KOLVAR, KOLVAR); }
};

// A record of the design with its usage counted.
struct COUNTED
{
    explicit COUNTED(DESIGN_BUILDER &design)
        : record(&design.device(), &design.facade(), &device_info)
    {
        record.count_design_resources(&design.netlist(), KOLVAR, &design.device());
    }
    KOLVAR_DEVICE_INFO device_info;
    RPT_BNX_DRG_INFO record;
};

std::vector<int> used_counts(const RPT_BNX_DRG_INFO &record)
{
    std::vector<int> counts;
    for (int kind = 0; kind <= 37; ++kind)
        counts.push_back(record.get_used_count(kind));
    return counts;
}

class BnxUsage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rpt_reset_bnx_drg_state();
        rpt_reload_module_switches(); // the grouping switch off
    }
    void TearDown() override
    {
        rpt_reset_bnx_drg_state();
        cfg_clear_all();
        rpt_reload_module_switches();
    }
};
} // namespace

TEST_F(BnxUsage, CountsEveryKindOfAPlacedDesign)
{
    DESIGN_BUILDER design;
    build_design(design);
    design.utility_count("ale_count", 120);
    design.utility_count("memory_lab_count", 3);
    design.utility_count("dsp_mac_elements_used", 6);

    // Logic: one adder cell (3 BNLEs by default) driving a register's port 8
    // (5 BNLEs), a register with no used input (4).
    add_adder_cell(design, 1, 0);
    add_atom(design, 2, "lcell_ff");
    design.connect(1, 8, 0, 2, 8, 0);
    add_atom(design, 3, "ff");
    // Three LUTRAMs of memory LAB 7 (one estimate with 3), one unplaced (1).
    for (uint32_t id : {4u, 5u, 6u})
    {
        add_atom(design, id, "lutram");
        design.place(id, 100 + id);
        design.die_int(100 + id, 5, 7);
    }
    add_atom(design, 7, "lutram");
    // RAM blocks: two of one physical block (type 2, initialized), one of
    // type 1 whose content is the device's own, one of type 0.
    for (uint32_t id : {8u, 9u})
    {
        add_atom(design, id, "ram").set_location_element(25);
        design.fact(id, "ram_uid_location", 500);
        design.ram(id).target_block_type = 2;
        design.ram(id).ports[CDB_RAM_PORT_A].flags.set(CDB_RAM_FLAG_INIT_CONTENT);
    }
    add_atom(design, 10, "ram");
    design.ram(10).target_block_type = 1;
    design.ram(10).ports[CDB_RAM_PORT_B].flags.set(CDB_RAM_FLAG_INIT_CONTENT);
    design.fact(10, "ram_intrinsic_rom", 1);
    add_atom(design, 11, "ram").set_location_element(3);
    design.place(11, 200);
    // PLLs: enhanced, fast.
    add_atom(design, 12, "pll");
    design.pll(12).numbers[CUT_PLL_NUMBER_pll_type] = 0;
    add_atom(design, 13, "pll");
    design.pll(13).numbers[CUT_PLL_NUMBER_pll_type] = 1;
    add_atom(design, 14, "dll");
    add_atom(design, 15, "lvds_rx");
    add_atom(design, 16, "lvds_tx");
    // Pins: a DQS pin that is also DQ counts only as DQS; a DQ pin; a
    // differential input; a differential bidirectional PCI pin; a DQ pin of
    // a differential standard is not differential.
    const struct
    {
        uint32_t id;
        std::vector<const char *> kinds;
        bool dqs, b102, b17, b18;
    } pins[] = {
        {17, {"pin", "input"}, true, true, true, false},
        {18, {"pin", "output"}, false, true, false, false},
        {19, {"pin", "input"}, false, false, true, false},
        {20, {"pin", "input", "output", "pci_io_enabled"}, false, false, false, true},
        {21, {"pin", "output"}, false, true, true, false},
    };
    for (const auto &pin : pins)
    {
        design.atom(pin.id, ATOM_TYPE);
        for (const char *kind : pin.kinds)
            design.kind(pin.id, kind);
        if (pin.dqs)
            design.fact(pin.id, "dqs", 1);
        const std::pair<int, bool> flags[] = {{102, pin.b102}, {17, pin.b17}, {18, pin.b18}};
        for (const auto &flag : flags)
            if (flag.second)
                design.attribute(pin.id, HOST_ATTR_BOOL, flag.first, 1);
    }
    const char *blocks[] = {"crc_block",       "asmi_block",      "remote_update_block",
                            "jtag_block",      "hssi_pcie_hip",   "hssi_tx_pma",
                            "hssi_rx_pcs",     "hssi_rx_pma",     "hssi_tx_pcs"};
    uint32_t id = 30;
    for (const char *kind : blocks)
        add_atom(design, id++, kind);
    // Transceiver PLLs: CMU, LC, and one of another type.
    for (const auto &pll : std::vector<std::pair<uint32_t, int>>{{40, 9}, {41, 10}, {42, 3}})
    {
        add_atom(design, pll.first, "hssi_pll");
        design.attribute(pll.first, HOST_ATTR_ENUM, CGA_ENUM_PLL_TYPE, pll.second);
    }
    // Elements of the atom counter.
    const std::pair<uint32_t, DEV_ELEMENT_ENUM> elements[] = {
        {50, 548}, {51, 548}, {52, 694}, {53, 693}, {54, 692}, {55, 691}, {56, 691}};
    for (const auto &element : elements)
        design.atom(element.first, ATOM_TYPE).set_element_type(element.second);
    design.netlist().add_empty_entry();

    COUNTED counted(design);
    const RPT_BNX_DRG_INFO &record = counted.record;
    EXPECT_EQ(record.m_logic_cells, 120);
    EXPECT_EQ(record.m_memory_labs, 3);
    EXPECT_EQ(record.m_dsp_mac_elements, 6);
    EXPECT_EQ(record.m_comb_bnle, 3);
    EXPECT_EQ(record.m_ff_bnle, 9);
    EXPECT_EQ(record.m_lutram_bnle,
              (3 * LUTRAM_PER_WIDTH + LUTRAM_WIDTH_OFFSET) + (LUTRAM_PER_WIDTH + LUTRAM_WIDTH_OFFSET));
    EXPECT_EQ(record.m_dsp_bnle, 0);
    EXPECT_EQ(record.m_m144k_initialized, 1);
    EXPECT_EQ(record.m_m9k_initialized, 0);

    // Kind 0 is (3 + 9 + 50) x 1.1 rounded up; kind 8 the blocks of types 0 and 1.
    const std::vector<int> expected = {
        69, // 0 logic
        5,  // 1 user pins
        2,  // 2 differential inputs
        1,  // 3 differential outputs
        1,  // 4 PCI pins
        2,  // 5 DQ pins
        1,  // 6 DQS pins
        1,  // 7 type 2 RAM blocks
        2,  // 8 type 0 and 1 RAM blocks
        1,  // 9 enhanced PLLs
        1,  // 10 fast PLLs
        1,  // 11 DLLs
        1,  // 12 LVDS receivers
        1,  // 13 LVDS transmitters
        1,  // 14 CRC
        1,  // 15 ASMI
        1,  // 16 remote update
        1,  // 17 JTAG
        -1, -1, -1,
        2,  // 21 OCT
        0, 0, 0, // 22 to 24 clocks
        -1, -1, -1, -1,
        4,  // 29 transceiver PMA and PCS atoms
        1, 1, 1, 2, // 30 to 33 by element
        1,  // 34 hard IP
        1,  // 35 LC PLLs
        1,  // 36 CMU PLLs
        -1, // 37
    };
    EXPECT_EQ(used_counts(record), expected);
    EXPECT_EQ(design.netlist().get_int_attribute(RPT_BNX_COMB_BNLE_ATTRIBUTE, -1), 3);
    for (const char *line :
         {"****************", "Starting BNX DRG", "******BNLE Count from COMB: 3",
          "******BNLE Count from FF: 9", "******BNLE Count from DSP: 0",
          "Setting estimated BNLE Comb Count to 3", "LUTRAM Data Width: 3"})
        EXPECT_TRUE(has_debug_line(line)) << line;
    // The statistics lines are off by default.
    EXPECT_FALSE(has_debug_line("Number of HSSI Adders = 1"));
}

TEST_F(BnxUsage, LutStatisticsLinesWhenSwitchedOn)
{
    DESIGN_BUILDER design;
    build_design(design);
    design.cfg("rpt_show_debug_lantry_lcell_stats", "on");
    add_adder_cell(design, 1, 2);
    design.fact(1, "arithmetic_mode_lcell", 1);
    add_adder_cell(design, 3, 4);
    design.fact(3, "num_lut_inputs", 6);
    add_adder_cell(design, 5, 6);
    design.fact(5, "num_lut_inputs", 6);
    add_adder_cell(design, 7, 8);
    design.fact(7, "wire_lut", 1);
    COUNTED counted(design);
    for (const char *line : {"Number of 0-input functions = 0", "Number of 6-input functions = 2",
                             "Number of 7-input functions = 0", "Number of HSSI Adders = 1"})
        EXPECT_TRUE(has_debug_line(line)) << line;

    DESIGN_BUILDER bad;
    build_design(bad);
    add_adder_cell(bad, 1, 2);
    bad.fact(1, "num_lut_inputs", 8);
    EXPECT_EQ(internal_error_text([&] { COUNTED again(bad); }), "k>=0 && k<=max_lut_inputs");
}

TEST_F(BnxUsage, AStoredCombinationalTotalIsUsedAndKept)
{
    DESIGN_BUILDER design;
    build_design(design);
    add_adder_cell(design, 1, 2);
    design.netlist().set_int_attribute(RPT_BNX_COMB_BNLE_ATTRIBUTE, 5000);
    COUNTED counted(design);
    EXPECT_EQ(counted.record.m_comb_bnle, 5000);
    EXPECT_EQ(design.netlist().get_int_attribute(RPT_BNX_COMB_BNLE_ATTRIBUTE, -1), 5000);
    EXPECT_EQ(counted.record.get_used_count(0), 5500);
}

TEST_F(BnxUsage, TheStoredTotalOfALoadedDesign)
{
    DESIGN_BUILDER design;
    load_design_text(R"({"format": "panelworks-design/1",
                         "chip": {"netlist_int_attributes": {"31": 5000, "7": -2}}})",
                     "t.json", design);
    EXPECT_EQ(design.netlist().get_int_attribute(RPT_BNX_COMB_BNLE_ATTRIBUTE, -1), 5000);
    EXPECT_EQ(design.netlist().get_int_attribute(7, 0), -2);
}

TEST_F(BnxUsage, ALaterRunOnTheSameNetlistReadsTheTotalBack)
{
    DESIGN_BUILDER design;
    build_design(design);
    add_adder_cell(design, 1, 2);
    {
        COUNTED first(design);
        EXPECT_EQ(first.record.m_comb_bnle, 3);
    }
    // A cell added afterwards is not estimated: the total is the stored one.
    add_adder_cell(design, 3, 4);
    COUNTED second(design);
    EXPECT_EQ(second.record.m_comb_bnle, 3);
}

TEST_F(BnxUsage, TheFirstNamedCellDecidesTheAdderCost)
{
    const struct
    {
        const char *name;
        int option; // -1: none
        int facade_setting; // -1: none
        int expected;
    } cases[] = {
        {"no setting", -1, -1, 3},
        {"on", 2, 34, 3},
        {"off", 3, -1, 2},
        {"auto, the compiler's setting off", 33, 34, 2},
        {"auto, another compiler setting", 33, 35, 3},
        {"no option, the compiler's setting off", -1, 34, 2},
        // A value the setting does not define is taken as no option.
        {"undefined value", 7, -1, 3},
        {"undefined value, the compiler's setting off", 7, 34, 2},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        DESIGN_BUILDER design;
        build_design(design);
        add_adder_cell(design, 1, 2, "top|add0");
        if (c.option >= 0)
            design.enum_assignment("top|add0", 479, c.option);
        if (c.facade_setting >= 0)
            design.hsadder("top|add0", c.facade_setting);
        COUNTED counted(design);
        EXPECT_EQ(counted.record.m_comb_bnle, c.expected);
    }

    // Cells before the first one with a name cost 3; the named one decides for
    // itself and every later cell, whatever their own setting.
    DESIGN_BUILDER design;
    build_design(design);
    add_adder_cell(design, 1, 2);
    add_adder_cell(design, 3, 4, "top|off");
    design.enum_assignment("top|off", 479, 3);
    add_adder_cell(design, 5, 6, "top|on");
    design.enum_assignment("top|on", 479, 2);
    COUNTED counted(design);
    EXPECT_EQ(counted.record.m_comb_bnle, 3 + 2 + 2);
}

TEST_F(BnxUsage, LutramsOfOneMemoryLabAreEstimatedTogether)
{
    const int one = LUTRAM_PER_WIDTH + LUTRAM_WIDTH_OFFSET;
    const int three = 3 * LUTRAM_PER_WIDTH + LUTRAM_WIDTH_OFFSET;
    const int two = 2 * LUTRAM_PER_WIDTH + LUTRAM_WIDTH_OFFSET;
    const struct
    {
        const char *name;
        bool switch_on;
        int expected;
    } cases[] = {
        // LAB 7 holds three, LAB 8 two; one LUTRAM is unplaced and one sits
        // at a location without a memory LAB.
        {"grouped", false, three + two + one + one},
        {"every LUTRAM alone", true, 7 * one},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        DESIGN_BUILDER design;
        build_design(design);
        if (c.switch_on)
            design.cfg("rpt_dont_use_new_mlab_estimate", "on");
        rpt_reload_module_switches();
        const std::pair<uint32_t, int> placed[] = {{1, 7}, {2, 8}, {3, 7}, {4, 8}, {5, 7}};
        for (const auto &entry : placed)
        {
            add_atom(design, entry.first, "lutram");
            design.place(entry.first, 100 + entry.first);
            design.die_int(100 + entry.first, 5, entry.second);
        }
        add_atom(design, 6, "lutram");
        add_atom(design, 9, "lutram");
        design.place(9, 300);
        COUNTED counted(design);
        EXPECT_EQ(counted.record.m_lutram_bnle, c.expected);
    }
}

TEST_F(BnxUsage, TheGroupingSwitchIsReadOnce)
{
    DESIGN_BUILDER design;
    build_design(design);
    s_dont_use_new_mlab_estimate = -1; // as at load: not read yet
    for (uint32_t id : {1u, 2u})
    {
        add_atom(design, id, "lutram");
        design.place(id, 100 + id);
        design.die_int(100 + id, 5, 7);
    }
    {
        COUNTED first(design); // reads the switch: off
        EXPECT_EQ(first.record.m_lutram_bnle, 2 * LUTRAM_PER_WIDTH + LUTRAM_WIDTH_OFFSET);
    }
    design.cfg("rpt_dont_use_new_mlab_estimate", "on");
    COUNTED second(design);
    EXPECT_EQ(second.record.m_lutram_bnle, 2 * LUTRAM_PER_WIDTH + LUTRAM_WIDTH_OFFSET);
}

TEST_F(BnxUsage, BlocksOfAKindTheGuideLacksAreSkipped)
{
    // A RAM left to the fitter's block choice and a PLL of another type are
    // design data: they are not counted, the count goes on, and a debug line
    // names them.
    DESIGN_BUILDER design;
    build_design(design);
    add_atom(design, 1, "ram");
    design.ram(1).target_block_type = CDB_RAM_BLOCK_TYPE_AUTO;
    add_atom(design, 2, "ram");
    design.ram(2).target_block_type = 2;
    add_atom(design, 3, "pll");
    design.pll(3).numbers[CUT_PLL_NUMBER_pll_type] = 4;
    add_atom(design, 4, "pll");
    design.pll(4).numbers[CUT_PLL_NUMBER_pll_type] = 0;
    COUNTED counted(design);
    EXPECT_EQ(counted.record.get_used_count(7), 1);
    EXPECT_EQ(counted.record.get_used_count(8), 0);
    EXPECT_EQ(counted.record.get_used_count(9), 1);
    EXPECT_EQ(counted.record.get_used_count(10), 0);
    EXPECT_TRUE(has_debug_line("RAM atom 1 of block type 3 is not counted"));
    EXPECT_TRUE(has_debug_line("PLL atom 3 of PLL type 4 is not counted"));
}

TEST_F(BnxUsage, GlobalClocksOfEveryAtomButFeedbackBuffersAndRouterWires)
{
    // Each clock buffer drives a global network of kind 4 once; the one on a
    // PLL's feedback path and the router's wire are not counted.
    DESIGN_BUILDER design;
    build_design(design);
    design.clock_region_info();
    const std::pair<uint32_t, const char *> drivers[] = {
        {1, nullptr}, {3, "pll_clock_feedback_clkbuf"}, {5, "router_created_wire"}, {7, nullptr}};
    for (const auto &driver : drivers)
    {
        add_atom(design, driver.first, "clkbuf");
        if (driver.second != nullptr)
            design.fact(driver.first, driver.second, 1);
        design.atom(driver.first + 1, ATOM_TYPE);
        design.connect(driver.first, 0, 0, driver.first + 1, 2, 0);
        design.input(driver.first + 1, 2).set_global(4);
    }
    COUNTED counted(design);
    EXPECT_EQ(counted.record.get_used_count(22), 2);
}

TEST_F(BnxUsage, LogicIsTheBnleSumWithATenthMoreRoundedUp)
{
    DESIGN_BUILDER design;
    build_design(design);
    KOLVAR_DEVICE_INFO device_info;
    RPT_BNX_DRG_INFO record(&design.device(), &design.facade(), &device_info);
    const struct
    {
        int comb, ff, dsp, lutram, expected;
    } cases[] = {
        {100, 50, 30, 20, 221}, // 200 x 1.1 lies just above 220
        {10, 0, 0, 0, 11},      {20, 0, 0, 0, 22},   {1000, 0, 0, 0, 1100},
        {0, 50, 0, 0, 56},      {0, 0, 100, 0, 111}, {0, 0, 0, 0, 0},
        // A stored total at the top of the range is held there.
        {2147483647, 0, 0, 0, 2147483647},
    };
    for (const auto &c : cases)
    {
        record.m_comb_bnle = c.comb;
        record.m_ff_bnle = c.ff;
        record.m_dsp_bnle = c.dsp;
        record.m_lutram_bnle = c.lutram;
        EXPECT_EQ(record.get_used_count(0), c.expected)
            << c.comb << " " << c.ff << " " << c.dsp << " " << c.lutram;
    }
}

TEST_F(BnxUsage, DspCostTableDump)
{
    DESIGN_BUILDER design;
    build_design(design);
    design.part_device(30).edit_basic_info()->add_element(282)->set_2d_int_data(
        31, {{2, 5, 6, 7}, {3, 1}});
    KOLVAR_DEVICE_INFO device_info;
    RPT_BNX_DRG_INFO record(&design.device(), &design.facade(), &device_info);
    msg_clear_debug_records();
    record.dump_dsp_cost_table();
    // A short row shows 0 for the columns it lacks.
    EXPECT_EQ(msg_get_debug_texts(),
              (std::vector<std::string>{
                  "DSP ENUM: 2...row number 5, column number_with_round_or_saturation 6, "
                  "column_number_without_round_and_saturation 7",
                  "DSP ENUM: 3...row number 1, column number_with_round_or_saturation 0, "
                  "column_number_without_round_and_saturation 0"}));

    record.m_bn_basic_info = nullptr;
    EXPECT_EQ(internal_error_text([&] { record.dump_dsp_cost_table(); }), "m_bn_basic_info != 0");
}

TEST_F(BnxUsage, InternalErrors)
{
    DESIGN_BUILDER design;
    build_design(design);
    KOLVAR_DEVICE_INFO device_info;
    auto count = [&](CDB_ATOM_NETLIST *netlist, DEV_FAMILY_ENUM family, const DEV_DEVICE *dev) {
        RPT_BNX_DRG_INFO record(&design.device(), &design.facade(), &device_info);
        record.count_design_resources(netlist, family, dev);
    };
    DEV_DEVICE without_die;
    without_die.remove_die_info();
    DEV_DEVICE plain_die;
    plain_die.make_die_info(false);
    const struct
    {
        const char *name;
        std::function<void()> call;
        const char *text;
    } cases[] = {
        {"no netlist", [&] { count(nullptr, KOLVAR, &design.device()); }, "atom_netlist != NULL"},
        {"no device", [&] { count(&design.netlist(), KOLVAR, nullptr); }, "dev != NULL"},
        {"family without the RAM utility",
         [&] { count(&design.netlist(), 50, &design.device()); },
         "CUT_RAM_UTIL::family_uses_cut_ram_util(user_device_family)"},
        {"no die information", [&] { count(&design.netlist(), KOLVAR, &without_die); },
         "die_info != 0"},
        {"no placement information", [&] { count(&design.netlist(), KOLVAR, &plain_die); },
         "place_info != 0"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(internal_error_text(c.call), c.text);
    }
}
