// The global and other fast signals table: signals on global clock networks
// and DQS strobes on their dedicated fast routing. The collector is an
// RPT_COLLECTOR method.
#pragma once

#include "host/cdb.h"

// The DQS local-bus element a DQS strobe output is routed on: the kind of
// the first routing node two steps behind its routing output (304 gives
// element 377, 306 gives 379, 308 gives 381). Internal errors
// "dqs_oterm != 0", "dqs_oterm->is_used_as(DB_COMB_OUT)", "re_node != 0",
// "DQS signal not routed using DQS local bus!".
DEV_ELEMENT_ENUM get_dqs_local_bus_element(const CDB_ATOM_OTERM *dqs_oterm);
