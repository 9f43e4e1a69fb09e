// Column choice of the reverse Device Resource Guides: equivalent parts,
// the five column lists, enabled targets and failed part queries.
#include "migration/rpt_reverse_drg_targets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/design_builder.h"
#include "host/dev_migration.h"
#include "host/msg.h"
#include "host/services.h"
#include "tests/support/internal_error.h"

namespace
{
// The debug texts in the last test spell this number out as "family 6", so changing it means
// changing those strings too.
constexpr DEV_FAMILY_ENUM FPGA = 6;
constexpr DEV_FAMILY_ENUM LANTRY = 30;

// The five column lists of a reverse guide.
struct COLUMNS
{
    // The five lists run in parallel: index k in each describes the same column. A column that is
    // added or dropped must change in all five, or colors and levels shift onto the wrong part.
    std::vector<DEV_PART_ENUM> parts;
    std::vector<RPT_DRG_COLOR> colors;
    std::vector<uint32_t> constraints;
    std::vector<bool> enabled;
    std::vector<uint32_t> levels;

    // `replace` carries the candidate's enabled flag. The call answers whether the part gets a
    // column and appends nothing itself, so a true answer has to be followed by
    // append_reverse_drg_part.
    bool can_add(DEV_PART_ENUM part, bool replace)
    {
        return can_add_reverse_drg_part(part, replace, parts, colors, constraints, enabled,
                                        levels);
    }
    // The guides' walk over their candidates.
    void walk(const std::vector<std::pair<DEV_PART_ENUM, bool>> &candidates)
    {
        // Order matters, because each candidate is judged against the columns left by the earlier
        // ones. The bool of the pair serves both as the replace flag and as the enabled flag of
        // the new column.
        for (const auto &candidate : candidates)
            if (can_add(candidate.first, candidate.second))
                append_reverse_drg_part(candidate.first, candidate.second, parts, colors,
                                        constraints, enabled, levels);
    }
};

// Filled by position in the braces of the tests: part, family, device, package, temperature grade,
// speed grade. Several fields are plain numbers, so a swapped pair could go unnoticed.
struct PART_FACTS
{
    DEV_PART_ENUM part;
    DEV_FAMILY_ENUM family;
    int device;
    DEV_PACKAGE_ENUM package;
    DEV_TEMPERATURE_ENUM temperature;
    int speed;
};

void add_parts(DESIGN_BUILDER &design, std::initializer_list<PART_FACTS> facts)
{
    for (const PART_FACTS &f : facts)
    {
        // The name is derived from the number, for example part 4 becomes "P4", which keeps the
        // names distinct within a design.
        HOST_PART &part = design.part(f.part, "P" + std::to_string(f.part), f.family);
        part.device = f.device;
        part.package = f.package;
        part.temperature_grade = f.temperature;
        part.speed_grade = f.speed;
    }
}
} // namespace

TEST(ReverseDrgTargets, EquivalenceIgnoresSpeedGradeOnly)
{
    DESIGN_BUILDER design;
    design.family(7, "Other", false);
    // Part 1 is the reference and each other row differs from it in exactly one field, so a wrong
    // answer points straight at the field that caused it.
    add_parts(design, {{1, FPGA, 10, 3, 1, 6},
                       {2, FPGA, 10, 3, 1, 8},  // speed grade only
                       {3, 7, 10, 3, 1, 6},     // family
                       {4, FPGA, 11, 3, 1, 6},  // device
                       {5, FPGA, 10, 4, 1, 6},  // package
                       {6, FPGA, 10, 3, 2, 6}}); // temperature grade
    EXPECT_TRUE(reverse_drg_parts_are_equivalent(1, 1));
    EXPECT_TRUE(reverse_drg_parts_are_equivalent(1, 2));
    for (DEV_PART_ENUM other : {3, 4, 5, 6})
    {
        // Adds the part number to a failure message, since the expectation below is the same line
        // for all four parts.
        SCOPED_TRACE(other);
        EXPECT_FALSE(reverse_drg_parts_are_equivalent(1, other));
    }
}

TEST(ReverseDrgTargets, EmptyListsAcceptAnyPartAndStayEmpty)
{
    DESIGN_BUILDER design;
    add_parts(design, {{1, FPGA, 10, 3, 1, 6}});
    // Both flag values are tried because a replacing candidate must also cope with having no
    // column to replace.
    for (bool replace : {false, true})
    {
        COLUMNS columns;
        // The question is asked without a following append, so the lists must still be empty
        // afterwards.
        EXPECT_TRUE(columns.can_add(1, replace));
        EXPECT_TRUE(columns.parts.empty());
        EXPECT_TRUE(columns.colors.empty());
        EXPECT_TRUE(columns.constraints.empty());
        EXPECT_TRUE(columns.enabled.empty());
        EXPECT_TRUE(columns.levels.empty());
    }
}

TEST(ReverseDrgTargets, OneColumnPerDeviceWithEnabledPartsReplacingOthers)
{
    DESIGN_BUILDER design;
    // A and B differ by speed grade; C is another device; D is equivalent to A.
    add_parts(design, {{1, FPGA, 10, 3, 1, 6},
                       {2, FPGA, 10, 3, 1, 7},
                       {3, FPGA, 11, 3, 1, 6},
                       {4, FPGA, 10, 3, 1, 8}});
    COLUMNS columns;
    // Traced: 1 gets a column, 2 is rejected as equivalent to 1, 3 is another device and gets its
    // own, and the enabled 4 displaces 1. Part 4 lands at the end rather than in the old place,
    // which gives {3, 4}.
    columns.walk({{1, false}, {2, false}, {3, false}, {4, true}});
    EXPECT_EQ(columns.parts, (std::vector<DEV_PART_ENUM>{3, 4}));
    // A column that is not enabled is orange with MC_PACKAGE and level 1, and an enabled one is
    // green with MC_NO_CONSTRAINT and level 0.
    EXPECT_EQ(columns.colors, (std::vector<RPT_DRG_COLOR>{DRG_CELL_ORANGE, DRG_CELL_GREEN}));
    EXPECT_EQ(columns.constraints,
              (std::vector<uint32_t>{MC_PACKAGE, MC_NO_CONSTRAINT}));
    EXPECT_EQ(columns.enabled, (std::vector<bool>{false, true}));
    EXPECT_EQ(columns.levels, (std::vector<uint32_t>{1, 0}));
}

TEST(ReverseDrgTargets, TheLaterOfTwoEnabledPartsAndAnEnabledPartBeforeOneThatIsNot)
{
    DESIGN_BUILDER design;
    add_parts(design, {{1, FPGA, 10, 3, 1, 6},
                       {2, FPGA, 11, 3, 1, 6},
                       {3, FPGA, 10, 3, 1, 7},
                       {4, FPGA, 10, 3, 1, 8}});
    COLUMNS both_enabled;
    // Part 3 is equivalent to 1 and both are enabled. The later one wins, so column 1 goes and 3
    // is appended behind 2.
    both_enabled.walk({{1, true}, {2, false}, {3, true}});
    EXPECT_EQ(both_enabled.parts, (std::vector<DEV_PART_ENUM>{2, 3}));
    EXPECT_EQ(both_enabled.colors, (std::vector<RPT_DRG_COLOR>{DRG_CELL_ORANGE, DRG_CELL_GREEN}));

    COLUMNS enabled_first;
    // Part 4 is equivalent to the enabled part 1 but is not enabled itself, so it is turned away
    // and column 1 keeps its first place.
    enabled_first.walk({{1, true}, {2, false}, {4, false}});
    EXPECT_EQ(enabled_first.parts, (std::vector<DEV_PART_ENUM>{1, 2}));
    EXPECT_EQ(enabled_first.enabled, (std::vector<bool>{true, false}));
    EXPECT_EQ(enabled_first.levels, (std::vector<uint32_t>{0, 1}));
}

TEST(ReverseDrgTargets, EnabledTargetsComeFromTheCurrentDevicesMigrationInfo)
{
    DESIGN_BUILDER design;
    design.base_family(LANTRY);
    add_parts(design, {{1, FPGA, 10, 3, 1, 6}, {2, FPGA, 11, 3, 1, 6}});
    RPT_DEVICE_INFO info;
    info.init(LANTRY, LANTRY);
    RPT_COLLECTOR collector(&design.facade(), &info);
    // The device has no migration information yet, and asking for a target in that state is an
    // internal error rather than a "no".
    EXPECT_EQ(internal_error_text([&] { collector.part_is_reverse_migration_target(1); }),
              "rev_migr_info != 0");

    // Asking for the editable information creates it, so the same collector can now answer. The
    // reference is kept so that the part added below is seen by that collector.
    DEV_MIGRATION_INFO &migr_info = *design.device().edit_migration_info();
    // With no migratable parts nothing is a target.
    EXPECT_FALSE(collector.part_is_reverse_migration_target(1));
    EXPECT_FALSE(collector.part_is_reverse_migration_target(2));
    migr_info.add_migratable_part(2);
    EXPECT_FALSE(collector.part_is_reverse_migration_target(1));
    EXPECT_TRUE(collector.part_is_reverse_migration_target(2));
    // The free function takes the migration information directly and must agree with the
    // collector's answers above.
    EXPECT_TRUE(reverse_drg_part_is_enabled(migr_info, 2));
    EXPECT_FALSE(reverse_drg_part_is_enabled(migr_info, 1));
}

// A part query that fails is told apart from an empty answer, so that a guide
// shows no panel instead of parts "without migration path".
TEST(ReverseDrgTargets, FailedPartQueriesAreNoEmptyAnswers)
{
    DESIGN_BUILDER design;
    design.family(FPGA, "Corvane II", false);
    // Part 20 lies in family LANTRY and is the starting point of the path, while part 1 is the
    // sole member of family FPGA.
    add_parts(design, {{1, FPGA, 10, 3, 1, 6}, {20, LANTRY, 30, 3, 1, 0}});
    design.model().parts[20].migration_targets = {1};
    // Drops records made earlier, so that the comparisons of the debug texts below see this test's
    // messages alone.
    msg_clear_debug_records();

    // 77 is a leftover that no query may return. It shows that the output list is replaced rather
    // than extended.
    std::vector<DEV_PART_ENUM> parts = {77};
    EXPECT_TRUE(get_reverse_drg_migration_path(20, FPGA, parts));
    EXPECT_EQ(parts, std::vector<DEV_PART_ENUM>{1});
    EXPECT_TRUE(get_reverse_drg_migration_path(1, FPGA, parts)); // known, without targets
    EXPECT_TRUE(parts.empty());
    EXPECT_TRUE(get_reverse_drg_family_parts(FPGA, parts));
    EXPECT_EQ(parts, std::vector<DEV_PART_ENUM>{1});
    // None of the three successful queries may log anything, including the one with an empty
    // answer.
    EXPECT_TRUE(msg_get_debug_texts().empty());

    parts = {77};
    // Part 999 was never added, so the query returns false. The list is still emptied, so a caller
    // that overlooks the result finds no stale parts.
    EXPECT_FALSE(get_reverse_drg_migration_path(999, FPGA, parts));
    EXPECT_TRUE(parts.empty());
    parts = {77};
    EXPECT_FALSE(get_reverse_drg_family_parts(51, parts)); // a family the database lacks
    EXPECT_TRUE(parts.empty());
    // One message for each failed query, in the order of the calls, and each names the number that
    // could not be read.
    EXPECT_EQ(msg_get_debug_texts(),
              (std::vector<std::string>{
                  "Migration path of part 999 to family 6 cannot be read; no reverse DRG",
                  "Part list of family 51 cannot be read; no reverse DRG"}));
}
