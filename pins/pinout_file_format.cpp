// The pin-out file's layout: the notice and legend, the head lines, the row
// lines in their four layouts, the separator, the EPAD row and the table row
// that goes with every row line.
#include <set>
#include <string>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_format.h"
#include "host/cdb.h"
#include "host/cfg.h"
#include "host/cmp_facade.h"
#include "host/cpt.h"
#include "host/cut.h"
#include "host/dev.h"
#include "host/dev_part_info.h"
#include "host/gen.h"
#include "host/hdb.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "host/ver.h"
#include "pins/pinout_file.h"

namespace
{
// Cell widths of a row line.
constexpr int NAME_WIDTH = 28;
// These are minimum widths: the "%-*s" conversions pad a short cell but do not cut a long one, so
// a 30-character name pushes the rest of its line two places to the right. The separator lengths
// below are sums of these numbers, so changing a width means changing those as well.
constexpr int LOCATION_WIDTH = 9;
constexpr int MIGRATION_LOCATION_WIDTH = 8;
constexpr int DIRECTION_WIDTH = 6;
constexpr int IO_STANDARD_WIDTH = 17;
constexpr int VOLTAGE_WIDTH = 7;
constexpr int BANK_WIDTH = 9;
constexpr int USER_ASSIGNMENT_WIDTH = 15;
constexpr int PACKAGE_DELAY_WIDTH = 13;
// Pads a supply name so that its colon stands under the hand-typed legend entries: "NC" plus
// twelve spaces takes 14 places before the colon, as do 13 padded places plus the space in the
// format.
constexpr int LEGEND_KEY_WIDTH = 13;

// Matches the plain layout: the cells take 28 + 9 + 6 + 17 + 7 + 9 + 15 = 91 places and the six "
// : " joints take 18, which gives 109.
constexpr int SEPARATOR_LENGTH = 109;
// The package delay column adds one joint and its cell, 3 + 13 = 16, so 109 becomes 125; the same
// 16 leads from 141 to 157 in the migration layouts.
constexpr int SEPARATOR_LENGTH_PACKAGE_DELAY = 125;
// The bracketed migration cell contains tabs, so the 32 extra places stand for its width on screen
// and not for its character count, which is 16.
constexpr int SEPARATOR_LENGTH_MIGRATION = 141;
constexpr int SEPARATOR_LENGTH_MIGRATION_PACKAGE_DELAY = 157;

constexpr int CHECKPOINT_STATUS_WITH_TEXT = 19;

// The number is the key to ask the package for; the value stored under that key is what
// write_legend turns into a supply name.
constexpr int PKG_INT_CORE_SUPPLY = 14; // a DEV_POWER_SUPPLY_ENUM
constexpr int PKG_BOOL_EXPOSED_PAD = 3;
constexpr int PAD_INFO_INT_NUM_BANKS = 4;
constexpr int PAD_INT_BANK = 2;
constexpr int PAD_BOOL_GXB_RX = 70;
constexpr int PAD_BOOL_GXB_TX = 71;
constexpr int PART_POWER_SUPPLY_CORE = 0;
constexpr int PART_REGION_DEFAULT = 0;

constexpr DEV_FAMILY_ENUM FAMILY_SINGLE_VCC = 38;
constexpr DEV_FAMILY_ENUM FAMILY_DUAL_VCCIO = 37;
constexpr DEV_FAMILY_ENUM FAMILY_VCCINT_A = 53;
constexpr DEV_FAMILY_ENUM FAMILY_VCCINT_B = 40;
constexpr DEV_FAMILY_ENUM FAMILY_RREF_1K8_A = 48;
constexpr DEV_FAMILY_ENUM FAMILY_RREF_1K8_B = 9;
constexpr DEV_FAMILY_ENUM FAMILY_NO_GXB_GND_A = 8;
constexpr DEV_FAMILY_ENUM FAMILY_NO_GXB_GND_B = 17;
constexpr DEV_FAMILY_ENUM FAMILY_GXB_RESERVED_IO = 11;
constexpr DEV_FAMILY_ENUM FAMILY_LOW_CORE_A = 31;
constexpr DEV_FAMILY_ENUM FAMILY_LOW_CORE_B = 32;
constexpr DEV_FAMILY_ENUM FAMILY_ES_A = 50;
constexpr DEV_FAMILY_ENUM FAMILY_ES_B = 7;
// Trait, speed grade, variant and family numbers are separate number spaces. That 38 is both this
// trait and FAMILY_SINGLE_VCC has no meaning, so the constants must not be merged by value.
constexpr int FAMILY_TRAIT_MIGRATION = 38;
constexpr int FAMILY_TRAIT_NON_MIGRATABLE_PINS = 26;
constexpr int PART_TRAIT_ENGINEERING_SAMPLE = 13;
constexpr int SPEED_GRADE_ES_A = 6;
constexpr int SPEED_GRADE_ES_B = 11;
constexpr int FAMILY_VARIANT_VCC_ERRATA = 13;
constexpr int FAMILY_VARIANT_VCCA_ERRATA = 7;
constexpr int DEVICE_VCCA_ERRATA = 455;
constexpr DEV_VOLTAGE_ENUM VOLTAGE_LOW_CORE = 11;

// Has no closing full stop, because write_legend appends either a full stop or the voltage in
// brackets followed by one.
const char *const VCC_TEXT = "Dedicated power pin, which MUST be connected to VCC";
const char *const VCC_ERRATA_TEXT = "VCC values in the .pin file may not be correct for ES devices "
                                    "in the -2 and -2X speed grades. Please refer to the device "
                                    "errata.";
const char *const VCCA_ERRATA_TEXT = "VCCA values in the .pin file may not be correct for ES "
                                     "devices in the -2 and -2X speed grades. Please refer to the "
                                     "device errata.";

std::string voltage_text(DEV_VOLTAGE_ENUM voltage)
{
    return dstr_get_user_string("voltage", voltage);
}

// A single space and 81 dashes.
std::string dash_line()
{
    return " " + std::string(81, '-');
}

// Three empty lines, a dash line, one " -- " line per text and a closing
// dash line without line end.
std::string warning_block(const std::vector<std::string> &texts)
{
    // The text in front of a block ends in a dash line without a line end. The first newline
    // therefore closes that line and the other two show as empty lines. Since a block also ends
    // open, blocks can be appended one after another, as the two errata blocks are.
    std::string block = "\n\n\n" + dash_line() + "\n";
    for (const std::string &text : texts)
        block += " -- " + text + "\n";
    return block + dash_line();
}

bool is_family(DEV_FAMILY_ENUM family, DEV_FAMILY_ENUM first, DEV_FAMILY_ENUM second)
{
    return family == first || family == second;
}
} // namespace

// Sends one row to two places: a text line to the stream when write_line is set, and a table row
// in every case. The two differ on purpose in content. Pad id, location type, termination, bus
// hold, weak pull-up and prefix reach the table alone, and the stream gets the cells in readable
// form while the table gets them as passed in.
void RPT_PINOUT_FILE::write_pin_row(
    const std::string &pad_id, const std::string &name_usage, const std::string &location,
    const std::string &migration_location, const std::string &direction,
    const std::string &io_standard, const std::string &voltage, const std::string &bank,
    const std::string &user_assignment, const std::string &location_type,
    const std::string &termination, const std::string &bus_hold, const std::string &weak_pull_up,
    const std::string &package_delay, const std::string &prefix, bool write_line)
{
    // The check covers rows named exactly "NC" that have no user assignment text. It is given the
    // bank as the caller passed it, so it still sees the "none" text that is replaced just below
    // for the file.
    if (name_usage == "NC" && !cfg_is_on("rpt_disable_nc_pin_checking") && user_assignment.empty())
        check_nc_pin_row(name_usage, location, direction, io_standard, voltage, bank);

    // A bank holding the "none" text means no bank: an empty cell in the file.
    const std::string file_bank = bank == RDB_NONE ? std::string() : bank;

    if (write_line)
    {
        // Every cell is written readable, so a name with a line break, a tab
        // or a NUL keeps its row on one line and is shown whole.
        const std::string name_cell = readable_text(name_usage);
        const std::string location_cell = readable_text(location);
        const std::string migration_cell = readable_text(migration_location);
        const std::string direction_cell = readable_text(direction);
        const std::string io_standard_cell = readable_text(io_standard);
        const std::string voltage_cell = readable_text(voltage);
        const std::string bank_cell = readable_text(file_bank);
        const std::string assignment_cell = readable_text(user_assignment);
        const std::string delay_cell = readable_text(package_delay);
        std::string line;
        // The case with both flags has to be tested first, or a migration design would lose its
        // package delay column. The migration location stands in brackets directly behind the
        // location, and the delay is the last cell. Each "%-*s" consumes two arguments, the width
        // and then the text, so a column has to be added to the format and to the argument list in
        // the same place. The cells are named strings because their c_str() pointers must stay
        // valid during the call.
        if (m_is_migration && m_has_package_delay)
            line = stl_sprintf(
                "%-*s : %-*s (\t\t%-*s\t  ) : %-*s : %-*s : %-*s : %-*s : %-*s : %-*s\n",
                NAME_WIDTH, name_cell.c_str(), LOCATION_WIDTH, location_cell.c_str(),
                MIGRATION_LOCATION_WIDTH, migration_cell.c_str(), DIRECTION_WIDTH,
                direction_cell.c_str(), IO_STANDARD_WIDTH, io_standard_cell.c_str(), VOLTAGE_WIDTH,
                voltage_cell.c_str(), BANK_WIDTH, bank_cell.c_str(), USER_ASSIGNMENT_WIDTH,
                assignment_cell.c_str(), PACKAGE_DELAY_WIDTH, delay_cell.c_str());
        else if (m_is_migration)
            line = stl_sprintf("%-*s : %-*s (\t\t%-*s\t  ) : %-*s : %-*s : %-*s : %-*s : %-*s\n",
                               NAME_WIDTH, name_cell.c_str(), LOCATION_WIDTH, location_cell.c_str(),
                               MIGRATION_LOCATION_WIDTH, migration_cell.c_str(), DIRECTION_WIDTH,
                               direction_cell.c_str(), IO_STANDARD_WIDTH, io_standard_cell.c_str(),
                               VOLTAGE_WIDTH, voltage_cell.c_str(), BANK_WIDTH, bank_cell.c_str(),
                               USER_ASSIGNMENT_WIDTH, assignment_cell.c_str());
        else if (m_has_package_delay)
            line = stl_sprintf("%-*s : %-*s : %-*s : %-*s : %-*s : %-*s : %-*s : %-*s\n",
                               NAME_WIDTH, name_cell.c_str(), LOCATION_WIDTH, location_cell.c_str(),
                               DIRECTION_WIDTH, direction_cell.c_str(), IO_STANDARD_WIDTH,
                               io_standard_cell.c_str(), VOLTAGE_WIDTH, voltage_cell.c_str(),
                               BANK_WIDTH, bank_cell.c_str(), USER_ASSIGNMENT_WIDTH,
                               assignment_cell.c_str(), PACKAGE_DELAY_WIDTH, delay_cell.c_str());
        else
            line = stl_sprintf(
                "%-*s : %-*s : %-*s : %-*s : %-*s : %-*s : %-*s\n", NAME_WIDTH, name_cell.c_str(),
                LOCATION_WIDTH, location_cell.c_str(), DIRECTION_WIDTH, direction_cell.c_str(),
                IO_STANDARD_WIDTH, io_standard_cell.c_str(), VOLTAGE_WIDTH, voltage_cell.c_str(),
                BANK_WIDTH, bank_cell.c_str(), USER_ASSIGNMENT_WIDTH, assignment_cell.c_str());
        m_stream << line;
    }

    // The table has its own column order, beginning with location and pad id. Eight cells are in
    // every row and six flags can add one each, so a row holds 8 to 14 cells. The flags must not
    // change between the header row and the last pin row, or cells would land under the wrong
    // title.
    std::vector<std::string> cells;
    cells.push_back(location);
    cells.push_back(pad_id);
    if (m_is_migration)
        cells.push_back(migration_location);
    // Takes the bank as passed in, so the table shows the "none" text where the file line has an
    // empty cell.
    cells.push_back(bank);
    // The prefix is joined to the name here and not in the text line: with prefix "^" and name "X"
    // the table shows "^X" and the file "X".
    cells.push_back(prefix + name_usage);
    cells.push_back(direction);
    cells.push_back(io_standard);
    cells.push_back(voltage);
    if (m_has_location_type)
        cells.push_back(location_type);
    if (m_has_termination)
        cells.push_back(termination);
    cells.push_back(user_assignment);
    if (m_has_bus_hold)
        cells.push_back(bus_hold);
    if (m_has_weak_pull_up)
        cells.push_back(weak_pull_up);
    if (m_has_package_delay)
        cells.push_back(package_delay);
    // The table must exist before the first row, the header included. The text line has already
    // gone to the stream when this is tested.
    RPT_ASSERT(m_table != NULL);
    m_table->add_row(rdb_create_row(cells));
}

// Passes the column titles through write_pin_row as if they were a pin. The titles thus get the
// same padding, the same optional columns and the same order as the data, in the file and in the
// table. The arguments have to follow the parameter order of write_pin_row, since they are all
// strings and the compiler would not notice a swap.
void RPT_PINOUT_FILE::write_header_row(bool write_line)
{
    write_pin_row(RDB_PIN_PAD_ID, RDB_PIN_NAME_USAGE, RDB_PIN_LOCATION, RDB_PIN_MIGRATION_LOCATION,
                  RDB_PIN_DIRECTION, RDB_PIN_IO_STANDARD, RDB_PIN_VOLTAGE, RDB_PIN_IO_BANK,
                  RDB_PIN_USER_ASSIGNMENT, RDB_PIN_LOCATION_TYPE, RDB_TERMINATION, RDB_PIN_BUS_HOLD,
                  RDB_PIN_WEAK_PULL_UP, RDB_PIN_PACKAGE_DELAY, std::string(), write_line);
}

// Decides by the same two flags that select the line layout in write_pin_row, so a fifth layout
// would need a length here too. The other column flags play no part, because those columns are not
// in the text line.
int RPT_PINOUT_FILE::get_separator_length() const
{
    if (m_is_migration)
        return m_has_package_delay ? SEPARATOR_LENGTH_MIGRATION_PACKAGE_DELAY
                                   : SEPARATOR_LENGTH_MIGRATION;
    return m_has_package_delay ? SEPARATOR_LENGTH_PACKAGE_DELAY : SEPARATOR_LENGTH;
}

void RPT_PINOUT_FILE::write_separator_line()
{
    m_stream << std::string(static_cast<size_t>(get_separator_length()), '-') << "\n";
}

// Adds a ground row with location "EPAD" for a package with an exposed pad and writes nothing for
// other packages. It has no pad id, direction, voltage or bank.
void RPT_PINOUT_FILE::write_epad_row(bool write_line)
{
    RPT_ASSERT(m_pkg_info != NULL);
    // The validity test has to come first, since the value is read only for packages that define
    // this entry. A package without the entry is treated like one whose entry is false.
    if (!m_pkg_info->is_valid_bool_enum(PKG_BOOL_EXPOSED_PAD) ||
        !m_pkg_info->get_bool_data(PKG_BOOL_EXPOSED_PAD))
        return;
    // The empty text fills the cells that do not apply. Location type, bus hold, weak pull-up and
    // package delay get "--" instead, while termination stays empty.
    const std::string none;
    write_pin_row(none, "GND", "EPAD", none, none, none, none, none, none, "--", none, "--", "--",
                  "--", none, write_line);
}

void RPT_PINOUT_FILE::write_file_header()
{
    const CPT_MANAGER *checkpoints = CPT_MANAGER::get_cpt_mgr();
    // The checkpoint text goes in front of the product line, and only in this one status; with no
    // manager or another status the file begins with the product line.
    if (checkpoints && checkpoints->get_status() == CHECKPOINT_STATUS_WITH_TEXT)
        m_stream << checkpoints->get_checkpoint_text() << "\n\n";

    m_stream << stl_sprintf("%s %s\n", ver_get_dunmere_product_name().c_str(),
                            ver_get_full_version(true).c_str());

    RPT_ASSERT(m_action_pt_instance != NULL && m_cdb_chip != NULL);
    // The chip's settings section names the chip; without one, the revision.
    const HDB_SECTION *chip_section = m_cdb_chip->get_chip();
    // The fallbacks run from the section name to the revision name to an empty text, so without a
    // section and a facade the line reads CHIP  "" and still keeps its form.
    const std::string chip_name = chip_section ? chip_section->get_name()
                                  : m_facade   ? m_facade->get_revision_name()
                                               : std::string();
    m_stream << stl_sprintf("CHIP  \"%s\"  ASSIGNED TO AN: %s\n\n",
                            readable_text(chip_name).c_str(),
                            readable_text(m_cdb_chip->get_device_name()).c_str());

    RPT_ASSERT(m_collector != 0);
    if (m_collector->is_migration_design())
    {
        // The comma is put in front of every name but the first, by testing whether the list is
        // still empty: names A, B and C give "A, B, C". An empty target list still produces the
        // line, with empty quotes.
        std::string targets;
        for (const std::string &name : m_collector->get_migration_target_devices())
            targets += (targets.empty() ? "" : ", ") + name;
        m_stream << stl_sprintf("Device Migration List: \"%s\"\n", readable_text(targets).c_str());
    }
}

// Collects the complete legend in one string and streams it at the end. Most entries depend on the
// device family or on option(n), so their order in the file is the order of the tests below. The
// three info objects are needed throughout; the chip, the collector and the I/O helper are
// asserted where a branch uses them.
void RPT_PINOUT_FILE::write_legend()
{
    RPT_ASSERT(m_basic_info != NULL && m_pad_info != NULL && m_pkg_info != NULL);
    std::string text = gen_get_legal_text(" -- ");
    text += " -- \n";
    text += " -- This is a Velmora II output file. It is for reporting purposes only, and is\n"
            " -- not intended for use as a Velmora II input file. This file cannot be used\n"
            " -- to make Velmora II pin assignments - for instructions on how to make pin\n"
            " -- assignments, please see Velmora II help.\n";
    // The first dash line closes the notice and the second opens the key list. Of the four
    // newlines between them one ends the first line, which leaves three empty lines.
    text += dash_line() + "\n\n\n\n " + std::string(81, '-') + "\n";
    text += " -- NC            : No Connect. This pin has no internal connection to the device.\n"
            " -- DNU           : Do Not Use. This pin MUST NOT be connected.\n";

    // The two texts differ in the 3.3V choice. Option 0 is asked first, so it wins if both hold;
    // if neither holds, the legend has no VCCPGM entry.
    if (option(0))
        text +=
            " -- VCCPGM        : Dedicated power pin for configuration, which MUST be connected "
            "to 1.8V, 2.5V or 3.0V depending on the requirements of the configuration "
            "device.\n";
    else if (option(1))
        text +=
            " -- VCCPGM        : Dedicated power pin for configuration, which MUST be connected "
            "to 1.8V, 2.5V, 3.0V or 3.3V depending on the requirements of the configuration "
            "device.\n";

    // The core supply line.
    const DEV_PART_ENUM part = m_basic_info->get_part_enum();
    const DEV_VOLTAGE_ENUM default_voltage = DEV_OPERATING_CONDITIONS::get_default_voltage(part);
    const std::string default_voltage_text = voltage_text(default_voltage);
    // The package's own supply entry has priority over the family rules, because it also supplies
    // the name to print. The family branches that follow are tried in turn and the first match
    // prints; if none matches, the legend has no core supply line.
    if (m_pkg_info->is_valid_int_enum(PKG_INT_CORE_SUPPLY))
    {
        const std::string supply = astr_get_user_string(
            "DEV_POWER_SUPPLY_ENUM", m_pkg_info->get_int_data(PKG_INT_CORE_SUPPLY));
        // Without a valid default voltage the bracketed value is left out, and the line ends
        // directly after "connected to VCC".
        if (default_voltage == DEV_VOLTAGE_INVALID)
            text += stl_sprintf(" -- %-*s : %s.\n", LEGEND_KEY_WIDTH, supply.c_str(), VCC_TEXT);
        else
            text += stl_sprintf(" -- %-*s : %s  (%s).\n", LEGEND_KEY_WIDTH, supply.c_str(),
                                VCC_TEXT, default_voltage_text.c_str());
    }
    else if (m_user_device_family == FAMILY_SINGLE_VCC)
        text += " -- VCC           : Dedicated power pin, which MUST be connected to VCC.\n";
    else if (is_family(m_user_device_family, FAMILY_VCCINT_A, FAMILY_VCCINT_B))
    {
        // Only a default of "3.3V" gives the "2.5V/3.3V" text; every other default ends up as
        // "1.8V" for these two families.
        if (gen_stricmp(default_voltage_text.c_str(), "3.3V") == 0)
            text += " -- VCCINT        : Dedicated power pin, which MUST be connected to VCC  "
                    "(2.5V/3.3V).\n";
        else
            text += " -- VCCINT        : Dedicated power pin, which MUST be connected to VCC  "
                    "(1.8V).\n";
    }
    else if (option(2))
    {
        const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
        const DEV_PART_INFO *part_info_db = device ? device->get_part_info() : nullptr;
        RPT_ASSERT(part_info_db);
        // The part's default is the starting value. It is replaced by the voltage from the part
        // database when that database is initialized and knows the core supply; the value comes in
        // millivolts and goes through the voltage enum to become text.
        std::string core_voltage = default_voltage_text;
        if (part_info_db->is_initialized() &&
            part_info_db->is_valid_power_supply_enum(PART_POWER_SUPPLY_CORE))
            core_voltage = voltage_text(
                DEV_OPERATING_CONDITIONS::voltage_mv_to_enum(DEV_VOLTAGE_INFO::get_voltage(
                    part_info_db, PART_POWER_SUPPLY_CORE, PART_REGION_DEFAULT)));
        text += " -- VCCINT        : Dedicated power pin, which MUST be connected to VCC  (" +
                core_voltage + ").\n";
    }

    // The VCCIO lines.
    DEV_FAMILY_MANAGER family_manager;
    // This family has two I/O supplies named by number: bank index 0 is printed as VCCIO1 and
    // index 1 as VCCIO2.
    if (m_user_device_family == FAMILY_DUAL_VCCIO)
    {
        RPT_ASSERT(m_cdb_chip != NULL);
        text += " -- VCCIO1        : Dedicated power pin, which MUST be connected to VCC  (" +
                voltage_text(m_cdb_chip->get_dev_voltage_at_iobank(0)) + ").\n";
        text += " -- VCCIO2        : Dedicated power pin, which MUST be connected to VCC  (" +
                voltage_text(m_cdb_chip->get_dev_voltage_at_iobank(1)) + ").\n";
    }
    else if (!family_manager.has_new_ddb_support(m_user_device_family))
    {
        // Families without the new database support get a pointer to the pin table instead of a
        // list. The single-VCC family is left out here, so it has no VCCIO entry.
        if (m_user_device_family != FAMILY_SINGLE_VCC)
            text +=
                " -- VCCIO         : Dedicated power pin, which MUST be connected to VCC  (Refer "
                "to\n"
                " --                 the table below for voltage).\n";
    }
    else
    {
        text += " -- VCCIO         : Dedicated power pin, which MUST be connected to VCC\n"
                " --                 of its bank.\n";
        // A device that does not state its number of banks counts as having none, so the loop
        // below is skipped and the VCCIO entry consists of its two opening lines.
        const int num_banks = m_pad_info->is_valid_int_enum(PAD_INFO_INT_NUM_BANKS)
                                  ? m_pad_info->get_int_data(PAD_INFO_INT_NUM_BANKS)
                                  : 0;
        // Gathers the banks that hold at least one transceiver receive or transmit pad, so they
        // can be left out of the list below. A set is used because several pads can name the same
        // bank.
        std::set<int> transceiver_banks;
        for (int i = 0; i < m_pad_info->get_number_of_pads(); ++i)
        {
            const DEV_PAD *pad = m_pad_info->get_pad(i);
            RPT_ASSERT(pad != 0);
            if ((is_pad_bool_set(pad, PAD_BOOL_GXB_RX) || is_pad_bool_set(pad, PAD_BOOL_GXB_TX)) &&
                pad->is_valid_int_enum(PAD_INT_BANK))
                transceiver_banks.insert(pad->get_int_data(PAD_INT_BANK));
        }
        const std::vector<bool> bonded =
            CUT_ATOM_IO::find_io_banks_bonded(DMGR_UTILITY::get_current_device(), num_banks);
        for (int bank = 0; bank < num_banks; ++bank)
        {
            // The size test comes before the index, so a bank beyond the end of the result counts
            // as not bonded: with 10 banks and a result of 8 entries, banks 8 and 9 are skipped.
            if (static_cast<size_t>(bank) >= bonded.size() || !bonded[static_cast<size_t>(bank)] ||
                transceiver_banks.count(bank) != 0)
                continue;
            const std::string bank_name = CUT_DEV_RESOURCE_UTIL::get_user_io_bank_name(bank);
            RPT_ASSERT(m_cut_io != NULL);
            // The number of tabs keeps the voltages in one column. It depends on the bank index,
            // with two tabs up to index 8 and one from 9 on, and not on the length of the printed
            // name.
            text += " --\t\t\t\t\tBank " + bank_name + (bank <= 8 ? ":\t\t" : ":\t") +
                    voltage_text(m_cut_io->get_vccio_voltage_at_io_bank(bank, m_pkg_info,
                                                                        m_action_pt_instance)) +
                    "\n";
        }
    }

    if (option(3))
    {
        text += " -- RREF          : External reference resistor for the quad, MUST be connected "
                "to\n";
        // The 1.8k value needs one of the two families and a part that is not an ES device. An ES
        // part of these families falls through to the 2k text, like every other family.
        if (is_family(m_user_device_family, FAMILY_RREF_1K8_A, FAMILY_RREF_1K8_B) &&
            !CUT_DEVICE_INFORMATION_UTIL::is_corvanev_es_device(part))
            text += " --                 GND via a 1.8k Ohm resistor.\n";
        else
            text += " --                 GND via a 2k Ohm resistor.\n";
    }

    text +=
        " -- GND           : Dedicated ground pin. Dedicated GND pins MUST be connected to GND.\n"
        " --\t\t\t\t\tIt can also be used to report unused dedicated pins. The connection\n"
        " --\t\t\t\t\ton the board for unused dedicated pins depends on whether this will\n"
        " --\t\t\t\t\tbe used in a future design. One example is device migration. When\n"
        " --\t\t\t\t\tusing device migration, refer to the device pin-tables. If it is a\n"
        " --\t\t\t\t\tGND pin in the pin table or if it will not be used in a future design\n"
        " --\t\t\t\t\tfor another purpose the it MUST be connected to GND. If it is an unused\n"
        " --\t\t\t\t\tdedicated pin, then it can be connected to a valid signal on the board\n"
        " --\t\t\t\t\t(low, high, or toggling) if that signal is required for a different\n"
        " --\t\t\t\t\trevision of the design.\n";
    text +=
        " -- GND+          : Unused input pin. It can also be used to report unused dual-purpose "
        "pins.\n"
        " --\t\t\t\t\tThis pin should be connected to GND. It may also be connected  to a\n"
        " --\t\t\t\t\tvalid signal  on the board  (low, high, or toggling)  if that signal\n"
        " --\t\t\t\t\tis required for a different revision of the design.\n";
    // The device decides which advice is given for unused I/O pins: with transceiver user I/O pads
    // the text asks for a 10k resistor, otherwise it allows a direct connection or none.
    if (has_transceiver_user_io_pads())
        text +=
            " -- GND*          : Unused  I/O  pin.   For transceiver I/O banks, connect each pin "
            "marked GND*\n"
            " --           \t    either individually through a 10k Ohm resistor to GND or tie "
            "all pins\n"
            " --           \t    together and connect through a single 10k Ohm resistor to "
            "GND.\n";
    else
        text +=
            " -- GND*          : Unused  I/O  pin. Connect each pin marked GND* directly to GND\n"
            " --           \t    or leave it unconnected.\n";
    text += " -- RESERVED      : Unused I/O pin, which MUST be left unconnected.\n"
            " -- RESERVED_INPUT    : Pin is tri-stated and should be connected to the board.\n"
            " -- RESERVED_INPUT_WITH_WEAK_PULLUP    : Pin is tri-stated with internal weak pull-up "
            "resistor.\n"
            " -- RESERVED_INPUT_WITH_BUS_HOLD       : Pin is tri-stated with bus-hold circuitry.\n"
            " -- RESERVED_OUTPUT_DRIVEN_HIGH        : Pin is output driven high.\n";

    if (option(4))
        text += " -- GXB_VCC*      : Connect each pin marked GXB_VCC* either individually through "
                "a\n"
                " --                 10k Ohm resistor to VCCT/VCCR (1.2V) or tie all pins "
                "together\n"
                " --                 and connect through a single 10k Ohm resistor to  VCCT/VCCR "
                "(1.2V).\n";
    if (option(5))
    {
        // The two families named here skip the GXB_GND* entry but still get the GXB_NC entry that
        // follows.
        if (!is_family(m_user_device_family, FAMILY_NO_GXB_GND_A, FAMILY_NO_GXB_GND_B))
            text +=
                " -- GXB_GND*      : Unused GXB Receiver or dedicated reference clock pin. This "
                "pin\n"
                " --                 must be connected to GXB_GND through a 10k Ohm "
                "resistor.\n";
        text += " -- GXB_NC        : Unused GXB Transmitter or dedicated clock output pin. This "
                "pin\n"
                " --                 must not be connected.\n";
    }
    // A test of its own, not an else of option 5, so for this family the entries are printed
    // whatever that option says.
    if (m_user_device_family == FAMILY_GXB_RESERVED_IO)
        text +=
            " -- GXB_GND*      : Unused GXB Receiver, Transmitter or dedicated reference clock "
            "pin. This pin\n"
            " --                 can be left unconnected or connected to GXB_GND through a 10k "
            "Ohm resistor.\n"
            " --                 Connecting this pin to GXB_GND through a 10k Ohm resistor may "
            "improve the\n"
            " --                 device's immunity to noise.\n"
            " -- GXB_VCC*      : Unused GXB Receiver, Transmitter or dedicated reference clock "
            "pin. This pin\n"
            " --                 can be left unconnected or connected to GXB_VCC through a 10k "
            "Ohm resistor.\n"
            " --                 Connecting this pin to GXB_VCC through a 10k Ohm resistor may "
            "improve the\n"
            " --                 device's immunity to noise.\n"
            " -- GXB_RESERVED_IO    : Pin is reserved to avoid coupling noise into transceivers "
            "and should be\n"
            " --                      left unconnected on the board.\n";
    // Asks the base family, unlike the entries above that compare the user's device family, and
    // both traits must be present.
    if (family_manager.test_trait_of(m_base_device_family, FAMILY_TRAIT_MIGRATION) &&
        family_manager.test_trait_of(m_base_device_family, FAMILY_TRAIT_NON_MIGRATABLE_PINS))
        text += " -- NON_MIGRATABLE: This pin cannot be migrated.\n";
    // Left without a line end on purpose: the next text, a warning block or the closing notice,
    // starts with newlines and finishes this line.
    text += dash_line();

    // Core-voltage warning for migration onto low-core-voltage parts.
    RPT_ASSERT(m_collector != 0);
    if (m_collector->is_migration_design())
    {
        DEV_PART_MANAGER part_manager;
        bool low_core_target = false;
        // A name is checked for existence before it is looked up, so an unknown target is passed
        // over. One target in the two families is enough to set the flag.
        for (const std::string &name : m_collector->get_migration_target_devices())
            if (DEV_PART_MANAGER::exists_part_enum_by_string(name) &&
                is_family(
                    part_manager.get_family_of(DEV_PART_MANAGER::get_part_enum_by_string(name)),
                    FAMILY_LOW_CORE_A, FAMILY_LOW_CORE_B))
                low_core_target = true;
        RPT_ASSERT(m_cdb_chip != NULL);
        // Three things must hold together: a target from the two low-core families, a base family
        // whose library family is one of them too, and a nominal core voltage that differs from
        // the low one. A design that already runs at the low voltage gets no warning.
        if (low_core_target &&
            is_family(family_manager.get_bn_library_family_of(m_base_device_family),
                      FAMILY_LOW_CORE_A, FAMILY_LOW_CORE_B) &&
            DEV_OPERATING_CONDITIONS::voltage_mv_to_enum(m_cdb_chip->get_nominal_core_voltage()) !=
                VOLTAGE_LOW_CORE)
            text += warning_block({"Brennic III devices only support 0.9V core voltage.",
                                   "Please ensure that the board design is able to provide VCC "
                                   "voltage level for both 0.9V and 1.1V."});
    }

    // Engineering-sample warnings.
    if (is_family(m_user_device_family, FAMILY_ES_A, FAMILY_ES_B))
    {
        DEV_PART_MANAGER part_manager;
        const int speed = part_manager.get_speed_of(part);
        // Being in an ES family is not enough: the part must also have one of the two speed grades
        // and carry the engineering-sample trait.
        if ((speed == SPEED_GRADE_ES_A || speed == SPEED_GRADE_ES_B) &&
            part_manager.test_part_trait_of(part, PART_TRAIT_ENGINEERING_SAMPLE))
        {
            const int variant = part_manager.get_family_variant_of(part);
            // The first variant gets the VCC block. The second gets two blocks, VCCA and then VCC,
            // and only for one device. Other variants print nothing.
            if (variant == FAMILY_VARIANT_VCC_ERRATA)
                text += warning_block({VCC_ERRATA_TEXT});
            else if (variant == FAMILY_VARIANT_VCCA_ERRATA &&
                     part_manager.get_device_of(part) == DEVICE_VCCA_ERRATA)
                text += warning_block({VCCA_ERRATA_TEXT}) + warning_block({VCC_ERRATA_TEXT});
        }
    }

    // The first of the four newlines finishes the open dash line, which leaves three empty lines
    // before the notice. The two at the end leave one empty line before whatever is streamed next.
    text += "\n\n\n\n" + dash_line() + "\n" + " -- " + RDB_PIN_DIRECTIONS_IN_USER_MODE_NOTICE +
            "\n" + dash_line() + "\n\n";
    m_stream << text;
}
