// What the Lantry forward Device Resource Guide knows about the seven Lantry
// parts it shows, before it looks at the design: which parts are shown and
// in which column order (the display list), what each part offers of every
// guide resource kind with the two colour thresholds per kind, the DSP
// reference limits per column, the colour rule of a resource cell, and the
// part-equivalence and diagonal-migration tests.
#pragma once

#include <string>
#include <vector>

#include "host/dev.h"
#include "migration/rpt_drg_common.h"

// Columns ("slots") of the guide: slot s shows element s of the display list.
constexpr int LANTRY_DRG_PART_COUNT = 7;
// Resource kinds 0 to 19 of RPT_DRG_RESOURCE_ENUM.
constexpr int LANTRY_DRG_RESOURCE_COUNT = RPT_DRG_RESOURCE_COUNT_LANTRY;

// Per slot: the FPGA device whose parts migrate diagonally onto the slot's
// part; 0 when the slot has none.
extern const DEV_DEVICE_ENUM LANTRY_DRG_DIAGONAL_FPGA_DEVICE[LANTRY_DRG_PART_COUNT];

// ---- display list -----------------------------------------------------------
//
// The list is process-wide (s_resource_guide_list of the module statics).
// Parts are appended in the order the part filter returns the Lantry parts,
// the first part of each (device, package, pin count) group only.

// Fills the display list from the device database; true when it then holds
// exactly LANTRY_DRG_PART_COUNT parts. A part filter that fails (an unknown
// family) adds nothing, writes a debug line and gives false: the guide is
// then not built, rather than built from a list the query did not give.
bool build_lantry_drg_display_list();

// Empties the display list. Called at the start of every compilation, so
// that a list built from another design's device database is never reused.
void rpt_reset_lantry_drg_display_list();

// The part of a slot (0 to 6); internal error "Unexpected device" for any
// other slot.
DEV_PART_ENUM get_lantry_drg_part(int slot);
// format_drg_package of the slot's part; same internal error.
std::string get_lantry_drg_package(int slot);

// The DSP block counts (resource 7) of the slot's green-limit and red-limit
// reference parts. Internal errors "Unexpected device" and
// "::dstr_exists_dev_part_enum_by_string(fpga_part_str.c_str())" (a
// reference part the device database lacks).
int get_lantry_drg_dsp_green_limit(int slot);
int get_lantry_drg_dsp_red_limit(int slot);

// ---- resource table ----------------------------------------------------------

// Available counts and colour thresholds of every kind (row) on every slot's
// part (column). Numbers only: the devices it reads are released before the
// constructor returns.
class RPT_LANTRY_DRG_RESOURCE_TABLE
{
  public:
    // Fills the table at once; the display list must hold its seven parts.
    RPT_LANTRY_DRG_RESOURCE_TABLE();
    RPT_LANTRY_DRG_RESOURCE_TABLE(const RPT_LANTRY_DRG_RESOURCE_TABLE &) = delete;
    RPT_LANTRY_DRG_RESOURCE_TABLE &operator=(const RPT_LANTRY_DRG_RESOURCE_TABLE &) = delete;

    // Makes each slot part's device in one device-manager account (closed
    // again on every way out) and reads every kind's available count and
    // thresholds. Internal error "device!=0" for a part whose device cannot
    // be made.
    void fill_available_resources();
    // The kind's green and orange thresholds on the slot from its available
    // count; kinds 12 to 19 and any other kind keep both unchanged.
    void set_color_thresholds(int kind, int slot, int available);

    // Read by the guide by [kind][slot].
    int m_available[LANTRY_DRG_RESOURCE_COUNT][LANTRY_DRG_PART_COUNT];        // -1 until filled
    int m_green_threshold[LANTRY_DRG_RESOURCE_COUNT][LANTRY_DRG_PART_COUNT];  // 0 until set
    int m_orange_threshold[LANTRY_DRG_RESOURCE_COUNT][LANTRY_DRG_PART_COUNT]; // 0 until set
};

// ---- colour rule and part tests ------------------------------------------------

// Colour of a resource cell: kinds 0 and 7 to 11 compare the used count,
// kinds 1 to 6 the percentage (ceiling of used x 100 / available; with
// nothing available 0 when nothing is used, else above every threshold).
// Below the green threshold green; else above the orange threshold red;
// else orange. Any other kind: internal error "Unexpected Resource".
RPT_DRG_COLOR get_drg_resource_color(int kind, int used, int available, int green_threshold,
                                     int orange_threshold);

// Whether the two real parts share device, package and pin count, and, when
// asked, speed grade and temperature grade. False when either is
// DEV_PART_INVALID, DEV_PART_GENERIC or DEV_PART_MAX.
bool drg_parts_are_equivalent(DEV_PART_ENUM a, DEV_PART_ENUM b, bool compare_speed,
                              bool compare_temperature_grade);

// Whether the FPGA part migrates diagonally onto a display part equivalent
// to one of the migration parts. Internal error "!mig_part_list.empty()".
bool is_diagonal_migration(DEV_PART_ENUM fpga_part,
                           const std::vector<DEV_PART_ENUM> &mig_part_list);
