// The Brennic guide record: the Brennic parts found on the migration path and
// in the migration group and their order, the colour thresholds and dumps,
// the one kept account of the Brennic basic information, the accounts closed
// also on errors, the enabled migration parts, and the exported look-up of
// the basic information.
#include "migration/rpt_bnx_drg_info.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_device_info.h"
#include "host/design_builder.h"
#include "host/dev_migration.h"
#include "host/msg.h"
#include "migration/rpt_bnle_estimates.h"
#include "tests/migration/drg_test_support.h"
#include "tests/support/internal_error.h"

namespace
{
constexpr DEV_FAMILY_ENUM KOLVAR = 7; // its Brennic migration target family is 32
constexpr DEV_FAMILY_ENUM BRENNIC = 32;
constexpr DEV_FAMILY_ENUM LANTRY = 30;
constexpr DEV_PART_ENUM DESIGN_PART = 1;

// A Kolvar design part that migrates to Brennic parts 30 (1152 pins), 31, 32
// (484 pins each) and 33 (no device, so not installed) and to Lantry part
// 60; its migration group also holds Brennic parts 34 (484 pins, installed)
// and 35 (not installed). Names are chosen so that a plain text order
// differs from the part order by name: BN2F484 < BN5F484 < BN10F484.
void build_brennic_parts(DESIGN_BUILDER &design, int family_variant = 0)
{
    design.family(KOLVAR, "Kolvar", true);
    design.family(BRENNIC, "Brennic", true);
    design.family(LANTRY, "Lantry", true);
    HOST_PART &design_part = design.part(DESIGN_PART, "KV1F484", KOLVAR);
    design_part.family_variant = family_variant;
    design_part.migration_targets = {30, 31, 32, 33, 60};
    design_part.migration_group = 4;
    const struct
    {
        DEV_PART_ENUM part;
        const char *name;
        int pins;
        bool has_device;
        bool in_group;
    } parts[] = {
        {30, "BN30F1152", 1152, true, false}, {31, "BN10F484", 484, true, false},
        {32, "BN2F484", 484, true, false},    {33, "BN1F484", 484, false, false},
        {34, "BN5F484", 484, true, true},     {35, "BN3F484", 484, false, true},
    };
    for (const auto &entry : parts)
    {
        HOST_PART &part = design.part(entry.part, entry.name, BRENNIC);
        part.pin_count = entry.pins;
        if (entry.in_group)
            part.migration_group = 4;
        if (entry.has_device)
            design.part_device(entry.part);
    }
    design.part(60, "LT60", LANTRY);
    design.part_device(60);
    design.device_part(DESIGN_PART);
    design.device_family(KOLVAR);
}

// The capability record of the design's family.
struct KOLVAR_DEVICE_INFO : RPT_DEVICE_INFO
{
    KOLVAR_DEVICE_INFO() { init(KOLVAR, KOLVAR); }
};

// The next account number minus one: accounts opened after it are newer.
DMGR_ACCOUNT last_account_number()
{
    const DMGR_ACCOUNT account = DMGR_UTILITY::open_account();
    DMGR_UTILITY::close_account(account);
    return account;
}

// The accounts opened after `since` that are still open.
std::vector<DMGR_ACCOUNT> open_accounts_since(DMGR_ACCOUNT since)
{
    const DMGR_ACCOUNT last = last_account_number();
    std::vector<DMGR_ACCOUNT> open;
    for (DMGR_ACCOUNT account = since + 1; account < last; ++account)
        if (DMGR_UTILITY::is_account_open(account))
            open.push_back(account);
    return open;
}

class BnxRecord : public ::testing::Test
{
protected:
    void SetUp() override { rpt_reset_bnx_drg_state(); }
    void TearDown() override { rpt_reset_bnx_drg_state(); }
};
} // namespace

// ---- the Brennic parts ------------------------------------------------------

TEST_F(BnxRecord, ListsInstalledPathPartsThenGroupPartsByPinsThenName)
{
    for (const int variant : {0, 7})
    {
        SCOPED_TRACE(variant);
        DESIGN_BUILDER design;
        build_brennic_parts(design, variant);
        KOLVAR_DEVICE_INFO device_info;
        RPT_BNX_DRG_INFO record(&design.device(), &design.facade(), &device_info);

        EXPECT_TRUE(record.m_has_bn_parts);
        // The Lantry part and the parts without an installed device are left out.
        EXPECT_EQ(record.m_bn_parts, (std::vector<DEV_PART_ENUM>{32, 34, 31, 30}));
        // 37 kinds for a GX design part, 28 for any other.
        const size_t kinds = variant == 7 ? 37 : 28;
        ASSERT_EQ(record.m_available.size(), kinds);
        ASSERT_EQ(record.m_green_thresholds.size(), kinds);
        ASSERT_EQ(record.m_orange_thresholds.size(), kinds);
        for (size_t kind = 0; kind < kinds; ++kind)
        {
            ASSERT_EQ(record.m_available[kind].size(), 4u);
            for (int available : record.m_available[kind])
                EXPECT_NE(available, -1) << "kind " << kind;
        }
        EXPECT_EQ(record.m_bn_basic_info, design.part_device(32).get_basic_info());
        EXPECT_EQ(record.m_table, nullptr);
        EXPECT_EQ(record.m_facade, &design.facade());
        EXPECT_EQ(record.m_comb_bnle, 0);
        EXPECT_FALSE(record.m_has_initialized_lutram);
    }
}

TEST_F(BnxRecord, PartSearchWritesItsDebugLines)
{
    DESIGN_BUILDER design;
    build_brennic_parts(design);
    design.part(31, "BN10F484", BRENNIC).package = 77;
    design.enum_text("package", 77, "FBGA484");
    design.part(31, "BN10F484", BRENNIC).device = 5;
    design.enum_text("device", 5, "BN10");
    KOLVAR_DEVICE_INFO device_info;
    RPT_BNX_DRG_INFO record(&design.device(), &design.facade(), &device_info);

    for (const char *line :
         {"BNX devices in database: Device Part BN10F484",
          "BNX device is installed: Part Name BN10F484",
          "BNX device is installed: Device Name BN10",
          "BNX device is installed: Package Name FBGA484",
          "BNX device is installed: Pin Count 484", "Adding part BN10F484 to DRG display list",
          "BNX devices in database: Device Part BN1F484", "NON MIGRATABLE DEVICE BN5F484 in database",
          "NON MIGRATABLE DEVICE BN3F484 in database", "Adding part BN5F484 to DRG display list",
          "DRG_DUMP_MSG: ***** BNIII DEVICE: BN2F484 *****"})
        EXPECT_TRUE(has_debug_line(line)) << line;
    // Parts without an installed device are never added.
    EXPECT_FALSE(has_debug_line("Adding part BN1F484 to DRG display list"));
    EXPECT_FALSE(has_debug_line("Adding part BN3F484 to DRG display list"));
}

TEST_F(BnxRecord, NoInstalledPartOnThePathLeavesTheRecordEmpty)
{
    DESIGN_BUILDER design;
    build_brennic_parts(design);
    // Only the uninstalled part 33 and the Lantry part remain on the path;
    // the installed group part 34 must not be consulted then.
    design.part(DESIGN_PART, "KV1F484", KOLVAR).migration_targets = {33, 60};
    const DMGR_ACCOUNT before = last_account_number();
    KOLVAR_DEVICE_INFO device_info;
    RPT_BNX_DRG_INFO record(&design.device(), &design.facade(), &device_info);

    EXPECT_FALSE(record.m_has_bn_parts);
    EXPECT_TRUE(record.m_bn_parts.empty());
    EXPECT_TRUE(record.m_available.empty());
    EXPECT_TRUE(record.m_green_thresholds.empty());
    EXPECT_TRUE(record.m_orange_thresholds.empty());
    EXPECT_EQ(record.m_bn_basic_info, nullptr);
    EXPECT_FALSE(has_debug_line("NON MIGRATABLE DEVICE BN5F484 in database"));
    EXPECT_TRUE(open_accounts_since(before).empty());
}

TEST_F(BnxRecord, PartOrderIsPinsThenNameIgnoringCaseWithNumbersByValue)
{
    DESIGN_BUILDER design;
    build_brennic_parts(design);
    design.part(36, "bn2f484", BRENNIC).pin_count = 484;
    const struct
    {
        DEV_PART_ENUM a, b;
        bool a_first;
    } cases[] = {
        {31, 30, true},  // 484 pins before 1152
        {30, 31, false}, //
        {32, 31, true},  // BN2F484 before BN10F484
        {31, 32, false}, //
        {32, 34, true},  // BN2F484 before BN5F484
        {32, 36, false}, // names equal but for case: neither first
        {36, 32, false},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
        EXPECT_EQ(RPT_BNX_DRG_INFO::compare_parts_by_pins_and_name(c.a, c.b), c.a_first);
    }
}

// ---- thresholds ---------------------------------------------------------------

TEST_F(BnxRecord, ThresholdsComeFromTheFirstRowOfTheKindsKey)
{
    DESIGN_BUILDER design;
    build_brennic_parts(design);
    // Part 32 is column 0. A row without a percentage is taken as no row.
    DEV_BASIC_INFO *basic = design.part_device(32).edit_basic_info();
    basic->set_2d_int_data(4, {{0, 60}, {2, 10}, {2, 99}, {7, 50}, {9, 55}, {13, 70}, {12, 45},
                               {6, 30}, {5, 35}, {3, 40}, {4, 20}, {10, 15}, {11, 25}, {1}});
    basic->set_2d_int_data(6, {{0, 90}, {2}, {13, 95}, {12, 85}});
    KOLVAR_DEVICE_INFO device_info;
    RPT_BNX_DRG_INFO record(&design.device(), &design.facade(), &device_info);

    const struct
    {
        int kind, green, orange;
    } cases[] = {
        {0, 60, 90},   {1, 101, 100}, {2, 10, 100},  {3, 10, 100},  {4, 50, 100},
        {5, 101, 100}, {6, 55, 100},  {7, 30, 100},  {8, 35, 100},  {9, 40, 100},
        {10, 40, 100}, {11, 20, 100}, {12, 15, 100}, {13, 15, 100}, {14, 70, 95},
        {17, 70, 95},  {18, 101, 100}, {19, 101, 100}, {21, 25, 100}, {22, 45, 85},
        {24, 45, 85},  {25, 101, 100}, {27, 101, 100},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(record.m_green_thresholds[c.kind][0], c.green);
        EXPECT_EQ(record.m_orange_thresholds[c.kind][0], c.orange);
        // The other parts have no tables: every percentage up to 100 is green.
        EXPECT_EQ(record.m_green_thresholds[c.kind][1], 101);
        EXPECT_EQ(record.m_orange_thresholds[c.kind][1], 100);
    }

    const std::string count = std::to_string(record.m_available[0][0]);
    for (const std::string &line :
         {"DRG_DUMP_MSG: Resource Type: LOGIC   Total Resource Count: " + count,
          std::string("Resource Type: LOGIC                    Total Green Color Threshold: 60"),
          std::string("Resource Type: LOGIC                    Total Orange Color Threshold "
                      "(Upper Limit): 90"),
          std::string("Resource Type: M 144K                    Total Green Color Threshold: 30")})
        EXPECT_TRUE(has_debug_line(line)) << line;
}

TEST_F(BnxRecord, KindsWithoutANameDumpNothing)
{
    DESIGN_BUILDER design;
    build_brennic_parts(design);
    KOLVAR_DEVICE_INFO device_info;
    RPT_BNX_DRG_INFO record(&design.device(), &design.facade(), &device_info);
    msg_clear_debug_records();
    for (int kind : {18, 20, 28, 37, 40})
        for (int which : {0, 1, 2})
            record.dump_resource_thresholds(kind, 5, which);
    EXPECT_TRUE(msg_get_debug_texts().empty());
    record.dump_resource_thresholds(1, 5, 0);
    EXPECT_EQ(msg_get_debug_texts(),
              (std::vector<std::string>{
                  "DRG_DUMP_MSG: Resource Type: Total Pins   Total Resource Count: 5"}));
}

// ---- accounts -------------------------------------------------------------------

TEST_F(BnxRecord, TheBasicInformationDeviceIsMadeOnceInOneKeptAccount)
{
    DESIGN_BUILDER design;
    build_brennic_parts(design);
    const DMGR_ACCOUNT before = last_account_number();
    KOLVAR_DEVICE_INFO device_info;
    const DEV_BASIC_INFO *expected = design.part_device(32).get_basic_info();

    std::vector<const DEV_BASIC_INFO *> found;
    for (int call = 0; call < 3; ++call)
    {
        RPT_BNX_DRG_INFO record(&design.device(), &design.facade(), &device_info);
        found.push_back(record.m_bn_basic_info);
        record.load_bn_basic_info(); // already set: nothing more happens
        found.push_back(record.m_bn_basic_info);
    }
    found.push_back(rpt_get_bn_basic_info_for_kolvar(&design.device()));
    for (const DEV_BASIC_INFO *basic : found)
        EXPECT_EQ(basic, expected);

    // The accounts of the available counts are closed; one account stays
    // open, with one device in it, whatever the number of calls.
    const DMGR_ACCOUNT kept = rpt_get_bnx_drg_account();
    ASSERT_NE(kept, DMGR_ACCOUNT(0));
    EXPECT_EQ(open_accounts_since(before), (std::vector<DMGR_ACCOUNT>{kept}));
    EXPECT_EQ(DMGR_UTILITY::get_device_count(kept), 1);

    // The basic information stays valid after the records are gone.
    EXPECT_EQ(found.back()->get_part_enum(), 32);

    // A fresh model closes it; the next record opens a new one.
    DESIGN_BUILDER fresh;
    EXPECT_EQ(rpt_get_bnx_drg_account(), DMGR_ACCOUNT(0));
    build_brennic_parts(fresh);
    KOLVAR_DEVICE_INFO fresh_info;
    RPT_BNX_DRG_INFO record(&fresh.device(), &fresh.facade(), &fresh_info);
    EXPECT_EQ(record.m_bn_basic_info, fresh.part_device(32).get_basic_info());
    EXPECT_NE(rpt_get_bnx_drg_account(), DMGR_ACCOUNT(0));
    EXPECT_NE(rpt_get_bnx_drg_account(), kept);
    EXPECT_EQ(DMGR_UTILITY::get_device_count(rpt_get_bnx_drg_account()), 1);
}

TEST_F(BnxRecord, AnInternalErrorStillClosesTheAccountOfTheAvailableCounts)
{
    DESIGN_BUILDER design;
    build_brennic_parts(design);
    // Installed, though its device cannot be made.
    design.part(33, "BN1F484", BRENNIC).installed = true;
    const DMGR_ACCOUNT before = last_account_number();
    KOLVAR_DEVICE_INFO device_info;
    EXPECT_EQ(internal_error_text([&] {
                  RPT_BNX_DRG_INFO record(&design.device(), &design.facade(), &device_info);
              }),
              "bn_device != 0");
    EXPECT_TRUE(open_accounts_since(before).empty());
}

// ---- migration-enabled parts and failures ----------------------------------------

TEST_F(BnxRecord, MigrationEnabledPartsAreTheCurrentDevicesMigratableParts)
{
    DESIGN_BUILDER design;
    build_brennic_parts(design);
    KOLVAR_DEVICE_INFO device_info;
    RPT_BNX_DRG_INFO record(&design.device(), &design.facade(), &device_info);
    ASSERT_EQ(record.m_bn_parts, (std::vector<DEV_PART_ENUM>{32, 34, 31, 30}));

    EXPECT_EQ(internal_error_text([&] { record.part_is_migration_enabled(0); }),
              "migr_info != 0");

    DEV_MIGRATION_INFO *migration = design.device().edit_migration_info();
    migration->add_migratable_part(60);
    migration->add_migratable_part(31);
    const bool expected[] = {false, false, true, false};
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(record.part_is_migration_enabled(j), expected[j]) << j;
}

TEST_F(BnxRecord, InternalErrors)
{
    DESIGN_BUILDER design;
    build_brennic_parts(design);
    KOLVAR_DEVICE_INFO device_info;
    DEV_DEVICE without_basic_info;
    without_basic_info.set_basic_info(nullptr);
    const struct
    {
        const char *name;
        std::function<void()> call;
        const char *text;
    } cases[] = {
        {"no device",
         [&] { RPT_BNX_DRG_INFO record(nullptr, &design.facade(), &device_info); },
         "m_basic_info != NULL"},
        {"no basic information",
         [&] { RPT_BNX_DRG_INFO record(&without_basic_info, &design.facade(), &device_info); },
         "m_basic_info != NULL"},
        {"no device for the part search",
         [&] {
             RPT_BNX_DRG_INFO record(&design.device(), &design.facade(), &device_info);
             record.collect_bn_parts(nullptr);
         },
         "device != 0"},
        {"no Brennic device for the thresholds",
         [&] {
             RPT_BNX_DRG_INFO record(&design.device(), &design.facade(), &device_info);
             record.set_color_thresholds(0, 0, nullptr);
         },
         "bn_device != 0"},
        {"no basic information of the Brennic device",
         [&] {
             RPT_BNX_DRG_INFO record(&design.device(), &design.facade(), &device_info);
             record.set_color_thresholds(0, 0, &without_basic_info);
         },
         "bn_basic_info != 0"},
        {"no device for the exported look-up", [&] { rpt_get_bn_basic_info_for_kolvar(nullptr); },
         "rpt_get_bn_basic_info_for_kolvar(..) was passed a null device pointer"},
        {"exported look-up of a device without basic information",
         [&] { rpt_get_bn_basic_info_for_kolvar(&without_basic_info); }, "m_basic_info != NULL"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(internal_error_text(c.call), c.text);
    }
}

// ---- the exported look-up ---------------------------------------------------------

TEST_F(BnxRecord, ExportedLookUpGivesNoneWithoutBrennicParts)
{
    DESIGN_BUILDER design;
    build_brennic_parts(design);
    design.part(DESIGN_PART, "KV1F484", KOLVAR).migration_targets = {60};
    EXPECT_EQ(rpt_get_bn_basic_info_for_kolvar(&design.device()), nullptr);

    // A family without a Brennic target family finds none either.
    DESIGN_BUILDER other;
    build_brennic_parts(other);
    other.device_family(LANTRY);
    EXPECT_EQ(rpt_get_bn_basic_info_for_kolvar(&other.device()), nullptr);
}

TEST_F(BnxRecord, ExportedLookUpGivesTheFirstColumnsBasicInformation)
{
    DESIGN_BUILDER design;
    build_brennic_parts(design);
    const DEV_BASIC_INFO *basic = rpt_get_bn_basic_info_for_kolvar(&design.device());
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(basic, design.part_device(32).get_basic_info());
    EXPECT_EQ(basic->get_family_enum(), BRENNIC);
}
