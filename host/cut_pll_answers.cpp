// The general PLLs' parameter views and settings, from the design's PLL
// records (HOST_MODEL::plls.records).
#include "host/cdb.h"
#include "host/cut_pll.h"
#include "host/host_model.h"

namespace
{
// The position of the first exact, case-sensitive match, or -1 when the table lacks the name. N
// comes from the array type, so the scan covers a table of any length with no separate count to
// keep in step.
template <size_t N> int index_by_name(const char *const (&names)[N], const std::string &name)
{
    for (size_t i = 0; i < N; ++i)
        if (name == names[i])
            return static_cast<int>(i);
    return -1;
}

// Each table below includes a .def list with just one entry macro defined, so that kind of entry
// becomes a string and takes its place in list order. The #undef lets a later include define the
// macro afresh. An entry's position is the index that both the by-name lookups and the name
// functions use, so reordering the .def renumbers them together.
const char *const s_internal_names[] = {
#define PLL_INTERNAL_VALUE(name) #name,
#include "host/cdb_pll_parameters.def"
#undef PLL_INTERNAL_VALUE
};
const char *const s_counter_names[] = {
#define PLL_COUNTER_VALUE(name) #name,
#include "host/cdb_pll_parameters.def"
#undef PLL_COUNTER_VALUE
};
const char *const s_external_names[] = {
#define PLL_EXTERNAL_VALUE(name) #name,
#include "host/cdb_pll_parameters.def"
#undef PLL_EXTERNAL_VALUE
};
const char *const s_external_flag_names[] = {
#define PLL_EXTERNAL_FLAG(name) #name,
#include "host/cdb_pll_parameters.def"
#undef PLL_EXTERNAL_FLAG
};
const char *const s_external_real_names[] = {
#define PLL_EXTERNAL_REAL(name) #name,
#include "host/cdb_pll_parameters.def"
#undef PLL_EXTERNAL_REAL
};
const char *const s_clock_names[] = {
#define PLL_CLOCK_VALUE(name) #name,
#include "host/cdb_pll_parameters.def"
#undef PLL_CLOCK_VALUE
};
const char *const s_flag_names[] = {
#define PLL_UTIL_FLAG(name) #name,
#include "host/cut_pll_answers.def"
#undef PLL_UTIL_FLAG
};
// The default value is dropped here; HOST_PLL_RECORD::default_numbers() expands the same entries
// and keeps it. Position i therefore means the same number in both places.
const char *const s_number_names[] = {
#define PLL_UTIL_NUMBER(name, default_value) #name,
#include "host/cut_pll_answers.def"
#undef PLL_UTIL_NUMBER
};

// The record of the atom, or one of all-default values.
const HOST_PLL_RECORD &record_of(const CDB_ATOM_NODE *pll)
{
    // Static because callers get a reference, and some public getters pass it on to their own
    // callers. A null atom and an atom without a record both end up here, so the answers cannot
    // tell the two apart.
    static const HOST_PLL_RECORD s_default;
    if (!pll)
        return s_default;
    const std::map<uint32_t, HOST_PLL_RECORD> &records = host_model().plls.records;
    // Looked up with find, never [], so that a question about an unknown atom adds no record to
    // the model.
    auto it = records.find(pll->get_id());
    return it == records.end() ? s_default : it->second;
}

bool flag(const CDB_ATOM_NODE *pll, CUT_PLL_FLAG_ENUM which)
{
    // The enumerator is the index itself, so it must be one of the listed flags and not a count or
    // -1.
    return record_of(pll).flags[which];
}

int64_t number(const CDB_ATOM_NODE *pll, CUT_PLL_NUMBER_ENUM which)
{
    return record_of(pll).numbers[which];
}
} // namespace

// The by-name functions turn text into an index and answer -1 for an unknown name. Test for -1
// before using the result, since the matching name functions index their tables directly.
int cdb_pll_internal_value_by_name(const std::string &name)
{
    return index_by_name(s_internal_names, name);
}
int cdb_pll_counter_value_by_name(const std::string &name)
{
    return index_by_name(s_counter_names, name);
}
int cdb_pll_external_value_by_name(const std::string &name)
{
    return index_by_name(s_external_names, name);
}
int cdb_pll_external_flag_by_name(const std::string &name)
{
    return index_by_name(s_external_flag_names, name);
}
int cdb_pll_external_real_by_name(const std::string &name)
{
    return index_by_name(s_external_real_names, name);
}
int cdb_pll_clock_value_by_name(const std::string &name)
{
    return index_by_name(s_clock_names, name);
}
int cut_pll_flag_by_name(const std::string &name)
{
    return index_by_name(s_flag_names, name);
}
int cut_pll_number_by_name(const std::string &name)
{
    return index_by_name(s_number_names, name);
}

// The inverse of the by-name lookup: for a listed name, looking up its index and asking for the
// name of that index gives the same text back. The index must lie within the table. The returned
// pointer is to a string literal, so it stays valid and must not be freed.
const char *cdb_pll_internal_value_name(int which)
{
    return s_internal_names[which];
}
const char *cdb_pll_counter_value_name(int which)
{
    return s_counter_names[which];
}
const char *cdb_pll_external_value_name(int which)
{
    return s_external_names[which];
}
const char *cdb_pll_external_flag_name(int which)
{
    return s_external_flag_names[which];
}
const char *cdb_pll_external_real_name(int which)
{
    return s_external_real_names[which];
}
const char *cdb_pll_clock_value_name(int which)
{
    return s_clock_names[which];
}
const char *cut_pll_flag_name(int which)
{
    return s_flag_names[which];
}
const char *cut_pll_number_name(int which)
{
    return s_number_names[which];
}

std::array<int64_t, CUT_PLL_NUMBER_COUNT> HOST_PLL_RECORD::default_numbers()
{
    // One default per PLL_UTIL_NUMBER entry, in .def order. The outer braces are for std::array
    // and the inner ones for the array it wraps; the comma after the last entry is allowed.
    return {{
#define PLL_UTIL_NUMBER(name, default_value) default_value,
#include "host/cut_pll_answers.def"
#undef PLL_UTIL_NUMBER
    }};
}

// ---- parameter views ------------------------------------------------------------

int CDB_ATOM_PLL_INTERNAL_PARAMETERS::get_clk_counter(int port_type, int index) const
{
    auto it = m_clock_counters.find({port_type, index});
    // -1 means the clock has no counter, which leaves 0 free to be a counter's number.
    return it == m_clock_counters.end() ? -1 : it->second;
}

int64_t CDB_ATOM_PLL_INTERNAL_PARAMETERS::counter_value(int counter,
                                                        CDB_PLL_COUNTER_VALUE_ENUM which) const
{
    auto it = m_counters.find(counter);
    // A counter that was never set reads as 0 for its values, except the next cascaded counter: 0
    // there would name counter 0 as its successor, so "none" is -1.
    if (it == m_counters.end())
        return which == PLL_COUNTER_next_casc ? -1 : 0;
    return it->second[which];
}

void CDB_ATOM_PLL_INTERNAL_PARAMETERS::set_counter_value(int counter,
                                                         CDB_PLL_COUNTER_VALUE_ENUM which,
                                                         int64_t value)
{
    auto it = m_counters.find(counter);
    if (it == m_counters.end())
    {
        // A new entry must read as the counter did before it existed: all 0, with next_casc at -1.
        // If counter 4 first gets some other value, its next_casc still answers -1. Left at 0, it
        // would make counter 4 look cascaded into counter 0, and get_previous_casc_counter would
        // report it so.
        std::array<int64_t, PLL_COUNTER_VALUE_COUNT> fresh{};
        fresh[PLL_COUNTER_next_casc] = -1;
        it = m_counters.emplace(counter, fresh).first;
    }
    // Written after the defaults, so setting next_casc itself on a new counter replaces the -1.
    it->second[which] = value;
}

int64_t CDB_ATOM_PLL_EXTERNAL_PARAMETERS::clock_value(int port_type, int index,
                                                      CDB_PLL_CLOCK_VALUE_ENUM which) const
{
    auto it = m_clocks.find({port_type, index});
    // Every value of an unknown clock reads as 0, so a 0 does not show whether the clock was ever
    // set.
    return it == m_clocks.end() ? 0 : it->second[which];
}

void CDB_ATOM_PLL_EXTERNAL_PARAMETERS::set_clock_value(int port_type, int index,
                                                       CDB_PLL_CLOCK_VALUE_ENUM which,
                                                       int64_t value)
{
    // Adds the clock on its first set. No special start value is needed as for the counters,
    // because a missing clock has no value that reads as anything but 0.
    m_clocks[{port_type, index}][which] = value;
}

// These three views are references into the atom's record, not copies: they last as long as the
// record does. Without a record they refer to the shared default one.
const CDB_ATOM_PLL_INTERNAL_PARAMETERS &
CUT_PLL_UTIL::get_real_internal_parameters(const CDB_ATOM_NODE *pll)
{
    return record_of(pll).internal;
}
const CDB_ATOM_PLL_EXTERNAL_PARAMETERS &
CUT_PLL_UTIL::get_real_external_parameters(const CDB_ATOM_NODE *pll)
{
    return record_of(pll).real_external;
}
const CDB_ATOM_PLL_EXTERNAL_PARAMETERS &
CUT_PLL_UTIL::get_user_external_parameters(const CDB_ATOM_NODE *pll)
{
    return record_of(pll).user_external;
}

// ---- capabilities and settings ----------------------------------------------------

#define PLL_FLAG_ANSWER(function, name)                                                            \
    bool CUT_PLL_UTIL::function(const CDB_ATOM_NODE *pll)                                          \
    {                                                                                              \
        return flag(pll, CUT_PLL_FLAG_##name);                                                     \
    }
// Each line defines one member function that reads one flag of the record. The name is pasted onto
// CUT_PLL_FLAG_, so a misspelled flag fails to compile. All of them only read,
// enable_switch_over_counter included: it tells whether the flag is set and changes nothing.
PLL_FLAG_ANSWER(is_multiple_pll_types_supported, multiple_pll_types_supported)
PLL_FLAG_ANSWER(is_separate_gpp_egpp_supported, separate_gpp_egpp_supported)
PLL_FLAG_ANSWER(is_external_feedback_mode_supported, external_feedback_mode_supported)
PLL_FLAG_ANSWER(is_feedback_source_selection_supported, feedback_source_selection_supported)
PLL_FLAG_ANSWER(is_multiple_switch_over_types_supported, multiple_switch_over_types_supported)
PLL_FLAG_ANSWER(is_auto_switch_over_supported, auto_switch_over_supported)
PLL_FLAG_ANSWER(is_self_reset_supported, self_reset_supported)
PLL_FLAG_ANSWER(is_gated_lock_supported, gated_lock_supported)
PLL_FLAG_ANSWER(is_primary_clock_selection_supported, primary_clock_selection_supported)
PLL_FLAG_ANSWER(is_vco_post_scale_supported, vco_post_scale_supported)
PLL_FLAG_ANSWER(is_dpa_programmability_supported, dpa_programmability_supported)
PLL_FLAG_ANSWER(is_time_delay_supported, time_delay_supported)
PLL_FLAG_ANSWER(is_spread_spectrum_supported, spread_spectrum_supported)
PLL_FLAG_ANSWER(is_scan_reconfig_supported, scan_reconfig_supported)
PLL_FLAG_ANSWER(is_separate_sclkout_supported, separate_sclkout_supported)
PLL_FLAG_ANSWER(is_counter_cascading_supported, counter_cascading_supported)
PLL_FLAG_ANSWER(is_separate_extclk_supported, separate_extclk_supported)
PLL_FLAG_ANSWER(is_using_switch_over, using_switch_over)
PLL_FLAG_ANSWER(get_switch_over_on_lossclk, switch_over_on_lossclk)
PLL_FLAG_ANSWER(get_switch_over_on_gated_lock, switch_over_on_gated_lock)
PLL_FLAG_ANSWER(enable_switch_over_counter, switch_over_counter_enabled)
PLL_FLAG_ANSWER(get_gate_lock_signal, gate_lock_signal)
PLL_FLAG_ANSWER(is_using_reconfig, using_reconfig)
#undef PLL_FLAG_ANSWER

bool CUT_PLL_UTIL::is_force_user_counter_order(const CDB_ATOM_NODE *pll, std::string *)
{
    // The string argument is ignored, so the caller's text is left as it was.
    return flag(pll, CUT_PLL_FLAG_force_user_counter_order);
}

// Numbers are held as int64_t and cast to the answer's type. The int answers must therefore fit an
// int, while the clock offset and the lock periods keep all 64 bits.
#define PLL_NUMBER_ANSWER(type, function, name)                                                    \
    type CUT_PLL_UTIL::function(const CDB_ATOM_NODE *pll)                                          \
    {                                                                                              \
        return static_cast<type>(number(pll, CUT_PLL_NUMBER_##name));                              \
    }
PLL_NUMBER_ANSWER(int, get_pll_type, pll_type)
PLL_NUMBER_ANSWER(int, get_scan_chain, scan_chain)
PLL_NUMBER_ANSWER(int, get_feedback_source, feedback_source)
PLL_NUMBER_ANSWER(int, get_num_of_clk, num_of_clk)
PLL_NUMBER_ANSWER(int, get_num_of_extclk, num_of_extclk)
PLL_NUMBER_ANSWER(int, get_compensate_clock, compensate_clock)
PLL_NUMBER_ANSWER(int, get_switch_over_counter, switch_over_counter)
PLL_NUMBER_ANSWER(int, get_glocked_counter, glocked_counter)
PLL_NUMBER_ANSWER(int, get_primary_clock, primary_clock)
PLL_NUMBER_ANSWER(int64_t, get_pll_clock_offset, clock_offset)
PLL_NUMBER_ANSWER(int64_t, get_min_lock_period, min_lock_period)
PLL_NUMBER_ANSWER(int64_t, get_max_lock_period, max_lock_period)
#undef PLL_NUMBER_ANSWER

std::string CUT_PLL_UTIL::get_pll_type_user_name(const CDB_ATOM_NODE *pll, int)
{
    return record_of(pll).type_user_name;
}

int CUT_PLL_UTIL::get_pll_switch_over_type_data(const CDB_ATOM_NODE *pll, int enum_attribute)
{
    // Read from the atom's own attributes and not from its PLL record, so it works for an atom
    // that has no record. A missing attribute and one stored as 0 both answer 0.
    const HOST_ATTR_VALUE *value =
        pll ? pll->find_attribute(HOST_ATTR_ENUM, enum_attribute) : nullptr;
    return value ? static_cast<int>(value->number) : 0;
}

bool CUT_PLL_UTIL::get_bool_data(const CDB_ATOM_NODE *pll, int bool_attribute)
{
    const HOST_ATTR_VALUE *value =
        pll ? pll->find_attribute(HOST_ATTR_BOOL, bool_attribute) : nullptr;
    // Any nonzero number counts as true, and a missing attribute is false.
    return value && value->number != 0;
}

void CUT_PLL_UTIL::get_scan_chain_mif_file(const CDB_ATOM_NODE *pll, std::string &text)
{
    // Replaces the caller's text instead of adding to it, also when the atom has no record.
    text = record_of(pll).scan_chain_mif_file;
}

int64_t CUT_PLL_UTIL::get_inclk_input_period(const CDB_ATOM_NODE *pll, int inclk)
{
    // Only index 1 selects the inclk1 period; every other index reads inclk0.
    return number(pll, inclk == 1 ? CUT_PLL_NUMBER_inclk1_period : CUT_PLL_NUMBER_inclk0_period);
}

int64_t CUT_PLL_UTIL::get_nominal_pfd_period(const CDB_ATOM_NODE *pll, int)
{
    return number(pll, CUT_PLL_NUMBER_nominal_pfd_period);
}

int64_t CUT_PLL_UTIL::get_nominal_vco_period(const CDB_ATOM_NODE *pll, int)
{
    return number(pll, CUT_PLL_NUMBER_nominal_vco_period);
}

BIG_FREQUENCY CUT_PLL_UTIL::get_nominal_vco_frequency(const CDB_ATOM_NODE *pll, int)
{
    return BIG_FREQUENCY(record_of(pll).nominal_vco_frequency);
}

int64_t CUT_PLL_UTIL::get_real_output_clock_period(const CDB_ATOM_NODE *pll, int port_type,
                                                   int index, int)
{
    const std::map<std::pair<int, int>, int64_t> &periods = record_of(pll).output_clock_periods;
    auto it = periods.find({port_type, index});
    // 0 stands for a clock without a recorded period, so check for it before dividing by the
    // result. The BIG_TIME variant is built from this answer and carries the same 0.
    return it == periods.end() ? 0 : it->second;
}

void CUT_PLL_UTIL::get_used_output_clocks_list(const CDB_ATOM_NODE *pll,
                                               std::vector<CUT_PLL_OUTPUT_CLOCK> &clocks)
{
    // A copy that replaces whatever the list held; later changes to it do not reach the record.
    clocks = record_of(pll).used_output_clocks;
}

std::string CUT_PLL_UTIL::get_clock_port_name(const CDB_ATOM_NODE *pll, int port_type, int index)
{
    const std::map<std::pair<int, int>, std::string> &names = record_of(pll).clock_port_names;
    auto it = names.find({port_type, index});
    return it == names.end() ? std::string() : it->second;
}

int CUT_PLL_UTIL::get_next_casc_counter(const CDB_ATOM_NODE *pll, int counter)
{
    // -1 ends the chain, and a counter unknown to the record gives -1 too, so a walk along the
    // cascade stops on either.
    return static_cast<int>(record_of(pll).internal.counter_value(counter, PLL_COUNTER_next_casc));
}

int CUT_PLL_UTIL::get_previous_casc_counter(const CDB_ATOM_NODE *pll, int counter)
{
    // Only the forward link is stored, so the way back is a search over all counters. If counter 2
    // has next_casc 3, asking for the counter before 3 gives 2. The argument must be a real
    // counter number: -1 would match the first counter that has no successor.
    for (const auto &entry : record_of(pll).internal.get_counters())
        if (entry.second[PLL_COUNTER_next_casc] == counter)
            return entry.first;
    return -1;
}

int CUT_PLL_UTIL::get_bit_setting_for_charge_pump_or_loop_filter_value(int64_t value, int table,
                                                                       int pll_type)
{
    // The table is shared by the whole model, not kept per PLL. The value must match exactly, with
    // no rounding to a near one, and -1 keeps "no setting" apart from a setting of 0.
    const std::map<std::tuple<int, int, int64_t>, int> &settings = host_model().plls.loop_settings;
    auto it = settings.find({table, pll_type, value});
    return it == settings.end() ? -1 : it->second;
}
