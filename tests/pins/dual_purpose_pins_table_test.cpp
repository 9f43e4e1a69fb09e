// The dual-purpose pins table, whole: title, header and every row, on small
// devices with dual-purpose, dedicated programming and JTAG pads.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/design_builder.h"
#include "host/hdb.h"
#include "host/rdb_text.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
constexpr DEV_FAMILY_ENUM FAMILY = 6;
constexpr int ATOM_TYPE = 1;
constexpr DB_OUTPUT_PORT_TYPE OUT = 3;

// Pad booleans of the device.
constexpr int USER_IO = 0;
constexpr int JTAG = 50;
constexpr int DEDICATED_PROGRAMMING = 59;
// Most tests give a pad one of these on top of USER_IO. The extra numbers in the tests (78, 88, 98
// and so on) are further pad booleans that decide the reserved type of a dual-purpose pad.
constexpr int DUAL_PURPOSE = 122;
constexpr int DCLK = 92;
// Set on the package pin record by pin(), not on a pad. USER_IO is used at both levels: on the
// pads and on the pin record.
constexpr int CONFIG_ONLY = 29;

// Spelled out here instead of being taken from a header, so a change in the report wording shows
// up as a failed comparison.
const std::string ROW_SECONDARY = "Reserved as secondary function";
const std::string ROW_REGULAR = "Use as regular IO";
const std::string DUAL = "Dual Purpose Pin";
const std::string CONFIG = "Configuration Only Pin";

// Joins the cells with " | " and ends with a newline, so {"A", "B"} gives "A | B\n". Whole tables
// are compared as one string, so this has to match the layout of table_text() exactly.
std::string line(const std::vector<std::string> &cells)
{
    std::string text;
    for (size_t k = 0; k < cells.size(); ++k)
        text += (k ? " | " : "") + cells[k];
    return text + "\n";
}

// Title line plus column headers, the start of every expected table. On its own it is the expected
// text of a table without rows.
std::string header_lines()
{
    return std::string(RDB_DUAL_PURPOSE_PIN_TABLE_NAME) + "\n" +
           line({RDB_TBLHDR_DUAL_PURPOSE_PIN_LOCATION, RDB_TBLHDR_DUAL_PURPOSE_PIN_NAME,
                 RDB_TBLHDR_DUAL_PURPOSE_RESERVED_TYPE, RDB_TBLHDR_DUAL_PURPOSE_USER_SIGNAL_NAME,
                 RDB_TBLHDR_DUAL_PURPOSE_PIN_TYPE});
}

class DualPurposePinsTableTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        m_design.family(FAMILY, "Family", true);
        m_design.base_family(FAMILY);
    }

    // A pad at the global id with the booleans set and, unless empty, the
    // auxiliary function name; returns the pad id.
    uint32_t pad(uint32_t global_id, std::initializer_list<int> bools,
                 const std::string &function_name)
    {
        // Two numbers are in play: the global id is where design_pin() places an atom, while the
        // returned pad id is what pin() takes in its list.
        DEV_PAD &pad = m_design.pad(global_id);
        for (int item : bools)
            pad.set_bool_data(item, true);
        // With an empty name, string item 4 stays unset, which is the state that
        // MissingFunctionNameIsAnInternalError needs.
        if (!function_name.empty())
            pad.set_string_data(4, function_name);
        return pad.get_id();
    }
    // A package pin with user I/O pads (and configuration-only when asked).
    uint32_t pin(const std::string &name, std::vector<uint32_t> pad_ids, bool config_only = false)
    {
        const uint32_t id = m_design.pin(name, std::move(pad_ids));
        // The pin needs this flag as well as its pads. A test that wants a pin without it has to
        // call m_design.pin() directly, as pin A4 does.
        m_design.pin_record(id).set_bool_data(USER_IO, true);
        if (config_only)
            m_design.pin_record(id).set_bool_data(CONFIG_ONLY, true);
        return id;
    }
    // A named design pin placed at the global id.
    void design_pin(uint32_t id, const std::string &name, uint32_t global_id)
    {
        // The atom and the pad are tied together only by the shared global id. Atom ids must
        // differ within a test, or two design pins would be one atom.
        m_design.atom(id, ATOM_TYPE, {"pin"});
        m_design.name(id, name).place(id, global_id);
    }
    std::string table()
    {
        RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
        std::unique_ptr<RDB_TABLE_OBJECT> table(collector.collect_dual_purpose_pins_table());
        return table ? table_text(*table) : "<none>";
    }
    // Runs the same collection as table() but discards its text and returns the message of the
    // internal error raised on the way.
    std::string error()
    {
        return internal_error_text([this] { table(); });
    }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};
} // namespace

TEST_F(DualPurposePinsTableTest, NoTableWithoutActionPoint)
{
    m_design.no_action_point();
    EXPECT_EQ(table(), "<none>");
}

TEST_F(DualPurposePinsTableTest, NoTableWithoutDevice)
{
    m_design.no_current_device();
    EXPECT_EQ(table(), "<none>");
}

TEST_F(DualPurposePinsTableTest, UnusedPadsGiveOnlyTheHeader)
{
    // A dual-purpose and a JTAG pad without design pins, a dedicated
    // programming pad without a function name, and a used dual-purpose pad
    // on a pin without user I/O pads.
    pin("A1", {pad(10, {USER_IO, DUAL_PURPOSE}, "DATA0")});
    pin("A2", {pad(11, {USER_IO, JTAG}, "TDI")});
    // Pin E1 in a later test differs from this one in having a function name, and it does get a
    // row.
    pin("A3", {pad(12, {USER_IO, DEDICATED_PROGRAMMING}, "")});
    // Bypasses the pin() helper so that the pin record lacks USER_IO. The pad itself qualifies and
    // carries a design pin, so the missing flag on the pin is what keeps the row out.
    m_design.pin("A4", {pad(13, {USER_IO, DUAL_PURPOSE}, "DATA1")});
    design_pin(1, "top|d1", 13);
    // A pin on a plain user I/O pad.
    pin("A5", {pad(14, {USER_IO}, "")});
    design_pin(2, "top|io", 14);
    EXPECT_EQ(table(), header_lines());
}

TEST_F(DualPurposePinsTableTest, ClassifiesDualPurposePadsByTheirFirstFlag)
{
    // The switches cover the yes/no functions, and the three values below give the reserve modes.
    // Traced to the rows: mode 0 gives "As input tri-stated" for DATA0, mode 3 adds bus-hold for
    // DCLK, and mode 1 gives "As output driving ground" for ASDO.
    m_design.chip().set_switch("is_init_done", true);
    m_design.chip().set_switch("is_major_configuration_pins", true);
    m_design.chip().set_switch("is_jtag_pin_sharing", true);
    m_design.chip().set_value("data0_reserved_mode", 0);
    m_design.chip().set_value("dclk_reserved_mode", 3);
    m_design.chip().set_value("sdo_reserved_mode", 1);
    // Flag 98 has to win over 78: is_init_done is on, so reading 78 first would give the secondary
    // function instead of "Use as programming pin".
    pin("B1", {pad(20, {USER_IO, DUAL_PURPOSE, 98, 78}, "nCSO")});
    pin("B2", {pad(21, {USER_IO, DUAL_PURPOSE, 78}, "INIT_DONE")});
    pin("B3", {pad(22, {USER_IO, DUAL_PURPOSE, 79}, "DEV_CLRn")});
    pin("B4", {pad(23, {USER_IO, DUAL_PURPOSE, 88}, "DATA0")});
    // This pad has the DCLK flag without DUAL_PURPOSE, yet its row still has the dual-purpose
    // type.
    pin("B5", {pad(24, {USER_IO, DCLK}, "DCLK")});
    pin("B6", {pad(25, {USER_IO, DUAL_PURPOSE, 84}, "RDYnBUSY")});
    pin("B7", {pad(26, {USER_IO, DUAL_PURPOSE, 95}, "nCE")});
    pin("B8", {pad(27, {USER_IO, DUAL_PURPOSE, 54}, "TMS_SHARED")});
    // No further flag is set here, so the row shows what a bare dual-purpose pad named ASDO falls
    // through to.
    pin("B9", {pad(28, {USER_IO, DUAL_PURPOSE}, "ASDO")});
    // Relies on the pads having consecutive global ids: k = 0 places "top|s1" at 20 (B1) and k = 8
    // places "top|s9" at 28 (B9).
    for (uint32_t k = 0; k < 9; ++k)
        design_pin(k + 1, "top|s" + std::to_string(k + 1), 20 + k);
    EXPECT_EQ(table(),
              header_lines() + line({"B1", "nCSO", "Use as programming pin", "top|s1", DUAL}) +
                  line({"B2", "INIT_DONE", ROW_SECONDARY, "top|s2", DUAL}) +
                  line({"B3", "DEV_CLRn", ROW_REGULAR, "top|s3", DUAL}) +
                  line({"B4", "DATA0", "As input tri-stated", "top|s4", DUAL}) +
                  line({"B5", "DCLK", "As input tri-stated with bus-hold", "top|s5", DUAL}) +
                  line({"B6", "RDYnBUSY", ROW_REGULAR, "top|s6", DUAL}) +
                  line({"B7", "nCE", ROW_SECONDARY, "top|s7", DUAL}) +
                  line({"B8", "TMS_SHARED", ROW_REGULAR, "top|s8", DUAL}) +
                  line({"B9", "ASDO", "As output driving ground", "top|s9", DUAL}));
}

TEST_F(DualPurposePinsTableTest, SwitchOffReadsRegularIoAndReversedSwitchSecondary)
{
    pin("C1", {pad(30, {USER_IO, DUAL_PURPOSE, 78}, "INIT_DONE")});
    // No switch is set in this test. Flag 78 then reads as regular I/O but flag 55 as secondary,
    // the reverse sense. Compare flag 54 on B8, which reads regular with JTAG pin sharing on.
    pin("C2", {pad(31, {USER_IO, DUAL_PURPOSE, 55}, "TCK_SHARED")});
    design_pin(1, "top|a", 30);
    design_pin(2, "top|b", 31);
    EXPECT_EQ(table(), header_lines() + line({"C1", "INIT_DONE", ROW_REGULAR, "top|a", DUAL}) +
                           line({"C2", "TCK_SHARED", ROW_SECONDARY, "top|b", DUAL}));
}

TEST_F(DualPurposePinsTableTest, ConfigurationOnlyPinKeepsUnreservedAndStripsThePrefix)
{
    pin("D1", {pad(40, {USER_IO, DUAL_PURPOSE, 82}, "DATA2")}, true);
    pin("D2", {pad(41, {USER_IO, DUAL_PURPOSE, 82}, "DATA3")}, true);
    design_pin(1, "top|plain", 40);
    // The pin kind fact set below marks this atom, and the name column then shows "nCSO", cut out
    // of the signal name, in place of the pad's own "DATA3". The signal column keeps the full
    // name.
    design_pin(2, "~DUNMERE_nCSO~", 41);
    m_design.fact(2, CUT_ATOM_IO::pin_kind_fact_name(2), 1);
    EXPECT_EQ(table(), header_lines() + line({"D1", "DATA2", "Unreserved", "top|plain", CONFIG}) +
                           line({"D2", "nCSO", "Unreserved", "~DUNMERE_nCSO~", CONFIG}));
}

TEST_F(DualPurposePinsTableTest, DedicatedProgrammingPadsShowNoSignal)
{
    pin("E1", {pad(50, {USER_IO, DEDICATED_PROGRAMMING}, "nCONFIG")});
    // Carries both flags and a design pin. Dedicated programming takes precedence, so the signal
    // "top|on_prog" is left out and the type is not dual purpose.
    pin("E2", {pad(51, {USER_IO, DEDICATED_PROGRAMMING, DUAL_PURPOSE}, "CONF_DONE")});
    design_pin(1, "top|on_prog", 51);
    EXPECT_EQ(table(), header_lines() +
                           line({"E1", "nCONFIG", "-", "-", RDB_DEDICATED_PROG_IO}) +
                           line({"E2", "CONF_DONE", "-", "-", RDB_DEDICATED_PROG_IO}));
}

TEST_F(DualPurposePinsTableTest, JtagPadWithDesignSignal)
{
    pin("F1", {pad(60, {USER_IO, JTAG}, "TDO")});
    // The design pin makes the difference: pin A2 has the same kind of pad without one and gets no
    // row. The reserved type stays "-" for JTAG.
    design_pin(1, "top|tdo_user", 60);
    EXPECT_EQ(table(),
              header_lines() + line({"F1", "TDO", "-", "top|tdo_user", RDB_JTAG_IO}));
}

TEST_F(DualPurposePinsTableTest, PinWithTwoQualifyingPadsGivesTwoRowsInPadOrder)
{
    // Pad 70 is created before pad 71 but listed after it in G1. The expected INIT_DONE row
    // therefore comes first only if rows follow the pin's own list, not creation order or global
    // ids.
    const uint32_t second = pad(70, {USER_IO, JTAG}, "TMS");
    const uint32_t first = pad(71, {USER_IO, DUAL_PURPOSE, 78}, "INIT_DONE");
    pin("G1", {first, second});
    // The first design pin found for a pad wins.
    design_pin(1, "top|first", 70);
    design_pin(2, "top|second", 70);
    design_pin(3, "top|init", 71);
    m_design.chip().set_switch("is_init_done", true);
    // Both pads belong to G1; the location is the pin's name.
    EXPECT_EQ(table(), header_lines() +
                           line({"G1", "INIT_DONE", ROW_SECONDARY, "top|init", DUAL}) +
                           line({"G1", "TMS", "-", "top|first", RDB_JTAG_IO}));
}

TEST_F(DualPurposePinsTableTest, DesignPinWithoutInstanceNameIsNotClassified)
{
    // No function name: it is not read for an unnamed pin.
    pin("H1", {pad(80, {USER_IO, DUAL_PURPOSE, 78}, "")});
    // The atom gets no name of its own. The signal text comes from the instance name on its
    // preferred output, so that output has to be set for the row to show "top|net~prf".
    m_design.atom(1, ATOM_TYPE, {"pin"});
    m_design.place(1, 80).preferred_output(1, OUT);
    m_design.output(1, OUT).set_instance_name(HDB_NAME_MGR::intern("top|net~prf"));
    EXPECT_EQ(table(), header_lines() + line({"H1", "-", "-", "top|net~prf", DUAL}));
}

TEST_F(DualPurposePinsTableTest, MissingFunctionNameIsAnInternalError)
{
    // Same empty function name as H1, but the design pin is named, so the name is looked up and
    // its absence raises the error.
    pin("J1", {pad(90, {USER_IO, DUAL_PURPOSE}, "")});
    design_pin(1, "top|x", 90);
    EXPECT_EQ(error(), "Unable to look up the auxiliary function name.");
}

TEST_F(DualPurposePinsTableTest, UnknownReserveModeIsAnInternalError)
{
    // Flag 88 makes DATA0 read this value, and 9 matches no known mode. The mode is looked at
    // because a named design pin sits on the pad.
    m_design.chip().set_value("data0_reserved_mode", 9);
    pin("J2", {pad(91, {USER_IO, DUAL_PURPOSE, 88}, "DATA0")});
    design_pin(1, "top|x", 91);
    EXPECT_EQ(error(), "Unknown programming mode");
}

TEST_F(DualPurposePinsTableTest, MissingPadIsAnInternalError)
{
    // Adds the pin straight to the package with pad id 5, which no pad() call created. USER_IO is
    // set so that the pin is not passed over before its pad is looked up.
    const uint32_t id = m_design.pkg_info().add_pin("K1", {5});
    m_design.pin_record(id).set_bool_data(USER_IO, true);
    EXPECT_EQ(error(), "pad");
}
