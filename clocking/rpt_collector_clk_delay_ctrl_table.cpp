// Panel 62, the clock delay control table: one row per clock delay control
// block in netlist order, with the pin that drives its clock input, its
// location and its delay-chain mode and setting. No table without a block.
#include <memory>
#include <string>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_table_builders.h"
#include "host/cdb.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/gen.h"
#include "host/hdb.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "host/services.h"

namespace
{
// The block's clock input, driven by a pin.
const DB_INPUT_PORT_TYPE CLK_DELAY_CTRL_CLOCK_INPUT = 7;

void add_clk_delay_ctrl_header_row(std::vector<std::string> &row)
{
    row.clear();
    row.insert(row.end(),
               {RDB_TBLE_HDR_NAME, RDB_TBLHDR_CLK_DELAY_CTRL_SOURCE_IO,
                RDB_TBLHDR_CLK_DELAY_CTRL_LOCATION, RDB_TBLHDR_CLK_DELAY_CTRL_DELAY_CHAIN_MODE,
                RDB_TBLHDR_CLK_DELAY_CTRL_DELAY_CHAIN_SETTING});
}

// An atom goes by the name of its preferred output term when it has one.
std::string atom_name(const CDB_ATOM_NODE *atom)
{
    const CDB_ATOM_OTERM *oterm = atom->get_prf_oterm();
    const HDB_INSTANCE_NAME *iname = oterm ? oterm->get_instance_name() : atom->get_instance_name();
    RPT_ASSERT(iname != 0);
    return iname->get_short_hpath();
}

const CDB_ATOM_NODE *source_pin(const CDB_ATOM_NODE *atom)
{
    const CDB_ATOM_ITERM *iterm = atom->get_input_term_by_type(CLK_DELAY_CTRL_CLOCK_INPUT, 0);
    RPT_ASSERT(::cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd());
    const CDB_ATOM_OTERM *src_oterm = iterm->get_source();
    RPT_ASSERT(::cdb_is_connected(src_oterm));
    const CDB_ATOM_NODE *src_atom = src_oterm->get_my_node();
    RPT_ASSERT((src_atom != 0) && src_atom->is_pin());
    return src_atom;
}

// Each row reads its mode into a wrapper of its own, so a block whose mode
// cannot be read shows it as unknown, never the mode of the row before.
std::string delay_chain_mode_text(const CDB_ATOM_NODE *atom)
{
    ZTL_ENUM_TYPE<CDB_CLK_DELAY_CTRL_DELAY_CHAIN_MODE_ENUM> mode;
    if (!cga_current_interface()->get_enum_data(atom, CGA_ENUM_CLK_DELAY_CTRL_DELAY_CHAIN_MODE,
                                                &mode))
        return RDB_UNKNOWN;
    return astr_get_user_string(mode.get_value());
}

std::string delay_chain_setting_text(const CDB_ATOM_NODE *atom)
{
    int setting = -1;
    cga_current_interface()->get_int_data(atom, CGA_INT_CLK_DELAY_CTRL_DELAY_CHAIN_SETTING,
                                          &setting);
    return setting == -1 ? std::string("N/A") : gen_itoa(setting, 10);
}
} // namespace

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_clk_delay_ctrl_table()
{
    rpt_debug_message("Entering CLK_DELAY_CTRL info collection");
    if (!m_atom_netlist)
        return nullptr;
    std::unique_ptr<RDB_TABLE_OBJECT> table;
    std::vector<std::string> row;
    for (CDB_ATOM_NETLIST::NODE_ITERATOR it = m_atom_netlist->begin_node_list();
         it != m_atom_netlist->end_node_list(); ++it)
    {
        const CDB_ATOM_NODE *atom = *it;
        RPT_ASSERT(atom != 0);
        if (!atom->is_clk_delay_ctrl())
            continue;
        if (!table)
        {
            RDB_TABLE_OBJECT *table_object = create_table(RDB_CLK_DELAY_CTRL_TABLE_NAME);
            RPT_ASSERT(table_object != 0);
            table.reset(table_object);
            add_clk_delay_ctrl_header_row(row);
            table->add_row(make_string_row(row));
        }
        row.clear();
        row.push_back(atom_name(atom));
        row.push_back(atom_name(source_pin(atom)));
        row.push_back(CUT_RPT_UTILITY::get_atom_location_name(atom, false, false));
        row.push_back(delay_chain_mode_text(atom));
        row.push_back(delay_chain_setting_text(atom));
        table->add_row(make_string_row(row));
    }
    return table.release();
}
