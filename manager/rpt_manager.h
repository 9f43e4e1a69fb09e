// The report manager: the host constructs one with its compiler facade,
// calls do_fitter_reports once and destroys it. It checks the device family,
// runs the standard or the pre-placement list of panels and files every
// panel into its report folder.
#pragma once

#include <cstdint>

class CMP_FACADE;
class RDB_REPORT;
class RDB_FOLDER_OBJECT;
class RDB_OBJECT;
typedef int DEV_FAMILY_ENUM;
typedef int RPT_COLLECTOR_PANEL_ENUM;

class RPT_MANAGER
{
public:
    explicit RPT_MANAGER(CMP_FACADE *facade);
    ~RPT_MANAGER();
    RPT_MANAGER(const RPT_MANAGER &) = delete;
    RPT_MANAGER &operator=(const RPT_MANAGER &) = delete;

    void do_fitter_reports(bool run_flag);
    // Builds and files one panel; the filed object (not owned) or null.
    RDB_OBJECT *collect_report_panel(RPT_COLLECTOR_PANEL_ENUM panel, bool run_flag);
    // Whether a family is served, asked before a manager is made.
    static bool use_new_manager(DEV_FAMILY_ENUM family);

private:
    CMP_FACADE *m_facade;
    RDB_REPORT *m_report;
    int64_t m_creation_time;
    RDB_FOLDER_OBJECT *m_results_folder;
};
