// The report manager, the library's entry class: the host constructs one
// with its compiler facade, calls do_fitter_reports once and destroys it. It
// checks that the device family is served, runs the standard or the
// pre-placement list of panels through collect_report_panel, and files every
// panel into its report folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "manager/rpt_panel_enum.h"

class CMP_FACADE;
class RDB_REPORT;
class RDB_FOLDER_OBJECT;
class RDB_OBJECT;
class RPT_COLLECTOR;
class RPT_DEVICE_INFO;
typedef int DEV_FAMILY_ENUM;

class RPT_MANAGER
{
public:
    explicit RPT_MANAGER(CMP_FACADE *facade);
    // May report an internal error when the collector cannot unload die
    // data, but only when no other exception is in flight: while an error
    // unwinds the stack the first error is the one that reaches the caller.
    ~RPT_MANAGER() noexcept(false);
    RPT_MANAGER(const RPT_MANAGER &) = delete;
    RPT_MANAGER &operator=(const RPT_MANAGER &) = delete;

    // Runs the Fitter reports once; run_flag is passed to every panel request.
    void do_fitter_reports(bool run_flag);
    // What the standard run does before its panels, for a host that then
    // collects chosen panels through collect_report_panel: the family check
    // and the report style of do_fitter_reports, and the logic-element count
    // fix-up of the standard list.
    void prepare_panel_collection(bool run_flag);
    // Builds and files one panel. The result has been filed and belongs to the
    // report database (not to the caller); null when no panel was filed.
    RDB_OBJECT *collect_report_panel(RPT_COLLECTOR_PANEL_ENUM panel, bool run_flag);
    // Ends the run: frees the collector, which unloads the die data it
    // loaded; internal error "!die_info->is_data_loaded( ... )" when an
    // unload leaves the data loaded. A host that holds the manager in a
    // std::unique_ptr calls it before letting the manager go: the
    // unique_ptr's reset and destructor cannot pass an error on, so an error
    // the destructor reported there would end the process. No panel may be
    // collected after it; the destructor then has nothing left to report.
    void finish();
    // Whether a family is served, asked before a manager is made.
    static bool use_new_manager(DEV_FAMILY_ENUM family);

private:
    friend class RptManagerTestAccess;

    void update_logic_util_report_style();
    void check_family_and_style();
    void create_standard_reports(bool run_flag);
    void create_preplace_only_reports(bool run_flag);
    void fix_up_logic_element_counts();

    RDB_FOLDER_OBJECT *get_folder_in_results_section(const std::string &name,
                                                     const std::string &creator);
    RDB_FOLDER_OBJECT *get_folder_in_fitter_section(const std::string &name);
    RDB_FOLDER_OBJECT *get_folder_in_synthesis_section(const std::string &name);
    RDB_FOLDER_OBJECT *get_fitter_section_folder();
    RDB_FOLDER_OBJECT *get_folder_for_panel(RPT_COLLECTOR_PANEL_ENUM value, RDB_OBJECT *panel);
    void add_panel_to_report(RDB_OBJECT *panel, RPT_COLLECTOR_PANEL_ENUM value);
    void nullify_table_panel_with_footer_explanation(RDB_OBJECT *panel, const std::string &feature);

    std::unique_ptr<RPT_DEVICE_INFO> m_device_info;
    std::unique_ptr<RPT_COLLECTOR> m_collector;
    CMP_FACADE *m_facade;
    RDB_REPORT *m_report;
    int64_t m_creation_time;
    RDB_FOLDER_OBJECT *m_results_folder;
    RDB_FOLDER_OBJECT *m_synthesis_folder;
    RDB_FOLDER_OBJECT *m_fitter_folder;
    int32_t m_logic_util_report_style;
    bool m_new_logic_util_style_family;
};
