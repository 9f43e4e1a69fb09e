// Part of the `atoms` section reader (docs/design-format.md): what the
// one-row-per-atom transceiver tables need of the atoms, checked at the end
// of the document when a standard run reads the netlist. The check builds
// each reported atom's row as the table would; a row the table cannot make
// (a port without its driver, a channel without its clock multiplier, an
// atom without its family view) is refused at the atom, with the internal
// error's condition. The core clock summaries are made whole; one that
// cannot be made is refused at the atom list.
#include "tools/loader/design_reader.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "collector/rpt_device_info.h"
#include "host/cdb.h"
#include "host/cmp_facade.h"
#include "host/cut.h"
#include "host/gen.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "transceivers/rpt_collector_gxb_core_clock_summary.h"
#include "transceivers/rpt_collector_kgx_gxb_tables.h"
#include "transceivers/rpt_gxb_channel_tables.h"
#include "transceivers/rpt_gxb_property_tables.h"
#include "transceivers/rpt_gxb_summary_list_tables.h"

namespace design_loader
{
// Makes the rows and tables only to see whether they can be made, and keeps none of them. The
// bonding masters are checked first, then the channel, column-built and property tables atom by
// atom, then the skew table and the core clock summaries as wholes. The first thing that fails
// ends the check, so this order decides which message a document with several faults gets.
void DESIGN_READER::check_gxb_tables_atoms() const
{
    if (!run_reads_the_netlist())
        return;
    const CMP_FACADE &facade = m_builder.facade();
    // The design below holds a pointer to this local, so it has to stay alive for as long as the
    // design is used.
    const RPT_DEVICE_INFO info = run_device_info();
    const CDB_ATOM_NETLIST &netlist = m_builder.netlist();
    const RPT_GXB_DESIGN design{facade.get_base_device_family(),
                                facade.get_internal_family_view()->get_internal_family_enum(),
                                &info, DMGR_UTILITY::get_current_device(), &netlist};

    // The bonding master a clock divider names is a clock divider of the design.
    size_t master_position = 0;
    // The position advances for null entries too, so that it stays the atom's index in the node
    // list, which the JSON path is built from.
    for (auto it = netlist.begin_node_list(); it != netlist.end_node_list();
         ++it, ++master_position)
    {
        // The default of -1 makes a null entry and an atom without the fact look alike: both are
        // skipped as naming no master.
        const int64_t master_id = *it ? (*it)->get_fact(CUT_FACT_CGB_BONDING_MASTER, -1) : -1;
        if (master_id < 0)
            continue;
        const JSON_PATH atom_path(m_atoms_path, master_position);
        const JSON_PATH facts_path(atom_path, "facts");
        const JSON_PATH fact_path(facts_path, CUT_FACT_CGB_BONDING_MASTER);
        // The range is tested before the cast because the cast would wrap: 4294967297 would become
        // 1 and could find an unrelated atom.
        const CDB_ATOM_NODE *master =
            master_id <= static_cast<int64_t>(UINT32_MAX)
                ? netlist.find_atom(static_cast<uint32_t>(master_id))
                : nullptr;
        if (!master)
            fail(fact_path, "no atom with id " + std::to_string(master_id));
        if (!master->is_hssi_pma_tx_cgb())
            fail(fact_path, "atom " + std::to_string(master_id) +
                                " is not a TX clock generation block (kind hssi_pma_tx_cgb)");
    }

    // Made by the first table that needs it and shared by the later ones. The unique_ptr also
    // frees it when a refusal leaves the method by an exception.
    std::unique_ptr<CUT_ATOM_IO> cut_io;
    size_t position = 0;
    for (const RPT_GXB_CHANNEL_TABLE_ENTRY &entry : rpt_gxb_channel_tables())
    {
        const RPT_GXB_CHANNEL_TABLE_DESC &desc = entry.desc();
        // A callback that is not set puts no limit on the table. A table ruled out here is skipped
        // without a message, since it would have no rows to fail on.
        if ((entry.gate && !entry.gate(design)) ||
            (desc.serves_family && !desc.serves_family(design)) ||
            (desc.base_family_refusal && desc.base_family_refusal(design)))
            continue;
        if (desc.needs_io_utility && !cut_io)
            cut_io.reset(CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(),
                                                  design.base_family, false));
        // Each table walks the node list from the start, so the position has to start again with
        // it.
        position = 0;
        for (auto it = netlist.begin_node_list(); it != netlist.end_node_list(); ++it, ++position)
        {
            const CDB_ATOM_NODE *atom = *it;
            if (!atom || !desc.is_reported(atom))
                continue;
            // Only the internal error is turned into a refusal at the atom; an exception of
            // another type passes through unchanged.
            try
            {
                // The row itself is dropped; what counts is whether making it throws.
                rpt_gxb_channel_row(design, desc, atom, cut_io.get());
            }
            catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
            {
                fail(JSON_PATH(m_atoms_path, position),
                     "the " + std::string(desc.table_name) + " table of panel " +
                         std::to_string(entry.panel) + " cannot show atom " +
                         std::to_string(atom->get_id()) + ": " + error.get_condition() + " fails");
            }
        }
    }

    // The column-built tables: the call's context (the die and the cascaded
    // PLLs) at the table's first reported atom, then each reported atom's row.
    for (const RPT_GXB_SUMMARY_LIST_ENTRY &entry : rpt_gxb_summary_list_tables())
    {
        const RPT_GXB_SUMMARY_LIST_DESC &desc = entry.desc();
        if (!entry.gate(design))
            continue;
        // A placeholder with empty context. It is replaced before the first row is made, because
        // the first reported atom finds prepared still false.
        RPT_GXB_LIST_CALL call{design, {}, {}};
        bool prepared = false;
        position = 0;
        for (auto it = netlist.begin_node_list(); it != netlist.end_node_list(); ++it, ++position)
        {
            const CDB_ATOM_NODE *atom = *it;
            if (!atom || !desc.is_reported(atom))
                continue;
            // The context waits for a reported atom, so a table without rows never builds it and
            // cannot be refused over it.
            if (!prepared)
            {
                prepared = true;
                try
                {
                    call = rpt_gxb_summary_list_call(design, desc);
                }
                catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
                {
                    // The context belongs to the table and not to one atom, so the path is the
                    // atom list, although an atom set it off.
                    fail(m_atoms_path, "the " + std::string(desc.table_name) + " table of panel " +
                                           std::to_string(entry.panel) + " cannot be made: " +
                                           error.get_condition() + " fails");
                }
            }
            try
            {
                rpt_gxb_summary_list_row(call, desc, atom);
            }
            catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
            {
                fail(JSON_PATH(m_atoms_path, position),
                     "the " + std::string(desc.table_name) + " table of panel " +
                         std::to_string(entry.panel) + " cannot show atom " +
                         std::to_string(atom->get_id()) + ": " + error.get_condition() + " fails");
            }
        }
    }

    // The property tables: each atom's block, into one table per panel.
    for (const RPT_GXB_PROPERTY_TABLE_ENTRY &entry : rpt_gxb_property_tables())
    {
        if (!entry.gate(design))
            continue;
        const RPT_GXB_PROPERTY_TABLE_DESC &desc = entry.desc();
        // One table takes the blocks of the whole walk, so a block is added to what earlier atoms
        // left there. It is dropped when the loop goes on to the next entry.
        RPT_GXB_PROPERTY_TABLE table(desc.table_name);
        position = 0;
        for (auto it = netlist.begin_node_list(); it != netlist.end_node_list(); ++it, ++position)
        {
            const CDB_ATOM_NODE *atom = *it;
            // Unlike the two walks above there is no is_reported test here:
            // rpt_gxb_add_property_block is called for each atom that is not null.
            if (!atom)
                continue;
            try
            {
                rpt_gxb_add_property_block(table, desc, atom);
            }
            catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
            {
                fail(JSON_PATH(m_atoms_path, position),
                     "the " + std::string(desc.table_name) + " table of panel " +
                         std::to_string(entry.panel) + " cannot show atom " +
                         std::to_string(atom->get_id()) + ": " + error.get_condition() + " fails");
            }
        }
    }

    // The PLL-to-transmitter skew table, whole.
    if (info.enable_display_kgx_gxb_reporting())
    {
        try
        {
            // The finished table is deleted at once, as only the making of it is of interest. If
            // the call throws, no table was returned and there is nothing to delete here.
            delete rpt_collect_kgx_pll_to_tx_skew_table(design, nullptr);
        }
        catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
        {
            fail(m_atoms_path, std::string("the ") + RDB_TBLE_HDR_PLL_TO_TX_SKEW_TABLE +
                                   " table of panel 61 cannot be made: " + error.get_condition() +
                                   " fails");
        }
    }

    // One summary to try: the panel number for the message, the descriptor to build from, and
    // whether this device's report wants it.
    struct CORE_CLOCK_SUMMARY
    {
        int panel;
        const RPT_GXB_CORE_CLOCK_SUMMARY_DESC &desc;
        bool asked_for;
    };
    // Panel 58 is tried for each design that gets this far, while 59 and 60 depend on the device's
    // display flags. A summary that is not asked for cannot refuse the document.
    const CORE_CLOCK_SUMMARY summaries[] = {
        {58, rpt_cii_gx_core_clock_summary_desc(), true},
        {59, rpt_kgx_core_clock_summary_desc(), info.enable_display_kgx_gxb_reporting()},
        {60, rpt_tavrel_core_clock_summary_desc(), info.enable_display_tavrel_gxb_reporting()},
    };
    for (const CORE_CLOCK_SUMMARY &summary : summaries)
    {
        if (!summary.asked_for)
            continue;
        try
        {
            // As with the skew table, the result is deleted at once and only an internal error
            // matters.
            delete rpt_collect_gxb_core_clock_summary(design, summary.desc);
        }
        catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
        {
            fail(m_atoms_path, "the " + std::string(summary.desc.table_name) + " of panel " +
                                   std::to_string(summary.panel) +
                                   " cannot be made: " + error.get_condition() + " fails");
        }
    }
}
} // namespace design_loader
