// The collector object: the context it resolves at construction, its
// internal errors, the initial-netlist dump, the clock-buffer location index
// and the bookkeeping that unloads exactly the die data the collector loaded.
#include "collector/rpt_collector.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/internal_error.h"

#include "collector/rpt_device_info.h"
#include "collector/rpt_logical_memory.h"
#include "host/cut.h"
#include "host/design_builder.h"
#include "host/msg.h"
#include "host/rutil.h"

namespace
{
constexpr DEV_FAMILY_ENUM FAMILY = 8;
// Index of the device boolean which, when true, makes the collector skip routing data.
constexpr int NO_ROUTING_DATA_TO_LOAD = 25;

// These texts are compared whole and in order with the debug log, so a change of wording or of the
// load order in the collector has to be repeated here.
const char *const LOAD_ROUTING = "Routing info is not loaded... Loading routing data...";
const char *const LOAD_PLACEMENT = "Placement info is not loaded... Loading placement data...";
const char *const LOAD_GID = "GID database info is not loaded... Loading gid database data...";
const char *const UNLOAD_ROUTING =
    "Routing info had to be loaded, so unload it since it's no longer needed...";
const char *const UNLOAD_PLACEMENT =
    "Placement info had to be loaded, so unload it since it's no longer needed...";
const char *const UNLOAD_GID =
    "GID database info had to be loaded, so unload it since it's no longer needed...";

// A design whose base and internal family the device database knows.
class CollectorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_design.family(FAMILY, "Family", true);
        m_design.base_family(FAMILY);
    }

    // The collector keeps pointers to the facade and the device info instead of copies. Both are
    // fixture members and so outlive a collector held by a test body.
    std::unique_ptr<RPT_COLLECTOR> make_collector()
    {
        return std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
    }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};
} // namespace

// ---- construction -------------------------------------------------------------

TEST_F(CollectorTest, ResolvesTheContextOfTheActionPoint)
{
    // The internal family is made different from the base family, so a collector that mixed up the
    // two would fail the checks below.
    m_design.internal_family(9);
    m_design.atom(1, 0).set_element_type(7);
    m_design.atom(2, 0).set_element_type(7);
    m_design.atom(3, 0).set_element_type(12);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();

    EXPECT_EQ(collector->m_facade, &m_design.facade());
    EXPECT_EQ(collector->m_action_pt_instance, m_design.facade().get_action_pt_instance());
    EXPECT_EQ(collector->m_cdb_chip, &m_design.chip());
    EXPECT_EQ(collector->m_atom_netlist, &m_design.netlist());
    EXPECT_EQ(collector->m_dev_device, &m_design.device());
    EXPECT_EQ(collector->m_base_device_family, FAMILY);
    EXPECT_EQ(collector->m_internal_device_family, 9);
    EXPECT_EQ(collector->m_device_info, &m_device_info);
    EXPECT_EQ(collector->m_atom_counter.get_count_of(7), 2);
    EXPECT_EQ(collector->m_atom_counter.get_count_of(12), 1);
    ASSERT_NE(collector->m_atom_io_util, nullptr);
    EXPECT_EQ(collector->m_atom_io_util->get_family(), FAMILY);
    EXPECT_FALSE(collector->m_atom_io_util->get_flag());
    // Construction leaves the lab vector, the RAM estimator and the memory list empty.
    EXPECT_EQ(collector->m_lab_vector, nullptr);
    EXPECT_FALSE(collector->m_lab_vector_built);
    EXPECT_EQ(collector->m_ram_estimator, nullptr);
    EXPECT_TRUE(collector->m_memory_list.empty());
    // These flags start as true although this design has loaded nothing: true means that the
    // destructor has nothing to unload. A load call that finds data missing is what turns a flag
    // to false.
    EXPECT_TRUE(collector->m_routing_was_loaded);
    EXPECT_TRUE(collector->m_placement_was_loaded);
    EXPECT_TRUE(collector->m_gid_database_was_loaded);
}

// A count stored with the design wins over counting atoms: type 7 gives 40 although the netlist
// has one such atom, and type 300 gives 5 although it has none. Type 8 is in neither place and
// gives 0.
TEST_F(CollectorTest, TheAtomCounterTakesTheDesignsCountOverTheNetlists)
{
    m_design.atom(1, 0).set_element_type(7);
    m_design.model().utility_counts[CUT_ATOM_COUNTER::override_name(7)] = 40;
    m_design.model().utility_counts[CUT_ATOM_COUNTER::override_name(300)] = 5;
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_EQ(collector->m_atom_counter.get_count_of(7), 40);
    EXPECT_EQ(collector->m_atom_counter.get_count_of(300), 5);
    EXPECT_EQ(collector->m_atom_counter.get_count_of(8), 0);
}

// The flag needs both conditions: a routed compile has a routing netlist, and a compile that
// stopped before placement is not reported as empty although it is not routed either.
TEST_F(CollectorTest, RoutingNetlistIsEmptyOnlyForAPlacedAndUnroutedCompile)
{
    struct CASE
    {
        const char *what;
        bool routed;
        bool preplace_only;
        bool empty;
    };
    const CASE cases[] = {
        {"not routed", false, false, true},
        {"routed", true, false, false},
        {"pre-placement only", false, true, false},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        // A design of its own for each case keeps the settings of one row out of the next.
        DESIGN_BUILDER design;
        design.base_family(FAMILY).routed(c.routed).preplace_only(c.preplace_only);
        RPT_COLLECTOR collector(&design.facade(), &m_device_info);
        EXPECT_EQ(collector.m_re_netlist_empty, c.empty);
    }
}

// An unknown family is accepted: the pointer stays null and construction goes on, so users of the
// I/O utility must check it.
TEST_F(CollectorTest, AFamilyWithoutAnIoUtilityGetsNone)
{
    m_design.base_family(77); // not described by the device database
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_EQ(collector->m_atom_io_util, nullptr);
}

TEST_F(CollectorTest, DestructionFreesWhatTheCollectorOwns)
{
    // The live count is shared by the whole process, so the test compares with a starting value
    // instead of assuming zero.
    const int io_utils_before = CUT_ATOM_IO::get_live_count();
    {
        std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
        EXPECT_EQ(CUT_ATOM_IO::get_live_count(), io_utils_before + 1);
        // Construction does not make these objects, so they are put in by hand to give the
        // destructor something to free.
        collector->m_lab_vector = std::make_unique<RPT_LAB_VECTOR>();
        // The list holds raw pointers, and nothing in the test deletes this vector. Freeing it
        // falls to the lab vector when the collector destroys it.
        collector->m_lab_vector->push_back(new std::vector<CDB_ATOM_NODE *>());
        collector->m_ram_estimator = std::make_unique<RUTIL_RAM_ESTIMATOR>(
            m_design.device().get_basic_info(), &m_design.netlist(), "top", false);
        collector->m_memory_list.push_back(std::make_unique<RPT_LOGICAL_MEMORY>(nullptr));
        collector->m_memory_list.back()->allocate_memory_content(4, 8);
    }
    // The lab vector, estimator and memories are checked by the leak checker.
    EXPECT_EQ(CUT_ATOM_IO::get_live_count(), io_utils_before);
}

TEST_F(CollectorTest, ConstructionStopsAtEachBrokenAssumptionWithoutLeaking)
{
    // Declared outside the loop because the second case stores its address in the facade of that
    // round's design.
    HDB_CMP_ACTION_PT_INSTANCE no_entries(nullptr);
    struct CASE
    {
        const char *condition;
        std::function<void(DESIGN_BUILDER &)> break_design;
        bool null_facade;
        bool null_device_info;
    };
    // Each row breaks one assumption and leaves the others intact, so the reported condition names
    // the check that stopped construction. The two flags cover the constructor's arguments, which
    // no change to the design can make null.
    const CASE cases[] = {
        {"m_facade != NULL", [](DESIGN_BUILDER &) {}, true, false},
        {"db_entries != NULL",
         [&](DESIGN_BUILDER &design) { design.facade().set_action_pt_instance(&no_entries); },
         false, false},
        {"m_cdb_chip != NULL", [](DESIGN_BUILDER &design) { design.no_chip_entry(); }, false,
         false},
        {"m_base_device_family != DEV_FAMILY_INVALID",
         [](DESIGN_BUILDER &design) { design.facade().set_base_device_family(0); }, false, false},
        {"m_internal_device_family != DEV_FAMILY_INVALID",
         [](DESIGN_BUILDER &design) { design.internal_family(0); }, false, false},
        {"m_device_info != 0", [](DESIGN_BUILDER &) {}, false, true},
    };
    const int io_utils_before = CUT_ATOM_IO::get_live_count();
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.condition);
        DESIGN_BUILDER design;
        // The family is made known so that an I/O utility can be created. A constructor that
        // throws gets no destructor call, so whatever it had made by then must belong to members
        // that free themselves.
        design.family(FAMILY, "Family", true);
        design.base_family(FAMILY);
        c.break_design(design);
        CMP_FACADE *facade = c.null_facade ? nullptr : &design.facade();
        RPT_DEVICE_INFO *device_info = c.null_device_info ? nullptr : &m_device_info;
        EXPECT_EQ(internal_error_text([&] { RPT_COLLECTOR collector(facade, device_info); }),
                  c.condition);
        EXPECT_EQ(CUT_ATOM_IO::get_live_count(), io_utils_before);
    }
}

// A missing action point is tolerated, unlike an action point without entries, which is an
// internal error. The device is still resolved, since it does not come from the action point.
TEST_F(CollectorTest, WithoutAnActionPointTheContextStaysEmpty)
{
    m_design.no_action_point();
    m_design.die_info().set_loaded(DEV_DIE_INFO_TYPE_PLACE, true);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_EQ(collector->m_cdb_chip, nullptr);
    EXPECT_EQ(collector->m_atom_netlist, nullptr);
    EXPECT_EQ(collector->m_base_device_family, DEV_FAMILY_INVALID);
    EXPECT_EQ(collector->m_internal_device_family, DEV_FAMILY_INVALID);
    EXPECT_FALSE(collector->m_re_netlist_empty);
    EXPECT_EQ(collector->m_atom_io_util, nullptr);
    EXPECT_EQ(collector->m_dev_device, &m_design.device());
    EXPECT_EQ(collector->get_atom_location_index(1), -1);
    // Both calls must do nothing here although a device and a die exist: routing stays unloaded,
    // and the placement data that was there before survives the collector.
    collector->load_die_place_and_route_data();
    collector->load_gid_database();
    collector.reset();
    EXPECT_FALSE(m_design.die_info().is_data_loaded(DEV_DIE_INFO_TYPE_ROUTE));
    EXPECT_TRUE(m_design.die_info().is_data_loaded(DEV_DIE_INFO_TYPE_PLACE));
}

TEST_F(CollectorTest, WithoutACurrentDeviceLoadsDoNothing)
{
    // A placed clock buffer would be indexed on a normal device, so the -1 below is due to the
    // missing device.
    m_design.atom(1, 0, {"clkbuf"});
    m_design.place(1, 10);
    m_design.no_current_device();
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_EQ(collector->m_dev_device, nullptr);
    EXPECT_EQ(collector->get_atom_location_index(1), -1);
    collector->load_die_place_and_route_data();
    collector->load_gid_database();
    EXPECT_TRUE(collector->m_routing_was_loaded);
    EXPECT_TRUE(collector->m_placement_was_loaded);
    EXPECT_TRUE(collector->m_gid_database_was_loaded);
    // Reading a device boolean has no sensible default without a device and is an internal error,
    // whereas the load calls above return quietly.
    EXPECT_EQ(internal_error_text([&] { collector->get_device_basic_bool(13); }),
              "m_dev_device != NULL");
    collector.reset();
    EXPECT_TRUE(msg_get_debug_texts().empty());
}

// An undefined boolean reads the same as one set to false, so a caller cannot tell 14 from 15
// here.
TEST_F(CollectorTest, DeviceBooleansTheDeviceDoesNotDefineAreFalse)
{
    m_design.basic_info().set_bool_data(13, true);
    m_design.basic_info().set_bool_data(14, false);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_TRUE(collector->get_device_basic_bool(13));
    EXPECT_FALSE(collector->get_device_basic_bool(14));
    EXPECT_FALSE(collector->get_device_basic_bool(15));
}

// ---- clock-buffer location index ------------------------------------------------

TEST_F(CollectorTest, IndexesThePlacedClockBuffersOnly)
{
    DEV_DIE_INFO &die = m_design.die_info();
    DEV_LOCATION location;
    // Item 6 of the location is the number that the index records for a clock buffer: 42 for the
    // one at location 100 and 43 for the one at 101.
    location.set_item(6, 42);
    die.set_location(100, location);
    location.set_item(6, 43);
    die.set_location(101, location);
    m_design.atom(1, 0, {"clkbuf"});
    m_design.place(1, 100);
    m_design.atom(2, 0, {"lcell"});
    // The cell shares location 101 with clock buffer 4, so what keeps it out of the index is its
    // kind and not its place.
    m_design.place(2, 101);
    m_design.atom(3, 0, {"clkbuf"}); // not placed
    m_design.atom(4, 0, {"clkbuf"});
    m_design.place(4, 101);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_EQ(collector->get_atom_location_index(1), 42);
    EXPECT_EQ(collector->get_atom_location_index(2), -1);
    EXPECT_EQ(collector->get_atom_location_index(3), -1);
    EXPECT_EQ(collector->get_atom_location_index(4), 43);
    EXPECT_EQ(collector->get_atom_location_index(99), -1);
    // Two entries for atoms 1 and 4. The other atoms are absent instead of being stored as -1, and
    // the failed lookups above added nothing.
    EXPECT_EQ(collector->m_atom_location_index.size(), 2u);
}

// Without a die there is no location item to read, so the placed clock buffer is left out and
// construction still succeeds.
TEST_F(CollectorTest, ADeviceWithoutDieInformationHasNoIndex)
{
    m_design.atom(1, 0, {"clkbuf"});
    m_design.place(1, 100);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_TRUE(collector->m_atom_location_index.empty());
    EXPECT_EQ(collector->get_atom_location_index(1), -1);
}

// ---- initial-netlist dump ---------------------------------------------------------

namespace
{
// Gives each test a private directory tree and a small two-atom netlist for the dump that the
// collector writes while it is constructed.
class CollectorDumpTest : public CollectorTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to be called by hand, because this override replaces it and the
        // family would otherwise stay unset.
        CollectorTest::SetUp();
        // The process id and the test name keep tests that run at the same time out of each
        // other's directories.
        m_root = std::filesystem::temp_directory_path() /
                 ("panelworks_dump_" + std::to_string(::getpid()) + "_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_root);
        // The output directory is one level below the root, so a dump that escaped with "../"
        // would land in the root and still be found by files_written.
        std::filesystem::create_directories(m_root / "out");
        m_design.output_directory((m_root / "out").string());
        m_design.atom(1, 5).set_element_type(7);
        m_design.name(1, "top|reg");
        // Atom 2 gets neither a name nor an element type, to show how the dump prints missing
        // values.
        m_design.atom(2, 6);
        m_design.connect(1, 3, 0, 2, 4, 0);
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    // The files the run left anywhere below the test's root, by path relative to it.
    std::vector<std::string> files_written() const
    {
        // Directory iteration has no fixed order. That does not matter while a test expects at
        // most one file, but a test with more would have to sort the result.
        std::vector<std::string> files;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(m_root))
            if (entry.is_regular_file())
                files.push_back(std::filesystem::relative(entry.path(), m_root).string());
        return files;
    }

    std::filesystem::path m_root;
};
} // namespace

TEST_F(CollectorDumpTest, WritesOneLinePerAtomNamedAfterTheRevision)
{
    m_design.revision("top").cfg("rpt_dump_initial_netlist", "on");
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    // The file is looked for while the collector is still alive, which shows that construction
    // wrote it. The test stops here if it is absent, since the text could not be read.
    ASSERT_EQ(files_written(), std::vector<std::string>{"out/top.rpt_dump"});
    std::ifstream in(m_root / "out" / "top.rpt_dump");
    std::stringstream text;
    text << in.rdbuf();
    // Neither atom is placed, so the location prints as the largest 32-bit value. Output port 3,
    // index 0 of atom 1 appears as "out 3.0", and the matching input of atom 2 as "in 4.0<-1.3.0":
    // port, index, then driving atom, port and index. The empty name leaves two spaces in a row.
    EXPECT_EQ(text.str(), "atom 1 type 5 element 7 location 4294967295 name top|reg out 3.0\n"
                          "atom 2 type 6 element 0 location 4294967295 name  in 4.0<-1.3.0\n");
}

// The revision is set, so the missing switch is the one reason why no file appears.
TEST_F(CollectorDumpTest, WritesNothingUnlessSwitchedOn)
{
    m_design.revision("top");
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_TRUE(files_written().empty());
}

TEST_F(CollectorDumpTest, ARevisionNameThatLeadsElsewhereWritesNothing)
{
    // Covers a parent directory, a subdirectory, an absolute path, a backslash and a line break.
    // Such a name is refused as a whole: no shortened or altered form of it may show up in the
    // output directory either.
    const char *const names[] = {"../top", "sub/top", "/tmp/top", "a\\b", "x\ny"};
    for (const char *name : names)
    {
        SCOPED_TRACE(name);
        m_design.revision(name).cfg("rpt_dump_initial_netlist", "on");
        std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
        EXPECT_TRUE(files_written().empty());
    }
}

// The switch alone decides whether the file is created. Without an action point there is no
// netlist to list, which leaves a file of zero bytes and not a missing one.
TEST_F(CollectorDumpTest, WithoutAnActionPointTheDumpIsEmpty)
{
    m_design.revision("top").cfg("rpt_dump_initial_netlist", "on").no_action_point();
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    ASSERT_EQ(files_written(), std::vector<std::string>{"out/top.rpt_dump"});
    EXPECT_EQ(std::filesystem::file_size(m_root / "out" / "top.rpt_dump"), 0u);
}

// ---- loading and unloading die data --------------------------------------------

namespace
{
// Filled and compared by position: loads first, then unloads, each in the order routing,
// placement, GID database. The brace lists in the tests rely on this order.
struct LOAD_COUNTS
{
    int route_loads;
    int place_loads;
    int gid_loads;
    int route_unloads;
    int place_unloads;
    int gid_unloads;
};

LOAD_COUNTS load_counts(const DEV_DIE_INFO &die)
{
    return {die.get_load_count(DEV_DIE_INFO_TYPE_ROUTE),
            die.get_load_count(DEV_DIE_INFO_TYPE_PLACE),
            die.get_load_count(DEV_DIE_INFO_TYPE_GID_DATABASE),
            die.get_unload_count(DEV_DIE_INFO_TYPE_ROUTE),
            die.get_unload_count(DEV_DIE_INFO_TYPE_PLACE),
            die.get_unload_count(DEV_DIE_INFO_TYPE_GID_DATABASE)};
}

// Compares field by field so that a failure names the counter that is wrong.
void expect_counts(const DEV_DIE_INFO &die, const LOAD_COUNTS &expected)
{
    const LOAD_COUNTS actual = load_counts(die);
    EXPECT_EQ(actual.route_loads, expected.route_loads);
    EXPECT_EQ(actual.place_loads, expected.place_loads);
    EXPECT_EQ(actual.gid_loads, expected.gid_loads);
    EXPECT_EQ(actual.route_unloads, expected.route_unloads);
    EXPECT_EQ(actual.place_unloads, expected.place_unloads);
    EXPECT_EQ(actual.gid_unloads, expected.gid_unloads);
}

// The tests wrap lists of this type in parentheses, because the preprocessor would otherwise take
// the commas inside the braces as separators between macro arguments.
typedef std::vector<std::string> TEXTS;
} // namespace

// Data that was there first belongs to someone else: the load calls must find it, log nothing and
// leave the destructor nothing to unload.
TEST_F(CollectorTest, DataLoadedBeforeTheCollectorAskedStaysLoaded)
{
    DEV_DIE_INFO &die = m_design.die_info();
    die.set_loaded(DEV_DIE_INFO_TYPE_ROUTE, true);
    die.set_loaded(DEV_DIE_INFO_TYPE_PLACE, true);
    die.set_loaded(DEV_DIE_INFO_TYPE_GID_DATABASE, true);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    collector->load_die_place_and_route_data();
    collector->load_gid_database();
    collector.reset();
    EXPECT_TRUE(msg_get_debug_texts().empty());
    expect_counts(die, {0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(die.is_data_loaded(DEV_DIE_INFO_TYPE_ROUTE));
    EXPECT_TRUE(die.is_data_loaded(DEV_DIE_INFO_TYPE_PLACE));
    EXPECT_TRUE(die.is_data_loaded(DEV_DIE_INFO_TYPE_GID_DATABASE));
}

TEST_F(CollectorTest, WhatOneLoadHadToLoadIsUnloadedAtTheEnd)
{
    DEV_DIE_INFO &die = m_design.die_info();
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    collector->load_die_place_and_route_data();
    EXPECT_TRUE(die.is_data_loaded(DEV_DIE_INFO_TYPE_ROUTE));
    EXPECT_TRUE(die.is_data_loaded(DEV_DIE_INFO_TYPE_PLACE));
    EXPECT_EQ(msg_get_debug_texts(), (TEXTS{LOAD_ROUTING, LOAD_PLACEMENT}));
    // The log is emptied between the phases so that the next comparison sees just the destructor's
    // messages.
    msg_clear_debug_records();
    collector.reset();
    EXPECT_EQ(msg_get_debug_texts(), (TEXTS{UNLOAD_ROUTING, UNLOAD_PLACEMENT}));
    // The GID database was not asked for, so it has neither a load nor an unload.
    expect_counts(die, {1, 1, 0, 1, 1, 0});
    EXPECT_FALSE(die.is_data_loaded(DEV_DIE_INFO_TYPE_ROUTE));
    EXPECT_FALSE(die.is_data_loaded(DEV_DIE_INFO_TYPE_PLACE));
}

// The second call finds the data present, but must not conclude that it was there before the
// collector. If it turned the flags back to true, the destructor would leave both kinds loaded.
TEST_F(CollectorTest, ASecondCallerLoadsNothingAndTheEndStillUnloadsBoth)
{
    DEV_DIE_INFO &die = m_design.die_info();
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    collector->load_die_place_and_route_data();
    msg_clear_debug_records();
    collector->load_die_place_and_route_data();
    EXPECT_TRUE(msg_get_debug_texts().empty());
    expect_counts(die, {1, 1, 0, 0, 0, 0});
    collector.reset();
    expect_counts(die, {1, 1, 0, 1, 1, 0});
    EXPECT_FALSE(die.is_data_loaded(DEV_DIE_INFO_TYPE_ROUTE));
    EXPECT_FALSE(die.is_data_loaded(DEV_DIE_INFO_TYPE_PLACE));
}

// Ownership is tracked for each kind of data separately: routing was there first and stays, while
// placement was fetched by the collector and goes.
TEST_F(CollectorTest, OnlyTheMissingPieceIsLoadedAndUnloaded)
{
    DEV_DIE_INFO &die = m_design.die_info();
    die.set_loaded(DEV_DIE_INFO_TYPE_ROUTE, true);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    collector->load_die_place_and_route_data();
    EXPECT_EQ(msg_get_debug_texts(), (TEXTS{LOAD_PLACEMENT}));
    collector.reset();
    expect_counts(die, {0, 1, 0, 0, 1, 0});
    EXPECT_TRUE(die.is_data_loaded(DEV_DIE_INFO_TYPE_ROUTE));
    EXPECT_FALSE(die.is_data_loaded(DEV_DIE_INFO_TYPE_PLACE));
}

// With this boolean set, routing is neither loaded nor checked afterwards, so its absence is no
// internal error, and the destructor does not try to unload it.
TEST_F(CollectorTest, ADeviceWithoutRoutingDataLoadsOnlyPlacement)
{
    DEV_DIE_INFO &die = m_design.die_info();
    m_design.basic_info().set_bool_data(NO_ROUTING_DATA_TO_LOAD, true);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    collector->load_die_place_and_route_data();
    EXPECT_EQ(msg_get_debug_texts(), (TEXTS{LOAD_PLACEMENT}));
    msg_clear_debug_records();
    collector.reset();
    EXPECT_EQ(msg_get_debug_texts(), (TEXTS{UNLOAD_PLACEMENT}));
    expect_counts(die, {0, 1, 0, 0, 1, 0});
    EXPECT_FALSE(die.is_data_loaded(DEV_DIE_INFO_TYPE_ROUTE));
}

TEST_F(CollectorTest, TheGidDatabaseIsUnloadedOnlyWhenTheCollectorLoadedIt)
{
    struct CASE
    {
        const char *what;
        bool loaded_before;
        bool ask;
        bool loaded_after;
        int unloads;
    };
    // The last column serves as both the expected load count and the expected unload count, since
    // each load by the collector must be matched by one unload. A GID database that is merely
    // absent must not be unloaded.
    const CASE cases[] = {
        {"never asked, not loaded", false, false, false, 0},
        {"never asked, loaded", true, false, true, 0},
        {"loaded before the first call", true, true, true, 0},
        {"loaded by the collector", false, true, false, 1},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        DESIGN_BUILDER design;
        design.base_family(FAMILY);
        DEV_DIE_INFO &die = design.die_info();
        die.set_loaded(DEV_DIE_INFO_TYPE_GID_DATABASE, c.loaded_before);
        std::unique_ptr<RPT_COLLECTOR> collector =
            std::make_unique<RPT_COLLECTOR>(&design.facade(), &m_device_info);
        if (c.ask)
        {
            collector->load_gid_database();
            // The repeated call must not load again or lose the note that the collector loaded the
            // data.
            collector->load_gid_database();
        }
        collector.reset();
        EXPECT_EQ(die.is_data_loaded(DEV_DIE_INFO_TYPE_GID_DATABASE), c.loaded_after);
        EXPECT_EQ(die.get_load_count(DEV_DIE_INFO_TYPE_GID_DATABASE), c.unloads);
        EXPECT_EQ(die.get_unload_count(DEV_DIE_INFO_TYPE_GID_DATABASE), c.unloads);
        // Just the last case logs anything: one load message in spite of two calls, then one
        // unload message from the destructor.
        EXPECT_EQ(msg_get_debug_texts(), c.unloads ? (TEXTS{LOAD_GID, UNLOAD_GID}) : TEXTS{});
    }
}

// The collector does not take a load on faith: it asks the die again afterwards and reports the
// kind of data that is still missing.
TEST_F(CollectorTest, ALoadThatLeavesTheDataUnloadedIsAnInternalError)
{
    struct CASE
    {
        DEV_DIE_INFO_TYPE_ENUM type;
        const char *condition;
    };
    const CASE cases[] = {
        {DEV_DIE_INFO_TYPE_ROUTE, "die_info->is_data_loaded( DEV_DIE_INFO_TYPE_ROUTE )"},
        {DEV_DIE_INFO_TYPE_PLACE, "die_info->is_data_loaded( DEV_DIE_INFO_TYPE_PLACE )"},
        {DEV_DIE_INFO_TYPE_GID_DATABASE,
         "die_info->is_data_loaded( DEV_DIE_INFO_TYPE_GID_DATABASE )"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.condition);
        DESIGN_BUILDER design;
        design.base_family(FAMILY);
        design.die_info().set_load_fails(c.type, true);
        RPT_COLLECTOR collector(&design.facade(), &m_device_info);
        // Both calls share one body. In the routing and placement cases the first call stops it;
        // in the GID database case the first call succeeds and the second one fails.
        EXPECT_EQ(internal_error_text([&] {
                      collector.load_die_place_and_route_data();
                      collector.load_gid_database();
                  }),
                  c.condition);
    }
}

TEST_F(CollectorTest, AnUnloadThatLeavesTheDataLoadedIsAnInternalError)
{
    struct CASE
    {
        DEV_DIE_INFO_TYPE_ENUM type;
        const char *condition;
    };
    const CASE cases[] = {
        {DEV_DIE_INFO_TYPE_ROUTE, "!die_info->is_data_loaded( DEV_DIE_INFO_TYPE_ROUTE )"},
        {DEV_DIE_INFO_TYPE_PLACE, "!die_info->is_data_loaded( DEV_DIE_INFO_TYPE_PLACE )"},
        {DEV_DIE_INFO_TYPE_GID_DATABASE,
         "!die_info->is_data_loaded( DEV_DIE_INFO_TYPE_GID_DATABASE )"},
    };
    // The counter serves as a leak check for a destructor that is left early by an error.
    const int io_utils_before = CUT_ATOM_IO::get_live_count();
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.condition);
        DESIGN_BUILDER design;
        design.family(FAMILY, "Family", true);
        design.base_family(FAMILY);
        design.die_info().set_unload_fails(c.type, true);
        EXPECT_EQ(internal_error_text([&] {
                      // The collector lives inside the checked body, so its destructor runs there
                      // and its error can be caught. This needs a destructor that is allowed to
                      // throw, since destructors are noexcept by default and a throw would end the
                      // program.
                      RPT_COLLECTOR collector(&design.facade(), &m_device_info);
                      collector.load_die_place_and_route_data();
                      collector.load_gid_database();
                  }),
                  c.condition);
        // What the destructor had not reached yet is freed all the same.
        EXPECT_EQ(CUT_ATOM_IO::get_live_count(), io_utils_before);
    }
}

// The destructor first unloads all three kinds and then checks them, so one stuck kind does not
// keep the others loaded. With routing and the GID database both stuck, the routing check comes
// first and is the one reported.
TEST_F(CollectorTest, AFailedUnloadCheckComesAfterEveryUnload)
{
    m_design.die_info().set_unload_fails(DEV_DIE_INFO_TYPE_ROUTE, true);
    m_design.die_info().set_unload_fails(DEV_DIE_INFO_TYPE_GID_DATABASE, true);
    // Taken before the run so that the final comparison counts just the errors this test adds.
    const size_t errors_before = msg_get_internal_errors().size();
    EXPECT_EQ(internal_error_text([&] {
                  RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
                  collector.load_die_place_and_route_data();
                  collector.load_gid_database();
              }),
              "!die_info->is_data_loaded( DEV_DIE_INFO_TYPE_ROUTE )");
    // The placement went all the same; the GID database was unloaded too,
    // and only the first failed check was reported.
    const DEV_DIE_INFO &die = m_design.die_info();
    EXPECT_FALSE(die.is_data_loaded(DEV_DIE_INFO_TYPE_PLACE));
    EXPECT_EQ(die.get_unload_count(DEV_DIE_INFO_TYPE_GID_DATABASE), 1);
    EXPECT_EQ(msg_get_internal_errors().size(), errors_before + 1);
}

// A second exception thrown while the first one unwinds the stack would terminate the program. The
// destructor must therefore keep its failed check to itself in that situation, and the caller sees
// the first error.
TEST_F(CollectorTest, AFailedUnloadDuringAnotherErrorDoesNotEndTheRun)
{
    m_design.die_info().set_unload_fails(DEV_DIE_INFO_TYPE_PLACE, true);
    EXPECT_EQ(internal_error_text([&] {
                  RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
                  collector.load_die_place_and_route_data();
                  // The collector's destructor runs while this error unwinds.
                  MSG_INTERNAL_ERROR::report("first error", "RPT", __FILE__, __LINE__);
              }),
              "first error");
    // Held in a unique_ptr, whose deleter may not throw, it does not either.
    m_design.die_info().set_loaded(DEV_DIE_INFO_TYPE_PLACE, false);
    EXPECT_EQ(internal_error_text([&] {
                  std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
                  collector->load_die_place_and_route_data();
                  MSG_INTERNAL_ERROR::report("second run's error", "RPT", __FILE__, __LINE__);
              }),
              "second run's error");
}
