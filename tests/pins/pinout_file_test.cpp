// The pin-out writer object: construction and its internal errors, the
// option bits, the reserve-mode keywords, pin records and their order, the
// device scans, the pad tests, the migration pin test, the shared lookups,
// and what construction and finishing do to the pin-out file.
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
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
#include "host/cfg.h"
#include "host/cut.h"
#include "host/design_builder.h"
#include "host/dev_migration.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "pins/pinout_file.h"
#include "tests/support/internal_error.h"

namespace
{
namespace fs = std::filesystem;

// Serves as both the base family and the user family in the fixtures. It is neither 56 nor 11, the
// two user families that the termination test singles out.
constexpr DEV_FAMILY_ENUM FAMILY = 20;

// Shared fixture. The tests shape the design through the builder and the pad() and pin() helpers,
// then build a writer with make_writer() and read its members directly. The writer takes its facts
// during construction, so the design has to be complete before make_writer() is called, unless a
// test means to change something afterwards.
class PinoutFileTest : public testing::Test
{
  public: // the case tables' builders reach the helpers
    void SetUp() override
    {
        // Construction refuses a family of 0 for either the user or the base family, so both are
        // set here before a test can build a writer.
        m_design.family(FAMILY, "Plain", true);
        m_design.base_family(FAMILY);
    }

    // The collector is made first; the writer on the design as it is then.
    std::unique_ptr<RPT_PINOUT_FILE> make()
    {
        // An existing collector is reused, so a test that changes the design between writers keeps
        // the old collector unless it resets m_collector. Tests that need the collector at a
        // certain moment, such as before a live count or before the design is broken, create it
        // themselves first.
        if (!m_collector)
            m_collector = std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
        // The collector, the device information and the facade are passed as raw pointers and stay
        // with the fixture, so these three have to outlive the writer.
        return std::make_unique<RPT_PINOUT_FILE>(m_collector.get(), &m_device_info,
                                                 &m_design.facade());
    }

    // The writer, with its table taken over so that nothing leaks.
    struct WRITER
    {
        // Members are destroyed in reverse order, so when a WRITER goes out of scope the table is
        // deleted before the writer. The writer's destructor therefore has to manage without its
        // table. Assigning an empty WRITER works the other way round: the file member is replaced
        // first, then the table.
        std::unique_ptr<RPT_PINOUT_FILE> file;
        std::unique_ptr<RDB_TABLE_OBJECT> table;
        RPT_PINOUT_FILE *operator->() const { return file.get(); }
    };
    WRITER make_writer()
    {
        WRITER writer;
        writer.file = make();
        // Ownership is taken only once construction has succeeded. If make() stops with an
        // internal error this line is not reached, and whatever the constructor had already
        // allocated is its own to release.
        writer.table.reset(writer.file->m_table);
        return writer;
    }

    std::string make_error()
    {
        // Builds a writer and drops it at once, handing back the text of the internal error that
        // stopped it. A construction that goes through gives an empty string, which is how the
        // family variant test checks for success.
        return internal_error_text([this] { WRITER writer = make_writer(); });
    }

    // A pad with the pad booleans set (true) and defined false.
    DEV_PAD &pad(std::initializer_list<int> set, std::initializer_list<int> clear = {})
    {
        // Each call uses up one global id. The id that a pin's pad list needs is the pad's own
        // get_id(), not this number, which is why callers write pad(...).get_id().
        DEV_PAD &result = m_design.pad(m_next_global_id++);
        // Items left out of both lists stay undefined, a third state that several scans treat
        // differently from false. An item named in both lists would end up false, because the
        // clear list is applied last.
        for (int item : set)
            result.set_bool_data(item, true);
        for (int item : clear)
            result.set_bool_data(item, false);
        return result;
    }

    // A package pin bonded to the pads, with pin booleans set.
    uint32_t pin(const std::string &name, std::vector<uint32_t> pads,
                 std::initializer_list<int> flags = {})
    {
        // The pin id returned by the builder is the position of the pin in the package, counted
        // from 0. Flags can only be set to true here; a test that needs a flag defined as false
        // sets it on the pin record itself. Flag 0 is the one the device scans take as bonded.
        const uint32_t id = m_design.pin(name, std::move(pads));
        for (int item : flags)
            m_design.pin_record(id).set_bool_data(item, true);
        return id;
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // collector goes before the device information and the design it was given pointers to.
    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
    std::unique_ptr<RPT_COLLECTOR> m_collector;
    uint32_t m_next_global_id = 100;
};

// ---- construction ----------------------------------------------------------------

TEST_F(PinoutFileTest, ConstructionGathersTheDeviceAndCreatesAnEmptyTable)
{
    // Made explicitly so that the live count below is read after the collector exists. The
    // difference of one can then only come from the writer.
    m_collector = std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
    const int live_utilities = CUT_ATOM_IO::get_live_count();
    {
        WRITER writer = make_writer();
        EXPECT_EQ(writer->m_base_device_family, FAMILY);
        EXPECT_EQ(writer->m_user_device_family, FAMILY);
        EXPECT_EQ(writer->m_basic_info, m_design.device().get_basic_info());
        EXPECT_EQ(writer->m_pad_info, m_design.device().get_pad_info());
        EXPECT_EQ(writer->m_pkg_info, m_design.device().get_pkg_info());
        EXPECT_EQ(writer->m_cdb_chip, &m_design.chip());
        EXPECT_EQ(writer->m_atom_netlist, &m_design.netlist());
        EXPECT_EQ(writer->m_action_pt_instance, m_design.facade().get_action_pt_instance());
        EXPECT_EQ(writer->m_device_info, &m_device_info);
        EXPECT_EQ(writer->m_collector, m_collector.get());
        EXPECT_EQ(writer->m_facade, &m_design.facade());
        ASSERT_NE(writer->m_cut_io, nullptr);
        EXPECT_EQ(writer->m_cut_io->get_family(), FAMILY);
        EXPECT_FALSE(writer->m_cut_io->get_flag());
        EXPECT_EQ(CUT_ATOM_IO::get_live_count(), live_utilities + 1);
        EXPECT_TRUE(writer->m_pad_atom_map.empty());
        EXPECT_FALSE(writer->m_is_migration);
        EXPECT_FALSE(writer->m_has_location_type);
        EXPECT_FALSE(writer->m_has_package_delay);
        EXPECT_FALSE(writer->m_rref_left_used);
        EXPECT_FALSE(writer->m_rref_right_used);
        // The chip's unused pins default to mode 5.
        EXPECT_EQ(writer->m_reserved_pin_usage, "RESERVED");
        ASSERT_NE(writer.table, nullptr);
        EXPECT_EQ(writer.table->get_name(), RDB_ALL_PACKAGE_PIN_TABLE_NAME);
        EXPECT_EQ(writer.table->get_number_of_rows(), 0);
        // Destroys the writer alone, while the table is still held by the WRITER, so the two
        // lifetimes can be told apart.
        writer.file.reset();
        // The table survives its writer; the utility does not.
        EXPECT_EQ(writer.table->get_name(), RDB_ALL_PACKAGE_PIN_TABLE_NAME);
        EXPECT_EQ(CUT_ATOM_IO::get_live_count(), live_utilities);
    }
}

// The reserve mode is read from the chip when the writer is built. Mode 3 differs from the default
// mode 5, whose keyword is plain RESERVED, so a writer that ignored the chip's value would fail
// here.
TEST_F(PinoutFileTest, TheChipsReserveModeGivesTheReservedUsage)
{
    m_design.chip().set_value("unused_pins_reserved_mode", 3);
    EXPECT_EQ(make_writer()->m_reserved_pin_usage, "RESERVED_INPUT_WITH_BUS_HOLD");
}

TEST_F(PinoutFileTest, OnlyUserFamilies56And11GetTheTerminationColumn)
{
    // The list holds the two families with the column, their direct neighbours 55, 57, 10 and 12,
    // and two others, so a range test in place of an exact match would show up.
    for (DEV_FAMILY_ENUM family : {56, 11, 55, 57, 10, 12, 6, 37})
    {
        // Only the user family changes; the base family stays at FAMILY. The collector from the
        // first pass is kept, so the answer has to follow the design as it stands when each writer
        // is built.
        m_design.device_family(family);
        EXPECT_EQ(make_writer()->m_has_termination, family == 56 || family == 11) << family;
    }
}

// Each column needs its boolean to be both defined and true. In the case {0, 1}, boolean 15 is
// defined but false, so there is no bus hold column, while boolean 16 gives the weak pull-up
// column. The two booleans do not influence each other.
TEST_F(PinoutFileTest, BusHoldAndWeakPullUpColumnsFollowBasicBooleans15And16)
{
    struct CASE
    {
        int defined_15; // -1 undefined, else the value
        int defined_16;
        bool bus_hold;
        bool weak_pull_up;
    };
    const CASE cases[] = {
        {-1, -1, false, false}, {1, -1, true, false}, {0, 1, false, true},
        {1, 1, true, true},     {0, 0, false, false},
    };
    for (const CASE &c : cases)
    {
        DESIGN_BUILDER design;
        design.family(FAMILY, "Plain", true);
        design.base_family(FAMILY);
        if (c.defined_15 >= 0)
            design.basic_info().set_bool_data(15, c.defined_15 != 0);
        if (c.defined_16 >= 0)
            design.basic_info().set_bool_data(16, c.defined_16 != 0);
        m_collector.reset();
        WRITER writer = make_writer();
        EXPECT_EQ(writer->m_has_bus_hold, c.bus_hold) << c.defined_15 << "/" << c.defined_16;
        EXPECT_EQ(writer->m_has_weak_pull_up, c.weak_pull_up)
            << c.defined_15 << "/" << c.defined_16;
        // The writer holds a raw pointer to the collector, so it is released before the collector
        // is reset on the next line. The reset also makes the next make() build a new collector
        // instead of reusing this one.
        writer = WRITER();
        m_collector.reset();
    }
}

// Takes away one thing at a time and checks the exact text of the internal error that results. The
// texts are the conditions as the constructor spells them, so rewording a check in the writer
// means changing this table too. Several cases share a text because one check covers several
// pointers or both families.
TEST_F(PinoutFileTest, ConstructionStopsAtEveryMissingPiece)
{
    struct CASE
    {
        const char *what;
        bool before_collector; // the collector cannot be built on the broken design
        std::function<void(DESIGN_BUILDER &)> breaks;
        const char *error;
    };
    // Static storage lets the lambda in the table use the object without capturing it, and keeps
    // the object alive for as long as a facade may point to it.
    static HDB_CMP_ACTION_PT_INSTANCE s_instance_without_entries(nullptr);
    const CASE cases[] = {
        {"no device", true, [](DESIGN_BUILDER &d) { d.no_current_device(); }, "device != NULL"},
        {"no pad information", true, [](DESIGN_BUILDER &d) { d.device().remove_pad_info(); },
         "m_pkg_info != NULL && m_pad_info != NULL && m_basic_info != NULL"},
        {"no package information", true, [](DESIGN_BUILDER &d) { d.device().remove_pkg_info(); },
         "m_pkg_info != NULL && m_pad_info != NULL && m_basic_info != NULL"},
        {"no basic information", true,
         [](DESIGN_BUILDER &d) { d.device().set_basic_info(nullptr); },
         "m_pkg_info != NULL && m_pad_info != NULL && m_basic_info != NULL"},
        {"no base family", false, [](DESIGN_BUILDER &d) { d.facade().set_base_device_family(0); },
         "m_base_device_family != DEV_FAMILY_INVALID && m_user_device_family != "
         "DEV_FAMILY_INVALID"},
        {"no user family", true, [](DESIGN_BUILDER &d) { d.device_family(0); },
         "m_base_device_family != DEV_FAMILY_INVALID && m_user_device_family != "
         "DEV_FAMILY_INVALID"},
        {"no action point", false, [](DESIGN_BUILDER &d) { d.no_action_point(); },
         "m_facade->get_action_pt_instance() != NULL"},
        {"no database entries", false,
         [](DESIGN_BUILDER &d) { d.facade().set_action_pt_instance(&s_instance_without_entries); },
         "db_entries != NULL"},
        {"no chip entry", false, [](DESIGN_BUILDER &d) { d.no_chip_entry(); },
         "m_cdb_chip != NULL && m_atom_netlist != NULL"},
        {"reserve mode outside the enumeration", true,
         [](DESIGN_BUILDER &d) { d.chip().set_value("unused_pins_reserved_mode", 8); },
         "Unknown programming mode"},
    };
    for (const CASE &c : cases)
    {
        DESIGN_BUILDER design;
        design.family(FAMILY, "Plain", true);
        design.base_family(FAMILY);
        m_collector.reset();
        // The flag decides which side of the collector's construction the break falls on: set, the
        // collector is already built on the changed design; clear, the design is intact for the
        // collector and changes only before the writer is made.
        if (c.before_collector)
            c.breaks(design);
        m_collector = std::make_unique<RPT_COLLECTOR>(&design.facade(), &m_device_info);
        if (!c.before_collector)
            c.breaks(design);
        // Read after the collector is built and before the writer is tried, so the comparison
        // below covers the failed construction alone.
        const int live_utilities = CUT_ATOM_IO::get_live_count();
        EXPECT_EQ(make_error(), c.error) << c.what;
        // A construction that stops leaks neither the utility nor the table.
        EXPECT_EQ(CUT_ATOM_IO::get_live_count(), live_utilities) << c.what;
        design.facade().set_action_pt_instance(nullptr);
        m_collector.reset();
    }
}

TEST_F(PinoutFileTest, MissingCallerObjectsAreInternalErrors)
{
    // Each call below passes null for one constructor argument and valid objects for the other
    // two, so the error text has to name the one that is missing. The writers are built directly,
    // without a WRITER, because none of these constructions gets as far as handing over a table.
    m_collector = std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
    EXPECT_EQ(internal_error_text(
                  [this] { RPT_PINOUT_FILE file(nullptr, &m_device_info, &m_design.facade()); }),
              "m_collector != NULL");
    EXPECT_EQ(internal_error_text(
                  [this] { RPT_PINOUT_FILE file(m_collector.get(), &m_device_info, nullptr); }),
              "m_facade != NULL");
    EXPECT_EQ(internal_error_text(
                  [this] { RPT_PINOUT_FILE file(m_collector.get(), nullptr, &m_design.facade()); }),
              "m_device_info != NULL");
}

// ---- options and reserve modes ----------------------------------------------------------

TEST_F(PinoutFileTest, OptionBitsComeFromTheCapabilityRecordsPinFileOptions)
{
    // Bit n is the n-th option: 0 VCCPGM 3V, 1 VCCPGM 3.3V, 2 VCCINT from the
    // part, 3 RREF, 4 GXB VCC, 5 GXB NC, 6 GXB unused receivers, 7 RREF per side.
    struct CASE
    {
        DEV_FAMILY_ENUM internal_family;
        unsigned options;
    };
    // In the binary literals the rightmost digit is bit 0. For family 46, 0b00011100 means that
    // option(2), option(3) and option(4) are true and the other five are false.
    const CASE cases[] = {
        {7, 0b11101001u},  // VCCPGM 3V, RREF, GXB NC, unused RX, per side
        {8, 0b11101110u},  // VCCPGM 3.3V, VCCINT, RREF, GXB NC, unused RX, per side
        {46, 0b00011100u}, // VCCINT, RREF, GXB VCC
        {41, 0b01100100u}, // VCCINT, GXB NC, unused RX
        {51, 0b00000010u}, // VCCPGM 3.3V
        {31, 0b00000001u}, // VCCPGM 3V
        {6, 0b00000100u},  // VCCINT only
    };
    for (const CASE &c : cases)
    {
        // The device information is set up again in place, so the pointers held by the collector
        // and the writer stay valid. The second argument is the same on each pass, so the
        // different option bits come from the internal family.
        m_device_info.init(c.internal_family, FAMILY);
        WRITER writer = make_writer();
        EXPECT_EQ(writer->m_options, c.options) << c.internal_family;
        // option(n) has to agree with bit n of m_options for the eight options, both where the bit
        // is set and where it is clear.
        for (int bit = 0; bit < 8; ++bit)
            EXPECT_EQ(writer->option(bit), ((c.options >> bit) & 1u) != 0)
                << c.internal_family << " bit " << bit;
    }
}

TEST_F(PinoutFileTest, AFamilyVariant7PartNeedsAPinFileOptionFamily)
{
    // Two parts of the same family that differ in their variant, 7 and 6. The checks below pair
    // them with an internal family inside or outside the option families: variant 7 outside is an
    // error, variant 7 inside is accepted, and variant 6 outside is accepted. So it is the
    // combination that stops construction, not either half alone.
    m_design.part(900, "PART900", FAMILY).family_variant = 7;
    m_design.part(901, "PART901", FAMILY).family_variant = 6;
    m_design.device_part(900);

    m_device_info.init(6, FAMILY); // no pin-file option family
    // Confirms the precondition first. If family 6 ever became an option family, the test would
    // stop here instead of failing on the error text for an unrelated reason.
    ASSERT_FALSE(m_device_info.is_pinout_option_family());
    EXPECT_EQ(make_error(), "Illegal family while initializing options");

    m_device_info.init(7, FAMILY); // a pin-file option family
    ASSERT_TRUE(m_device_info.is_pinout_option_family());
    EXPECT_EQ(make_error(), "");

    m_device_info.init(6, FAMILY);
    m_design.device_part(901);
    EXPECT_EQ(make_error(), "");
}

TEST(PinoutFileReserveModeTest, EveryReserveModeHasItsKeyword)
{
    struct CASE
    {
        int mode;
        const char *keyword;
    };
    // Modes 2, 5 and 6 share the keyword RESERVED, so the mode cannot be recovered from the
    // keyword. The valid range is 0 to 7 without gaps.
    const CASE cases[] = {
        {0, "RESERVED_INPUT"},
        {1, "GND*"},
        {2, "RESERVED"},
        {3, "RESERVED_INPUT_WITH_BUS_HOLD"},
        {4, "RESERVED_INPUT_WITH_WEAK_PULLUP"},
        {5, "RESERVED"},
        {6, "RESERVED"},                    // compiler configured
        {7, "RESERVED_OUTPUT_DRIVEN_HIGH"}, // output driving high
    };
    for (const CASE &c : cases)
        EXPECT_EQ(RPT_PINOUT_FILE::get_reserved_pin_usage(
                      static_cast<CDB_CHIP_DB_ENTRY::RESERVED_MODE>(c.mode)),
                  c.keyword)
            << c.mode;
    // The values -1 and 8 lie directly outside the valid range at either end. An unknown mode must
    // stop with an internal error and not fall back to a keyword.
    for (int mode : {-1, 8, 100})
        EXPECT_EQ(internal_error_text(
                      [mode] {
                          RPT_PINOUT_FILE::get_reserved_pin_usage(
                              static_cast<CDB_CHIP_DB_ENTRY::RESERVED_MODE>(mode));
                      }),
                  "Unknown programming mode")
            << mode;
}

// ---- pin records ------------------------------------------------------------------------

TEST_F(PinoutFileTest, PinRecordsFollowThePackageAndSortByPinName)
{
    // Pin ids follow the order in which the pins are added, so B2 gets 0 and AA1 gets 4. The names
    // are deliberately out of order, which lets the check before the sort prove that the records
    // follow the package.
    pin("B2", {});
    pin("a10", {});
    const uint32_t unnamed = pin("X", {});
    // String item 0 supplies the pin name. With it removed, the pin still gets a record with its
    // proper id, but under a fixed replacement text.
    m_design.pin_record(unnamed).remove_string_data(0);
    pin("A2", {});
    pin("AA1", {});

    std::vector<RPT_PIN_ID *> records;
    // A record that is already in the vector shows that create_pin_ids() appends and does not
    // clear: the result has this one plus five from the package, six in all, with the old one
    // still in front.
    records.push_back(new RPT_PIN_ID("kept", 77));
    RPT_PINOUT_FILE::create_pin_ids(&m_design.pkg_info(), records);
    ASSERT_EQ(records.size(), 6u);
    const std::vector<std::pair<std::string, uint32_t>> in_pin_order = {
        {"kept", 77}, {"B2", 0}, {"a10", 1}, {"Unable to get pin name from dev", 2},
        {"A2", 3},    {"AA1", 4}};
    for (size_t i = 0; i < records.size(); ++i)
    {
        EXPECT_EQ(records[i]->pin_name, in_pin_order[i].first) << i;
        EXPECT_EQ(records[i]->pin_id, in_pin_order[i].second) << i;
    }

    // The comparison ignores case and reads digits as a number, so A2 comes before a10, as 2 is
    // less than 10. Plain character order would instead put a10 behind all the names that begin
    // with a capital letter.
    std::sort(records.begin(), records.end(), compare_pin_ids_by_name);
    std::vector<std::string> names;
    for (const RPT_PIN_ID *record : records)
        names.push_back(record->pin_name);
    EXPECT_EQ(names, (std::vector<std::string>{"A2", "a10", "AA1", "B2", "kept",
                                               "Unable to get pin name from dev"}));
    // create_pin_ids() hands over records that the caller has to delete, just like the one this
    // test put in itself.
    for (RPT_PIN_ID *record : records)
        delete record;
}

TEST(PinoutFileCompareTest, ComparesPinNamesWithoutCaseAndByNumber)
{
    // A2 and A02 differ as text but carry the same number, so they compare as equal. The
    // comparison has to return false for such a pair in both directions, and for a record against
    // itself, because std::sort requires a strict ordering.
    RPT_PIN_ID a2("A2", 0), a10("a10", 1), b1("B1", 2), a02("A02", 3);
    EXPECT_TRUE(compare_pin_ids_by_name(&a2, &a10));
    EXPECT_FALSE(compare_pin_ids_by_name(&a10, &a2));
    EXPECT_TRUE(compare_pin_ids_by_name(&a10, &b1));
    // Names that compare equal sort before neither.
    EXPECT_FALSE(compare_pin_ids_by_name(&a2, &a02));
    EXPECT_FALSE(compare_pin_ids_by_name(&a02, &a2));
    EXPECT_FALSE(compare_pin_ids_by_name(&a2, &a2));
}

// ---- device scans -------------------------------------------------------------------------

TEST_F(PinoutFileTest, LocationTypeColumnNeedsABondedPadDefiningBooleans1To4)
{
    struct CASE
    {
        const char *what;
        std::function<void(PinoutFileTest &)> builds;
        bool expected;
    };
    const CASE cases[] = {
        {"no pins", [](PinoutFileTest &) {}, false},
        {"bonded pad without booleans 1 to 4",
         [](PinoutFileTest &t) {
             // Booleans 0 and 5 sit directly below and above the range 1 to 4, so an off-by-one
             // error at either end of the range would turn this case true.
             t.pin("A1", {t.pad({0, 5, 7}).get_id()}, {0});
         },
         false},
        {"unbonded pin whose pad defines boolean 3",
         [](PinoutFileTest &t) { t.pin("A1", {t.pad({3}).get_id()}); }, false},
        {"boolean 1 defined false counts",
         [](PinoutFileTest &t) { t.pin("A1", {t.pad({}, {1}).get_id()}, {0}); }, true},
        {"boolean 4 on the second pad",
         [](PinoutFileTest &t) {
             // The first pad has none of the booleans that count, so the scan has to go on to the
             // pin's second pad to find the answer.
             t.pin("A1", {t.pad({0}).get_id(), t.pad({4}).get_id()}, {0});
         },
         true},
        {"boolean 2 on a later pin",
         [](PinoutFileTest &t)
         {
             // The first pin is bonded but has nothing to offer. A scan that gave up after one
             // bonded pin would miss the pad on A2.
             t.pin("A1", {t.pad({0}).get_id()}, {0});
             t.pin("A2", {t.pad({2}).get_id()}, {0});
         },
         true},
    };
    for (const CASE &c : cases)
    {
        DESIGN_BUILDER design;
        design.family(FAMILY, "Plain", true);
        design.base_family(FAMILY);
        m_next_global_id = 100;
        c.builds(*this);
        m_collector.reset();
        WRITER writer = make_writer();
        // The flag stored during construction and a fresh scan have to give the same answer.
        EXPECT_EQ(writer->m_has_location_type, c.expected) << c.what;
        EXPECT_EQ(writer->has_location_type_pads(), c.expected) << c.what;
        writer = WRITER();
        m_collector.reset();
    }
}

TEST_F(PinoutFileTest, TransceiverUserIoPadsAreBondedGxbPadsWithoutProgrammingOrJtag)
{
    struct CASE
    {
        const char *what;
        // Each braced list in the table initialises one of these members directly, so its backing
        // array lives as long as the cases array. Copying a CASE would copy only the view of the
        // list, not its items.
        std::initializer_list<int> set;
        std::initializer_list<int> clear;
        bool bonded;
        bool expected;
    };
    // A pad counts when its pin is bonded, its boolean 0 is true, booleans 59 and 50 are both
    // defined as false, and boolean 70 or 71 is true. Undefined is not taken as false for 59 and
    // 50: {0, 70} with only 50 cleared is rejected because 59 says nothing. Each failing case
    // breaks one of these conditions.
    const CASE cases[] = {
        {"receiver pad", {0, 70}, {59, 50}, true, true},
        {"transmitter pad", {0, 71}, {59, 50}, true, true},
        {"unbonded pin", {0, 70}, {59, 50}, false, false},
        {"not a user I/O pad", {70}, {0, 59, 50}, true, false},
        {"programming boolean undefined", {0, 70}, {50}, true, false},
        {"JTAG boolean undefined", {0, 70}, {59}, true, false},
        {"programming pad", {0, 70, 59}, {50}, true, false},
        {"JTAG pad", {0, 70, 50}, {59}, true, false},
        {"no transceiver boolean", {0}, {59, 50, 70, 71}, true, false},
    };
    for (const CASE &c : cases)
    {
        DESIGN_BUILDER design;
        design.family(FAMILY, "Plain", true);
        design.base_family(FAMILY);
        m_next_global_id = 100;
        // A bonded pin that can never qualify, because its pad has neither 70 nor 71. The result
        // therefore depends on A2 alone, and the scan has to get past the first pin to reach it.
        pin("A1", {pad({0}).get_id()}, {0});
        if (c.bonded)
            pin("A2", {pad(c.set, c.clear).get_id()}, {0});
        else
            pin("A2", {pad(c.set, c.clear).get_id()});
        m_collector.reset();
        WRITER writer = make_writer();
        EXPECT_EQ(writer->has_transceiver_user_io_pads(), c.expected) << c.what;
        writer = WRITER();
        m_collector.reset();
    }
}

TEST_F(PinoutFileTest, TransceiverScanStopsAtMissingData)
{
    // The pin goes straight into the package with a pad id that nothing defines, and the next line
    // marks it as bonded so that the scan looks up its pads. The writer is built with this pin in
    // place, so construction must get by without the pad; only the transceiver scan stops at it.
    m_design.pkg_info().add_pin("A1", {42}); // no pad 42
    m_design.pin_record(0).set_bool_data(0, true);
    WRITER writer = make_writer();
    EXPECT_EQ(internal_error_text([&] { writer->has_transceiver_user_io_pads(); }), "pad != NULL");
    // The pad information is saved and put back before the package pointer is cleared. That leaves
    // one pointer missing at a time, and each error text names the right one.
    const DEV_PAD_INFO *pads = writer->m_pad_info;
    writer->m_pad_info = nullptr;
    EXPECT_EQ(internal_error_text([&] { writer->has_transceiver_user_io_pads(); }),
              "m_pad_info != 0");
    writer->m_pad_info = pads;
    writer->m_pkg_info = nullptr;
    EXPECT_EQ(internal_error_text([&] { writer->has_transceiver_user_io_pads(); }),
              "m_pkg_info != 0");
}

// ---- migration pins ---------------------------------------------------------------------

TEST_F(PinoutFileTest, MigrationPinFlagMatchesWhenBothPackagesAgree)
{
    constexpr int FLAG = 12;
    // Pins of the current package; -1 leaves the flag undefined.
    const int current_values[] = {1, 1, 0, -1, 1, -1, 1};
    const int migration_values[] = {1, 0, 0, -1, -1, 1};
    const bool expected[] = {true, false, true, true, false, false, false};
    DEV_MIGRATION_INFO *migration = m_design.device().edit_migration_info();
    const int part = migration->add_migratable_part(500);
    DEV_PKG_INFO *migration_pkg = migration->edit_pkg_info_of(part);
    for (uint32_t i = 0; i < 7; ++i)
    {
        const uint32_t id = pin("P" + std::to_string(i), {});
        if (current_values[i] >= 0)
            m_design.pin_record(id).set_bool_data(FLAG, current_values[i] != 0);
    }
    // The migration package lists the counterparts in reverse order.
    std::vector<uint32_t> migration_pins(6);
    for (int i = 5; i >= 0; --i)
        migration_pins[static_cast<size_t>(i)] =
            migration_pkg->add_pin("M" + std::to_string(i), {});
    for (uint32_t i = 0; i < 6; ++i)
    {
        if (migration_values[i] >= 0)
            migration_pkg->get_pin_record(migration_pins[i])
                ->set_bool_data(FLAG, migration_values[i] != 0);
        // Maps the current package's pin i to the id its counterpart received in the other
        // package. The loop stops at 5, which leaves pin 6 unmapped.
        migration->set_pin_mapping(part, i, migration_pins[i]);
    }
    // Pin 6 has no counterpart: only its own package defines the flag.

    WRITER writer = make_writer();
    for (uint32_t i = 0; i < 7; ++i)
        EXPECT_EQ(writer->migration_pin_bool_matches(i, part, FLAG), expected[i]) << i;
    // The next part index was never added, so no package can be found for it. That is an internal
    // error and not a mismatch.
    EXPECT_EQ(internal_error_text([&] { writer->migration_pin_bool_matches(0, part + 1, FLAG); }),
              "original_pkg_info != NULL");
}

TEST_F(PinoutFileTest, MigrationPinFlagNeedsMigrationData)
{
    // Built while the device still has its package information, since construction needs it. The
    // data is changed afterwards, and the errors that follow show that the method asks the device
    // again at each call and does not rely on what the writer stored.
    WRITER writer = make_writer();
    EXPECT_EQ(internal_error_text([&] { writer->migration_pin_bool_matches(0, 0, 1); }),
              "migration_info != NULL");
    // The migration data has to be present now, otherwise the check above would stop the call
    // again before it reached the missing package.
    m_design.device().edit_migration_info()->add_migratable_part(500);
    m_design.device().remove_pkg_info();
    EXPECT_EQ(internal_error_text([&] { writer->migration_pin_bool_matches(0, 0, 1); }),
              "merged_pkg_info != NULL");
}

// ---- lookups and pad tests ------------------------------------------------------------

TEST_F(PinoutFileTest, PadAtomLookupsIgnoreTheIllegalPadId)
{
    const CDB_ATOM_NODE &first = m_design.atom(1, 5, {"pin"});
    const CDB_ATOM_NODE &second = m_design.atom(2, 5, {"pin"});
    // The illegal id is given an entry of its own on purpose. Looking it up must still yield null,
    // so the lookup has to reject the id itself and cannot merely rely on the id being absent from
    // the map.
    RPT_PAD_ATOM_MAP map = {{3, &first}, {0xFFFFFFFFu, &second}};
    EXPECT_EQ(find_pad_atom(map, 3), &first);
    EXPECT_EQ(find_pad_atom(map, 4), nullptr);
    EXPECT_EQ(find_pad_atom(map, 0xFFFFFFFFu), nullptr);

    WRITER writer = make_writer();
    EXPECT_EQ(writer->find_atom_at_pad(3), nullptr); // empty until write() fills it
    writer->m_pad_atom_map = map;
    EXPECT_EQ(writer->find_atom_at_pad(3), &first);
    EXPECT_EQ(writer->find_atom_at_pad(0), nullptr);
    EXPECT_EQ(writer->find_atom_at_pad(0xFFFFFFFFu), nullptr);
}

TEST_F(PinoutFileTest, PadFlagIsSetOnlyWhenDefinedAndTrue)
{
    // Covers the three states of a pad boolean: 4 is true, 5 is defined as false and 6 is
    // undefined. Both of the last two read as not set.
    const DEV_PAD &p = pad({4}, {5});
    EXPECT_TRUE(is_pad_bool_set(&p, 4));
    EXPECT_FALSE(is_pad_bool_set(&p, 5));
    EXPECT_FALSE(is_pad_bool_set(&p, 6));
}

TEST_F(PinoutFileTest, FunctionPadTestsReadTheirPadFlags)
{
    typedef bool (RPT_PINOUT_FILE::*TEST_FN)(const DEV_PAD *) const;
    struct CASE
    {
        const char *name;
        TEST_FN test;
        std::vector<int> flags;
    };
    // The lists are the complete sets of flags for each test, because the loop below also checks
    // that no other item is accepted. A flag added to one of the methods has to be added here as
    // well. No flag appears in two lists.
    const CASE cases[] = {
        {"input",
         &RPT_PINOUT_FILE::is_input_function_pad,
         {88, 86, 77, 80, 79, 81, 82, 54, 56, 53, 57, 94, 100, 101, 97, 99, 96}},
        {"output", &RPT_PINOUT_FILE::is_output_function_pad, {78, 55, 98}},
        {"bidir", &RPT_PINOUT_FILE::is_bidir_function_pad, {95, 102, 92}},
    };
    WRITER writer = make_writer();
    for (const CASE &c : cases)
    {
        // The range runs past 102, the highest flag listed, so items on both sides of the listed
        // ones are tried.
        for (int item = 0; item < 140; ++item)
        {
            const bool listed = std::find(c.flags.begin(), c.flags.end(), item) != c.flags.end();
            // A new pad for each item keeps one flag from hiding another: only this boolean is
            // defined when the method is asked. The second pad defines the same boolean as false,
            // which must not count.
            DEV_PAD set_pad(1);
            set_pad.set_bool_data(item, true);
            // The call goes through the raw pointer because WRITER offers operator-> but not the
            // ->* needed for a pointer to a member.
            EXPECT_EQ((writer.file.get()->*c.test)(&set_pad), listed) << c.name << " " << item;
            DEV_PAD clear_pad(2);
            clear_pad.set_bool_data(item, false);
            EXPECT_FALSE((writer.file.get()->*c.test)(&clear_pad)) << c.name << " " << item;
        }
        EXPECT_EQ(internal_error_text([&] { (writer.file.get()->*c.test)(nullptr); }), "pad")
            << c.name;
    }
}

TEST_F(PinoutFileTest, GxbPadTestsCombineFlagsAndOptions)
{
    struct CASE
    {
        std::initializer_list<int> set;
        std::initializer_list<int> clear;
        bool rx_with_option, tx_with_option, vcc, gnd;
    };
    // The supply tests need a transceiver boolean, 70 or 71, to be true, and then boolean 72
    // decides: true means VCC, defined as false means ground. With 72 undefined, as in the case
    // {70}, the pad is neither. With 72 set but 70 and 71 false it is neither as well.
    const CASE cases[] = {
        {{}, {}, false, false, false, false},
        {{70}, {}, true, false, false, false},
        {{71}, {}, false, true, false, false},
        {{70}, {72}, true, false, false, true},
        {{71}, {72}, false, true, false, true},
        {{70, 72}, {}, true, false, true, false},
        {{71, 72}, {}, false, true, true, false},
        {{72}, {70, 71}, false, false, false, false},
        {{}, {70, 71, 72}, false, false, false, false},
    };
    WRITER writer = make_writer();
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
    {
        const CASE &c = cases[i];
        DEV_PAD p(1);
        for (int item : c.set)
            p.set_bool_data(item, true);
        for (int item : c.clear)
            p.set_bool_data(item, false);
        // The option bits are written directly, without going through the device information, so
        // each can be tried alone. With none set, no pad counts as unused, whatever its flags. Bit
        // 6 then enables only the receiver test and bit 5 only the transmitter test, while the VCC
        // and ground tests are static and do not depend on options.
        writer->m_options = 0;
        EXPECT_FALSE(writer->is_unused_gxb_rx_pad(&p)) << i;
        EXPECT_FALSE(writer->is_unused_gxb_tx_pad(&p)) << i;
        writer->m_options = 1u << 6; // unused receivers only
        EXPECT_EQ(writer->is_unused_gxb_rx_pad(&p), c.rx_with_option) << i;
        EXPECT_FALSE(writer->is_unused_gxb_tx_pad(&p)) << i;
        writer->m_options = 1u << 5; // GXB NC only
        EXPECT_FALSE(writer->is_unused_gxb_rx_pad(&p)) << i;
        EXPECT_EQ(writer->is_unused_gxb_tx_pad(&p), c.tx_with_option) << i;
        EXPECT_EQ(RPT_PINOUT_FILE::is_gxb_vcc_pad(&p), c.vcc) << i;
        EXPECT_EQ(RPT_PINOUT_FILE::is_gxb_gnd_pad(&p), c.gnd) << i;
    }
    // The texts are compared exactly, including the spacing around the operator, which differs
    // between the two unused-pad tests and the two supply tests.
    EXPECT_EQ(internal_error_text([&] { writer->is_unused_gxb_rx_pad(nullptr); }), "pad != 0");
    EXPECT_EQ(internal_error_text([&] { writer->is_unused_gxb_tx_pad(nullptr); }), "pad != 0");
    EXPECT_EQ(internal_error_text([] { RPT_PINOUT_FILE::is_gxb_vcc_pad(nullptr); }), "pad!=0");
    EXPECT_EQ(internal_error_text([] { RPT_PINOUT_FILE::is_gxb_gnd_pad(nullptr); }), "pad!=0");
}

TEST_F(PinoutFileTest, ConfigOnlyPinIsPinFlag29)
{
    const uint32_t config_only = pin("C1", {}, {29});
    const uint32_t user = pin("C2", {}, {0});
    const uint32_t cleared = pin("C3", {});
    // The pin() helper can only set flags to true, so the defined-as-false state is made here. It
    // has to read the same as the undefined state of the user pin.
    m_design.pin_record(cleared).set_bool_data(29, false);
    const DEV_PKG_INFO *pkg = &m_design.pkg_info();
    EXPECT_TRUE(is_config_only_pin(pkg, config_only, "1"));
    EXPECT_FALSE(is_config_only_pin(pkg, user, "1"));
    EXPECT_FALSE(is_config_only_pin(pkg, cleared, "1"));
    // The function checks the package pointer and the pin id before it looks at the flag, so a bad
    // argument is an internal error and does not simply return false.
    EXPECT_EQ(internal_error_text([] { is_config_only_pin(nullptr, 0, "1"); }), "pkg_info != NULL");
    EXPECT_EQ(internal_error_text([pkg] { is_config_only_pin(pkg, DEV_ILLEGAL_PIN_ID, "1"); }),
              "pin_id != DEV_ILLEGAL_PIN_ID");
}

// ---- the pin-out file ------------------------------------------------------------------

class PinoutFileOnDiskTest : public PinoutFileTest
{
  protected:
    void SetUp() override
    {
        PinoutFileTest::SetUp();
        // The process id and the test name keep test processes running at the same time out of
        // each other's directories. Anything left under the same name by an earlier run is deleted
        // before the tree is created.
        m_root = fs::temp_directory_path() /
                 ("panelworks_pinout_" + std::to_string(::getpid()) + "_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(m_root / "out");
        m_out = m_root / "out";
        m_design.output_directory(m_out.string());
        m_design.revision("chiptop");
    }
    // Runs after the test body has ended, so writers local to the test have already been destroyed
    // and have dealt with their files.
    void TearDown() override { fs::remove_all(m_root); }

    static std::string read(const fs::path &path)
    {
        // A file that cannot be opened yields an empty string, the same as an empty file. Tests
        // that care whether a file exists use tree() instead.
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void write(const fs::path &path, const std::string &text)
    {
        std::ofstream out(path);
        out << text;
    }

    // Every file and directory below the root, relative to it, with the
    // content of each file.
    std::vector<std::string> tree() const
    {
        std::vector<std::string> entries;
        for (const auto &entry : fs::recursive_directory_iterator(m_root))
        {
            std::string line = fs::relative(entry.path(), m_root).string();
            // A file becomes one string with its content, such as "out/chiptop.pin = rows"
            // followed by the line break, and a directory ends in a slash. One comparison of lists
            // thus checks names, kinds and contents together.
            if (entry.is_regular_file())
                line += " = " + read(entry.path());
            else
                line += "/";
            entries.push_back(line);
        }
        // The directory iterator promises no order, so the entries are sorted to make the
        // comparison repeatable.
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    fs::path pin_file() const { return m_out / "chiptop.pin"; }

    fs::path m_root;
    fs::path m_out;
};

TEST_F(PinoutFileOnDiskTest, APathIsTheOutputDirectoryTheRevisionAndThePinExtension)
{
    // The path function is static and needs only the facade, so callers can ask for the path
    // without building a writer.
    EXPECT_EQ(RPT_PINOUT_FILE::get_pinout_file_path(&m_design.facade()), pin_file().string());
    WRITER writer = make_writer();
    EXPECT_EQ(writer->m_file_path, pin_file().string());
    // The temporary file has a name of its own beside the file.
    EXPECT_EQ(fs::path(writer->m_temp_path).parent_path(), m_out);
    EXPECT_NE(writer->m_temp_path, pin_file().string());
    // The temporary file already exists once the writer has been built, before a single row is
    // written.
    EXPECT_TRUE(fs::is_regular_file(writer->m_temp_path));
}

TEST_F(PinoutFileOnDiskTest, TwoWritersAndTheUsersOwnFilesNeverShareATemporaryFile)
{
    // A file of the user's with the name of a fixed temporary file stays.
    write(m_out / "chiptop.pin.tmp", "the user's own\n");
    WRITER first = make_writer();
    WRITER second = make_writer();
    EXPECT_NE(first->m_temp_path, second->m_temp_path);
    first->m_stream << "first\n";
    second->m_stream << "second\n";
    // The second writer stops before its end; the first one completes.
    first->m_write_complete = true;
    // Finishing the first writer while the second still has its own file open must not disturb
    // either of them. The second is destroyed afterwards, so its cleanup would show up if it
    // touched the finished file.
    EXPECT_TRUE(first->finish_file());
    second.file.reset();
    first.file.reset();
    EXPECT_EQ(tree(), (std::vector<std::string>{"out/", "out/chiptop.pin = first\n",
                                                "out/chiptop.pin.tmp = the user's own\n"}));
}

TEST_F(PinoutFileOnDiskTest, ACompletedWriteReplacesTheFileWhenFinished)
{
    write(pin_file(), "old content\n");
    WRITER writer = make_writer();
    EXPECT_TRUE(writer->m_stream.is_open());
    // The finished file stays as it was while the new one is written.
    writer->m_stream << "new content\n";
    // Pushes the rows out of the stream's buffer, so that the tree below can show them in the
    // temporary file while the old file is still in place.
    writer->m_stream.flush();
    EXPECT_EQ(read(pin_file()), "old content\n");
    const std::string temporary = fs::path(writer->m_temp_path).filename().string();
    // The expected list is in sorted order, so this comparison also relies on the temporary name
    // sorting before chiptop.pin.
    EXPECT_EQ(tree(), (std::vector<std::string>{"out/", "out/" + temporary + " = new content\n",
                                                "out/chiptop.pin = old content\n"}));
    // This flag is what separates a finished file from an abandoned one. finish_file() puts the
    // new content in place only when it is set.
    writer->m_write_complete = true;
    EXPECT_TRUE(writer->finish_file());
    EXPECT_TRUE(writer->m_file_finished);
    EXPECT_EQ(writer->m_file_problem, "");
    EXPECT_FALSE(writer->m_stream.is_open());
    EXPECT_EQ(tree(), (std::vector<std::string>{"out/", "out/chiptop.pin = new content\n"}));
    // A second call changes nothing.
    EXPECT_TRUE(writer->finish_file());
    writer.file.reset();
    EXPECT_EQ(tree(), (std::vector<std::string>{"out/", "out/chiptop.pin = new content\n"}));
}

TEST_F(PinoutFileOnDiskTest, TheDestructorFinishesACompletedWrite)
{
    {
        // No call to finish_file() here: leaving the block destroys the writer, and the flag set
        // beforehand makes the destructor put the file in place. The tree is read only after the
        // block for that reason.
        WRITER writer = make_writer();
        writer->m_stream << "rows\n";
        writer->m_write_complete = true;
    }
    EXPECT_EQ(tree(), (std::vector<std::string>{"out/", "out/chiptop.pin = rows\n"}));
}

TEST_F(PinoutFileOnDiskTest, AnIncompleteWriteLeavesAnEarlierFileAlone)
{
    write(pin_file(), "finished by panel 20\n");
    {
        // As the non-socket pin mapping table's writer: never writes the file.
        WRITER writer = make_writer();
        writer->m_stream << "partial";
        // Without the completion flag there is nothing to put in place. The call still returns
        // true and reports no problem, so a caller must not take true to mean that a new file was
        // written.
        EXPECT_TRUE(writer->finish_file());
        EXPECT_EQ(writer->m_file_problem, "");
    }
    {
        // A writer stopped by an internal error during write().
        WRITER writer = make_writer();
        // Neither the flag nor finish_file() is used, so the destructor alone has to discard the
        // partial text and its temporary file.
        writer->m_stream << "partial";
    }
    EXPECT_EQ(tree(),
              (std::vector<std::string>{"out/", "out/chiptop.pin = finished by panel 20\n"}));
}

TEST_F(PinoutFileOnDiskTest, DisabledOutputRemovesTheFileAndOpensNothing)
{
    write(pin_file(), "old\n");
    m_design.pin_file_disabled();
    WRITER writer = make_writer();
    EXPECT_FALSE(writer->m_stream.is_open());
    EXPECT_EQ(writer->m_file_problem, "");
    // Checked before finish_file() is called, which shows that the old file is removed during
    // construction.
    EXPECT_EQ(tree(), (std::vector<std::string>{"out/"}));
    writer->m_write_complete = true;
    // With the output disabled, having no file is the wanted result, so finishing succeeds even
    // though nothing was ever opened.
    EXPECT_TRUE(writer->finish_file());
    writer.file.reset();
    EXPECT_EQ(tree(), (std::vector<std::string>{"out/"}));
    EXPECT_TRUE(msg_get_debug_texts().empty());
}

TEST_F(PinoutFileOnDiskTest, DisabledOutputReportsAFileItCannotRemove)
{
    // A non-empty directory in the file's place cannot be removed.
    fs::create_directories(pin_file() / "inside");
    m_design.pin_file_disabled();
    WRITER writer = make_writer();
    EXPECT_EQ(msg_get_debug_texts(),
              (std::vector<std::string>{"***** Can't remove pinout file " + pin_file().string() +
                                            " *****",
                                        "***** File might be write-protected..."}));
    // The failed removal is reported through the debug texts only. It does not count as a file
    // problem, since no file was meant to be written.
    EXPECT_EQ(writer->m_file_problem, "");
    EXPECT_TRUE(fs::is_directory(pin_file() / "inside"));
}

TEST_F(PinoutFileOnDiskTest, AFailedOpenIsReportedAndTouchesNoFile)
{
    write(pin_file(), "old\n");
    // No temporary file can be made in an output directory that is gone.
    m_design.output_directory((m_out / "gone").string());
    WRITER writer = make_writer();
    EXPECT_EQ(msg_get_debug_texts(),
              (std::vector<std::string>{"***** Can't open pinout file " +
                                            (m_out / "gone" / "chiptop.pin").string() +
                                            " for writing. *****",
                                        "***** File might already exist & be write-protected..."}));
    EXPECT_EQ(writer->m_file_problem, "it could not be opened for writing");
    // Writes are lost; the table is still made.
    writer->m_stream << "lost\n";
    // Later code still needs the table, so a file that cannot be opened must not stop
    // construction. The failure is carried by m_file_problem and by the false result of
    // finish_file().
    ASSERT_NE(writer.table, nullptr);
    writer->m_write_complete = true;
    EXPECT_FALSE(writer->finish_file());
    writer.file.reset();
    // The old file lies in the original output directory, not in the missing one, and must come
    // through unchanged.
    EXPECT_EQ(tree(), (std::vector<std::string>{"out/", "out/chiptop.pin = old\n"}));
}

TEST_F(PinoutFileOnDiskTest, AFileThatCannotBePutInPlaceIsReported)
{
    // A directory with content stands where the file should go. The temporary file can still be
    // created beside it, so the trouble appears only at the move in finish_file().
    fs::create_directories(pin_file() / "inside");
    WRITER writer = make_writer();
    writer->m_stream << "rows\n";
    writer->m_write_complete = true;
    EXPECT_FALSE(writer->finish_file());
    EXPECT_EQ(writer->m_file_problem, "it could not be moved into place");
    writer.file.reset();
    // The temporary file is gone although the move failed, and the directory in the way is left as
    // it was.
    EXPECT_EQ(tree(),
              (std::vector<std::string>{"out/", "out/chiptop.pin/", "out/chiptop.pin/inside/"}));
}

TEST_F(PinoutFileOnDiskTest, RevisionNamesThatAreNoPlainFileNameTouchNothing)
{
    // The files below are placed where a careless join of directory, name and extension would
    // land: "../x" would reach x.pin above the output directory, "a/b" the file in the
    // subdirectory, the absolute name abs.pin, the empty name ".pin" and "." the file "..pin". If
    // a name slipped through, one of them would be changed or removed.
    fs::create_directories(m_out / "a");
    write(m_root / "x.pin", "outside\n");
    write(m_out / "a" / "b.pin", "below\n");
    write(m_root / "abs.pin", "absolute\n");
    write(m_out / ".pin", "dot\n");
    write(m_out / "..pin", "dots\n");
    const std::vector<std::string> before = tree();
    const std::string names[] = {"../x", "a/b",      (m_root / "abs").string(), "", ".",
                                 "..",   "bad\nname"};
    for (const std::string &name : names)
    {
        // Both settings matter, because a disabled output would delete the file at the path and an
        // enabled one would replace it.
        for (bool disabled : {false, true})
        {
            // Empties the recorded messages, so that the comparison below sees just the one
            // message of this pass.
            msg_clear_debug_records();
            m_design.revision(name);
            m_design.pin_file_disabled(disabled);
            EXPECT_EQ(RPT_PINOUT_FILE::get_pinout_file_path(&m_design.facade()), "") << name;
            {
                WRITER writer = make_writer();
                EXPECT_EQ(writer->m_file_path, "") << name;
                EXPECT_FALSE(writer->m_stream.is_open()) << name;
                // The message is given in both settings, but the name counts as a file problem
                // only when a file was wanted. finish_file() follows the same rule: false when
                // enabled, true when disabled.
                EXPECT_EQ(writer->m_file_problem,
                          disabled ? ""
                                   : "the revision name \"" + name + "\" is not a plain file name")
                    << name;
                EXPECT_EQ(msg_get_debug_texts(),
                          (std::vector<std::string>{"***** No pinout file: the revision name \"" +
                                                    name + "\" is not a plain file name *****"}))
                    << name;
                writer->m_stream << "rows\n";
                writer->m_write_complete = true;
                EXPECT_EQ(writer->finish_file(), disabled) << name;
            }
            // Compared after the inner block, so the writer's destructor has run as well and its
            // effect on the tree is included.
            EXPECT_EQ(tree(), before) << name << (disabled ? " disabled" : " enabled");
        }
    }
}
} // namespace
