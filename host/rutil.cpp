/*
 * Answers RAM estimation queries from host design counts and atom facts instead of computing an
 * estimate. Set-up decides whether an estimator counts as initialized, and two file-wide counters
 * track live estimators and set-up runs across all instances.
 */
#include "host/rutil.h"

#include "host/cut_placement.h"

static int s_live_estimators = 0;
static int s_set_ups = 0;

RUTIL_RAM_ESTIMATOR::RUTIL_RAM_ESTIMATOR(const DEV_BASIC_INFO *basic_info,
                                         const CDB_ATOM_NETLIST *netlist,
                                         const std::string &revision_name, bool flag)
    : m_basic_info(basic_info), m_netlist(netlist), m_revision_name(revision_name), m_flag(flag)
{
    ++s_live_estimators;
}

RUTIL_RAM_ESTIMATOR::~RUTIL_RAM_ESTIMATOR() { --s_live_estimators; }

bool RUTIL_RAM_ESTIMATOR::works_on_this_family(DEV_FAMILY_ENUM family)
{
    // The family enters the key as its number, so family 7 reads "ram_estimator.family.7".
    const std::string name = "ram_estimator.family." + std::to_string(family);
    return host_utility_count(name.c_str()) != 0;
}

bool RUTIL_RAM_ESTIMATOR::set_up_rutil_estimator()
{
    ++s_set_ups;
    host_record_utility_call("RUTIL_RAM_ESTIMATOR::set_up_rutil_estimator");
    const bool set_up = host_utility_count("ram_estimator.set_up", 1) != 0;
    // The set-up result is only the default here: an explicit count can leave the estimator
    // uninitialized after a successful set-up, or the reverse.
    m_initialized = host_utility_count("ram_estimator.initialized", set_up ? 1 : 0) != 0;
    return set_up;
}

bool RUTIL_RAM_ESTIMATOR::get_eab_count(const CDB_RAM_SLICE_INFO *, const CDB_ATOM_NODE *atom,
                                        unsigned &count0, unsigned &count1,
                                        unsigned &count2) const
{
    unsigned *const counts[3] = {&count0, &count1, &count2};
    bool given = false;
    for (int k = 0; k < 3; ++k)
    {
        const std::string name = "ram_estimator_eab_count." + std::to_string(k);
        // The default of -1 tells an absent fact from a given 0, and a null atom is treated as
        // having no facts.
        const int64_t count = atom ? atom->get_fact(name, -1) : -1;
        // One given fact is enough for true: facts 2, absent and 0 give counts 2, 0 and 0 and
        // return true, while three absent facts give the same zeros as false.
        given = given || count >= 0;
        *counts[k] = count > 0 ? static_cast<unsigned>(count) : 0u;
    }
    return given;
}

int RUTIL_RAM_ESTIMATOR::get_live_count() { return s_live_estimators; }
int RUTIL_RAM_ESTIMATOR::get_set_up_count() { return s_set_ups; }
