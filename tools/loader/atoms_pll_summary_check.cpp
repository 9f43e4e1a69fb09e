// Part of the `atoms` section reader (docs/design-format.md): what the PLL
// and counter summary (panel 79) needs of the atoms, checked at the end of
// the document on a device whose family has the panel (transceivers of the
// Corvane V or the GM kind) when the report has an atom netlist. The check
// runs the panel's own walk over the rows and writes every value; a value
// the panel cannot read (an attribute its setting text asserts) is refused
// at the atom it reads, with the row's label and the read that failed.
#include "tools/loader/design_reader.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "clocking/rpt_pll_counter_summary_rows.h"
#include "collector/rpt_device_info.h"
#include "host/cdb.h"
#include "host/cmp_facade.h"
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

void DESIGN_READER::check_pll_summary_atoms() const
{
    const CMP_FACADE &facade = m_builder.facade();
    const CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW *view = facade.get_internal_family_view();
    if (!run_reads_the_netlist())
        return;
    RPT_DEVICE_INFO info;
    info.init(view->get_internal_family_enum(), facade.get_base_device_family());
    if (!info.enable_display_cv_gxb_reporting() && !info.enable_display_gm_gxb_reporting())
        return;
    const CDB_ATOM_NETLIST &netlist = m_builder.netlist();
    std::map<uint32_t, size_t> positions;
    size_t position = 0;
    for (auto it = netlist.begin_node_list(); it != netlist.end_node_list(); ++it)
        positions[(*it)->get_id()] = position++;
    VALUE_CHECK check(std::move(positions));
    rpt_walk_pll_and_counter_summary(netlist, check);
    if (check.failed())
        fail(JSON_PATH(m_atoms_path, check.position()), check.message());
}
} // namespace design_loader
