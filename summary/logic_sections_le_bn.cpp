// Logic-utilisation sections of the resource usage summary for the families
// that count logic in four-input logic elements (Tessary II, Zephor), in
// Maskel logic cells, or in Brennic BNLEs. Each section appends its rows to
// the summary table; the text rows come from the descriptor tables below.
#include "collector/rpt_collector.h"

#include <cstddef>
#include <string>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_table_builders.h"
#include "host/cut.h"
#include "host/cut_cell_counts.h"
#include "host/cut_logic_statistics.h"
#include "host/cut_placement.h"
#include "host/gen.h"
#include "host/rdb_text.h"
#include "summary/resource_counting.h"

static constexpr DEV_FAMILY_ENUM DEV_FAMILY_MASKEL = 56;
// Tessary II: LAB register capacity.
static constexpr DEV_ELEMENT_ENUM LAB_REGISTER_ELEMENT = 509;
// Brennic: available BNLEs, and the element whose presence adds the BNRAM rows.
static constexpr DEV_ELEMENT_ENUM BNLE_ELEMENT = 547;
static constexpr DEV_ELEMENT_ENUM BNRAM_ELEMENT = 601;
static constexpr int MASKEL_LCELLS_PER_LAB = 10;

static const char *const SUB_ROW = "    -- ";
static const char *const SUB_SUB_ROW = "        -- ";
static const char *const NO_TEXT = "";
static const char *const ROUTING_TEXT = "Routing";
static const char *const CLOCK_TEXT = "Clock";
static const char *const DELAY_TEXT = "Delay";

// A value slot that shows no value (heading rows and empty rows).
static constexpr int NO_VALUE = -1;

namespace
{
enum SECTION_ROW_GATE_ENUM
{
    SECTION_ROW_ALWAYS,
    SECTION_ROW_WITH_BNRAM,
};

// One text row of a section: prefix + label + suffix, and the decimal value of
// a slot of the section's values (or the empty text). A null label is an
// empty row.
struct SECTION_TEXT_ROW
{
    const char *const *prefix;
    const char *const *label;
    int value_slot;
    SECTION_ROW_GATE_ENUM gate;
    const char *const *suffix;
};
} // namespace

static void add_empty_row(RDB_TABLE_OBJECT *table) { table->add_row(make_two_column_row("", "")); }

static void add_text_rows(RDB_TABLE_OBJECT *table, const SECTION_TEXT_ROW *rows,
                          size_t row_count, const std::vector<int64_t> &values, bool with_bnram)
{
    for (size_t index = 0; index < row_count; ++index)
    {
        const SECTION_TEXT_ROW &row = rows[index];
        if (row.gate == SECTION_ROW_WITH_BNRAM && !with_bnram)
            continue;
        if (!row.label)
        {
            add_empty_row(table);
            continue;
        }
        std::string label = std::string(*row.prefix) + *row.label;
        if (row.suffix)
            label += *row.suffix;
        const std::string value =
            row.value_slot == NO_VALUE ? std::string()
                                       : gen_itoa(values.at(static_cast<size_t>(row.value_slot)));
        table->add_row(make_two_column_row(label, value));
    }
}

template <size_t N>
static void add_text_rows(RDB_TABLE_OBJECT *table, const SECTION_TEXT_ROW (&rows)[N],
                          const std::vector<int64_t> &values, bool with_bnram = false)
{
    add_text_rows(table, rows, N, values, with_bnram);
}

// The section usage rows always keep the percentage in the value cell.
static void add_usage_row(RDB_TABLE_OBJECT *table, const std::string &label, int64_t used,
                          int64_t available)
{
    table->add_row(RPT_COLLECTOR::make_usage_row(label, used, available, false, false));
}

static const SECTION_TEXT_ROW EMPTY_ROW = {nullptr, nullptr, NO_VALUE, SECTION_ROW_ALWAYS, nullptr};

// ---- logic elements -------------------------------------------------------------

namespace
{
enum LE_VALUE_ENUM
{
    LE_COMB_ONLY,
    LE_REGISTER_ONLY,
    LE_COMB_WITH_REGISTER,
    LE_4LUTS,
    LE_3LUTS,
    LE_LTE_2LUTS,
    LE_NORMAL_MODE,
    LE_ARITHMETIC_MODE,
    LE_VALUE_COUNT
};
} // namespace

static const SECTION_TEXT_ROW s_logic_element_rows[] = {
    {&SUB_ROW, &RDB_LOGIC_CELLS_NO_REGISTER, LE_COMB_ONLY, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_LOGIC_CELLS_ONLY_REGISTER, LE_REGISTER_ONLY, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_LOGIC_CELLS_COMB_REGISTER, LE_COMB_WITH_REGISTER, SECTION_ROW_ALWAYS, nullptr},
    EMPTY_ROW,
    {&NO_TEXT, &RDB_TOTAL_LCELL_LUT_USAGE, NO_VALUE, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_TOTAL_4LUTS, LE_4LUTS, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_TOTAL_3LUTS, LE_3LUTS, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_TOTAL_LTE_2LUTS, LE_LTE_2LUTS, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_LOGIC_CELLS_ONLY_REGISTER, LE_REGISTER_ONLY, SECTION_ROW_ALWAYS, nullptr},
    EMPTY_ROW,
    {&NO_TEXT, &RDB_LCELLS_BY_MODE, NO_VALUE, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_LCELLS_BY_MODE_NORMAL, LE_NORMAL_MODE, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_LCELLS_BY_MODE_ARITHMETIC, LE_ARITHMETIC_MODE, SECTION_ROW_ALWAYS, nullptr},
    EMPTY_ROW,
};

// ---- Maskel logic cells (values are the CUT_RPT_MSK_COUNT indices) ------------

static const SECTION_TEXT_ROW s_maskel_rows[] = {
    {&SUB_ROW, &RDB_LOGIC_CELLS_NO_REGISTER, 3, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_LOGIC_CELLS_ONLY_REGISTER, 1, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_LOGIC_CELLS_COMB_REGISTER, 2, SECTION_ROW_ALWAYS, nullptr},
    EMPTY_ROW,
    {&NO_TEXT, &RDB_TOTAL_LCELL_LUT_USAGE, NO_VALUE, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_TOTAL_4LUTS, 15, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_TOTAL_3LUTS, 14, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_TOTAL_2LUTS, 13, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_TOTAL_1LUTS, 12, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_TOTAL_0LUTS, 11, SECTION_ROW_ALWAYS, nullptr},
    EMPTY_ROW,
    {&NO_TEXT, &RDB_LCELLS_BY_MODE, NO_VALUE, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_LCELLS_BY_MODE_NORMAL, 5, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_LCELLS_BY_MODE_ARITHMETIC, 4, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_LCELLS_BY_MODE_QFBK, 6, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_LCELLS_BY_MODE_REGCASC, 9, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_LCELLS_BY_MODE_SYNC, 7, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_LCELLS_BY_MODE_ASYNC, 8, SECTION_ROW_ALWAYS, nullptr},
    EMPTY_ROW,
};

// ---- Brennic (values 0 to 17 are the CUT_RPT_BNLE_COUNT indices) --------------

static constexpr int BN_TOTAL_MACROS = CUT_RPT_BNLE_COUNT::COUNT;
static constexpr int BN_VALUE_COUNT = CUT_RPT_BNLE_COUNT::COUNT + 1;

// The combinational heading, alone of the headings, ends in a blank.
static const char *const COMB_BNLES_HEADING_SUFFIX = " ";

static const SECTION_TEXT_ROW s_brennic_rows[] = {
    {&NO_TEXT, &RDB_TOTAL_BNLE_MACROS, BN_TOTAL_MACROS, SECTION_ROW_ALWAYS, nullptr},
    {&NO_TEXT, &RDB_COMB_BNLES, NO_VALUE, SECTION_ROW_ALWAYS, &COMB_BNLES_HEADING_SUFFIX},
    {&SUB_ROW, &RDB_BNLES, 0, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_BNLE_MACROS, 6, SECTION_ROW_ALWAYS, nullptr},
    {&NO_TEXT, &RDB_FF_BNLES, NO_VALUE, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_BNLES, 1, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_BNLE_MACROS, 7, SECTION_ROW_ALWAYS, nullptr},
    {&NO_TEXT, &RDB_DSP_BNLES, NO_VALUE, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_BNLES, 2, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_BNLE_MACROS, 8, SECTION_ROW_ALWAYS, nullptr},
    {&NO_TEXT, &RDB_BNRAM_BNLES, NO_VALUE, SECTION_ROW_WITH_BNRAM, nullptr},
    {&SUB_ROW, &RDB_BNLES, 16, SECTION_ROW_WITH_BNRAM, nullptr},
    {&SUB_ROW, &RDB_BNLE_MACROS, 17, SECTION_ROW_WITH_BNRAM, nullptr},
    {&NO_TEXT, &RDB_BUFFER_BNLES, NO_VALUE, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_BNLES, 3, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_SUB_ROW, &ROUTING_TEXT, 10, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_SUB_ROW, &CLOCK_TEXT, 11, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_SUB_ROW, &DELAY_TEXT, 12, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_ROW, &RDB_BNLE_MACROS, 9, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_SUB_ROW, &ROUTING_TEXT, 13, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_SUB_ROW, &CLOCK_TEXT, 14, SECTION_ROW_ALWAYS, nullptr},
    {&SUB_SUB_ROW, &DELAY_TEXT, 15, SECTION_ROW_ALWAYS, nullptr},
    {&NO_TEXT, &RDB_RESERVED_BNLES, 5, SECTION_ROW_ALWAYS, nullptr},
    EMPTY_ROW,
};

void RPT_COLLECTOR::add_logic_element_rows(RDB_TABLE_OBJECT *table, int64_t registers,
                                           bool fitted) const
{
    CUT_RPT_ATOM_LOCATIONS locations(m_atom_netlist);
    if (fitted)
        locations.get_locations_from_placed_netlist();
    else if (locations.did_clustering_store_block_locations())
        locations.get_locations_from_clustered_netlist();
    else
        locations.generate_fake_locations_for_estimation(true);
    CUT_RPT_ALE_COUNT le_count;
    le_count.update_ale_counts_from_placement(m_atom_netlist, &locations, m_base_device_family,
                                              m_facade, nullptr, false);
    const CUT_RPT_ATOM_STATS atom_stats(m_atom_netlist, m_base_device_family);

    const bool is_tessaryii = m_device_info->is_family_tessaryii();
    const bool is_zephor = m_device_info->is_family_zephor();
    RPT_ASSERT(is_tessaryii || is_zephor);
    if (!m_dev_device)
        return;
    const DEV_BASIC_INFO *basic_info = m_dev_device->get_basic_info();
    RPT_ASSERT(basic_info != NULL);
    // The product of two device numbers, and the sums below, in 64 bits.
    const int64_t les_available =
        static_cast<int64_t>(CUT_RPT_UTILITY::get_dev_elements_available(DEV_ELEMENT_LAB)) *
        basic_info->get_int_data(DEV_BASIC_INFO_INT_ALES_PER_LAB);

    add_usage_row(table, RDB_TOTAL_LCELLS, le_count.get_ale_count(), les_available);
    std::vector<int64_t> values(LE_VALUE_COUNT);
    values[LE_COMB_ONLY] = le_count.get_comb_only_half_ale_count();
    values[LE_REGISTER_ONLY] = le_count.get_reg_only_half_ale_count();
    values[LE_COMB_WITH_REGISTER] = le_count.get_comb_with_reg_half_ale_count();
    values[LE_4LUTS] = atom_stats.get_nlut_count(4);
    values[LE_3LUTS] = atom_stats.get_nlut_count(3);
    values[LE_LTE_2LUTS] = static_cast<int64_t>(atom_stats.get_nlut_count(2)) +
                           atom_stats.get_nlut_count(1) + atom_stats.get_nlut_count(0);
    values[LE_NORMAL_MODE] = atom_stats.get_normal_mode_lut_count();
    values[LE_ARITHMETIC_MODE] = atom_stats.get_arithmetic_mode_lut_count();
    add_text_rows(table, s_logic_element_rows, values);

    std::vector<std::string> footnotes;
    const std::string register_label = std::string(RDB_TOTAL_REGISTERS) + "*" + " " + " ";
    footnotes.push_back(std::string("*") + RDB_LU_FF_FOOTNOTE);
    int64_t lab_capacity = 0;
    const int64_t io_capacity = get_io_registers_available(m_dev_device, m_internal_device_family);
    if (is_tessaryii)
    {
        lab_capacity = CUT_RPT_UTILITY::get_dev_elements_available(LAB_REGISTER_ELEMENT);
    }
    else
    {
        RPT_ASSERT(is_zephor);
        lab_capacity = les_available;
        rpt_debug_message("register_count = %lld; le_count.dff_count = %d; get_ddio_regs = %d",
                          static_cast<long long>(registers), atom_stats.get_dff_count(),
                          CUT_RPT_UTILITY::get_ddio_registers_used(m_atom_netlist));
    }
    add_usage_row(table, register_label, registers, lab_capacity + io_capacity);

    const int lab_registers = atom_stats.get_lab_dff_count();
    add_usage_row(table, std::string(SUB_ROW) + RDB_TOTAL_LAB_REGISTERS, lab_registers,
                  lab_capacity);
    rpt_debug_message("LAB DFFs: %d", lab_registers);

    int64_t io_registers = 0;
    if (is_tessaryii)
    {
        // Derived from the summary's count, so inconsistent design counts could
        // make it negative; a register count is never below 0.
        io_registers =
            registers > lab_registers ? registers - lab_registers : 0;
    }
    else
    {
        RPT_ASSERT(is_zephor);
        io_registers = atom_stats.get_io_dff_count();
    }
    add_usage_row(table, std::string(SUB_ROW) + RDB_TOTAL_IO_REGISTERS, io_registers,
                  io_capacity);
    rpt_debug_message("I/O DFFs: %lld", static_cast<long long>(io_registers));
    add_empty_row(table);

    std::string footer;
    for (const std::string &footnote : footnotes)
        footer += footnote + "\n";
    table->set_footer(footer);
}

void RPT_COLLECTOR::add_maskel_logic_cell_rows(RDB_TABLE_OBJECT *table, int64_t registers,
                                               bool fitted, const CDB_ATOM_NETLIST *netlist) const
{
    // The condition is spelled as the reported text.
    RPT_ASSERT(netlist!=NULL);
    if (!fitted || !m_dev_device)
    {
        table->add_row(make_two_column_row(RDB_TOTAL_LCELLS, RDB_NOT_AVAIL));
        add_empty_row(table);
        return;
    }
    const CUT_RPT_MSK_COUNT counts = CUT_RPT_UTILITY::calculate_msk_count(netlist);
    RPT_ASSERT(m_base_device_family == DEV_FAMILY_MASKEL);

    const int64_t lcells_available =
        static_cast<int64_t>(CUT_RPT_UTILITY::get_dev_elements_available(DEV_ELEMENT_LAB)) *
        MASKEL_LCELLS_PER_LAB;
    add_usage_row(table, RDB_TOTAL_LCELLS, counts[0], lcells_available);
    std::vector<int64_t> values(CUT_RPT_MSK_COUNT::COUNT);
    for (int index = 0; index < CUT_RPT_MSK_COUNT::COUNT; ++index)
        values[static_cast<size_t>(index)] = counts[index];
    add_text_rows(table, s_maskel_rows, values);
    add_usage_row(table, RDB_TOTAL_REGISTERS, registers,
                  static_cast<int64_t>(
                      get_io_registers_available(m_dev_device, m_internal_device_family)) +
                      CUT_RPT_UTILITY::get_dev_elements_available(DEV_ELEMENT_LE));
}

void RPT_COLLECTOR::add_brennic_logic_rows(RDB_TABLE_OBJECT *table,
                                           const CDB_ATOM_NETLIST *netlist) const
{
    RPT_ASSERT(netlist!=NULL); // spelled as the reported text
    RPT_ASSERT(m_device_info->is_family_brennic());
    if (!m_dev_device)
        return;
    const DEV_BASIC_INFO *basic_info = m_dev_device->get_basic_info();
    RPT_ASSERT(basic_info != NULL);
    const bool with_bnram = basic_info->get_element_by_enum(BNRAM_ELEMENT) != nullptr;
    const CUT_RPT_BNLE_COUNT counts = CUT_RPT_UTILITY::calculate_bnle_count(netlist);

    add_usage_row(table, RDB_TOTAL_BNLES, static_cast<int64_t>(counts[4]) + counts[5],
                  CUT_RPT_UTILITY::get_dev_elements_available(BNLE_ELEMENT));
    std::vector<int64_t> values(BN_VALUE_COUNT);
    for (int index = 0; index < CUT_RPT_BNLE_COUNT::COUNT; ++index)
        values[static_cast<size_t>(index)] = counts[index];
    // RAM macros count towards the total even when the BNRAM rows are left out.
    values[BN_TOTAL_MACROS] =
        static_cast<int64_t>(counts[6]) + counts[7] + counts[8] + counts[9] + counts[17];
    add_text_rows(table, s_brennic_rows, values, with_bnram);
}
