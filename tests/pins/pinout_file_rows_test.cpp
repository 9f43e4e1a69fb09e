// The pin-out file's row builders: user I/O pins (one table row per pad, one
// file line per pin), supply and reference pins with their voltages, and the
// other package pins; each checked through the table rows and, where it
// matters, the file line.
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/cga.h"
#include "host/cdb.h"
#include "host/cut.h"
#include "host/design_builder.h"
#include "host/dev_migration.h"
#include "host/hdb.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "pins/pinout_file.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
namespace fs = std::filesystem;

// The fixture registers this family and part as the current device. Tests that need the behaviour
// of another family number register that family on top of this one and drop the collector before
// they make the next writer.
constexpr DEV_FAMILY_ENUM FAMILY = 20;
constexpr DEV_PART_ENUM PART = 1;
constexpr int PIN_ATOM_TYPE = 3;
// SetUp gives this value the text "3.3-V LVTTL", and pin_atom() stores it on each atom it makes,
// so rows of atoms placed that way show that text in the I/O standard column.
constexpr int LVTTL = 4;

// These are enum values, not volts. The row shows the text SetUp registers for the value, and the
// numeric order differs from the electrical one: V_1_2 is 19 while V_3_3 is 5. V_AUTO gets no
// text, because rows with it are expected to list other voltages instead.
constexpr DEV_VOLTAGE_ENUM V_1_8 = 2;
constexpr DEV_VOLTAGE_ENUM V_3_3 = 5;
constexpr DEV_VOLTAGE_ENUM V_1_1 = 12;
constexpr DEV_VOLTAGE_ENUM V_1_2 = 19;
constexpr DEV_VOLTAGE_ENUM V_23 = 23;
constexpr DEV_VOLTAGE_ENUM V_1_5 = 24;
constexpr DEV_VOLTAGE_ENUM V_28 = 28;
constexpr DEV_VOLTAGE_ENUM V_29 = 29;
constexpr DEV_VOLTAGE_ENUM V_VCCA = 30;
constexpr DEV_VOLTAGE_ENUM V_AUTO = 33;

constexpr CDB_ATOM_BITS_ENUM BIT_INPUT = 4;
constexpr CDB_ATOM_BITS_ENUM BIT_OUTPUT = 5;

// A marker outside the bank ids 0 to 2 used here. The helpers test for it and leave the bank
// integer unset; the value itself is not stored in a pad or pin.
constexpr int NO_BANK = -100;

// The name cell of the only row.
std::string row_name(const std::vector<std::string> &texts)
{
    // A wrong row count comes back as text such as "<2 rows>", so the comparison in the test fails
    // with a readable value and texts[0] is not touched for an empty list.
    if (texts.size() != 1)
        return "<" + std::to_string(texts.size()) + " rows>";
    // The row text is split at the bars again. "TD1 |  |  | GND | ..." gives "TD1 ", two blank
    // pieces and " GND ", so the name is piece 3, after package pin, pad and bank.
    std::vector<std::string> cells;
    std::istringstream in(texts[0]);
    for (std::string piece; std::getline(in, piece, '|');)
        cells.push_back(piece);
    std::string name = cells.size() > 3 ? cells[3] : "";
    // Each inner piece still carries one blank on either side from the " | " separator; cutting
    // the first and the last character turns " GND " into "GND".
    return name.substr(1, name.size() - 2);
}

// Left-aligned in its width, never cut.
std::string cell(const std::string &text, size_t width)
{
    // A text as long as the width or longer comes back whole and pushes the following columns to
    // the right, which is the layout the file lines are compared with.
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// A file line of the plain layout.
std::string plain_line(const std::string &name, const std::string &location,
                       const std::string &direction, const std::string &io_standard,
                       const std::string &voltage, const std::string &bank,
                       const std::string &user_assignment)
{
    // The last column is padded as well, so trailing blanks count in the comparison. The line end
    // is left to the caller, because a test with the package delay column appends one more cell
    // first.
    return cell(name, 28) + " : " + cell(location, 9) + " : " + cell(direction, 6) + " : " +
           cell(io_standard, 17) + " : " + cell(voltage, 7) + " : " + cell(bank, 9) + " : " +
           cell(user_assignment, 15);
}

// Fixture in which a test describes a device through m_design, places atoms on pads, and then
// makes a writer that turns one package pin into table rows. The order matters: a writer receives
// the placements recorded up to the moment it is made, so pads, pins and atoms come first.
class PinoutRowsTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        // The process id and the test name keep the directories apart when several tests run at
        // the same time in separate processes.
        m_root = fs::temp_directory_path() /
                 ("panelworks_pinrows_" + std::to_string(::getpid()) + "_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by an earlier run with the same process id would otherwise bring its
        // old files into this test.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        // Directory and revision together decide where the finished file lands: file_text() reads
        // it back as chiptop.pin in m_root.
        m_design.output_directory(m_root.string());
        m_design.revision("chiptop");
        m_design.family(FAMILY, "Plain", true);
        m_design.base_family(FAMILY);
        m_design.part(PART, "PART1", FAMILY);
        m_design.device_part(PART);
        // This is the voltage that supply rows fall back to when nothing more specific applies,
        // for example "1.1V" for a VCCINT pin without a voltage of its own.
        m_design.default_voltage(PART, V_1_1);
        m_design.enum_text("io_standard", LVTTL, "3.3-V LVTTL");
        m_design.enum_text("voltage", V_1_8, "1.8V");
        m_design.enum_text("voltage", V_3_3, "3.3V");
        m_design.enum_text("voltage", V_1_1, "1.1V");
        m_design.enum_text("voltage", V_1_2, "1.2V");
        m_design.enum_text("voltage", V_23, "0.95V");
        m_design.enum_text("voltage", V_1_5, "1.5V");
        m_design.enum_text("voltage", V_28, "2.5V");
        m_design.enum_text("voltage", V_29, "3.0V");
        m_design.enum_text("voltage", V_VCCA, "1.25V");
        // The bank column shows these names and not the ids, so bank integer 1 appears as "1B" in
        // the expected rows.
        m_design.enum_text("user_io_bank_name", 0, "1A");
        m_design.enum_text("user_io_bank_name", 1, "1B");
        m_design.enum_text("user_io_bank_name", 2, "2A");
    }
    void TearDown() override { fs::remove_all(m_root); }

    // Keeps the file writer and its table together for one test step. Members are destroyed in
    // reverse order, so the table is released before the file object.
    struct WRITER
    {
        std::unique_ptr<RPT_PINOUT_FILE> file;
        std::unique_ptr<RDB_TABLE_OBJECT> table;
        // Lets a test reach the row builders and the column switches of the file object directly
        // through the WRITER.
        RPT_PINOUT_FILE *operator->() const { return file.get(); }
    };

    // A writer with the location-type, bus-hold and weak-pull-up columns, so
    // that rows show every text the builders set but the migration location,
    // termination and package delay. Atoms given to place() sit on their pads.
    WRITER make_writer()
    {
        // The collector is made on first use, after the test has set up its design, and is then
        // shared by later writers. A test that changes the family afterwards resets m_collector so
        // that the next writer gets one built from the changed design.
        if (!m_collector)
            m_collector = std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
        WRITER writer;
        writer.file = std::make_unique<RPT_PINOUT_FILE>(m_collector.get(), &m_device_info,
                                                        &m_design.facade());
        // The constructor leaves the table in m_table as a plain pointer; the unique_ptr takes it
        // over, so it lives exactly as long as this WRITER and its rows can still be read after
        // the builders have run.
        writer.table.reset(writer.file->m_table);
        writer->m_has_location_type = true;
        writer->m_has_bus_hold = true;
        writer->m_has_weak_pull_up = true;
        // This map is how a row builder finds the atom on a pad; a pad without an entry is treated
        // as unused. If two placements name the same pad, the later one wins, because the entry is
        // overwritten.
        for (const auto &placed : m_placed)
            writer->m_pad_atom_map[placed.first] = &m_design.find_atom(placed.second);
        return writer;
    }

    // Each table row with its cells joined by " | ".
    static std::vector<std::string> rows(const WRITER &writer)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < writer.table->get_number_of_rows(); ++row)
        {
            std::string text;
            // The separator is left out while the text is still empty, so the first cell must not
            // be empty. It is the package pin name, which these tests always fill.
            for (const std::string &cell : row_texts(*writer.table, row))
                text += (text.empty() ? "" : " | ") + cell;
            texts.push_back(text);
        }
        return texts;
    }

    // Completes the writer's file and returns its whole content. It is called after the last row
    // has been written, since the file is finished here.
    std::string file_text(WRITER &writer)
    {
        writer->m_write_complete = true;
        // EXPECT is used because a fatal ASSERT needs a function returning void. On failure the
        // writer's own problem text is added to the message.
        EXPECT_TRUE(writer->finish_file()) << writer->m_file_problem;
        std::ifstream in(m_root / "chiptop.pin");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // A pad with the pad flags set, in a bank unless NO_BANK.
    DEV_PAD &pad(const std::vector<int> &flags, int bank = NO_BANK)
    {
        // Global ids count up from 100, while the pad column shows get_id(), which starts at 0 for
        // the first pad of a test, so the two cannot be confused. Tests keep the returned
        // reference while they create further pads, so the builder has to keep its pads at fixed
        // addresses.
        DEV_PAD &result = m_design.pad(m_next_global_id++);
        for (int flag : flags)
            result.set_bool_data(flag, true);
        // With the integer unset, an I/O row normally shows "None" as its bank, which differs from
        // the empty cell of a row whose bank has been removed on purpose.
        if (bank != NO_BANK)
            result.set_int_data(2, bank);
        return result;
    }

    // A bonded user I/O pad (pad flags 0 and 7) with further flags.
    DEV_PAD &user_pad(const std::vector<int> &flags = {}, int bank = NO_BANK)
    {
        DEV_PAD &result = pad(flags, bank);
        // Pad flag 0 has to agree with pin flag 0 of the package pin: a pin that has it on a pad
        // without it stops with an internal error, as UserIoPinErrors shows.
        result.set_bool_data(0, true);
        result.set_bool_data(7, true);
        return result;
    }

    // A package pin on the pads with pin flags set and a type name.
    uint32_t pin(const std::string &name, std::vector<uint32_t> pads, const std::vector<int> &flags,
                 const std::string &type_name = "")
    {
        const uint32_t id = m_design.pin(name, std::move(pads));
        for (int flag : flags)
            m_design.pin_record(id).set_bool_data(flag, true);
        // An empty type name leaves pin string 1 unset, which is not the same as storing an empty
        // text. A test that needs a stored empty text writes it to the pin record itself.
        if (!type_name.empty())
            m_design.pin_record(id).set_string_data(1, type_name);
        return id;
    }

    // A user pin atom named by its instance name (its preferred output term
    // named "<name>~out"), sitting on the pad once a writer is made.
    CDB_ATOM_NODE &pin_atom(uint32_t id, const std::string &name, uint32_t pad_id,
                            const std::vector<std::string> &kinds = {"pin", "input"},
                            const std::vector<CDB_ATOM_BITS_ENUM> &bits = {BIT_INPUT})
    {
        CDB_ATOM_NODE &atom = m_design.atom(id, PIN_ATOM_TYPE);
        // The kinds classify the atom and drive checks such as the reserved-pin suffix. The
        // direction column follows the atom bits set further down, so the two can be chosen
        // independently.
        for (const std::string &kind : kinds)
            m_design.kind(id, kind);
        m_design.name(id, name);
        // The output term has a name of its own, so a test can tell whether an assignment was
        // found under the pin's name or under that of its preferred output.
        m_design.output(id, 0).set_instance_name(HDB_NAME_MGR::intern(name + "~out"));
        m_design.preferred_output(id, 0);
        m_design.attribute(id, HOST_ATTR_ENUM, CGA_ENUM_IO_STANDARD, LVTTL);
        for (CDB_ATOM_BITS_ENUM bit : bits)
            m_design.bit(id, bit);
        // The placement is only remembered here; make_writer() enters it in the pad-to-atom map of
        // each writer it builds.
        m_placed.emplace_back(pad_id, id);
        return atom;
    }

    // Each call uses a fresh writer, so the result holds the rows of this one pin and starts at
    // row 0. The second argument is false here; the tests that compare the file call the builder
    // themselves and pass true.
    std::vector<std::string> io_rows(uint32_t pin_id)
    {
        WRITER writer = make_writer();
        writer->write_io_pin_row(pin_id, false);
        return rows(writer);
    }
    // The same pattern for supply pins: a new writer and an empty table per call, so the same pin
    // can be checked again after its design data has changed.
    std::vector<std::string> power_rows(uint32_t pin_id)
    {
        WRITER writer = make_writer();
        writer->write_power_pin_row(pin_id, false);
        return rows(writer);
    }
    // The option bits replace whatever the constructor left in m_options, and they are set before
    // the row is written because the builder reads them then.
    std::vector<std::string> other_rows(uint32_t pin_id, unsigned options = 0)
    {
        WRITER writer = make_writer();
        writer->m_options = options;
        writer->write_other_pin_row(pin_id, false);
        return rows(writer);
    }
    // Runs the call on a new writer and returns the text of the internal error it raises. The
    // writer is made inside the guarded function, so an error raised while building it would be
    // caught and compared too.
    template <typename CALL> std::string error(CALL call)
    {
        return internal_error_text(
            [&]
            {
                WRITER writer = make_writer();
                call(*writer.file);
            });
    }

    // Declaration order matters: the collector holds pointers to the design's facade and to the
    // device info, and being declared after both it is destroyed before them.
    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
    std::unique_ptr<RPT_COLLECTOR> m_collector;
    std::vector<std::pair<uint32_t, uint32_t>> m_placed; // pad id, atom id
    uint32_t m_next_global_id = 100;
    fs::path m_root;
};

// ---- user I/O pins -----------------------------------------------------------------

TEST_F(PinoutRowsTest, TwoPadPinGivesTwoRowsAndOneFileLine)
{
    // The first pad carries the bank and the atom; the second has neither. That makes it visible
    // which cells of the second row are taken over from the first and which are its own, such as
    // its "Column I/O".
    const uint32_t first = user_pad({3}, 1).get_id();
    const uint32_t second = user_pad({1}).get_id();
    const uint32_t pin_id = pin("B7", {first, second}, {0}, "IO");
    // Pin integer 9 is the package delay; 120 appears as "120ps".
    m_design.pin_record(pin_id).set_int_data(9, 120);
    pin_atom(1, "data_in", first);
    m_design.fact(1, "io_bus_hold", 1).fact(1, "io_weak_pull_up", 1);
    m_design.location_assignment("data_in", "PIN_B7");
    // The delay is shown because option 264 is on for the pin's name. With the integer alone the
    // cell would not hold the number.
    HDB_NAME_MGR::intern("data_in")->set_option(264, std::make_unique<HDB_BOOL_OPTION>(true));

    WRITER writer = make_writer();
    // This switch adds a column both to the rows and to the file line, so it is set before the
    // first row is written.
    writer->m_has_package_delay = true;
    writer->write_io_pin_row(pin_id, true);
    // The second pad, unused, keeps the first pad's bank, bus hold, weak
    // pull-up and package delay.
    EXPECT_EQ(rows(writer),
              (std::vector<std::string>{
                  "B7 | 0 | 1B | data_in | input | 3.3-V LVTTL |  | Row I/O | Y | Yes | On | 120ps",
                  "B7 | 1 | 1B | GND+ |  |  |  | Column I/O |  | Yes | On | 120ps"}));
    // The file line is built from the first pad alone. The delay is one more cell, 13 wide, after
    // the user assignment.
    EXPECT_EQ(file_text(writer),
              plain_line("data_in", "B7", "input", "3.3-V LVTTL", "", "1B", "Y") + " : " +
                  cell("120ps", 13) + "\n");
}

TEST_F(PinoutRowsTest, UserAssignmentAndLocationType)
{
    // Location type only on user I/O pads (pad flag 7); row before column.
    DEV_PAD &plain = pad({0, 3});
    // This pin has no atom, no type name and no auxiliary-function name, so all name sources run
    // out and the explanatory text lands in the name column.
    const uint32_t pin_a = pin("A1", {plain.get_id()}, {0});
    // Pad flags 2 and 4 are both set, yet the row shows one location type, "Row I/O".
    const uint32_t pad_b = user_pad({2, 4}).get_id();
    const uint32_t pin_b = pin("A2", {pad_b}, {0});
    const uint32_t pad_c = user_pad().get_id();
    const uint32_t pin_c = pin("A3", {pad_c}, {0});
    pin_atom(1, "b_pin", pad_b);
    pin_atom(2, "c_pin", pad_c);
    // An assignment on the preferred output's name counts as well.
    m_design.location_assignment("c_pin~out", "PIN_A3");
    // Location type "None" comes out although pad flag 3 is set, because pad flag 7 is missing.
    // The user assignment is empty for a pad without an atom; the two placed pins below show "N"
    // without and "Y" with an assignment.
    EXPECT_EQ(io_rows(pin_a), (std::vector<std::string>{
                                  "A1 | 0 | None | Unable to determine AUXILIARY_FUNCTION_NAME "
                                  "or STRING_TYPE_NAME for this pin. |  |  |  | None |  | No "
                                  "| Off"}));
    EXPECT_EQ(io_rows(pin_b), (std::vector<std::string>{
                                  "A2 | 1 | None | b_pin | input | 3.3-V LVTTL |  | Row I/O | N "
                                  "| No | Off"}));
    EXPECT_EQ(io_rows(pin_c), (std::vector<std::string>{
                                  "A3 | 2 | None | c_pin | input | 3.3-V LVTTL |  | None | Y | "
                                  "No | Off"}));
}

TEST_F(PinoutRowsTest, NamePrefixesAreShownOnlyInTheTable)
{
    // Pad flag 50 brings the "#" and pad string 4 the name, so the unused pad reads "#TDI".
    DEV_PAD &jtag = pad({0, 50});
    jtag.set_string_data(4, "TDI");
    const uint32_t jtag_pin = pin("C1", {jtag.get_id()}, {0});
    const uint32_t diff_pad = user_pad().get_id();
    const uint32_t diff_pin = pin("C2", {diff_pad}, {0});
    pin_atom(1, "lvds_in", diff_pad);
    // The differential fact is what gives the placed input its "+"; its name in the design stays
    // "lvds_in".
    m_design.fact(1, "io_differential", 1);

    // An unused pad shows its "#" even without "rpt_add_pin_prefixes"; a
    // placed differential input shows "+" only with it.
    for (bool prefixes : {false, true})
    {
        // The setting is changed before the writer of this round is made. Each round also finishes
        // its own chiptop.pin, so the second one replaces the first and is read back alone.
        m_design.cfg("rpt_add_pin_prefixes", prefixes ? "on" : "off");
        WRITER writer = make_writer();
        writer->write_io_pin_row(jtag_pin, true);
        writer->write_io_pin_row(diff_pin, true);
        EXPECT_EQ(rows(writer), (std::vector<std::string>{
                                    "C1 | 0 | None | #TDI |  |  |  | None |  | None | None",
                                    std::string("C2 | 1 | None | ") + (prefixes ? "+" : "") +
                                        "lvds_in | input | 3.3-V LVTTL |  | None | N | No | Off"}))
            << "prefixes " << prefixes;
        // The expected file text is the same in both rounds, without "#" or "+", because the
        // prefixes do not reach the file.
        EXPECT_EQ(file_text(writer),
                  plain_line("TDI", "C1", "", "", "", "", "") + "\n" +
                      plain_line("lvds_in", "C2", "input", "3.3-V LVTTL", "", "", "N") + "\n");
    }
}

TEST_F(PinoutRowsTest, NamesWithControlCharactersStayOnTheirLineAndWhole)
{
    // Holds the name as the design has it and the text expected in the file, where one control
    // character becomes four printable ones.
    struct NAME
    {
        const char *package_pin;
        std::string name;
        const char *shown; // in the file
    };
    // The third name needs its length of 8 spelled out; built from the literal alone, the string
    // would end at the zero byte and read "nul".
    const NAME names[] = {
        {"D1", "data\nin", "data\\x0Ain"},
        {"D2", "tab\tbed", "tab\\x09bed"},
        {"D3", std::string("nul\0tail", 8), "nul\\x00tail"},
    };
    // All atoms are placed before the single writer is made, since a writer does not see
    // placements added later.
    std::vector<uint32_t> pins;
    uint32_t atom_id = 1;
    for (const NAME &n : names)
    {
        const uint32_t pad_id = user_pad().get_id();
        pins.push_back(pin(n.package_pin, {pad_id}, {0}));
        pin_atom(atom_id++, n.name, pad_id);
    }
    WRITER writer = make_writer();
    std::string expected;
    for (size_t i = 0; i < pins.size(); ++i)
    {
        writer->write_io_pin_row(pins[i], true);
        // The width counts the escaped text: "data\x0Ain" has 10 visible characters, so 18 blanks
        // follow to fill the 28. A line feed written as it is would have split the entry in two.
        expected += plain_line(names[i].shown, names[i].package_pin, "input", "3.3-V LVTTL", "",
                               "", "N") +
                    "\n";
        // The table keeps the name as it is; the report text shows it readable.
        EXPECT_EQ(row_texts(*writer.table, static_cast<int>(i))[3], names[i].name);
    }
    EXPECT_EQ(file_text(writer), expected);
}

TEST_F(PinoutRowsTest, ReservedPinSuffixes)
{
    // One case describes a reserved pin: its kinds, a setup step that shapes its terms and facts,
    // and the resulting name and weak pull-up cell.
    struct CASE
    {
        const char *what;
        std::vector<std::string> kinds;
        std::function<void(DESIGN_BUILDER &, uint32_t)> setup;
        const char *name;
        const char *weak_pull_up;
    };
    // The suffix depends on what feeds the output's input term 19. A tie to ground gives no
    // suffix, a tie to VCC gives DRIVEN_HIGH, and a term that is open, absent or driven by a
    // signal gives plain RESERVED. An input is named by its weak pull-up instead.
    const CASE cases[] = {
        {"input", {"pin", "input"}, [](DESIGN_BUILDER &, uint32_t) {}, "r / RESERVED_INPUT", "Off"},
        {"input with weak pull-up",
         {"pin", "input"},
         [](DESIGN_BUILDER &d, uint32_t id) { d.fact(id, "io_weak_pull_up", 1); },
         "r / RESERVED_INPUT_WITH_WEAK_PULLUP",
         "On"},
        {"output tied to ground",
         {"pin", "output"},
         [](DESIGN_BUILDER &d, uint32_t id) { d.input(id, 19).set_tie(CDB_ATOM_ITERM::TIE_GND); },
         "r",
         "Off"},
        {"output tied to VCC",
         {"pin", "output"},
         [](DESIGN_BUILDER &d, uint32_t id) { d.input(id, 19).set_tie(CDB_ATOM_ITERM::TIE_VCC); },
         "r / RESERVED_OUTPUT_DRIVEN_HIGH",
         "Off"},
        {"output unconnected",
         {"pin", "output"},
         [](DESIGN_BUILDER &d, uint32_t id) { d.input(id, 19); },
         "r / RESERVED",
         "Off"},
        {"output without the term",
         {"pin", "output"},
         [](DESIGN_BUILDER &, uint32_t) {},
         "r / RESERVED",
         "Off"},
        {"output driven by a signal",
         {"pin", "output"},
         [](DESIGN_BUILDER &d, uint32_t id)
         {
             // Helper atoms take the case's id plus 100. The ten cases use ids 1 to 10 and the
             // last check uses 99, so a driver such as 107 collides with none of them.
             d.atom(id + 100, 1);
             d.connect(id + 100, 0, 0, id, 19, 0);
         },
         "r / RESERVED",
         "Off"},
        {"open-drain output",
         {"pin", "output"},
         [](DESIGN_BUILDER &d, uint32_t id)
         {
             // The same tie to ground gave no suffix in the case above, so this one shows that the
             // open-drain fact is decided before the tie.
             d.input(id, 19).set_tie(CDB_ATOM_ITERM::TIE_GND);
             d.fact(id, CUT_IO_FACT_OPEN_DRAIN, 1);
         },
         "r / RESERVED_OUTPUT_OPEN_DRAIN",
         "Off"},
        {"I/O pad output: the output buffer's term",
         {"pin", "output", "io_pad"},
         [](DESIGN_BUILDER &d, uint32_t id)
         {
             // The two ties disagree on purpose: ground on the pin atom's own term, VCC on term 9
             // of the buffer. DRIVEN_HIGH can therefore only come from the buffer.
             d.input(id, 19).set_tie(CDB_ATOM_ITERM::TIE_GND);
             d.atom(id + 100, 1);
             // The value of this fact is the id of the buffer atom, so that atom has to exist
             // under exactly this id.
             d.fact(id, CUT_IO_FACT_OUTPUT_BUFFER, id + 100);
             d.input(id + 100, 9).set_tie(CDB_ATOM_ITERM::TIE_VCC);
         },
         "r / RESERVED_OUTPUT_DRIVEN_HIGH",
         "Off"},
        {"neither input nor output", {"pin"}, [](DESIGN_BUILDER &, uint32_t) {}, "r", "Off"},
    };
    uint32_t id = 1;
    for (const CASE &c : cases)
    {
        const uint32_t pad_id = user_pad().get_id();
        const uint32_t pin_id = pin("R" + std::to_string(id), {pad_id}, {0});
        // All cases get the input bit, even those of kind "output". The direction cell therefore
        // stays "input" throughout and the name is what varies with the kinds.
        pin_atom(id, "r", pad_id, c.kinds, {BIT_INPUT});
        // Pin kind 2 marks the atom as reserved; this fact is what sends the name through the
        // suffix choice.
        m_design.fact(id, CUT_ATOM_IO::pin_kind_fact_name(2), 1);
        c.setup(m_design, id);
        const std::vector<std::string> texts = io_rows(pin_id);
        // A fatal check, because the next statement reads texts[0].
        ASSERT_EQ(texts.size(), 1u) << c.what;
        EXPECT_EQ(texts[0], "R" + std::to_string(id) + " | " + std::to_string(pad_id) +
                                " | None | " + c.name +
                                " | input | 3.3-V LVTTL |  | None | N | "
                                "No | " +
                                c.weak_pull_up)
            << c.what;
        ++id;
    }

    // A reserved I/O pad output without its output buffer.
    const uint32_t pad_id = user_pad().get_id();
    const uint32_t pin_id = pin("R99", {pad_id}, {0});
    // This atom is an I/O pad output like the buffer case above but has no output-buffer fact, so
    // the lookup of the buffer comes back empty and the builder stops.
    pin_atom(99, "r", pad_id, {"pin", "output", "io_pad"});
    m_design.fact(99, CUT_ATOM_IO::pin_kind_fact_name(2), 1);
    EXPECT_EQ(error([&](RPT_PINOUT_FILE &w) { w.write_io_pin_row(pin_id, false); }),
              "obuf != NULL");
}

TEST_F(PinoutRowsTest, VrefPads)
{
    // Pad flag 18 without user I/O: pad string 1; with pad flag 7 (and
    // flag 119 standing for 18): the auxiliary-function name; upper case,
    // and no prefix even with pad flag 50. Without a voltage, the dedicated
    // pad reads GND with its prefix.
    DEV_PAD &vref = pad({0, 18, 50}, 0);
    // The name is stored in lower case so that the upper-case text in the row proves the
    // conversion.
    vref.set_string_data(1, "vrefb1n0");
    const uint32_t vref_pin = pin("V1", {vref.get_id()}, {0});
    DEV_PAD &dual = user_pad({119, 50}, 1);
    dual.set_string_data(4, "vref_io");
    const uint32_t dual_pin = pin("V2", {dual.get_id()}, {0});
    // Pad voltages are keyed by pad id. The two pads get different values, 19 and 24, so each row
    // must show its own: "1.2V" and "1.5V".
    m_design.chip().set_value("voltage_at_vref_pad." + std::to_string(vref.get_id()), V_1_2);
    m_design.chip().set_value("voltage_at_vref_pad." + std::to_string(dual.get_id()), V_1_5);
    EXPECT_EQ(io_rows(vref_pin),
              (std::vector<std::string>{"V1 | 0 | 1A | VREFB1N0 |  |  | 1.2V | None |  | None | "
                                        "None"}));
    EXPECT_EQ(io_rows(dual_pin),
              (std::vector<std::string>{"V2 | 1 | 1B | VREF_IO |  |  | 1.5V | None |  | None | "
                                        "None"}));

    // Without a voltage: a dedicated VREF pad reads GND without bank; a
    // user I/O one reads as any unused pad, with its prefix.
    m_design.chip().set_value("voltage_at_vref_pad." + std::to_string(vref.get_id()), 1);
    // The dedicated pad has just been given 1 and this one gets 0: both values count as having no
    // voltage.
    m_design.chip().set_value("voltage_at_vref_pad." + std::to_string(dual.get_id()), 0);
    EXPECT_EQ(io_rows(vref_pin),
              (std::vector<std::string>{"V1 | 0 |  | #GND | gnd |  |  | None |  | None | None"}));
    EXPECT_EQ(io_rows(dual_pin),
              (std::vector<std::string>{"V2 | 1 | 1B | GND+ |  |  |  | None |  | None | None"}));

    // With family trait 115 the voltage is the pin's.
    m_design.family_trait(FAMILY, 115);
    // The pad's own entry still holds 1 from the step above, so "1.8V" can only come from the
    // entry keyed by the pin id.
    m_design.chip().set_value("voltage_at_pin." + std::to_string(vref_pin), V_1_8);
    EXPECT_EQ(io_rows(vref_pin),
              (std::vector<std::string>{"V1 | 0 | 1A | VREFB1N0 |  |  | 1.8V | None |  | None | "
                                        "None"}));
}

TEST_F(PinoutRowsTest, VrefPadsWithoutTheirName)
{
    // Pad string 1 is left unset, and pad string 4 on the second pad. Those are the two places a
    // VREF name is taken from, and each has its own error text.
    DEV_PAD &vref = pad({0, 18});
    const uint32_t vref_pin = pin("V1", {vref.get_id()}, {0});
    DEV_PAD &dual = user_pad({18});
    const uint32_t dual_pin = pin("V2", {dual.get_id()}, {0});
    // Both pads need a real voltage, because without one they are named as ground or unused pads
    // and the missing name would not be noticed.
    m_design.chip().set_value("voltage_at_vref_pad." + std::to_string(vref.get_id()), V_1_2);
    m_design.chip().set_value("voltage_at_vref_pad." + std::to_string(dual.get_id()), V_1_2);
    EXPECT_EQ(error([&](RPT_PINOUT_FILE &w) { w.write_io_pin_row(vref_pin, false); }),
              "Unable to determine the name of a VREF pin");
    EXPECT_EQ(error([&](RPT_PINOUT_FILE &w) { w.write_io_pin_row(dual_pin, false); }),
              "Found a VREF pin that can also be used as a regular IO, but was unable to look up "
              "the auxiliary function name.");
}

TEST_F(PinoutRowsTest, UnusedPowerPadVoltages)
{
    m_design.chip_section("chip"); // the default-voltage lookup reads the chip's settings
    // Bank voltages are keyed by bank id: "io_bank_vccio.1" serves the pads in bank 1.
    m_design.utility_count("io_bank_vccio.1", V_3_3);
    // Pad flag 20 makes the direction "power". Flag 22 then selects the default voltage and flag
    // 21 that of the bank; with flag 20 alone the voltage cell stays empty.
    struct CASE
    {
        const char *what;
        std::vector<int> flags;
        int bank;
        const char *voltage;
    } cases[] = {
        {"default voltage", {20, 22}, 1, "1.1V"},
        {"bank voltage", {20, 21}, 1, "3.3V"},
        {"another bank", {20, 21}, 2, "1.5V"},
        {"no bank: the default I/O voltage of the family, else the default",
         {20, 21},
         NO_BANK,
         "1.1V"},
        {"neither", {20}, 1, ""},
    };
    // Bank 2 must have its voltage before the loop starts. Its pad then resolves bank 2 to value
    // 24 and shows "1.5V", while bank 1 gives value 5 and "3.3V".
    m_design.utility_count("io_bank_vccio.2", V_1_5);
    for (const CASE &c : cases)
    {
        const uint32_t pad_id = user_pad(c.flags, c.bank).get_id();
        const uint32_t pin_id = pin("P" + std::to_string(pad_id), {pad_id}, {0});
        const std::vector<std::string> texts = io_rows(pin_id);
        ASSERT_EQ(texts.size(), 1u);
        const std::string bank = c.bank == NO_BANK ? "None" : c.bank == 1 ? "1B" : "2A";
        EXPECT_EQ(texts[0], "P" + std::to_string(pad_id) + " | " + std::to_string(pad_id) + " | " +
                                bank + " | GND+ | power |  | " + c.voltage +
                                " | None |  | No | Off")
            << c.what;
    }

    // A bank voltage of 0 leaves the voltage empty; without a default
    // voltage the default text is empty too.
    m_design.utility_count("io_bank_vccio.1", 0);
    // Voltage value 0 stands for none, both as a bank voltage and as the default, so neither row
    // below shows a text or falls back to another voltage.
    m_design.default_voltage(PART, 0);
    const uint32_t bank_pad = user_pad({20, 21}, 1).get_id();
    const uint32_t bank_pin = pin("Q1", {bank_pad}, {0});
    const uint32_t default_pad = user_pad({20, 22}).get_id();
    const uint32_t default_pin = pin("Q2", {default_pad}, {0});
    EXPECT_EQ(io_rows(bank_pin)[0], "Q1 | " + std::to_string(bank_pad) +
                                        " | 1B | GND+ | power |  |  | None |  | No | Off");
    EXPECT_EQ(io_rows(default_pin)[0], "Q2 | " + std::to_string(default_pad) +
                                           " | None | GND+ | power |  |  | None |  | No | Off");
}

TEST_F(PinoutRowsTest, DirectionOfAnUnusedDedicatedFunctionPad)
{
    // The usage is the auxiliary-function name (pad flag 11), so the
    // function pad flags give the direction; pad flag 23 alone gives "gnd".
    struct CASE
    {
        // Flag 11 is present in every case and makes pad string 4 the usage; the other flags
        // choose the direction. In the last case flags 23 and 57 are both set and "input" wins
        // over "gnd".
        std::vector<int> flags;
        const char *direction;
    } cases[] = {{{11, 88}, "input"},
                 {{11, 78}, "output"},
                 {{11, 95}, "bidir"},
                 {{11, 23}, "gnd"},
                 {{11, 23, 57}, "input"}};
    for (const CASE &c : cases)
    {
        DEV_PAD &function_pad = user_pad(c.flags);
        function_pad.set_string_data(4, "DATA0");
        const uint32_t pin_id =
            pin("F" + std::to_string(function_pad.get_id()), {function_pad.get_id()}, {0});
        EXPECT_EQ(io_rows(pin_id)[0], "F" + std::to_string(function_pad.get_id()) + " | " +
                                          std::to_string(function_pad.get_id()) +
                                          " | None | DATA0 | " + c.direction +
                                          " |  |  | None |  | None | None");
    }

    // Base family 8 keeps the direction of such a pad with pad flag 59.
    m_design.family(8, "Eight", true);
    m_design.base_family(8);
    DEV_PAD &programming = user_pad({11, 88, 59});
    programming.set_string_data(4, "DATA0");
    const uint32_t pin_id = pin("G1", {programming.get_id()}, {0});
    // The existing collector was built for the earlier base family, so it is dropped and the next
    // writer gets a new one.
    m_collector.reset();
    // Flags 11 and 88 gave "input" above. Here the direction stays empty, because flag 59 is set
    // and the base family is 8.
    EXPECT_EQ(io_rows(pin_id)[0], "G1 | " + std::to_string(programming.get_id()) +
                                      " | None | DATA0 |  |  |  | None |  | None | None");
}

TEST_F(PinoutRowsTest, TransceiverSupplyPadVoltage)
{
    // Pad flags 70 and 72 give the name "GXB_VCC*" and a voltage that depends on the base family:
    // "1.2V" in the fixture's family and "1.5V" in family 56.
    const uint32_t pad_id = user_pad({70, 72}).get_id();
    const uint32_t pin_id = pin("X1", {pad_id}, {0});
    EXPECT_EQ(io_rows(pin_id)[0], "X1 | " + std::to_string(pad_id) +
                                      " | None | GXB_VCC* |  |  | 1.2V | None |  | No | Off");
    m_design.family(56, "Mask", true);
    m_design.base_family(56);
    // Without this the next writer would share the collector made for the previous base family.
    m_collector.reset();
    WRITER writer = make_writer();
    writer->write_io_pin_row(pin_id, false);
    EXPECT_EQ(rows(writer)[0], "X1 | " + std::to_string(pad_id) +
                                   " | None | GXB_VCC* |  |  | 1.5V | None |  | No | Off");
}

TEST_F(PinoutRowsTest, BusHoldAndWeakPullUpOfUnusedPads)
{
    // "None" means that the pad cannot have the feature, "No" and "Off" that it can but does not
    // use it. Flag 113 rules out bus hold, 114 the weak pull-up and 19 both, whatever the reserve
    // mode asks for. Flag 116 turns the pull-up on even in mode 5.
    struct CASE
    {
        const char *what;
        std::vector<int> flags;
        int reserve_mode;
        const char *cells; // location type | user assignment | bus hold | weak pull-up
    } cases[] = {
        {"unreserved", {}, 5, "None |  | No | Off"},
        {"reserved with bus hold", {}, 3, "None |  | Yes | Off"},
        {"reserved with weak pull-up", {}, 4, "None |  | No | On"},
        {"no bus hold on the pad", {113}, 3, "None |  | None | Off"},
        {"no weak pull-up on the pad", {114}, 4, "None |  | No | None"},
        {"dedicated pad", {19}, 3, "None |  | None | None"},
        {"weak pull-up pad", {116}, 5, "Weak Pull Up |  | No | On"},
        {"dedicated weak pull-up pad", {11, 116}, 5, "Weak Pull Up |  | None | On"},
    };
    for (const CASE &c : cases)
    {
        // One collector serves all cases, so this setting has to take effect although the
        // collector already exists.
        m_design.chip().set_value("unused_pins_reserved_mode", c.reserve_mode);
        const uint32_t pad_id = user_pad(c.flags).get_id();
        const uint32_t pin_id = pin("W" + std::to_string(pad_id), {pad_id}, {0});
        EXPECT_EQ(io_rows(pin_id)[0], "W" + std::to_string(pad_id) + " | " +
                                          std::to_string(pad_id) + " | None | GND+ |  |  |  | " +
                                          c.cells)
            << c.what;
    }
}

TEST_F(PinoutRowsTest, ConfigurationOnlyNcPinHasNoBank)
{
    DEV_PAD &nc_pad = user_pad({}, 2);
    nc_pad.set_string_data(4, "NC");
    // Pin flag 29 is set on both pins and both pads lie in bank 2. The auxiliary name "NC" is the
    // one difference, so it alone empties the bank; the other pin keeps "2A" and is named "GND*".
    const uint32_t nc_pin = pin("K1", {nc_pad.get_id()}, {0, 29});
    DEV_PAD &other_pad = user_pad({}, 2);
    const uint32_t other_pin = pin("K2", {other_pad.get_id()}, {0, 29});
    EXPECT_EQ(io_rows(nc_pin)[0], "K1 | 0 |  | NC |  |  |  | None |  | No | Off");
    EXPECT_EQ(io_rows(other_pin)[0], "K2 | 1 | 2A | GND* |  |  |  | None |  | No | Off");
}

TEST_F(PinoutRowsTest, PackageDelayOnlyWithTheAssignmentSet)
{
    const uint32_t pad_a = user_pad().get_id();
    const uint32_t pin_a = pin("D1", {pad_a}, {0});
    const uint32_t pad_b = user_pad().get_id();
    const uint32_t pin_b = pin("D2", {pad_b}, {0});
    // Both pins have a delay in the package data, so the "--" in the second row comes from the
    // assignment and not from missing data.
    m_design.pin_record(pin_a).set_int_data(9, 85);
    m_design.pin_record(pin_b).set_int_data(9, 90);
    pin_atom(1, "delayed", pad_a);
    pin_atom(2, "not_delayed", pad_b);
    HDB_NAME_MGR::intern("delayed")->set_option(264, std::make_unique<HDB_BOOL_OPTION>(true));
    // The option is present but off, which shows that its value counts and not merely its
    // existence.
    HDB_NAME_MGR::intern("not_delayed")->set_option(264, std::make_unique<HDB_BOOL_OPTION>(false));
    WRITER writer = make_writer();
    writer->m_has_package_delay = true;
    writer->write_io_pin_row(pin_a, false);
    writer->write_io_pin_row(pin_b, false);
    EXPECT_EQ(rows(writer), (std::vector<std::string>{
                                "D1 | 0 | None | delayed | input | 3.3-V LVTTL |  | None | N | "
                                "No | Off | 85ps",
                                "D2 | 1 | None | not_delayed | input | 3.3-V LVTTL |  | None | N "
                                "| No | Off | --"}));
}

TEST_F(PinoutRowsTest, UserIoPinErrors)
{
    // A package pin bonded to a pad the device does not describe.
    const uint32_t missing = m_design.pkg_info().add_pin("E1", {77});
    // The pin was added straight to the package info, so its pad 77 has no description; with pin
    // flag 0 set the builder treats it as bonded and looks the pad up.
    m_design.pin_record(missing).set_bool_data(0, true);
    // The pad has flag 7 but not flag 0, while the pin has flag 0: package and pad data contradict
    // each other.
    const uint32_t unbonded = pin("E2", {pad({7}).get_id()}, {0});
    EXPECT_EQ(error([&](RPT_PINOUT_FILE &w) { w.write_io_pin_row(missing, false); }),
              "pad != NULL");
    EXPECT_EQ(error([&](RPT_PINOUT_FILE &w) { w.write_io_pin_row(unbonded, false); }),
              "PACKAGE_INFO says pin is bonded, but PAD_INFO disagrees.");

    // A placed atom must have its names and its preferred output term.
    const uint32_t pad_a = user_pad().get_id();
    const uint32_t pin_a = pin("E3", {pad_a}, {0});
    // The atom is built by hand because pin_atom() would supply all the names. Each step below
    // adds one missing piece, so the next check in line is the one that fires: instance name, then
    // preferred output, then that output's name.
    m_design.atom(1, PIN_ATOM_TYPE, {"pin"});
    m_design.bit(1, BIT_INPUT);
    // Placed by hand for the same reason. The later writers pick it up again, so each error() call
    // sees the atom in its current state.
    m_placed.emplace_back(pad_a, 1);
    EXPECT_EQ(error([&](RPT_PINOUT_FILE &w) { w.write_io_pin_row(pin_a, false); }),
              "atom_iname != 0");
    m_design.name(1, "named");
    EXPECT_EQ(error([&](RPT_PINOUT_FILE &w) { w.write_io_pin_row(pin_a, false); }),
              "prf_oterm != 0");
    // The term now exists but has no instance name, which is what the last check looks for.
    m_design.preferred_output(1, 0);
    EXPECT_EQ(error([&](RPT_PINOUT_FILE &w) { w.write_io_pin_row(pin_a, false); }),
              "prf_oterm_iname != 0");
}

// ---- supply and reference pins ---------------------------------------------------------

TEST_F(PinoutRowsTest, PowerPinVoltages)
{
    // Bank 0 is at 1.2 V and bank 1 at 3.3 V, so a row that takes its bank's voltage shows which
    // bank it read.
    m_design.utility_count("io_bank_vccio.0", V_1_2);
    m_design.utility_count("io_bank_vccio.1", V_3_3);
    // Pad-info integer 15 supplies the VCCPD row, whose pin has flag 10. Its "1.8V" differs from
    // the 1.2 V of its bank 0, so the source is clear.
    m_design.pad_info().set_int_data(15, V_1_8);
    // The voltage comes from pin integer 3 if that is set, else from the flags, the name and the
    // bank. VCCH_B pins show their bank's voltage when it is 1.2 V, as in bank 0; in bank 1, at
    // 3.3 V, or without a bank they show "1.2V/1.5V". VCCINT, PLL supply and GND pins have their
    // bank removed.
    struct CASE
    {
        const char *type_name;
        std::vector<int> flags;
        int bank;
        int voltage_item;  // pin integer 3, or -1
        const char *cells; // bank | name | direction | I/O standard | voltage
    } cases[] = {
        {"VCCA", {4}, NO_BANK, -1, "None | VCCA | power |  | 1.25V"},
        {"VCCINT", {4}, 1, -1, " | VCCINT | power |  | 1.1V"},
        {"vccio", {4}, 1, -1, "1B | VCCIO | power |  | 1.1V"},
        {"VCCIO1", {4, 8}, 1, -1, "1B | VCCIO1 | power |  | 3.3V"},
        {"VCCIO2", {4, 5}, NO_BANK, -1, "None | VCCIO2 | power |  | "},
        {"VCCPD", {4, 10}, 0, -1, "1A | VCCPD | power |  | 1.8V"},
        {"vcchip1", {4}, 1, -1, "1B | VCCHIP1 | power |  | 3.3V"},
        {"VCCH_B1", {4}, 0, -1, "1A | VCCH_B1 | power |  | 1.2V"},
        {"VCCH_B2", {4}, 1, -1, "1B | VCCH_B2 | power |  | 1.2V/1.5V"},
        {"VCCH_B3", {4}, NO_BANK, -1, "None | VCCH_B3 | power |  | 1.2V/1.5V"},
        {"VCCA_PLL1", {4}, 1, V_3_3, " | VCCA_PLL1 | power |  | 3.3V"},
        {"VCCD_PLL", {25}, 1, -1, " | VCCD_PLL | power |  | 1.1V"},
        {"VCCG_PLL", {4}, 1, 1, " | VCCG_PLL | power |  | "},
        {"GND", {4}, 1, 0, " | GND | power |  | "},
        {"", {4}, NO_BANK, 0, "None | THIS VCC IO PIN HAS NO NAME. | power |  | "},
    };
    for (const CASE &c : cases)
    {
        const uint32_t pin_id = m_design.pin(std::string("S_") + c.type_name);
        for (int flag : c.flags)
            m_design.pin_record(pin_id).set_bool_data(flag, true);
        if (*c.type_name)
            m_design.pin_record(pin_id).set_string_data(1, c.type_name);
        if (c.bank != NO_BANK)
            m_design.pin_record(pin_id).set_int_data(2, c.bank);
        // Unset and 0 are different inputs. Without the integer the voltage is worked out from
        // other data; a stored 0 or 1 leaves the cell empty, as the GND and VCCG_PLL cases show.
        if (c.voltage_item >= 0)
            m_design.pin_record(pin_id).set_int_data(3, c.voltage_item);
        // These pins have no pads, so the builder gives one row with an empty pad cell.
        EXPECT_EQ(power_rows(pin_id),
                  (std::vector<std::string>{std::string("S_") + c.type_name + " |  | " + c.cells +
                                            " | None |  | None | None"}))
            << c.type_name;
    }

    // An NC supply pin has no bank either; its "power" direction is what the
    // NC check stops at.
    const uint32_t nc = pin("S_NC", {}, {4}, "NC");
    m_design.pin_record(nc).set_int_data(2, 1);
    m_design.pin_record(nc).set_int_data(3, 0);
    EXPECT_EQ(error([&](RPT_PINOUT_FILE &w) { w.write_power_pin_row(nc, false); }),
              "NC pin reporting problem found.");
    // The setting turns off the check that has just stopped, so the row can be compared: the
    // direction is still "power" and the bank is empty although bank 1 is set.
    m_design.cfg("rpt_disable_nc_pin_checking", "on");
    EXPECT_EQ(power_rows(nc),
              (std::vector<std::string>{"S_NC |  |  | NC | power |  |  | None |  | None | None"}));
}

TEST_F(PinoutRowsTest, PowerPinVoltagesOfTheVccintFamilies)
{
    // For 53 and 40 a VCCINT pin with voltage value 30 reads "2.5V/3.3V"; for 46 the same value
    // keeps its own text, "1.25V".
    for (DEV_FAMILY_ENUM family : {53, 40, 46})
    {
        m_design.family(family, "F", true);
        m_design.device_family(family);
        // The family changes in each round, so each needs a collector of its own.
        m_collector.reset();
        // The family number becomes part of the pin names, because the pins of earlier rounds stay
        // in the package.
        const std::string suffix = std::to_string(family);
        const uint32_t vccint = pin("I" + suffix, {}, {4}, "VCCINT");
        m_design.pin_record(vccint).set_int_data(3, V_VCCA);
        const uint32_t vcca = pin("A" + suffix, {}, {4}, "VCCA");
        m_design.pin_record(vcca).set_int_data(2, 1);
        const std::string vccint_voltage = family == 46 ? "1.25V" : "2.5V/3.3V";
        // Families 46 and 47 list VCCA, VCCP and VCCR without a bank.
        const std::string vcca_bank = family == 46 ? "" : "1B";
        EXPECT_EQ(power_rows(vccint)[0], "I" + suffix + " |  |  | VCCINT | power |  | " +
                                             vccint_voltage + " | None |  | None | None");
        EXPECT_EQ(power_rows(vcca)[0], "A" + suffix + " |  | " + vcca_bank +
                                           " | VCCA | power |  | 1.25V | None |  | None | None");
    }
}

TEST_F(PinoutRowsTest, VrefSupplyPins)
{
    // With this pad-info flag set, the name is expected without its last part: "VREFB3N0" becomes
    // "VREFB3".
    m_design.pad_info().set_bool_data(2, true);
    const uint32_t vref = pin("R1", {}, {15}, "VREFB3N0");
    m_design.pin_record(vref).set_int_data(2, 2);
    // The voltage is looked up by pin id, not by bank; bank 2 has no voltage of its own in this
    // test.
    m_design.utility_count("vref_voltage_at_pin." + std::to_string(vref), V_1_5);
    EXPECT_EQ(power_rows(vref),
              (std::vector<std::string>{"R1 |  | 2A | VREFB3 | power |  | 1.5V | None |  | None | "
                                        "None"}));
}

TEST_F(PinoutRowsTest, AutomaticVoltages)
{
    // The mode picks the voltage list: kind 16 reads the list stored for mode 4, while kinds 23
    // and 24 each show a fixed pair.
    m_design.chip().set_value("programming_mode", 4);
    m_design.configuration_voltages(4, {V_1_8, V_3_3, V_1_2});
    // Pin integer 11 decides what an automatic voltage stands for. For kind 16 the values 2, 5 and
    // 19 are listed in enum order, so "1.2V" comes after "3.3V".
    struct CASE
    {
        int kind;
        const char *voltage;
    } cases[] = {{23, "2.5V/3.0V"}, {24, "0.95V/1.5V"}, {16, "1.8V/3.3V/1.2V"}};
    for (const CASE &c : cases)
    {
        const uint32_t pin_id = pin("U" + std::to_string(c.kind), {}, {4}, "VCCAUTO");
        m_design.pin_record(pin_id).set_int_data(3, V_AUTO);
        m_design.pin_record(pin_id).set_int_data(11, c.kind);
        EXPECT_EQ(power_rows(pin_id)[0], "U" + std::to_string(c.kind) +
                                             " |  | None | VCCAUTO | power |  | " + c.voltage +
                                             " | None |  | None | None")
            << "kind " << c.kind;
    }

    // Listed by ascending voltage value.
    m_design.configuration_voltages(4, {V_3_3, V_1_8});
    // The list was stored as 5, 2, yet the row is expected as "1.8V/3.3V", so the order comes from
    // the writer and not from the device data.
    const uint32_t ordered = pin("U2", {}, {4}, "VCCPGM");
    m_design.pin_record(ordered).set_int_data(3, V_AUTO);
    m_design.pin_record(ordered).set_int_data(11, 16);
    EXPECT_EQ(power_rows(ordered)[0],
              "U2 |  | None | VCCPGM | power |  | 1.8V/3.3V | None |  | None | None");

    // A programming mode without voltages: empty voltage and a debug message.
    m_design.chip().set_value("programming_mode", 5);
    m_design.enum_text("family.debug", FAMILY, "PLAIN_FAMILY");
    // The rows above may have left messages, and the count below is meant for this one row.
    msg_clear_debug_records();
    EXPECT_EQ(power_rows(ordered)[0],
              "U2 |  | None | VCCPGM | power |  |  | None |  | None | None");
    const std::vector<std::string> messages = msg_get_debug_texts();
    // A fatal check, since messages[0] is read next.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Warning: Programming voltage not defined for PLAIN_FAMILY family! "
                           "Check PAD_INFO 2D_INT_CONFIGURATION_VOLTAGES");
}

TEST_F(PinoutRowsTest, AutomaticVoltageErrors)
{
    // The first pin has no kind at all and the second has 17, which is not one of the handled
    // kinds. The two situations have separate error texts.
    const uint32_t no_kind = pin("U1", {}, {4}, "VCCAUTO");
    m_design.pin_record(no_kind).set_int_data(3, V_AUTO);
    const uint32_t other_kind = pin("U2", {}, {4}, "VCCAUTO");
    m_design.pin_record(other_kind).set_int_data(3, V_AUTO);
    m_design.pin_record(other_kind).set_int_data(11, 17);
    EXPECT_EQ(error([&](RPT_PINOUT_FILE &w) { w.write_power_pin_row(no_kind, false); }),
              "Auto voltage on a non-power pin type");
    EXPECT_EQ(error([&](RPT_PINOUT_FILE &w) { w.write_power_pin_row(other_kind, false); }),
              "Auto voltage on a unsupported power pin type");
}

TEST_F(PinoutRowsTest, PinSpecificSupplyVoltages)
{
    // With this trait the supply voltage is read per pin, from "voltage_at_pin." plus the pin id.
    m_design.family_trait(FAMILY, 115);
    // The debug message names the supply by this text; kind 3 is used for the pin that triggers
    // it.
    m_design.enum_text("DEV_POWER_SUPPLY_ENUM", 3, "VCCIO_SUPPLY");
    // Voltage value 1 counts as 0 V. Kinds 10, 19 and 24 then turn into plain GND rows without
    // bank and direction; kind 15, kind -1 and an unset kind keep their name with an empty
    // voltage. None of these logs a message.
    struct CASE
    {
        const char *type_name;
        int voltage;
        int kind; // pin integer 11, or -2 for none
        const char *cells;
    } cases[] = {
        {"VCCIO", V_3_3, 3, "1B | VCCIO | power |  | 3.3V"},
        {"VCCR_GXB", 1, 10, " | GND |  |  | "},
        {"VCCT_GXB", 1, 19, " | GND |  |  | "},
        {"VCCL_GXB", 1, 24, " | GND |  |  | "},
        {"VCCBAT", 1, 15, "1B | VCCBAT | power |  | "},
        {"VCCPT", 1, -1, "1B | VCCPT | power |  | "},
        {"VCCAUX", 1, -2, "1B | VCCAUX | power |  | "},
    };
    for (const CASE &c : cases)
    {
        const uint32_t pin_id = pin(std::string("T_") + c.type_name, {}, {4}, c.type_name);
        m_design.pin_record(pin_id).set_int_data(2, 1);
        // Here -1 is a real value that gets stored, so -2 has to serve as the marker for leaving
        // the integer unset.
        if (c.kind != -2)
            m_design.pin_record(pin_id).set_int_data(11, c.kind);
        m_design.chip().set_value("voltage_at_pin." + std::to_string(pin_id), c.voltage);
        // Cleared before each row, so that the check below speaks for this pin alone.
        msg_clear_debug_records();
        EXPECT_EQ(power_rows(pin_id)[0],
                  std::string("T_") + c.type_name + " |  | " + c.cells + " | None |  | None | None")
            << c.type_name;
        EXPECT_TRUE(msg_get_debug_texts().empty()) << c.type_name;
    }

    // A supply at 0 V of an unexpected kind only gives a debug message.
    const uint32_t pin_id = pin("T_ODD", {}, {4}, "VCCODD");
    // This pin has no "voltage_at_pin" entry, which is treated like 0 V. Kind 3 is not among those
    // for which that is expected, so the row keeps its name and a message is logged.
    m_design.pin_record(pin_id).set_int_data(11, 3);
    msg_clear_debug_records();
    EXPECT_EQ(power_rows(pin_id)[0],
              "T_ODD |  | None | VCCODD | power |  |  | None |  | None | None");
    EXPECT_EQ(msg_get_debug_texts(),
              (std::vector<std::string>{"Pin " + std::to_string(pin_id) +
                                        " (VCCODD) has VCCIO_SUPPLY == 0V"}));
}

// ---- other pins ------------------------------------------------------------------------

TEST_F(PinoutRowsTest, OtherPinsWithAndWithoutPads)
{
    // The two pads differ in flag 110, which marks a pad as non-migratable.
    const uint32_t plain_pad = pad({}).get_id();
    const uint32_t non_migratable_pad = pad({110}).get_id();
    // For an ordinary pin the last pad decides: plain then non-migratable gives NON-MIGRATABLE,
    // the reverse order gives NC. For a ground pin (flag 6) a non-migratable pad counts in first
    // position too. Flag 26 takes the "gnd" direction away again.
    struct CASE
    {
        const char *what;
        std::vector<uint32_t> pads;
        std::vector<int> flags;
        const char *cells; // name | direction
    } cases[] = {
        {"no pads", {}, {}, "TYPE | "},
        {"ground pin without pads", {}, {6}, "TYPE | gnd"},
        {"ground pin without direction", {}, {6, 26}, "TYPE | "},
        {"pads", {plain_pad}, {}, "NC | "},
        {"last pad non-migratable", {plain_pad, non_migratable_pad}, {}, "NON-MIGRATABLE | "},
        {"first pad non-migratable", {non_migratable_pad, plain_pad}, {}, "NC | "},
        {"ground pin with pads", {plain_pad}, {6}, "TYPE | gnd"},
        {"ground pin, a non-migratable pad",
         {non_migratable_pad, plain_pad},
         {6},
         "NON-MIGRATABLE | gnd"},
    };
    int n = 0;
    for (const CASE &c : cases)
    {
        const std::string name = "O" + std::to_string(n++);
        const uint32_t pin_id = pin(name, c.pads, c.flags, "TYPE");
        m_design.pin_record(pin_id).set_int_data(2, 1); // the bank is always emptied
        EXPECT_EQ(other_rows(pin_id), (std::vector<std::string>{name + " |  |  | " + c.cells +
                                                                " |  |  | None |  | None | None"}))
            << c.what;
    }

    // Added directly to the package info, so pad 88 is named by the pin but has no description on
    // the device.
    const uint32_t missing = m_design.pkg_info().add_pin("O_MISSING", {88});
    EXPECT_EQ(error([&](RPT_PINOUT_FILE &w) { w.write_other_pin_row(missing, false); }),
              "pad != NULL");
}

TEST_F(PinoutRowsTest, OtherPinsWithTheirBankAndTypeName)
{
    // Pin flag 2 brings the "^" prefix, which is shown without the prefix setting. It also keeps
    // the bank and type name that other pins of this sort lose.
    const uint32_t banked = pin("H1", {}, {2}, "DIFFIO");
    m_design.pin_record(banked).set_int_data(2, 2);
    EXPECT_EQ(other_rows(banked)[0], "H1 |  | 2A | ^DIFFIO |  |  |  | None |  | None | None");

    // Families 31 and 32 only get the prefix.
    m_design.family(31, "Low", true);
    m_design.device_family(31);
    m_collector.reset();
    // No bank is set here although pin flag 2 is. For family 31 that is allowed, and the name
    // comes from the pad rule, "NC", and not from the type name.
    const uint32_t plain = pin("H2", {pad({}).get_id()}, {2}, "DIFFIO");
    EXPECT_EQ(other_rows(plain)[0], "H2 |  |  | ^NC |  |  |  | None |  | None | None");
}

TEST_F(PinoutRowsTest, OtherPinsMissingTheirBankOrTypeName)
{
    const uint32_t no_bank = pin("H1", {}, {2}, "DIFFIO");
    const uint32_t no_type = pin("H2", {}, {2});
    // With a bank in place, the type name is the only thing missing from the second pin, so its
    // error cannot be the bank check.
    m_design.pin_record(no_type).set_int_data(2, 0);
    EXPECT_EQ(error([&](RPT_PINOUT_FILE &w) { w.write_other_pin_row(no_bank, false); }),
              "m_pkg_info->is_valid_pin_int_enum( pin_id, DEV_PIN_INT_IO_BANK_ID )");
    EXPECT_EQ(error([&](RPT_PINOUT_FILE &w) { w.write_other_pin_row(no_type, false); }),
              "m_pkg_info->is_valid_pin_string_enum( pin_id, DEV_PIN_STRING_TYPE_NAME )");
}

TEST_F(PinoutRowsTest, TemperatureDiodePinsTiedToGround)
{
    // The assignment is read from the section named after the revision with "_chip" added, so the
    // name has to match the "chiptop" set in SetUp.
    HDB_SECTION &chip = m_design.chip_section("chiptop_chip");
    const uint32_t p = pin("TD1", {}, {}, "TEMPDIODEp");
    const uint32_t n = pin("TD2", {}, {}, "TEMPDIODEn");
    // Without the trailing p or n this is no diode pin for the rule, and its name is expected
    // unchanged in all three steps.
    const uint32_t other = pin("TD3", {}, {}, "TEMPDIODE");
    // Each call writes the three rows again with new writers, so it reflects the assignment as it
    // stands at that moment.
    auto names = [&]
    {
        return std::vector<std::string>{row_name(other_rows(p)), row_name(other_rows(n)),
                                        row_name(other_rows(other))};
    };
    // The assignment does not apply to the family yet.
    chip.set_option(942, std::make_unique<HDB_BOOL_OPTION>(true));
    EXPECT_EQ(names(), (std::vector<std::string>{"TEMPDIODEp", "TEMPDIODEn", "TEMPDIODE"}));
    // Registering variable 942 for the family makes the option that is already set count, and both
    // diode pins turn into GND.
    m_design.acf_variable(942, "Tie temperature diode to ground", {FAMILY});
    EXPECT_EQ(names(), (std::vector<std::string>{"GND", "GND", "TEMPDIODE"}));
    // The variable still applies to the family, so the names come back because the option's value
    // is now off.
    chip.set_option(942, std::make_unique<HDB_BOOL_OPTION>(false));
    EXPECT_EQ(names(), (std::vector<std::string>{"TEMPDIODEp", "TEMPDIODEn", "TEMPDIODE"}));
}

TEST_F(PinoutRowsTest, OtherPinsOfAMigrationDevice)
{
    // A pin without a type name on a device whose current part is the
    // first migratable part: the reserved-pin usage when the pin flag 0 of
    // the migration package's pin differs.
    m_design.chip().set_value("unused_pins_reserved_mode", 0);
    DEV_MIGRATION_INFO *migration = m_design.device().edit_migration_info();
    // The current part itself is entered as migratable; k is its index in the migration data and
    // selects its package and pin mapping below.
    const int k = migration->add_migratable_part(PART);
    DEV_PKG_INFO *target = migration->edit_pkg_info_of(k);
    const uint32_t target_pin = target->add_pin("M1", {});
    const uint32_t matching_pin = target->add_pin("M2", {});
    // Flag 0 is set on the target of M1 and on no pin of the current package, so M1 differs from
    // its target while M2 agrees.
    target->get_pin_record(target_pin)->set_bool_data(0, true);
    const uint32_t differs = pin("M1", {}, {});
    // Stored as an empty text directly, because the pin() helper would leave the string unset.
    m_design.pin_record(differs).set_string_data(1, "");
    const uint32_t matches = pin("M2", {}, {});
    m_design.pin_record(matches).set_string_data(1, "");
    // The builder goes from a pin of the current package to its counterpart through this mapping,
    // so both pins need an entry before their rows are written.
    migration->set_pin_mapping(k, differs, target_pin);
    migration->set_pin_mapping(k, matches, matching_pin);
    // The pins have the same data on the current package, so the name RESERVED_INPUT follows from
    // the differing flag alone; the matching pin keeps its empty type name.
    EXPECT_EQ(other_rows(differs)[0], "M1 |  |  | RESERVED_INPUT |  |  |  | None |  | None | None");
    EXPECT_EQ(other_rows(matches)[0], "M2 |  |  |  |  |  |  | None |  | None | None");

    // The current part must be one of the migratable parts.
    m_design.part(2, "PART2", FAMILY);
    // Part 2 is now current but was not added to the migration data, so the search for its index
    // finds nothing and the builder stops.
    m_design.device_part(2);
    EXPECT_EQ(error([&](RPT_PINOUT_FILE &w) { w.write_other_pin_row(differs, false); }),
              "original_mig_part_id != DEV_ILLEGAL_MIG_PART_ID");
}

TEST_F(PinoutRowsTest, ReferenceResistorPinsOfAnUnusedSide)
{
    // Option bits 3 and 7 together, 8 + 128 = 136. They are set on the writer and not in the
    // design, so the same pin can be written with and without them.
    const unsigned RREF_REWRITE = (1u << 3) | (1u << 7);
    const uint32_t rref = pin("J1", {}, {}, "RREF_L");
    EXPECT_EQ(other_rows(rref, RREF_REWRITE)[0], "J1 |  |  | GND |  |  |  | None |  | None | None");
    // Without the two bits the pin keeps its type name, which shows that GND above came from the
    // options and not from the pin's data.
    EXPECT_EQ(other_rows(rref, 0)[0], "J1 |  |  | RREF_L |  |  |  | None |  | None | None");
}

} // namespace
