// Part of the `atoms` section reader (docs/design-format.md): the Device
// Resource Guides (panels 3 to 5) read the whole design, the parts of the
// device database and their device descriptions. A design that a guide
// cannot be made of (a logic cell of a mode its estimate does not price, a
// family without the RAM utility, a target part's device without an
// element the guide counts) is refused here, with the internal error's
// condition, rather than stopping the report. Each guide the standard run
// would make is made once and dropped; what it leaves in the model (the
// stored logic total, the recorded utility calls, the Lantry display list,
// the debug lines) is taken back, so the run that follows starts from the
// loaded design.
#include "tools/loader/design_reader.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/cdb.h"
#include "host/cfg.h"
#include "host/cmp_facade.h"
#include "host/host_model.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "manager/rpt_panel_table.h"
#include "migration/rpt_bnx_drg_info.h"
#include "migration/rpt_lantry_drg_resources.h"

namespace design_loader
{
// Turns "rpt_dump_initial_netlist" off while it lives.
class DUMP_SWITCH_OFF
{
  public:
    DUMP_SWITCH_OFF() : m_value(cfg_get_value(NAME)) { cfg_unset_value(NAME); }
    ~DUMP_SWITCH_OFF()
    {
        if (!m_value.empty())
            cfg_set_value(NAME, m_value);
    }
    DUMP_SWITCH_OFF(const DUMP_SWITCH_OFF &) = delete;
    DUMP_SWITCH_OFF &operator=(const DUMP_SWITCH_OFF &) = delete;

  private:
    static constexpr const char *NAME = "rpt_dump_initial_netlist";
    std::string m_value;
};

void DESIGN_READER::check_drg_guides() const
{
    if (!run_reads_the_netlist())
        return;
    CDB_ATOM_NETLIST &netlist = m_builder.netlist();
    RPT_DEVICE_INFO info = run_device_info();
    const std::map<int, int> &attributes = netlist.get_int_attributes();
    const auto stored = attributes.find(RPT_BNX_COMB_BNLE_ATTRIBUTE);
    const bool has_stored_total = stored != attributes.end();
    const int stored_total = has_stored_total ? stored->second : 0;
    std::vector<std::string> &utility_calls = host_model().utility_calls;
    const size_t calls_before = utility_calls.size();
    const bool debug_was_empty = msg_get_debug_records().empty();
    // The collector made here writes no initial-netlist dump: that file is
    // the run's, in the run's output directory.
    const DUMP_SWITCH_OFF dump_off;

    const RPT_COLLECTOR_PANEL_ENUM guides[] = {RPT_PANEL_BN_DEVICE_RESOURCE_GUIDE,
                                               RPT_PANEL_LANTRY_REVERSE_DEVICE_RESOURCE_GUIDE,
                                               RPT_PANEL_BNIII_REVERSE_DEVICE_RESOURCE_GUIDE};
    for (RPT_COLLECTOR_PANEL_ENUM panel : guides)
    {
        const RPT_PANEL_ENTRY *entry = rpt_find_panel_entry(panel);
        if (!entry || !entry->collector)
            continue;
        RPT_PANEL_REQUEST request{panel, true, &m_builder.facade(), nullptr, &info, 0, false};
        if (entry->gate && !entry->gate(request))
            continue;
        try
        {
            RPT_COLLECTOR collector(&m_builder.facade(), &info);
            request.collector = &collector;
            std::unique_ptr<RDB_OBJECT> guide(entry->collector(request));
        }
        catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
        {
            fail(m_atoms_path, "the Device Resource Guide of panel " +
                                   std::to_string(static_cast<int>(panel)) +
                                   " cannot be made: " + error.get_condition() + " fails");
        }
    }

    if (has_stored_total)
        netlist.set_int_attribute(RPT_BNX_COMB_BNLE_ATTRIBUTE, stored_total);
    else
        netlist.erase_int_attribute(RPT_BNX_COMB_BNLE_ATTRIBUTE);
    utility_calls.resize(calls_before);
    rpt_reset_lantry_drg_display_list();
    if (debug_was_empty)
        msg_clear_debug_records();
}
} // namespace design_loader
