// The LAB charts: bar charts of the lab vector (cells, control signals,
// signals sourced and distinct inputs per LAB) and the 10-bin histograms of
// resources per LAB position and of parallel-expander chain lengths.
#include "summary/lab_charts.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_histogram.h"
#include "host/cdb.h"
#include "host/dev.h"
#include "host/gen.h"
#include "host/rdb.h"
#include "host/rdb_text.h"

namespace
{
// Counts something per LAB and then charts how many LABs have each count. The bar charts first
// call build_lab_vector, give up when it returns less than 1, and then walk m_lab_vector. The
// histograms do without that vector: the position charts add atoms or RE nodes to one slot per LAB
// position, and the chain chart follows expander inputs from atom to atom, marking the atoms with
// a flag. Collectors return null when there is nothing to chart and otherwise hand a new chart to
// the caller.
constexpr DB_OUTPUT_PORT_TYPE SOURCED_SIGNAL_PORT_A = 9;
constexpr DB_OUTPUT_PORT_TYPE SOURCED_SIGNAL_PORT_B = 10;
// One label shared by all inputs when their kind does not matter, so that they fall into a single
// tally. It does not reach the chart, as the keys are then plain numbers.
const char *const COUNTER_LABEL = "Just a counter!";

constexpr int HISTOGRAM_BINS = 10;
constexpr DEV_ELEMENT_ENUM PIA_ELEMENT = 251;
constexpr DEV_ELEMENT_ENUM MACROCELL_ELEMENT = 250;
constexpr DEV_ELEMENT_ENUM SHAREABLE_EXPANDER_ELEMENT = 253;
constexpr int PIA_RE_TYPE = 14;
// This input links a macrocell to the one before it in a chain; the output below, when present,
// shows that the macrocell feeds a further one.
constexpr DB_INPUT_PORT_TYPE PARALLEL_EXPANDER_INPUT = 25;
constexpr DB_OUTPUT_PORT_TYPE PARALLEL_EXPANDER_OUTPUT = 6;
constexpr uint32_t VISITED_FLAG = 16;

std::string average_caption(double average)
{
    return stl_sprintf(" (Average = %.2f)", average);
}

std::string total_caption(int total)
{
    return stl_sprintf(" (Total = %d)", total);
}

std::string axis_title(const char *text, const std::string &caption)
{
    return std::string(text) + " " + caption;
}

// Also makes the keys for looking up counts from count_lab_signals, so it has to give the same
// plain decimal text as std::to_string there.
std::string bar_label(int value)
{
    return stl_sprintf("%d", value);
}

int lab_count(const RPT_LAB_VECTOR &lab_vector)
{
    return static_cast<int>(lab_vector.size());
}

// The value of a key of the signal counts, 0 when absent.
int signal_count(const std::map<std::string, int> &signal_counts, const std::string &key)
{
    // A count that no LAB has is missing from the map, so absence means 0 and is no error.
    auto it = signal_counts.find(key);
    return it == signal_counts.end() ? 0 : it->second;
}

// Bars 0 to n of the counts, labelled with their index.
std::unique_ptr<RDB_CHART_TABLE_OBJECT> make_counts_chart(const char *title,
                                                          const std::string &x_axis,
                                                          const std::string &y_axis,
                                                          const std::vector<int> &counts, int n)
{
    // There are n + 1 rows because bar 0 is shown too; counts must hold at least that many
    // elements.
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> chart(
        RPT_COLLECTOR::create_chart_table(title, x_axis, y_axis, n + 1));
    for (int i = 0; i <= n; ++i)
        chart->add_row(bar_label(i), counts[static_cast<size_t>(i)]);
    return chart;
}
} // namespace

// ---- cells and signals per LAB ----------------------------------------------------------

RDB_CHART_TABLE_OBJECT *RPT_COLLECTOR::collect_le_per_lab_chart()
{
    // Every run asks for this chart; a device without die information has no
    // placed LABs to chart, as for the lab vector itself.
    DEV_DIE_INFO *dev_die_info = m_dev_device ? m_dev_device->get_die_info() : nullptr;
    if (!dev_die_info)
        return nullptr;
    const DEV_BASIC_INFO *dev_basic_info = m_dev_device->get_basic_info();
    RPT_ASSERT(dev_basic_info != NULL);

    // Has to run before m_lab_vector is read below. The result sizes counts and the chart, and the
    // assertions in the loop hold each LAB to it.
    const int max_le_per_lab = build_lab_vector();
    if (max_le_per_lab < 1)
        return nullptr;
    rpt_debug_message("Starting LE per LAB chart: max_le_per_lab = %d.", max_le_per_lab);

    const bool pelder = m_device_info->is_family_pelder();
    const bool kolvar = m_device_info->is_family_kolvar();
    // In these four families neighbouring cells can share a group, and the chart then counts
    // groups in place of cells.
    const bool grouping = pelder || kolvar || m_device_info->is_family_tessaryii() ||
                          m_device_info->is_family_zephor();
    // Used as it is when the device does not name the coordinate that separates the cells of a
    // LAB.
    DEV_LOCATION_ENUM third_coord_enum = DEV_LOCATION_SUB_LOC;
    int group_size = 1;
    if (grouping)
    {
        if (dev_basic_info->is_valid_int_enum(DEV_BASIC_INFO_INT_THIRD_COORD_ENUM))
        {
            third_coord_enum = dev_basic_info->get_int_data(DEV_BASIC_INFO_INT_THIRD_COORD_ENUM);
            RPT_ASSERT(third_coord_enum == DEV_LOCATION_SUB_LOC ||
                       third_coord_enum == DEV_LOCATION_Z);
        }
        // A device without a group size groups nothing: each cell is its own group.
        group_size =
            std::max(1, dev_basic_info->get_int_data(DEV_BASIC_INFO_INT_LAB_CELL_GROUP_SIZE));
    }

    // The index is a LAB's count and the element the number of LABs with that count, hence one
    // slot more than the maximum.
    std::vector<int> counts(static_cast<size_t>(max_le_per_lab) + 1, 0);
    int total_cells = 0;
    for (auto lab_i = m_lab_vector->begin(); lab_i != m_lab_vector->end(); ++lab_i)
    {
        RPT_ASSERT((*lab_i) != NULL);
        int n_le_per_lab = 0;
        int previous_group = 0;
        for (auto le_i = (*lab_i)->begin(); le_i != (*lab_i)->end(); ++le_i)
        {
            RPT_ASSERT((*le_i) != NULL);
            // Counts cells even where groups are charted, since the debug line after the loop is
            // meant for comparison with the total of cells.
            ++total_cells;
            if (!grouping)
            {
                ++n_le_per_lab;
                continue;
            }
            DEV_LOCATION location;
            dev_die_info->get_location_item((*le_i)->get_location_index(), location);
            // With a group size of 2, third coordinates 0, 1, 2 and 5 give groups 0, 0, 1 and 2,
            // so these four cells count as 3.
            const int group = location[third_coord_enum] / group_size;
            // The first cell opens a group whatever its number; otherwise a first group 0 would
            // equal the starting value and be missed. Just the cell before is compared, so the
            // cells of a group have to be next to each other in the LAB's list to count once.
            if (le_i == (*lab_i)->begin() || group != previous_group)
                ++n_le_per_lab;
            previous_group = group;
        }
        RPT_ASSERT(n_le_per_lab >= 0);
        RPT_ASSERT(n_le_per_lab <= max_le_per_lab);
        ++counts[static_cast<size_t>(n_le_per_lab)];
    }
    rpt_debug_message("Confirmation Sum (LE in LAB) = %d, must be equal to the total LEs.",
                      total_cells);

    // Each count is weighted by its LABs: three LABs of 8 and one of 4 give 28, an average of 7.00
    // over 4 LABs. Slot 0 would add nothing.
    double weighted = 0;
    for (int i = 1; i <= max_le_per_lab; ++i)
        weighted += static_cast<double>(i) * counts[static_cast<size_t>(i)];
    const int labs = lab_count(*m_lab_vector);
    const std::string title = std::string(RDB_LAB_CHART_NAME) + " " + RDB_LCELL_COUNT;
    const std::string x_axis =
        axis_title(pelder || kolvar ? RDB_LAB_CHART_X_NAME_PELDER : RDB_LAB_CHART_X_NAME,
                   average_caption(weighted / labs));
    const std::string y_axis = axis_title(RDB_LAB_CHART_Y_NAME, total_caption(labs));
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> chart(
        create_chart_table(title, x_axis, y_axis, max_le_per_lab));
    // Bars start at 1 here, unlike in make_counts_chart, which is why the chart is created with
    // max_le_per_lab rows and not one more.
    for (int i = 1; i <= max_le_per_lab; ++i)
        chart->add_row(bar_label(i), counts[static_cast<size_t>(i)]);
    rpt_debug_message("Done LE per LAB chart");
    return chart.release();
}

// Counts for each LAB the outputs that have fanout and are used as either sourced signal port,
// adds the LAB to output_counts at that index and returns the largest count. With leaving set, an
// output counts just when at least one of its sinks lies outside the LAB. It adds to what
// output_counts holds, so the caller passes zeros, and at least two elements.
int count_lab_output_signals(const RPT_LAB_VECTOR *lab_vector, std::vector<int> *output_counts,
                             bool leaving)
{
    if (!lab_vector)
        RPT_INTERNAL_ERROR("m_lab_vector != NULL");
    RPT_ASSERT(output_counts != NULL);
    RPT_ASSERT(output_counts->size() > 1);
    int max_n = 0;
    std::vector<const CDB_ATOM_ITERM *> lab_inputs;
    for (auto lab_i = lab_vector->begin(); lab_i != lab_vector->end(); ++lab_i)
    {
        RPT_ASSERT((*lab_i) != NULL);
        // The LAB's own inputs, sorted for lookup (membership only).
        lab_inputs.clear();
        // The list serves only the test for sinks outside the LAB, so the plain count does without
        // building and sorting it.
        if (leaving)
        {
            for (const CDB_ATOM_NODE *atom : **lab_i)
            {
                RPT_ASSERT(atom != NULL);
                for (auto iterm_i = atom->begin_iterm(); iterm_i != atom->end_iterm(); ++iterm_i)
                    lab_inputs.push_back(*iterm_i);
            }
            std::sort(lab_inputs.begin(), lab_inputs.end());
        }
        int n = 0;
        for (const CDB_ATOM_NODE *atom : **lab_i)
        {
            RPT_ASSERT(atom != NULL);
            for (auto oterm_i = atom->begin_oterm(); oterm_i != atom->end_oterm(); ++oterm_i)
            {
                const CDB_ATOM_OTERM *oterm = *oterm_i;
                // The fanout test also protects the loop below, which dereferences the start of
                // the fanout.
                if (!oterm || oterm->begin_iterm_fanout() == oterm->end_iterm_fanout() ||
                    !(oterm->is_used_as(SOURCED_SIGNAL_PORT_A) ||
                      oterm->is_used_as(SOURCED_SIGNAL_PORT_B)))
                    continue;
                if (!leaving)
                {
                    ++n;
                    continue;
                }
                // From the first sink on, the others are reached through get_next_fanout until it
                // returns null.
                for (const CDB_ATOM_ITERM *sink = *oterm->begin_iterm_fanout(); sink;
                     sink = sink->get_next_fanout())
                {
                    if (!std::binary_search(lab_inputs.begin(), lab_inputs.end(), sink))
                    {
                        ++n;
                        // One sink outside settles the matter. Without this an output with three
                        // outside sinks would count as three signals.
                        break;
                    }
                }
            }
        }
        // A LAB may have more outputs than its first cell suggests.
        if (static_cast<size_t>(n) >= output_counts->size())
            output_counts->resize(static_cast<size_t>(n) + 1, 0);
        // A LAB without such outputs goes to slot 0, so each LAB is entered exactly once.
        ++(*output_counts)[static_cast<size_t>(n)];
        max_n = std::max(max_n, n);
    }
    return max_n;
}

namespace
{
// Filled by position in the two constants below, so fields moved here have to be moved there as
// well.
struct SOURCED_CHART_TEXTS
{
    const char *start_message;
    const char *x_axis;
    const char *title;
    const char *end_message;
};

const SOURCED_CHART_TEXTS s_sourced_per_lab = {
    "Starting Signals Sourced per LAB chart", RDB_NUM_SIGNALS_SOURCED,
    RDB_LAB_SIGNALS_SOURCED_CHART_NAME, "Done Signals Sourced per LAB chart"};
const SOURCED_CHART_TEXTS s_sourced_out_of_lab = {
    "Starting Signals Sourced out LAB chart", RDB_NUM_SIGNALS_SOURCED_OUT,
    RDB_LAB_SIGNALS_SOURCED_OUT_CHART_NAME, "Done Signals Sourced out LAB chart"};

// Panels 97 and 98: they differ in the leaving flag and their texts.
RDB_CHART_TABLE_OBJECT *collect_signals_sourced_chart(RPT_COLLECTOR &collector, bool leaving,
                                                      const SOURCED_CHART_TEXTS &texts)
{
    // Comes first because the reference to *m_lab_vector below needs the vector to be there.
    const int max_le_per_lab = collector.build_lab_vector();
    if (max_le_per_lab < 1)
        return nullptr;
    rpt_debug_message("%s", texts.start_message);
    const RPT_DEVICE_INFO *info = collector.m_device_info;
    const RPT_LAB_VECTOR &lab_vector = *collector.m_lab_vector;
    // The first cell of the first LAB is taken as typical. It gives no more than a starting size,
    // as count_lab_output_signals enlarges the vector when a LAB exceeds it.
    int max_outputs_per_le = lab_vector.front()->front()->get_max_outputs_per_le();
    if (info->is_family_pelder() || info->is_family_kolvar())
        max_outputs_per_le *= 4;
    else if (info->is_family_tessaryii() || info->is_family_zephor())
        max_outputs_per_le *= 2;
    RPT_ASSERT(max_outputs_per_le > 0);

    // A slot for each number of outputs up to the estimate, and one for 0: 2 outputs after scaling
    // and 10 cells make 21 slots.
    std::vector<int> counts(static_cast<size_t>(max_outputs_per_le) * max_le_per_lab + 1, 0);
    const int n = count_lab_output_signals(&lab_vector, &counts, leaving);
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> chart;
    // When no LAB has a signal to count the chart stays null, and the end message is still
    // written.
    if (n >= 1)
    {
        double weighted = 0;
        for (int i = 1; i <= n; ++i)
            weighted += static_cast<double>(i) * counts[static_cast<size_t>(i)];
        const int labs = lab_count(lab_vector);
        // Charting stops at n, the largest count met, so the spare slots of the estimate do not
        // become empty bars.
        chart = make_counts_chart(texts.title,
                                  axis_title(texts.x_axis, average_caption(weighted / labs)),
                                  axis_title(RDB_LAB_CHART_Y_NAME, total_caption(labs)), counts, n);
    }
    rpt_debug_message("%s", texts.end_message);
    return chart.release();
}
} // namespace

// An output whose sinks all lie in its own LAB counts here but not in the chart of signals leaving
// the LAB.
RDB_CHART_TABLE_OBJECT *RPT_COLLECTOR::collect_signals_sourced_per_lab_chart()
{
    return collect_signals_sourced_chart(*this, false, s_sourced_per_lab);
}

RDB_CHART_TABLE_OBJECT *RPT_COLLECTOR::collect_signals_sourced_out_of_lab_chart()
{
    return collect_signals_sourced_chart(*this, true, s_sourced_out_of_lab);
}

// Finds for each LAB the distinct sources that feed it from outside, and adds the LAB to
// signal_counts under a text key. With by_kind the sources are split by control signal label, so a
// LAB may enter under several keys; without it a LAB enters once, under its number of sources.
// Returns the largest number of sources counted in one LAB. m_lab_vector has to be built before
// the call.
int RPT_COLLECTOR::count_lab_signals(std::map<std::string, int> *signal_counts,
                                     bool by_kind) const
{
    RPT_ASSERT(m_lab_vector != NULL);
    RPT_ASSERT(signal_counts != NULL);
    int max_n_sources = 0;
    // Per LAB: the LAB's own outputs (sequence -1) and the source of each
    // connected input (its sequence number), sorted by source and sequence.
    // An input is counted when it is the first sight of its source, so the
    // LAB's own outputs are never counted. Reused from LAB to LAB.
    std::vector<std::pair<const CDB_ATOM_OTERM *, int>> sightings;
    // The position here is the sequence number stored in sightings and also the index into
    // first_sight.
    std::vector<const CDB_ATOM_ITERM *> inputs;
    std::vector<char> first_sight;
    // The labels met, in the order met (their texts differ), the counts of
    // the present LAB by label, and per label the LABs by that count.
    std::vector<const char *> labels;
    std::vector<int> tally;
    std::vector<std::vector<int>> labs_by_tally;
    for (auto lab_i = m_lab_vector->begin(); lab_i != m_lab_vector->end(); ++lab_i)
    {
        RPT_ASSERT((*lab_i) != NULL);
        sightings.clear();
        inputs.clear();
        for (const CDB_ATOM_NODE *atom : **lab_i)
        {
            RPT_ASSERT(atom != NULL);
            // The -1 sorts ahead of any input with the same source, which is how an output of the
            // LAB hides the inputs it drives.
            for (auto oterm_i = atom->begin_oterm(); oterm_i != atom->end_oterm(); ++oterm_i)
                sightings.emplace_back(*oterm_i, -1);
        }
        for (const CDB_ATOM_NODE *atom : **lab_i)
        {
            for (auto iterm_i = atom->begin_iterm(); iterm_i != atom->end_iterm(); ++iterm_i)
            {
                const CDB_ATOM_ITERM *iterm = *iterm_i;
                if (!iterm || !iterm->is_connected())
                    continue;
                // The size before the push is the index this input is about to get.
                sightings.emplace_back(iterm->get_source(), static_cast<int>(inputs.size()));
                inputs.push_back(iterm);
            }
        }
        // Brings equal sources together with the earliest input in front. Say the LAB drives A
        // itself and its inputs 0, 1 and 2 come from B, A and B: the groups are (A,-1), (A,1) and
        // (B,0), (B,2). A's group starts with -1 and marks nothing, B's marks input 0, so one
        // signal is counted.
        std::sort(sightings.begin(), sightings.end());
        first_sight.assign(inputs.size(), 0);
        for (size_t i = 0; i < sightings.size(); ++i)
            if ((i == 0 || sightings[i].first != sightings[i - 1].first) && sightings[i].second >= 0)
                first_sight[static_cast<size_t>(sightings[i].second)] = 1;

        int n = 0;
        // Clears the counts for this LAB but keeps the labels of earlier ones, as labs_by_tally
        // depends on their indexes staying the same.
        tally.assign(labels.size(), 0);
        // Goes through the inputs as collected and not in the sorted order, so the order of the
        // labels does not depend on where the sources lie in memory.
        for (size_t i = 0; i < inputs.size(); ++i)
        {
            const CDB_ATOM_ITERM *iterm = inputs[i];
            // Inputs with a null source form a group in the sort like any other, so one of them
            // may be marked and has to be dropped here.
            if (!first_sight[i] || iterm->get_source() == nullptr)
                continue;
            // The label comes from the first input that sees the source. A source used in two ways
            // within a LAB is therefore counted once, under the use met first.
            const char *label = by_kind ? get_control_signal_usage_label(iterm) : COUNTER_LABEL;
            // The pointer comparison answers at once for the constant itself; strcmp catches the
            // same text at another address.
            if (label == RDB_NONE || std::strcmp(label, RDB_NONE) == 0)
                continue;
            ++n;
            size_t index = 0;
            while (index < labels.size() && std::strcmp(labels[index], label) != 0)
                ++index;
            if (index == labels.size())
            {
                // The three vectors grow together, so one index serves them all.
                labels.push_back(label);
                tally.push_back(0);
                labs_by_tally.emplace_back();
            }
            ++tally[index];
        }
        for (size_t index = 0; index < tally.size(); ++index)
        {
            const size_t count = static_cast<size_t>(tally[index]);
            // A LAB without this label is not recorded for it, so no key with a count of 0 arises.
            if (count == 0)
                continue;
            std::vector<int> &labs = labs_by_tally[index];
            if (labs.size() <= count)
                labs.resize(count + 1, 0);
            ++labs[count];
        }
        max_n_sources = std::max(max_n_sources, n);
    }

    // The keys: "<count> <label>" with an "s" for more than one (by_kind),
    // else the decimal count.
    for (size_t index = 0; index < labels.size(); ++index)
        for (size_t count = 1; count < labs_by_tally[index].size(); ++count)
        {
            const int labs = labs_by_tally[index][count];
            if (labs == 0)
                continue;
            const int value = static_cast<int>(count);
            // Two LABs with 3 signals each of a label "X" add 2 under "3 Xs"; without by_kind, two
            // LABs with 3 sources each add 2 under "3".
            const std::string key =
                by_kind ? stl_sprintf("%d %s", value, labels[index]) + (value > 1 ? "s" : "")
                        : std::to_string(value);
            (*signal_counts)[key] += labs;
        }
    return max_n_sources;
}

RDB_CHART_TABLE_OBJECT *RPT_COLLECTOR::collect_lab_wide_signals_chart()
{
    if (build_lab_vector() < 1)
        return nullptr;
    rpt_debug_message("Starting LAB-wide Signals chart");
    std::map<std::string, int> signal_counts;
    const int max_n_sources = count_lab_signals(&signal_counts, true);
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> chart;
    if (max_n_sources >= 1)
    {
        // Adds up LABs per bar without weighting by the number in the key: a LAB with 2 signals of
        // one kind and 1 of another is in two bars and adds 2.
        double sum = 0;
        for (const std::pair<const std::string, int> &entry : signal_counts)
            sum += entry.second;
        const int labs = lab_count(*m_lab_vector);
        rpt_debug_message("lab_signals = %d, max_n_sources = %d.",
                          static_cast<int>(signal_counts.size()), max_n_sources);
        chart.reset(create_chart_table(
            RDB_LAB_WIDE_SIGNALS_CHART_NAME,
            axis_title(RDB_LAB_WIDE_SIGNALS_CHART_NAME, average_caption(sum / labs)),
            axis_title(RDB_LAB_CHART_Y_NAME, total_caption(labs)),
            static_cast<int>(signal_counts.size())));
        // The bars follow the text order of the map keys, so one that starts with "10" comes
        // before one that starts with "2".
        for (const std::pair<const std::string, int> &entry : signal_counts)
            chart->add_row(entry.first, entry.second);
    }
    rpt_debug_message("Done LAB-wide Signals chart");
    return chart.release();
}

RDB_CHART_TABLE_OBJECT *RPT_COLLECTOR::collect_distinct_inputs_per_lab_chart()
{
    if (build_lab_vector() < 1)
        return nullptr;
    rpt_debug_message("Starting Distinct Inputs per LAB chart");
    std::map<std::string, int> signal_counts;
    const int n = count_lab_signals(&signal_counts, false);
    if (n < 1)
    {
        rpt_debug_message("Done Distinct Inputs per LAB chart");
        return nullptr;
    }
    // Puts the text keys back into numeric order, which the map does not give: as texts, "10"
    // sorts before "2".
    std::vector<int> counts(static_cast<size_t>(n) + 1, 0);
    double weighted = 0;
    for (int i = 0; i <= n; ++i)
    {
        counts[static_cast<size_t>(i)] = signal_count(signal_counts, bar_label(i));
        weighted += static_cast<double>(i) * counts[static_cast<size_t>(i)];
    }
    const int labs = lab_count(*m_lab_vector);
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> chart = make_counts_chart(
        RDB_LAB_DISTINCT_INPUTS_CHART_NAME,
        axis_title(RDB_NUM_DISTINCT_INPUTS, average_caption(weighted / labs)),
        axis_title(RDB_LAB_CHART_Y_NAME, total_caption(labs)), counts, n);
    rpt_debug_message("Done Distinct Inputs per LAB chart");
    return chart.release();
}

// ---- histograms per LAB position and of expander chains ---------------------------------

namespace
{
// The number of LAB positions and whether the device describes the resource
// element per LAB; -1 positions when it has no LAB location size.
int lab_positions(const DEV_BASIC_INFO *basic_info)
{
    const DEV_LOCATION_DESC *lab_location = basic_info->get_location_by_enum(DEV_LOCATION_LAB);
    // A missing description and a missing size both give -1, and the callers make no chart for
    // anything below 1.
    if (!lab_location || !lab_location->is_valid_int_enum(DEV_LOCATION_DESC_INT_SIZE))
        return -1;
    return lab_location->get_int_data(DEV_LOCATION_DESC_INT_SIZE);
}

// Gives 0 when the device does not describe the element or states no number for it. The callers
// just test for at least 1 and do not use the number itself.
int count_per_lab(const DEV_BASIC_INFO *basic_info, DEV_ELEMENT_ENUM element)
{
    const DEV_ELEMENT_DESC *desc = basic_info->get_element_by_enum(element);
    if (!desc || !desc->is_valid_int_enum(DEV_ELEMENT_DESC_INT_COUNT_PER_LAB))
        return 0;
    return desc->get_int_data(DEV_ELEMENT_DESC_INT_COUNT_PER_LAB);
}

// Adds 1 at the LAB index; an index outside the positions stops with the text.
void count_at_lab(std::vector<int> &counts, int lab_index, const char *range_error)
{
    // The cast lets one comparison refuse both ends: an index of -1 becomes 4294967295, which is
    // beyond any real number of positions.
    const uint32_t lab_location = static_cast<uint32_t>(lab_index);
    if (lab_location >= counts.size())
        RPT_INTERNAL_ERROR(range_error);
    ++counts[lab_location];
}

// The histogram of the per-position counts, captioned with their average over
// all positions and the number of positions in use.
RDB_CHART_TABLE_OBJECT *build_lab_histogram(const char *title, const char *x_axis_text,
                                            const std::vector<int> &counts)
{
    double sum = 0;
    int used_positions = 0;
    for (int count : counts)
    {
        sum += count;
        if (count > 0)
            ++used_positions;
    }
    // Divides by the number of positions, so counts must not be empty; the callers return before
    // this when there are fewer than 1.
    const double average = sum / static_cast<double>(counts.size());
    RPT_HISTOGRAM histogram(title, axis_title(x_axis_text, average_caption(average)),
                            axis_title(RDB_LAB_CHART_Y_NAME, total_caption(used_positions)),
                            HISTOGRAM_BINS);
    // Unused positions go into the histogram as well, although the total in the caption leaves
    // them out. Counts of 0, 4 and 8 give an average of 4.00, a total of 2 and three recorded
    // values.
    for (int count : counts)
        histogram.add_value(count);
    return histogram.build();
}

// Holds what differs between the two atom charts, so that one function can build both.
struct ATOM_HISTOGRAM_DESC
{
    // Decides whether the chart applies to the device at all; which atoms are counted is up to
    // is_counted alone.
    DEV_ELEMENT_ENUM element;
    bool (CDB_ATOM_NODE::*is_counted)() const;
    const char *range_error;
    const char *x_axis;
    const char *title;
};

const ATOM_HISTOGRAM_DESC s_macrocell_histogram = {
    MACROCELL_ELEMENT, &CDB_ATOM_NODE::is_macrocell, "lab_location < m_mc_used_vec.size()",
    RDB_LAB_MC_CHART_X_NAME, RDB_LAB_MC_CHART_NAME};
const ATOM_HISTOGRAM_DESC s_shareable_expander_histogram = {
    SHAREABLE_EXPANDER_ELEMENT, &CDB_ATOM_NODE::is_shareable_expander,
    "lab_location < m_sexp_used_vec.size()", RDB_SHAREABLE_EXPANDER_CHART_X_NAME,
    RDB_SHAREABLE_EXPANDER_TABLE_NAME};

// Panels 94 and 101: placed atoms of one kind per LAB position.
RDB_CHART_TABLE_OBJECT *collect_atom_histogram(const DEV_DEVICE *device,
                                               const CDB_ATOM_NETLIST *netlist,
                                               const ATOM_HISTOGRAM_DESC &chart)
{
    // The netlist is not tested here, so the callers have to return early when it is null.
    if (!device)
        return nullptr;
    const DEV_BASIC_INFO *dev_basic_info = device->get_basic_info();
    RPT_ASSERT(dev_basic_info != NULL);
    const int positions = lab_positions(dev_basic_info);
    if (positions < 1 || count_per_lab(dev_basic_info, chart.element) < 1)
        return nullptr;

    std::vector<int> counts(static_cast<size_t>(positions), 0);
    for (auto atom_i = netlist->begin_node_list(); atom_i != netlist->end_node_list(); ++atom_i)
    {
        const CDB_ATOM_NODE *atom = *atom_i;
        RPT_ASSERT(atom != NULL);
        // Placement is tested before the LAB location is asked for, since an unplaced atom has no
        // position to be counted at and a bad index would stop with the range error.
        if ((atom->*chart.is_counted)() && atom->get_location_index() != CDB_UNPLACED_LOCATION)
            count_at_lab(counts, atom->get_lab_location(), chart.range_error);
    }
    return build_lab_histogram(chart.title, chart.x_axis, counts);
}
} // namespace

RDB_CHART_TABLE_OBJECT *RPT_COLLECTOR::collect_lab_macrocell_chart()
{
    // A design without an action point has no netlist and nothing to chart.
    if (!m_atom_netlist)
        return nullptr;
    return collect_atom_histogram(m_dev_device, m_atom_netlist, s_macrocell_histogram);
}

RDB_CHART_TABLE_OBJECT *RPT_COLLECTOR::collect_shareable_expander_chart()
{
    // A design without an action point has no netlist and nothing to chart.
    if (!m_atom_netlist)
        return nullptr;
    return collect_atom_histogram(m_dev_device, m_atom_netlist, s_shareable_expander_histogram);
}

// Counts RE nodes of one type and not atoms, so it needs the chip and its RE netlist in place of
// the atom netlist. The chip is asserted only after the check for die information, so a device
// without that yields null first.
RDB_CHART_TABLE_OBJECT *RPT_COLLECTOR::collect_pia_interconnect_chart()
{
    DEV_DIE_INFO *die_info = m_dev_device ? m_dev_device->get_die_info() : nullptr;
    if (!die_info)
        return nullptr;
    const DEV_BASIC_INFO *dev_basic_info = m_dev_device->get_basic_info();
    RPT_ASSERT(dev_basic_info != NULL);
    RPT_ASSERT(m_cdb_chip != NULL);
    // Raises the -1 for an unknown size to 0, which the test below then refuses.
    const int positions = std::max(0, lab_positions(dev_basic_info));
    const CDB_RE_NETLIST *re_netlist = m_cdb_chip->get_re_netlist();
    // Without LAB positions there is nothing to count the nodes against.
    if (!re_netlist || !re_netlist->has_nodes() || count_per_lab(dev_basic_info, PIA_ELEMENT) < 1 ||
        positions < 1)
        return nullptr;

    std::vector<int> counts(static_cast<size_t>(positions), 0);
    for (auto node_i = re_netlist->begin_node(); node_i != re_netlist->end_node(); ++node_i)
    {
        const CDB_RE_NODE *re_node = *node_i;
        RPT_ASSERT(re_node != NULL);
        if (re_node->get_re_type() != PIA_RE_TYPE)
            continue;
        DEV_LOCATION location;
        // An RE node is located through its global id in the die information, whereas the atom
        // charts ask the atom for its LAB.
        die_info->get_location_item(re_node->get_global_id(), location);
        count_at_lab(counts, location[DEV_LOCATION_LAB], "lab_location < m_pia_used_vec.size()");
    }
    return build_lab_histogram(RDB_PIA_INTERCONNECT_CHART_NAME, RDB_PIA_INTERCONNECT_CHART_X_NAME,
                               counts);
}

// Records one length per chain, measured backwards from the last macrocell along the parallel
// expander inputs. The length is the number of macrocells before the last: when P feeds Q and Q
// feeds R, the walk starts at R, meets Q and P, and records 2.
RDB_CHART_TABLE_OBJECT *RPT_COLLECTOR::collect_parallel_expander_chart()
{
    // A design without an action point has no netlist and nothing to chart.
    if (!m_atom_netlist)
        return nullptr;
    RPT_HISTOGRAM histogram(RDB_PARALLEL_EXPANDER_CHART_NAME, RDB_EXPANDER_CHART_X_NAME,
                            RDB_EXPANDER_CHART_Y_NAME, HISTOGRAM_BINS);
    for (auto atom_i = m_atom_netlist->begin_node_list(); atom_i != m_atom_netlist->end_node_list();
         ++atom_i)
    {
        CDB_ATOM_NODE *atom = *atom_i;
        RPT_ASSERT(atom != NULL);
        // The flag is kept on the atoms, so marks from an earlier run could still be there. It
        // takes a pass of its own because the walk below marks atoms that the main loop has not
        // reached yet.
        atom->clear_flags(VISITED_FLAG);
    }
    bool recorded = false;
    for (auto atom_i = m_atom_netlist->begin_node_list(); atom_i != m_atom_netlist->end_node_list();
         ++atom_i)
    {
        CDB_ATOM_NODE *atom = *atom_i;
        RPT_ASSERT(atom != NULL);
        // An atom already met inside a chain cannot be the end of one and is not examined again.
        if (atom->test_flags(VISITED_FLAG) || !atom->is_macrocell())
            continue;
        atom->set_flags(VISITED_FLAG);
        const CDB_ATOM_ITERM *term = atom->get_input_term_by_type(PARALLEL_EXPANDER_INPUT, 0);
        // Without the expander input there is no chain to follow. With the expander output the
        // macrocell feeds another, so it is left to the walk that starts at the chain's end.
        if (!term || atom->get_output_term_by_type(PARALLEL_EXPANDER_OUTPUT, 0))
            continue;
        // A chain that loops back on itself ends where it meets a macrocell again.
        std::set<const CDB_ATOM_NODE *> chain = {atom};
        int length = 0;
        while (term)
        {
            const CDB_ATOM_OTERM *source = term->get_source();
            if (!source)
                break;
            CDB_ATOM_NODE *source_atom = source->get_my_node();
            // Marked before the macrocell test, so a source of another kind gets the flag too; the
            // main loop passes over such atoms in either case.
            source_atom->set_flags(VISITED_FLAG);
            // Membership is tested against this chain's own set and not the flag, so a macrocell
            // that two chains run through counts in the length of both.
            if (!source_atom->is_macrocell() || !chain.insert(source_atom).second)
                break;
            ++length;
            term = source_atom->get_input_term_by_type(PARALLEL_EXPANDER_INPUT, 0);
        }
        // A length of 0 is recorded too, when the input has no source or its source is not a
        // macrocell.
        histogram.add_value(length);
        recorded = true;
    }
    // Keeps a design without chains from getting an empty histogram.
    if (!recorded)
        return nullptr;
    return histogram.build();
}
