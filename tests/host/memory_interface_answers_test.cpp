// The host answers the memory-interface pin summary reads: assignments made
// on output terms (integer and time forms, design order, sources that name
// no term), the timing models' general and I/O tables with their no-value
// answer and current-strength translation, the I/O utility's current
// strength by family, and current strengths read back from their texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "host/big_time.h"
#include "host/cut.h"
#include "host/cut_acf_assignment.h"
#include "host/design_builder.h"
#include "host/dev.h"
#include "host/dstr_lookups.h"
#include "host/dtm.h"
#include "host/gen.h"

namespace
{
// Each test fills a DESIGN_BUILDER and then asks static functions or model nodes that are not
// handed the builder, so values must be set before they are queried, and the answers come from
// state outside the test. The tests pair a hit with near misses, in which one part of the key
// differs, to show what counts as a match. A miss has a different answer per service: an emptied
// list, DTM_NO_VALUE, the number that was asked for, or 0.
constexpr DB_OUTPUT_PORT_TYPE OUT = 1;

TEST(AcfAssignments, GiveTheTermsAssignmentsInDesignOrderWithTheirSources)
{
    DESIGN_BUILDER design;
    design.atom(10, 284);
    design.atom(11, 284);
    design.atom(12, 284);
    CDB_ATOM_OTERM &anchor = design.output(10, OUT);
    CDB_ATOM_OTERM &pin = design.output(11, OUT);
    design.output(12, OUT);
    // The first brace names the term that carries the assignment, the second its source. For
    // variable 854 on atom 11 the answers are 8 from atom 10, then 4 and 2 with null sources. An
    // unknown source does not drop the entry, and the assignment under 17 is left out.
    design.acf_int_assignment(854, {11, OUT, 0}, {10, OUT, 0}, 8)
        .acf_int_assignment(854, {11, OUT, 0}, {99, OUT, 0}, 4) // no atom 99
        .acf_int_assignment(854, {11, OUT, 0}, {10, 7, 0}, 2)   // no such term of atom 10
        .acf_int_assignment(17, {11, OUT, 0}, {10, OUT, 0}, 1)
        .acf_time_assignment(315, {10, OUT, 0}, {}, BIG_TIME(400, BIG_TIME::TU_MHZ));

    const CUT_ACF_ASSIGNMENT_UTIL::OTERM_LIST no_terms;
    // The list starts with a stale pair, so a size of 3 rather than 4 shows that the query
    // replaces the contents instead of appending.
    CUT_ACF_ASSIGNMENT_UTIL::INT_ASSIGNMENTS integers = {{nullptr, 5}};
    CUT_ACF_ASSIGNMENT_UTIL::get_acf_assignments(854, true, no_terms, &pin, integers);
    ASSERT_EQ(integers.size(), 3u);
    EXPECT_EQ(integers[0].first, &anchor);
    EXPECT_EQ(integers[0].second, 8);
    EXPECT_EQ(integers[1].first, nullptr);
    EXPECT_EQ(integers[1].second, 4);
    EXPECT_EQ(integers[2].first, nullptr);

    // Other variables, other terms and no term have none (the result is emptied).
    CUT_ACF_ASSIGNMENT_UTIL::get_acf_assignments(854, true, no_terms, &anchor, integers);
    // The anchor is the source of an 854 assignment but carries none itself, so being a source
    // does not count as a match.
    EXPECT_TRUE(integers.empty());
    // The previous call left the list empty, so it is filled again; otherwise an untouched result
    // would look the same as an emptied one.
    integers = {{nullptr, 5}};
    CUT_ACF_ASSIGNMENT_UTIL::get_acf_assignments(854, true, no_terms, nullptr, integers);
    EXPECT_TRUE(integers.empty());

    CUT_ACF_ASSIGNMENT_UTIL::TIME_ASSIGNMENTS times;
    CUT_ACF_ASSIGNMENT_UTIL::get_acf_assignments(315, true, no_terms, &anchor, times);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_EQ(times[0].first, nullptr);
    EXPECT_EQ(times[0].second.to_string(2), "400.00 MHz");
    // The integer and time forms keep apart.
    CUT_ACF_ASSIGNMENT_UTIL::get_acf_assignments(854, true, no_terms, &pin, times);
    // The list still held the 400 MHz entry before this call, so the time form also clears its
    // result when nothing matches.
    EXPECT_TRUE(times.empty());

    // A missing target is an error, while a missing source is accepted: atom 77 throws here, but
    // atom 99 above was stored.
    EXPECT_THROW(design.acf_int_assignment(854, {77, OUT, 0}, {10, OUT, 0}, 8),
                 DESIGN_BUILDER_ERROR);
}

TEST(DtmTables, AnswerTheGivenValuesAndTheNoValueAnswerOtherwise)
{
    DESIGN_BUILDER design;
    EXPECT_EQ(DTM_NO_VALUE, -2147483647);
    // Both models get the same twelve-number key with different values, 35 and 40, so the model
    // number must be part of the lookup. The I/O value is given without a model and is read from
    // the device root below.
    design.dtm_model_table_value(0, {103, 3, 111, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 35)
        .dtm_model_table_value(1, {103, 3, 111, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 40)
        .dtm_io_table_value({4, 7, 8, 46, 205, 0, 0, 0, 0, 0, 0, 0}, 533);

    const DTM_NODE *model0 = DMGR_UTILITY::retrieve_dtm_root_node_for_model(0);
    const DTM_NODE *model1 = DMGR_UTILITY::retrieve_dtm_root_node_for_model(1);
    EXPECT_EQ(model0, DMGR_UTILITY::retrieve_dtm_root_node_for_model(0, 0));
    EXPECT_EQ(model0->get_table_value(103, 3, 111, 0, 0, 0, 0, 0, 0, 0, 0, 0), 35);
    EXPECT_EQ(model1->get_table_value(103, 3, 111, 0, 0, 0, 0, 0, 0, 0, 0, 0), 40);
    // The second number is 4 instead of 3; one differing number is enough to miss.
    EXPECT_EQ(model0->get_table_value(103, 4, 111, 0, 0, 0, 0, 0, 0, 0, 0, 0), DTM_NO_VALUE);
    // The general and the I/O tables are apart.
    EXPECT_EQ(model0->get_io_table_value(103, 3, 111, 0, 0, 0, 0, 0, 0, 0, 0, 0), DTM_NO_VALUE);

    const DTM_NODE *device_root = DMGR_UTILITY::retrieve_dtm_root_node(false);
    EXPECT_EQ(device_root->get_io_table_value(4, 7, 8, 46, 205, 0, 0, 0, 0, 0, 0, 0), 533);
    EXPECT_EQ(device_root->get_io_table_value(4, 7, 8, 47, 205, 0, 0, 0, 0, 0, 0, 0), DTM_NO_VALUE);
    EXPECT_EQ(device_root->get_table_value(4, 7, 8, 46, 205, 0, 0, 0, 0, 0, 0, 0), DTM_NO_VALUE);

    design.current_strength_dtm_enum(2, 7);
    EXPECT_EQ(DTM_NODE::get_current_strength_dtm_enum_from_dev_enum(2), 7);
    // Strength 2 was mapped to 7, but 3 has no mapping and comes back unchanged rather than as
    // DTM_NO_VALUE.
    EXPECT_EQ(DTM_NODE::get_current_strength_dtm_enum_from_dev_enum(3), 3);
}

TEST(IoCurrentStrengthFor, AnswersByTheUtilitysFamilyElseKeepsTheStrengthAskedFor)
{
    DESIGN_BUILDER design;
    // The arguments are the family, the two numbers asked with, and the answer. Both entries are
    // asked with 3 and 2, so only the family separates 5 from 6.
    design.io_current_strength_for(14, 3, 2, 5).io_current_strength_for(16, 3, 2, 6);
    const DEV_PAD &pad = design.pad(40);
    // The unique pointers own the created utilities and delete them when the test ends.
    const std::unique_ptr<CUT_ATOM_IO> family14(
        CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(), 14, false));
    const std::unique_ptr<CUT_ATOM_IO> family16(
        CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(), 16, false));
    EXPECT_EQ(family14->get_current_strength_for(3, 2, &pad), 5);
    EXPECT_EQ(family16->get_current_strength_for(3, 2, &pad), 6);
    // Neither (3, 1) nor (4, 2) below has an entry, so the second argument is handed back: 1 here
    // and 2 there.
    EXPECT_EQ(family14->get_current_strength_for(3, 1, &pad), 1);
    EXPECT_EQ(family14->get_current_strength_for(4, 2, &pad), 2);
}

TEST(DstrCurrentStrength, ReadsTheValueBackFromItsUserTextIgnoringCase)
{
    DESIGN_BUILDER design;
    design.enum_text("current_strength", 2, "8mA").enum_text("current_strength", 4, "16mA");
    design.enum_text("io_standard", 2, "8mA"); // another domain
    EXPECT_EQ(dstr_get_dev_current_strength_enum_by_string("8mA"), 2);
    EXPECT_EQ(dstr_get_dev_current_strength_enum_by_string("16MA"), 4);
    // An unknown text and an empty one both give 0, so callers must read 0 as no match.
    EXPECT_EQ(dstr_get_dev_current_strength_enum_by_string("12mA"), 0);
    EXPECT_EQ(dstr_get_dev_current_strength_enum_by_string(""), 0);
}
} // namespace
