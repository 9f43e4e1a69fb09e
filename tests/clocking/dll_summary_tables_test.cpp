// The DLL, DQS and DQ Summaries (panels 24, 25, 26) as whole tables,
// requested through the report manager: computed rows sorted by name under
// the columns of the first deciding atom, cells from each atom's own
// attributes (so rows may be shorter or longer than the header), the cell
// texts of phase shifts, lock cycles, static offsets, bus widths and DQS
// phases, the Fitter's logged rows replacing a computed table, the skip
// switches and the internal errors.
#include "collector/rpt_collector.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/cga.h"
#include "host/cut_dqs.h"
#include "host/design_builder.h"
#include "host/dev.h"
#include "host/hdb.h"
#include "host/host_model.h"
#include "host/logdb.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "manager/rpt_panel_enum.h"
#include "tests/support/internal_error.h"
#include "tests/support/panel_text.h"
#include "tests/support/table_text.h"
#include "tests/clocking/dll_logged_headers.h"

namespace
{
constexpr DEV_FAMILY_ENUM GENERIC = 20;

typedef std::vector<std::string> CELLS;

// Atom types: the five DLL types that decide the DLL columns, a DLL of
// another type, the four I/O types that give DQS rows and one that does not.
constexpr int PDR_DLL = 303;
constexpr int MSK_DLL = 26;
constexpr int CORVANEV_DLL = 205;
constexpr int PHOLANV_DLL = 386;
constexpr int LANTRY_DLL = 341;
constexpr int OTHER_DLL = 999;
constexpr int MSK_IO = 11;
constexpr int IO_12 = 12;
constexpr int IO_304 = 304;
constexpr int IO_333 = 333;
constexpr int OTHER_IO = 40;

// Ports of a DQS pin.
constexpr DB_INPUT_PORT_TYPE DQSN_IN = 75;
constexpr DB_INPUT_PORT_TYPE DLL_IN = 269;
constexpr DB_OUTPUT_PORT_TYPE BUS_OUT = 9;
constexpr DB_OUTPUT_PORT_TYPE PIN_OUT = 1;

const CELLS PLAIN_DQS_HEADER = {RDB_TBLHDR_DQS,
                                RDB_TBLHDR_DQS_LOCATION,
                                RDB_TBLHDR_DQS_X_LOCATION,
                                RDB_TBLHDR_DQS_Y_LOCATION,
                                RDB_TBLHDR_DQS_INPUT_FREQUENCY,
                                RDB_TBLHDR_DQS_STATIC_PHASE_SHIFT};

// The header of a DQS pin steered by a DLL through a DQS output mode.
const CELLS STEERED_DQS_HEADER = {RDB_TBLHDR_DQS,
                                  RDB_TBLHDR_DQS_LOCATION,
                                  RDB_TBLHDR_DQS_X_LOCATION,
                                  RDB_TBLHDR_DQS_Y_LOCATION,
                                  RDB_TBLHDR_DQS_BUS,
                                  RDB_TBLHDR_DQS_INPUT_FREQUENCY,
                                  RDB_TBLHDR_DQS_DLL,
                                  RDB_TBLHDR_DQS_DLL_PHASE_SHIFT,
                                  RDB_TBLHDR_DQS_DELAY_CHAIN_LENGTH};

class DllSummaryTablesTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        m_design.family(GENERIC, "Family", true);
        m_design.base_family(GENERIC).internal_family(GENERIC);
        m_design.die_info();
        // Texts of the shown enumerations, so that a value read through the
        // wrong enumeration shows.
        m_design.enum_text("CDB_PDR_DLL_DELAYCTRLOUT_MODE_ENUM", 1, "delay control offset");
        m_design.enum_text("CDB_PDR_DLL_DELAY_BUFFER_MODE_ENUM", 0, "dll buffer low");
        m_design.enum_text("CDB_PDR_DLL_OFFSETCTRLOUT_MODE_ENUM", 0, "offset static");
        m_design.enum_text("CDB_PDR_DLL_OFFSETCTRLOUT_MODE_ENUM", 1, "offset dynamic");
        m_design.enum_text("CDB_IO_DQS_DELAY_BUFFER_MODE_ENUM", 1, "dqs buffer high");
    }

    // A fresh design for the next case of a table.
    void start_over()
    {
        host_reset();
        SetUp();
    }

    // The panel requested through the manager; "none" when it files nothing.
    std::string panel_text(RPT_COLLECTOR_PANEL_ENUM panel)
    {
        return collected_panel_text(m_design, panel);
    }
    std::string dll_panel() { return panel_text(RPT_PANEL_DLL_SUMMARY); }
    std::string dqs_panel() { return panel_text(RPT_PANEL_DQS_SUMMARY); }
    std::string dq_panel() { return panel_text(RPT_PANEL_DQ_SUMMARY); }

    void set_bool(uint32_t id, int attribute, bool value)
    {
        m_design.attribute(id, HOST_ATTR_BOOL, attribute, value ? 1 : 0);
    }
    void set_enum(uint32_t id, int attribute, int64_t value)
    {
        m_design.attribute(id, HOST_ATTR_ENUM, attribute, value);
    }
    void set_int(uint32_t id, int attribute, int64_t value)
    {
        m_design.attribute(id, HOST_ATTR_INT, attribute, value);
    }
    void set_uint(uint32_t id, int attribute, int64_t value)
    {
        m_design.attribute(id, HOST_ATTR_UINT, attribute, value);
    }

    void dll(uint32_t id, int type, const std::string &name)
    {
        m_design.atom(id, type, {"dll"});
        m_design.name(id, name);
    }

    // A DQS pin: the atom goes by "<name>~pad", its preferred output term
    // (port 1) by the name itself.
    void dqs(uint32_t id, int type, const std::string &name)
    {
        m_design.atom(id, type, {"pin"});
        m_design.name(id, name + "~pad");
        m_design.fact(id, "dqs", 1);
        m_design.preferred_output(id, PIN_OUT, 0);
        m_design.output(id, PIN_OUT, 0).set_instance_name(HDB_NAME_MGR::intern(name));
    }

    // A DQS pin steered by a DLL input, with a DQS output mode.
    void steered_dqs(uint32_t id, const std::string &name, int output_mode)
    {
        dqs(id, MSK_IO, name);
        m_design.input(id, DLL_IN, 0);
        set_enum(id, CGA_ENUM_DQSOUT_MODE, output_mode);
    }

    void dll_for(uint32_t dqs_id, uint32_t dll_id)
    {
        m_design.fact(dqs_id, CUT_FACT_DQS_DLL, dll_id);
    }

    void die_location(uint32_t location, int x, int y)
    {
        m_design.die_location(location, {{DEV_LOCATION_X, x}, {DEV_LOCATION_Y, y}});
    }

    void log_rows(LOGDB_ENTRY_KIND kind, const std::vector<CELLS> &rows)
    {
        for (const CELLS &row : rows)
            m_design.log_entry(kind, row);
    }

    DESIGN_BUILDER m_design;
};

// ---- DLL Summary -------------------------------------------------------------

// Columns follow the first atom of the five DLL types (here the second DLL
// atom of the netlist: the first is of another type); every row reads its own
// attributes, and the rows are sorted by name.
TEST_F(DllSummaryTablesTest, DllRowsFollowTheirOwnAtomsUnderTheFirstHeaderTypeAtom)
{
    dll(1, OTHER_DLL, "top|dll_d");
    set_bool(1, CGA_BOOL_JITTER_REDUCTION, true);

    dll(2, PDR_DLL, "top|dll_b");
    m_design.place(2, 70);
    die_location(70, 3, 4);
    set_int(2, CGA_INT_DLL_INPUT_FREQUENCY, 5000); // a 5000 ps period
    set_enum(2, CGA_ENUM_PHASE_SHIFT, 1);
    set_bool(2, CGA_BOOL_JITTER_REDUCTION, true);
    set_enum(2, CGA_ENUM_DELAYCTRLOUT_MODE, 1);
    set_uint(2, CGA_UINT_DLL_DELAY_CHAIN_LENGTH, 12);
    set_enum(2, CGA_ENUM_DLL_DELAY_BUFFER_MODE, 0);
    set_enum(2, CGA_ENUM_OFFSETCTRLOUT_MODE, 0);
    set_int(2, CGA_INT_DLL_STATIC_OFFSET, -5);

    dll(3, MSK_DLL, "top|dll_a"); // unplaced, fewer attributes
    set_enum(3, CGA_ENUM_PHASE_SHIFT, 0);
    set_bool(3, CGA_BOOL_JITTER_REDUCTION, false);
    set_enum(3, CGA_ENUM_OFFSETCTRLOUT_MODE, 1);
    set_int(3, CGA_INT_DLL_STATIC_OFFSET, 7);

    dll(4, LANTRY_DLL, "top|dll_c"); // no jitter reduction; static offset not readable
    set_enum(4, CGA_ENUM_PHASE_SHIFT, 2);
    set_enum(4, CGA_ENUM_OFFSETCTRLOUT_MODE, 0);

    m_design.atom(5, CORVANEV_DLL); // of a header type but no DLL: no row

    EXPECT_EQ(dll_panel(),
              expected_table(RDB_DLL_SUMMARY_TABLE_NAME,
                             {{RDB_TBLHDR_DLL, RDB_TBLHDR_DLL_LOCATION,
                               RDB_TBLHDR_DLL_INPUT_FREQUENCY, RDB_TBLHDR_DLL_PHASE_SHIFT,
                               RDB_TBLHDR_DLL_JITTER_REDUCTION,
                               RDB_TBLHDR_DLL_CYCLES_NEEDED_TO_LOCK,
                               RDB_TBLHDR_DLL_DELAYCTRLOUT_MODE,
                               RDB_TBLHDR_DLL_DELAY_CHAIN_LENGTH,
                               RDB_TBLHDR_DLL_DELAY_BUFFER_MODE,
                               RDB_TBLHDR_DLL_OFFSETCTRLOUT_MODE, RDB_TBLHDR_DLL_STATIC_OFFSET},
                              {"top|dll_a", RDB_NONE, "0", RDB_DLL_FAST_LOCK, "256",
                               "offset dynamic", RDB_NOT_APPLICABLE},
                              {"top|dll_b", "13=3,14=4", "200.00 MHz", "72", RDB_DLL_LOW_JITTER,
                               "1280", "delay control offset", "12", "dll buffer low",
                               "offset static", "-5"},
                              {"top|dll_c", RDB_NONE, "90", "256", "offset static", ""},
                              {"top|dll_d", RDB_NONE, RDB_DLL_LOW_JITTER, "1280"}}));
}

// The first header-type atom without attributes gives the shortest header;
// a later DLL's extra cells stay in its row.
TEST_F(DllSummaryTablesTest, DllHeaderWithoutAttributesKeepsLongerRows)
{
    dll(1, PHOLANV_DLL, "top|dll_z");
    dll(2, CORVANEV_DLL, "top|dll_y");
    set_uint(2, CGA_UINT_DLL_DELAY_CHAIN_LENGTH, 8);
    EXPECT_EQ(dll_panel(), expected_table(RDB_DLL_SUMMARY_TABLE_NAME,
                                          {{RDB_TBLHDR_DLL, RDB_TBLHDR_DLL_LOCATION,
                                            RDB_TBLHDR_DLL_CYCLES_NEEDED_TO_LOCK},
                                           {"top|dll_y", RDB_NONE, "256", "8"},
                                           {"top|dll_z", RDB_NONE, "256"}}));
}

TEST_F(DllSummaryTablesTest, DllPhaseShiftValuesAndTheIllegalOne)
{
    const struct
    {
        int value;
        const char *text;
    } cases[] = {{0, "0"}, {1, "72"}, {2, "90"}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.value);
        start_over();
        dll(1, PDR_DLL, "top|dll");
        set_enum(1, CGA_ENUM_PHASE_SHIFT, c.value);
        EXPECT_EQ(dll_panel(),
                  expected_table(RDB_DLL_SUMMARY_TABLE_NAME,
                                 {{RDB_TBLHDR_DLL, RDB_TBLHDR_DLL_LOCATION,
                                   RDB_TBLHDR_DLL_PHASE_SHIFT,
                                   RDB_TBLHDR_DLL_CYCLES_NEEDED_TO_LOCK},
                                  {"top|dll", RDB_NONE, c.text, "256"}}));
    }
    dll(2, PDR_DLL, "top|dll_3");
    set_enum(2, CGA_ENUM_PHASE_SHIFT, 3);
    EXPECT_EQ(internal_error_text([&] { dll_panel(); }), "Illegal DLL phase shift");
    ASSERT_FALSE(msg_get_internal_errors().empty());
    const std::string file = msg_get_internal_errors().back().get_file();
    EXPECT_NE(file.find("rpt_collector_dll"), std::string::npos) << file;
}

// A DLL of another type needs its jitter reduction on to be shown.
TEST_F(DllSummaryTablesTest, DllOfAnotherTypeWithoutLowJitterIsAnInternalError)
{
    dll(1, MSK_DLL, "top|dll_a");
    dll(2, OTHER_DLL, "top|dll_b");
    set_bool(2, CGA_BOOL_JITTER_REDUCTION, false);
    EXPECT_EQ(internal_error_text([&] { dll_panel(); }),
              "atom->get_atom_type() == CDB_ATOM_PDR_DLL_ENUM || atom->get_atom_type() == "
              "CDB_ATOM_MSK_DLL_ENUM || atom->get_atom_type() == CDB_ATOM_CORVANEV_DLL_ENUM || "
              "atom->get_atom_type() == CDB_ATOM_PHOLANV_DLL_ENUM || atom->get_atom_type() == "
              "CDB_ATOM_LANTRY_DLL_ENUM");
}

// A computed table places its atoms on the die: both summaries stop without
// the device or its die information.
TEST_F(DllSummaryTablesTest, ComputedSummariesNeedTheDeviceAndItsDie)
{
    for (bool device : {true, false})
    {
        SCOPED_TRACE(device ? "no die information" : "no device");
        host_reset(); // a design without die information
        m_design.family(GENERIC, "Family", true);
        m_design.base_family(GENERIC).internal_family(GENERIC);
        if (!device)
            m_design.no_current_device();
        dll(1, PDR_DLL, "top|dll");
        dqs(2, MSK_IO, "dqs");
        const char *error = device ? "die_info != NULL" : "this->m_dev_device != NULL";
        EXPECT_EQ(internal_error_text([&] { dll_panel(); }), error);
        EXPECT_EQ(internal_error_text([&] { dqs_panel(); }), error);
    }
}

// ---- logged rows ------------------------------------------------------------

// Entries of other kinds between them; entries with fewer or more fields
// than the header, and one with none, are taken as they are.
const std::vector<CELLS> DLL_LOG_ROWS = {
    {"dll_0", "DLL_X1", "300.0 MHz", "Low Jitter", "1280", "Normal", "12", "Low", "ctrl0",
     "OFFSET_X1", "On", "3", "ctrl1", "OFFSET_X2", "Off", "0"},
    {"dll_1", "DLL_X2"},
    {},
    {"dll_3", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q",
     "r"},
};

void interleave_log(DESIGN_BUILDER &design, LOGDB_ENTRY_KIND kind,
                    const std::vector<CELLS> &rows)
{
    design.log_entry(LOGDB_KIND_IO_RULE, {"not", "this"});
    for (const CELLS &row : rows)
    {
        design.log_entry(kind, row);
        design.log_entry(kind == LOGDB_KIND_DQ_SUMMARY_ROW ? LOGDB_KIND_DQS_SUMMARY_ROW
                                                           : LOGDB_KIND_DQ_SUMMARY_ROW,
                         {"other kind"});
    }
}

std::vector<CELLS> with_header(const CELLS &header, const std::vector<CELLS> &rows)
{
    std::vector<CELLS> all = {header};
    all.insert(all.end(), rows.begin(), rows.end());
    return all;
}

TEST_F(DllSummaryTablesTest, LoggedDllRowsWithoutDllAtomsMakeTheTable)
{
    interleave_log(m_design, LOGDB_KIND_DLL_SUMMARY_ROW, DLL_LOG_ROWS);
    EXPECT_EQ(dll_panel(), expected_table(RDB_DLL_SUMMARY_TABLE_NAME,
                                          with_header(DLL_LOG_HEADER, DLL_LOG_ROWS)));
    EXPECT_EQ(dqs_panel(), "none"); // the entries between them are of kinds 6 and 18
}

TEST_F(DllSummaryTablesTest, LoggedDllRowsReplaceTheComputedRows)
{
    dll(1, PDR_DLL, "top|dll_computed");
    const std::vector<CELLS> rows = {{"z_logged"}, {"a_logged", "DLL_X1"}};
    log_rows(LOGDB_KIND_DLL_SUMMARY_ROW, rows);
    EXPECT_EQ(dll_panel(),
              expected_table(RDB_DLL_SUMMARY_TABLE_NAME, with_header(DLL_LOG_HEADER, rows)));
}

TEST_F(DllSummaryTablesTest, LoggedDqsRowsReplaceTheComputedRowsInLogOrder)
{
    dqs(1, MSK_IO, "dqs_computed");
    const std::vector<CELLS> rows = {
        {"dqs_b", "DQS", "x8", "bidir", "PIN_A1", "1", "2", "0", "Top", "3", "SSTL", "dll_0",
         "ctrl", "200 MHz", "90 degrees", "2", "Low", "On", "Off", "On"},
        {"dqs_a", "DQSn"},
        {},
        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
         "17", "18", "19", "20", "21", "22"},
    };
    interleave_log(m_design, LOGDB_KIND_DQS_SUMMARY_ROW, rows);
    EXPECT_EQ(dqs_panel(),
              expected_table(RDB_DQS_SUMMARY_TABLE_NAME, with_header(DQS_LOG_HEADER, rows)));
}

TEST_F(DllSummaryTablesTest, SkipSwitchesDropThePanelsEvenWithLoggedRows)
{
    dll(1, PDR_DLL, "top|dll");
    dqs(2, MSK_IO, "dqs");
    log_rows(LOGDB_KIND_DLL_SUMMARY_ROW, {{"logged dll"}});
    log_rows(LOGDB_KIND_DQS_SUMMARY_ROW, {{"logged dqs"}});
    log_rows(LOGDB_KIND_DQ_SUMMARY_ROW, {{"logged dq"}});
    m_design.cfg("rpt_skip_dll_summary", "on");
    EXPECT_EQ(dll_panel(), "none");
    EXPECT_NE(dqs_panel(), "none");
    m_design.cfg("rpt_skip_dqs_summary", "on");
    EXPECT_EQ(dqs_panel(), "none");
    EXPECT_NE(dq_panel(), "none");
    m_design.cfg("rpt_skip_dq_summary", "on");
    EXPECT_EQ(dq_panel(), "none");
}

// Without an action point the collector reaches no chip database entry and
// so no netlist: no computed rows, no stop, and the logged rows still apply.
TEST_F(DllSummaryTablesTest, WithoutANetlistOnlyLoggedRowsShow)
{
    dll(1, PDR_DLL, "top|dll");
    dqs(2, MSK_IO, "dqs");
    log_rows(LOGDB_KIND_DLL_SUMMARY_ROW, {{"logged dll", "DLL_X1"}});
    m_design.no_action_point();
    EXPECT_EQ(dll_panel(), expected_table(RDB_DLL_SUMMARY_TABLE_NAME,
                                          {DLL_LOG_HEADER, {"logged dll", "DLL_X1"}}));
    EXPECT_EQ(dqs_panel(), "none");
}

TEST_F(DllSummaryTablesTest, NothingToShowGivesNoPanels)
{
    m_design.atom(1, MSK_IO, {"pin"}); // an I/O atom that is no DQS pin
    log_rows(LOGDB_KIND_IO_RULE, {{"rule"}});
    EXPECT_EQ(dll_panel(), "none");
    EXPECT_EQ(dqs_panel(), "none");
    EXPECT_EQ(dq_panel(), "none");
}

// ---- DQ Summary ------------------------------------------------------------

TEST_F(DllSummaryTablesTest, DqRowsAreTheLoggedEntriesInLogOrder)
{
    dll(1, PDR_DLL, "top|dll"); // the netlist plays no part
    const std::vector<CELLS> rows = {
        {"dq[1]", "DQ", "x8", "bidir", "PIN_B2", "4", "5", "1", "Left", "2", "SSTL", "dll", "-"},
        {},
        {"dq[0]", "DQ"},
        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"},
    };
    interleave_log(m_design, LOGDB_KIND_DQ_SUMMARY_ROW, rows);
    EXPECT_EQ(dq_panel(),
              expected_table(RDB_DQ_SUMMARY_TABLE_NAME, with_header(DQ_LOG_HEADER, rows)));
}

TEST_F(DllSummaryTablesTest, DqSummaryWithoutALogDatabase)
{
    log_rows(LOGDB_KIND_DQ_SUMMARY_ROW, {{"dq"}});
    m_design.log_database_available(false);
    EXPECT_EQ(dq_panel(), "none");
}

// ---- DQS Summary -------------------------------------------------------------

// The first DQS pin decides the columns; rows come from the four I/O types
// only, sorted by the name of their preferred output term, each with its own
// cells.
TEST_F(DllSummaryTablesTest, DqsRowsUnderTheColumnsOfTheFirstPin)
{
    m_design.element(380).set_string_data(DEV_ELEMENT_DESC_STRING_NAME, "x18 bus");

    dqs(1, MSK_IO, "dqs_c");
    m_design.place(1, 90);
    die_location(90, 11, 12);
    m_design.pad(90).set_string_data(0, "PIN_C3");
    m_design.input(1, DLL_IN, 0);
    set_int(1, CGA_INT_DQS_WIDTH, 18);
    set_int(1, CGA_INT_DQS_INPUT_FREQUENCY, 2500);
    set_enum(1, CGA_ENUM_DQSOUT_MODE, 3);
    set_enum(1, CGA_ENUM_DQS_DELAY_BUFFER_MODE, 1);
    set_bool(1, CGA_BOOL_DQS_OFFSET_CTRL_ENABLE, true);
    set_bool(1, CGA_BOOL_DQS_CTRL_LATCH_ENABLE, false);
    set_bool(1, CGA_BOOL_DQS_EDGE_DETECT_ENABLE, true);
    set_bool(1, CGA_BOOL_GATED_DQS, false);
    dll(3, PDR_DLL, "top|dll");
    set_uint(3, CGA_UINT_DLL_DELAY_CHAIN_LENGTH, 8);
    dll_for(1, 3);

    // The complementary pin: placed at a location without a pad, with a width
    // of no bus and no other attribute.
    m_design.atom(2, IO_12, {"pin"});
    m_design.name(2, "dqs_a~pad");
    m_design.fact(2, "dqs", 1);
    m_design.output(2, PIN_OUT, 0).set_instance_name(HDB_NAME_MGR::intern("dqs_a"));
    m_design.place(2, 91);
    die_location(91, 13, 14);
    set_int(2, CGA_INT_DQS_WIDTH, 12);
    m_design.connect(2, PIN_OUT, 0, 1, DQSN_IN, 0);

    dqs(4, IO_304, "dqs_b"); // a DQSn input driven by no DQS pin
    m_design.atom(5, 1);
    m_design.connect(5, PIN_OUT, 0, 4, DQSN_IN, 0);
    set_uint(4, CGA_UINT_DQS_STATIC_PHASE_SHIFT, 3);

    dqs(6, IO_333, "dqs_d"); // a DQSn input tied to ground
    m_design.input(6, DQSN_IN, 0).set_tie(CDB_ATOM_ITERM::TIE_GND);

    dqs(7, OTHER_IO, "dqs_0"); // a DQS pin of another type gives no row
    m_design.atom(8, MSK_IO, {"pin"}); // and an I/O atom that is no DQS pin neither

    EXPECT_EQ(
        dqs_panel(),
        expected_table(
            RDB_DQS_SUMMARY_TABLE_NAME,
            {{RDB_TBLHDR_DQS, RDB_TBLHDR_DQSN, RDB_TBLHDR_DQS_LOCATION, RDB_TBLHDR_DQS_X_LOCATION,
              RDB_TBLHDR_DQS_Y_LOCATION, RDB_TBLHDR_DQS_BUS, RDB_TBLHDR_DQS_INPUT_FREQUENCY,
              RDB_TBLHDR_DQS_DLL, RDB_TBLHDR_DQS_DLL_PHASE_SHIFT,
              RDB_TBLHDR_DQS_DELAY_CHAIN_LENGTH, RDB_TBLHDR_DQS_DELAY_BUFFER_MODE,
              RDB_TBLHDR_DQS_OFFSET_CTRL_ENABLE, RDB_TBLHDR_DQS_CTRL_LATCH_ENABLE,
              RDB_TBLHDR_DQS_EDGE_DETECT_ENABLE, RDB_TBLHDR_DQS_GATED_DQS},
             {"dqs_a", "13=13,14=14", "13", "14", RDB_UNKNOWN, RDB_UNKNOWN, RDB_UNKNOWN},
             {"dqs_b", RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE, RDB_UNKNOWN, "3"},
             {"dqs_c", "dqs_a~pad", "PIN_C3", "11", "12", "x18 bus", "400.00 MHz", "top|dll",
              "90.00 degrees", "2", "dqs buffer high", "On", "Off", "On", "Off"},
             {"dqs_d", RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE, RDB_UNKNOWN, RDB_UNKNOWN}}));
}

// The first DQS pin may be of a type without rows; its columns still rule.
TEST_F(DllSummaryTablesTest, DqsHeaderOfAPinWithoutRowKeepsLongerRows)
{
    dqs(1, OTHER_IO, "dqs_header");
    dqs(2, MSK_IO, "dqs_row");
    m_design.input(2, DLL_IN, 0);
    set_int(2, CGA_INT_DQS_DLL_PHASE_SHIFT, 45);
    set_bool(2, CGA_BOOL_GATED_DQS, true);
    EXPECT_EQ(dqs_panel(), expected_table(RDB_DQS_SUMMARY_TABLE_NAME,
                                          {PLAIN_DQS_HEADER,
                                           {"dqs_row", RDB_NONE, RDB_NONE, RDB_NONE, RDB_UNKNOWN,
                                            RDB_UNKNOWN, RDB_NONE, "45 degrees", "On"}}));
}

// A pin without output terms has no preferred one to be named after: it goes
// by its own name rather than stopping the run.
TEST_F(DllSummaryTablesTest, DqsPinWithoutOutputTermsGoesByItsOwnName)
{
    m_design.atom(1, IO_333, {"pin"});
    m_design.name(1, "dqs_alone~pad");
    m_design.fact(1, "dqs", 1);
    set_uint(1, CGA_UINT_DQS_STATIC_PHASE_SHIFT, 2);
    EXPECT_EQ(dqs_panel(), expected_table(RDB_DQS_SUMMARY_TABLE_NAME,
                                          {PLAIN_DQS_HEADER,
                                           {"dqs_alone~pad", RDB_NONE, RDB_NONE, RDB_NONE,
                                            RDB_UNKNOWN, "2"}}));
}

TEST_F(DllSummaryTablesTest, DqsBusFromTheWidthAttribute)
{
    const struct
    {
        int width;
        DEV_ELEMENT_ENUM element; // 0: no bus
    } cases[] = {{4, 376},  {8, 377},  {9, 378}, {16, 379}, {18, 380},
                 {32, 381}, {36, 382}, {12, 0},  {0, 0}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.width);
        start_over();
        for (DEV_ELEMENT_ENUM element = 376; element <= 382; ++element)
            m_design.element(element).set_string_data(DEV_ELEMENT_DESC_STRING_NAME,
                                                      "bus element " + std::to_string(element));
        dqs(1, MSK_IO, "dqs");
        set_int(1, CGA_INT_DQS_WIDTH, c.width);
        const std::string bus = c.element ? "bus element " + std::to_string(c.element)
                                          : std::string(RDB_UNKNOWN);
        EXPECT_EQ(dqs_panel(),
                  expected_table(RDB_DQS_SUMMARY_TABLE_NAME,
                                 {{RDB_TBLHDR_DQS, RDB_TBLHDR_DQS_LOCATION,
                                   RDB_TBLHDR_DQS_X_LOCATION, RDB_TBLHDR_DQS_Y_LOCATION,
                                   RDB_TBLHDR_DQS_BUS, RDB_TBLHDR_DQS_INPUT_FREQUENCY,
                                   RDB_TBLHDR_DQS_STATIC_PHASE_SHIFT},
                                  {"dqs", RDB_NONE, RDB_NONE, RDB_NONE, bus, RDB_UNKNOWN,
                                   RDB_UNKNOWN}}));
    }
}

// Without a width the bus is read off the routing: the kind of the node two
// steps after the bus output's routing term. Every step can fail.
TEST_F(DllSummaryTablesTest, DqsBusFromTheRouting)
{
    enum BREAK
    {
        NONE,
        BUS_OUTPUT_UNCONNECTED,
        NO_ROUTING_ELEMENT,
        NO_ROUTING_TERM,
        FIRST_NODE_MISSING,
        SECOND_NODE_MISSING
    };
    const struct
    {
        int kind;
        BREAK broken;
        const char *bus;
    } cases[] = {
        {304, NONE, "bus 377"},
        {306, NONE, "bus 379"},
        {308, NONE, "bus 381"},
        {305, NONE, RDB_UNKNOWN},
        {304, BUS_OUTPUT_UNCONNECTED, RDB_UNKNOWN},
        {304, NO_ROUTING_ELEMENT, RDB_UNKNOWN},
        {304, NO_ROUTING_TERM, RDB_UNKNOWN},
        {304, FIRST_NODE_MISSING, RDB_UNKNOWN},
        {304, SECOND_NODE_MISSING, RDB_UNKNOWN},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.broken));
        start_over();
        for (DEV_ELEMENT_ENUM element : {377, 379, 381})
            m_design.element(element).set_string_data(DEV_ELEMENT_DESC_STRING_NAME,
                                                      "bus " + std::to_string(element));
        steered_dqs(1, "dqs", 2);
        m_design.atom(2, 1);
        if (c.broken != BUS_OUTPUT_UNCONNECTED)
            m_design.connect(1, BUS_OUT, 0, 2, 1, 0);
        else
            m_design.output(1, BUS_OUT, 0);
        m_design.re_node(100, 0, 1);
        if (c.broken != NO_ROUTING_ELEMENT)
            m_design.routing_element(1, 100);
        m_design.re_node(101, 0, 1);
        if (c.broken != NO_ROUTING_TERM)
            m_design.re_oterm(1, BUS_OUT, 0, 101);
        if (c.broken != FIRST_NODE_MISSING)
        {
            m_design.re_node(102, 0, 1);
            m_design.re_source(102, 101);
            if (c.broken != SECOND_NODE_MISSING)
            {
                m_design.re_node(103, 0, c.kind);
                m_design.re_source(103, 102);
            }
        }
        EXPECT_EQ(dqs_panel(),
                  expected_table(RDB_DQS_SUMMARY_TABLE_NAME,
                                 {STEERED_DQS_HEADER,
                                  {"dqs", RDB_NONE, RDB_NONE, RDB_NONE, c.bus, RDB_UNKNOWN,
                                   RDB_NONE, "0.00 degrees", "1"}}));
    }
}

// The phase of a DQS output mode: setting (mode - 1) over the DLL's delay
// chain length of a full turn, in hundredths of a degree with the fraction
// dropped; 0 without a DLL or a usable length.
TEST_F(DllSummaryTablesTest, DqsPhaseOfTheOutputMode)
{
    const int64_t NO_LENGTH = -1;
    const struct
    {
        int mode;
        bool with_dll;
        int64_t length;
        const char *phase;
        const char *setting;
    } cases[] = {
        {3, true, 8, "90.00 degrees", "2"},
        {3, true, 12, "60.00 degrees", "2"},
        {3, true, 7, "102.85 degrees", "2"},
        {2, true, 71, "5.07 degrees", "1"},
        {5, true, 7, "205.71 degrees", "4"},
        {1, true, 8, "0.00 degrees", "0"},
        {2, false, NO_LENGTH, "0.00 degrees", "1"},
        {3, true, NO_LENGTH, "0.00 degrees", "2"},
        // A length of 0 is no length: no division.
        {3, true, 0, "0.00 degrees", "2"},
        // A mode outside 1 to 5 has no setting, and so no phase.
        {0, true, 8, RDB_UNKNOWN, RDB_UNKNOWN},
        {6, true, 8, RDB_UNKNOWN, RDB_UNKNOWN},
        {6, false, NO_LENGTH, RDB_UNKNOWN, RDB_UNKNOWN},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.length));
        start_over();
        steered_dqs(1, "dqs", c.mode);
        if (c.with_dll)
        {
            dll(2, PDR_DLL, "top|dll");
            if (c.length != NO_LENGTH)
                set_uint(2, CGA_UINT_DLL_DELAY_CHAIN_LENGTH, c.length);
            dll_for(1, 2);
        }
        EXPECT_EQ(dqs_panel(),
                  expected_table(RDB_DQS_SUMMARY_TABLE_NAME,
                                 {STEERED_DQS_HEADER,
                                  {"dqs", RDB_NONE, RDB_NONE, RDB_NONE, RDB_UNKNOWN, RDB_UNKNOWN,
                                   c.with_dll ? "top|dll" : RDB_NONE, c.phase, c.setting}}));
    }
}

// Without a DQS output mode: the DLL's phase shift in degrees for a pin
// steered by a DLL, else the static setting, else unknown.
TEST_F(DllSummaryTablesTest, DqsPhaseWithoutAnOutputMode)
{
    const CELLS steered_header = {RDB_TBLHDR_DQS,
                                  RDB_TBLHDR_DQS_LOCATION,
                                  RDB_TBLHDR_DQS_X_LOCATION,
                                  RDB_TBLHDR_DQS_Y_LOCATION,
                                  RDB_TBLHDR_DQS_BUS,
                                  RDB_TBLHDR_DQS_INPUT_FREQUENCY,
                                  RDB_TBLHDR_DQS_DLL,
                                  RDB_TBLHDR_DQS_DLL_PHASE_SHIFT};
    const struct
    {
        bool steered;
        bool dll_phase_shift;
        bool static_shift;
        CELLS header;
        CELLS row;
    } cases[] = {
        {true, true, true, steered_header,
         {"dqs", RDB_NONE, RDB_NONE, RDB_NONE, RDB_UNKNOWN, RDB_UNKNOWN, RDB_NONE, "-30 degrees"}},
        {true, false, true, steered_header,
         {"dqs", RDB_NONE, RDB_NONE, RDB_NONE, RDB_UNKNOWN, RDB_UNKNOWN, RDB_NONE, "3"}},
        {false, true, true, PLAIN_DQS_HEADER,
         {"dqs", RDB_NONE, RDB_NONE, RDB_NONE, RDB_UNKNOWN, "3"}},
        {false, false, false, PLAIN_DQS_HEADER,
         {"dqs", RDB_NONE, RDB_NONE, RDB_NONE, RDB_UNKNOWN, RDB_UNKNOWN}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(std::to_string(c.steered) + std::to_string(c.dll_phase_shift) +
                     std::to_string(c.static_shift));
        start_over();
        dqs(1, MSK_IO, "dqs");
        if (c.steered)
            m_design.input(1, DLL_IN, 0);
        if (c.dll_phase_shift)
            set_int(1, CGA_INT_DQS_DLL_PHASE_SHIFT, -30);
        if (c.static_shift)
            set_uint(1, CGA_UINT_DQS_STATIC_PHASE_SHIFT, 3);
        EXPECT_EQ(dqs_panel(), expected_table(RDB_DQS_SUMMARY_TABLE_NAME, {c.header, c.row}));
    }
}

TEST_F(DllSummaryTablesTest, DqsDllThatIsNoDllIsAnInternalError)
{
    steered_dqs(1, "dqs", 2);
    m_design.atom(2, PDR_DLL); // of a DLL type but not a DLL
    dll_for(1, 2);
    EXPECT_EQ(internal_error_text([&] { dqs_panel(); }), "dll->is_dll()");
}

} // namespace
