// Part of the `atoms` section reader (docs/design-format.md): what the PLL
// and counter summary (panel 79) and the PLL Usage table (panel 23) need of
// the atoms, checked at the end of the document when a standard run reads
// the netlist, on a device whose family has the panel. The checks make the
// panels' own rows: the summary's walk with every value written, the usage
// rows of each PLL; what they cannot make (an attribute a setting text
// asserts, a clock without the factors its frequency needs) is refused at
// the atom concerned, with the internal error's condition.
#include "tools/loader/design_reader.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "clocking/rpt_collector_lvds_pll_tables.h"
#include "clocking/rpt_pll_counter_summary_rows.h"
#include "collector/rpt_device_info.h"
#include "host/cdb.h"
#include "host/cmp_facade.h"
#include "host/cut_pll.h"
#include "host/msg.h"

namespace design_loader
{
namespace
{
// The label without its leading blanks and dashes.
std::string row_name(const std::string &label)
{
    const size_t start = label.find_first_not_of(" -");
    return start == std::string::npos ? label : label.substr(start);
}

class VALUE_CHECK : public RPT_PLL_COUNTER_SUMMARY_ROWS
{
  public:
    explicit VALUE_CHECK(std::map<uint32_t, size_t> positions) : m_positions(std::move(positions))
    {
    }

    void add(const std::string &label, const CDB_ATOM_NODE *atom, const VALUE &value) override
    {
        // A numbered counter's rows follow its label row.
        static const std::string COUNTER_LABEL = "    -- PLL Output Counter ";
        if (!value)
            m_counter = label.compare(0, COUNTER_LABEL.size(), COUNTER_LABEL) == 0
                            ? " of " + row_name(label)
                            : std::string();
        if (!value || m_failed)
            return;
        std::string text;
        try
        {
            value(text);
        }
        catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
        {
            m_failed = true;
            m_position = m_positions.at(atom->get_id());
            m_message = "the PLL and counter summary cannot show \"" + row_name(label) + "\"" +
                        m_counter + " of atom " + std::to_string(atom->get_id()) + ": " +
                        error.get_condition() + " fails";
        }
    }

    bool failed() const { return m_failed; }
    size_t position() const { return m_position; }
    const std::string &message() const { return m_message; }

  private:
    std::map<uint32_t, size_t> m_positions;
    bool m_failed = false;
    size_t m_position = 0;
    std::string m_message;
    std::string m_counter; // " of PLL Output Counter N" in a numbered counter's rows
};
} // namespace

void DESIGN_READER::check_pll_tables_atoms() const
{
    if (!run_reads_the_netlist())
        return;
    const CMP_FACADE &facade = m_builder.facade();
    const RPT_DEVICE_INFO info = run_device_info();
    const CDB_ATOM_NETLIST &netlist = m_builder.netlist();
    std::map<uint32_t, size_t> positions;
    size_t position = 0;
    for (auto it = netlist.begin_node_list(); it != netlist.end_node_list(); ++it)
        positions[(*it)->get_id()] = position++;

    // The PLL Usage table: the rows of each PLL with an M counter, in node-list order.
    if (info.enable_display_pll_reporting())
    {
        const bool step = info.enable_display_pll_phase_shift_step_reporting();
        for (auto it = netlist.begin_node_list(); it != netlist.end_node_list(); ++it)
        {
            const CDB_ATOM_NODE *pll = *it;
            if (!pll->is_pll() || CUT_PLL_UTIL::get_real_internal_parameters(pll).get_m() == 0)
                continue;
            try
            {
                get_pll_usage_rows(pll, facade.get_base_device_family(), step);
            }
            catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
            {
                fail(JSON_PATH(m_atoms_path, positions.at(pll->get_id())),
                     "the PLL Usage table cannot show the output clocks of PLL atom " +
                         std::to_string(pll->get_id()) + ": " + error.get_condition() + " fails");
            }
        }
    }

    if (!info.enable_display_cv_gxb_reporting() && !info.enable_display_gm_gxb_reporting())
        return;
    VALUE_CHECK check(std::move(positions));
    rpt_walk_pll_and_counter_summary(netlist, check);
    if (check.failed())
        fail(JSON_PATH(m_atoms_path, check.position()), check.message());
}
} // namespace design_loader
