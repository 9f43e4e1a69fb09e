// Reads the `routing` section of docs/design-format.md: the routing-element
// netlist; its nodes are read as they come.
#include "tools/loader/design_reader.h"

namespace design_loader
{

void DESIGN_READER::read_routing(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"nodes"});
    // An array of nodes was read as it came; anything else is of the wrong type.
    if (const JSON_REF nodes = find(object, "nodes"))
        if (!m_streamed[STREAM_ROUTE_NODES])
            array_of(*nodes, m_route_nodes_path);
}

void DESIGN_READER::on_route_node(const JSON &value, size_t position)
{
    const JSON_PATH path(m_route_nodes_path, position);
    const JSON::object_t &node = object_of(value, path);
    check_members(node, path, {"global_id", "index", "re_type", "location_data", "source"});
    const uint32_t global_id =
        int_of<uint32_t>(need(node, path, "global_id"), JSON_PATH(path, "global_id"));
    int index = 0;
    if (const JSON_REF member = find(node, "index"))
        index = int_of<int>(*member, JSON_PATH(path, "index"));
    int re_type = 0;
    if (const JSON_REF member = find(node, "re_type"))
        re_type = int_of<int>(*member, JSON_PATH(path, "re_type"));
    // The location data, and its physical path as [layer, length] segments.
    const JSON_REF location_data = find(node, "location_data");
    bool has_path = false;
    m_route_segments.clear();
    if (location_data)
    {
        const JSON_PATH data_path(path, "location_data");
        const JSON::object_t &data = object_of(*location_data, data_path);
        check_members(data, data_path, {"path"});
        if (const JSON_REF member = find(data, "path"))
        {
            has_path = true;
            const JSON_PATH segments_path(data_path, "path");
            const JSON::array_t &segments = array_of(*member, segments_path);
            for (size_t i = 0; i < segments.size(); ++i)
            {
                const JSON_PATH segment_path(segments_path, i);
                const JSON::array_t &pair = array_of(segments[i], segment_path);
                if (pair.size() != 2)
                    fail(segment_path, "expected 2 integers [layer, length], found " +
                                           std::to_string(pair.size()));
                const JSON_PATH layer_path(segment_path, size_t{0});
                const int layer = int_of<int>(pair[0], layer_path);
                if (layer != CDB_RE_PHYSICAL_PATH_SEGMENT::HORIZONTAL &&
                    layer != CDB_RE_PHYSICAL_PATH_SEGMENT::VERTICAL)
                    fail(layer_path, "layer " + std::to_string(layer) +
                                         " is neither 0 (horizontal) nor 1 (vertical)");
                m_route_segments.emplace_back(layer,
                                              int_of<int>(pair[1], JSON_PATH(segment_path, size_t{1})));
            }
        }
    }
    // The node that drives this one, which may come later in the list.
    const JSON_REF source = find(node, "source");
    if (!re_type && !location_data && !source)
    {
        m_builder.route_node(global_id, index);
        return;
    }
    CDB_RE_NODE &re_node = m_builder.re_node(global_id, index, re_type);
    if (source)
    {
        const JSON_PATH source_path(path, "source");
        ROUTING_LINK_ITEMS link;
        link.kind = ROUTING_LINK_ITEMS::NODE_SOURCE;
        link.node = &re_node;
        link.global_id = int_of<uint32_t>(*source, source_path);
        link.path = source_path.text();
        m_pending_routing_links.push_back(std::move(link));
    }
    if (location_data)
    {
        CDB_RE_LOCATION_DATA &data = re_node.make_location_data();
        if (has_path)
        {
            CDB_RE_PHYSICAL_PATH_LOCATION &physical = data.make_physical_path();
            for (const std::pair<int, int> &segment : m_route_segments)
                physical.add_segment(segment.first, segment.second);
        }
    }
}

// The routing nodes named by a node's source, an atom's routing element and
// an output term's routing node exist once the document is read; a global id
// names the first node of that id.
void DESIGN_READER::apply_pending_routing_links()
{
    const CDB_RE_NETLIST *netlist = m_builder.chip().get_re_netlist();
    for (const ROUTING_LINK_ITEMS &link : m_pending_routing_links)
    {
        CDB_RE_NODE *named = netlist->find_node(link.global_id);
        if (!named)
            fail_at(link.path, "no routing node with global id " + std::to_string(link.global_id));
        switch (link.kind)
        {
        case ROUTING_LINK_ITEMS::NODE_SOURCE:
            link.node->set_source(named);
            break;
        case ROUTING_LINK_ITEMS::ATOM_ROUTING_ELEMENT:
            m_builder.routing_element(link.term.atom, link.global_id);
            break;
        case ROUTING_LINK_ITEMS::OUTPUT_RE_NODE:
            m_builder.re_oterm(link.term.atom, link.term.port, link.term.index, link.global_id);
            break;
        }
    }
    m_pending_routing_links.clear();
    m_pending_routing_links.shrink_to_fit();
}
} // namespace design_loader
