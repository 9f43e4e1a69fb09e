// The IOVCC and IOGND summaries and the IOVCC group, IOGND group and
// dedicated inputs tables, whole, on one small device: group counts, pads,
// voltages and currents, the pins each table leaves out, the sort, the
// migration column, the voltage column by internal family and bank, group
// currents beyond 32 bits, the designs that give no panel or a header alone,
// and the internal errors.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_module_statics.h"
#include "host/cga.h"
#include "host/design_builder.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "summary/migration_devices.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
constexpr int LVTTL = 3;
constexpr int SSTL = 4;
constexpr int LVDS = 6;
constexpr int V3_3 = 5;
constexpr int V1_8 = 8;
constexpr int V2_5 = 9;
constexpr DEV_FAMILY_ENUM FAMILY = 6;
constexpr DEV_FAMILY_ENUM BANK_VOLTAGE_FAMILY = 37;
constexpr DEV_PART_ENUM BASE_PART = 10;
constexpr DEV_PART_ENUM TARGET_PART = 11;
constexpr int NONE = -1000; // no such datum on the pad
const std::vector<int> INPUT = {4};
const std::vector<int> OUTPUT = {5};
const std::vector<int> BIDIR = {4, 5, 6};


std::string title(const char *name)
{
    return std::string(name) + "\n";
}

const std::string IOVCC_HEADER = row_line(
    {RDB_TBLHDR_IOVCC, RDB_TBLHDR_IO_PINS, RDB_TBLHDR_VCCIO_VOLTAGE, RDB_TBLHDR_VCCIO_CURRENT});
const std::string IOGND_HEADER =
    row_line({RDB_TBLHDR_IOGND, RDB_TBLHDR_IO_PINS, RDB_TBLHDR_GNDIO_CURRENT});

// The per-pin header after the group column (none for the dedicated inputs).
std::string pin_header(const char *group, bool migration)
{
    std::string text = group ? std::string(group) + " | " : std::string();
    text += std::string(RDB_TBLHDR_PIN_NAME) + " | " + RDB_TBLHDR_PIN_ID + " | ";
    if (migration)
        text += std::string(RDB_TBLHDR_MIGRATION_PIN_ID) + " | ";
    return text + row_line({RDB_TBLHDR_PIN_TYPE, RDB_TBLHDR_VCCIO, RDB_TBLHDR_IO_STANDARD,
                         RDB_TBLHDR_VREF, RDB_TBLHDR_CURRENT});
}

typedef RDB_TABLE_OBJECT *(RPT_COLLECTOR::*COLLECT_FN)();

struct PAD_DATA
{
    uint32_t global_id;
    const char *pin_name; // of the package pin bonded to the pad
    int bank;
    int iovcc;
    int iognd;
    int iovcc_limit;
    int iognd_limit;
    bool dedicated_input;
    int standard; // with a descriptor of that standard (NONE: no descriptor)
    int voltage;
    int vcc;
    int gnd;
};

// IOVCC groups: 0 {A1, A2} bank 0 limit 100; 1 {B1} bank 1 limit 50;
// 2 {C1, C2} no bank, no limit; 3 {E1} bank 0; 4 {F1} no bank.
// IOGND groups: 0 {A1, C1} limit 200; 1 {A2, B1, D1} limit 1000.
// D1 and D2 are dedicated-input pads outside every IOVCC group.
const PAD_DATA PADS[] = {
    {100, "A1", 0, 0, 0, 100, 200, false, LVTTL, V3_3, 12, 10},
    {101, "A2", 0, 0, 1, NONE, NONE, false, LVTTL, V3_3, 12, 10},
    {102, "B1", 1, 1, 1, 50, 1000, false, SSTL, V1_8, 8, 5},
    {103, "D1", NONE, NONE, 1, NONE, NONE, true, NONE, 0, 0, 0},
    {104, "C1", NONE, 2, 0, NONE, NONE, false, LVDS, V2_5, 30, 30},
    {105, "D2", NONE, NONE, NONE, NONE, NONE, true, SSTL, V2_5, 20, 15},
    {106, "C2", NONE, 2, NONE, NONE, NONE, false, NONE, 0, 0, 0},
    {107, "E1", 0, 3, NONE, NONE, NONE, false, NONE, 0, 0, 0},
    {108, "F1", NONE, 4, NONE, NONE, NONE, false, NONE, 0, 0, 0},
};

struct PIN_DATA
{
    uint32_t id;
    const char *name;
    int standard;
    std::vector<int> bits;
    uint32_t location;
};

// In netlist order; "diff" is differential and "floating" unplaced.
const PIN_DATA PINS[] = {
    {1, "bidir_b", SSTL, BIDIR, 102},
    {2, "out_a", LVTTL, OUTPUT, 100},
    {3, "in_a", LVTTL, INPUT, 101},
    {4, "ded_in", SSTL, INPUT, 103},
    {5, "diff", LVDS, OUTPUT, 104},
    {6, "ded_bidir", SSTL, BIDIR, 105},
    {7, "floating", LVTTL, OUTPUT, CDB_UNPLACED_LOCATION},
    {8, "out_c", LVTTL, OUTPUT, 106},
    {9, "in_e", LVTTL, INPUT, 107},
};

class IoGroupTablesTest : public testing::Test
{
  protected:
    void SetUp() override { device(true, true); }

    void TearDown() override
    {
        s_iovcc_row_vec.clear();
        s_iognd_row_vec.clear();
    }

    // A fresh design on the device above, with the group counts asked for.
    void device(bool iovcc_count, bool iognd_count)
    {
        m_design = DESIGN_BUILDER();
        m_design.family(FAMILY, "Family", true);
        m_design.family(BANK_VOLTAGE_FAMILY, "Banked", true);
        m_design.base_family(FAMILY);
        m_design.enum_text("io_standard", LVTTL, "3.3-V LVTTL");
        m_design.enum_text("io_standard", SSTL, "SSTL-2 Class I");
        m_design.enum_text("io_standard", LVDS, "LVDS");
        m_design.enum_text("voltage", V3_3, "3.3V");
        m_design.enum_text("voltage", V1_8, "1.8V");
        m_design.enum_text("voltage", V2_5, "2.5V");
        DEV_PAD_INFO &pad_info = m_design.pad_info();
        if (iovcc_count)
            pad_info.set_int_data(1, 5);
        if (iognd_count)
            pad_info.set_int_data(2, 2);
        // The device's default standard has 2.5 V.
        pad_info.set_int_data(3, SSTL);
        m_design.default_io_standard(SSTL).set_int_data(0, V2_5);
        for (const PAD_DATA &p : PADS)
        {
            DEV_PAD &pad = m_design.pad(p.global_id);
            const std::pair<int, int> items[] = {
                {2, p.bank}, {8, p.iovcc}, {9, p.iognd}, {10, p.iovcc_limit}, {11, p.iognd_limit}};
            for (const auto &item : items)
                if (item.second != NONE)
                    pad.set_int_data(item.first, item.second);
            if (p.dedicated_input)
                pad.set_bool_data(62, true);
            if (p.standard != NONE)
            {
                DEV_IO_STANDARD_DESC &desc = pad.edit_io_standard_desc(p.standard);
                desc.set_int_data(0, p.voltage);
                desc.set_real_currents(1, p.vcc, p.gnd);
            }
            m_design.pin(p.pin_name, {pad.get_id()});
        }
    }

    void pin(const PIN_DATA &p)
    {
        m_design.atom(p.id, 1, {"pin"});
        m_design.name(p.id, p.name);
        m_design.attribute(p.id, HOST_ATTR_ENUM, CGA_ENUM_IO_STANDARD, p.standard);
        for (int bit : p.bits)
            m_design.bit(p.id, bit);
        m_design.place(p.id, p.location);
    }

    void pins()
    {
        for (const PIN_DATA &p : PINS)
            pin(p);
        m_design.fact(5, "io_differential", 1);
    }

    // A same-frame migration design; package pin A1 has a migration name.
    void migration()
    {
        m_design.family_trait(FAMILY, RPT_MIGRATION_FAMILY_TRAIT);
        m_design.part(BASE_PART, "BASE", FAMILY);
        m_design.part(TARGET_PART, "TARGET", FAMILY);
        m_design.chip().set_device_name("BASE");
        m_design.cap_enum_option(RPT_MIGRATION_MODE_OPTION, RPT_MIGRATION_MODE_ENABLED);
        m_design.migration_target("TARGET");
        m_design.chip().set_switch("dev_mig_base_pin_sameframe", true);
        m_design.migration_status(BASE_PART, {TARGET_PART}, RPT_MIGRATION_STATUS_SAME_FRAME);
        m_design.pin_record(m_design.pkg_info().get_pin_id_by_string("A1"))
            .set_string_data(RPT_MIGRATION_PIN_STRING, "MA1");
    }

    std::unique_ptr<RDB_TABLE_OBJECT> collect(COLLECT_FN fn)
    {
        RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
        return std::unique_ptr<RDB_TABLE_OBJECT>((collector.*fn)());
    }

    std::string collect_text(COLLECT_FN fn)
    {
        std::unique_ptr<RDB_TABLE_OBJECT> table = collect(fn);
        return table ? table_text(*table) : std::string("<no table>");
    }

    std::string collect_error(COLLECT_FN fn)
    {
        return internal_error_text([this, fn] { collect(fn); });
    }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};

const COLLECT_FN ALL_PANELS[] = {
    &RPT_COLLECTOR::collect_iovcc_table,
    &RPT_COLLECTOR::collect_iognd_table,
    &RPT_COLLECTOR::collect_iovcc_group_table,
    &RPT_COLLECTOR::collect_iognd_group_table,
    &RPT_COLLECTOR::collect_dedicated_inputs_table,
};

std::vector<std::string> mismatch_messages()
{
    std::vector<std::string> texts;
    for (const std::string &text : msg_get_debug_texts())
        if (text.find("~~~") != std::string::npos)
            texts.push_back(text);
    return texts;
}
} // namespace

// ---- the IOVCC and IOGND summaries ------------------------------------------------------

TEST_F(IoGroupTablesTest, IovccSummaryOutsideFamily37LeavesTheBankVoltagesEmpty)
{
    pins();
    // Group 4 gets a second pad, in bank 7.
    DEV_PAD &bank_7_pad = m_design.pad(109);
    bank_7_pad.set_int_data(8, 4);
    bank_7_pad.set_int_data(2, 7);
    // Only internal family 37 records bank voltages: the cell of a group in
    // bank 0 or 1 is empty whatever its output pins' voltage (out_a 3.3 V in
    // A, bidir_b 1.8 V in B), any other bank (E) or none (C) is "Invalid".
    // Group 0: out_a (12 mA) and input in_a; group 1: bidir_b (8 mA);
    // group 2: out_c on a pad without descriptor (0 mA); group 3 only the
    // input in_e; group 4 no pin.
    EXPECT_EQ(collect_text(&RPT_COLLECTOR::collect_iovcc_table),
              title(RDB_IOVCC_TABLE_NAME) + IOVCC_HEADER +
                  row_line({" A", "2 / 2 ( 100 % )", "", " 12 mA / 100 mA ( 12 % )"}) +
                  row_line({" B", "1 / 1 ( 100 % )", "", " 8 mA / 50 mA ( 16 % )"}) +
                  row_line({" C", "1 / 2 ( 50 % )", "Invalid", " 0 mA "}) +
                  row_line({" D", "1 / 1 ( 100 % )", "", " 0 mA "}) +
                  row_line({" E", "0 / 2 ( 0 % )", "Invalid", " 0 mA "}));
    // The pins' own voltages are in the per-pin table.
    EXPECT_EQ(row_texts(*collect(&RPT_COLLECTOR::collect_iovcc_group_table), 1)[4], "3.3V");
}

TEST_F(IoGroupTablesTest, GroupCurrentsAreSummedBeyond32Bits)
{
    // Two output pins in IOVCC group 4 and IOGND group 1, each drawing
    // 2147483647 mA from VCC; from GND one draws 2147483647 mA, the other 1 mA.
    const int vcc[] = {2147483647, 2147483647};
    const int gnd[] = {2147483647, 1};
    for (uint32_t i = 0; i < 2; ++i)
    {
        DEV_PAD &pad = m_design.pad(120 + i);
        pad.set_int_data(8, 4);
        pad.set_int_data(9, 1);
        pad.set_int_data(10, 60);
        pad.set_int_data(11, 1000);
        DEV_IO_STANDARD_DESC &desc = pad.edit_io_standard_desc(LVTTL);
        desc.set_int_data(0, V3_3);
        desc.set_real_currents(1, vcc[i], gnd[i]);
        pin({20 + i, i == 0 ? "big_0" : "big_1", LVTTL, OUTPUT, 120 + i});
    }
    EXPECT_EQ(collect_text(&RPT_COLLECTOR::collect_iovcc_table),
              title(RDB_IOVCC_TABLE_NAME) + IOVCC_HEADER +
                  row_line({" A", "0 / 2 ( 0 % )", "", " 0 mA / 100 mA ( 0 % )"}) +
                  row_line({" B", "0 / 1 ( 0 % )", "", " 0 mA / 50 mA ( 0 % )"}) +
                  row_line({" C", "0 / 2 ( 0 % )", "Invalid", " 0 mA "}) +
                  row_line({" D", "0 / 1 ( 0 % )", "", " 0 mA "}) +
                  row_line({" E", "2 / 3 ( 67 % )", "Invalid",
                            " 4294967294 mA / 60 mA ( 7158278823 % )"}));
    EXPECT_EQ(collect_text(&RPT_COLLECTOR::collect_iognd_table),
              title(RDB_IOGND_TABLE_NAME) + IOGND_HEADER +
                  row_line({" A", "0 / 2 ( 0 % )", " 0 mA / 200 mA ( 0 % )"}) +
                  row_line({" B", "2 / 5 ( 40 % )", " 2147483648 mA / 1000 mA ( 214748365 % )"}));
}

TEST_F(IoGroupTablesTest, IovccSummaryOfFamily37ShowsTheBankVoltages)
{
    m_design.internal_family(BANK_VOLTAGE_FAMILY);
    m_design.chip().set_value("dev_voltage_at_iobank.0", V3_3);
    m_design.chip().set_value("dev_voltage_at_iobank.1", V2_5);
    pins();
    msg_clear_debug_records();

    EXPECT_EQ(collect_text(&RPT_COLLECTOR::collect_iovcc_table),
              title(RDB_IOVCC_TABLE_NAME) + IOVCC_HEADER +
                  row_line({" A", "2 / 2 ( 100 % )", "3.3V", " 12 mA / 100 mA ( 12 % )"}) +
                  row_line({" B", "1 / 1 ( 100 % )", "2.5V", " 8 mA / 50 mA ( 16 % )"}) +
                  row_line({" C", "1 / 2 ( 50 % )", "Invalid", " 0 mA "}) +
                  row_line({" D", "1 / 1 ( 100 % )", "3.3V", " 0 mA "}) +
                  row_line({" E", "0 / 1 ( 0 % )", "Invalid", " 0 mA "}));
    // Only the output pin whose voltage is not its bank's is reported.
    EXPECT_EQ(mismatch_messages(),
              std::vector<std::string>{" ~~~ Pin bidir_b with VCCIO voltage 1.8V is placed in IO "
                                       "Bank with VCCIO voltage 2.5V ~~~ "});
}

TEST_F(IoGroupTablesTest, Family37NeedsBothBankVoltages)
{
    m_design.internal_family(BANK_VOLTAGE_FAMILY);
    pins();
    EXPECT_EQ(collect_error(&RPT_COLLECTOR::collect_iovcc_table),
              "vccio_in_b1 != DEV_VOLTAGE_INVALID");
    m_design.chip().set_value("dev_voltage_at_iobank.0", V3_3);
    EXPECT_EQ(collect_error(&RPT_COLLECTOR::collect_iovcc_table),
              "vccio_in_b2 != DEV_VOLTAGE_INVALID");
    // The IOGND summary reads no bank voltage.
    EXPECT_EQ(collect_error(&RPT_COLLECTOR::collect_iognd_table), "");
}

TEST_F(IoGroupTablesTest, IogndSummaryCountsGroundCurrents)
{
    pins();
    // Group 0: out_a (10 mA), the differential pin left out; group 1:
    // in_a (0 mA), bidir_b (5 mA) and ded_in (0 mA).
    EXPECT_EQ(collect_text(&RPT_COLLECTOR::collect_iognd_table),
              title(RDB_IOGND_TABLE_NAME) + IOGND_HEADER +
                  row_line({" A", "1 / 2 ( 50 % )", " 10 mA / 200 mA ( 5 % )"}) +
                  row_line({" B", "3 / 3 ( 100 % )", " 5 mA / 1000 mA( < 1 % )"}));
}

TEST_F(IoGroupTablesTest, SummariesWithoutUsedPinsGiveNoPanel)
{
    // Only a differential pin and an unplaced pin.
    pin(PINS[4]);
    m_design.fact(5, "io_differential", 1);
    pin(PINS[6]);
    EXPECT_EQ(collect_text(&RPT_COLLECTOR::collect_iovcc_table), "<no table>");
    EXPECT_EQ(collect_text(&RPT_COLLECTOR::collect_iognd_table), "<no table>");
    EXPECT_EQ(s_iovcc_row_vec.size(), 5u);
    EXPECT_EQ(s_iognd_row_vec.size(), 2u);
}

TEST_F(IoGroupTablesTest, GroupListsStartAfreshOnEveryRun)
{
    pins();
    const std::string iovcc = collect_text(&RPT_COLLECTOR::collect_iovcc_table);
    const std::string iognd = collect_text(&RPT_COLLECTOR::collect_iognd_table);
    EXPECT_EQ(collect_text(&RPT_COLLECTOR::collect_iovcc_table), iovcc);
    EXPECT_EQ(collect_text(&RPT_COLLECTOR::collect_iognd_table), iognd);

    // A run stopped by a broken pad leaves nothing behind for the next one.
    DEV_PAD &iovcc_pad = m_design.pad(109);
    DEV_PAD &iognd_pad = m_design.pad(110);
    iovcc_pad.set_int_data(8, 5);
    iognd_pad.set_int_data(9, 2);
    EXPECT_EQ(collect_error(&RPT_COLLECTOR::collect_iovcc_table),
              "iovcc_grp_id < s_iovcc_row_vec.size()");
    EXPECT_EQ(collect_error(&RPT_COLLECTOR::collect_iognd_table),
              "iognd_grp_id< s_iognd_row_vec.size()");
    iovcc_pad.set_int_data(8, 4);
    iognd_pad.set_int_data(9, 1);
    // Each group holds this run's pins and pads only: one pad more in the last groups.
    EXPECT_EQ(
        row_texts(*collect(&RPT_COLLECTOR::collect_iovcc_table), 1),
        (std::vector<std::string>{" A", "2 / 2 ( 100 % )", "", " 12 mA / 100 mA ( 12 % )"}));
    EXPECT_EQ(row_texts(*collect(&RPT_COLLECTOR::collect_iovcc_table), 5)[1], "0 / 2 ( 0 % )");
    EXPECT_EQ(row_texts(*collect(&RPT_COLLECTOR::collect_iognd_table), 2),
              (std::vector<std::string>{" B", "3 / 4 ( 75 % )", " 5 mA / 1000 mA( < 1 % )"}));
}

TEST_F(IoGroupTablesTest, PadWithoutBankNumberStopsTheIovccSummary)
{
    pins();
    DEV_PAD &pad = m_design.pad(109);
    pad.set_int_data(8, 0);
    pad.set_int_data(2, -1);
    EXPECT_EQ(collect_error(&RPT_COLLECTOR::collect_iovcc_table), "bank_id != -1");
}

// ---- the per-pin tables -----------------------------------------------------------

TEST_F(IoGroupTablesTest, IovccGroupPinsSortedByGroup)
{
    pins();
    // ded_in and ded_bidir sit on pads of no IOVCC group.
    EXPECT_EQ(
        collect_text(&RPT_COLLECTOR::collect_iovcc_group_table),
        title(RDB_IOVCC_GROUP_TABLE_NAME) + pin_header(RDB_TBLHDR_IOVCC, false) +
            row_line({" A", "out_a", "A1", RDB_OUTPUT_PIN, "3.3V", "3.3-V LVTTL", "-", "12 mA"}) +
            row_line({" A", "in_a", "A2", RDB_INPUT_PIN, RDB_NONE, "3.3-V LVTTL", "-", "0 mA"}) +
            row_line({" B", "bidir_b", "B1", RDB_BIDIR_PIN, "1.8V", "SSTL-2 Class I", "-", "8 mA"}) +
            row_line({" C", "out_c", "C2", RDB_OUTPUT_PIN, RDB_NONE, "3.3-V LVTTL", "-", "0 mA"}) +
            row_line({" D", "in_e", "E1", RDB_INPUT_PIN, RDB_NONE, "3.3-V LVTTL", "-", "0 mA"}));
}

TEST_F(IoGroupTablesTest, IogndGroupPinsShowGroundCurrents)
{
    pins();
    EXPECT_EQ(
        collect_text(&RPT_COLLECTOR::collect_iognd_group_table),
        title(RDB_IOGND_GROUP_TABLE_NAME) + pin_header(RDB_TBLHDR_IOGND, false) +
            row_line({" A", "out_a", "A1", RDB_OUTPUT_PIN, "3.3V", "3.3-V LVTTL", "-", "10 mA"}) +
            row_line({" B", "bidir_b", "B1", RDB_BIDIR_PIN, "1.8V", "SSTL-2 Class I", "-", "5 mA"}) +
            row_line({" B", "in_a", "A2", RDB_INPUT_PIN, RDB_NONE, "3.3-V LVTTL", "-", "0 mA"}) +
            row_line({" B", "ded_in", "D1", RDB_INPUT_PIN, RDB_NONE, "SSTL-2 Class I", "-", "0 mA"}));
}

TEST_F(IoGroupTablesTest, DedicatedInputsSortedByNameWithGroundCurrent)
{
    pins();
    EXPECT_EQ(
        collect_text(&RPT_COLLECTOR::collect_dedicated_inputs_table),
        title(RDB_DEDICATED_INPUTS_TABLE_NAME) + pin_header(nullptr, false) +
            row_line({"ded_bidir", "D2", RDB_BIDIR_PIN, "2.5V", "SSTL-2 Class I", "-", "15 mA"}) +
            row_line({"ded_in", "D1", RDB_INPUT_PIN, RDB_NONE, "SSTL-2 Class I", "-", "0 mA"}));
}

TEST_F(IoGroupTablesTest, SameFrameMigrationAddsTheMigrationPinColumn)
{
    migration();
    pin(PINS[1]); // out_a on A1, which has a migration name
    pin(PINS[2]); // in_a on A2, which has none
    pin(PINS[3]); // ded_in on D1
    EXPECT_EQ(collect_text(&RPT_COLLECTOR::collect_iovcc_group_table),
              title(RDB_IOVCC_GROUP_TABLE_NAME) + pin_header(RDB_TBLHDR_IOVCC, true) +
                  row_line({" A", "out_a", "A1", "MA1", RDB_OUTPUT_PIN, "3.3V", "3.3-V LVTTL", "-",
                         "12 mA"}) +
                  row_line({" A", "in_a", "A2", RDB_UNASSIGNED, RDB_INPUT_PIN, RDB_NONE, "3.3-V LVTTL",
                         "-", "0 mA"}));
    EXPECT_EQ(collect_text(&RPT_COLLECTOR::collect_dedicated_inputs_table),
              title(RDB_DEDICATED_INPUTS_TABLE_NAME) + pin_header(nullptr, true) +
                  row_line({"ded_in", "D1", RDB_UNASSIGNED, RDB_INPUT_PIN, RDB_NONE, "SSTL-2 Class I",
                         "-", "0 mA"}));

    // Without the same frame the column is gone from header and rows alike.
    m_design.chip().set_switch("dev_mig_base_pin_sameframe", false);
    EXPECT_EQ(
        collect_text(&RPT_COLLECTOR::collect_iognd_group_table),
        title(RDB_IOGND_GROUP_TABLE_NAME) + pin_header(RDB_TBLHDR_IOGND, false) +
            row_line({" A", "out_a", "A1", RDB_OUTPUT_PIN, "3.3V", "3.3-V LVTTL", "-", "10 mA"}) +
            row_line({" B", "in_a", "A2", RDB_INPUT_PIN, RDB_NONE, "3.3-V LVTTL", "-", "0 mA"}) +
            row_line({" B", "ded_in", "D1", RDB_INPUT_PIN, RDB_NONE, "SSTL-2 Class I", "-", "0 mA"}));
}

TEST_F(IoGroupTablesTest, VrefColumnFollowsTheBaseFamily)
{
    m_design.base_family(BANK_VOLTAGE_FAMILY);
    pin(PINS[1]);
    m_design.fact(2, "io_vref_group", 1);
    EXPECT_EQ(row_texts(*collect(&RPT_COLLECTOR::collect_iovcc_group_table), 1)[6], RDB_VREFA);
    m_design.base_family(FAMILY);
    EXPECT_EQ(row_texts(*collect(&RPT_COLLECTOR::collect_iovcc_group_table), 1)[6], "-");
}

TEST_F(IoGroupTablesTest, PerPinTablesNeedTheirGroupCounts)
{
    struct CASE
    {
        const char *name;
        bool iovcc_count;
        bool iognd_count;
        bool iovcc_rows;
        bool iognd_rows;
        bool dedicated_rows;
    };
    const CASE cases[] = {
        {"both counts", true, true, true, true, true},
        {"no IOVCC count", false, true, false, true, false},
        {"no IOGND count", true, false, true, false, false},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.name);
        device(c.iovcc_count, c.iognd_count);
        pins();
        const struct
        {
            COLLECT_FN fn;
            bool rows;
            std::string header_only;
        } tables[] = {
            {&RPT_COLLECTOR::collect_iovcc_group_table, c.iovcc_rows,
             title(RDB_IOVCC_GROUP_TABLE_NAME) + pin_header(RDB_TBLHDR_IOVCC, false)},
            {&RPT_COLLECTOR::collect_iognd_group_table, c.iognd_rows,
             title(RDB_IOGND_GROUP_TABLE_NAME) + pin_header(RDB_TBLHDR_IOGND, false)},
            {&RPT_COLLECTOR::collect_dedicated_inputs_table, c.dedicated_rows,
             title(RDB_DEDICATED_INPUTS_TABLE_NAME) + pin_header(nullptr, false)},
        };
        for (const auto &t : tables)
        {
            const std::string text = collect_text(t.fn);
            if (t.rows)
                EXPECT_GT(text.size(), t.header_only.size());
            else
                EXPECT_EQ(text, t.header_only);
        }
        // The summaries need their own count only.
        EXPECT_EQ(collect_text(&RPT_COLLECTOR::collect_iovcc_table) == "<no table>",
                  !c.iovcc_count);
        EXPECT_EQ(collect_text(&RPT_COLLECTOR::collect_iognd_table) == "<no table>",
                  !c.iognd_count);
    }
}

TEST_F(IoGroupTablesTest, GroupNumberBeyondTheNamesStopsThePinTable)
{
    m_design.pad_info().set_int_data(1, 700);
    m_design.pad(109).set_int_data(8, 676);
    pin({10, "far", LVTTL, OUTPUT, 109});
    EXPECT_EQ(collect_error(&RPT_COLLECTOR::collect_iovcc_group_table), "quotient < 26");
}

TEST_F(IoGroupTablesTest, NoPanelWithoutDeviceOrActionPoint)
{
    const std::function<void()> designs[] = {
        [this] { m_design.no_current_device(); },
        [this] { m_design.no_action_point(); },
    };
    for (const auto &without : designs)
    {
        device(true, true);
        pins();
        without();
        for (COLLECT_FN fn : ALL_PANELS)
            EXPECT_EQ(collect_text(fn), "<no table>");
    }
}
