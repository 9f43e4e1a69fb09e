/*
 * Groups transceiver channel atoms by the output term that drives their core clock input and turns
 * the groups into a report table. Each collector method pairs the current design with a descriptor
 * and hands both to one shared function, which tests the family, scans the netlist once and picks
 * a layout. The descriptor supplies the atom test, the handling of a missing port and the texts,
 * so both layouts work from the same ordered map of sources. Atoms and terms are borrowed from the
 * netlist throughout, while the finished table passes to the caller.
 */
#include "transceivers/rpt_collector_gxb_core_clock_summary.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_table_builders.h"
#include "host/cdb.h"
#include "host/cfg.h"
#include "host/gen.h"
#include "host/hdb.h"
#include "host/rdb.h"
#include "host/rdb_text.h"

namespace
{
// Looked up at index 0 only; the term driving this input becomes the channel's source.
constexpr DB_INPUT_PORT_TYPE CORE_CLOCK_PORT = 201;
// The input followed one step back when a clock buffer has to be named after its driver.
constexpr DB_INPUT_PORT_TYPE CLKBUF_INPUT_PORT = 69;

// A source term by its atom's id, port type and index: the order of the
// sources in the table, the same in every run.
typedef std::tuple<uint32_t, DB_OUTPUT_PORT_TYPE, int> SOURCE_KEY;

struct CORE_CLOCK_SOURCE
{
    // Kept beside the key because the key holds only numbers, while naming the source needs the
    // term's atom.
    const CDB_ATOM_OTERM *term;
    std::vector<const CDB_ATOM_NODE *> destinations; // in node-list order
};

bool serves_cii_gx(const RPT_GXB_DESIGN &design)
{
    return design.internal_family == 46 || design.internal_family == 47;
}

// Receiver and transmitter atoms are tested one by one, so the two directions show as separate
// destinations.
bool is_cii_gx_channel(const CDB_ATOM_NODE *atom)
{
    return atom->is_hssi_rx() || atom->is_hssi_tx();
}

bool is_pcs_channel(const CDB_ATOM_NODE *atom)
{
    return atom->is_hssi_rx_pcs() || atom->is_hssi_tx_pcs();
}

// An atom without an instance name gives an empty string. Its cell stays in place, so the
// numbering of the other destinations does not shift.
std::string short_name(const CDB_ATOM_NODE *atom)
{
    const HDB_INSTANCE_NAME *name = atom->get_instance_name();
    return name ? name->get_short_hpath() : std::string();
}

// A clock buffer is named after the atom that drives it. A buffer whose
// input has no driver is named itself rather than after an atom that does
// not exist.
std::string source_name(const CDB_ATOM_OTERM *term)
{
    // Only the name looks through the buffer. Grouping uses the buffer's own output term, so two
    // buffers fed by one atom remain two sources, shown under the same name.
    const CDB_ATOM_NODE *atom = term->get_my_node();
    if (atom->is_clkbuf())
    {
        // The walk goes back a single step: if the driver is itself a clock buffer, that buffer's
        // name is used.
        const CDB_ATOM_ITERM *iterm = atom->get_input_term_by_type(CLKBUF_INPUT_PORT, 0);
        RPT_ASSERT(iterm != 0);
        if (const CDB_ATOM_OTERM *driver = iterm->get_source())
            atom = driver->get_my_node();
    }
    return short_name(atom);
}

std::map<SOURCE_KEY, CORE_CLOCK_SOURCE>
find_core_clock_sources(const RPT_GXB_DESIGN &design, const RPT_GXB_CORE_CLOCK_SUMMARY_DESC &desc)
{
    std::map<SOURCE_KEY, CORE_CLOCK_SOURCE> sources;
    for (CDB_ATOM_NETLIST::NODE_ITERATOR it = design.netlist->begin_node_list();
         it != design.netlist->end_node_list(); ++it)
    {
        const CDB_ATOM_NODE *atom = *it;
        // The null test must come first, since the descriptor's test dereferences the atom.
        if (!atom || !desc.is_destination(atom))
            continue;
        const CDB_ATOM_ITERM *iterm = atom->get_input_term_by_type(CORE_CLOCK_PORT, 0);
        if (desc.port_required)
            RPT_ASSERT(iterm != 0);
        // With port_required false, a missing term gets this far and is skipped here together with
        // unconnected ones.
        if (!iterm || !iterm->is_connected())
            continue;
        const CDB_ATOM_OTERM *coreclock = iterm->get_source();
        RPT_ASSERT(coreclock != 0);
        // Port type and index are part of the key because one atom can drive clocks from several
        // outputs: indices 0 and 1 of the same port on atom 7 are two sources, in that order.
        const SOURCE_KEY key(coreclock->get_my_node()->get_id(), coreclock->get_port_type(),
                             coreclock->get_index());
        // The first channel of a source creates the entry and later ones append to it, so an entry
        // in the map has at least one destination.
        CORE_CLOCK_SOURCE &source = sources[key];
        source.term = coreclock;
        source.destinations.push_back(atom);
    }
    return sources;
}

// One column per source, handed back transposed: a row per source while
// building, the missing destinations as single blanks.
RDB_TABLE_OBJECT *make_column_layout(const RPT_GXB_CORE_CLOCK_SUMMARY_DESC &desc,
                                     const std::map<SOURCE_KEY, CORE_CLOCK_SOURCE> &sources)
{
    // The largest destination count sets the common row length: sources with 3 and 1 destinations
    // both get rows of 4 cells, the source name included.
    size_t most_destinations = 0;
    for (const auto &entry : sources)
        most_destinations = std::max(most_destinations, entry.second.destinations.size());

    std::unique_ptr<RDB_TABLE_OBJECT> table(RPT_COLLECTOR::create_table(desc.table_name));
    std::vector<std::string> header{desc.source_header};
    for (size_t i = 1; i <= most_destinations; ++i)
        header.push_back(desc.destination_header + gen_itoa(static_cast<long long>(i), 10));
    table->add_row(make_string_row(header));

    for (const auto &entry : sources)
    {
        const CORE_CLOCK_SOURCE &source = entry.second;
        std::vector<std::string> row{source_name(source.term)};
        for (const CDB_ATOM_NODE *destination : source.destinations)
            row.push_back(short_name(destination));
        // This can only lengthen a row, as most_destinations is the maximum. With a maximum of 3,
        // a source with one destination has 2 cells and gains 2 blanks.
        row.resize(most_destinations + 1, " ");
        table->add_row(make_string_row(row));
    }
    // The row-wise table is only an intermediate, freed by its unique_ptr on return.
    return transpose_table(table.get());
}

// One column: each source followed by its destinations, indented.
RDB_TABLE_OBJECT *make_slash_layout(const RPT_GXB_CORE_CLOCK_SUMMARY_DESC &desc,
                                    const std::map<SOURCE_KEY, CORE_CLOCK_SOURCE> &sources)
{
    std::unique_ptr<RDB_TABLE_OBJECT> table(RPT_COLLECTOR::create_table(desc.table_name));
    table->add_row(make_string_row({desc.slash_header}));
    for (const auto &entry : sources)
    {
        const CORE_CLOCK_SOURCE &source = entry.second;
        table->add_row(make_string_row({source_name(source.term)}));
        for (const CDB_ATOM_NODE *destination : source.destinations)
            table->add_row(make_string_row({"     - " + short_name(destination)}));
    }
    // Until this release the unique_ptr owns the table, so an exception while rows are added does
    // not leak it.
    return table.release();
}
} // namespace

const RPT_GXB_CORE_CLOCK_SUMMARY_DESC &rpt_cii_gx_core_clock_summary_desc()
{
    static const RPT_GXB_CORE_CLOCK_SUMMARY_DESC desc{serves_cii_gx,
                                                      is_cii_gx_channel,
                                                      true,
                                                      "GXB Core Clock Summary",
                                                      "Core clock source",
                                                      "Destination ",
                                                      "GXB core clock/ Destination"};
    return desc;
}

const RPT_GXB_CORE_CLOCK_SUMMARY_DESC &rpt_tavrel_core_clock_summary_desc()
{
    // The null family test lets every design through to the scan, and false for port_required
    // means a PCS atom without the port is left out quietly.
    static const RPT_GXB_CORE_CLOCK_SUMMARY_DESC desc{nullptr,
                                                      is_pcs_channel,
                                                      false,
                                                      RDB_TBLE_HDR_CORE_CLOCK_SUMMARY,
                                                      RDB_TBLE_HDR_CORE_CLOCK_SOURCE,
                                                      RDB_TBLE_HDR_DESTINATION,
                                                      RDB_TBLE_HDR_CORE_CLOCK_SLASH_DESTINATION};
    return desc;
}

const RPT_GXB_CORE_CLOCK_SUMMARY_DESC &rpt_kgx_core_clock_summary_desc()
{
    // The KGX summary is the Tavrel one; only the dispatch gate differs.
    return rpt_tavrel_core_clock_summary_desc();
}

RDB_TABLE_OBJECT *rpt_collect_gxb_core_clock_summary(const RPT_GXB_DESIGN &design,
                                                     const RPT_GXB_CORE_CLOCK_SUMMARY_DESC &desc)
{
    if (desc.serves_family && !desc.serves_family(design))
        return nullptr;
    const std::map<SOURCE_KEY, CORE_CLOCK_SOURCE> sources = find_core_clock_sources(design, desc);
    // Returning here avoids a table with headers alone, and it means make_column_layout has at
    // least one destination column to write.
    if (sources.empty())
        return nullptr;
    if (cfg_is_on("rpt_core_clock_slash_destionation", false))
        return make_slash_layout(desc, sources);
    return make_column_layout(desc, sources);
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_cii_gx_core_clock_summary_table()
{
    return rpt_collect_gxb_core_clock_summary(rpt_gxb_design_of(*this),
                                              rpt_cii_gx_core_clock_summary_desc());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_tavrel_core_clock_summary_table()
{
    return rpt_collect_gxb_core_clock_summary(rpt_gxb_design_of(*this),
                                              rpt_tavrel_core_clock_summary_desc());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_kgx_core_clock_summary_table()
{
    return rpt_collect_gxb_core_clock_summary(rpt_gxb_design_of(*this),
                                              rpt_kgx_core_clock_summary_desc());
}
