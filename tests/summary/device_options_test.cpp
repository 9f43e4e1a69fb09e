// The device options table on the family variants that change its rows, its
// enumerated and derived values, and the texts of the reservation modes.
#include "summary/device_options.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/design_builder.h"
#include "host/rdb_text.h"
#include "summary/migration_devices.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
typedef CDB_CHIP_DB_ENTRY CHIP;

// FAMILY is the base family that SetUp installs, so most tests run on it. VREF_FAMILY is
// registered beside it and takes effect only where a test switches the base family to it.
constexpr DEV_FAMILY_ENUM FAMILY = 8;
constexpr DEV_FAMILY_ENUM VREF_FAMILY = 37;
constexpr int VOLTAGE_1_8 = 3;
// The same number is used twice: as a variable with a user-interface name in the table below, and
// as the option id that tests store in the chip's section.
constexpr ACF_VARIABLE_TYPE_ENUM VREF_CHIP_OPTION_FOR_TEST = 1044;

// Pairs a variable number with the label its row is expected to carry. The labels are made up for
// the tests, so a wrong label in the output points to a wrong variable number.
struct VARIABLE_NAME
{
    ACF_VARIABLE_TYPE_ENUM variable;
    const char *name;
};

// User-interface names the catalogue gives the variables in these tests.
const VARIABLE_NAME s_variable_names[] = {
    {594, "User start-up clock"},
    {600, "Device-wide clear"},
    {601, "Device-wide output enable"},
    {603, "Init done"},
    {588, "Programming mode"},
    {626, "CRC error detection"},
    {925, "Error detection CRC"},
    {627, "CRC clock divisor"},
    {631, "CvP CONF_DONE"},
    {899, "CRC error open drain"},
    {632, "CvP CONF_DONE open drain"},
    {604, "Init done open drain"},
    {618, "Major configuration pins"},
    {619, "JTAG pin sharing"},
    {620, "nCE pin"},
    {621, "Boot select pins"},
    {927, "PR pins open drain"},
    {924, "nCEO open drain"},
    {926, "PR pins"},
    {930, "Tri-state SPI pins"},
    {628, "Internal scrubbing"},
    {909, "Active serial clock"},
    {595, "Initialization clock"},
    {580, "CvP mode"},
    {892, "Configuration VCCIO level"},
    {893, "Enforce configuration VCCIO"},
    {573, "nCEO reservation"},
    {574, "nCEO reservation (second name)"},
    {572, "Enable nCEO output"},
    {605, "nWS reservation"},
    {606, "RDYnBUSY reservation"},
    {609, "Data[7..1] reservation"},
    {610, "Data[0] reservation"},
    {607, "Data[31..16] reservation"},
    {611, "SDO reservation"},
    {612, "Data[1] reservation"},
    {613, "Data[7..2] reservation"},
    {615, "Flash nCE reservation"},
    {616, "Other APF reservation"},
    {617, "DCLK reservation"},
    {602, "Unused pins reservation"},
    {608, "Data[15..8] reservation"},
    {614, "Data[7..5] reservation"},
    {1044, "Chip option 1044"},
    {596, "VREF A"},
    {597, "VREF B"},
    {554, "Same-frame base pins"},
};

// Every variable whose row is shown only for the families it applies to.
const ACF_VARIABLE_TYPE_ENUM s_family_variables[] = {
    626, 925, 627, 631, 899, 632, 604, 618, 619, 620, 621, 927, 924, 926, 930, 628, 909,
    595, 580, 892, 893, 573, 574, 572, 605, 606, 609, 610, 607, 611, 612, 613, 615, 616,
    617, 602, 608, 614};

// Gives the title line and the column headings that table_text() prints before the first data row.
// Whole-table expectations start with it, so a change to the title or the headings shows up in all
// of those tests at once.
std::string header_text()
{
    return std::string(RDB_FITTER) + " " + RDB_DEVICE_SPECIFIC_INFO_TABLE_NAME + "\n" +
           RDB_OPTION + " | " + RDB_SETTING + "\n";
}

// The five rows every family has, with the fixture's settings.
const char *const s_common_rows = "User start-up clock | On\n"
                                  "Device-wide clear | Off\n"
                                  "Device-wide output enable | Off\n"
                                  "Init done | On\n"
                                  "Programming mode | Passive serial\n";

// Holds one in-memory design and reads the table back from it as text. A test first changes the
// design through chip(), apply() or m_design, then calls one of the collecting helpers. These
// build a new collector for each call, so a test can change a value and collect again without
// stale state from the collector.
class DeviceOptionsTest : public testing::Test
{
protected:
    // Leaves the design in the state where the table has just the five common rows: both families
    // are registered, the base family is FAMILY, and no filtered variable applies to it yet. Only
    // VREF_FAMILY gets the migration trait.
    void SetUp() override
    {
        m_design.family(FAMILY, "Family", true);
        m_design.family(VREF_FAMILY, "Vref family", true, {RPT_MIGRATION_FAMILY_TRAIT});
        m_design.base_family(FAMILY);
        // The names are registered with an empty family list. A name alone gives no row for a
        // filtered variable; apply() has to add the family afterwards.
        for (const VARIABLE_NAME &entry : s_variable_names)
            m_design.acf_variable(entry.variable, entry.name, {});
        // Chip values are small indexes, while the catalogue texts have their own numbers. Active
        // serial clock value 2 is expected to show text 230, which is 228 + 2, and initialization
        // clock value 1 shows text 145, which is 144 + 1.
        for (int k = 0; k < 7; ++k)
            m_design.acf_enum_text(228 + k, "Active serial clock " + std::to_string(k));
        for (int k = 0; k < 3; ++k)
            m_design.acf_enum_text(144 + k, "Initialization clock " + std::to_string(k));
        // The CvP texts do not form one run like the two clocks above: value 0 takes the general
        // "off" text, and values 1 and 2 take texts 129 and 130.
        m_design.acf_enum_text(ACF_ENUM_VALUE_OFF, "CvP off");
        m_design.acf_enum_text(129, "CvP mode 129");
        m_design.acf_enum_text(130, "CvP mode 130");
        m_design.enum_text("voltage", VOLTAGE_1_8, "1.8V");
        m_design.programming_mode_text(2, "Passive serial");
        m_design.chip_section("chip");
        // These three settings, together with the two switches left unset, produce s_common_rows.
        // Changing one here means changing that text too.
        chip().set_value("programming_mode", 2);
        chip().set_switch("is_user_start_up_clock", true);
        chip().set_switch("is_init_done", true);
    }

    CHIP &chip() { return m_design.chip(); }

    // Adds the family to the set of families each variable applies to. Calls add up within a test
    // and nothing is taken away, so a loop that wants one variable at a time must clear
    // acf_variable_families first.
    void apply(std::initializer_list<ACF_VARIABLE_TYPE_ENUM> variables,
               DEV_FAMILY_ENUM family = FAMILY)
    {
        for (ACF_VARIABLE_TYPE_ENUM variable : variables)
            m_design.model().acf_variable_families[variable].insert(family);
    }

    // The collector receives pointers to members of the fixture, so it must not outlive the test
    // that made it.
    std::unique_ptr<RPT_COLLECTOR> make_collector()
    {
        return std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
    }

    // Takes ownership of the raw pointer the collector returns; a null pointer means there was no
    // table. The collector is destroyed on return, so callers read the table after its collector
    // is gone.
    std::unique_ptr<RDB_TABLE_OBJECT> collect()
    {
        std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
        return std::unique_ptr<RDB_TABLE_OBJECT>(collector->collect_device_options_table());
    }

    // Turns a missing table into a plain text, so that a comparison fails with a readable message
    // instead of dereferencing null.
    std::string collect_text()
    {
        std::unique_ptr<RDB_TABLE_OBJECT> table = collect();
        return table ? table_text(*table) : std::string("no table");
    }

    // The setting of the row labelled name; "no row" when there is none.
    std::string setting_of(const std::string &name)
    {
        std::unique_ptr<RDB_TABLE_OBJECT> table = collect();
        // Row 0 holds the column headings, so the search starts at 1. A null table ends the loop
        // at once and gives "no row", which means this helper cannot tell a missing table from a
        // missing row.
        for (int row = 1; table && row < table->get_number_of_rows(); ++row)
        {
            const std::vector<std::string> cells = row_texts(*table, row);
            if (cells.size() == 2 && cells[0] == name)
                return cells[1];
        }
        return "no row";
    }

    // Runs a whole collection and returns the text of the internal error it raises. A table that
    // is returned after all is freed inside the lambda by collect().
    std::string collect_error()
    {
        return internal_error_text([&] { collect(); });
    }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};
} // namespace

// ---- whole tables ---------------------------------------------------------------

TEST_F(DeviceOptionsTest, FamilyWithoutFilteredVariablesHasTheFiveCommonRows)
{
    // The four variables have a family set that is not empty but lacks family 8. The rows must
    // therefore depend on finding the current family in the set, not on the set having any
    // entries.
    apply({626, 909, 572, 602}, 99); // another family's variables
    EXPECT_EQ(collect_text(), header_text() + s_common_rows);
}

TEST_F(DeviceOptionsTest, FamilyWithEveryVariableHasEveryRowButTheSecondCrcRow)
{
    // Both the base family and the internal family must be switched. With the internal family left
    // at FAMILY the two VREF rows disappear, as a later test shows.
    m_design.base_family(VREF_FAMILY);
    m_design.internal_family(VREF_FAMILY);
    // Variables 626 and 925 both apply here, yet the expected text has no "Error detection CRC"
    // row: when both apply, 626 supplies the CRC row.
    for (ACF_VARIABLE_TYPE_ENUM variable : s_family_variables)
        apply({variable}, VREF_FAMILY);
    m_design.chip_section("chip").set_option(VREF_CHIP_OPTION_FOR_TEST,
                                             std::make_unique<HDB_BOOL_OPTION>(true));
    // Switches not listed stay off. As a result the twelve rows from "CRC error open drain" to
    // "Internal scrubbing" alternate between Off and On, so a row that reads its neighbour's
    // switch is noticed.
    const char *const on[] = {"is_crc_error", "is_cvp_confdone", "is_cvp_confdone_open_drain",
                              "is_major_configuration_pins", "is_nce", "is_pr_pins_open_drain",
                              "is_pr_pins", "is_internal_scrubbing", "enforce_configuration_vccio",
                              "is_enable_vref_a", "dev_mig_base_pin_sameframe"};
    for (const char *name : on)
        chip().set_switch(name, true);
    chip().set_value("crc_clock_divisor", 4);
    chip().set_value("active_serial_clock", 2);
    chip().set_value("initialization_clock", 1);
    chip().set_value("cvp_mode", 2);
    chip().set_value("configuration_vccio_level", VOLTAGE_1_8);
    // The first part gets "_reserved_mode" appended to form the value's name. The single nceo mode
    // 1 feeds three rows: two reservation rows with "As output driving ground" and the output row
    // with "On". Mode 5 is left out here and is covered by the nCEO and unset-reservation tests.
    const std::pair<const char *, int> modes[] = {
        {"nceo", 1},      {"nws", 0},        {"rdynbusy", 2},   {"data7to1", 3},
        {"data0", 4},     {"data31to16", 6}, {"sdo", 7},        {"data1", 0},
        {"data7to2", 2},  {"flash_nce", 3},  {"other_apf", 4},  {"dclk", 6},
        {"unused_pins", 7}, {"data15to8", 0}, {"data7to5", 3},
    };
    for (const auto &mode : modes)
        chip().set_value(std::string(mode.first) + "_reserved_mode", mode.second);

    // The text also fixes the row order, which does not follow the variable numbers. The last four
    // rows come from the family and not from s_family_variables.
    EXPECT_EQ(collect_text(), header_text() + s_common_rows +
                                  "CRC error detection | On\n"
                                  "CRC clock divisor | 4\n"
                                  "CvP CONF_DONE | On\n"
                                  "CRC error open drain | Off\n"
                                  "CvP CONF_DONE open drain | On\n"
                                  "Init done open drain | Off\n"
                                  "Major configuration pins | On\n"
                                  "JTAG pin sharing | Off\n"
                                  "nCE pin | On\n"
                                  "Boot select pins | Off\n"
                                  "PR pins open drain | On\n"
                                  "nCEO open drain | Off\n"
                                  "PR pins | On\n"
                                  "Tri-state SPI pins | Off\n"
                                  "Internal scrubbing | On\n"
                                  "Active serial clock | Active serial clock 2\n"
                                  "Initialization clock | Initialization clock 1\n"
                                  "CvP mode | CvP mode 130\n"
                                  "Configuration VCCIO level | 1.8V\n"
                                  "Enforce configuration VCCIO | On\n"
                                  "nCEO reservation | As output driving ground\n"
                                  "nCEO reservation (second name) | As output driving ground\n"
                                  "Enable nCEO output | On\n"
                                  "nWS reservation | As input tri-stated\n"
                                  "RDYnBUSY reservation | As output driving an unspecified signal\n"
                                  "Data[7..1] reservation | As input tri-stated with bus-hold\n"
                                  "Data[0] reservation | As input tri-stated with weak pull-up\n"
                                  "Data[31..16] reservation | Compiler configured\n"
                                  "SDO reservation | As output driving high\n"
                                  "Data[1] reservation | As input tri-stated\n"
                                  "Data[7..2] reservation | "
                                  "As output driving an unspecified signal\n"
                                  "Flash nCE reservation | As input tri-stated with bus-hold\n"
                                  "Other APF reservation | As input tri-stated with weak pull-up\n"
                                  "DCLK reservation | Compiler configured\n"
                                  "Unused pins reservation | As output driving high\n"
                                  "Data[15..8] reservation | As input tri-stated\n"
                                  "Data[7..5] reservation | As input tri-stated with bus-hold\n"
                                  "Chip option 1044 | On\n"
                                  "VREF A | On\n"
                                  "VREF B | Off\n"
                                  "Same-frame base pins | On\n");
}

TEST_F(DeviceOptionsTest, SecondCrcVariableAloneGivesItsRowAndTheDivisor)
{
    apply({925, 627});
    // Both CRC variables read this one switch; they differ in the label of the row. The divisor
    // row follows it in either case.
    chip().set_switch("is_crc_error", true);
    chip().set_value("crc_clock_divisor", 2);
    EXPECT_EQ(collect_text(), header_text() + s_common_rows +
                                  "Error detection CRC | On\n"
                                  "CRC clock divisor | 2\n");
}

TEST_F(DeviceOptionsTest, CrcOffGivesNoDivisorRow)
{
    apply({626, 627});
    // A divisor is set on purpose, so the missing row can be put down to the switch being off and
    // not to a missing value.
    chip().set_value("crc_clock_divisor", 2);
    EXPECT_EQ(collect_text(), header_text() + s_common_rows + "CRC error detection | Off\n");
}

TEST_F(DeviceOptionsTest, DivisorRowNeedsItsVariable)
{
    apply({626});
    // The opposite case to the previous test: the switch is on, but variable 627 does not apply to
    // the family, so the divisor stays hidden.
    chip().set_switch("is_crc_error", true);
    EXPECT_EQ(collect_text(), header_text() + s_common_rows + "CRC error detection | On\n");
}

TEST_F(DeviceOptionsTest, VrefFamilyWithAnotherFacadeFamilyHasTheChipOptionRowOnly)
{
    m_design.base_family(VREF_FAMILY);
    // Two rows remain, the chip option and the same-frame row, which follow the base family. The
    // VREF rows are gone although is_enable_vref_a is on below, because they also depend on the
    // internal family.
    m_design.internal_family(FAMILY);
    chip().set_switch("is_enable_vref_a", true);
    EXPECT_EQ(collect_text(), header_text() + s_common_rows + "Chip option 1044 | Off\n" +
                                  "Same-frame base pins | Off\n");
}

// ---- single rows -----------------------------------------------------------------

TEST_F(DeviceOptionsTest, CrcClockDivisorFallsBackToTheDevice)
{
    // The cases run down the order of preference: chip value, device value, fallback value, then
    // 1. In the second case the chip holds -1, so 16 from the device wins over the fallback 32.
    struct CASE
    {
        const char *what;
        int chip_divisor;
        int device_divisor;  // -1: not given
        int fallback;        // -1: not given
        const char *expected;
    };
    const CASE cases[] = {
        {"chip value", 8, 16, 32, "8"},
        {"device value", -1, 16, 32, "16"},
        {"fallback value", -1, -1, 32, "32"},
        {"neither", -1, -1, -1, "1"},
    };
    apply({626, 627});
    chip().set_switch("is_crc_error", true);
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        chip().set_value("crc_clock_divisor", c.chip_divisor);
        DEV_BASIC_INFO &info = m_design.basic_info();
        // Clears what the case before stored. Without it the third case would still find the
        // device value 16 and never reach the fallback.
        info = DEV_BASIC_INFO();
        if (c.device_divisor >= 0)
            info.set_int_data(DEV_BASIC_INFO_INT_CRC_CLOCK_DIVISOR, c.device_divisor);
        if (c.fallback >= 0)
            info.set_int_data(DEV_BASIC_INFO_INT_CRC_CLOCK_DIVISOR_FALLBACK, c.fallback);
        EXPECT_EQ(setting_of("CRC clock divisor"), c.expected);
    }
}

TEST_F(DeviceOptionsTest, ConfigurationVccioLevelZeroIsAnEmptySetting)
{
    // The level is not set, so it stays at zero. The row is still shown, with an empty setting,
    // instead of being dropped or raising an error.
    apply({892});
    EXPECT_EQ(collect_text(), header_text() + s_common_rows + "Configuration VCCIO level | \n");
}

TEST_F(DeviceOptionsTest, EnumeratedSettingsShowTheirCatalogueTexts)
{
    apply({909, 595, 580});
    for (int value = 0; value < 7; ++value)
    {
        SCOPED_TRACE(value);
        chip().set_value("active_serial_clock", value);
        EXPECT_EQ(setting_of("Active serial clock"),
                  "Active serial clock " + std::to_string(value));
    }
    // Indexed by the chip value, so value 0 must give the "off" text and value 2 must give text
    // 130.
    const char *const cvp_texts[] = {"CvP off", "CvP mode 129", "CvP mode 130"};
    for (int value = 0; value < 3; ++value)
    {
        SCOPED_TRACE(value);
        chip().set_value("initialization_clock", value);
        chip().set_value("cvp_mode", value);
        EXPECT_EQ(setting_of("Initialization clock"),
                  "Initialization clock " + std::to_string(value));
        EXPECT_EQ(setting_of("CvP mode"), cvp_texts[value]);
    }
}

TEST_F(DeviceOptionsTest, EnumeratedSettingsOutOfRangeAreInternalErrors)
{
    struct CASE
    {
        ACF_VARIABLE_TYPE_ENUM variable;
        const char *value_name;
        int value;
        const char *error;
    };
    // The values sit just outside the valid ranges, which end at 6 for the active serial clock and
    // at 2 for the other two. The -1 cases check the lower end.
    const CASE cases[] = {
        {909, "active_serial_clock", 7, "Unknown Active Serial Clock"},
        {909, "active_serial_clock", -1, "Unknown Active Serial Clock"},
        {595, "initialization_clock", 3, "Unknown Initialization Clock"},
        {580, "cvp_mode", 3, "Unknown CVP mode"},
        {580, "cvp_mode", -1, "Unknown CVP mode"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(std::string(c.value_name) + " " + std::to_string(c.value));
        // apply() only adds, so without this the variables of earlier cases would still have their
        // rows collected along with the one under test.
        m_design.model().acf_variable_families.clear();
        apply({c.variable});
        chip().set_value(c.value_name, c.value);
        EXPECT_EQ(collect_error(), c.error);
        // Puts a valid value back, so that a later case can fail only because of its own value.
        chip().set_value(c.value_name, 0);
    }
}

TEST_F(DeviceOptionsTest, NceoOutputIsOnOffOrTheReservation)
{
    struct CASE
    {
        int mode;
        const char *expected;
    };
    // Mode 1 reads as "On" and mode 5 as "Off"; the other modes listed show the same text as a
    // plain reservation row would.
    const CASE cases[] = {
        {1, "On"},
        {5, "Off"},
        {0, "As input tri-stated"},
        {6, "Compiler configured"},
        {7, "As output driving high"},
    };
    apply({572});
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.mode);
        chip().set_value("nceo_reserved_mode", c.mode);
        EXPECT_EQ(setting_of("Enable nCEO output"), c.expected);
    }
}

TEST_F(DeviceOptionsTest, NceoOutputOfNoReservationModeIsAnInternalError)
{
    apply({572});
    // Eight is one past the last mode. The expected message belongs to this row and differs from
    // the one get_reserved_mode_text() raises, so the row must reject the mode itself. With just
    // 572 applied, no other row reads the bad mode first.
    chip().set_value("nceo_reserved_mode", 8);
    EXPECT_EQ(collect_error(), "Unknown state for ENABLE_NCEO_OUTPUT");
}

TEST_F(DeviceOptionsTest, UnsetReservationIsUnreserved)
{
    // An unset mode behaves as mode 5: "Unreserved" in the reservation row and "Off" in the output
    // row. The rows come out in table order, not in the order given to apply().
    apply({602, 572});
    EXPECT_EQ(collect_text(), header_text() + s_common_rows + "Enable nCEO output | Off\n" +
                                  "Unused pins reservation | Unreserved\n");
}

TEST_F(DeviceOptionsTest, ChipOptionComesFromTheSectionOrItsSubsection)
{
    m_design.base_family(VREF_FAMILY);
    EXPECT_EQ(setting_of("Chip option 1044"), "Off");

    HDB_SECTION &section = m_design.chip_section("chip");
    HDB_SECTION *settings = section.add_section(21, "settings");
    // The section itself has no such option yet, so the value is found one level down, in the
    // subsection.
    settings->set_option(VREF_CHIP_OPTION_FOR_TEST, std::make_unique<HDB_BOOL_OPTION>(true));
    EXPECT_EQ(setting_of("Chip option 1044"), "On");

    // The section's own false must beat the true in its subsection. The lookup therefore has to
    // tell an option that is off from one that is absent; falling through on false would give "On"
    // here.
    section.set_option(VREF_CHIP_OPTION_FOR_TEST, std::make_unique<HDB_BOOL_OPTION>(false));
    EXPECT_EQ(setting_of("Chip option 1044"), "Off");
}

TEST_F(DeviceOptionsTest, ChipWithoutOptionSectionShowsTheChipOptionOff)
{
    m_design.base_family(VREF_FAMILY);
    // Without a section there is nowhere to look the option up. The row must still appear, as
    // "Off", without an internal error.
    chip().set_chip(nullptr);
    EXPECT_EQ(setting_of("Chip option 1044"), "Off");
}

// ---- missing context ---------------------------------------------------------------

TEST_F(DeviceOptionsTest, NoActionPointNoTable)
{
    // A missing action point is a normal state that gives a null table, unlike the missing chip
    // entry in the next test, which is an error.
    m_design.no_action_point();
    EXPECT_EQ(collect(), nullptr);
}

TEST_F(DeviceOptionsTest, ActionPointWithoutChipEntryIsAnInternalError)
{
    // The collector is made outside the guarded call, while the chip entry still exists, so the
    // error can only come from collecting the table.
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    m_design.no_chip_entry();
    EXPECT_EQ(internal_error_text([&] { delete collector->collect_device_options_table(); }),
              "chip != NULL");
}

// ---- reservation texts ---------------------------------------------------------------

TEST(ReservedModeText, GivesTheTextOfEachMode)
{
    // The position in the array is the mode's number, so the order matters: mode 5 is "Unreserved"
    // and mode 7 is "As output driving high".
    const char *const texts[] = {
        "As input tri-stated",
        "As output driving ground",
        "As output driving an unspecified signal",
        "As input tri-stated with bus-hold",
        "As input tri-stated with weak pull-up",
        "Unreserved",
        "Compiler configured",
        "As output driving high",
    };
    for (int mode = 0; mode < 8; ++mode)
    {
        SCOPED_TRACE(mode);
        EXPECT_EQ(get_reserved_mode_text(static_cast<CHIP::RESERVED_MODE>(mode)), texts[mode]);
    }
}

TEST(ReservedModeText, OutsideTheModesIsAnInternalError)
{
    // One value past the last mode and one below the first, to cover both ends of the range.
    for (int mode : {8, -1})
    {
        SCOPED_TRACE(mode);
        EXPECT_EQ(internal_error_text(
                      [&] { get_reserved_mode_text(static_cast<CHIP::RESERVED_MODE>(mode)); }),
                  "Unknown programming mode");
    }
}
