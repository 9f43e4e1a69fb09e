// Panel 20: the all-package-pins table and the pin-out file. Small designs
// are written into a temporary output directory and the file is compared
// byte for byte with the golden files in tests/pins/golden/, composed by
// hand; the table's rows must say what the file's rows say. Then when the
// panel and the file are produced, the package-delay flag, disabled output,
// unusable file names and the HSSI-migration test.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/cga.h"
#include "host/design_builder.h"
#include "host/dev_migration.h"
#include "host/dev_part_info.h"
#include "host/hdb.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "summary/migration_devices.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
// Arbitrary part numbers that have to differ from each other. Tests with the same design refer to
// its parts through these names.
constexpr DEV_PART_ENUM PART = 100;
constexpr DEV_PART_ENUM TARGET_A = 150;
constexpr DEV_PART_ENUM TARGET_B = 200;
constexpr DEV_PART_ENUM CHAIN_PART = 300;
constexpr int PIN_ATOM_TYPE = 1;
constexpr int OTHER_ATOM_TYPE = 5;
constexpr int HSSI_ATOM_TYPE = 166;
constexpr int HSSI_MIGRATED_ATTRIBUTE = 400;
constexpr int NO_PINOUT_TRAIT = 9;
constexpr int NON_MIGRATABLE_TRAIT = 26;
constexpr ACF_VARIABLE_TYPE_ENUM PACKAGE_DELAY_ASSIGNMENT = 264;
constexpr int CHECKPOINT_STATUS_WITH_TEXT = 19;

// Device data read by number.
constexpr int PAD_BOOL_USER_IO = 0;
constexpr int PAD_BOOL_ROW_IO = 3;
constexpr int PAD_BOOL_IO = 7;
constexpr int PAD_BOOL_RESERVED_WHEN_UNUSED = 8;
constexpr int PAD_BOOL_JTAG = 50;
constexpr int PAD_BOOL_NON_MIGRATABLE = 110;
constexpr int PAD_INT_BANK = 2;
constexpr int PAD_STRING_AUX_FUNCTION = 4;
constexpr int PAD_INFO_INT_NUM_BANKS = 4;
constexpr int PIN_BOOL_USER_IO = 0;
constexpr int PIN_BOOL_POWER = 4;
constexpr int PIN_BOOL_GROUND = 6;
constexpr int PIN_BOOL_BANK_SUPPLY = 8;
constexpr int PIN_STRING_TYPE_NAME = 1;
constexpr int PIN_STRING_MIGRATION_NAME = 2;
constexpr int PIN_INT_BANK = 2;
constexpr int PIN_INT_PACKAGE_DELAY = 9;
constexpr int PKG_BOOL_EXPOSED_PAD = 3;
constexpr int BASIC_BOOL_BUS_HOLD = 15;
constexpr int BASIC_BOOL_WEAK_PULL_UP = 16;
constexpr CDB_ATOM_BITS_ENUM ATOM_BIT_INPUT = 4;
constexpr CDB_ATOM_BITS_ENUM ATOM_BIT_OUTPUT = 5;

// Voltage values and their texts.
constexpr DEV_VOLTAGE_ENUM V_1_1 = 10;
constexpr DEV_VOLTAGE_ENUM V_1_2 = 11;
constexpr DEV_VOLTAGE_ENUM V_2_5 = 7;
constexpr DEV_VOLTAGE_ENUM V_3_3 = 5;

// The complete footer of a table with nothing to explain. Tests of a file that was not written
// expect this text followed by a further note line.
const std::string NOTE = std::string("Note: ") + RDB_PIN_DIRECTIONS_IN_USER_MODE_NOTICE;

// What one design of the golden tests has.
struct VARIANT
{
    // Looked up in the golden directory. The part before the first dot also becomes the name of
    // the parameterised test, so it may hold only letters, digits and underscores there.
    const char *golden;
    DEV_FAMILY_ENUM family; // base, internal and user family
    bool new_ddb_support;
    std::vector<int> traits;
    DEV_FAMILY_ENUM option_family; // the capability record's family; 0: a default record
    // The three states differ in what build() does: no part information object at all, an object
    // that is left uninitialised, or an initialised one with a core supply voltage.
    enum PART_INFO_KIND
    {
        NO_PART_INFO,
        PART_INFO_NOT_LOADED,
        PART_INFO_LOADED
    } part_info;
    int core_millivolts; // with PART_INFO_LOADED
    int num_banks;       // pad-information integer 4; 0: none
    // Gives the pins migration names and the design two target parts, which adds the migration
    // location to the file's rows.
    bool migration;
    bool package_delay;
    bool checkpoint;
    // Switches on the two device capabilities that give the table its bus-hold and weak-pull-up
    // columns.
    bool bus_hold_columns;
    bool location_type_column;
};

// The base design of most tests below. They change one thing after build() and compare with this
// golden file again, so a change here reaches far beyond the golden test.
const VARIANT PLAIN_A = {"plain_layout_a.pin", 20, true, {}, 0, VARIANT::PART_INFO_LOADED,
                         1200, 3, false, false, false, true, false};
// The capability record is for family 7 while the design itself is of family 48, so the two
// sources of family data can be told apart.
const VARIANT MIGRATION_B = {"migration_layout_b.pin", 48, false,
                             {RPT_MIGRATION_FAMILY_TRAIT, NON_MIGRATABLE_TRAIT}, 7,
                             VARIANT::NO_PART_INFO, 0, 0, true, false, false, false, false};
const VARIANT MIGRATION_DELAY_C = {"migration_package_delay_layout_c.pin", 8, true,
                                   {RPT_MIGRATION_FAMILY_TRAIT}, 8,
                                   VARIANT::PART_INFO_NOT_LOADED, 0, 2, true, true, true,
                                   false, false};
// The loaded core supply is 1100 mV, yet the table expected for this design shows 1.2V for VCCINT,
// which is the default voltage that build() sets for the part.
const VARIANT PACKAGE_DELAY_D = {"package_delay_layout_d.pin", 11, false, {}, 46,
                                 VARIANT::PART_INFO_LOADED, 1100, 0, false, true, false,
                                 false, true};

std::string read_file(const std::filesystem::path &path)
{
    // Binary mode keeps line endings as they are on disk, which a byte-for-byte comparison needs.
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives a marker text instead of an error, so tests can check for
    // absence with a plain string comparison.
    if (!in)
        return "<missing>";
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string golden(const std::string &name)
{
    return read_file(std::filesystem::path(PANELWORKS_PINS_GOLDEN_DIR) / name);
}

std::vector<std::string> split_lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    // A final newline does not produce an extra empty line, so the number of lines equals the
    // number of rows written.
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

std::string trim_right(const std::string &text)
{
    // With nothing but blanks the search returns npos, and npos + 1 wraps to 0, so the result is
    // empty. For "led  " the last letter is at index 2 and three characters are kept.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The cells of a row line: name, location, [migration location], direction,
// I/O standard, voltage, bank, user assignment, [package delay].
std::vector<std::string> file_row_cells(const std::string &line)
{
    std::vector<std::string> cells;
    size_t start = 0;
    for (;;)
    {
        const size_t end = line.find(" : ", start);
        // On the last cell `end` is npos, and it is passed on as the length so that the rest of
        // the line is taken.
        cells.push_back(line.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            break;
        // Steps over the three characters of the separator " : ".
        start = end + 3;
    }
    // The migration layout: "location (\t\tmigration\t  )".
    const size_t open = cells.size() > 1 ? cells[1].find(" (\t\t") : std::string::npos;
    if (open != std::string::npos)
    {
        // A copy is needed because cells[1] is overwritten before the migration part has been cut
        // out of the text.
        const std::string both = cells[1];
        const size_t close = both.rfind("\t  )");
        cells[1] = both.substr(0, open);
        // The opening marker is four characters long. For location A1 with migration location AA1
        // it starts at 2 and the closing marker at 9, so the name starts at 6 and has 9 - 2 - 4 =
        // 3 characters.
        cells.insert(cells.begin() + 2, both.substr(open + 4, close - open - 4));
    }
    // Trimming comes last, because the padding of the columns stands before the separators and the
    // markers.
    for (std::string &cell : cells)
        cell = trim_right(cell);
    return cells;
}

// The header line and row lines of a pin-out file: the line before the
// separator and every line after it.
std::vector<std::vector<std::string>> file_rows(const std::string &text)
{
    const std::vector<std::string> lines = split_lines(text);
    std::vector<std::vector<std::string>> rows;
    // Starts at the second line, since the header is taken from the line before the separator.
    for (size_t k = 1; k < lines.size(); ++k)
    {
        // The separator is the first line that is not empty and holds nothing but dashes.
        if (lines[k].empty() || lines[k].find_first_not_of('-') != std::string::npos)
            continue;
        rows.push_back(file_row_cells(lines[k - 1]));
        for (size_t j = k + 1; j < lines.size(); ++j)
            rows.push_back(file_row_cells(lines[j]));
        // Stops at the first separator, since the inner loop has already taken all lines below it.
        // Without a separator the result stays empty, which the row count in the golden test
        // catches.
        break;
    }
    return rows;
}

// The table's rows as the file shows them: the file's cells picked by their
// column headers, the name without its prefix and the "none" bank empty.
std::vector<std::vector<std::string>> table_rows_as_file(const RDB_TABLE_OBJECT &table)
{
    const std::vector<std::string> header = row_texts(table, 0);
    // Returns -1 for a header the table does not have, so optional columns such as the migration
    // location or the package delay drop out below.
    auto column = [&header](const char *name) {
        for (size_t k = 0; k < header.size(); ++k)
            if (header[k] == name)
                return static_cast<int>(k);
        return -1;
    };
    // The order here is the file's, with the name first, whereas the table itself starts with the
    // location. Columns that the file does not show are simply not named.
    const int columns[] = {column(RDB_PIN_NAME_USAGE),     column(RDB_PIN_LOCATION),
                           column(RDB_PIN_MIGRATION_LOCATION), column(RDB_PIN_DIRECTION),
                           column(RDB_PIN_IO_STANDARD),    column(RDB_PIN_VOLTAGE),
                           column(RDB_PIN_IO_BANK),        column(RDB_PIN_USER_ASSIGNMENT),
                           column(RDB_PIN_PACKAGE_DELAY)};
    const int bank_column = column(RDB_PIN_IO_BANK);
    const int name_column = column(RDB_PIN_NAME_USAGE);
    std::vector<std::vector<std::string>> rows;
    // Row 0 is the header and is kept, so the column titles are compared too. The two adjustments
    // below apply from row 1 on.
    for (int r = 0; r < table.get_number_of_rows(); ++r)
    {
        const std::vector<std::string> cells = row_texts(table, r);
        std::vector<std::string> row;
        for (int c : columns)
        {
            if (c < 0)
                continue;
            std::string cell = cells[static_cast<size_t>(c)];
            // One leading marker character is removed, so the table's "#TDI" becomes the file's
            // "TDI".
            if (r > 0 && c == name_column && !cell.empty() &&
                std::string("+*#^").find(cell[0]) != std::string::npos)
                cell.erase(0, 1);
            // The JTAG pin A3 has no bank, which the table shows as RDB_NONE and the file as
            // blanks.
            if (r > 0 && c == bank_column && cell == RDB_NONE)
                cell.clear();
            row.push_back(trim_right(cell));
        }
        rows.push_back(row);
    }
    return rows;
}

// Each test works in its own temporary directory. The usual order is build(), then changes to
// m_design, then run() or table(), and last a look at the files. Setting anything before build()
// risks having it overwritten.
class AllPackagePinsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name together keep tests that run at the same time out of each
        // other's directories.
        m_root = std::filesystem::temp_directory_path() /
                 ("panelworks_pinout_" + std::to_string(::getpid()) + "_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        // Parameterised names hold a '/'.
        std::string root = m_root.string();
        // Only the part behind the temporary directory is changed, because the slashes in front of
        // it are real path separators. The + 1 skips the one that joins the two.
        for (size_t k = std::filesystem::temp_directory_path().string().size() + 1;
             k < root.size(); ++k)
            if (root[k] == '/')
                root[k] = '_';
        m_root = root;
        // Clears what an aborted run with the same process id may have left, since several tests
        // compare the complete set of files.
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "out");
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    // The base name is the revision name set in build(), and the directory is the output directory
    // set there.
    std::filesystem::path pin_file() const { return m_root / "out" / "chiptop.pin"; }

    // Every file below the test's root, as "relative path: content".
    std::string files() const
    {
        std::string text;
        std::vector<std::string> names;
        // Walks the whole root rather than just "out", so a stray temporary file or a file written
        // beside the output directory shows up as well.
        for (const auto &entry : std::filesystem::recursive_directory_iterator(m_root))
            if (entry.is_regular_file())
                names.push_back(std::filesystem::relative(entry.path(), m_root).string());
        // Directory iteration has no defined order, and sorting makes the text comparable.
        std::sort(names.begin(), names.end());
        for (const std::string &name : names)
            text += name + ": " + read_file(m_root / name);
        return text;
    }

    // Expects a fresh DESIGN_BUILDER, because pads, pins and atoms are added and never cleared.
    // Loops over cases therefore assign a new builder before each call.
    void build(const VARIANT &v)
    {
        m_design.family(v.family, "Family", v.new_ddb_support,
                        std::initializer_list<int>());
        // The traits come as a vector whose length is known only at run time, so they are added
        // one by one after the family was made with an empty list.
        for (int trait : v.traits)
            m_design.family_trait(v.family, trait);
        m_design.base_family(v.family).device_family(v.family);
        m_design.part(PART, "PWX100F256C6", v.family);
        m_design.device_part(PART);
        m_design.chip().set_device_name("PWX100F256C6");
        m_design.chip_section("chiptop");
        // The revision name decides the name of the pin-out file, chiptop.pin.
        m_design.revision("chiptop").output_directory((m_root / "out").string());
        m_design.product_version("Velmora II", "9.1", "Build 77");
        m_design.chip().set_value("unused_pins_reserved_mode", 0);
        if (v.checkpoint)
            m_design.checkpoint(CHECKPOINT_STATUS_WITH_TEXT, "Checkpoint: restored from run 7");

        // With 0 the device information stays as it was constructed, which is the default record
        // that the plain designs use.
        if (v.option_family != 0)
            m_device_info.init(v.option_family, v.option_family);

        m_design.default_voltage(PART, V_1_2);
        m_design.voltage_millivolts(1100, V_1_1).voltage_millivolts(1200, V_1_2);
        m_design.enum_text("voltage", V_1_1, "1.1V").enum_text("voltage", V_1_2, "1.2V");
        m_design.enum_text("voltage", V_2_5, "2.5V").enum_text("voltage", V_3_3, "3.3V");
        m_design.enum_text("io_standard", 3, "3.3-V LVTTL");
        m_design.enum_text("user_io_bank_name", 0, "1A");
        if (v.part_info != VARIANT::NO_PART_INFO)
        {
            // Merely asking for the part information makes it exist. That alone is the "not
            // loaded" state.
            DEV_PART_INFO &part_info = m_design.part_info();
            if (v.part_info == VARIANT::PART_INFO_LOADED)
            {
                part_info.set_initialized(true);
                part_info.set_supply_voltage(0, 0, v.core_millivolts);
            }
        }

        // Banks: 1A at 3.3V, 2 at 2.5V, a third one not bonded.
        if (v.num_banks > 0)
            m_design.pad_info().set_int_data(PAD_INFO_INT_NUM_BANKS, v.num_banks);
        // The keys end in the bank index counted from 0. Bank 0 has the name "1A" from the enum
        // text above, while bank 1 has no name of its own and appears as "2" in the tables.
        m_design.utility_count("io_bank_vccio.0", V_3_3).utility_count("io_bank_vccio.1", V_2_5);
        m_design.utility_count("io_bank_unbonded.2", 1);

        if (v.bus_hold_columns)
        {
            m_design.basic_info().set_bool_data(BASIC_BOOL_BUS_HOLD, true);
            m_design.basic_info().set_bool_data(BASIC_BOOL_WEAK_PULL_UP, true);
        }

        // Pads (ids 0 to 5, in this order).
        DEV_PAD &p0 = io_pad(1000, 0);
        // Flags pad 0, under pin A1, as a row I/O. In the table with location types that is the
        // one row showing RDB_ROW_IO.
        if (v.location_type_column)
            p0.set_bool_data(PAD_BOOL_ROW_IO, true);
        // No design pin is placed on this pad, which makes pin A2 the reserved, unused pin of the
        // tables.
        io_pad(1001, 1).set_bool_data(PAD_BOOL_RESERVED_WHEN_UNUSED, true);
        io_pad(1002, 1);
        // Pads 3 and 4 have neither a global id nor I/O flags. They only have to keep their places
        // in the sequence, because the pins C2 and C3 refer to them by id.
        m_design.pad();
        m_design.pad().set_bool_data(PAD_BOOL_NON_MIGRATABLE, true);
        // This pad has the JTAG flag and an auxiliary name but not the general I/O flag and no
        // bank. It gives the row "#TDI" with no bank.
        DEV_PAD &p5 = m_design.pad(1005);
        p5.set_bool_data(PAD_BOOL_USER_IO, true);
        p5.set_bool_data(PAD_BOOL_JTAG, true);
        p5.set_string_data(PAD_STRING_AUX_FUNCTION, "TDI");

        // Package pins, made out of name order.
        other_pin("C3", {4}, "DNU", false);
        // A10 is made before A1, A2 and A3, and the tables expect it after A3. That shows the rows
        // are sorted by number within the letter, not as text or in order of creation.
        const uint32_t a10 = io_pin("A10", 2, 1);
        m_design.pin_record(a10).set_int_data(PIN_INT_PACKAGE_DELAY, 35);
        const uint32_t b1 = power_pin("B1", "VCCIO1A");
        // The bank-supply flag and bank 0 belong together: row B1 shows bank 1A and, through it,
        // that bank's 3.3V.
        m_design.pin_record(b1).set_bool_data(PIN_BOOL_BANK_SUPPLY, true);
        m_design.pin_record(b1).set_int_data(PIN_INT_BANK, 0);
        io_pin("A1", 0, 0);
        other_pin("C1", {}, "GND", true);
        // The bank of -1 leaves the pin without one.
        io_pin("A3", 5, -1);
        power_pin("B2", "VCCINT");
        io_pin("A2", 1, 1);
        other_pin("C2", {3}, "DNU", false);
        // Adds the row EPAD, which has no package pin of its own. Nine pins, this row and the
        // header make the 11 rows that the tests count.
        m_design.pkg_info().set_bool_data(PKG_BOOL_EXPOSED_PAD, true);
        // Doubles the first letter, so A10 becomes AA10. The pins are looked up by name, so this
        // has to come after all of them have been made.
        if (v.migration)
            for (const char *name : {"A1", "A2", "A3", "A10", "B1", "B2", "C1", "C2", "C3"})
                m_design.pin_record(m_design.pkg_info().get_pin_id_by_string(name))
                    .set_string_data(PIN_STRING_MIGRATION_NAME, std::string(1, name[0]) + name);

        // The design: an input on A1 with a location assignment and bus
        // hold, an output on A10 with weak pull-up, and a logic cell.
        design_pin(1, "data_in", 1000, ATOM_BIT_INPUT);
        // Makes the user assignment column say "Y" for data_in. The pin led has no such assignment
        // and says "N".
        m_design.location_assignment("data_in", "PIN_A1");
        m_design.fact(1, "io_bus_hold", 1);
        design_pin(2, "led", 1002, ATOM_BIT_OUTPUT);
        m_design.fact(2, "io_weak_pull_up", 1);
        // An atom that is no pin. The flag test gives it a name and a package-delay assignment to
        // show that it does not count.
        m_design.atom(3, OTHER_ATOM_TYPE);

        if (v.package_delay)
        {
            // data_in is set to false and led to true, so the column exists but A1 shows "--" and
            // A10 its 35ps.
            package_delay("data_in", false);
            package_delay("led", true);
        }
        if (v.migration)
        {
            m_design.part(TARGET_A, "PWX150F256C6", v.family);
            m_design.part(TARGET_B, "PWX200F256C6", v.family);
            m_design.cap_enum_option(RPT_MIGRATION_MODE_OPTION, RPT_MIGRATION_MODE_ENABLED);
            // The targets are named with TARGET_B first, while the same-frame status below is
            // recorded for TARGET_A followed by TARGET_B.
            m_design.migration_target("PWX200F256C6").migration_target("PWX150F256C6");
            m_design.chip().set_switch("dev_mig_base_pin_sameframe", true);
            m_design.migration_status(PART, {TARGET_A, TARGET_B}, RPT_MIGRATION_STATUS_SAME_FRAME);
        }
    }

    // The pad's id comes from the order of creation, not from `global_id`. Pins refer to the id
    // and placed atoms to the global id, so both must match. The reference is returned so that
    // callers can add flags.
    DEV_PAD &io_pad(uint32_t global_id, int bank)
    {
        DEV_PAD &pad = m_design.pad(global_id);
        pad.set_bool_data(PAD_BOOL_USER_IO, true);
        pad.set_bool_data(PAD_BOOL_IO, true);
        pad.set_int_data(PAD_INT_BANK, bank);
        return pad;
    }
    uint32_t io_pin(const std::string &name, uint32_t pad_id, int bank)
    {
        const uint32_t pin = m_design.pin(name, {pad_id});
        m_design.pin_record(pin).set_bool_data(PIN_BOOL_USER_IO, true);
        // A negative bank leaves the value unset, which is different from bank 0.
        if (bank >= 0)
            m_design.pin_record(pin).set_int_data(PIN_INT_BANK, bank);
        return pin;
    }
    // Made without pads, which is why the pad column of B1 and B2 is empty.
    uint32_t power_pin(const std::string &name, const std::string &type_name)
    {
        const uint32_t pin = m_design.pin(name);
        m_design.pin_record(pin).set_bool_data(PIN_BOOL_POWER, true);
        m_design.pin_record(pin).set_string_data(PIN_STRING_TYPE_NAME, type_name);
        return pin;
    }
    // For pins that are neither I/O nor power. What C2 and C3 show is not their type name: the
    // tables expect "NC" and "NON-MIGRATABLE", the latter from the flag on pad 4.
    uint32_t other_pin(const std::string &name, std::vector<uint32_t> pads,
                       const std::string &type_name, bool ground)
    {
        const uint32_t pin = m_design.pin(name, std::move(pads));
        m_design.pin_record(pin).set_string_data(PIN_STRING_TYPE_NAME, type_name);
        if (ground)
            m_design.pin_record(pin).set_bool_data(PIN_BOOL_GROUND, true);
        return pin;
    }
    void design_pin(uint32_t id, const std::string &name, uint32_t global_id,
                    CDB_ATOM_BITS_ENUM direction)
    {
        m_design.atom(id, PIN_ATOM_TYPE, {"pin"});
        // The name matters beyond display, because a pin atom without one raises an internal
        // error. Placing the atom by global id ties it to the pad, and through the pad to the
        // package pin.
        m_design.name(id, name).place(id, global_id).bit(id, direction);
        // The value 3 is the key of the text "3.3-V LVTTL" registered in build().
        m_design.attribute(id, HOST_ATTR_ENUM, CGA_ENUM_IO_STANDARD, 3);
        m_design.output(id, 0).set_instance_name(HDB_NAME_MGR::intern(name + "~output"));
    }
    static void package_delay(const std::string &instance_name, bool value)
    {
        // The assignment is stored on the interned name, not in m_design, so the string must be
        // exactly the name that the atom was given.
        HDB_NAME_MGR::intern(instance_name)
            ->set_option(PACKAGE_DELAY_ASSIGNMENT, std::make_unique<HDB_BOOL_OPTION>(value));
    }

    // A new collector is made on each call, so changes to m_design between two calls take effect.
    // The caller owns the table, and null means that the panel was suppressed.
    std::unique_ptr<RDB_TABLE_OBJECT> run()
    {
        RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
        return std::unique_ptr<RDB_TABLE_OBJECT>(collector.collect_all_package_pins_table());
    }
    // Not a mere query: every call collects the panel again and also writes, removes or leaves the
    // pin-out file as the design demands.
    std::string table() { return text_of(run()); }
    static std::string text_of(const std::unique_ptr<RDB_TABLE_OBJECT> &table)
    {
        // The marker stands for a suppressed panel and cannot be mistaken for a table, whose text
        // starts with its title.
        return table ? table_text(*table) : "<none>";
    }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
    std::filesystem::path m_root;
};

// Builds one expected row in the form that table_text gives: cells joined by " | " and closed by a
// newline.
std::string line(const std::vector<std::string> &cells)
{
    std::string text;
    for (size_t k = 0; k < cells.size(); ++k)
        text += (k ? " | " : "") + cells[k];
    return text + "\n";
}

class PinOutGoldenTest : public AllPackagePinsTest, public testing::WithParamInterface<VARIANT>
{
};
} // namespace

// ---- the golden files ---------------------------------------------------------------

TEST_P(PinOutGoldenTest, FileMatchesTheGoldenFileAndTheTableItsRows)
{
    const VARIANT &v = GetParam();
    build(v);
    // Has to run before the file is read, since collecting the table is what writes it.
    std::unique_ptr<RDB_TABLE_OBJECT> table = run();
    ASSERT_NE(table, nullptr);

    const std::string written = read_file(pin_file());
    const std::string expected = golden(v.golden);
    // Without this check a golden file that is absent and an output file that is absent would both
    // read "<missing>" and compare equal.
    ASSERT_NE(expected, "<missing>") << v.golden;
    EXPECT_EQ(written, expected);

    // The header row and one row per pin and the EPAD: same cells, same
    // order as the file lines.
    const std::vector<std::vector<std::string>> rows = file_rows(written);
    // Guards the comparison below, which would also pass if both sides were empty.
    EXPECT_EQ(rows.size(), 11u);
    EXPECT_EQ(table_rows_as_file(*table), rows);

    // The temporary file has gone; only the pin-out file is left.
    EXPECT_EQ(files(), "out/chiptop.pin: " + expected);
    // No further note may follow, because the file was written.
    EXPECT_EQ(table->get_footer(), NOTE);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PinOutGoldenTest,
                         testing::Values(PLAIN_A, MIGRATION_B, MIGRATION_DELAY_C,
                                         PACKAGE_DELAY_D),
                         [](const testing::TestParamInfo<VARIANT> &param_info) {
                             // Test names may not contain dots, so "plain_layout_a.pin" becomes
                             // "plain_layout_a".
                             std::string name = param_info.param.golden;
                             return name.substr(0, name.find('.'));
                         });

// ---- the whole table ----------------------------------------------------------------

TEST_F(AllPackagePinsTest, PlainTableWithBusHoldAndWeakPullUpColumns)
{
    build(PLAIN_A);
    // The voltage column is filled for supply pins only: B1 takes it from its bank and B2 from the
    // default voltage. The EPAD row uses the literal "--" in the last two columns, where the other
    // rows use RDB_NONE.
    EXPECT_EQ(
        table(),
        std::string(RDB_ALL_PACKAGE_PIN_TABLE_NAME) + "\n" +
            line({RDB_PIN_LOCATION, RDB_PIN_PAD_ID, RDB_PIN_IO_BANK, RDB_PIN_NAME_USAGE,
                  RDB_PIN_DIRECTION, RDB_PIN_IO_STANDARD, RDB_PIN_VOLTAGE,
                  RDB_PIN_USER_ASSIGNMENT, RDB_PIN_BUS_HOLD, RDB_PIN_WEAK_PULL_UP}) +
            line({"A1", "0", "1A", "data_in", "input", "3.3-V LVTTL", "", "Y", RDB_YES, "Off"}) +
            line({"A2", "1", "2", "RESERVED_INPUT", "", "", "", "", RDB_NO, "Off"}) +
            line({"A3", "5", RDB_NONE, "#TDI", "", "", "", "", RDB_NONE, RDB_NONE}) +
            line({"A10", "2", "2", "led", "output", "3.3-V LVTTL", "", "N", RDB_NO, "On"}) +
            line({"B1", "", "1A", "VCCIO1A", "power", "", "3.3V", "", RDB_NONE, RDB_NONE}) +
            line({"B2", "", "", "VCCINT", "power", "", "1.2V", "", RDB_NONE, RDB_NONE}) +
            line({"C1", "", "", "GND", "gnd", "", "", "", RDB_NONE, RDB_NONE}) +
            line({"C2", "", "", "NC", "", "", "", "", RDB_NONE, RDB_NONE}) +
            line({"C3", "", "", "NON-MIGRATABLE", "", "", "", "", RDB_NONE, RDB_NONE}) +
            line({"EPAD", "", "", "GND", "", "", "", "", "--", "--"}) + "Footer: " + NOTE +
            "\n");
}

// Compared with the plain table, the location type, termination and package delay columns come in,
// and the bus-hold and weak-pull-up columns are gone.
TEST_F(AllPackagePinsTest, PackageDelayTableWithLocationTypeAndTermination)
{
    build(PACKAGE_DELAY_D);
    // A10 is the only row with a delay: its pin record holds 35 and led has the assignment set to
    // true. The EPAD row shows "--" for the location type but leaves the termination empty.
    EXPECT_EQ(
        table(),
        std::string(RDB_ALL_PACKAGE_PIN_TABLE_NAME) + "\n" +
            line({RDB_PIN_LOCATION, RDB_PIN_PAD_ID, RDB_PIN_IO_BANK, RDB_PIN_NAME_USAGE,
                  RDB_PIN_DIRECTION, RDB_PIN_IO_STANDARD, RDB_PIN_VOLTAGE, RDB_PIN_LOCATION_TYPE,
                  RDB_TERMINATION, RDB_PIN_USER_ASSIGNMENT, RDB_PIN_PACKAGE_DELAY}) +
            line({"A1", "0", "1A", "data_in", "input", "3.3-V LVTTL", "", RDB_ROW_IO, RDB_NONE,
                  "Y", "--"}) +
            line({"A2", "1", "2", "RESERVED_INPUT", "", "", "", RDB_NONE, RDB_NONE, "", "--"}) +
            line({"A3", "5", RDB_NONE, "#TDI", "", "", "", RDB_NONE, RDB_NONE, "", "--"}) +
            line({"A10", "2", "2", "led", "output", "3.3-V LVTTL", "", RDB_NONE, RDB_NONE, "N",
                  "35ps"}) +
            line({"B1", "", "1A", "VCCIO1A", "power", "", "3.3V", RDB_NONE, RDB_NONE, "", "--"}) +
            line({"B2", "", "", "VCCINT", "power", "", "1.2V", RDB_NONE, RDB_NONE, "", "--"}) +
            line({"C1", "", "", "GND", "gnd", "", "", RDB_NONE, RDB_NONE, "", "--"}) +
            line({"C2", "", "", "NC", "", "", "", RDB_NONE, RDB_NONE, "", "--"}) +
            line({"C3", "", "", "NON-MIGRATABLE", "", "", "", RDB_NONE, RDB_NONE, "", "--"}) +
            line({"EPAD", "", "", "GND", "", "", "", "--", "", "", "--"}) + "Footer: " + NOTE +
            "\n");
}

// ---- when the panel and the file are produced -----------------------------------------

TEST_F(AllPackagePinsTest, PartTraitNineOnThePartOrTheChain)
{
    // A null `dump_switch` means that the setting is not made at all, which is a different case
    // from "off".
    struct CASE
    {
        const char *what;
        bool part_trait;
        bool chain_trait;
        const char *dump_switch;
        bool produced;
    };
    // The trait suppresses the output wherever in the chain it sits. The value "on" overrides
    // that, while "off" acts like no setting.
    const CASE cases[] = {
        {"no trait", false, false, nullptr, true},
        {"trait on the part", true, false, nullptr, false},
        {"trait on a chain part", false, true, nullptr, false},
        {"trait on the part, dump switch", true, false, "on", true},
        {"trait on a chain part, dump switch", false, true, "on", true},
        {"trait on a chain part, dump switch off", false, true, "off", false},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        m_design = DESIGN_BUILDER();
        // Otherwise the file of an earlier case could pass for the output of this one.
        std::filesystem::remove(pin_file());
        build(PLAIN_A);
        m_design.part(CHAIN_PART, "PWX300", PLAIN_A.family);
        // The chain also contains the current part, so the trait on CHAIN_PART tests a member
        // other than the current device.
        m_design.device().edit_migration_info()->set_migration_chain({PART, CHAIN_PART});
        if (c.part_trait)
            m_design.part_trait(PART, NO_PINOUT_TRAIT);
        if (c.chain_trait)
            m_design.part_trait(CHAIN_PART, NO_PINOUT_TRAIT);
        if (c.dump_switch)
            m_design.cfg("rpt_dump_pin_file", c.dump_switch);
        std::unique_ptr<RDB_TABLE_OBJECT> table = run();
        // Panel and file go together: each case expects both or neither.
        EXPECT_EQ(table != nullptr, c.produced);
        EXPECT_EQ(read_file(pin_file()) != "<missing>", c.produced);
    }
}

TEST_F(AllPackagePinsTest, SuppressedPanelLeavesAnEarlierFileAlone)
{
    build(PLAIN_A);
    m_design.part_trait(PART, NO_PINOUT_TRAIT);
    // Disabled output normally removes an earlier file. Here the suppression comes first, so the
    // file must survive although both conditions hold.
    m_design.pin_file_disabled();
    std::ofstream(pin_file()) << "earlier\n";
    EXPECT_EQ(table(), "<none>");
    EXPECT_EQ(files(), "out/chiptop.pin: earlier\n");
}

TEST_F(AllPackagePinsTest, HssiMigratedDesign)
{
    build(PLAIN_A);
    m_design.atom(10, HSSI_ATOM_TYPE);
    // With this attribute on, the atom makes the design count as HSSI-migrated, and neither panel
    // nor file is produced.
    m_design.attribute(10, HOST_ATTR_BOOL, HSSI_MIGRATED_ATTRIBUTE, 1);
    EXPECT_EQ(table(), "<none>");
    EXPECT_EQ(files(), "");

    m_design.cfg("enable_pinout_for_hssi_migrated_design", "on");
    // The switch lifts the suppression completely. The extra atom is no pin, so the file still
    // equals the plain golden file.
    EXPECT_NE(table(), "<none>");
    EXPECT_EQ(read_file(pin_file()), golden(PLAIN_A.golden));

    // The settings build on each other from here. "off" suppresses the panel again, and the
    // general dump switch then overrides that although this one is still "off".
    m_design.cfg("enable_pinout_for_hssi_migrated_design", "off");
    EXPECT_EQ(table(), "<none>");
    m_design.cfg("rpt_dump_pin_file", "on");
    EXPECT_NE(table(), "<none>");
}

TEST_F(AllPackagePinsTest, IsHssiMigratedDesign)
{
    struct CASE
    {
        const char *what;
        int atom_type;
        int attribute_value; // -1: no attribute
        bool migrated;
    };
    // Atom type and attribute must both fit. The last case has the attribute set on a neighbouring
    // type number and must not count.
    const CASE cases[] = {
        {"HSSI atom, attribute on", HSSI_ATOM_TYPE, 1, true},
        {"HSSI atom, attribute off", HSSI_ATOM_TYPE, 0, false},
        {"HSSI atom without the attribute", HSSI_ATOM_TYPE, -1, false},
        {"other atom, attribute on", HSSI_ATOM_TYPE + 1, 1, false},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        DESIGN_BUILDER design;
        design.family(6, "Family", true);
        design.base_family(6);
        // A pin atom stands first, so the search has to go past an atom of another type to reach
        // the one under test.
        design.atom(1, PIN_ATOM_TYPE, {"pin"});
        design.atom(2, c.atom_type);
        if (c.attribute_value >= 0)
            design.attribute(2, HOST_ATTR_BOOL, HSSI_MIGRATED_ATTRIBUTE, c.attribute_value);
        RPT_COLLECTOR collector(&design.facade(), &m_device_info);
        EXPECT_EQ(collector.is_hssi_migrated_design(), c.migrated);
    }
    // The first qualifying atom decides, wherever it is in the netlist.
    DESIGN_BUILDER design;
    // Atom 1 has the right type but its attribute is off, so it does not qualify and must not end
    // the search. Atom 2 then gives the answer true.
    design.family(6, "Family", true);
    design.base_family(6);
    design.atom(1, HSSI_ATOM_TYPE);
    design.attribute(1, HOST_ATTR_BOOL, HSSI_MIGRATED_ATTRIBUTE, 0);
    design.atom(2, HSSI_ATOM_TYPE);
    design.attribute(2, HOST_ATTR_BOOL, HSSI_MIGRATED_ATTRIBUTE, 1);
    RPT_COLLECTOR collector(&design.facade(), &m_device_info);
    EXPECT_TRUE(collector.is_hssi_migrated_design());
    // Without an action point there is no netlist to look at.
    design.no_action_point();
    // The answer is false rather than an internal error, so callers may ask without checking for a
    // netlist first.
    RPT_COLLECTOR without_netlist(&design.facade(), &m_device_info);
    EXPECT_FALSE(without_netlist.is_hssi_migrated_design());
}

TEST_F(AllPackagePinsTest, MigrationInformation)
{
    // Without migration information the chain is empty: the panel is made
    // on every base family but 41.
    build(PLAIN_A);
    // Confirms the starting point. Asking for the editable information anywhere in build() would
    // create it and quietly turn this into the other case.
    ASSERT_EQ(m_design.device().get_migration_info(), nullptr);
    EXPECT_NE(table(), "<none>");
    EXPECT_EQ(read_file(pin_file()), golden(PLAIN_A.golden));

    m_design = DESIGN_BUILDER();
    std::filesystem::remove(pin_file());
    // Differs from the plain design in the family number alone, so the changed result can come
    // from nothing else.
    VARIANT family_41 = PLAIN_A;
    family_41.family = 41;
    build(family_41);
    EXPECT_EQ(table(), "<none>");
    EXPECT_EQ(files(), "");
    // With migration information (an empty chain) it is made there too.
    m_design.device().edit_migration_info();
    EXPECT_NE(table(), "<none>");
    EXPECT_NE(read_file(pin_file()), "<missing>");
}

TEST_F(AllPackagePinsTest, NoPanelWithoutDeviceDataOrNetlist)
{
    struct CASE
    {
        const char *what;
        // A plain function pointer is enough, as the lambdas capture nothing and receive the
        // builder as argument.
        void (*take_away)(DESIGN_BUILDER &);
    };
    const CASE cases[] = {
        {"no current device", [](DESIGN_BUILDER &d) { d.no_current_device(); }},
        {"no pad information", [](DESIGN_BUILDER &d) { d.device().remove_pad_info(); }},
        {"no package information", [](DESIGN_BUILDER &d) { d.device().remove_pkg_info(); }},
        {"no action point", [](DESIGN_BUILDER &d) { d.no_action_point(); }},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        m_design = DESIGN_BUILDER();
        build(PLAIN_A);
        // Comes after build(), which itself needs the device, pad and package data to fill in.
        c.take_away(m_design);
        // The empty text means that no internal error was raised. Lacking data has to lead quietly
        // to no panel.
        EXPECT_EQ(internal_error_text([this] { EXPECT_EQ(table(), "<none>"); }), "");
        EXPECT_EQ(files(), "");
    }
}

// ---- the package-delay flag -------------------------------------------------------------

TEST_F(AllPackagePinsTest, PackageDelayFlagFromAssignment264)
{
    // The three numbers are used alike: -1 sets nothing, 0 sets false and 1 sets true. `delay` is
    // whether the column is expected.
    struct CASE
    {
        const char *what;
        int data_in; // -1: no assignment, else its value
        int led;
        int logic_cell;
        bool delay;
    };
    // One pin with the value true is enough, whichever comes first, so the search may not stop at
    // the first assignment it meets. Assignments on other atoms are ignored.
    const CASE cases[] = {
        {"no assignment", -1, -1, -1, false},
        {"first false, later true", 0, 1, -1, true},
        {"first true, later false", 1, 0, -1, true},
        {"only false", 0, 0, -1, false},
        {"only on a logic cell", -1, -1, 1, false},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        m_design = DESIGN_BUILDER();
        build(PLAIN_A);
        if (c.data_in >= 0)
            package_delay("data_in", c.data_in != 0);
        if (c.led >= 0)
            package_delay("led", c.led != 0);
        if (c.logic_cell >= 0)
        {
            // Atom 3 has no name after build(), and the assignment can reach it only through one.
            m_design.name(3, "cell");
            package_delay("cell", c.logic_cell != 0);
        }
        std::unique_ptr<RDB_TABLE_OBJECT> table = run();
        ASSERT_NE(table, nullptr);
        const std::vector<std::string> header = row_texts(*table, 0);
        EXPECT_EQ(header.back() == RDB_PIN_PACKAGE_DELAY, c.delay);
        const std::vector<std::string> lines = split_lines(read_file(pin_file()));
        // The separator line is as long as the header, and the package-delay column makes it 16
        // characters longer: 109 + 16 = 125.
        const std::string separator(c.delay ? 125 : 109, '-');
        EXPECT_NE(std::find(lines.begin(), lines.end(), separator), lines.end());
        if (c.delay)
        {
            // A1 (row 1) shows its delay only with its own assignment true.
            EXPECT_EQ(row_texts(*table, 1).back(), c.data_in == 1 ? "0ps" : "--");
            // Row 4 is A10, after the header and A1, A2 and A3. Its record holds 35, while A1 has
            // no delay stored and therefore shows "0ps" when its assignment is true.
            EXPECT_EQ(row_texts(*table, 4).back(), c.led == 1 ? "35ps" : "--");
        }
    }
}

TEST_F(AllPackagePinsTest, PinAtomWithoutInstanceNameIsAnInternalError)
{
    build(PLAIN_A);
    // A pin atom that is given no name. The error strikes while the output is being collected,
    // which is what the check of the files below relies on.
    m_design.atom(4, PIN_ATOM_TYPE, {"pin"});
    EXPECT_EQ(internal_error_text([this] { table(); }), "iname != NULL");
    // The unfinished file never replaces anything.
    EXPECT_EQ(files(), "");
}

// ---- disabled output and unusable file names -----------------------------------------------

TEST_F(AllPackagePinsTest, DisabledOutputGivesTheFullTableAndRemovesTheFile)
{
    build(PLAIN_A);
    const std::string enabled_table = table();
    // Makes sure there is a file, so that its absence at the end proves a removal.
    EXPECT_NE(read_file(pin_file()), "<missing>");

    m_design.pin_file_disabled();
    // Disabling the file must not change the panel in any way, footer included.
    EXPECT_EQ(table(), enabled_table);
    EXPECT_EQ(files(), "");
}

TEST_F(AllPackagePinsTest, EarlierFileIsReplaced)
{
    build(PLAIN_A);
    // The whole content is compared below, so appending to this text would show.
    std::ofstream(pin_file()) << "earlier pin-out file, much longer than nothing\n";
    EXPECT_NE(table(), "<none>");
    EXPECT_EQ(files(), "out/chiptop.pin: " + golden(PLAIN_A.golden));
}

TEST_F(AllPackagePinsTest, RevisionNameThatIsNoPlainFileNameTouchesNothing)
{
    build(PLAIN_A);
    // From the directory "out" the name "../evil" leads to exactly this file. It would be
    // overwritten if the revision name were joined to the path unchecked.
    std::ofstream(m_root / "evil.pin") << "outside\n";
    std::ofstream(pin_file()) << "inside\n";
    const std::string before = files();
    m_design.revision("../evil");
    std::unique_ptr<RDB_TABLE_OBJECT> table = run();
    ASSERT_NE(table, nullptr);
    // The panel is still complete. Only the file is left out, and the footer says why.
    EXPECT_EQ(table->get_number_of_rows(), 11);
    EXPECT_EQ(table->get_footer(),
              NOTE + "\nNote: The pin-out file was not written: the revision name \"../evil\" "
                     "is not a plain file name.");
    EXPECT_EQ(files(), before);

    // With output disabled nothing is removed either, and there is nothing
    // to explain.
    m_design.pin_file_disabled();
    // Disabled output normally removes the file, so the name has to be checked on that path too,
    // or the file outside the directory would be deleted.
    table = run();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_footer(), NOTE);
    EXPECT_EQ(files(), before);
}

TEST_F(AllPackagePinsTest, FileThatCannotBeOpenedIsExplainedInTheFooter)
{
    build(PLAIN_A);
    // SetUp() creates only "out", so this directory does not exist and opening a file in it fails.
    m_design.output_directory((m_root / "missing").string());
    std::unique_ptr<RDB_TABLE_OBJECT> table = run();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_number_of_rows(), 11);
    EXPECT_EQ(table->get_footer(), NOTE + "\nNote: The pin-out file was not written: it could "
                                          "not be opened for writing.");
    EXPECT_EQ(files(), "");
}

// ---- panel 8 after panel 20 --------------------------------------------------------------

TEST_F(AllPackagePinsTest, NonsocketPanelLeavesTheWrittenFileIntact)
{
    build(PLAIN_A);
    DEV_MIGRATION_INFO *info = m_design.device().edit_migration_info();
    m_design.part(TARGET_A, "PWX150F256C6", PLAIN_A.family);
    // The index returned here identifies the target in the calls below, so the part has to be
    // added first.
    const int k = info->add_migratable_part(TARGET_A);
    info->edit_pkg_info_of(k)->add_pin("M1", {});
    // One pin of the current package is mapped, which gives the second panel exactly one row below
    // its header.
    info->set_pin_mapping(k, m_design.pkg_info().get_pin_id_by_string("A1"), 0);
    info->set_nonsocket_migration(true);

    // Both panels come from the same collector and in this order, so anything the first one leaves
    // behind in it is present when the second one runs.
    RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
    std::unique_ptr<RDB_TABLE_OBJECT> pins(collector.collect_all_package_pins_table());
    std::unique_ptr<RDB_TABLE_OBJECT> mapping(collector.collect_nonsocket_pin_mapping_table());
    ASSERT_NE(pins, nullptr);
    ASSERT_NE(mapping, nullptr);
    EXPECT_EQ(mapping->get_number_of_rows(), 2);
    // The comparison covers all files, so the second panel may neither touch chiptop.pin nor leave
    // a file of its own.
    EXPECT_EQ(files(), "out/chiptop.pin: " + golden(PLAIN_A.golden));
}
