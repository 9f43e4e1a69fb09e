// RAM estimation utilities: the estimator of the RAM blocks that the RAM atoms
// of a design not yet placed will need. Made by the RAM panels, kept and
// deleted by the collector.
#pragma once

#include <string>

class CDB_ATOM_NETLIST;
class DEV_BASIC_INFO;

class RUTIL_RAM_ESTIMATOR
{
public:
    RUTIL_RAM_ESTIMATOR(const DEV_BASIC_INFO *basic_info, const CDB_ATOM_NETLIST *netlist,
                        const std::string &revision_name, bool flag)
        : m_basic_info(basic_info), m_netlist(netlist), m_revision_name(revision_name),
          m_flag(flag)
    {
    }
    RUTIL_RAM_ESTIMATOR(const RUTIL_RAM_ESTIMATOR &) = delete;
    RUTIL_RAM_ESTIMATOR &operator=(const RUTIL_RAM_ESTIMATOR &) = delete;

    const DEV_BASIC_INFO *get_basic_info() const { return m_basic_info; }
    const CDB_ATOM_NETLIST *get_netlist() const { return m_netlist; }
    const std::string &get_revision_name() const { return m_revision_name; }
    bool get_flag() const { return m_flag; }

private:
    const DEV_BASIC_INFO *m_basic_info;
    const CDB_ATOM_NETLIST *m_netlist;
    std::string m_revision_name;
    bool m_flag;
};
