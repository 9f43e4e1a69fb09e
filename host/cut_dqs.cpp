// The DLL of a DQS strobe pin, as the design's atom facts give it.
#include "host/cut_dqs.h"

#include "host/cut_placement.h"

const char *const CUT_FACT_DQS_DLL = "dqs_dll";

CDB_ATOM_NODE *CUT_DQS_UTIL::get_dll_for_dqs(const CDB_ATOM_NODE *dqs)
{
    return host_linked_atom(dqs, CUT_FACT_DQS_DLL);
}
