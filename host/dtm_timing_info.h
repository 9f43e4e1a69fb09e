// The device's timing information as the transceiver skew table reads it:
// the delays (in picoseconds) the device timing models give for a micro
// node and for a routing-element table node, keyed by the numbers of the
// query. A delay the design does not give is 0.
#pragma once

#include <array>
#include <map>
#include <tuple>

class DTM_TIMING_INFO
{
public:
    typedef std::array<int, 10> NODES; // the node arguments, in order

    // (DTM_ENUM, DTM_NODE_ENUM, nine further node arguments).
    int get_micro_node_delay(int dtm_enum, int node, int node1, int node2, int node3, int node4,
                             int node5, int node6, int node7, int node8, int node9) const;
    // (CDB_RE_TYPE, CDB_RE_TYPE, DTM_ENUM, ten DTM_NODE_ENUM arguments).
    int get_re_table_node_delay(int re_type, int second_re_type, int dtm_enum, int node0,
                                int node1, int node2, int node3, int node4, int node5, int node6,
                                int node7, int node8, int node9) const;

    // Host side: a delay; the node arguments not given are 0.
    void set_micro_node_delay(int dtm_enum, const NODES &nodes, int delay)
    {
        m_micro_node_delays[{dtm_enum, nodes}] = delay;
    }
    void set_re_table_node_delay(int re_type, int second_re_type, int dtm_enum,
                                 const NODES &nodes, int delay)
    {
        m_re_table_node_delays[{re_type, second_re_type, dtm_enum, nodes}] = delay;
    }
    // Read-only views for dumps.
    const std::map<std::tuple<int, NODES>, int> &get_micro_node_delays() const
    {
        return m_micro_node_delays;
    }
    const std::map<std::tuple<int, int, int, NODES>, int> &get_re_table_node_delays() const
    {
        return m_re_table_node_delays;
    }

private:
    std::map<std::tuple<int, NODES>, int> m_micro_node_delays;
    std::map<std::tuple<int, int, int, NODES>, int> m_re_table_node_delays;
};
