// The non-socket pin mapping table (panel 8): one row per package pin and
// non-socket migration part with a corresponding pin, and what its writer
// object does to the pin-out file.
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
#include "host/design_builder.h"
#include "host/dev_migration.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "tests/support/table_text.h"

namespace
{
// Checks the table by building a small design and comparing the collected result as plain text.
// The fixture makes five package pins, one carrying a placed signal; a test then adds migration
// parts, links pins to the parts' pins and switches non-socket migration on. A part is added
// before it is mapped, since the mapping takes the index that the addition returned. A second
// fixture puts a pin-out file on disk to show what the same collecting call does to it.
constexpr DEV_FAMILY_ENUM FAMILY = 6;
constexpr DEV_PART_ENUM CURRENT_PART = 30;
constexpr DEV_PART_ENUM PART_P = 31;
constexpr DEV_PART_ENUM PART_Q = 32;
constexpr int PIN_ATOM_TYPE = 1;
// In a mapping this value means that the part has no matching pin, so the pair gives no row.
constexpr uint32_t NO_PIN = 0xFFFFFFFFu;

// Pad booleans and strings, package pin strings.
constexpr int PAD_BOOL_USER_IO = 0;
constexpr int PAD_BOOL_IO = 7;
constexpr int PAD_STRING_AUX_FUNCTION = 4;
constexpr int PIN_STRING_TYPE_NAME = 1;

// Cells are joined by " | " and closed by a newline; an empty cell keeps its separator, so {"",
// "A5", "M4"} gives " | A5 | M4".
std::string line(const std::vector<std::string> &cells)
{
    std::string text;
    for (size_t k = 0; k < cells.size(); ++k)
        text += (k ? " | " : "") + cells[k];
    return text + "\n";
}

// Kept apart from HEADER because without non-socket migration the table has a title but no header
// row.
const std::string TITLE = std::string(RDB_NONSOCKET_PIN_MAPPING_TABLE_NAME) + "\n";
const std::string HEADER =
    line({RDB_TBLHDR_PIN_NAME, RDB_TBLHDR_PIN_ID, RDB_TBLHDR_MIGRATION_PIN_ID});

class NonsocketPinMappingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_design.family(FAMILY, "Family", true);
        m_design.base_family(FAMILY).device_family(FAMILY);
        m_design.part(CURRENT_PART, "CURRENT", FAMILY);
        m_design.part(PART_P, "P", FAMILY);
        m_design.part(PART_Q, "Q", FAMILY);
        m_design.device_part(CURRENT_PART);
        m_design.revision("chiptop");

        // A1: a user I/O pad carrying the design signal "sig_a";
        // A2: an unused I/O pad; A3: an unused pad with a function name;
        // A4: no pads, a type name; A5: no pads, no type name.
        const uint32_t used_pad = m_design.pad(100).get_id();
        // The reference is used again after pad 102 is made, so pads must keep their address while
        // the builder adds more.
        DEV_PAD &io_pad = m_design.pad(101);
        io_pad.set_bool_data(PAD_BOOL_USER_IO, true);
        io_pad.set_bool_data(PAD_BOOL_IO, true);
        DEV_PAD &function_pad = m_design.pad(102);
        function_pad.set_string_data(PAD_STRING_AUX_FUNCTION, "DATA0");
        // m_pins keeps the ids in order, so m_pins[0] is A1 and m_pins[4] is A5; the tests rely on
        // these positions.
        m_pins.push_back(m_design.pin("A1", {used_pad}));
        m_pins.push_back(m_design.pin("A2", {io_pad.get_id()}));
        m_pins.push_back(m_design.pin("A3", {function_pad.get_id()}));
        m_pins.push_back(m_design.pin("A4"));
        m_design.pin_record(m_pins[3]).set_string_data(PIN_STRING_TYPE_NAME, "VCCIO");
        m_pins.push_back(m_design.pin("A5"));

        m_design.atom(1, PIN_ATOM_TYPE, {"pin"});
        // The location equals the global id of A1's pad; that match is what gives A1 the name
        // sig_a.
        m_design.name(1, "sig_a").place(1, 100);
    }

    // A migratable part whose package has the pins named.
    int migration_part(DEV_PART_ENUM part, const std::vector<std::string> &pin_names)
    {
        DEV_MIGRATION_INFO *info = m_design.device().edit_migration_info();
        const int k = info->add_migratable_part(part);
        for (const std::string &name : pin_names)
            info->edit_pkg_info_of(k)->add_pin(name, {});
        return k;
    }
    // pin is an id from m_pins, while migration_pin is a position, counted from 0, in the names
    // given to migration_part(): 1 in {"N1", "N2"} is N2.
    void map(int part, uint32_t pin, uint32_t migration_pin)
    {
        m_design.device().edit_migration_info()->set_pin_mapping(part, pin, migration_pin);
    }
    void nonsocket(bool value = true)
    {
        m_design.device().edit_migration_info()->set_nonsocket_migration(value);
    }

    std::string table()
    {
        RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
        std::unique_ptr<RDB_TABLE_OBJECT> table(collector.collect_nonsocket_pin_mapping_table());
        return table ? table_text(*table) : "<none>";
    }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
    std::vector<uint32_t> m_pins;
};
} // namespace

TEST_F(NonsocketPinMappingTest, RowsInPinThenPartOrder)
{
    const int p = migration_part(PART_P, {"M1", "M2", "M3", "M4"});
    const int q = migration_part(PART_Q, {"N1", "N2"});
    nonsocket();
    map(p, m_pins[0], 0);
    map(q, m_pins[0], 1);
    map(p, m_pins[1], 2);
    map(q, m_pins[2], 0);
    map(p, m_pins[3], 1);
    map(p, m_pins[4], 3);
    EXPECT_EQ(table(), TITLE + HEADER +
                           // the design signal, in both parts
                           line({"sig_a", "A1", "M1"}) + line({"sig_a", "A1", "N2"}) +
                           // an unused I/O pad: the writer's usage keyword
                           line({"GND+", "A2", "M3"}) +
                           // an unused pad with a function name
                           line({"DATA0", "A3", "N1"}) +
                           // no pads: the type name, or nothing
                           line({"VCCIO", "A4", "M2"}) + line({"", "A5", "M4"}));
}

TEST_F(NonsocketPinMappingTest, PinsWithoutCounterpartAndTheCurrentPartGiveNoRows)
{
    const int current = migration_part(CURRENT_PART, {"C1", "C2"});
    const int p = migration_part(PART_P, {"M1"});
    nonsocket();
    // Four mappings leave one row: both of the current part are skipped, A1 has no counterpart in
    // P, and A2 goes to M1.
    map(current, m_pins[0], 0);
    map(current, m_pins[1], 1);
    map(p, m_pins[0], NO_PIN);
    map(p, m_pins[1], 0);
    EXPECT_EQ(table(), TITLE + HEADER + line({"GND+", "A2", "M1"}));
}

TEST_F(NonsocketPinMappingTest, NoRowsWithoutNonsocketMigration)
{
    // No migration information at all.
    EXPECT_EQ(table(), TITLE);
    // Migration only to pin-compatible parts.
    const int p = migration_part(PART_P, {"M1"});
    // The mapping alone is not enough: nonsocket() was not called, so the flag is still off.
    map(p, m_pins[0], 0);
    EXPECT_EQ(table(), TITLE);
    // Non-socket, but no migratable part.
    DESIGN_BUILDER design;
    design.family(FAMILY, "Family", true);
    design.base_family(FAMILY).device_family(FAMILY);
    design.device().edit_migration_info()->set_nonsocket_migration(true);
    RPT_COLLECTOR collector(&design.facade(), &m_device_info);
    std::unique_ptr<RDB_TABLE_OBJECT> empty(collector.collect_nonsocket_pin_mapping_table());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(table_text(*empty), TITLE);
}

TEST_F(NonsocketPinMappingTest, NoPanelWithoutDeviceOrNetlist)
{
    const int p = migration_part(PART_P, {"M1"});
    nonsocket();
    map(p, m_pins[0], 0);
    // The mapping above would give a row, so the null result comes from the missing action point.
    m_design.no_action_point();
    EXPECT_EQ(table(), "<none>");

    DESIGN_BUILDER design;
    design.family(FAMILY, "Family", true);
    design.base_family(FAMILY);
    // No migration data is set here either, but that alone would give a titled table, as the
    // previous test shows; null comes from the missing device.
    design.no_current_device();
    RPT_COLLECTOR collector(&design.facade(), &m_device_info);
    std::unique_ptr<RDB_TABLE_OBJECT> none(collector.collect_nonsocket_pin_mapping_table());
    EXPECT_EQ(none, nullptr);
}

// ---- the writer object's effect on the pin-out file ------------------------------

namespace
{
// Reuses the base fixture's pins and table() with one mapping, A1 to M1, ready; non-socket
// migration stays off until a test calls nonsocket().
class NonsocketPinFileTest : public NonsocketPinMappingTest
{
protected:
    void SetUp() override
    {
        // Has to run first: the steps below need its design and pin ids.
        NonsocketPinMappingTest::SetUp();
        // Process id and test name give each test its own directory, even when several run at
        // once; leftovers of an earlier run are removed next.
        m_root = std::filesystem::temp_directory_path() /
                 ("panelworks_nonsocket_" + std::to_string(::getpid()) + "_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "out");
        m_design.output_directory((m_root / "out").string());
        std::ofstream(m_root / "out" / "chiptop.pin") << "earlier pin-out file\n";

        const int p = migration_part(PART_P, {"M1"});
        map(p, m_pins[0], 0);
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    // The files below the test's root, by relative path, with their contents.
    std::string files() const
    {
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(m_root))
            if (entry.is_regular_file())
                names.push_back(std::filesystem::relative(entry.path(), m_root).string());
        // Directory iteration has no fixed order; sorting makes the text comparable.
        std::sort(names.begin(), names.end());
        std::string text;
        for (const std::string &name : names)
        {
            std::ifstream in(m_root / name);
            std::stringstream content;
            content << in.rdbuf();
            text += name + ": " + content.str();
        }
        return text;
    }

    // The parent of the output directory, so that files() also sees what happens outside out.
    std::filesystem::path m_root;
};
} // namespace

TEST_F(NonsocketPinFileTest, WriterLeavesAFinishedPinOutFileAlone)
{
    nonsocket();
    EXPECT_EQ(table(), TITLE + HEADER + line({"sig_a", "A1", "M1"}));
    EXPECT_EQ(files(), "out/chiptop.pin: earlier pin-out file\n");
}

TEST_F(NonsocketPinFileTest, WriterRemovesThePinOutFileWhenOutputIsDisabled)
{
    nonsocket();
    m_design.pin_file_disabled();
    EXPECT_EQ(table(), TITLE + HEADER + line({"sig_a", "A1", "M1"}));
    // Directories are not listed, so the empty text means that no file is left, though out may
    // remain.
    EXPECT_EQ(files(), "");
}

TEST_F(NonsocketPinFileTest, NoWriterWithoutNonsocketMigration)
{
    // The table comes back empty before any writer object is made, so not
    // even disabled output removes the file.
    m_design.pin_file_disabled();
    EXPECT_EQ(table(), TITLE);
    EXPECT_EQ(files(), "out/chiptop.pin: earlier pin-out file\n");
}

TEST_F(NonsocketPinFileTest, RevisionNameThatIsNoPlainFileNameRemovesNothing)
{
    nonsocket();
    m_design.pin_file_disabled().revision("../chiptop");
    // From the out directory, "../chiptop" plus ".pin" leads to this file; it must survive, as
    // must the regular chiptop.pin.
    std::ofstream(m_root / "chiptop.pin") << "outside\n";
    EXPECT_EQ(table(), TITLE + HEADER + line({"sig_a", "A1", "M1"}));
    EXPECT_EQ(files(), "chiptop.pin: outside\nout/chiptop.pin: earlier pin-out file\n");
}
