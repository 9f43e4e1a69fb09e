// Migration queries (target devices, migration design, same-frame migration,
// migration pin ids) and the migration devices table.
#include "summary/migration_devices.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/design_builder.h"
#include "host/rdb_text.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
constexpr DEV_FAMILY_ENUM MIGRATION_FAMILY = 8; // has trait 38
constexpr DEV_FAMILY_ENUM PLAIN_FAMILY = 9;
// The part numbers rise in the same order as the names A and B; the catalogue queries below depend
// on the order of the targets.
constexpr DEV_PART_ENUM BASE_PART = 10;
constexpr DEV_PART_ENUM PART_A = 11;
constexpr DEV_PART_ENUM PART_B = 12;
constexpr uint32_t PIN_LOCATION = 100;

// Sets up a base device and two possible targets in a family that has the migration trait. No
// target, mode option or switch is set by default, so a test adds just the conditions it wants,
// through make_migration_design or one by one.
class MigrationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_design.family(MIGRATION_FAMILY, "Migrating", true, {RPT_MIGRATION_FAMILY_TRAIT});
        m_design.family(PLAIN_FAMILY, "Plain", true);
        m_design.part(BASE_PART, "BASE", MIGRATION_FAMILY);
        m_design.part(PART_A, "A", MIGRATION_FAMILY);
        m_design.part(PART_B, "B", MIGRATION_FAMILY);
        // The chip knows its device by name only, so this text must match a declared part for the
        // same-frame query to find BASE_PART.
        m_design.chip().set_device_name("BASE");
        m_design.base_family(MIGRATION_FAMILY);
    }

    std::unique_ptr<RPT_COLLECTOR> make_collector()
    {
        return std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
    }

    // A migration design: the mode option on and targets B and A.
    void make_migration_design()
    {
        m_design.cap_enum_option(RPT_MIGRATION_MODE_OPTION, RPT_MIGRATION_MODE_ENABLED);
        // B is added ahead of A on purpose, so that a result in the order A, B proves sorting and
        // not insertion order.
        m_design.migration_target("B").migration_target("A");
        // This switch matters to the same-frame query only; the migration design tests get by
        // without it.
        m_design.chip().set_switch("dev_mig_base_pin_sameframe", true);
    }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};
} // namespace

// ---- target devices and the table ---------------------------------------------

TEST_F(MigrationTest, TableListsTheTargetsInAscendingOrder)
{
    make_migration_design();
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    // The caller owns the returned table, so it goes straight into a unique_ptr.
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector->collect_migration_devices_table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table_text(*table), std::string(RDB_MIGRATION_DEVICES_TABLE_NAME) + "\n" +
                                      RDB_TBLHDR_MIGRATION_DEVICES + "\n" + "A\nB\n");
    EXPECT_EQ(collector->get_migration_target_devices(), (std::set<std::string>{"A", "B"}));
}

// The family lacks the trait and no mode option is set, so this is not a migration design. One
// selected target is still enough for a table.
TEST_F(MigrationTest, TableIgnoresTheTraitAndTheModeOption)
{
    m_design.base_family(PLAIN_FAMILY);
    m_design.migration_target("A");
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_FALSE(collector->is_migration_design());
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector->collect_migration_devices_table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table_text(*table), std::string(RDB_MIGRATION_DEVICES_TABLE_NAME) + "\n" +
                                      RDB_TBLHDR_MIGRATION_DEVICES + "\nA\n");
}

// Without targets the result is a null pointer, not a table that has only a header.
TEST_F(MigrationTest, NoTargetsNoTable)
{
    m_design.cap_enum_option(RPT_MIGRATION_MODE_OPTION, RPT_MIGRATION_MODE_ENABLED);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_EQ(collector->collect_migration_devices_table(), nullptr);
    EXPECT_FALSE(collector->is_migration_design());
}

// The set is returned by value, so adding "Z" to it must not show up in the next query.
TEST_F(MigrationTest, TargetSetIsACopy)
{
    m_design.migration_target("A");
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    std::set<std::string> targets = collector->get_migration_target_devices();
    targets.insert("Z");
    EXPECT_EQ(collector->get_migration_target_devices(), (std::set<std::string>{"A"}));
}

// The same missing chip entry is treated in two ways: the two queries raise an internal error,
// while the table function returns null.
TEST_F(MigrationTest, NoChipEntryIsAnInternalErrorOfTheQueriesButNoPanel)
{
    m_design.no_action_point();
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_EQ(internal_error_text([&] { collector->get_migration_target_devices(); }),
              "m_cdb_chip!=NULL");
    // A design without an action point has nothing to report, not a broken panel.
    EXPECT_EQ(collector->collect_migration_devices_table(), nullptr);
    // Checked before the family's trait is looked at.
    EXPECT_EQ(internal_error_text([&] { collector->is_same_frame_migration(); }),
              "m_cdb_chip != NULL");
}

// ---- is_migration_design ------------------------------------------------------

TEST_F(MigrationTest, MigrationDesignNeedsTraitModeAndTargets)
{
    struct CASE
    {
        const char *what;
        DEV_FAMILY_ENUM family;
        bool set_option;
        // Ignored when set_option is false, so the 0 in that row is just a filler.
        ACF_ENUM_VALUE_ENUM option;
        bool targets;
        bool expected;
    };
    const CASE cases[] = {
        {"all three", MIGRATION_FAMILY, true, RPT_MIGRATION_MODE_ENABLED, true, true},
        {"no trait", PLAIN_FAMILY, true, RPT_MIGRATION_MODE_ENABLED, true, false},
        {"other mode", MIGRATION_FAMILY, true, 42, true, false},
        {"no mode option", MIGRATION_FAMILY, false, 0, true, false},
        {"no targets", MIGRATION_FAMILY, true, RPT_MIGRATION_MODE_ENABLED, false, false},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        // A separate builder for each row keeps the options and targets of one case out of the
        // next.
        DESIGN_BUILDER design;
        design.family(MIGRATION_FAMILY, "Migrating", true, {RPT_MIGRATION_FAMILY_TRAIT});
        design.family(PLAIN_FAMILY, "Plain", true);
        design.base_family(c.family);
        if (c.set_option)
            design.cap_enum_option(RPT_MIGRATION_MODE_OPTION, c.option);
        if (c.targets)
            design.migration_target("A");
        RPT_COLLECTOR collector(&design.facade(), &m_device_info);
        EXPECT_EQ(collector.is_migration_design(), c.expected);
    }
}

// With no compile action instance, reading the mode option would raise an error. The empty error
// text shows that the trait is tested first and ends the query early.
TEST_F(MigrationTest, WithoutTheTraitTheOptionsAreNotAsked)
{
    m_design.base_family(PLAIN_FAMILY);
    m_design.no_cap_instance();
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_EQ(internal_error_text([&] { EXPECT_FALSE(collector->is_migration_design()); }), "");
}

// Here the family has the trait, so the query goes on to the mode option and runs into the missing
// instance.
TEST_F(MigrationTest, MissingCompileActionInstanceIsAnInternalError)
{
    m_design.no_cap_instance();
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_EQ(internal_error_text([&] { collector->is_migration_design(); }), "cap_inst != NULL");
}

// ---- is_same_frame_migration --------------------------------------------------

TEST_F(MigrationTest, SameFrameWhenStatusHasBitFour)
{
    make_migration_design();
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    for (int status = 0; status <= 8; ++status)
    {
        SCOPED_TRACE("status " + std::to_string(status));
        // The targets go to the catalogue in name order: A, then B.
        m_design.migration_status(BASE_PART, {PART_A, PART_B}, status);
        // The same collector answers for every status, so the result has to be worked out on each
        // call and not kept from the first one.
        EXPECT_EQ(collector->is_same_frame_migration(), status >= 4 && status <= 7);
    }
}

// The status is stored for the order B, A only. The query asks for A, B, finds no status with that
// bit and answers false.
TEST_F(MigrationTest, SameFrameAsksWithTheTargetsInNameOrder)
{
    make_migration_design();
    m_design.migration_status(BASE_PART, {PART_B, PART_A}, 4);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_FALSE(collector->is_same_frame_migration());
}

// The unknown device and the unknown target would each raise an internal error if they were looked
// up. The empty error text shows that the switch is tested before either lookup.
TEST_F(MigrationTest, SameFrameFlagOffAnswersWithoutThePartList)
{
    make_migration_design();
    m_design.chip().set_switch("dev_mig_base_pin_sameframe", false);
    m_design.chip().set_device_name("unknown part");
    m_design.migration_target("unknown target");
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_EQ(internal_error_text([&] { EXPECT_FALSE(collector->is_same_frame_migration()); }),
              "");
}

// The switch, the targets and a status of 4 would all give true, so the family without the trait
// is the only reason for false.
TEST_F(MigrationTest, SameFrameNeedsTheTrait)
{
    make_migration_design();
    m_design.migration_status(BASE_PART, {PART_A, PART_B}, 4);
    m_design.base_family(PLAIN_FAMILY);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_FALSE(collector->is_same_frame_migration());
}

TEST_F(MigrationTest, SameFrameInternalErrors)
{
    struct CASE
    {
        const char *device_name;
        std::vector<std::string> targets;
        const char *error;
    };
    // Each row gets past the checks that come before the one it names. In the last row "A" sorts
    // before "unknown target", so the loop accepts one target before it fails on the next.
    const CASE cases[] = {
        {"unknown part", {"A"}, "part_mgr.exists_part_enum_by_string(device_name)"},
        {"BASE", {}, "selected_migration_devices.size() != 0"},
        {"BASE", {"A", "unknown target"}, "part_mgr.exists_part_enum_by_string(*iter)"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.error);
        DESIGN_BUILDER design;
        design.family(MIGRATION_FAMILY, "Migrating", true, {RPT_MIGRATION_FAMILY_TRAIT});
        design.part(BASE_PART, "BASE", MIGRATION_FAMILY);
        design.part(PART_A, "A", MIGRATION_FAMILY);
        design.base_family(MIGRATION_FAMILY);
        design.chip().set_device_name(c.device_name);
        design.chip().set_switch("dev_mig_base_pin_sameframe", true);
        for (const std::string &target : c.targets)
            design.migration_target(target);
        RPT_COLLECTOR collector(&design.facade(), &m_device_info);
        EXPECT_EQ(internal_error_text([&] { collector.is_same_frame_migration(); }), c.error);
    }
}

// ---- get_migration_pin_id -----------------------------------------------------

TEST_F(MigrationTest, PinIdIsTheMigrationPackageName)
{
    const uint32_t pad_id = m_design.pad(PIN_LOCATION).get_id();
    const uint32_t pin = m_design.pin("A1", {pad_id});
    m_design.pin_record(pin).set_string_data(RPT_MIGRATION_PIN_STRING, "B7");
    m_design.pad(PIN_LOCATION + 1);
    // The second pad is declared after the first and is expected to have the next id, hence pad_id
    // + 1. Declaring another pad in between would attach pin A2 to the wrong one.
    m_design.pin("A2", {pad_id + 1});

    m_design.atom(1, 0, {"pin"});
    m_design.place(1, PIN_LOCATION);
    m_design.atom(2, 0, {"pin"});
    m_design.place(2, PIN_LOCATION + 1);
    m_design.atom(3, 0, {"pin"});
    m_design.atom(4, 0);
    // Atom 4 shares the location of atom 1, whose pin has a migration name, and lacks only the
    // "pin" tag. Its unassigned result therefore comes from the kind of atom, not from the place.
    m_design.place(4, PIN_LOCATION);

    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    struct CASE
    {
        uint32_t atom;
        const char *what;
        std::string expected;
    };
    const CASE cases[] = {
        {1, "pin with a migration name", "B7"},
        {2, "pin without one", RDB_UNASSIGNED},
        {3, "unplaced pin", RDB_UNASSIGNED},
        {4, "not a pin", RDB_UNASSIGNED},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(collector->get_migration_pin_id(&m_design.find_atom(c.atom)), c.expected);
    }
}

// The location has a pad but no package pin is attached to it, so the lookup gives the illegal pin
// id. This is an error, unlike an unplaced pin, which is reported as unassigned.
TEST_F(MigrationTest, PinIdOfALocationThePackageDoesNotKnowIsAnInternalError)
{
    m_design.pad(PIN_LOCATION).set_string_data(0, "PAD_ONLY");
    m_design.atom(1, 0, {"pin"});
    m_design.place(1, PIN_LOCATION);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_EQ(internal_error_text([&] { collector->get_migration_pin_id(&m_design.find_atom(1)); }),
              "pin_id != DEV_ILLEGAL_PIN_ID");
}

// The atom is not a pin and would otherwise just be unassigned, so the error shows that the device
// is checked before the kind of atom.
TEST_F(MigrationTest, PinIdChecksTheDeviceForEveryAtom)
{
    m_design.atom(1, 0);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    // The device is removed after the collector is built, so it is the query that has to notice,
    // not the constructor.
    m_design.no_current_device();
    EXPECT_EQ(internal_error_text([&] { collector->get_migration_pin_id(&m_design.find_atom(1)); }),
              "m_device != NULL");
}
