// The Fitter resource usage summary (panels 9 and 10): one walk over the atom
// netlist gathers the counts, then the row groups below add their rows in
// report order, each behind its own gate. The family's logic section and the
// LAB, HPS, interconnect and power-tile rows come from their own files.
#include "collector/rpt_collector.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "collector/rpt_assert.h"
#include "collector/rpt_clock_regions.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_table_builders.h"
#include "collector/rpt_usage.h"
#include "host/cfg.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/cut_rpt_utility_counts.h"
#include "host/gen.h"
#include "host/rdb_text.h"
#include "host/rutil.h"
#include "host/services.h"
#include "summary/lab_usage_rows.h"
#include "summary/resource_counting.h"

namespace
{
// Stands for "none" in two places: a location index of an atom that has no place, and a clock pad
// key that could not be found.
constexpr uint32_t ALL_ONES = 0xFFFFFFFFu;
const char *const SUB_ROW_PREFIX = "    -- ";

// Counts the netlist walk gathers for the rows.
struct RPT_SUMMARY_COUNTS
{
    // Sums of per-atom counts, in 64 bits.
    int64_t registers = 0;
    // Logic cells with bit 41 set. They hold no registers for get_atom_register_count, and the
    // generic logic section subtracts them from the logic elements used.
    int virtual_pins = 0;
    int carry_chain_cells = 0;
    int user_inserted = 0;
    // Set as soon as one atom has bit 2 legal, whether or not the bit is set. It gates the
    // multiplier row, which can therefore show 0 cells.
    bool multiplier_flag = false;
    int multiplier_cells = 0;
    // First the sum over the pins of the walk. In the new style add_logic_section may replace it
    // with the number returned by the ALM rows, so its final value is known after that group has
    // run.
    int64_t io_registers = 0;
    int clock_pins = 0;
    int dedicated_input_pins = 0;
    int global_signals = 0;
    int32_t global_clocks = 0; // output terms with a global fan-out of type 4
    int32_t lclk_regions = 0;
    int32_t fclk_regions = 0;
    int32_t type7_clocks = 0; // gathered with the others, not shown
    int32_t pclk_regions = 0;
    // Router-created wires are included here and in total_fanout, so the average is taken over the
    // same atoms as its sum.
    int64_t atom_count = 0;
    int64_t total_fanout = 0;
    // The largest fan-out of one atom, summed over its output terms, while
    // highest_nonglobal_fanout looks at one term at a time. An atom whose two terms reach 3 and 5
    // plain destinations gives 8 here and 5 there.
    int max_fanout = 0;
    int highest_nonglobal_fanout = 0;
    // m1, m2 and m3 are the used blocks of elements 259, 260 and 261. They are filled in
    // finish_counts, after the walk, because the RAM estimator may have to supply them.
    int m1 = 0;
    int m2 = 0;
    int m3 = 0;
    double average_fanout = 0.0;
    // Keys of the differential clock pads counted so far. Both pads of a pair map to one key, so
    // the second pin of the pair finds its key taken.
    std::set<uint32_t> clock_pad_keys;
};

// Builds one summary table: the walk, then the row groups in report order.
class RPT_RESOURCE_SUMMARY_BUILDER
{
  public:
    // Keeps references and plain pointers into the collector and to the table, so both must
    // outlive the builder. The facade and the device information are dereferenced here and must
    // exist.
    RPT_RESOURCE_SUMMARY_BUILDER(RPT_COLLECTOR &collector, RDB_TABLE_OBJECT *table,
                                 const DEV_BASIC_INFO *basic_info, bool new_style)
        : m_collector(collector), m_table(table), m_device(collector.m_dev_device),
          m_basic_info(basic_info), m_netlist(collector.m_atom_netlist),
          m_info(*collector.m_device_info), m_new_style(new_style),
          m_base(collector.m_base_device_family),
          m_internal(collector.m_facade->get_internal_family_view()->get_internal_family_enum())
    {
        CDB_CHIP_DB_ENTRY *chip = collector.m_cdb_chip;
        // internal_trait reads m_internal, which the initializer list has set by now.
        m_trait_30 = internal_trait(30);
        // A reused fit result counts as fitted even when the routed netlist is empty. m_fitted and
        // m_routing_unavailable can therefore both be true and must not be treated as opposites.
        m_fitted =
            chip && (!chip->is_re_netlist_empty() || collector.m_facade->is_fit_result_reused());
        m_routing_unavailable =
            collector.m_re_netlist_empty || !chip || chip->is_re_netlist_empty();
    }

    // Has to run before add_rows: the HPS, multiplier and DSP rows read m_panel_counter.
    void count_used_resources() { m_panel_counter.count_used_resources(m_netlist); }
    void scan_netlist();
    void finish_counts();
    void add_rows();

  private:
    // Each entry takes no arguments and decides for itself whether it has anything to add, so the
    // table needs no conditions of its own.
    typedef void (RPT_RESOURCE_SUMMARY_BUILDER::*ROW_GROUP)();
    static const ROW_GROUP s_row_groups[];

    // ---- the walk ----
    void check_ram_estimator(const CDB_ATOM_NODE *atom);
    void count_fanout(const CDB_ATOM_NODE *atom, const RPT_OTERM_FANOUT *records);
    void count_pad_pins(const CDB_ATOM_NODE *atom);
    bool is_new_clock_pad_key(const CDB_ATOM_NODE *atom);

    // ---- row groups, in report order ----
    void add_first_element_row() { add_element_row(250); }
    void add_logic_section();
    void add_generic_logic_rows();
    void add_lab_row();
    void add_carry_chain_row();
    void add_user_inserted_row();
    void add_multiplier_row();
    void add_virtual_pin_row();
    void add_pin_rows();
    void add_io_register_row();
    void add_blank_row() { add(make_blank_row()); }
    void add_hps_rows() { m_collector.add_hps_usage_rows(m_table, m_panel_counter); }
    void add_global_signal_row();
    void add_memory_block_rows();
    void add_ufm_row();
    void add_lutram_row();
    void add_memory_bit_rows();
    void add_dsp_rows();
    void add_periphery_element_rows();
    void add_clock_network_rows();
    void add_lvds_rows();
    void add_serdes_rows();
    void add_device_element_rows();
    void add_transceiver_rows();
    void add_transceiver_pll_rows();
    void add_late_element_rows();
    void add_interconnect_rows() { m_collector.add_interconnect_usage_rows(m_table); }
    void add_power_tile_rows();
    void add_fanout_rows();

    // ---- row helpers ----
    void add(RDB_ROW *row)
    {
        // A null row is skipped, so callers can hand over the result of a row builder without
        // checking it.
        if (row)
            m_table->add_row(row);
    }
    RPT_USAGE_RECORD new_record() const
    {
        // The percentage column has to follow the style of the table, whose header has a third
        // column in the new style alone.
        RPT_USAGE_RECORD record;
        record.m_percentage_column = m_new_style;
        return record;
    }
    void add_usage_row(const std::string &label, int64_t used, int64_t available)
    {
        add(RPT_COLLECTOR::make_usage_row(label, used, available, m_new_style, false));
    }
    void add_record_row(const RPT_USAGE_RECORD &record)
    {
        add(RPT_COLLECTOR::make_usage_row(record));
    }
    void add_element_row(DEV_ELEMENT_ENUM element);
    void add_element_row(DEV_ELEMENT_ENUM element, int32_t used);
    void add_transceiver_element_row(DEV_ELEMENT_ENUM element);
    void add_counter_row(const std::string &label, DEV_ELEMENT_ENUM element);
    void add_text_row(const std::string &label, int64_t value)
    {
        add(make_two_column_row(label, gen_itoa(value, 10)));
    }
    bool device_has(DEV_ELEMENT_ENUM element) const;
    // Tests the family of the facade's internal view. m_base and the collector's
    // m_internal_device_family are separate values, and the gates below choose between them
    // deliberately by name.
    bool internal_trait(int trait) const
    {
        return DEV_FAMILY_MANAGER().test_trait_of(m_internal, trait);
    }
    bool is_base(std::initializer_list<DEV_FAMILY_ENUM> families) const
    {
        for (DEV_FAMILY_ENUM family : families)
            if (m_base == family)
                return true;
        return false;
    }
    // Base 56 or 37, or family trait 30: the older memory-bit labels and the
    // classic I/O register row.
    bool uses_total_memory_labels() const { return is_base({56, 37}) || m_trait_30; }
    static int available(DEV_ELEMENT_ENUM element)
    {
        return CUT_RPT_UTILITY::get_dev_elements_available(element);
    }
    static std::string name_of(DEV_ELEMENT_ENUM element)
    {
        return get_device_element_name(element) + "s";
    }

    RPT_COLLECTOR &m_collector;
    // Not owned here: the caller holds the table until all rows are in.
    RDB_TABLE_OBJECT *m_table;
    const DEV_DEVICE *m_device;
    const DEV_BASIC_INFO *m_basic_info;
    const CDB_ATOM_NETLIST *m_netlist;
    const RPT_DEVICE_INFO &m_info;
    const bool m_new_style;
    const DEV_FAMILY_ENUM m_base;
    const DEV_FAMILY_ENUM m_internal; // of the facade's internal-family view
    bool m_trait_30 = false;
    bool m_fitted = false;
    bool m_routing_unavailable = false;
    // Tells that m_collector.m_ram_estimator may be used. It stays false when the walk meets no
    // unplaced RAM of a supported family or when the setup reports failure.
    bool m_ram_estimator_ready = false;
    int64_t m_start_time = 0;
    // The builder's own counter, filled by count_used_resources. The LVDS rows read the
    // collector's m_atom_counter instead.
    CUT_ATOM_COUNTER m_panel_counter;
    RPT_SUMMARY_COUNTS m_counts;
};

// The order here is the order of the rows in the report. One dependency goes beyond layout:
// add_logic_section must stay ahead of add_io_register_row, since it can replace the I/O register
// count. The generic logic rows and the transceiver PLL rows are missing because other groups call
// them.
const RPT_RESOURCE_SUMMARY_BUILDER::ROW_GROUP RPT_RESOURCE_SUMMARY_BUILDER::s_row_groups[] = {
    &RPT_RESOURCE_SUMMARY_BUILDER::add_first_element_row,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_logic_section,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_lab_row,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_carry_chain_row,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_user_inserted_row,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_multiplier_row,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_virtual_pin_row,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_pin_rows,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_io_register_row,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_blank_row,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_hps_rows,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_global_signal_row,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_memory_block_rows,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_ufm_row,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_lutram_row,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_memory_bit_rows,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_dsp_rows,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_periphery_element_rows,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_clock_network_rows,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_lvds_rows,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_serdes_rows,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_device_element_rows,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_transceiver_rows,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_late_element_rows,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_interconnect_rows,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_power_tile_rows,
    &RPT_RESOURCE_SUMMARY_BUILDER::add_fanout_rows,
};

// ---- the walk -------------------------------------------------------------------

void RPT_RESOURCE_SUMMARY_BUILDER::scan_netlist()
{
    m_start_time = host_time_seconds();
    // The fan-out facts are prepared ahead of the walk and addressed by an atom's position, which
    // spares a walk over the destinations of most terms without wires.
    const RPT_FANOUT_FACTS *facts = m_collector.get_fanout_facts();
    RPT_ASSERT(facts != NULL);
    const CDB_ATOM_NETLIST::NODE_ITERATOR begin = m_netlist->begin_node_list();
    for (auto it = begin; it != m_netlist->end_node_list(); ++it)
    {
        const CDB_ATOM_NODE *atom = *it;
        RPT_ASSERT(atom != NULL);
        // The position in the node list is the key into the facts, so it must advance for each
        // atom, including those that are skipped for some counts.
        const size_t index = static_cast<size_t>(it - begin);
        if (!m_ram_estimator_ready)
            check_ram_estimator(atom);
        // A router-created wire is part of the path of another atom's signal.
        // count_nonglobal_fanout walks through it from the source, so counting its own terms again
        // would repeat the same destinations.
        const bool router_wire = CUT_LCELL_UTIL::atom_is_router_created_wire(atom);
        if (!router_wire)
            count_fanout(atom, facts->oterms_of(index));
        ++m_counts.atom_count;
        m_counts.total_fanout += facts->fanout_nodes(index);
        if (atom->is_pin())
            m_counts.io_registers += CUT_ATOM_IO::get_number_of_io_registers(atom);
        // An atom without a global fan-out adds no clock-region use.
        if (!router_wire && facts->drives_global(index) &&
            !CUT_CLKBUF_UTIL::is_pll_clock_feedback_clkbuf(atom))
            RPT_COLLECTOR::analyze_global_clock_regions(
                m_device, atom, m_counts.global_clocks, m_counts.lclk_regions,
                m_counts.fclk_regions, m_counts.type7_clocks, m_counts.pclk_regions,
                m_routing_unavailable);
        if (atom->is_user_inserted())
            ++m_counts.user_inserted;
        // Whether the bit exists for this atom is asked before its value is read; bit 41 below is
        // handled the same way.
        if (atom->bit_is_legal(2))
        {
            m_counts.multiplier_flag = true;
            if (atom->test_bit(2))
                ++m_counts.multiplier_cells;
        }
        m_counts.registers += get_atom_register_count(atom);
        count_pad_pins(atom);
        // Carry chains and virtual pins are looked for on logic cells and flip-flops alone. An
        // atom counts once as a carry-chain cell however many of its carry ports are connected.
        if (atom->is_lcell() || atom->is_lcell_comb() || atom->is_lcell_ff() || atom->is_ff())
        {
            if (atom_has_connected_carry_port(atom))
                ++m_counts.carry_chain_cells;
            if (atom->bit_is_legal(41) && atom->test_bit(41))
                ++m_counts.virtual_pins;
        }
    }
}

// An unplaced RAM makes the shared RAM estimator exist; once it reports
// itself ready no further atom is looked at here.
void RPT_RESOURCE_SUMMARY_BUILDER::check_ram_estimator(const CDB_ATOM_NODE *atom)
{
    if (!atom->is_ram() ||
        !RUTIL_RAM_ESTIMATOR::works_on_this_family(m_collector.m_internal_device_family) ||
        CUT_RPT_UTILITY::get_atom_location_name(atom, false, false) != RDB_UNASSIGNED)
        return;
    // When the setup reports failure the flag stays false, and the next unplaced RAM tries again.
    m_ram_estimator_ready = m_collector.set_up_ram_estimator();
    rpt_debug_message("collect_resource_usage_summary checkpoint #1 = %d",
                      static_cast<int>(host_time_seconds() - m_start_time));
}

// The records give the counts of terms without wires among their fan-out;
// the others are walked.
void RPT_RESOURCE_SUMMARY_BUILDER::count_fanout(const CDB_ATOM_NODE *atom,
                                                const RPT_OTERM_FANOUT *records)
{
    // Sums the destinations of all output terms of this atom; the sum is compared with the maximum
    // once, after the loop.
    int atom_fanout = 0;
    const RPT_OTERM_FANOUT *record = records;
    // The record pointer moves with the term iterator, also past a null term, because the loop
    // header advances both on continue. Record n thus stays paired with term n.
    for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it, ++record)
    {
        const CDB_ATOM_OTERM *oterm = *it;
        if (!oterm)
            continue;
        int reached = 0;
        int nonglobal = 0;
        // A stored count would stop at the wire, so a term with wires among its destinations is
        // walked through them. Both ways fill the same two numbers: all destinations reached, and
        // those that are not global.
        if (record->has(RPT_OTERM_FANOUT::WIRED))
            nonglobal = count_nonglobal_fanout(oterm, reached);
        else
        {
            reached = static_cast<int>(record->reached);
            nonglobal = static_cast<int>(record->nonglobal);
        }
        atom_fanout += reached;
        if (nonglobal > m_counts.highest_nonglobal_fanout && nonglobal > 0)
            m_counts.highest_nonglobal_fanout = nonglobal;
        // Adds one per output term, not one per destination: a term that feeds three global inputs
        // is one global signal.
        if (record->has(RPT_OTERM_FANOUT::GLOBAL) &&
            !CUT_LCELL_UTIL::atom_is_router_created_wire(oterm->get_my_node()))
            ++m_counts.global_signals;
    }
    if (atom_fanout > m_counts.max_fanout)
        m_counts.max_fanout = atom_fanout;
}

// Sorts a placed pin into at most one of two counts. Property 9 is tested first, so a pad with
// both 9 and 62 is a clock pin, in line with count_available_pads_of_kind, which leaves clock pads
// out of kind 62.
void RPT_RESOURCE_SUMMARY_BUILDER::count_pad_pins(const CDB_ATOM_NODE *atom)
{
    if (atom_pad_has_property(atom, m_device, 9))
    {
        // Families 34 to 38, both ends included, count each clock pin, even when two pins share a
        // pad pair.
        const bool counts_each_pin = m_collector.m_internal_device_family >= 34 &&
                                     m_collector.m_internal_device_family <= 38;
        // A pad with neither property 65 nor 70 counts at once. With either of them, the pin
        // counts only if its pair has not been seen yet.
        if (counts_each_pin || (!atom_pad_has_property(atom, m_device, 65) &&
                                !atom_pad_has_property(atom, m_device, 70)))
            ++m_counts.clock_pins;
        else if (is_new_clock_pad_key(atom))
            ++m_counts.clock_pins;
    }
    else if (atom_pad_has_property(atom, m_device, 62))
    {
        ++m_counts.dedicated_input_pins;
    }
}

// A clock pin of a differential pad pair counts once per pair: the pad that
// leads the pair is keyed by its own id, the other by its partner's id.
bool RPT_RESOURCE_SUMMARY_BUILDER::is_new_clock_pad_key(const CDB_ATOM_NODE *atom)
{
    const uint32_t location = atom->get_location_index();
    // An atom without a location has no pad to take a key from and is not counted.
    if (location == ALL_ONES)
        return false;
    const DEV_PAD_INFO *pad_info = m_device->get_pad_info();
    uint32_t key = ALL_ONES;
    // Property 68 or 72 marks the pad that leads its pair. Say pad 12 leads and pad 13 names 12 in
    // its integer 6: both give key 12, so whichever pin the walk meets first is counted and the
    // other is not.
    if (atom_pad_has_property(atom, m_device, 68) || atom_pad_has_property(atom, m_device, 72))
    {
        key = pad_info->get_pad_id_by_global_id(location);
    }
    else
    {
        // The other pad is keyed through its integer 6. Without a pad or a valid integer there is
        // no key, and the pin is left out.
        const DEV_PAD *pad = pad_info->get_pad_by_global_id(location);
        if (!pad || !pad->is_valid_int_enum(6))
            return false;
        key = static_cast<uint32_t>(pad->get_int_data(6));
    }
    // The insert both tests and records the key: its second member is false for a key already
    // present. A partner id of -1 becomes ALL_ONES in the cast and is refused before it can enter
    // the set.
    return key != ALL_ONES && m_counts.clock_pad_keys.insert(key).second;
}

// Completes what the walk could not settle, the memory block counts and the average fan-out. It
// needs the totals and the estimator state left by scan_netlist.
void RPT_RESOURCE_SUMMARY_BUILDER::finish_counts()
{
    const DEV_FAMILY_ENUM user_device = m_collector.m_internal_device_family;
    DEV_FAMILY_MANAGER fam_info;
    RPT_ASSERT(fam_info.has_new_ddb_support(user_device));
    const CDB_ATOM_NETLIST *atom_netlist = m_netlist;
    RPT_ASSERT(atom_netlist != NULL);

    CUT_RPT_UTILITY::get_memory_block_counts(atom_netlist, m_device, &m_counts.m1, &m_counts.m2,
                                             &m_counts.m3);
    // The netlist has the first say. Other sources are asked only when it shows no block of any of
    // the three kinds, since a single nonzero count means that the blocks are known.
    if (m_counts.m1 == 0 && m_counts.m2 == 0 && m_counts.m3 == 0)
    {
        bool found = false;
        if (const IDB_DATABASE *idb = IDB_DATABASE::get_instance())
        {
            // All three are read, whichever of them succeed.
            found = idb->get_global_data(IDB_FIELD{0, 12}, m_counts.m1);
            found = idb->get_global_data(IDB_FIELD{0, 13}, m_counts.m2) || found;
            found = idb->get_global_data(IDB_FIELD{0, 14}, m_counts.m3) || found;
        }
        // The estimator is the last resort. One successful database read is enough to pass it
        // over, even if the value read was 0. The ready flag also guards the estimator pointer.
        if (!found && m_ram_estimator_ready)
            m_collector.m_ram_estimator->get_memory_block_counts(m_counts.m1, m_counts.m2,
                                                                 m_counts.m3);
    }
    // The average divides by all atoms, not just those with a fan-out: 10 destinations over 4
    // atoms give 2.50. Without atoms, or without a fan-out on an atom other than a router-created
    // wire, it stays 0.
    if (m_counts.atom_count >= 1 && m_counts.max_fanout > 0)
        m_counts.average_fanout =
            static_cast<double>(m_counts.total_fanout) / static_cast<double>(m_counts.atom_count);
}

// ---- rows -----------------------------------------------------------------------

void RPT_RESOURCE_SUMMARY_BUILDER::add_rows()
{
    for (ROW_GROUP group : s_row_groups)
        (this->*group)();
}

bool RPT_RESOURCE_SUMMARY_BUILDER::device_has(DEV_ELEMENT_ENUM element) const
{
    // An element counts as present when it is described with a valid total, and that total may be
    // 0. Callers that need at least one use available() or compare the total themselves.
    const DEV_ELEMENT_DESC *desc = m_basic_info->get_element_by_enum(element);
    return desc && desc->is_valid_int_enum(DEV_ELEMENT_DESC_INT_TOTAL_COUNT);
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_element_row(DEV_ELEMENT_ENUM element)
{
    // The used count comes from the atom counter through the collector; the overload below is for
    // counts gathered by the walk or fixed by the caller.
    RPT_USAGE_RECORD record = new_record();
    m_collector.fill_element_usage_from_atom_counter(record, element);
    add_record_row(record);
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_element_row(DEV_ELEMENT_ENUM element, int32_t used)
{
    RPT_USAGE_RECORD record = new_record();
    m_collector.fill_element_usage(record, used, element);
    add_record_row(record);
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_transceiver_element_row(DEV_ELEMENT_ENUM element)
{
    RPT_USAGE_RECORD record = new_record();
    m_collector.fill_hssi_element_usage(record, element, true);
    add_record_row(record);
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_counter_row(const std::string &label,
                                                   DEV_ELEMENT_ENUM element)
{
    RPT_USAGE_RECORD record = new_record();
    m_collector.fill_usage_from_atom_counter(record, label, element);
    add_record_row(record);
}

// Picks one layout for the logic rows; the first family that matches wins, and the generic rows
// serve the rest.
void RPT_RESOURCE_SUMMARY_BUILDER::add_logic_section()
{
    if (m_info.is_family_pelder() || m_info.is_family_kolvar() || m_info.is_family_cv())
    {
        // The new style takes its I/O register count from the ALM rows and drops the sum of the
        // walk. The old style passes the register total in and leaves that sum alone.
        if (m_new_style)
            m_counts.io_registers = m_collector.add_alm_logic_utilization_rows(m_table, m_fitted);
        else
            m_collector.add_alut_logic_utilization_rows(m_table, m_counts.registers, m_fitted);
    }
    else if (m_info.is_family_brennic())
        m_collector.add_brennic_logic_rows(m_table, m_netlist);
    else if (m_info.is_family_tessaryii() || m_info.is_family_zephor())
        m_collector.add_logic_element_rows(m_table, m_counts.registers, m_fitted);
    else if (m_info.is_family_maskel())
        m_collector.add_maskel_logic_cell_rows(m_table, m_counts.registers, m_fitted, m_netlist);
    else
        add_generic_logic_rows();
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_generic_logic_rows()
{
    // Base family 37 gets a register row measured against element 250 and no logic element row.
    if (m_base == 37)
    {
        add_usage_row(RDB_REGISTERS, m_counts.registers, available(250));
        // This family counts its logic as registers only. The condition is
        // the reported text, spelled as it stands.
        // clang-format off
        RPT_ASSERT(CUT_RPT_UTILITY::get_dev_elements_available( DEV_ELEMENT_LE ) == 0);
        // clang-format on
        return;
    }
    // Virtual pins occupy cells in the netlist but are not reported as logic: 120 cells used with
    // 5 virtual pins give 115. The cast makes the subtraction run in 64 bits.
    add_usage_row(RDB_TOTAL_LOGIC_ELEMENTS,
                  static_cast<int64_t>(CUT_RPT_UTILITY::get_logic_elements_used(m_netlist)) -
                      m_counts.virtual_pins,
                  CUT_RPT_UTILITY::get_logic_elements_available());
    // Registers can sit in I/O cells, in element 250 or in logic elements, so the capacity is the
    // sum of the three. The first operand is 64 bits wide, which keeps the whole sum in 64 bits.
    add_usage_row(RDB_REGISTERS, m_counts.registers,
                  get_io_registers_available(m_device, m_collector.m_internal_device_family) +
                      available(250) + available(DEV_ELEMENT_LE));
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_lab_row()
{
    const DEV_ELEMENT_DESC *lab = m_basic_info->get_element_by_enum(DEV_ELEMENT_LAB);
    // The total must be valid before it is read, and a device without LABs gets no row at all.
    if (!lab || !lab->is_valid_int_enum(DEV_ELEMENT_DESC_INT_TOTAL_COUNT) ||
        lab->get_int_data(DEV_ELEMENT_DESC_INT_TOTAL_COUNT) <= 0)
        return;
    if (m_base != 56 && !m_info.is_family_zephor() && !m_info.is_family_tessaryii())
        return;
    // Before a fit the LABs in use are unknown, so the row keeps its place and shows the
    // not-available text in place of numbers.
    if (!m_fitted)
    {
        add(make_two_column_row(std::string(RDB_TOTAL) + " " + name_of(DEV_ELEMENT_LAB),
                                RDB_NOT_AVAIL));
        return;
    }
    std::string label;
    int64_t used_labs = 0;
    // Supplies both the label and the used count through its reference arguments; the null first
    // argument means that no table is handed over.
    m_collector.build_total_lab_line(nullptr, label, used_labs);
    RPT_USAGE_RECORD record = new_record();
    m_collector.fill_usage(record, label, used_labs, DEV_ELEMENT_LAB, true);
    add_record_row(record);
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_carry_chain_row()
{
    if (m_base == 56)
        add_text_row("Logic elements in carry chains", m_counts.carry_chain_cells);
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_user_inserted_row()
{
    // The row appears only when such atoms exist. A device with at least one element 547 gets the
    // macro wording, any other the logic cell wording.
    if (m_counts.user_inserted > 0)
        add_text_row(available(547) < 1 ? RDB_USER_INSERTED_LCELLS
                                        : RDB_USER_INSERTED_BNCELL_MACROS,
                     m_counts.user_inserted);
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_multiplier_row()
{
    // The second number is the logic elements the design uses, not those of the device: 8
    // multiplier cells in a design of 40 logic elements read as 8 of 40.
    if (m_counts.multiplier_flag)
        add_usage_row(get_device_element_name(DEV_ELEMENT_LE) + "s in multiplier mode",
                      m_counts.multiplier_cells, m_panel_counter.get_count_of(DEV_ELEMENT_LE));
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_virtual_pin_row()
{
    if (internal_trait(50))
        add(make_count_row(RDB_VIRTUAL_PINS, m_counts.virtual_pins, 10));
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_pin_rows()
{
    add_usage_row(RDB_USER_IO_PINS, CUT_RPT_UTILITY::get_user_pins_used(m_netlist),
                  CUT_RPT_UTILITY::get_user_pins_available());
    // Passing false leaves the second pad of a differential pair out of the capacity, as
    // is_new_clock_pad_key leaves the second pin of a pair out of the used count.
    add_usage_row(std::string(SUB_ROW_PREFIX) + RDB_CLOCK_PINS, m_counts.clock_pins,
                  static_cast<int32_t>(count_available_pads_of_kind(m_device, 9, false)));
    const unsigned dedicated_available = count_available_pads_of_kind(m_device, 62, false);
    // A device without such pads gets no row, rather than one with 0 available.
    if (dedicated_available != 0)
        add_usage_row(std::string(SUB_ROW_PREFIX) + RDB_DEDICATED_INPUT_PINS,
                      m_counts.dedicated_input_pins, static_cast<int32_t>(dedicated_available));
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_io_register_row()
{
    if (m_new_style)
        rpt_debug_message("I/O DFFs: %lld", static_cast<long long>(m_counts.io_registers));
    if (m_counts.io_registers == 0)
        return;
    // The old style shows this row for the families that also use the total memory labels; the new
    // style shows it for any family. A count of 0 has already dropped it in both.
    if (is_base({56, 37}) || m_trait_30 || m_new_style)
        add(make_count_row(m_new_style ? RDB_TOTAL_IO_REGISTERS : RDB_NUM_IO_REGISTERS,
                           m_counts.io_registers, 10));
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_global_signal_row()
{
    add_text_row(RDB_GLOBAL_SIGNALS, m_counts.global_signals);
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_memory_block_rows()
{
    // These used counts were settled in finish_counts. Element 257 gets a fixed 0, which agrees
    // with the 0 passed for m4 when the block bits are computed below.
    add_element_row(259, m_counts.m1);
    add_element_row(260, m_counts.m2);
    add_element_row(261, m_counts.m3);
    add_element_row(257, 0);
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_ufm_row()
{
    // The count is 0 for a missing element as well as for a missing total, so one comparison
    // covers a device without user flash memory.
    const int ufm_available = get_device_ufm_count(m_basic_info);
    if (ufm_available > 0 && device_has(518))
        add_usage_row(RDB_UFMS, count_ufm_atoms(m_netlist), ufm_available);
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_lutram_row()
{
    if (!device_has(601))
        return;
    // The call requires a text argument; the row uses just the returned number.
    std::string text;
    add(make_count_row(RDB_TOTAL_LUTRAM_BITS,
                       CUT_RPT_UTILITY::get_lutram_bits_used(m_netlist, m_device, false, text),
                       10));
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_memory_bit_rows()
{
    const int bits_available = CUT_RPT_UTILITY::get_ram_bits_available();
    // Both rows are measured against this capacity, so without RAM bits neither is added.
    if (bits_available <= 0)
        return;
    std::string text;
    const bool total_labels = uses_total_memory_labels();
    add_usage_row(total_labels ? RDB_TOTAL_MEMORY_BITS : RDB_TOTAL_BLOCK_MEMORY_BITS,
                  CUT_RPT_UTILITY::get_ram_bits_used(m_netlist, m_device, false, text),
                  bits_available);
    // The first row counts the bits the design stores, this one the full size of the blocks that
    // hold them. Two blocks of element 259 with 4096 bits each give 8192, however few bits are in
    // use.
    const uint32_t block_bits = compute_block_memory_bits(
        static_cast<uint32_t>(m_counts.m1), static_cast<uint32_t>(m_counts.m2),
        static_cast<uint32_t>(m_counts.m3), 0, m_basic_info);
    add_usage_row(total_labels ? RDB_TOTAL_RAM_BLOCK_BITS : RDB_TOTAL_BLOCK_MEMORY_IMPL_BITS,
                  static_cast<int32_t>(block_bits), bits_available);
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_dsp_rows()
{
    // Base families 8, 9, 41 and 48 report whole blocks of element 262. The others report
    // multiplier elements, where the family and the element width change the label but not how the
    // numbers are obtained.
    if (is_base({8, 9, 41, 48}))
    {
        add_usage_row(RDB_DSP_BNLES, m_panel_counter.get_count_of(262), available(262));
    }
    else
    {
        const char *label = RDB_DSP_9_BIT_BLOCK_ELEMENTS;
        if (m_info.is_family_tessaryii() || m_info.is_family_zephor())
            label = RDB_DSP_9_BIT_BLOCK_ELEMENTS_TESSARYII;
        else if (CUT_MAC_UTIL::mac_block_uses_18_bit_elements())
            label = RDB_DSP_18_BIT_BLOCK_ELEMENTS;
        add_usage_row(label, CUT_RPT_UTILITY::get_dsp_mac_elements_used(m_netlist),
                      CUT_RPT_UTILITY::get_dsp_mac_elements_available());
    }
    // The floating-point DSP row needs only the element's description.
    if (m_basic_info->get_element_by_enum(1277) && m_base != 41)
        add_usage_row(RDB_FP_DSP_BNLES, m_panel_counter.get_count_of(1277), available(1277));
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_periphery_element_rows()
{
    static const DEV_ELEMENT_ENUM s_elements[] = {50, 1745, 1330, 1334};
    // Tests the family named by the device's basic information, not the internal-family view that
    // internal_trait uses.
    if (!DEV_FAMILY_MANAGER().test_trait_of(m_basic_info->get_family_enum(), 10))
        return;
    for (DEV_ELEMENT_ENUM element : s_elements)
        add_element_row(element);
}

// The element of a clock network row: the first kind, or the second when
// the device has none of the first and some of the second.
static DEV_ELEMENT_ENUM clock_network_element(DEV_ELEMENT_ENUM first, DEV_ELEMENT_ENUM second)
{
    // With 0 of the first kind and 16 of the second, the second is taken. With none of either, the
    // first is kept, so the row still has an element to name.
    return CUT_RPT_UTILITY::get_dev_elements_available(first) < 1 &&
                   CUT_RPT_UTILITY::get_dev_elements_available(second) >= 1
               ? second
               : first;
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_clock_network_rows()
{
    add_element_row(clock_network_element(292, 609), m_counts.global_clocks);
    add_element_row(clock_network_element(295, 610), m_counts.lclk_regions);
    // The used regions come from the walk, while the second number is the elements per clock
    // region and not the total of the element.
    add_usage_row(name_of(291), m_counts.fclk_regions, count_used_elements_per_clock_region());
    // Element 611 is preferred for this row. A device with 1015 but no 611 gets one row named
    // after both 1015 and 1016, and a device with neither gets no row.
    if (available(611) >= 1)
        add_usage_row(name_of(611), m_counts.pclk_regions, count_die_elements_in_region(49, 611));
    else if (available(1015) > 0)
        add_usage_row(name_of(1015) + " and " + name_of(1016), m_counts.pclk_regions,
                      count_die_elements_in_region(49, 0));
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_lvds_rows()
{
    // With trait 153 the capacity is counted from the device's channels, not read from the element
    // totals, and both rows appear even with 0 channels. Element 67 is set against the
    // transmitters and element 66 against the receivers.
    if (internal_trait(153))
    {
        int receivers = 0;
        int transmitters = 0;
        RPT_COLLECTOR::count_lvds_channels(m_device, &receivers, &transmitters);
        add_usage_row(name_of(67), m_collector.m_atom_counter.get_count_of(67), transmitters);
        add_usage_row(name_of(66), m_collector.m_atom_counter.get_count_of(66), receivers);
        return;
    }
    if (device_has(67))
        add_element_row(67);
    if (device_has(66))
        add_element_row(66);
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_serdes_rows()
{
    int serdes_available = 0;
    if (device_has(1068))
        serdes_available = available(1068);
    else if (device_has(1791))
        serdes_available = available(1791) / 4;
    else
        return;
    add_usage_row("SERDES Transmitters", CUT_RPT_UTILITY::get_serdes_tx_fifos_used(m_netlist),
                  serdes_available);
    add_usage_row("SERDES Receivers", CUT_RPT_UTILITY::get_serdes_rx_fifos_used(m_netlist),
                  serdes_available);
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_device_element_rows()
{
    static const DEV_ELEMENT_ENUM s_when_present[] = {396, 392, 393};
    static const DEV_ELEMENT_ENUM s_bias_and_temperature[] = {690, 644};
    if (internal_trait(22))
        add_element_row(27);
    for (DEV_ELEMENT_ENUM element : s_when_present)
        if (device_has(element))
            add_element_row(element);
    if (cfg_is_on("rpt_show_bias_tsd_resource_count", false))
        for (DEV_ELEMENT_ENUM element : s_bias_and_temperature)
            if (device_has(element))
                add_element_row(element);
    // Stands apart from the first list because its row must follow the optional bias and
    // temperature rows.
    if (device_has(768))
        add_element_row(768);
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_transceiver_rows()
{
    static const DEV_ELEMENT_ENUM s_channel_elements[] = {691, 692, 693, 694};
    static const DEV_ELEMENT_ENUM s_hssi_channel_elements[] = {1774, 825, 1782, 1775, 828, 1785};
    // Element 694 selects a complete layout of its own, so none of the later transceiver rows may
    // follow it.
    if (device_has(694))
    {
        for (DEV_ELEMENT_ENUM element : s_channel_elements)
            add_element_row(element);
        add_transceiver_pll_rows();
        return;
    }
    if (device_has(1854))
        add_transceiver_element_row(1854);
    if (device_has(1746))
        add_transceiver_element_row(1746);
    // Without element 1782 the device gets the two short rows of 190 and 191. These may still come
    // after the rows of 1854 and 1746, which are tested independently.
    if (!device_has(1782))
    {
        add_element_row(190);
        add_element_row(191);
        return;
    }
    for (DEV_ELEMENT_ENUM element : s_hssi_channel_elements)
        add_transceiver_element_row(element);
    add_element_row(1743);
    add_counter_row("HSSI CDR PLL", 1838);
    add_counter_row("HSSI ATX PLL", 812);
    add_counter_row("HSSI ATX PLL", 1840);
}

// CMU and ATX PLLs of the die (by the physical implementation of each
// enabled element-194 block) against those the design's PLL atoms use.
void RPT_RESOURCE_SUMMARY_BUILDER::add_transceiver_pll_rows()
{
    // The die is taken from the current device of the device manager, not from m_device. Each step
    // tolerates a missing predecessor, and if the blocks or a DMSK die are missing, no PLL rows
    // are added.
    DEV_DEVICE *current = DMGR_UTILITY::get_current_device();
    const DEV_BASIC_INFO *current_basic = current ? current->get_basic_info() : nullptr;
    const DEV_ELEMENT_DESC *pll_blocks =
        current_basic ? current_basic->get_element_by_enum(194) : nullptr;
    DEV_DIE_INFO *die_info = current ? current->get_die_info() : nullptr;
    DMSK_DIE_INFO *msk_die_info = die_info ? die_info->dynamic_cast_to_DMSK_DIE_INFO() : nullptr;
    if (!pll_blocks || !msk_die_info)
        return;
    const DMSK_PLACE_INFO *place_info = msk_die_info->get_place_info();
    int cmu_available = 0;
    int atx_available = 0;
    // The result of has_element serves as the number of blocks on the die and bounds the index
    // passed to get_element_gid.
    const int block_count = die_info->has_element(pll_blocks);
    for (int index = 0; index < block_count; ++index)
    {
        const uint32_t global_id = die_info->get_element_gid(pll_blocks, index);
        // Blocks disabled on this die must not raise the available counts.
        if (!die_info->is_global_id_enabled(global_id))
            continue;
        const DMSK_PLACE_BLOCK *block = place_info->get_place_block(global_id);
        // A position without a place block gets 0, which matches neither implementation and is
        // therefore not counted.
        const int phys_impl = block ? block->get_block_type()->get_phys_impl_enum() : 0;
        if (phys_impl == 470)
            ++cmu_available;
        else if (phys_impl == 474)
            ++atx_available;
    }
    RPT_ASSERT(m_collector.m_atom_netlist != NULL);
    int cmu_used = 0;
    int atx_used = 0;
    const CGA_INTERFACE *attributes = cga_current_interface();
    for (const CDB_ATOM_NODE *atom : m_netlist->get_node_list())
    {
        ZTL_ENUM_BASE pll_type;
        // pll_type has no initial value, so it may be read only after the attribute call succeeds;
        // atoms without the attribute are passed over here.
        if (!atom || !attributes->get_enum_data(atom, CGA_ENUM_PLL_TYPE, pll_type))
            continue;
        // Type 9 is a CMU PLL, and types 10 and 13 are both ATX PLLs. PLLs of other types appear
        // in neither row.
        if (pll_type == 9)
            ++cmu_used;
        else if (pll_type == 10 || pll_type == 13)
            ++atx_used;
    }
    add_usage_row("HSSI CMU PLLs", cmu_used, cmu_available);
    add_usage_row("HSSI ATX PLLs", atx_used, atx_available);
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_late_element_rows()
{
    add_element_row(253);
    const DEV_ELEMENT_DESC *element_163 = m_basic_info->get_element_by_enum(163);
    // Element 548 is shown only when element 163 exists and its boolean 5 is both valid and set.
    // The rows of 253 and 1747 around it have no such gate.
    if (element_163 && element_163->is_valid_bool_enum(5) && element_163->get_bool_data(5))
        add_element_row(548);
    add_element_row(1747);
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_power_tile_rows()
{
    const CDB_CHIP_DB_ENTRY *chip = m_collector.m_cdb_chip;
    // The chip entry is used without a check because collect_resource_usage_summary returns before
    // the builder is made when there is none. The leading :: on the call selects the free
    // function; the plain name would find this member instead.
    if (!chip->is_re_netlist_empty() && internal_trait(146))
        ::add_power_tile_rows(m_table, m_device, chip->get_pwr_tile_setting_info(), m_new_style);
}

void RPT_RESOURCE_SUMMARY_BUILDER::add_fanout_rows()
{
    // The total covers router-created wires too, but the maximum does not, so a positive total
    // alone does not promise a positive maximum.
    if (m_counts.total_fanout <= 0)
        return;
    add_text_row(RDB_MAX_FANOUT, m_counts.max_fanout);
    // Stays 0 when no output term has a destination that counts as non-global; the row is then
    // left out.
    if (m_counts.highest_nonglobal_fanout > 0)
        add_text_row(RDB_HIGHEST_NONGLOBAL_FANOUT, m_counts.highest_nonglobal_fanout);
    add_text_row(RDB_TOTAL_FANOUT, m_counts.total_fanout);
    add(make_two_column_row(RDB_AVERAGE_FANOUT, stl_sprintf("%.*f", 2, m_counts.average_fanout)));
}
} // namespace

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_resource_usage_summary(bool new_style)
{
    // The data is loaded before the device, chip entry and netlist members are looked at. A null
    // result means that no summary could be made, and the caller must expect it.
    load_die_place_and_route_data();
    if (!m_dev_device)
        return nullptr;
    const DEV_BASIC_INFO *basic_info = m_dev_device->get_basic_info();
    RPT_ASSERT(basic_info != NULL);
    // Without an action point or chip entry there is no netlist to summarise.
    if (!m_cdb_chip)
        return nullptr;
    CUT_UTIL cut_util(MEM_MANAGER::get_default_segment(), m_base_device_family);

    RDB_TABLE_OBJECT *table_object =
        create_table(std::string("Fitter") + " " + RDB_RESOURCE_USAGE_SUMMARY_NAME);
    RPT_ASSERT(table_object != NULL);
    // Owns the table while it is being filled, so leaving by an exception would free it; release()
    // at the end hands it to the caller.
    std::unique_ptr<RDB_TABLE_OBJECT> table(table_object);
    std::vector<std::string> header = {RDB_RESOURCE, RDB_USAGE};
    // The third heading goes with the percentage column the builder requests for its rows; both
    // follow new_style and must change together.
    if (new_style)
        header.push_back(RDB_PERCENTAGE);
    table->add_row(make_string_row(header));

    RPT_RESOURCE_SUMMARY_BUILDER builder(*this, table.get(), basic_info, new_style);
    RPT_ASSERT(m_atom_netlist != NULL);
    // The order of the four calls matters: the used resources and the walk fill the counters,
    // finish_counts derives values from them, and add_rows reads the results.
    builder.count_used_resources();
    builder.scan_netlist();
    builder.finish_counts();
    builder.add_rows();
    return table.release();
}
