// The report manager's folders: the fitter section and its subfolders, the
// I/O rules folder, the folder of each panel, filing with creator "FIT", and
// the cut of a table to one row of "N/A" cells.
#include "manager/rpt_manager.h"

#include "collector/rpt_assert.h"
#include "collector/rpt_debug.h"
#include "host/gen.h"
#include "host/rdb.h"
#include "manager/rpt_panel_table.h"

// The creator is set on each call, so a folder requested under two creators keeps the later one.
RDB_FOLDER_OBJECT *RPT_MANAGER::get_folder_in_results_section(const std::string &name,
                                                              const std::string &creator)
{
    RDB_FOLDER_OBJECT *new_folder = rdb_get_folder_by_name(m_results_folder, name, true);
    RPT_ASSERT(new_folder != NULL);
    new_folder->set_creator_module(creator);
    return new_folder;
}

// The folder is looked up once and its pointer reused for later panels, so it must stay in the
// report as long as the manager lives.
RDB_FOLDER_OBJECT *RPT_MANAGER::get_fitter_section_folder()
{
    if (!m_fitter_folder)
        m_fitter_folder = get_folder_in_results_section(RDB_RESOURCE_USAGE_SECTION_NAME, "FIT");
    return m_fitter_folder;
}

// A missing subfolder is passed on as null; get_folder_for_panel then stops on its assertion.
RDB_FOLDER_OBJECT *RPT_MANAGER::get_folder_in_fitter_section(const std::string &name)
{
    RDB_FOLDER_OBJECT *subfolder = rdb_get_folder_by_name(get_fitter_section_folder(), name, true);
    if (subfolder)
        subfolder->set_creator_module("FIT");
    return subfolder;
}

RDB_FOLDER_OBJECT *RPT_MANAGER::get_folder_in_synthesis_section(const std::string &name)
{
    if (!m_synthesis_folder)
        m_synthesis_folder = get_folder_in_results_section(RDB_SYNTHESIS_SECTION_FOLDER_NAME, "SMP");
    RDB_FOLDER_OBJECT *subfolder = rdb_get_folder_by_name(m_synthesis_folder, name, true);
    if (subfolder)
        subfolder->set_creator_module("SMP");
    return subfolder;
}

RDB_FOLDER_OBJECT *RPT_MANAGER::get_folder_for_panel(RPT_COLLECTOR_PANEL_ENUM value, RDB_OBJECT *)
{
    // Values below 2 or above 105 give a null entry, which the switch treats as having no folder.
    const RPT_PANEL_ENTRY *entry = value >= 2 ? rpt_find_panel_entry(value) : nullptr;
    RDB_FOLDER_OBJECT *folder_object = nullptr;
    switch (entry ? entry->folder : RPT_FOLDER_NONE)
    {
    case RPT_FOLDER_RESULTS:
        RPT_ASSERT(m_results_folder != NULL);
        folder_object = m_results_folder;
        break;
    case RPT_FOLDER_FITTER:
        folder_object = get_fitter_section_folder();
        break;
    case RPT_FOLDER_GXB:
        folder_object = get_folder_in_fitter_section(RDB_GXB_REPORT_FOLDER_NAME);
        break;
    case RPT_FOLDER_IO_STANDARDS:
        folder_object = get_folder_in_fitter_section(RDB_IO_STANDARDS_FOLDER_NAME);
        break;
    case RPT_FOLDER_MEMORY_CONTENT:
        folder_object = get_folder_in_fitter_section(RDB_MEMORY_CONTENT_FOLDER_NAME);
        break;
    case RPT_FOLDER_ROUTING_SECTIONS:
        folder_object = get_folder_in_fitter_section(RDB_ROUTING_SECTIONS_FOLDER_NAME);
        break;
    // This folder sits directly under the results folder, beside the fitter section and not inside
    // it.
    case RPT_FOLDER_IO_RULES:
        folder_object = get_folder_in_results_section(RDB_IO_RULES_FOLDER_NAME, "FIT");
        break;
    case RPT_FOLDER_NONE:
        break;
    }
    // Catches a row without a folder as well as a failed lookup in the cases above.
    RPT_ASSERT(folder_object != NULL);
    return folder_object;
}

// The folder is worked out even for a null panel, but then nothing is added. If the lookup throws,
// the panel is freed on the way out.
void RPT_MANAGER::add_panel_to_report(RDB_OBJECT *panel, RPT_COLLECTOR_PANEL_ENUM value)
{
    // The folder takes the panel over; until then nothing may leak it.
    std::unique_ptr<RDB_OBJECT> owned(panel);
    if (panel)
        panel->set_creator_module("FIT");
    RDB_FOLDER_OBJECT *folder = get_folder_for_panel(value, panel);

    // Device options are the one panel that replaces an earlier copy. Other panels are added
    // without a check, so collecting one twice files it twice.
    if (value == RPT_PANEL_DEVICE_OPTIONS && rdb_object_exists_in_folder(folder, panel))
    {
        rpt_debug_message("%s panel was almost added twice!", panel->get_name().c_str());
        RDB_OBJECT *old_panel = folder->find_object(panel->get_name());
        RPT_ASSERT(old_panel != 0);
        // The old panel goes first, so the folder never holds two of the same name.
        folder->remove_object(old_panel);
        folder->add_object(owned.release());
        return;
    }
    if (panel)
        folder->add_object(owned.release());
}

// Null, objects that are not tables, and tables with fewer than two rows are left untouched, so a
// heading-only table can still be dropped by collect_report_panel.
void RPT_MANAGER::nullify_table_panel_with_footer_explanation(RDB_OBJECT *panel,
                                                              const std::string &feature)
{
    RDB_TABLE_OBJECT *table = panel ? panel->dynamic_cast_to_RDB_TABLE_OBJECT() : nullptr;
    if (!table || table->get_number_of_rows() < 2)
        return;
    // A table of 9 rows loses 7. Row 0, the heading, keeps its text and row 1 is overwritten
    // below.
    while (table->get_number_of_rows() > 2)
        table->remove_row();
    for (int column = 0; column < table->get_number_of_columns(); ++column)
    {
        RDB_TABLE_ELEMENT *element = table->get_element(1, column);
        if (element)
            element->set_string_element_data("N/A");
    }
    // With the text passed by collect_report_panel, the footer ends in "is not supported with
    // Fastloom".
    table->set_footer(stl_sprintf("Note: %s is not supported with %s", panel->get_name().c_str(),
                                  feature.c_str()));
}
