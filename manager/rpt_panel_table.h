// The dispatch table of the report panels: for every panel value its
// enumerator, gate, collector and folder. The manager's collect_report_panel
// is one lookup in it; a row without a collector produces nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "manager/rpt_panel_enum.h"

class CMP_FACADE;
class RDB_OBJECT;
class RPT_COLLECTOR;
class RPT_DEVICE_INFO;

// Where a panel is filed.
enum RPT_PANEL_FOLDER_ENUM
{
    RPT_FOLDER_NONE,             // placeholder values: no folder
    RPT_FOLDER_RESULTS,          // the report's current folder
    RPT_FOLDER_FITTER,           // the fitter section folder in the results folder
    RPT_FOLDER_GXB,              // transceivers, in the fitter section
    RPT_FOLDER_IO_STANDARDS,     // in the fitter section
    RPT_FOLDER_MEMORY_CONTENT,   // in the fitter section
    RPT_FOLDER_ROUTING_SECTIONS, // in the fitter section
    RPT_FOLDER_IO_RULES,         // in the results folder
};

// What a gate and a collector see of one request.
struct RPT_PANEL_REQUEST
{
    RPT_COLLECTOR_PANEL_ENUM value;
    bool run_flag;
    CMP_FACADE *facade;
    RPT_COLLECTOR *collector;
    const RPT_DEVICE_INFO *device_info;
    int32_t logic_util_style;
    bool new_logic_util_style_family;
};

typedef bool (*RPT_PANEL_GATE)(const RPT_PANEL_REQUEST &request);
// Returns a new report object owned by the caller, or null.
typedef RDB_OBJECT *(*RPT_PANEL_COLLECTOR)(const RPT_PANEL_REQUEST &request);
// Returns new report objects, in filing order.
typedef std::vector<std::unique_ptr<RDB_OBJECT>> (*RPT_PANEL_LIST_COLLECTOR)(
    const RPT_PANEL_REQUEST &request);

struct RPT_PANEL_ENTRY
{
    RPT_COLLECTOR_PANEL_ENUM value;
    const char *enumerator;
    RPT_PANEL_GATE gate;                     // null: always open
    RPT_PANEL_COLLECTOR collector;           // null: produces nothing
    RPT_PANEL_LIST_COLLECTOR list_collector; // panels that file several objects
    RPT_PANEL_FOLDER_ENUM folder;
    bool fastloom_cut; // cut to one row of "N/A" cells when Fastloom is on
};

// The entry of a panel value, or null outside 1 to 105.
const RPT_PANEL_ENTRY *rpt_find_panel_entry(int value);

// One request of a fixed run list: the panel and whether it is always
// requested with the run flag set.
struct RPT_PANEL_RUN_ENTRY
{
    RPT_COLLECTOR_PANEL_ENUM value;
    bool always_run;
};

// The panels of a compile that has only pre-placement data, in request order.
const std::vector<RPT_PANEL_RUN_ENTRY> &rpt_preplace_only_panel_list();

// The files-read panel of the run-time loaded vorpel library (value 2).
RDB_OBJECT *rpt_collect_files_read_panel(const RPT_PANEL_REQUEST &request);

// Style gates of the classic and fractional variants of the logic-utilisation panels.
bool rpt_is_classic_style(int32_t style, bool new_style_family);
bool rpt_is_fractional_style(int32_t style, bool new_style_family);
