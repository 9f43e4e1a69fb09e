// Report manager: construction, the family check, the two run lists with
// their timing, the dispatch table's gates and folders, filing, the
// device-options replacement, the Fastloom cut and the teardown whose die
// data checks report only when no other error is in flight.
#include "manager/rpt_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/cfg.h"
#include "host/design_builder.h"
#include "host/gen.h"
#include "host/msg.h"
#include "host/thr_drl.h"
#include "manager/rpt_panel_table.h"
#include "tests/support/internal_error.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/table_text.h"

// Reaches the manager's private folder and filing operations.
class RptManagerTestAccess
{
public:
    // Takes a plain number so that tests can also ask for values outside the table, such as 0 or
    // 106. The call creates folders that do not exist yet, and ends in an internal error for a
    // value without a folder.
    static RDB_FOLDER_OBJECT *folder_for_panel(RPT_MANAGER &manager, int value)
    {
        return manager.get_folder_for_panel(static_cast<RPT_COLLECTOR_PANEL_ENUM>(value), nullptr);
    }
    // Callers pass a pointer they have released from its unique_ptr, so they no longer free the
    // panel. Null is accepted.
    static void add_panel(RPT_MANAGER &manager, RDB_OBJECT *panel, int value)
    {
        manager.add_panel_to_report(panel, static_cast<RPT_COLLECTOR_PANEL_ENUM>(value));
    }
    // Rewrites the table in place; the caller keeps owning it.
    static void nullify(RPT_MANAGER &manager, RDB_OBJECT *panel, const std::string &feature)
    {
        manager.nullify_table_panel_with_footer_explanation(panel, feature);
    }
    // Works out the two values that style() and new_style_family() below read back, so it has to
    // be called before them when no run has taken place.
    static void update_style(RPT_MANAGER &manager) { manager.update_logic_util_report_style(); }
    // Lends the collector without taking it from the manager, so the pointer must not be kept
    // beyond the manager's life.
    static RPT_COLLECTOR *collector(RPT_MANAGER &manager) { return manager.m_collector.get(); }
    static int32_t style(const RPT_MANAGER &manager) { return manager.m_logic_util_report_style; }
    static bool new_style_family(const RPT_MANAGER &manager)
    {
        return manager.m_new_logic_util_style_family;
    }
};

namespace
{
// use_new_manager accepts this family and refuses the other, unless use_new_rpt is on.
constexpr DEV_FAMILY_ENUM kServedFamily = 8;
constexpr DEV_FAMILY_ENUM kOldFamily = 60;

// A design of a served family with nothing in its netlist.
void build_served_design(DESIGN_BUILDER &design, DEV_FAMILY_ENUM base = kServedFamily)
{
    design.family(kServedFamily, "Served", true);
    design.family(kOldFamily, "Old", false);
    design.family(base, "Base", true);
    // Base and internal family are set separately because different decisions rest on them: the
    // family check goes by the internal one, the report style and the logic fix-up by the base
    // one.
    design.base_family(base).internal_family(kServedFamily).revision("top");
    design.output_directory(scratch_output_directory());
}

// Looks the folder up anew at each call and dereferences it, so it can be used only with a design
// that has a report.
RDB_FOLDER_OBJECT &results_folder() { return *host_model().report->get_current_folder(); }

// Compares whole texts, so an expected message has to be given with its exact dots and spaces.
bool has_text(const std::string &text)
{
    std::vector<std::string> texts = msg_get_debug_texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The folder reached from the root through the named subfolders.
RDB_FOLDER_OBJECT *folder_at(RDB_FOLDER_OBJECT &root, const std::vector<std::string> &path)
{
    // An empty path gives the root itself. After the first name that is not found the pointer
    // stays null for the remaining ones, so the result is null and not some folder higher up.
    RDB_FOLDER_OBJECT *folder = &root;
    for (const std::string &name : path)
        folder = folder ? rdb_get_folder_by_name(folder, name, false) : nullptr;
    return folder;
}

// The number of rows includes the header: 4 gives the header and three data rows, 1 the header
// alone.
std::unique_ptr<RDB_TABLE_OBJECT> table_of_rows(const std::string &name, int rows)
{
    auto table = std::make_unique<RDB_TABLE_OBJECT>(name);
    // The cells are a variable argument list, and RDB_ROW_END marks its end.
    table->add_string_row("Name", "Value", "Unit", RDB_ROW_END);
    for (int row = 1; row < rows; ++row)
        table->add_string_row("a" + std::to_string(row), std::to_string(row), "x", RDB_ROW_END);
    return table;
}
} // namespace

TEST(RptManagerConstruction, StopsWithoutFacadeOrReport)
{
    DESIGN_BUILDER design;
    build_served_design(design);
    EXPECT_EQ(internal_error_text([] { RPT_MANAGER manager(nullptr); }), "m_facade != NULL");

    design.no_report();
    // With a facade present, construction gets past the first check and stops at the missing
    // report.
    EXPECT_EQ(internal_error_text([&] { RPT_MANAGER manager(&design.facade()); }),
              "m_report != NULL");
}

TEST(RptManagerConstruction, LifetimeMessageInWholeSeconds)
{
    DESIGN_BUILDER design;
    build_served_design(design);
    int64_t now = 1000;
    // The clock reads now by reference, so assigning to the variable moves the time the manager
    // sees.
    host_set_clock([&now] { return now; });
    {
        RPT_MANAGER manager(&design.facade());
        // The manager is destroyed at the end of this block and reports 1003 - 1000 = 3 seconds.
        now = 1003;
    }
    {
        // Created and destroyed while the clock stands at 1003, this one reports 0 seconds.
        RPT_MANAGER manager(&design.facade());
    }
    // The installed clock refers to a local variable, so it has to be taken out before the test
    // returns.
    host_set_clock(nullptr);
    EXPECT_TRUE(has_text("RPT_MANAGER Created..."));
    EXPECT_TRUE(has_text("RPT_MANAGER Destroyed...(RPT lived for 3 seconds)"));
    EXPECT_TRUE(has_text("RPT_MANAGER Destroyed...(RPT lived for 0 seconds)"));
}

TEST(RptManagerFamilyCheck, OldFamilyStopsBeforeAnyPanel)
{
    DESIGN_BUILDER design;
    build_served_design(design);
    // Only the internal family is changed; the base family stays a served one and does not rescue
    // the run.
    design.internal_family(kOldFamily);
    RPT_MANAGER manager(&design.facade());
    // Construction accepts the old family; it is the run that stops.
    EXPECT_EQ(internal_error_text([&] { manager.do_fitter_reports(true); }),
              "No support for old families");
    EXPECT_TRUE(has_text("Using the old RPT..."));
    // Every panel of a standard run is announced with this text, so its absence shows that the
    // check comes before the first panel.
    for (const std::string &text : msg_get_debug_texts())
        EXPECT_EQ(text.find("Creating report panel"), std::string::npos) << text;
}

TEST(RptManagerFamilyCheck, UseNewRptServesAnyFamily)
{
    DESIGN_BUILDER design;
    build_served_design(design);
    design.internal_family(kOldFamily).cfg("use_new_rpt", "on");
    // Without an action point no panel looks at the family again.
    design.no_action_point();
    RPT_MANAGER manager(&design.facade());
    manager.do_fitter_reports(true);
    EXPECT_TRUE(has_text("Using the NEW RPT for new DEV devices..."));
    EXPECT_FALSE(has_text("Using the old RPT..."));
}

TEST(RptManagerFamilyCheck, UseNewManagerAnswersPerFamily)
{
    DESIGN_BUILDER design;
    build_served_design(design);
    // The question is answered by a static method, so it can be asked before any manager exists.
    EXPECT_TRUE(RPT_MANAGER::use_new_manager(kServedFamily));
    EXPECT_TRUE(has_text("Using the NEW RPT for new DEV devices..."));
    // Clearing the records makes sure that the message looked for next comes from the second call.
    msg_clear_debug_records();
    EXPECT_FALSE(RPT_MANAGER::use_new_manager(kOldFamily));
    EXPECT_TRUE(has_text("Using the old RPT..."));
    // The variable is read at each call, so the family refused a moment ago is accepted without
    // any other change.
    cfg_set_value("use_new_rpt", "on");
    EXPECT_TRUE(RPT_MANAGER::use_new_manager(kOldFamily));
}

TEST(RptManagerStandardRun, TimesAndAnnouncesEveryPanelInOrder)
{
    DESIGN_BUILDER design;
    build_served_design(design);
    {
        RPT_MANAGER manager(&design.facade());
        // Cleared after construction, so that the exact event count below covers the run alone.
        host_clear_profile_events();
        msg_clear_debug_records();
        // The run flag is off, yet all 105 values are still timed and announced, including the
        // placeholders and the panels whose gates stay closed.
        manager.do_fitter_reports(false);
    }
    const std::vector<HOST_PROFILE_EVENT> &events = host_get_profile_events();
    // Four events for each of 105 panels, plus the start and end of the whole run, make 422. The
    // loop below indexes into the list, so a wrong count must stop the test.
    ASSERT_EQ(events.size(), 2u + 4u * 105u);
    EXPECT_EQ(events.front().kind, HOST_PROFILER_START);
    EXPECT_EQ(events.front().name, "report time");
    EXPECT_EQ(events.front().category, "rpt");
    EXPECT_EQ(events.back().kind, HOST_PROFILER_END);
    EXPECT_EQ(events.back().name, "report time");
    for (int value = 1; value <= 105; ++value)
    {
        SCOPED_TRACE(value);
        std::string name = "panel " + std::to_string(value);
        // Event 0 is the start of the whole run, so panel 1 begins at index 1, panel 2 at 5 and
        // panel 105 at 417, which leaves 421 for the closing event.
        size_t first = 1 + 4 * static_cast<size_t>(value - 1);
        // The four events are nested: the bin opens after the panel's profiler has started and
        // closes before it ends.
        EXPECT_EQ(events[first].kind, HOST_PROFILER_START);
        EXPECT_EQ(events[first + 1].kind, HOST_BIN_OPEN);
        EXPECT_EQ(events[first + 1].category, "RPT");
        EXPECT_EQ(events[first + 2].kind, HOST_BIN_CLOSE);
        EXPECT_EQ(events[first + 3].kind, HOST_PROFILER_END);
        for (size_t i = first; i < first + 4; ++i)
            EXPECT_EQ(events[i].name, name);
        EXPECT_TRUE(has_text("Creating report panel - RPT_COLLECTOR_PANEL_ENUM = " +
                             std::to_string(value) + "  ..."));
    }
}

TEST(RptManagerStandardRun, MovesFoldersOfLaterStagesToTheEnd)
{
    DESIGN_BUILDER design;
    build_served_design(design);
    // The two folders are filed in the opposite order to the one expected after the run, so
    // leaving them alone, or moving them as a block, would fail.
    design.results_folder(RDB_REC_ADVANCED_FITTER_DATA_FOLDER);
    design.results_folder(RDB_REC_DELAY_ADDED_FOR_HOLD_TIMING_SUMMARY_FOLDER);
    // Gives the Files Read panel a row; without one it would be dropped and could not stand first.
    design.file_read("top.json");
    {
        RPT_MANAGER manager(&design.facade());
        manager.do_fitter_reports(true);
    }
    RDB_FOLDER_OBJECT &results = results_folder();
    int count = results.get_number_of_objects();
    // The checks below count back from the end and need at least the panel and the two folders.
    ASSERT_GE(count, 3);
    // The panel was filed after both folders and still comes first, because they were moved behind
    // it.
    EXPECT_EQ(results.get_object(0)->get_name(), RDB_FILES_READ_TABLE_NAME);
    EXPECT_EQ(results.get_object(count - 2)->get_name(),
              RDB_REC_DELAY_ADDED_FOR_HOLD_TIMING_SUMMARY_FOLDER);
    EXPECT_EQ(results.get_object(count - 1)->get_name(), RDB_REC_ADVANCED_FITTER_DATA_FOLDER);
}

TEST(RptManagerStandardRun, LogicElementFixUpRunsOnlyWhenItApplies)
{
    // The first row meets every condition, and each further row breaks just one of them, so a
    // failure names the condition that was ignored.
    struct CASE
    {
        const char *label;
        bool run_flag;
        DEV_FAMILY_ENUM base;
        bool routed;
        bool reused;
        bool cap_instance;
        bool expect_fix_up;
    } cases[] = {
        {"applies", true, 8, true, false, true, true},
        {"run flag off", false, 8, true, false, true, false},
        {"old-style family", true, 7, true, false, true, false},
        {"not routed", true, 8, false, false, true, false},
        {"fit result reused", true, 8, true, true, true, false},
        {"no compile-action instance", true, 8, true, false, false, false},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.label);
        DESIGN_BUILDER design;
        build_served_design(design, c.base);
        design.chip().set_routed(c.routed);
        design.fit_result_reused(c.reused);
        if (!c.cap_instance)
            design.no_cap_instance();
        {
            RPT_MANAGER manager(&design.facade());
            manager.do_fitter_reports(c.run_flag);
        }
        // The fix-up's two calls come before any panel asks the utilities.
        const std::vector<std::string> fix_up = {
            "CUT_RPT_ATOM_LOCATIONS::get_locations_from_placed_netlist",
            "CUT_RPT_ALE_COUNT::update_ale_counts_from_placement"};
        const std::vector<std::string> &calls = host_model().utility_calls;
        // Takes at most two calls, since a run without the fix-up may have made fewer.
        std::vector<std::string> first(calls.begin(),
                                       calls.begin() + std::min<size_t>(2, calls.size()));
        // Without the fix-up the first calls may come from panels, so they are compared only when
        // it is expected. The bin below settles both outcomes.
        if (c.expect_fix_up)
        {
            EXPECT_EQ(first, fix_up);
        }
        // The fix-up is timed under a bin of its own name, so that name must turn up among the
        // events exactly when the fix-up ran.
        bool bin_opened = false;
        for (const HOST_PROFILE_EVENT &event : host_get_profile_events())
            bin_opened |= event.kind == HOST_BIN_OPEN &&
                          event.name == "Virtual Device Logic Reporting Fixup";
        EXPECT_EQ(bin_opened, c.expect_fix_up);
    }
}

TEST(RptManagerStandardRun, FixUpStopsWhenEntriesHoldNoChip)
{
    DESIGN_BUILDER design;
    build_served_design(design);
    // An unrouted design would skip the fix-up, and the missing chip would go unnoticed.
    design.chip().set_routed(true);
    RPT_MANAGER manager(&design.facade());
    // The entry is taken away only after construction, so the error has to come from the run.
    design.no_chip_entry();
    EXPECT_EQ(internal_error_text([&] { manager.do_fitter_reports(true); }), "chip_entry != 0");
}

TEST(RptManagerPreplaceRun, RequestsTheFixedListUntimed)
{
    // The order counts as much as the values, and it is not ascending: 73 and 62 come between 26
    // and 27, for example.
    const int expected_values[] = {7,  8,  13, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26,
                                   73, 62, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 53,
                                   48, 45, 38, 46, 47, 39, 44, 51, 52, 54, 55, 57, 56, 61,
                                   49, 50, 74, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72};
    const std::vector<RPT_PANEL_RUN_ENTRY> &list = rpt_preplace_only_panel_list();
    // The loop below indexes both lists, so their lengths must agree first.
    ASSERT_EQ(list.size(), sizeof expected_values / sizeof expected_values[0]);
    for (size_t i = 0; i < list.size(); ++i)
    {
        SCOPED_TRACE(expected_values[i]);
        EXPECT_EQ(list[i].value, expected_values[i]);
        // Just these three values, 49, 50 and 74, carry the mark.
        bool always = expected_values[i] == 49 || expected_values[i] == 50 ||
                      expected_values[i] == 74;
        EXPECT_EQ(list[i].always_run, always);
    }

    DESIGN_BUILDER design;
    build_served_design(design);
    // This setting makes do_fitter_reports take the fixed list in place of the 105 values.
    design.preplace_only();
    design.results_folder(RDB_REC_ADVANCED_FITTER_DATA_FOLDER);
    // With a file read, panel 2 would have something to show, so its absence from the outline
    // proves that it was not requested.
    design.file_read("top.json");
    {
        RPT_MANAGER manager(&design.facade());
        host_clear_profile_events();
        msg_clear_debug_records();
        manager.do_fitter_reports(true);
    }
    // Not even the profiler for the whole run is started on this path.
    EXPECT_TRUE(host_get_profile_events().empty());
    for (const std::string &text : msg_get_debug_texts())
        EXPECT_EQ(text.find("Creating report panel"), std::string::npos) << text;
    // Panel 2 is not on the list, and the folder stays where it was, before
    // the pin-out file object of panel 7 (filed in the results folder).
    EXPECT_EQ(folder_outline(results_folder()),
              std::string(RDB_REC_ADVANCED_FITTER_DATA_FOLDER) + "/\n" + RDB_PINFILE + "\n");
}

TEST(RptManagerDispatch, TableHasOneRowPerValue)
{
    for (int value = 1; value <= 105; ++value)
    {
        SCOPED_TRACE(value);
        const RPT_PANEL_ENTRY *entry = rpt_find_panel_entry(value);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->value, value);
        // rfind with position 0 can match only at the start of the text, so this is a prefix test.
        EXPECT_EQ(std::string(entry->enumerator).rfind("RPT_PANEL_", 0), 0u);
        // These three values have a row in the table but no folder, and requesting them gives no
        // panel.
        bool placeholder = value == 1 || value == 6 || value == 78;
        EXPECT_EQ(entry->folder == RPT_FOLDER_NONE, placeholder);
        EXPECT_EQ(entry->fastloom_cut, value == 12 || value == 14 || value == 82);
    }
    // The values on either side of the range give null, so a caller has to test the result before
    // using it.
    EXPECT_EQ(rpt_find_panel_entry(0), nullptr);
    EXPECT_EQ(rpt_find_panel_entry(106), nullptr);
}

TEST(RptManagerDispatch, PlaceholdersAndOutOfRangeValuesFileNothing)
{
    DESIGN_BUILDER design;
    build_served_design(design);
    // A file has been read, so a value wrongly taken for the Files Read panel would file
    // something.
    design.file_read("top.json");
    RPT_MANAGER manager(&design.facade());
    // The list mixes the three placeholders, which do have a table row, with values that have
    // none; both kinds must end in a null result without an error.
    for (int value : {-1, 0, 1, 6, 78, 106, 1000})
    {
        SCOPED_TRACE(value);
        EXPECT_EQ(manager.collect_report_panel(static_cast<RPT_COLLECTOR_PANEL_ENUM>(value), true),
                  nullptr);
    }
    EXPECT_EQ(results_folder().get_number_of_objects(), 0);
}

TEST(RptManagerDispatch, FilesReadPanelFiledWithCreatorOrDroppedWhenEmpty)
{
    DESIGN_BUILDER design;
    build_served_design(design);
    RPT_MANAGER manager(&design.facade());
    // The counters may already stand above 0, so the test compares differences.
    int loads = thr_drl_get_load_count();
    int unloads = thr_drl_get_unload_count();

    // No file read: the panel is its header alone and is dropped.
    EXPECT_EQ(manager.collect_report_panel(RPT_PANEL_FILES_READ, true), nullptr);
    EXPECT_EQ(results_folder().get_number_of_objects(), 0);

    design.file_read("top.json");
    // The run flag is off here: this panel does not depend on it, only on there being a file to
    // list.
    RDB_OBJECT *panel = manager.collect_report_panel(RPT_PANEL_FILES_READ, false);
    ASSERT_NE(panel, nullptr);
    // The returned pointer is the filed object itself, so it belongs to the report and the caller
    // must not delete it.
    EXPECT_EQ(results_folder().get_object(0), panel);
    EXPECT_EQ(panel->get_creator_module(), "FIT");
    EXPECT_EQ(panel->get_name(), RDB_FILES_READ_TABLE_NAME);
    // The two requests together load twice and unload twice, so no load is left open, not even by
    // the panel that was dropped.
    EXPECT_EQ(thr_drl_get_load_count() - loads, 2);
    EXPECT_EQ(thr_drl_get_unload_count() - unloads, 2);
}

TEST(RptManagerFolders, EachPanelValueGoesToItsFolder)
{
    std::string fitter = RDB_RESOURCE_USAGE_SECTION_NAME;
    // States the expected folders independently of the dispatch table, as paths below the results
    // folder. An empty path means the results folder itself.
    auto expected_folder = [&](int value) -> std::vector<std::string> {
        if (value == 2 || value == 3 || value == 4 || value == 5 || value == 7 || value == 8 ||
            value == 80 || value == 102 || value == 103 || value == 104)
            return {};
        if ((value >= 40 && value <= 43) || (value >= 75 && value <= 77) || value == 105)
            return {fitter, RDB_GXB_REPORT_FOLDER_NAME};
        if (value == 63 || (value >= 65 && value <= 69))
            return {fitter, RDB_IO_STANDARDS_FOLDER_NAME};
        if (value >= 70 && value <= 72)
            return {RDB_IO_RULES_FOLDER_NAME};
        if (value == 89)
            return {fitter, RDB_MEMORY_CONTENT_FOLDER_NAME};
        if (value >= 92 && value <= 101)
            return {fitter, RDB_ROUTING_SECTIONS_FOLDER_NAME};
        // Whatever is not listed above goes directly into the resource section, for example panels
        // 9 to 39.
        return {fitter};
    };

    DESIGN_BUILDER design;
    build_served_design(design);
    RPT_MANAGER manager(&design.facade());
    RDB_FOLDER_OBJECT *root = &results_folder();
    for (int value = 2; value <= 105; ++value)
    {
        // These two have no folder, and asking for one is an error, which the end of this test
        // checks.
        if (value == 6 || value == 78)
            continue;
        SCOPED_TRACE(value);
        // The request has to come before the lookup by path on the next line, because it is what
        // creates a folder that is not there yet.
        RDB_FOLDER_OBJECT *folder = RptManagerTestAccess::folder_for_panel(manager, value);
        EXPECT_EQ(folder, folder_at(*root, expected_folder(value)));
        // The results folder was there before the manager, so only folders made on request are
        // checked for the creator mark.
        if (folder != root)
        {
            EXPECT_EQ(folder->get_creator_module(), "FIT");
        }
    }
    // Asking again made no second folder of any name.
    EXPECT_EQ(folder_outline(*root), fitter + "/\n  " + RDB_GXB_REPORT_FOLDER_NAME + "/\n  " +
                                         RDB_IO_STANDARDS_FOLDER_NAME + "/\n  " +
                                         RDB_MEMORY_CONTENT_FOLDER_NAME + "/\n  " +
                                         RDB_ROUTING_SECTIONS_FOLDER_NAME + "/\n" +
                                         RDB_IO_RULES_FOLDER_NAME + "/\n");
    // Placeholders and values outside the table end in the same internal error, since neither
    // leads to a folder.
    for (int value : {1, 6, 78, 0, 106})
    {
        SCOPED_TRACE(value);
        EXPECT_EQ(internal_error_text([&] { RptManagerTestAccess::folder_for_panel(manager, value); }),
                  "folder_object != NULL");
    }
}

TEST(RptManagerFolders, DeviceOptionsPanelReplacesItsPredecessor)
{
    DESIGN_BUILDER design;
    build_served_design(design);
    RPT_MANAGER manager(&design.facade());
    RptManagerTestAccess::add_panel(manager, table_of_rows("Options", 2).release(), 103);
    std::unique_ptr<RDB_TABLE_OBJECT> newer = table_of_rows("Options", 3);
    // The address is kept because the unique_ptr is empty once the table has been released.
    RDB_TABLE_OBJECT *newer_pointer = newer.get();
    RptManagerTestAccess::add_panel(manager, newer.release(), 103);
    // One object is left after two filings, so the earlier table was removed and not merely
    // followed by the new one.
    ASSERT_EQ(results_folder().get_number_of_objects(), 1);
    EXPECT_EQ(results_folder().get_object(0), newer_pointer);
    // The message begins with the name of the panel, here "Options".
    EXPECT_TRUE(has_text("Options panel was almost added twice!"));

    // Any other value files a second panel of the same name.
    RptManagerTestAccess::add_panel(manager, table_of_rows("Conflicts", 2).release(), 102);
    RptManagerTestAccess::add_panel(manager, table_of_rows("Conflicts", 2).release(), 102);
    // The single options table and both tables of value 102 make three.
    EXPECT_EQ(results_folder().get_number_of_objects(), 3);
}

TEST(RptManagerFolders, NullPanelStillMakesItsFolder)
{
    DESIGN_BUILDER design;
    build_served_design(design);
    RPT_MANAGER manager(&design.facade());
    // Value 92 belongs two levels down, so the call creates the resource section as well as the
    // routing folder inside it, although there is nothing to file.
    RptManagerTestAccess::add_panel(manager, nullptr, 92);
    EXPECT_EQ(folder_outline(results_folder()), std::string(RDB_RESOURCE_USAGE_SECTION_NAME) +
                                                    "/\n  " + RDB_ROUTING_SECTIONS_FOLDER_NAME +
                                                    "/\n");
}

TEST(RptManagerFolders, PanelOfUnknownFolderIsNotLeaked)
{
    DESIGN_BUILDER design;
    build_served_design(design);
    RPT_MANAGER manager(&design.facade());
    // After release() the test no longer owns the table, and the call ends in an error before
    // filing it, so nothing on this side can free it any more.
    EXPECT_EQ(internal_error_text([&] {
                  RptManagerTestAccess::add_panel(manager, table_of_rows("T", 2).release(), 78);
              }),
              "folder_object != NULL");
}

TEST(RptManagerFastloomCut, LeavesHeaderAndOneRowOfNotAvailable)
{
    DESIGN_BUILDER design;
    build_served_design(design);
    RPT_MANAGER manager(&design.facade());

    // The header and three data rows go in; the three rows are to be replaced by a single one.
    std::unique_ptr<RDB_TABLE_OBJECT> table = table_of_rows("Partition Summary", 4);
    RptManagerTestAccess::nullify(manager, table.get(), "Fastloom");
    // The remaining row has one N/A for each column, and the footer is put together from the
    // table's name and the feature passed in.
    EXPECT_EQ(table_text(*table), "Partition Summary\n"
                                  "Name | Value | Unit\n"
                                  "N/A | N/A | N/A\n"
                                  "Footer: Note: Partition Summary is not supported with Fastloom\n");

    // A table without data rows has nothing to cut and gets neither the N/A row nor the footer.
    std::unique_ptr<RDB_TABLE_OBJECT> header_only = table_of_rows("Empty", 1);
    RptManagerTestAccess::nullify(manager, header_only.get(), "Fastloom");
    EXPECT_EQ(table_text(*header_only), "Empty\nName | Value | Unit\n");
    // A null table is accepted, so a panel that was never made needs no test before the call.
    RptManagerTestAccess::nullify(manager, nullptr, "Fastloom");
}

TEST(RptManagerStyle, ReadsTheStyleVariable)
{
    // Unset and empty both give style 1. The second result does not depend on the variable: base
    // families 8, 9, 17, 41 and 48 count as new style, and 7 does not.
    struct CASE
    {
        const char *value; // null: unset
        DEV_FAMILY_ENUM base;
        int32_t style;
        bool new_style;
    } cases[] = {
        {nullptr, 8, 1, true}, {"", 9, 1, true}, {"0", 17, 0, true},
        {"2", 41, 2, true},    {"2", 48, 2, true}, {"1", 7, 1, false},
    };
    for (const CASE &c : cases)
    {
        // A null pointer must not be streamed as text, so the unset case gets a label of its own.
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        DESIGN_BUILDER design;
        build_served_design(design, c.base);
        // An unset variable and an empty one are separate cases, so a null value leaves the
        // variable alone.
        if (c.value)
            design.cfg("logic_util_rpt_style", c.value);
        RPT_MANAGER manager(&design.facade());
        // The style is normally taken over during a run; no run happens here, so the update is
        // called directly.
        RptManagerTestAccess::update_style(manager);
        EXPECT_EQ(RptManagerTestAccess::style(manager), c.style);
        EXPECT_EQ(RptManagerTestAccess::new_style_family(manager), c.new_style);
    }
}

TEST(RptManagerStyle, ClassicAndFractionalGates)
{
    // Style 0 is classic everywhere. On a new-style family 1 means fractional and 2 means both,
    // while on an old one 1 and 2 stay classic. The row with -1 shows that an unknown style on a
    // new family opens neither gate.
    struct CASE
    {
        int32_t style;
        bool new_style;
        bool classic;
        bool fractional;
    } cases[] = {
        {0, false, true, false}, {0, true, true, false},  {1, false, true, false},
        {1, true, false, true},  {2, false, true, false}, {2, true, true, true},
        {-1, true, false, false},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(std::to_string(c.style) + (c.new_style ? " new" : " old"));
        EXPECT_EQ(rpt_is_classic_style(c.style, c.new_style), c.classic);
        EXPECT_EQ(rpt_is_fractional_style(c.style, c.new_style), c.fractional);
    }
}

TEST(RptManagerGates, EachGateTestsWhatItsPanelNeeds)
{
    // Rows with the same panel value set open against closed. Panel 4, for example, opens for base
    // family 30 with the run flag on, and closes for another base family, when the skip variable
    // is on, or without the run flag.
    struct CASE
    {
        const char *label;
        int value;
        // Null where the served design is used as it is. It makes an empty std::function, which
        // must be tested before it is called.
        std::function<void(DESIGN_BUILDER &)> setup;
        DEV_FAMILY_ENUM internal; // internal family of the capability record
        bool run_flag;
        bool open;
    } cases[] = {
        {"3 needs the run flag", 3, nullptr, 8, false, false},
        {"3 with the run flag", 3, nullptr, 8, true, true},
        {"4 base family 30", 4, [](DESIGN_BUILDER &d) { d.base_family(30); }, 8, true, true},
        {"4 other family", 4, nullptr, 8, true, false},
        {"4 skipped", 4,
         [](DESIGN_BUILDER &d) { d.base_family(30).cfg("rpt_skip_lantry_reverse_drg", "on"); }, 8,
         true, false},
        {"4 without run flag", 4, [](DESIGN_BUILDER &d) { d.base_family(30); }, 8, false, false},
        {"5 needs the variable", 5, [](DESIGN_BUILDER &d) { d.base_family(31); }, 8, true, false},
        {"5 with the variable", 5,
         [](DESIGN_BUILDER &d) { d.base_family(31).cfg("rpt_fitter_bniii_reverse_drg", "on"); },
         8, true, true},
        {"18 dual-purpose family", 18, nullptr, 7, false, true},
        {"18 other family", 18, nullptr, 8, false, false},
        {"37 KGX family", 37, nullptr, 7, false, true},
        {"37 other family", 37, nullptr, 8, false, false},
        {"38 Tavrel family", 38, nullptr, 44, false, true},
        {"40 Corvane V with run flag", 40, nullptr, 8, true, true},
        {"40 Corvane V without run flag", 40, nullptr, 8, false, false},
        {"44 KGX needs run flag", 44, nullptr, 7, false, false},
        {"56 KGX without run flag", 56, nullptr, 7, false, true},
        {"64 advanced I/O analysis off", 64, nullptr, 8, false, true},
        {"64 advanced I/O analysis on", 64,
         [](DESIGN_BUILDER &d) { d.advanced_io_analysis(); }, 8, false, false},
        {"74 hard IP family", 74, nullptr, 44, false, true},
        {"74 other family", 74, nullptr, 8, false, false},
        {"75 GM family", 75, nullptr, 41, true, true},
        {"79 Corvane V", 79, nullptr, 8, true, true},
        {"79 GM", 79, nullptr, 41, true, true},
        {"79 neither", 79, nullptr, 7, true, false},
        {"79 without run flag", 79, nullptr, 8, false, false},
        {"83 device boolean 13", 83, [](DESIGN_BUILDER &d) { d.basic_info().set_bool_data(13, true); },
         8, false, true},
        {"83 without boolean 13", 83, nullptr, 8, false, false},
        {"89 memory content family", 89, nullptr, 7, false, true},
        {"89 other family", 89, nullptr, 8, false, false},
        {"104 trait 132", 104, [](DESIGN_BUILDER &d) { d.family(8, "Served", true, {132}); }, 8,
         false, true},
        {"104 without trait", 104, nullptr, 8, false, false},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.label);
        DESIGN_BUILDER design;
        build_served_design(design);
        if (c.setup)
            c.setup(design);
        // Declared before the collector, which receives its address, so it is destroyed after it.
        RPT_DEVICE_INFO device_info;
        // The internal family comes from the row and not from the design, so a row can try another
        // device family while the design stays a served one. The base family is read after the
        // setup, which may have changed it.
        device_info.init(c.internal, design.facade().get_base_device_family());
        RPT_COLLECTOR collector(&design.facade(), &device_info);
        // The members are filled by position, so this list has to follow the order of the fields.
        // Building the request by hand lets a gate be asked without a manager and without
        // collecting its panel.
        RPT_PANEL_REQUEST request{static_cast<RPT_COLLECTOR_PANEL_ENUM>(c.value),
                                  c.run_flag,
                                  &design.facade(),
                                  &collector,
                                  &device_info,
                                  1,
                                  false};
        const RPT_PANEL_ENTRY *entry = rpt_find_panel_entry(c.value);
        // Stops before the call below if the row holds no gate.
        ASSERT_NE(entry->gate, nullptr);
        EXPECT_EQ(entry->gate(request), c.open);
    }
}

TEST(RptManagerGates, BniiiReverseGuideAnnouncesItselfOnlyWhenOpen)
{
    DESIGN_BUILDER design;
    build_served_design(design);
    // The gate for this guide wants both this base family and the variable, so the first request
    // below is closed only for lack of the variable.
    design.base_family(31);
    // The guide itself needs the device's Brennic cells; its part has no
    // migration path to read, so it files nothing.
    design.bn_info();
    RPT_MANAGER manager(&design.facade());
    // The run flag is on, so it cannot be what keeps the gate closed.
    manager.collect_report_panel(RPT_PANEL_BNIII_REVERSE_DEVICE_RESOURCE_GUIDE, true);
    EXPECT_FALSE(has_text("Starting RPT_PANEL_BNIII_REVERSE_DEVICE_RESOURCE_GUIDE"));
    // The gate reads the variable at each request, so the same manager now lets the panel through.
    cfg_set_value("rpt_fitter_bniii_reverse_drg", "on");
    manager.collect_report_panel(RPT_PANEL_BNIII_REVERSE_DEVICE_RESOURCE_GUIDE, true);
    EXPECT_TRUE(has_text("Starting RPT_PANEL_BNIII_REVERSE_DEVICE_RESOURCE_GUIDE"));
}

TEST(RptManagerRuns, TwoManagersInOneProcessGiveTheSameReport)
{
    std::string outlines[2];
    // Each round has its own design and manager, so state that the first run left behind in the
    // process would show as a difference in the second outline.
    for (std::string &outline : outlines)
    {
        DESIGN_BUILDER design;
        build_served_design(design);
        design.file_read("top.json");
        design.results_folder(RDB_REC_ADVANCED_FITTER_DATA_FOLDER);
        {
            RPT_MANAGER manager(&design.facade());
            manager.do_fitter_reports(true);
        }
        // Read after the manager is gone but while the design still exists, because the report
        // belongs to the design.
        outline = folder_outline(results_folder());
    }
    EXPECT_EQ(outlines[0], outlines[1]);
}

TEST(RptManagerRuns, DesignWithoutDeviceRunsToTheEnd)
{
    DESIGN_BUILDER design;
    build_served_design(design);
    design.no_current_device().file_read("top.json");
    {
        RPT_MANAGER manager(&design.facade());
        manager.do_fitter_reports(true);
    }
    // 105 is the last value of the run, so its announcement shows that no earlier panel stopped on
    // the missing device.
    EXPECT_TRUE(has_text("Creating report panel - RPT_COLLECTOR_PANEL_ENUM = 105  ..."));
    // The list of files needs no device, so it is still filed, and in its usual place.
    EXPECT_EQ(results_folder().get_object(0)->get_name(), RDB_FILES_READ_TABLE_NAME);
}

TEST(RptManagerRuns, DesignWithoutActionPointRunsToTheEnd)
{
    DESIGN_BUILDER design;
    build_served_design(design);
    design.no_action_point();
    RPT_MANAGER manager(&design.facade());
    // The family is a served one here, so the run gets past the family check without use_new_rpt,
    // and every panel is asked without an action point.
    manager.do_fitter_reports(true);
    EXPECT_TRUE(has_text("Creating report panel - RPT_COLLECTOR_PANEL_ENUM = 105  ..."));
}

TEST(RptManagerRuns, DesignWithoutDieInformationOrRoutingRunsToTheEnd)
{
    DESIGN_BUILDER design;
    build_served_design(design);
    // Gives the panels a small netlist to walk: two atoms joined by a connection, of which only
    // the first is given a location index.
    design.element(227, 10);
    design.atom(1, 5, {"lcell_comb", "lcell"}).set_location_index(7);
    design.atom(2, 5, {"macrocell"});
    design.connect(1, 0, 0, 2, 1, 0);
    // The whole test rests on there being no die information, so this is made certain before the
    // run.
    ASSERT_EQ(design.device().get_die_info(), nullptr);
    {
        RPT_MANAGER manager(&design.facade());
        manager.do_fitter_reports(true);
    }
    EXPECT_TRUE(has_text("Creating report panel - RPT_COLLECTOR_PANEL_ENUM = 105  ..."));
}

// ---- teardown --------------------------------------------------------------------

namespace
{
// Requesting this panel is what raises the error that the first teardown test follows to the
// caller.
constexpr int IOVCC_PANEL = 65;

// A served design whose die keeps its placement data on unload, and whose
// IOVCC panel stops at a pad in bank -1 ("bank_id != -1").
void build_teardown_design(DESIGN_BUILDER &design)
{
    build_served_design(design);
    // The unload is still carried out and counted, but the data stays loaded, so the check that
    // follows an unload fails.
    design.die_info().set_unload_fails(DEV_DIE_INFO_TYPE_PLACE, true);
    design.pad_info().set_int_data(1, 1);
    // The reference leads to the pad inside the design, so the values set below are the ones the
    // panel reads.
    DEV_PAD &pad = design.pad(100);
    pad.set_int_data(8, 0);
    // This is the bank number, and -1 is the value that the panel's check refuses.
    pad.set_int_data(2, -1);
}

// Compared letter by letter with the condition text of the error, so the blanks inside the
// parentheses matter.
const char *const PLACE_UNLOAD_CHECK = "!die_info->is_data_loaded( DEV_DIE_INFO_TYPE_PLACE )";
} // namespace

TEST(RptManagerTeardown, ThePanelsErrorReachesTheCallerThroughAUniquePtr)
{
    DESIGN_BUILDER design;
    build_teardown_design(design);
    // Errors may have been recorded earlier, so the test compares with the count at its start.
    const size_t errors_before = msg_get_internal_errors().size();
    // The manager goes while the panel's error unwinds the stack: its
    // collector's failing unload check must neither replace the error nor
    // end the process.
    EXPECT_EQ(internal_error_text(
                  [&]
                  {
                      std::unique_ptr<RPT_MANAGER> manager =
                          std::make_unique<RPT_MANAGER>(&design.facade());
                      // Only loaded data is unloaded at teardown, so without this call the failing
                      // check would never come into play.
                      RptManagerTestAccess::collector(*manager)->load_die_place_and_route_data();
                      manager->collect_report_panel(
                          static_cast<RPT_COLLECTOR_PANEL_ENUM>(IOVCC_PANEL), true);
                  }),
              "bank_id != -1");
    // The unload was done, and its check reported nothing besides.
    EXPECT_EQ(design.die_info().get_unload_count(DEV_DIE_INFO_TYPE_PLACE), 1);
    // The panel's error accounts for the single addition; a report from the unload check would
    // make it two.
    ASSERT_EQ(msg_get_internal_errors().size(), errors_before + 1);
    EXPECT_EQ(msg_get_internal_errors().back().get_condition(), "bank_id != -1");
}

TEST(RptManagerTeardown, WithNothingInFlightTheUnloadCheckIsReported)
{
    // Two ways of ending a manager while no other error is under way. Both must bring the failed
    // unload check to the caller as an internal error.
    struct CASE
    {
        const char *name;
        std::function<void(DESIGN_BUILDER &)> run;
    };
    const CASE cases[] = {
        // A manager held in a unique_ptr is finished first: the unique_ptr
        // could not pass the error on. Its destructor then reports nothing.
        {"finish() through a unique_ptr",
         [](DESIGN_BUILDER &design)
         {
             std::unique_ptr<RPT_MANAGER> manager = std::make_unique<RPT_MANAGER>(&design.facade());
             RptManagerTestAccess::collector(*manager)->load_die_place_and_route_data();
             try
             {
                 // Does the teardown in an ordinary call, from which the error can reach the
                 // handler below.
                 manager->finish();
             }
             catch (...)
             {
                 // Inside the handler the error counts as caught, so the destructor runs with none
                 // in flight. It must still stay silent, because an exception leaving it here
                 // would end the process.
                 manager.reset();
                 // Passes on the error from finish(), which the common check at the end of the
                 // test compares.
                 throw;
             }
         }},
        {"destructor of a manager on the stack",
         [](DESIGN_BUILDER &design)
         {
             // Destroyed at the end of the lambda with nothing in flight, so the error leaves
             // through the destructor itself, which therefore has to be one that may throw.
             RPT_MANAGER manager(&design.facade());
             RptManagerTestAccess::collector(manager)->load_die_place_and_route_data();
         }},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.name);
        DESIGN_BUILDER design;
        build_teardown_design(design);
        // Each case gets its own design, so the data left loaded by the first cannot affect the
        // second.
        EXPECT_EQ(internal_error_text([&] { c.run(design); }), PLACE_UNLOAD_CHECK);
    }
}

TEST(RptManagerTeardown, NoPanelAfterFinish)
{
    DESIGN_BUILDER design;
    build_served_design(design);
    RPT_MANAGER manager(&design.facade());
    // From here on the manager exists without its collector. Its destructor still runs at the end
    // of the test and has to cope with that.
    manager.finish();
    // The value is a valid one, so the error comes from the missing collector and not from the
    // panel number.
    EXPECT_EQ(internal_error_text(
                  [&] {
                      manager.collect_report_panel(
                          static_cast<RPT_COLLECTOR_PANEL_ENUM>(IOVCC_PANEL), true);
                  }),
              "m_collector != NULL");
}
