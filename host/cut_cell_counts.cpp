#include "host/cut_cell_counts.h"

#include "host/cut_placement.h"

std::string CUT_RPT_BNLE_COUNT::count_name(int index)
{
    return "bnle_count." + std::to_string(index);
}

std::string CUT_RPT_MSK_COUNT::count_name(int index)
{
    return "msk_count." + std::to_string(index);
}

// Every count of the record from the design; the netlist only says which
// design is asked, as there is one design in the model.
template <typename RECORD> static RECORD design_cell_counts()
{
    RECORD counts;
    for (int index = 0; index < RECORD::COUNT; ++index)
        counts.set_count(index, static_cast<int>(
                                    host_utility_count(RECORD::count_name(index).c_str())));
    return counts;
}

CUT_RPT_BNLE_COUNT CUT_RPT_UTILITY::calculate_bnle_count(const CDB_ATOM_NETLIST *)
{
    host_record_utility_call("CUT_RPT_UTILITY::calculate_bnle_count");
    return design_cell_counts<CUT_RPT_BNLE_COUNT>();
}

CUT_RPT_MSK_COUNT CUT_RPT_UTILITY::calculate_msk_count(const CDB_ATOM_NETLIST *)
{
    host_record_utility_call("CUT_RPT_UTILITY::calculate_msk_count");
    return design_cell_counts<CUT_RPT_MSK_COUNT>();
}

int CUT_RPT_UTILITY::get_ddio_registers_used(const CDB_ATOM_NETLIST *)
{
    return static_cast<int>(host_utility_count("ddio_registers_used"));
}
