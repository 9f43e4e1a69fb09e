/*
 * Serves placement and packing queries from the host model's table of named counts; nothing is
 * computed from a netlist or a placement. The getters look their count up by name, while the
 * methods that would gather locations or update counts only append their own name to the model's
 * call log. The two sides do not meet: a getter answers the same whether or not an update came
 * first.
 */
#include "host/cut_placement.h"

#include "host/host_model.h"

int64_t host_utility_count(const char *name, int64_t default_value)
{
    // The name is turned into a std::string for the lookup, so it must not be null. The default
    // applies only to an absent entry; a stored 0 comes back as 0.
    const std::map<std::string, int64_t> &counts = host_model().utility_counts;
    auto it = counts.find(name);
    return it == counts.end() ? default_value : it->second;
}

// Entries are appended in call order and repeats are kept, so the log shows both sequence and
// number of calls.
void host_record_utility_call(const char *call) { host_model().utility_calls.push_back(call); }

void CUT_RPT_ATOM_LOCATIONS::get_locations_from_placed_netlist()
{
    // The logged text is a plain literal and does not follow a rename of the method.
    host_record_utility_call("CUT_RPT_ATOM_LOCATIONS::get_locations_from_placed_netlist");
}

void CUT_RPT_ATOM_LOCATIONS::get_locations_from_clustered_netlist()
{
    host_record_utility_call("CUT_RPT_ATOM_LOCATIONS::get_locations_from_clustered_netlist");
}

void CUT_RPT_ATOM_LOCATIONS::generate_fake_locations_for_estimation(bool)
{
    // The flag is not logged, so calls with true and with false leave the same entry.
    host_record_utility_call("CUT_RPT_ATOM_LOCATIONS::generate_fake_locations_for_estimation");
}

bool CUT_RPT_ATOM_LOCATIONS::did_clustering_store_block_locations() const
{
    // Depends on the design count alone, not on which get_locations method was called before.
    return host_utility_count("clustering_stored_block_locations") != 0;
}

bool CUT_RPT_ATOM_LOCATIONS::did_locations_come_from_pre_checker() const
{
    return host_utility_count("locations_from_pre_checker") != 0;
}

void CUT_RPT_ALE_COUNT::update_ale_counts_from_placement(
    const CDB_ATOM_NETLIST *, const CUT_RPT_ATOM_LOCATIONS *, DEV_FAMILY_ENUM, const CMP_FACADE *,
    const std::vector<std::vector<CDB_ATOM_NODE *> *> *, bool)
{
    // No argument is read, so null pointers do no harm here.
    host_record_utility_call("CUT_RPT_ALE_COUNT::update_ale_counts_from_placement");
}

// Narrows from 64 bits, so a count must fit an int to come back unchanged.
static int count_of(const char *name) { return static_cast<int>(host_utility_count(name)); }

int CUT_RPT_ALE_COUNT::get_ale_count() const { return count_of("ale_count"); }
int CUT_RPT_ALE_COUNT::get_packed_ale_count() const { return count_of("packed_ale_count"); }
int CUT_RPT_ALE_COUNT::get_total_used_alut_count() const { return count_of("total_used_alut_count"); }
// The half-ALE counts are separate entries; nothing here adds them up or checks them against one
// another.
int CUT_RPT_ALE_COUNT::get_half_ale_count() const { return count_of("half_ale_count"); }
int CUT_RPT_ALE_COUNT::get_comb_only_half_ale_count() const
{
    return count_of("comb_only_half_ale_count");
}
int CUT_RPT_ALE_COUNT::get_reg_only_half_ale_count() const
{
    return count_of("reg_only_half_ale_count");
}
int CUT_RPT_ALE_COUNT::get_comb_with_reg_half_ale_count() const
{
    return count_of("comb_with_reg_half_ale_count");
}
// Logic and memory LABs have separate entries, so a design that gives only one of them leaves the
// other at 0.
int CUT_RPT_ALE_COUNT::get_logic_lab_count() const { return count_of("logic_lab_count"); }
int CUT_RPT_ALE_COUNT::get_memory_lab_count() const { return count_of("memory_lab_count"); }
int CUT_RPT_ALE_COUNT::get_primary_register_count() const
{
    return count_of("primary_register_count");
}
int CUT_RPT_ALE_COUNT::get_secondary_register_count() const
{
    return count_of("secondary_register_count");
}
