/*
 * Maps a panel number to what is needed to produce it: a gate that decides whether it applies, a
 * collector that builds it, the folder it goes to and whether Fastloom cuts it short. The manager
 * finds the row with rpt_find_panel_entry, fills in a request and passes that request first to the
 * gate and then to the collector. Gates draw on the run flag, the device family, configuration
 * variables and the capability flags of the device info; collectors forward to methods of the
 * report collector. The row order is the lookup key, so it has to follow the panel numbers. A
 * second list gives the panels of a pre-placement run in filing order.
 */
#include "manager/rpt_panel_table.h"

#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_device_info.h"
#include "host/cfg.h"
#include "host/cmp_facade.h"
#include "host/dev.h"
#include "host/services.h"

// Style 0 gives the classic panels to both kinds of family, and style 1 gives them to old-style
// families alone. Style 2 gives them to both again, so a new-style family then gets the classic
// and the fractional panels side by side. Other values give none: an old-style family under style
// 3 has neither variant.
bool rpt_is_classic_style(int32_t style, bool new_style_family)
{
    return style == 0 || style == 2 || (style == 1 && !new_style_family);
}

// An old-style family gets no fractional panel under any style. For a new-style family, styles 1,
// 2 and 3 all give true, while 0 and negative values give false.
bool rpt_is_fractional_style(int32_t style, bool new_style_family)
{
    return style > 0 && new_style_family;
}

// ---- gates: each tests the run flag first, then families, then
// configuration variables and capability flags ----

static DEV_FAMILY_ENUM base_family(const RPT_PANEL_REQUEST &request)
{
    // The base family can differ from the internal one. Gates that compare family numbers use this
    // one, while the operating-settings gate asks about the internal family.
    return request.facade->get_base_device_family();
}

// Guards panels 9, 11, 13 and 81. The row after each of them is its fractional twin, guarded by
// gate_fractional. The run flag plays no part in either gate.
static bool gate_classic(const RPT_PANEL_REQUEST &request)
{
    return rpt_is_classic_style(request.logic_util_style, request.new_logic_util_style_family);
}

// Guards panels 10, 12, 14 and 82. Under style 2 it passes together with gate_classic for a
// new-style family, so both twins are filed.
static bool gate_fractional(const RPT_PANEL_REQUEST &request)
{
    return rpt_is_fractional_style(request.logic_util_style, request.new_logic_util_style_family);
}

// Panel 3 is made afresh only when the fit ran; a reused fit keeps its guide.
static bool gate_device_resource_guide(const RPT_PANEL_REQUEST &request)
{
    // Passing here does not yet promise a panel: collect_device_resource_guide chooses between two
    // guides and may return null.
    return request.run_flag && !request.facade->is_fit_result_reused();
}

// For base family 30 this guide is made unless the variable switches it off. The guide for family
// 31 works the other way round and has to be switched on.
static bool gate_lantry_reverse_guide(const RPT_PANEL_REQUEST &request)
{
    return request.run_flag && base_family(request) == 30 &&
           !cfg_is_on("rpt_skip_lantry_reverse_drg", false);
}

// The three tests must all hold: run flag set, base family 31 and the variable switched on.
static bool gate_bniii_reverse_guide(const RPT_PANEL_REQUEST &request)
{
    if (!request.run_flag || base_family(request) != 31 ||
        !cfg_is_on("rpt_fitter_bniii_reverse_drg", false))
        return false;
    // Logged after the tests, so the message appears just for requests that go on to the
    // collector.
    rpt_debug_message("Starting RPT_PANEL_BNIII_REVERSE_DEVICE_RESOURCE_GUIDE");
    return true;
}

// The capability gates from here on ask the device info, which the manager's constructor
// initialised from the internal and base families. A new family is therefore enabled for these
// panels there and not in this table.
static bool gate_dual_purpose_pins(const RPT_PANEL_REQUEST &request)
{
    return request.device_info->enable_display_dual_purpose_pins_reporting();
}

// Guards panel 89. When it fails, collect_memory_contents is not called at all, so the memory
// initialisation contents are not collected either.
static bool gate_memory_content(const RPT_PANEL_REQUEST &request)
{
    return request.device_info->enable_display_memory_content_reporting();
}

// Guards panels 38, 45, 48, 53 and 60, whatever the run flag says.
static bool gate_tavrel(const RPT_PANEL_REQUEST &request)
{
    return request.device_info->enable_display_tavrel_gxb_reporting();
}

// Used alone for panels 37, 47, 52, 56 and 59, which are produced even with the run flag clear.
// Panels 44, 55 and 61 go through gate_run_kgx instead.
static bool gate_kgx(const RPT_PANEL_REQUEST &request)
{
    return request.device_info->enable_display_kgx_gxb_reporting();
}

// Adds the run flag to gate_kgx, so a change to that capability test reaches both groups of
// panels.
static bool gate_run_kgx(const RPT_PANEL_REQUEST &request)
{
    return request.run_flag && gate_kgx(request);
}

// Guards panels 40 to 43, which are filed in the GXB subfolder of the fitter section.
static bool gate_run_cv(const RPT_PANEL_REQUEST &request)
{
    return request.run_flag && request.device_info->enable_display_cv_gxb_reporting();
}

// Guards panels 75 to 77, filed in the same GXB subfolder as the panels of gate_run_cv.
static bool gate_run_gm(const RPT_PANEL_REQUEST &request)
{
    return request.run_flag && request.device_info->enable_display_gm_gxb_reporting();
}

// Panel 79 serves both kinds of device, so either capability is enough. The brackets matter:
// without them a device with the second capability would pass even with the run flag clear.
static bool gate_run_cv_or_gm(const RPT_PANEL_REQUEST &request)
{
    return request.run_flag && (request.device_info->enable_display_cv_gxb_reporting() ||
                                request.device_info->enable_display_gm_gxb_reporting());
}

// Does not look at the run flag, so panel 74 depends on the device capability alone.
static bool gate_pcie_hip(const RPT_PANEL_REQUEST &request)
{
    return request.device_info->enable_display_pcie_hip_reporting();
}

// The test is inverted: the load table of panel 64 is made when advanced I/O analysis is off. The
// answer does not depend on the request, hence the unnamed parameter.
static bool gate_advanced_io_analysis_off(const RPT_PANEL_REQUEST &)
{
    return !SIN_VALUE_UTILS::is_advanced_io_analysis_enabled(0, false, false, DEV_FAMILY_INVALID);
}

// A design without a current device has no delay chains to report; asking
// the collector for a device boolean would stop the run instead.
static bool gate_delay_chains(const RPT_PANEL_REQUEST &request)
{
    return request.collector->m_dev_device && request.collector->get_device_basic_bool(13);
}

// Asks for a trait of the internal family and not for a list of family numbers, so a family that
// gains the trait gets panel 104 with no change here.
static bool gate_operating_settings(const RPT_PANEL_REQUEST &request)
{
    DEV_FAMILY_MANAGER family_manager;
    return family_manager.test_trait_of(
        request.facade->get_internal_family_view()->get_internal_family_enum(), 132);
}

// ---- collectors: calls of the collector's methods ----

template <auto METHOD> static RDB_OBJECT *collect(const RPT_PANEL_REQUEST &request)
{
    // Turns a collector method, fixed at compile time, into a plain function that fits the table's
    // collector field. The method must take no arguments and return a new object or null, because
    // collect_report_panel takes ownership of the result. Neither the run flag nor the style is
    // passed on, so a panel that depends on them needs a gate.
    return (request.collector->*METHOD)();
}

// The classic (false) or fractional (true) variant of a logic-utilisation panel.
template <auto METHOD, bool FRACTIONAL>
static RDB_OBJECT *collect_variant(const RPT_PANEL_REQUEST &request)
{
    // One method builds both twins of a panel, and the flag fixed in the row picks the variant.
    // The flag must agree with the row's gate: false goes with gate_classic and true with
    // gate_fractional.
    return (request.collector->*METHOD)(FRACTIONAL);
}

// The one list collector in the table. An empty list is fine: the manager then files nothing.
static std::vector<std::unique_ptr<RDB_OBJECT>> collect_memory_contents(
    const RPT_PANEL_REQUEST &request)
{
    // Called for its effect on the collector, since nothing is returned to this function. It has
    // to stay ahead of the call below that asks for the panels.
    request.collector->collect_memory_init_contents();
    std::vector<std::unique_ptr<RDB_OBJECT>> panels;
    // Moves each panel from a memory-object pointer to a base-object pointer, the type the table's
    // list collectors return. Ownership passes along, and the manager later releases each panel
    // into its folder.
    for (std::unique_ptr<RDB_MEMORY_OBJECT> &panel :
         request.collector->collect_memory_content_panels())
        panels.emplace_back(panel.release());
    return panels;
}

// Panel 3: the Lantry guide for Pelder designs, except internal families 46
// and 47 and unless switched off; otherwise the Brennic guide of the families
// that have Brennic migration targets.
static bool lantry_guide_applies(const RPT_PANEL_REQUEST &request)
{
    // The base family alone cannot tell these designs apart: base family 6 with internal family 46
    // fails this test and goes on to the Brennic check, while base family 6 with another internal
    // family can get the Lantry guide.
    const DEV_FAMILY_ENUM internal_family = request.facade->get_internal_device_family();
    return base_family(request) == 6 && internal_family != 46 && internal_family != 47 &&
           !cfg_is_on("rpt_skip_lantry_drg", false);
}

// The order of the tests decides which guide wins: a device that meets both conditions gets the
// Lantry one. Switching that off does not always leave panel 3 empty, since the Brennic capability
// is tested next. Null means that neither applies, and the manager then files nothing.
static RDB_OBJECT *collect_device_resource_guide(const RPT_PANEL_REQUEST &request)
{
    if (lantry_guide_applies(request))
        return request.collector->collect_lantry_device_resource_guide();
    if (request.device_info->enable_display_bnx_style_drg_info_reporting())
        return request.collector->collect_bn_device_resource_guide();
    return nullptr;
}

// ---- the table ----

#define ROW(value, gate, collector, folder) {value, #value, gate, collector, nullptr, folder, false}
// Same as ROW but with the last field set, which makes the manager cut the table to one row of
// "N/A" cells when Fastloom is on. Panels 12, 14 and 82 use it. In both macros a collector written
// as collect_variant with two template arguments needs its own parentheses, or the preprocessor
// would split it at the comma.
#define CUT_ROW(value, gate, collector, folder) {value, #value, gate, collector, nullptr, folder, true}

// Row N must describe panel N, because lookup is by position. Reserved numbers 1, 6 and 78 keep a
// row without a folder, which the manager turns away before it looks at the collector. A null gate
// means the panel is requested without conditions. Panel 89 is written out in full because the
// macros leave the list collector null. A clear run flag drops panels 3 to 5, 40 to 44, 55, 61, 75
// to 77 and 79; the other rows do not look at it. The standard run files panels in this order.
static const RPT_PANEL_ENTRY s_panel_table[] = {
    ROW(RPT_PANEL_RESERVED_1, nullptr, nullptr, RPT_FOLDER_NONE),
    ROW(RPT_PANEL_FILES_READ, nullptr, rpt_collect_files_read_panel, RPT_FOLDER_RESULTS),
    ROW(RPT_PANEL_BN_DEVICE_RESOURCE_GUIDE, gate_device_resource_guide,
        collect_device_resource_guide, RPT_FOLDER_RESULTS),
    ROW(RPT_PANEL_LANTRY_REVERSE_DEVICE_RESOURCE_GUIDE, gate_lantry_reverse_guide,
        collect<&RPT_COLLECTOR::collect_lantry_reverse_device_resource_guide>, RPT_FOLDER_RESULTS),
    ROW(RPT_PANEL_BNIII_REVERSE_DEVICE_RESOURCE_GUIDE, gate_bniii_reverse_guide,
        collect<&RPT_COLLECTOR::collect_bniii_reverse_device_resource_guide>, RPT_FOLDER_RESULTS),
    ROW(RPT_PANEL_RESERVED_6, nullptr, nullptr, RPT_FOLDER_NONE),
    ROW(RPT_PANEL_PIN_FILE, nullptr, collect<&RPT_COLLECTOR::collect_pin_file_object>,
        RPT_FOLDER_RESULTS),
    ROW(RPT_PANEL_NONSOCKET_PIN_MAPPING, nullptr,
        collect<&RPT_COLLECTOR::collect_nonsocket_pin_mapping_table>, RPT_FOLDER_RESULTS),
    ROW(RPT_PANEL_RESOURCE_USAGE_SUMMARY, gate_classic,
        (collect_variant<&RPT_COLLECTOR::collect_resource_usage_summary, false>),
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_RESOURCE_USAGE_SUMMARY_FRACTIONAL, gate_fractional,
        (collect_variant<&RPT_COLLECTOR::collect_resource_usage_summary, true>), RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_HALVICK_REGION_SUMMARY, gate_classic,
        (collect_variant<&RPT_COLLECTOR::collect_halvick_region_summary_table, false>),
        RPT_FOLDER_FITTER),
    CUT_ROW(RPT_PANEL_HALVICK_REGION_SUMMARY_FRACTIONAL, gate_fractional,
            (collect_variant<&RPT_COLLECTOR::collect_halvick_region_summary_table, true>),
            RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_PARTITION_SUMMARY, gate_classic,
        (collect_variant<&RPT_COLLECTOR::collect_partition_summary_table, false>),
        RPT_FOLDER_FITTER),
    CUT_ROW(RPT_PANEL_PARTITION_SUMMARY_FRACTIONAL, gate_fractional,
            (collect_variant<&RPT_COLLECTOR::collect_partition_summary_table, true>),
            RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_INPUT_PINS, nullptr, collect<&RPT_COLLECTOR::collect_input_pins_table>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_OUTPUT_PINS, nullptr, collect<&RPT_COLLECTOR::collect_output_pins_table>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_BIDIR_PINS, nullptr, collect<&RPT_COLLECTOR::collect_bidir_pins_table>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_DUAL_PURPOSE_PINS, gate_dual_purpose_pins,
        collect<&RPT_COLLECTOR::collect_dual_purpose_pins_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_IO_BANK_USAGE, nullptr, collect<&RPT_COLLECTOR::collect_io_bank_usage_table>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_ALL_PACKAGE_PINS, nullptr,
        collect<&RPT_COLLECTOR::collect_all_package_pins_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_MIGRATION_DEVICES, nullptr,
        collect<&RPT_COLLECTOR::collect_migration_devices_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_PLL_SUMMARY, nullptr, collect<&RPT_COLLECTOR::collect_pll_summary_table>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_PLL_USAGE, nullptr, collect<&RPT_COLLECTOR::collect_pll_usage_table>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_DLL_SUMMARY, nullptr, collect<&RPT_COLLECTOR::collect_dll_summary_table>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_DQS_SUMMARY, nullptr, collect<&RPT_COLLECTOR::collect_dqs_summary_table>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_DQ_SUMMARY, nullptr, collect<&RPT_COLLECTOR::collect_dq_summary_table>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_LVDS_RX, nullptr, collect<&RPT_COLLECTOR::collect_lvds_rx_table>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_LVDS_RX_DPA, nullptr, collect<&RPT_COLLECTOR::collect_lvds_rx_dpa_table>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_LVDS_TX, nullptr, collect<&RPT_COLLECTOR::collect_lvds_tx_table>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_LVDS_RX_PKG_SKEW_COMPENSATION, nullptr,
        collect<&RPT_COLLECTOR::collect_lvds_rx_pkg_skew_compensation_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_LVDS_TX_PKG_SKEW_COMPENSATION, nullptr,
        collect<&RPT_COLLECTOR::collect_lvds_tx_pkg_skew_compensation_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_CORVANE_GX_CDR_RX_SUMMARY, nullptr,
        collect<&RPT_COLLECTOR::collect_corvane_gx_cdr_rx_summary_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_CORVANE_GX_CDR_TX_SUMMARY, nullptr,
        collect<&RPT_COLLECTOR::collect_corvane_gx_cdr_tx_summary_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_CORVANE_GX_CDR_RX, nullptr,
        collect<&RPT_COLLECTOR::collect_corvane_gx_cdr_rx_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_CORVANE_GX_CDR_TX, nullptr,
        collect<&RPT_COLLECTOR::collect_corvane_gx_cdr_tx_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_CII_GX_CDR_RX_SUMMARY, nullptr,
        collect<&RPT_COLLECTOR::collect_cii_gx_cdr_rx_summary_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_KGX_CDR_RX_SUMMARY, gate_kgx,
        collect<&RPT_COLLECTOR::collect_kgx_cdr_rx_summary_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_TAVREL_CDR_RX_SUMMARY, gate_tavrel,
        collect<&RPT_COLLECTOR::collect_tavrel_cdr_rx_summary_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_CII_GX_CDR_RX, nullptr, collect<&RPT_COLLECTOR::collect_cii_gx_cdr_rx_table>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_CV_CDR_RX, gate_run_cv, collect<&RPT_COLLECTOR::collect_cv_cdr_rx_table>,
        RPT_FOLDER_GXB),
    ROW(RPT_PANEL_CV_CDR_TX, gate_run_cv, collect<&RPT_COLLECTOR::collect_cv_cdr_tx_table>,
        RPT_FOLDER_GXB),
    ROW(RPT_PANEL_CV_GXB_PLL, gate_run_cv, collect<&RPT_COLLECTOR::collect_cv_gxb_pll_table>,
        RPT_FOLDER_GXB),
    ROW(RPT_PANEL_CV_GXB_MERGING, gate_run_cv,
        collect<&RPT_COLLECTOR::collect_cv_gxb_merging_table>, RPT_FOLDER_GXB),
    ROW(RPT_PANEL_KGX_CDR_RX, gate_run_kgx,
        collect<&RPT_COLLECTOR::collect_kgx_cdr_rx_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_TAVREL_CDR_RX, gate_tavrel,
        collect<&RPT_COLLECTOR::collect_tavrel_cdr_rx_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_CII_GX_CDR_TX_SUMMARY, nullptr,
        collect<&RPT_COLLECTOR::collect_cii_gx_cdr_tx_summary_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_KGX_CDR_TX_SUMMARY, gate_kgx,
        collect<&RPT_COLLECTOR::collect_kgx_cdr_tx_summary_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_TAVREL_CDR_TX_SUMMARY, gate_tavrel,
        collect<&RPT_COLLECTOR::collect_tavrel_cdr_tx_summary_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_CII_GX_GXB_MERGING, nullptr,
        collect<&RPT_COLLECTOR::collect_cii_gx_gxb_merging_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_GXB_MERGING, nullptr, collect<&RPT_COLLECTOR::collect_gxb_merging_table>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_CII_GX_CDR_TX, nullptr, collect<&RPT_COLLECTOR::collect_cii_gx_cdr_tx_table>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_KGX_CDR_TX, gate_kgx,
        collect<&RPT_COLLECTOR::collect_kgx_cdr_tx_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_TAVREL_CDR_TX, gate_tavrel,
        collect<&RPT_COLLECTOR::collect_tavrel_cdr_tx_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_CII_GX_CMU_PLL, nullptr, collect<&RPT_COLLECTOR::collect_cii_gx_cmu_pll_table>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_KGX_CMU_PLL, gate_run_kgx,
        collect<&RPT_COLLECTOR::collect_kgx_cmu_pll_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_KGX_CMU_CLOCK_DIVIDER, gate_kgx,
        collect<&RPT_COLLECTOR::collect_kgx_cmu_clock_divider_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_CII_GX_CMU_CLOCK_DIVIDER, nullptr,
        collect<&RPT_COLLECTOR::collect_cii_gx_cmu_clock_divider_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_CII_GX_CORE_CLOCK_SUMMARY, nullptr,
        collect<&RPT_COLLECTOR::collect_cii_gx_core_clock_summary_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_KGX_CORE_CLOCK_SUMMARY, gate_kgx,
        collect<&RPT_COLLECTOR::collect_kgx_core_clock_summary_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_TAVREL_CORE_CLOCK_SUMMARY, gate_tavrel,
        collect<&RPT_COLLECTOR::collect_tavrel_core_clock_summary_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_KGX_PLL_TO_TX_SKEW, gate_run_kgx,
        collect<&RPT_COLLECTOR::collect_kgx_pll_to_tx_skew_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_CLK_DELAY_CTRL, nullptr, collect<&RPT_COLLECTOR::collect_clk_delay_ctrl_table>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_IO_STANDARD, nullptr, collect<&RPT_COLLECTOR::collect_io_standard_table>,
        RPT_FOLDER_IO_STANDARDS),
    ROW(RPT_PANEL_TCO_LOAD, gate_advanced_io_analysis_off,
        collect<&RPT_COLLECTOR::collect_tco_load_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_IOVCC, nullptr, collect<&RPT_COLLECTOR::collect_iovcc_table>,
        RPT_FOLDER_IO_STANDARDS),
    ROW(RPT_PANEL_IOGND, nullptr, collect<&RPT_COLLECTOR::collect_iognd_table>,
        RPT_FOLDER_IO_STANDARDS),
    ROW(RPT_PANEL_IOVCC_GROUP, nullptr, collect<&RPT_COLLECTOR::collect_iovcc_group_table>,
        RPT_FOLDER_IO_STANDARDS),
    ROW(RPT_PANEL_IOGND_GROUP, nullptr, collect<&RPT_COLLECTOR::collect_iognd_group_table>,
        RPT_FOLDER_IO_STANDARDS),
    ROW(RPT_PANEL_DEDICATED_INPUTS, nullptr,
        collect<&RPT_COLLECTOR::collect_dedicated_inputs_table>, RPT_FOLDER_IO_STANDARDS),
    ROW(RPT_PANEL_IO_RULES_SUMMARY, nullptr,
        collect<&RPT_COLLECTOR::collect_io_rules_summary_table>, RPT_FOLDER_IO_RULES),
    ROW(RPT_PANEL_IO_RULES, nullptr, collect<&RPT_COLLECTOR::collect_io_rules_table>,
        RPT_FOLDER_IO_RULES),
    ROW(RPT_PANEL_IO_RULES_MATRIX, nullptr, collect<&RPT_COLLECTOR::collect_io_rules_matrix_table>,
        RPT_FOLDER_IO_RULES),
    ROW(RPT_PANEL_DUNMEMPHY_SUMMARY, nullptr,
        collect<&RPT_COLLECTOR::collect_dunmemphy_summary_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_PCIE_HIP, gate_pcie_hip, collect<&RPT_COLLECTOR::collect_pcie_hip_table>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_GM_GXB_RX, gate_run_gm, collect<&RPT_COLLECTOR::collect_gm_gxb_rx_table>,
        RPT_FOLDER_GXB),
    ROW(RPT_PANEL_GM_GXB_TX, gate_run_gm, collect<&RPT_COLLECTOR::collect_gm_gxb_tx_table>,
        RPT_FOLDER_GXB),
    ROW(RPT_PANEL_GM_GXB_PLL, gate_run_gm, collect<&RPT_COLLECTOR::collect_gm_gxb_pll_table>,
        RPT_FOLDER_GXB),
    ROW(RPT_PANEL_RESERVED_78, nullptr, nullptr, RPT_FOLDER_NONE),
    ROW(RPT_PANEL_PLL_AND_COUNTER_SUMMARY, gate_run_cv_or_gm,
        collect<&RPT_COLLECTOR::collect_pll_and_counter_summary_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_EQUATION_FILE, nullptr, collect<&RPT_COLLECTOR::collect_equation_file_object>,
        RPT_FOLDER_RESULTS),
    ROW(RPT_PANEL_ENTITY_UTILIZATION, gate_classic,
        (collect_variant<&RPT_COLLECTOR::collect_entity_utilization_table, false>),
        RPT_FOLDER_FITTER),
    CUT_ROW(RPT_PANEL_ENTITY_UTILIZATION_FRACTIONAL, gate_fractional,
            (collect_variant<&RPT_COLLECTOR::collect_entity_utilization_table, true>),
            RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_DELAY_CHAIN_SUMMARY, gate_delay_chains,
        collect<&RPT_COLLECTOR::collect_delay_chain_summary_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_PAD_TO_CORE_DELAY_CHAIN_FANOUT, gate_delay_chains,
        collect<&RPT_COLLECTOR::collect_pad_to_core_delay_chain_fanout_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_CONTROL_SIGNALS, nullptr, collect<&RPT_COLLECTOR::collect_control_signals_table>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_GLOBAL_SIGNALS, nullptr, collect<&RPT_COLLECTOR::collect_global_signals_table>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_NON_GLOBAL_HIGH_FANOUT_SIGNALS, nullptr,
        collect<&RPT_COLLECTOR::collect_non_global_high_fanout_signals_table>, RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_LOGICAL_MEMORIES, nullptr, collect<&RPT_COLLECTOR::collect_logical_memories>,
        RPT_FOLDER_FITTER),
    {RPT_PANEL_MEMORY_CONTENT, "RPT_PANEL_MEMORY_CONTENT", gate_memory_content, nullptr,
     collect_memory_contents, RPT_FOLDER_MEMORY_CONTENT, false},
    ROW(RPT_PANEL_DSP_BLOCK_SUMMARY, nullptr, collect<&RPT_COLLECTOR::collect_dsp_block_summary>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_DSP_BLOCK_DETAIL, nullptr, collect<&RPT_COLLECTOR::collect_dsp_block_detail>,
        RPT_FOLDER_FITTER),
    ROW(RPT_PANEL_ROUTING_USAGE_SUMMARY, nullptr,
        collect<&RPT_COLLECTOR::collect_routing_usage_summary_table>, RPT_FOLDER_ROUTING_SECTIONS),
    ROW(RPT_PANEL_PIA_INTERCONNECT_CHART, nullptr,
        collect<&RPT_COLLECTOR::collect_pia_interconnect_chart>, RPT_FOLDER_ROUTING_SECTIONS),
    ROW(RPT_PANEL_LAB_MACROCELL_CHART, nullptr,
        collect<&RPT_COLLECTOR::collect_lab_macrocell_chart>, RPT_FOLDER_ROUTING_SECTIONS),
    ROW(RPT_PANEL_LE_PER_LAB_CHART, nullptr, collect<&RPT_COLLECTOR::collect_le_per_lab_chart>,
        RPT_FOLDER_ROUTING_SECTIONS),
    ROW(RPT_PANEL_LAB_WIDE_SIGNALS_CHART, nullptr,
        collect<&RPT_COLLECTOR::collect_lab_wide_signals_chart>, RPT_FOLDER_ROUTING_SECTIONS),
    ROW(RPT_PANEL_SIGNALS_SOURCED_PER_LAB_CHART, nullptr,
        collect<&RPT_COLLECTOR::collect_signals_sourced_per_lab_chart>,
        RPT_FOLDER_ROUTING_SECTIONS),
    ROW(RPT_PANEL_SIGNALS_SOURCED_OUT_OF_LAB_CHART, nullptr,
        collect<&RPT_COLLECTOR::collect_signals_sourced_out_of_lab_chart>,
        RPT_FOLDER_ROUTING_SECTIONS),
    ROW(RPT_PANEL_DISTINCT_INPUTS_PER_LAB_CHART, nullptr,
        collect<&RPT_COLLECTOR::collect_distinct_inputs_per_lab_chart>,
        RPT_FOLDER_ROUTING_SECTIONS),
    ROW(RPT_PANEL_PARALLEL_EXPANDER_CHART, nullptr,
        collect<&RPT_COLLECTOR::collect_parallel_expander_chart>, RPT_FOLDER_ROUTING_SECTIONS),
    ROW(RPT_PANEL_SHAREABLE_EXPANDER_CHART, nullptr,
        collect<&RPT_COLLECTOR::collect_shareable_expander_chart>, RPT_FOLDER_ROUTING_SECTIONS),
    ROW(RPT_PANEL_WILDCARD_CONFLICTS, nullptr,
        collect<&RPT_COLLECTOR::collect_wildcard_conflicts_table>, RPT_FOLDER_RESULTS),
    ROW(RPT_PANEL_DEVICE_OPTIONS, nullptr, collect<&RPT_COLLECTOR::collect_device_options_table>,
        RPT_FOLDER_RESULTS),
    ROW(RPT_PANEL_OPERATING_SETTINGS, gate_operating_settings,
        collect<&RPT_COLLECTOR::collect_operating_settings_table>, RPT_FOLDER_RESULTS),
    ROW(RPT_PANEL_HSSI_RECONFIG, nullptr, collect<&RPT_COLLECTOR::collect_hssi_reconfig_table>,
        RPT_FOLDER_GXB),
};

#undef ROW
#undef CUT_ROW

// Catches a missing or surplus row but not two rows in the wrong order. With rows 9 and 10 swapped
// the build would still pass, and a request for panel 9 would get the fractional gate and
// collector. A new panel therefore needs its row at the position of its number, along with a
// higher last value.
static_assert(sizeof s_panel_table / sizeof s_panel_table[0] == RPT_PANEL_LAST_VALUE,
              "one dispatch row per panel value");

// Returns null for numbers outside 1 to 105, such as 0 or 106. The result points into the static
// table, so it stays valid and is not the caller's to free.
const RPT_PANEL_ENTRY *rpt_find_panel_entry(int value)
{
    if (value < RPT_PANEL_FIRST_VALUE || value > RPT_PANEL_LAST_VALUE)
        return nullptr;
    // Numbers start at 1 and the array at 0, so panel 3 is found at index 2.
    return &s_panel_table[value - RPT_PANEL_FIRST_VALUE];
}

// The panels of a run that stops before placement, in the order they are filed, which is not
// numeric: panel 73 follows 26, for instance. The routing charts 92 to 101 and the resource
// summaries 9 and 10 are absent. Being listed does not bypass a gate: panels 44, 55 and 61 still
// need the caller's run flag, and panel 13 still needs a classic style. Its fractional twin, panel
// 14, is not in the list.
const std::vector<RPT_PANEL_RUN_ENTRY> &rpt_preplace_only_panel_list()
{
    // Panels 49, 50 and 74 are always requested with the run flag set.
    static const std::vector<RPT_PANEL_RUN_ENTRY> s_list = {
        {RPT_PANEL_PIN_FILE, false},
        {RPT_PANEL_NONSOCKET_PIN_MAPPING, false},
        {RPT_PANEL_PARTITION_SUMMARY, false},
        {RPT_PANEL_INPUT_PINS, false},
        {RPT_PANEL_OUTPUT_PINS, false},
        {RPT_PANEL_BIDIR_PINS, false},
        {RPT_PANEL_IO_BANK_USAGE, false},
        {RPT_PANEL_ALL_PACKAGE_PINS, false},
        {RPT_PANEL_MIGRATION_DEVICES, false},
        {RPT_PANEL_PLL_SUMMARY, false},
        {RPT_PANEL_PLL_USAGE, false},
        {RPT_PANEL_DLL_SUMMARY, false},
        {RPT_PANEL_DQS_SUMMARY, false},
        {RPT_PANEL_DQ_SUMMARY, false},
        {RPT_PANEL_DUNMEMPHY_SUMMARY, false},
        {RPT_PANEL_CLK_DELAY_CTRL, false},
        {RPT_PANEL_LVDS_RX, false},
        {RPT_PANEL_LVDS_RX_DPA, false},
        {RPT_PANEL_LVDS_TX, false},
        {RPT_PANEL_LVDS_RX_PKG_SKEW_COMPENSATION, false},
        {RPT_PANEL_LVDS_TX_PKG_SKEW_COMPENSATION, false},
        {RPT_PANEL_CORVANE_GX_CDR_RX_SUMMARY, false},
        {RPT_PANEL_CORVANE_GX_CDR_TX_SUMMARY, false},
        {RPT_PANEL_CORVANE_GX_CDR_RX, false},
        {RPT_PANEL_CORVANE_GX_CDR_TX, false},
        {RPT_PANEL_CII_GX_CDR_RX_SUMMARY, false},
        {RPT_PANEL_KGX_CDR_RX_SUMMARY, false},
        {RPT_PANEL_TAVREL_CDR_TX, false},
        {RPT_PANEL_TAVREL_CDR_TX_SUMMARY, false},
        {RPT_PANEL_TAVREL_CDR_RX, false},
        {RPT_PANEL_TAVREL_CDR_RX_SUMMARY, false},
        {RPT_PANEL_CII_GX_CDR_TX_SUMMARY, false},
        {RPT_PANEL_KGX_CDR_TX_SUMMARY, false},
        {RPT_PANEL_CII_GX_CDR_RX, false},
        {RPT_PANEL_KGX_CDR_RX, false},
        {RPT_PANEL_CII_GX_CDR_TX, false},
        {RPT_PANEL_KGX_CDR_TX, false},
        {RPT_PANEL_CII_GX_CMU_PLL, false},
        {RPT_PANEL_KGX_CMU_PLL, false},
        {RPT_PANEL_CII_GX_CMU_CLOCK_DIVIDER, false},
        {RPT_PANEL_KGX_CMU_CLOCK_DIVIDER, false},
        {RPT_PANEL_KGX_PLL_TO_TX_SKEW, false},
        {RPT_PANEL_CII_GX_GXB_MERGING, true},
        {RPT_PANEL_GXB_MERGING, true},
        {RPT_PANEL_PCIE_HIP, true},
        {RPT_PANEL_IO_STANDARD, false},
        {RPT_PANEL_TCO_LOAD, false},
        {RPT_PANEL_IOVCC, false},
        {RPT_PANEL_IOGND, false},
        {RPT_PANEL_IOVCC_GROUP, false},
        {RPT_PANEL_IOGND_GROUP, false},
        {RPT_PANEL_DEDICATED_INPUTS, false},
        {RPT_PANEL_IO_RULES_SUMMARY, false},
        {RPT_PANEL_IO_RULES, false},
        {RPT_PANEL_IO_RULES_MATRIX, false},
    };
    // The list is built on the first call and shared by later ones, so callers get a reference
    // that stays valid and must not change it.
    return s_list;
}
