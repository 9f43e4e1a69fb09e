// Per-family capability record: which panels, columns and report styles a
// device family gets, the pin-out file options and a few per-family numbers.
// Filled once by init from the internal and the base family, then only read;
// the values come from two per-family tables in rpt_device_info.cpp.
#pragma once

#include <cstdint>

#include "host/dev.h"

class RPT_DEVICE_INFO
{
public:
    // Every flag false but pinout_option_vccint_from_part; merging element 0,
    // RREF pin mode 3, no Brennic migration target.
    RPT_DEVICE_INFO();
    ~RPT_DEVICE_INFO() = default;

    // init_for_internal_family (internal family), then init_for_family (base
    // family). Calling it again rewrites every field.
    void init(DEV_FAMILY_ENUM internal_family, DEV_FAMILY_ENUM family);
    // Writes every internal-family field from the family's row (or the row of
    // the other families); for the families whose package-skew flag follows
    // the configuration variable "enable_display_package_skew_compensation_reporting"
    // (default on) it reads that variable.
    void init_for_internal_family(DEV_FAMILY_ENUM internal_family);
    // Writes every base-family field; some base families also turn
    // enable_display_lutram_as_bnram_reporting on, none turns it off.
    void init_for_family(DEV_FAMILY_ENUM family);

    /// \name Set from the internal family
    /// @{
    bool enable_display_dual_purpose_pins_reporting() const { return has(FLAG_DUAL_PURPOSE_PINS); }
    bool enable_display_memory_content_reporting() const { return has(FLAG_MEMORY_CONTENT); }
    bool enable_display_tavrel_gxb_reporting() const { return has(FLAG_TAVREL_GXB); }
    bool enable_display_kgx_gxb_reporting() const { return has(FLAG_KGX_GXB); }
    bool enable_display_cv_gxb_reporting() const { return has(FLAG_CV_GXB); }
    bool enable_display_gm_gxb_reporting() const { return has(FLAG_GM_GXB); }
    bool enable_display_pcie_hip_reporting() const { return has(FLAG_PCIE_HIP); }
    bool enable_display_bnx_style_drg_info_reporting() const
    {
        return has(FLAG_BNX_STYLE_DRG_INFO);
    }
    bool enable_display_package_skew_compensation_reporting() const
    {
        return has(FLAG_PACKAGE_SKEW_COMPENSATION);
    }
    bool enable_display_dunmemphy_reporting() const { return has(FLAG_DUNMEMPHY); }
    bool enable_display_pad_to_core_delay_chain_1_reporting() const
    {
        return has(FLAG_PAD_TO_CORE_DELAY_CHAIN_1);
    }
    // Internal family, or turned on by the base family.
    bool enable_display_lutram_as_bnram_reporting() const { return has(FLAG_LUTRAM_AS_BNRAM); }
    /// @}

    /// \name PLL and LVDS, set from the base family
    /// @{
    bool enable_display_pll_reporting() const { return has(FLAG_PLL); }
    bool enable_display_pll_phase_shift_step_reporting() const
    {
        return has(FLAG_PLL_PHASE_SHIFT_STEP);
    }
    bool enable_display_pll_vco_frequency_control_value_reporting() const
    {
        return has(FLAG_PLL_VCO_FREQUENCY_CONTROL_VALUE);
    }
    bool enable_display_pll_vco_phase_shift_step_value_reporting() const
    {
        return has(FLAG_PLL_VCO_PHASE_SHIFT_STEP_VALUE);
    }
    bool enable_display_pll_vco_multiply_divide_reporting() const
    {
        return has(FLAG_PLL_VCO_MULTIPLY_DIVIDE);
    }
    bool enable_display_pll_clock_offset_reporting() const { return has(FLAG_PLL_CLOCK_OFFSET); }
    bool enable_display_pll_tau_reporting() const { return has(FLAG_PLL_TAU); }
    bool enable_display_pll_enable_counter_reporting() const
    {
        return has(FLAG_PLL_ENABLE_COUNTER);
    }
    bool enable_display_pll_loop_setting_reporting() const { return has(FLAG_PLL_LOOP_SETTING); }
    bool enable_display_pll_delay_reporting() const { return has(FLAG_PLL_DELAY); }
    bool enable_display_pll_counter_delay_reporting() const { return has(FLAG_PLL_COUNTER_DELAY); }
    bool enable_display_pll_counter_cascade_in_reporting() const
    {
        return has(FLAG_PLL_COUNTER_CASCADE_IN);
    }
    bool enable_display_pll_type_reporting() const { return has(FLAG_PLL_TYPE); }
    bool enable_display_pll_scan_chain_reporting() const { return has(FLAG_PLL_SCAN_CHAIN); }
    bool enable_display_pll_feedback_source_reporting() const
    {
        return has(FLAG_PLL_FEEDBACK_SOURCE);
    }
    bool enable_display_pll_switchover_type_reporting() const
    {
        return has(FLAG_PLL_SWITCHOVER_TYPE);
    }
    bool enable_display_pll_switchover_lossclk_reporting() const
    {
        return has(FLAG_PLL_SWITCHOVER_LOSSCLK);
    }
    bool enable_display_pll_vco_frequency_control_reporting() const
    {
        return has(FLAG_PLL_VCO_FREQUENCY_CONTROL);
    }
    bool enable_display_pll_dpa_divider_reporting() const { return has(FLAG_PLL_DPA_DIVIDER); }
    bool enable_display_pll_self_reset_reporting() const { return has(FLAG_PLL_SELF_RESET); }
    bool enable_display_pll_gate_lock_counter_reporting() const
    {
        return has(FLAG_PLL_GATE_LOCK_COUNTER);
    }
    bool enable_display_pll_prime_clock_reporting() const { return has(FLAG_PLL_PRIME_CLOCK); }
    bool enable_display_pll_vco_post_scale_reporting() const
    {
        return has(FLAG_PLL_VCO_POST_SCALE);
    }
    bool enable_display_pll_mn_delay_reporting() const { return has(FLAG_PLL_MN_DELAY); }
    bool enable_display_pll_spread_spectrum_reporting() const
    {
        return has(FLAG_PLL_SPREAD_SPECTRUM);
    }
    bool enable_display_pll_real_time_reconfig_reporting() const
    {
        return has(FLAG_PLL_REAL_TIME_RECONFIG);
    }
    // LVDS table layouts: the first wins when both are set.
    bool enable_display_msk_lvds_reporting() const { return has(FLAG_MSK_LVDS); }
    bool enable_display_cga_lvds_reporting() const { return has(FLAG_CGA_LVDS); }
    /// @}

    /// \name LVDS receiver DPA layouts and transceiver merging, from the internal family
    /// @{
    bool enable_display_full_dpa_lvds_reporting() const { return has(FLAG_FULL_DPA_LVDS); }
    bool enable_display_dpa_lvds_reporting() const { return has(FLAG_DPA_LVDS); }
    // Element shown by the transceiver merging tables; 0 when the family has none.
    DEV_ELEMENT_ENUM get_gxb_merging_element() const { return m_gxb_merging_element; }
    /// @}

    // Reference-resistor pin mode of the pin-out file, from the base family.
    int get_rref_pin_mode() const { return m_rref_pin_mode; }

    /// \name Clock-divider partner and pin-out file options, from the internal family
    /// @{
    bool enable_display_clock_divider_partner_reporting() const
    {
        return has(FLAG_CLOCK_DIVIDER_PARTNER);
    }
    bool is_pinout_option_family() const { return has(FLAG_PINOUT_OPTION_FAMILY); }
    bool pinout_option_vccpgm_3v() const { return has(FLAG_PINOUT_VCCPGM_3V); }
    bool pinout_option_vccpgm_3v3() const { return has(FLAG_PINOUT_VCCPGM_3V3); }
    bool pinout_option_vccint_from_part() const { return has(FLAG_PINOUT_VCCINT_FROM_PART); }
    bool pinout_option_rref() const { return has(FLAG_PINOUT_RREF); }
    bool pinout_option_gxb_vcc() const { return has(FLAG_PINOUT_GXB_VCC); }
    bool pinout_option_gxb_nc() const { return has(FLAG_PINOUT_GXB_NC); }
    bool pinout_option_gxb_unused_rx() const { return has(FLAG_PINOUT_GXB_UNUSED_RX); }
    bool pinout_option_rref_per_side() const { return has(FLAG_PINOUT_RREF_PER_SIDE); }
    /// @}

    /// \name Family kinds, from the base family; at most one is set
    /// @{
    bool is_family_pelder() const { return has(FLAG_FAMILY_PELDER); }
    bool is_family_kolvar() const { return has(FLAG_FAMILY_KOLVAR); }
    bool is_family_tessaryii() const { return has(FLAG_FAMILY_TESSARYII); }
    bool is_family_zephor() const { return has(FLAG_FAMILY_ZEPHOR); }
    bool is_family_cv() const { return has(FLAG_FAMILY_CV); }
    bool is_family_brennic() const { return has(FLAG_FAMILY_BRENNIC); }
    bool is_family_maskel() const { return has(FLAG_FAMILY_MASKEL); }
    /// @}

    // Brennic family whose parts the BN device resource guide offers, from the
    // base family; 0 when there is none.
    DEV_FAMILY_ENUM get_bn_migration_target_family() const { return m_bn_migration_target_family; }

private:
    // One bit per flag, in declaration order.
    enum FLAG_ENUM : uint64_t
    {
        FLAG_DUAL_PURPOSE_PINS = 1ull << 0,
        FLAG_MEMORY_CONTENT = 1ull << 1,
        FLAG_TAVREL_GXB = 1ull << 2,
        FLAG_KGX_GXB = 1ull << 3,
        FLAG_CV_GXB = 1ull << 4,
        FLAG_GM_GXB = 1ull << 5,
        FLAG_PCIE_HIP = 1ull << 6,
        FLAG_BNX_STYLE_DRG_INFO = 1ull << 7,
        FLAG_PACKAGE_SKEW_COMPENSATION = 1ull << 8,
        FLAG_DUNMEMPHY = 1ull << 9,
        FLAG_PAD_TO_CORE_DELAY_CHAIN_1 = 1ull << 10,
        FLAG_LUTRAM_AS_BNRAM = 1ull << 11,
        FLAG_PLL = 1ull << 12,
        FLAG_PLL_PHASE_SHIFT_STEP = 1ull << 13,
        FLAG_PLL_VCO_FREQUENCY_CONTROL_VALUE = 1ull << 14,
        FLAG_PLL_VCO_PHASE_SHIFT_STEP_VALUE = 1ull << 15,
        FLAG_PLL_VCO_MULTIPLY_DIVIDE = 1ull << 16,
        FLAG_PLL_CLOCK_OFFSET = 1ull << 17,
        FLAG_PLL_TAU = 1ull << 18,
        FLAG_PLL_ENABLE_COUNTER = 1ull << 19,
        FLAG_PLL_LOOP_SETTING = 1ull << 20,
        FLAG_PLL_DELAY = 1ull << 21,
        FLAG_PLL_COUNTER_DELAY = 1ull << 22,
        FLAG_PLL_COUNTER_CASCADE_IN = 1ull << 23,
        FLAG_PLL_TYPE = 1ull << 24,
        FLAG_PLL_SCAN_CHAIN = 1ull << 25,
        FLAG_PLL_FEEDBACK_SOURCE = 1ull << 26,
        FLAG_PLL_SWITCHOVER_TYPE = 1ull << 27,
        FLAG_PLL_SWITCHOVER_LOSSCLK = 1ull << 28,
        FLAG_PLL_VCO_FREQUENCY_CONTROL = 1ull << 29,
        FLAG_PLL_DPA_DIVIDER = 1ull << 30,
        FLAG_PLL_SELF_RESET = 1ull << 31,
        FLAG_PLL_GATE_LOCK_COUNTER = 1ull << 32,
        FLAG_PLL_PRIME_CLOCK = 1ull << 33,
        FLAG_PLL_VCO_POST_SCALE = 1ull << 34,
        FLAG_PLL_MN_DELAY = 1ull << 35,
        FLAG_PLL_SPREAD_SPECTRUM = 1ull << 36,
        FLAG_PLL_REAL_TIME_RECONFIG = 1ull << 37,
        FLAG_MSK_LVDS = 1ull << 38,
        FLAG_CGA_LVDS = 1ull << 39,
        FLAG_FULL_DPA_LVDS = 1ull << 40,
        FLAG_DPA_LVDS = 1ull << 41,
        FLAG_CLOCK_DIVIDER_PARTNER = 1ull << 42,
        FLAG_PINOUT_OPTION_FAMILY = 1ull << 43,
        FLAG_PINOUT_VCCPGM_3V = 1ull << 44,
        FLAG_PINOUT_VCCPGM_3V3 = 1ull << 45,
        FLAG_PINOUT_VCCINT_FROM_PART = 1ull << 46,
        FLAG_PINOUT_RREF = 1ull << 47,
        FLAG_PINOUT_GXB_VCC = 1ull << 48,
        FLAG_PINOUT_GXB_NC = 1ull << 49,
        FLAG_PINOUT_GXB_UNUSED_RX = 1ull << 50,
        FLAG_PINOUT_RREF_PER_SIDE = 1ull << 51,
        FLAG_FAMILY_PELDER = 1ull << 52,
        FLAG_FAMILY_KOLVAR = 1ull << 53,
        FLAG_FAMILY_TESSARYII = 1ull << 54,
        FLAG_FAMILY_ZEPHOR = 1ull << 55,
        FLAG_FAMILY_CV = 1ull << 56,
        FLAG_FAMILY_BRENNIC = 1ull << 57,
        FLAG_FAMILY_MASKEL = 1ull << 58,
    };

    struct INTERNAL_FAMILY_ROW;
    struct BASE_FAMILY_ROW;
    static const INTERNAL_FAMILY_ROW s_internal_family_rows[];
    static const INTERNAL_FAMILY_ROW s_other_internal_family_row;
    static const BASE_FAMILY_ROW s_base_family_rows[];
    static const BASE_FAMILY_ROW s_other_base_family_row;
    static const uint64_t s_internal_family_fields;
    static const uint64_t s_base_family_fields;

    bool has(FLAG_ENUM flag) const { return (m_flags & flag) != 0; }

    uint64_t m_flags;
    DEV_ELEMENT_ENUM m_gxb_merging_element;
    int m_rref_pin_mode;
    DEV_FAMILY_ENUM m_bn_migration_target_family;
};
