// The non-global high fan-out signals table: the signals with the largest
// fan-out among those that use no global network, largest first, and the
// fan-out count it is ranked by. The collector is an RPT_COLLECTOR method.
#pragma once

#include <cstdint>

class CDB_ATOM_OTERM;

// The input terms the term reaches through router-created wires, each wire
// expanded once, so a loop of wires ends. Clock buffers without a clock
// select are not counted. When a global input term is met the answer is 0
// and global_seen is set; otherwise global_seen is left alone.
// Internal error "dst_node != 0" for a fan-out term without its atom.
int32_t count_nonglobal_signal_fanout(const CDB_ATOM_OTERM *oterm, bool &global_seen);

// The limits of the table, "rpt_non_global_high_fanout_signals_max_rows"
// (1000) and "rpt_non_global_high_fanout_signals_min_fanouts" (500), are read
// on the first call and kept while the library stays loaded. Forgets them, so
// that the next call reads them again: a hook for tests and the runner.
void rpt_reset_high_fanout_signal_limits();
