// The GXB core clock summaries: for each output term that drives the core
// clock input (port 201) of transceiver channel atoms, the channels it
// drives. One builder serves the Corvane II GX, Tavrel and KGX panels
// through a descriptor each; the layout (a column per source, transposed,
// or one indented column) follows "rpt_core_clock_slash_destionation".
#pragma once

#include "transceivers/rpt_gxb_channel_table.h"

class CDB_ATOM_NODE;
class RDB_TABLE_OBJECT;

struct RPT_GXB_CORE_CLOCK_SUMMARY_DESC
{
    // The collector's own family test; null when the dispatch gate alone decides.
    bool (*serves_family)(const RPT_GXB_DESIGN &design);
    // The channel atoms whose core clock input is reported.
    bool (*is_destination)(const CDB_ATOM_NODE *atom);
    // A channel without a core clock input term is the internal error
    // "iterm != 0" (true) or is left out (false). A term that is present
    // but unconnected is always left out.
    bool port_required;
    const char *table_name;
    const char *source_header;
    // Followed by the destination's number from 1, without a separator.
    const char *destination_header;
    // The one header cell of the slash layout.
    const char *slash_header;
};

const RPT_GXB_CORE_CLOCK_SUMMARY_DESC &rpt_cii_gx_core_clock_summary_desc();
const RPT_GXB_CORE_CLOCK_SUMMARY_DESC &rpt_tavrel_core_clock_summary_desc();
const RPT_GXB_CORE_CLOCK_SUMMARY_DESC &rpt_kgx_core_clock_summary_desc();

// The summary of a descriptor, owned by the caller; null for a family the
// descriptor does not serve or a design without a connected core clock
// input. Sources come in the order of their atom's id, then output port
// type and index. Internal errors "iterm != 0" (see port_required, and a
// clock buffer source without its input port 69) and "coreclock != 0" (a
// connected core clock input without a driving term).
RDB_TABLE_OBJECT *rpt_collect_gxb_core_clock_summary(const RPT_GXB_DESIGN &design,
                                                     const RPT_GXB_CORE_CLOCK_SUMMARY_DESC &desc);
