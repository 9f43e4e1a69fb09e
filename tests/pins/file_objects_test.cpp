// The pin-file object (panel 7) and the equations-file object (panel 80):
// when each is made and which path it names.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/cfg.h"
#include "host/design_builder.h"
#include "host/dev_migration.h"
#include "host/rdb.h"
#include "host/rdb_text.h"

namespace
{
constexpr DEV_FAMILY_ENUM FAMILY = 6;
constexpr DEV_PART_ENUM PART = 20;
constexpr DEV_PART_ENUM CHAIN_PART = 21;
// A part with this trait gets no pin file unless the dump switch is on.
constexpr int NO_PINOUT_TRAIT = 9;
// A design counts as HSSI migrated when an atom of this type has the boolean attribute below set
// to true.
constexpr int HSSI_ATOM_TYPE = 166;
constexpr int HSSI_MIGRATED_ATTRIBUTE = 400;
// Embedded object types, not panel numbers: the equations file is panel 80 but has type 6.
constexpr int PIN_FILE_TYPE = 7;
constexpr int EQUATIONS_FILE_TYPE = 6;

class FileObjectsTest : public testing::Test
{
protected:
    // Sets up a routed design for which both objects are made, so each test removes or adds one
    // condition. The two directories differ on purpose: the pin file is expected under /proj/out
    // and the equations file under /proj/files, which shows which setting each path is built from.
    void SetUp() override
    {
        m_design.family(FAMILY, "Family", true);
        m_design.base_family(FAMILY);
        m_design.device_family(FAMILY);
        m_design.part(PART, "PART", FAMILY);
        m_design.part(CHAIN_PART, "CHAIN", FAMILY);
        m_design.device_part(PART);
        m_design.revision("chiptop").output_directory("/proj/out");
        m_design.facade().set_output_file_path("/proj/files");
        m_design.routed(); // a fitted design
    }

    // The pin-file object's path, or "<none>".
    std::string pin_file()
    {
        RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
        std::unique_ptr<RDB_EMBEDDED_OBJECT> object(collector.collect_pin_file_object());
        if (!object)
            return "<none>";
        EXPECT_EQ(object->get_name(), RDB_PINFILE);
        EXPECT_EQ(object->get_embedded_type(), PIN_FILE_TYPE);
        return object->get_info_str();
    }
    std::string equations_file()
    {
        RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
        std::unique_ptr<RDB_EMBEDDED_OBJECT> object(collector.collect_equation_file_object());
        // Unlike the pin file, this object is expected in every case, so null is a failure.
        // ASSERT_NE cannot be used in a function that returns a value, hence the separate check
        // that avoids the dereference.
        EXPECT_NE(object, nullptr);
        if (!object)
            return "<none>";
        EXPECT_EQ(object->get_name(), RDB_EQUATIONS);
        EXPECT_EQ(object->get_embedded_type(), EQUATIONS_FILE_TYPE);
        return object->get_info_str();
    }
    // With false, the atom exists and its attribute is written as 0, so the test covers the
    // attribute's value and not just its presence.
    void hssi_atom(bool migrated)
    {
        m_design.atom(1, HSSI_ATOM_TYPE);
        m_design.attribute(1, HOST_ATTR_BOOL, HSSI_MIGRATED_ATTRIBUTE, migrated ? 1 : 0);
    }
    // Replaces the whole chain. The current part is not added automatically, so a test that wants
    // it in the chain has to list it.
    void chain(std::vector<DEV_PART_ENUM> parts)
    {
        m_design.device().edit_migration_info()->set_migration_chain(std::move(parts));
    }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};
} // namespace

// ---- panel 7 --------------------------------------------------------------------

TEST_F(FileObjectsTest, PinFileNamesThePinOutFileOfTheRevision)
{
    // The file does not exist: the object names it all the same.
    EXPECT_EQ(pin_file(), "/proj/out/chiptop.pin");
}

TEST_F(FileObjectsTest, PinFileIsNamedEvenWithPinFileOutputDisabled)
{
    m_design.pin_file_disabled();
    EXPECT_EQ(pin_file(), "/proj/out/chiptop.pin");
}

TEST_F(FileObjectsTest, NoPinFileWithoutDevice)
{
    m_design.no_current_device();
    EXPECT_EQ(pin_file(), "<none>");
}

TEST_F(FileObjectsTest, NoPinFileWithoutRoutingOutsidePrePlacement)
{
    m_design.routed(false);
    EXPECT_EQ(pin_file(), "<none>");
    // A pre-placement-only run has no routing yet and still gets the object.
    m_design.preplace_only();
    EXPECT_EQ(pin_file(), "/proj/out/chiptop.pin");
}

TEST_F(FileObjectsTest, PartTraitNineSuppressesThePinFile)
{
    struct CASE
    {
        const char *what;
        bool part_trait;
        bool chain_trait;
        bool with_migration_info;
        bool dump_switch;
        bool made;
    };
    // The object is expected when the dump switch is on, or when neither the current part nor,
    // given migration information, a part of the chain has the trait. The last row shows that a
    // chain free of the trait does not excuse the current part.
    const CASE cases[] = {
        {"plain part", false, false, false, false, true},
        {"part with the trait", true, false, false, false, false},
        {"part with the trait, dump switch", true, false, false, true, true},
        {"chain part with the trait", false, true, true, false, false},
        {"chain part with the trait, dump switch", false, true, true, true, true},
        {"chain without the trait", false, false, true, false, true},
        {"part with the trait and a clean chain", true, false, true, false, false},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each row gets its own design instead of m_design, so traits and migration information
        // from one row cannot reach the next.
        DESIGN_BUILDER design;
        design.family(FAMILY, "Family", true);
        design.base_family(FAMILY).device_family(FAMILY);
        design.part(PART, "PART", FAMILY);
        design.part(CHAIN_PART, "CHAIN", FAMILY);
        design.device_part(PART).revision("chiptop").output_directory("/proj/out").routed();
        if (c.part_trait)
            design.part_trait(PART, NO_PINOUT_TRAIT);
        if (c.chain_trait)
            design.part_trait(CHAIN_PART, NO_PINOUT_TRAIT);
        if (c.with_migration_info)
            design.device().edit_migration_info()->set_migration_chain({PART, CHAIN_PART});
        if (c.dump_switch)
            design.cfg("rpt_dump_pin_file", "on");
        RPT_COLLECTOR collector(&design.facade(), &m_device_info);
        std::unique_ptr<RDB_EMBEDDED_OBJECT> object(collector.collect_pin_file_object());
        EXPECT_EQ(object != nullptr, c.made);
    }
}

TEST_F(FileObjectsTest, ChainTraitWithoutMigrationInfoIsNotRead)
{
    // Without migration information only the current part counts, even
    // when another part has the trait.
    m_design.part_trait(CHAIN_PART, NO_PINOUT_TRAIT);
    EXPECT_EQ(pin_file(), "/proj/out/chiptop.pin");
    chain({CHAIN_PART});
    EXPECT_EQ(pin_file(), "<none>");
}

TEST_F(FileObjectsTest, HssiMigratedDesignNeedsASwitch)
{
    hssi_atom(true);
    EXPECT_EQ(pin_file(), "<none>");
    m_design.cfg("enable_pinout_for_hssi_migrated_design", "on");
    EXPECT_EQ(pin_file(), "/proj/out/chiptop.pin");
    // Clears the first switch before the second is set, so the last check shows that
    // rpt_dump_pin_file is enough by itself.
    cfg_unset_value("enable_pinout_for_hssi_migrated_design");
    m_design.cfg("rpt_dump_pin_file", "on");
    EXPECT_EQ(pin_file(), "/proj/out/chiptop.pin");
}

TEST_F(FileObjectsTest, HssiAtomWithTheAttributeOffIsNotMigrated)
{
    hssi_atom(false);
    EXPECT_EQ(pin_file(), "/proj/out/chiptop.pin");
}

TEST_F(FileObjectsTest, NoPinFileForARevisionNameThatIsNoPlainFileName)
{
    // The dump switch lifts the trait and HSSI conditions but not this one. The names cover a path
    // upwards, a subdirectory, an empty name and a bare parent directory.
    m_design.cfg("rpt_dump_pin_file", "on");
    for (const char *revision : {"../evil", "sub/top", "", ".."})
    {
        SCOPED_TRACE(revision);
        m_design.revision(revision);
        EXPECT_EQ(pin_file(), "<none>");
    }
}

// ---- panel 80 -------------------------------------------------------------------

TEST_F(FileObjectsTest, EquationsFileOfAFittedDesign)
{
    // Routing picks the suffix: ".fit.eqn" for a routed chip and ".map.eqn" otherwise.
    EXPECT_EQ(equations_file(), "/proj/files/chiptop.fit.eqn");
}

TEST_F(FileObjectsTest, EquationsFileBeforeRouting)
{
    m_design.routed(false);
    EXPECT_EQ(equations_file(), "/proj/files/chiptop.map.eqn");
    // Pre-placement or not, the chip's own routing decides.
    m_design.preplace_only();
    // Contrast with the pin file, where the same two settings together count as good enough.
    EXPECT_EQ(equations_file(), "/proj/files/chiptop.map.eqn");
}

TEST_F(FileObjectsTest, EquationsFileWithoutCompileActionOrChip)
{
    // The chip is still routed from SetUp(), so the fall back to ".map.eqn" comes from the missing
    // instance alone.
    m_design.no_cap_instance();
    EXPECT_EQ(equations_file(), "/proj/files/chiptop.map.eqn");

    DESIGN_BUILDER design;
    design.revision("chiptop").routed();
    design.facade().set_output_file_path("/proj/files");
    // The design is marked as routed, but without an action point and a chip entry that cannot be
    // read, so the map name is used instead of failing.
    design.no_action_point().no_chip_entry();
    RPT_COLLECTOR collector(&design.facade(), &m_device_info);
    std::unique_ptr<RDB_EMBEDDED_OBJECT> object(collector.collect_equation_file_object());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->get_info_str(), "/proj/files/chiptop.map.eqn");
}

TEST_F(FileObjectsTest, EquationsFileIsMadeWithoutDevice)
{
    // The same state yields no pin file. The equations file does not depend on the device.
    m_design.no_current_device();
    EXPECT_EQ(equations_file(), "/proj/files/chiptop.fit.eqn");
}
