// Reads the `connections[]` section of docs/design-format.md.
// Each connection is read as its element ends and applied once the atoms
// have been read.
#include "tools/loader/design_reader.h"

namespace design_loader
{

// Turns each streamed connection into a pair of terms and joins them through the builder. A
// connection can be made only when both atoms exist, so those that arrive before m_atoms_done is
// set wait in m_pending_connections, and apply_pending_connections replays them in arrival order.
// Malformed ends fail at once, while unknown atoms and sinks already driven are found only on
// applying.
void DESIGN_READER::on_connection(const JSON &value, size_t position)
{
    const JSON_PATH path(m_connections_path, position);
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"from", "to"});
    CONNECTION_ITEMS connection;
    connection.from = term_ref_of(need(object, path, "from"), JSON_PATH(path, "from"));
    connection.to = term_ref_of(need(object, path, "to"), JSON_PATH(path, "to"));
    connection.position = position;
    if (m_atoms_done)
        apply_connection(connection);
    else
        m_pending_connections.push_back(connection);
}

// The array must hold exactly three elements. The index is written size_t{0} because a plain 0 is
// also a null pointer constant and could match a text overload of the path.
TERM_REF DESIGN_READER::term_ref_of(const JSON &value, const JSON_PATH &path) const
{
    const JSON::array_t &items = array_of(value, path);
    if (items.size() != 3)
        fail(path, "expected [atom id, port, index], found " + std::to_string(items.size()) +
                       (items.size() == 1 ? " element" : " elements"));
    TERM_REF term;
    term.atom = int_of<uint32_t>(items[0], JSON_PATH(path, size_t{0}));
    term.port = int_of<int>(items[1], JSON_PATH(path, size_t{1}));
    term.index = int_of<int>(items[2], JSON_PATH(path, size_t{2}));
    return term;
}

void DESIGN_READER::apply_connection(const CONNECTION_ITEMS &connection)
{
    // Rebuilt from the stored position, so an error in a deferred connection still names its place
    // in the array.
    const JSON_PATH path(m_connections_path, connection.position);
    const JSON_PATH from_path(path, "from");
    const JSON_PATH to_path(path, "to");
    // The two missing-atom cases have no break because fail does not return.
    switch (m_builder.try_connect(connection.from.atom, connection.from.port, connection.from.index,
                                  connection.to.atom, connection.to.port, connection.to.index))
    {
    case DESIGN_BUILDER::CONNECT_DONE:
        return;
    case DESIGN_BUILDER::CONNECT_NO_SOURCE_ATOM:
        fail(JSON_PATH(from_path, size_t{0}),
             "no atom with id " + std::to_string(connection.from.atom));
    case DESIGN_BUILDER::CONNECT_NO_SINK_ATOM:
        fail(JSON_PATH(to_path, size_t{0}),
             "no atom with id " + std::to_string(connection.to.atom));
    case DESIGN_BUILDER::CONNECT_SINK_HAS_SOURCE:
        // Leaves the switch for the error below, which blames the whole sink term and not one of
        // its elements.
        break;
    }
    fail(to_path, "input term (port " + std::to_string(connection.to.port) + ", index " +
                      std::to_string(connection.to.index) + ") of atom " +
                      std::to_string(connection.to.atom) + " already has a source");
}

void DESIGN_READER::apply_pending_connections()
{
    for (const CONNECTION_ITEMS &connection : m_pending_connections)
        apply_connection(connection);
    m_pending_connections.clear();
    // clear() keeps the capacity; this asks for the memory back, as the list may have grown as
    // long as the netlist.
    m_pending_connections.shrink_to_fit();
}
} // namespace design_loader
