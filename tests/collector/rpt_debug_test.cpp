// The debug channel, the boolean-option lookup with its fallback to the
// settings' subsection 21, and the objects made when the library loads.
#include "collector/rpt_debug.h"

#include "collector/rpt_io_group.h"
#include "collector/rpt_module_statics.h"
#include "host/cfg.h"
#include "host/gen.h"
#include "host/hdb.h"
#include "host/msg.h"
#include "host/rdb_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Every store and lookup in these tests uses this one id, so a miss can come only from where the
// option sits or from its type, not from a different key.
constexpr ACF_VARIABLE_TYPE_ENUM OPTION = 942;
constexpr int DEVICE_OPTIONS_SUBSECTION = 21;

// Debug records, configuration variables and the module switches outlive a single test, so the
// fixture puts them back around each one. The two sections are members and are built anew for each
// test.
class RptDebugTest : public ::testing::Test
{
protected:
    void SetUp() override { msg_clear_debug_records(); }
    void TearDown() override
    {
        msg_clear_debug_records();
        // The variable has to be unset before the reload, because the switch changes only when the
        // variable is read again. In the reverse order the next test would start with this test's
        // value.
        cfg_unset_value("pin_table_display_debug_location");
        rpt_reload_module_switches();
    }

    // The holder takes ownership, and the returned pointer merely identifies the stored object.
    // Tests compare it by address, which tells two options with equal values apart.
    static const HDB_BOOL_OPTION *set_bool(HDB_OPTION_INTERFACE &holder, bool value)
    {
        auto option = std::make_unique<HDB_BOOL_OPTION>(value);
        // Taken before the move below, which leaves the unique_ptr null.
        const HDB_BOOL_OPTION *raw = option.get();
        holder.set_option(OPTION, std::move(option));
        return raw;
    }

    // Passed as the section whose subsections are searched, while m_options is the one whose own
    // option is looked at first.
    HDB_SECTION m_chip{1, "chip"};
    HDB_SECTION m_options{2, "options"};
};
} // namespace

TEST_F(RptDebugTest, MessageGoesToModuleRptAtLevelTwo)
{
    rpt_debug_message("Created: (%d) columns, Found atom(%s) with requiring (%d) columns", 3,
                      "pin_a", 5);
    const std::vector<MSG_DEBUG_RECORD> &records = msg_get_debug_records();
    // An assertion that ends the test, since indexing an empty vector below would be undefined.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].module, "RPT");
    EXPECT_EQ(records[0].level, 2);
    EXPECT_EQ(records[0].text,
              "Created: (3) columns, Found atom(pin_a) with requiring (5) columns");
}

TEST_F(RptDebugTest, PercentSignsAreFormatsNotText)
{
    // With arguments, 40 and 60 replace each %d and each %% shrinks to one sign, giving "40% /
    // 60%". The second call passes no arguments, and the texts must come back in call order.
    rpt_debug_message("%d%% / %d%%", 40, 60);
    rpt_debug_message("Completed Logical RAM info collection");
    EXPECT_EQ(msg_get_debug_texts(),
              (std::vector<std::string>{"40% / 60%", "Completed Logical RAM info collection"}));
}

TEST_F(RptDebugTest, OwnOptionWinsOverSubsection)
{
    HDB_SECTION *subsection = m_chip.add_section(DEVICE_OPTIONS_SUBSECTION, "device");
    // The two options hold opposite values, so the value checked at the end also shows which of
    // them was found.
    set_bool(*subsection, false);
    const HDB_BOOL_OPTION *own = set_bool(m_options, true);

    const HDB_BOOL_OPTION *found = find_section_bool_option(&m_chip, &m_options, OPTION);
    EXPECT_EQ(found, own);
    // EXPECT_EQ lets the test run on after a failure, so this stops it before a null pointer is
    // dereferenced.
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->get_value());
}

TEST_F(RptDebugTest, FallsBackToSubsectionTwentyOne)
{
    // Added first, so a lookup that simply took the first subsection would miss the option.
    m_chip.add_section(20, "other");
    HDB_SECTION *subsection = m_chip.add_section(DEVICE_OPTIONS_SUBSECTION, "device");
    const HDB_BOOL_OPTION *fallback = set_bool(*subsection, true);

    EXPECT_EQ(find_section_bool_option(&m_chip, &m_options, OPTION), fallback);
}

TEST_F(RptDebugTest, OptionOfAnotherKindDoesNotCount)
{
    // The integer 1 sits under the same id, yet it must neither be read as true nor end the
    // search: the lookup goes on to the subsection.
    m_options.set_option(OPTION, std::make_unique<HDB_INT_OPTION>(1));
    HDB_SECTION *subsection = m_chip.add_section(DEVICE_OPTIONS_SUBSECTION, "device");
    const HDB_BOOL_OPTION *fallback = set_bool(*subsection, false);

    EXPECT_EQ(find_section_bool_option(&m_chip, &m_options, OPTION), fallback);
}

TEST_F(RptDebugTest, NullWhenNeitherHasTheOption)
{
    // No subsection 21 at all; only a subsection of another kind holds it.
    HDB_SECTION *other = m_chip.add_section(20, "other");
    set_bool(*other, true);
    EXPECT_EQ(find_section_bool_option(&m_chip, &m_options, OPTION), nullptr);

    // A subsection 21 without the option.
    m_chip.add_section(DEVICE_OPTIONS_SUBSECTION, "device");
    // Subsection 20 still holds the option here, so finding subsection 21 empty must not send the
    // search on to its siblings.
    EXPECT_EQ(find_section_bool_option(&m_chip, &m_options, OPTION), nullptr);
}

TEST_F(RptDebugTest, MissingSectionOrOptionSetIsTolerated)
{
    const HDB_BOOL_OPTION *own = set_bool(m_options, false);
    EXPECT_EQ(find_section_bool_option(nullptr, &m_options, OPTION), own);
    EXPECT_EQ(find_section_bool_option(nullptr, nullptr, OPTION), nullptr);

    HDB_SECTION *subsection = m_chip.add_section(DEVICE_OPTIONS_SUBSECTION, "device");
    const HDB_BOOL_OPTION *fallback = set_bool(*subsection, true);
    // With no option set of its own to look in, the lookup still reaches the subsection through
    // the first argument.
    EXPECT_EQ(find_section_bool_option(&m_chip, nullptr, OPTION), fallback);
}

TEST_F(RptDebugTest, PinTableDebugSwitchIsReadOnlyWhenReloaded)
{
    cfg_set_value("pin_table_display_debug_location", "on");
    rpt_reload_module_switches();
    EXPECT_TRUE(g_pin_table_display_debug_location);

    // Changing the variable alone changes nothing until the switches are read again.
    cfg_set_value("pin_table_display_debug_location", "off");
    EXPECT_TRUE(g_pin_table_display_debug_location);
    rpt_reload_module_switches();
    EXPECT_FALSE(g_pin_table_display_debug_location);

    // Unset, it defaults to off.
    cfg_set_value("pin_table_display_debug_location", "1");
    rpt_reload_module_switches();
    cfg_unset_value("pin_table_display_debug_location");
    rpt_reload_module_switches();
    EXPECT_FALSE(g_pin_table_display_debug_location);
}

TEST_F(RptDebugTest, LoadTimeObjects)
{
    EXPECT_EQ(g_rpt_memory_initializer.get_tag(), "RPT");
    // The texts are the constants themselves, not copies.
    EXPECT_EQ(s_unassigned_text, RDB_UNASSIGNED);
    EXPECT_EQ(s_lutram_type_text, RDB_RAM_LUTRAM_NAME);
}

TEST_F(RptDebugTest, NewIoGroupHasNoBankAndNoCounts)
{
    // A list sized to its group count holds such default groups.
    std::vector<IO_GROUP> groups(2);
    for (const IO_GROUP &group : groups)
    {
        EXPECT_EQ(group.n_used_pins, 0u);
        EXPECT_EQ(group.n_pads, 0u);
        EXPECT_EQ(group.current, 0);
        EXPECT_EQ(group.max_current, 0);
        // The vector value-initialises its elements, which by itself would give zeros, so the
        // all-ones bank id depends on IO_GROUP's own initialisation.
        EXPECT_EQ(group.bank_id, 0xFFFFFFFFu);
        EXPECT_EQ(group.vccio_text, "");
    }
}
