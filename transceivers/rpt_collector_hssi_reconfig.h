// The HSSI reconfiguration table: the Fitter logs one entry of kind 20 per
// reconfiguration cell; the table shows them as a tree of components, their
// interfaces and the cells behind each interface, in log order.
#pragma once

#include <string>

// One kind-20 entry's six text fields, in field order.
struct HSSI_RECONFIG_ENTRY
{
    std::string component_key;  // field 0: compared with the previous entry's, never shown
    std::string component;      // field 1
    std::string interface_name; // field 2
    std::string interface_type; // field 3
    std::string cell_type;      // field 4
    std::string cell_name;      // field 5
};
