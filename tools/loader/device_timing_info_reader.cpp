// Reads the `device` section of docs/design-format.md, its `timing_info`
// member: the delays the device timing models give for micro nodes and for
// routing-element table nodes, and whether they are loaded before the run.
#include "tools/loader/design_reader.h"

#include <set>
#include <string>
#include <tuple>

#include "host/dev.h"
#include "host/dtm_timing_info.h"

namespace design_loader
{
namespace
{
// Joins every slot of the array, including those the input left out, so an entry with nodes [255]
// is shown as 255 followed by zeros. The separator is left out only while the text is still empty,
// that is, before the first number.
std::string nodes_text(const DTM_TIMING_INFO::NODES &nodes)
{
    std::string text;
    for (int node : nodes)
        text += (text.empty() ? "" : ", ") + std::to_string(node);
    return text;
}
} // namespace

// {"loaded": true, "micro_node_delays": [{"dtm": 597, "nodes": [255], "delay": 35}],
//  "re_table_delays": [{"re_types": [1500, 1508], "dtm": 397, "nodes": [], "delay": 120}]}
void DESIGN_READER::read_timing_info(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"loaded", "micro_node_delays", "re_table_delays"});
    DTM_TIMING_INFO &info = m_builder.timing_info();
    // The flag is set on the device itself and not on the timing information. If it isn't given,
    // no call is made and the device keeps the state it had.
    if (const JSON_REF member = find(object, "loaded"))
        m_builder.device().set_timing_info_loaded(bool_of(*member, JSON_PATH(path, "loaded")));

    // The node arguments of an entry: up to ten, the ones not written 0.
    auto read_nodes = [&](const JSON::object_t &entry, const JSON_PATH &entry_path)
    {
        // The braces set every slot to 0, so [255] and [255, 0] give the same array and count as
        // the same key in the duplicate checks below. An entry without nodes gets all zeros.
        DTM_TIMING_INFO::NODES nodes{};
        if (const JSON_REF member = find(entry, "nodes"))
        {
            const JSON_PATH nodes_path(entry_path, "nodes");
            const std::vector<int> list = int_list_of<int>(*member, nodes_path);
            // The length must be checked before the copy, which would otherwise write past the end
            // of the fixed array. This relies on fail not returning.
            if (list.size() > nodes.size())
                fail(nodes_path, "expected 0 to " + std::to_string(nodes.size()) +
                                     " node arguments, found " + std::to_string(list.size()));
            for (size_t k = 0; k < list.size(); ++k)
                nodes[k] = list[k];
        }
        return nodes;
    };

    if (const JSON_REF member = find(object, "micro_node_delays"))
    {
        const JSON_PATH list_path(path, "micro_node_delays");
        const JSON::array_t &entries = array_of(*member, list_path);
        // The delay is not part of the key, so two entries with the same dtm and nodes are
        // duplicates even when their delays differ.
        std::set<std::tuple<int, DTM_TIMING_INFO::NODES>> seen;
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const JSON_PATH entry_path(list_path, i);
            const JSON::object_t &entry = object_of(entries[i], entry_path);
            check_members(entry, entry_path, {"dtm", "nodes", "delay"});
            const int dtm = int_of<int>(need(entry, entry_path, "dtm"), JSON_PATH(entry_path, "dtm"));
            const DTM_TIMING_INFO::NODES nodes = read_nodes(entry, entry_path);
            const int delay =
                int_of<int>(need(entry, entry_path, "delay"), JSON_PATH(entry_path, "delay"));
            // The insert both tests and records the key, and it comes before the delay is stored,
            // so a repeated entry can't replace the earlier delay.
            if (!seen.insert({dtm, nodes}).second)
                fail(entry_path, "duplicate micro node delay (" + std::to_string(dtm) +
                                     ", nodes " + nodes_text(nodes) + ")");
            info.set_micro_node_delay(dtm, nodes, delay);
        }
    }
    if (const JSON_REF member = find(object, "re_table_delays"))
    {
        const JSON_PATH list_path(path, "re_table_delays");
        const JSON::array_t &entries = array_of(*member, list_path);
        // The two types are kept in the order written, so 1500, 1508 and 1508, 1500 are different
        // keys and may each have a delay of their own.
        std::set<std::tuple<int, int, int, DTM_TIMING_INFO::NODES>> seen;
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const JSON_PATH entry_path(list_path, i);
            const JSON::object_t &entry = object_of(entries[i], entry_path);
            check_members(entry, entry_path, {"re_types", "dtm", "nodes", "delay"});
            const JSON_PATH types_path(entry_path, "re_types");
            const std::vector<int> types =
                int_list_of<int>(need(entry, entry_path, "re_types"), types_path);
            // The key and the call below index types 0 and 1 directly, so a list of any other
            // length has to be stopped here.
            if (types.size() != 2)
                fail(types_path, "expected 2 routing-element types, found " +
                                     std::to_string(types.size()));
            const int dtm = int_of<int>(need(entry, entry_path, "dtm"), JSON_PATH(entry_path, "dtm"));
            const DTM_TIMING_INFO::NODES nodes = read_nodes(entry, entry_path);
            const int delay =
                int_of<int>(need(entry, entry_path, "delay"), JSON_PATH(entry_path, "delay"));
            if (!seen.insert({types[0], types[1], dtm, nodes}).second)
                fail(entry_path, "duplicate routing-element table delay (" +
                                     std::to_string(types[0]) + ", " + std::to_string(types[1]) +
                                     ", " + std::to_string(dtm) + ", nodes " + nodes_text(nodes) +
                                     ")");
            // The types, dtm and padded nodes passed here are the same values that formed the key,
            // so each stored delay belongs to exactly one entry of this list.
            info.set_re_table_node_delay(types[0], types[1], dtm, nodes, delay);
        }
    }
}
} // namespace design_loader
