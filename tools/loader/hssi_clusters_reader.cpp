// Reads `hssi_clusters` of docs/design-format.md: the transceiver clusters
// the cluster utility finds (CUT_HSSI_NETLIST_UTIL), read once the atoms
// they name have been read.
#include "tools/loader/design_reader.h"

#include <set>
#include <utility>

namespace design_loader
{

// Checks each cluster against the netlist and hands it to the builder once its start atom and
// members are known to exist. It must run after the atoms are read, since an id not yet in the
// netlist is an error.
void DESIGN_READER::read_hssi_clusters(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &clusters = array_of(value, path);
    std::set<std::pair<int, uint32_t>> seen;
    for (size_t i = 0; i < clusters.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &object = object_of(clusters[i], entry_path);
        check_members(object, entry_path, {"kind", "start", "atoms"});
        const int kind =
            int_of<int>(need(object, entry_path, "kind"), JSON_PATH(entry_path, "kind"));
        const JSON_PATH start_path(entry_path, "start");
        const uint32_t start = int_of<uint32_t>(need(object, entry_path, "start"), start_path);
        if (!m_builder.netlist().find_atom(start))
            fail(start_path, "no atom with id " + std::to_string(start));
        // The key is kind and start together: atom 7 may start one cluster of kind 1 and one of
        // kind 2, but not two of kind 1.
        if (!seen.emplace(kind, start).second)
            fail(start_path, "atom " + std::to_string(start) +
                                 " already starts a cluster of kind " + std::to_string(kind));
        // Stays empty when `atoms` is absent, and the cluster is still passed on.
        std::vector<uint32_t> members;
        if (const JSON_REF atoms = find(object, "atoms"))
        {
            const JSON_PATH atoms_path(entry_path, "atoms");
            members = int_list_of<uint32_t>(*atoms, atoms_path);
            // Made anew for each cluster, so an atom may belong to several clusters but be listed
            // only once in each.
            std::set<uint32_t> listed;
            for (size_t k = 0; k < members.size(); ++k)
            {
                const JSON_PATH member_path(atoms_path, k);
                if (!m_builder.netlist().find_atom(members[k]))
                    fail(member_path, "no atom with id " + std::to_string(members[k]));
                if (!listed.insert(members[k]).second)
                    fail(member_path, "atom " + std::to_string(members[k]) +
                                          " is a member of the cluster twice");
            }
        }
        m_builder.hssi_cluster(kind, start, members);
    }
}
} // namespace design_loader
