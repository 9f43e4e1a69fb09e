// Resource counts of the compiler utilities. A design count of the documented
// name wins; otherwise the count is derived from the netlist (atom kinds,
// element types, per-atom facts) or from the device, never from a family.
#include "host/cut_rpt_utility_counts.h"

#include "host/cut.h"
#include "host/cut_placement.h"
#include "host/dev.h"
#include "host/rutil.h"

// The design count of the name, or the derived value.
static int design_count_or(const char *name, int derived)
{
    return static_cast<int>(host_utility_count(name, derived));
}

template <typename PREDICATE>
static int count_atoms(const CDB_ATOM_NETLIST *netlist, PREDICATE predicate)
{
    int count = 0;
    if (netlist)
        for (const CDB_ATOM_NODE *atom : netlist->get_node_list())
            if (atom && predicate(*atom))
                ++count;
    return count;
}

// The sum of the per-atom fact over the atoms the predicate accepts.
template <typename PREDICATE>
static int sum_fact(const CDB_ATOM_NETLIST *netlist, const char *fact, PREDICATE predicate)
{
    int64_t sum = 0;
    if (netlist)
        for (const CDB_ATOM_NODE *atom : netlist->get_node_list())
            if (atom && predicate(*atom))
                sum += atom->get_fact(fact);
    return static_cast<int>(sum);
}

// "user_pins_used"; else the pin atoms of the netlist.
int CUT_RPT_UTILITY::get_user_pins_used(const CDB_ATOM_NETLIST *netlist)
{
    return design_count_or("user_pins_used", count_atoms(netlist, [](const CDB_ATOM_NODE &atom)
                                                         { return atom.is_pin(); }));
}

// "user_pins_available"; else the current device's pads whose boolean 0
// (usable) is valid and set.
int CUT_RPT_UTILITY::get_user_pins_available()
{
    int usable = 0;
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    const DEV_PAD_INFO *pad_info = device ? device->get_pad_info() : nullptr;
    if (pad_info)
        for (int index = 0; index < pad_info->get_number_of_pads(); ++index)
        {
            const DEV_PAD *pad = pad_info->get_pad(index);
            if (pad && pad->is_valid_bool_enum(0) && pad->get_bool_data(0))
                ++usable;
        }
    return design_count_or("user_pins_available", usable);
}

// "logic_elements_used"; else the logic-cell atoms (is_lcell).
int CUT_RPT_UTILITY::get_logic_elements_used(const CDB_ATOM_NETLIST *netlist)
{
    return design_count_or("logic_elements_used", count_atoms(netlist, [](const CDB_ATOM_NODE &atom)
                                                              { return atom.is_lcell(); }));
}

// "logic_elements_available"; else the available count of element 7.
int CUT_RPT_UTILITY::get_logic_elements_available()
{
    return design_count_or("logic_elements_available", get_dev_elements_available(7));
}

// "memory_blocks.<element>" for the elements 259, 260 and 261; else the RAM
// atoms of that element type.
void CUT_RPT_UTILITY::get_memory_block_counts(const CDB_ATOM_NETLIST *netlist, const DEV_DEVICE *,
                                              int *m1, int *m2, int *m3)
{
    static const DEV_ELEMENT_ENUM s_elements[] = {259, 260, 261};
    int *outputs[] = {m1, m2, m3};
    for (int k = 0; k < 3; ++k)
    {
        const DEV_ELEMENT_ENUM element = s_elements[k];
        const int derived =
            count_atoms(netlist, [element](const CDB_ATOM_NODE &atom)
                        { return atom.is_ram() && atom.get_element_type() == element; });
        const std::string name = "memory_blocks." + std::to_string(element);
        if (outputs[k])
            *outputs[k] = design_count_or(name.c_str(), derived);
    }
}

// "ram_bits_used"; else the sum of the fact "ram_bits" of the RAM atoms.
int CUT_RPT_UTILITY::get_ram_bits_used(const CDB_ATOM_NETLIST *netlist, const DEV_DEVICE *, bool,
                                       std::string &text)
{
    text.clear();
    return design_count_or(
        "ram_bits_used",
        sum_fact(netlist, "ram_bits", [](const CDB_ATOM_NODE &atom) { return atom.is_ram(); }));
}

// "lutram_bits_used"; else the sum of the fact "ram_bits" of the LUTRAM atoms.
int CUT_RPT_UTILITY::get_lutram_bits_used(const CDB_ATOM_NETLIST *netlist, const DEV_DEVICE *, bool,
                                          std::string &text)
{
    text.clear();
    return design_count_or(
        "lutram_bits_used",
        sum_fact(netlist, "ram_bits", [](const CDB_ATOM_NODE &atom) { return atom.is_lutram(); }));
}

// "ram_bits_available"; else, over the memory block elements 259, 260, 261
// and 257, the available count times the element's bits per block (integer 7).
int CUT_RPT_UTILITY::get_ram_bits_available()
{
    static const DEV_ELEMENT_ENUM s_elements[] = {259, 260, 261, 257};
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    const DEV_BASIC_INFO *basic_info = device ? device->get_basic_info() : nullptr;
    int64_t bits = 0;
    for (DEV_ELEMENT_ENUM element : s_elements)
    {
        const DEV_ELEMENT_DESC *desc =
            basic_info ? basic_info->get_element_by_enum(element) : nullptr;
        if (desc && desc->is_valid_int_enum(7))
            bits +=
                static_cast<int64_t>(get_dev_elements_available(element)) * desc->get_int_data(7);
    }
    return design_count_or("ram_bits_available", static_cast<int>(bits));
}

// "dsp_mac_elements_used"; else the multiplier atoms (is_mac_mult).
int CUT_RPT_UTILITY::get_dsp_mac_elements_used(const CDB_ATOM_NETLIST *netlist)
{
    return design_count_or(
        "dsp_mac_elements_used",
        count_atoms(netlist, [](const CDB_ATOM_NODE &atom) { return atom.is_mac_mult(); }));
}

// "dsp_mac_elements_available", 0 when not given.
int CUT_RPT_UTILITY::get_dsp_mac_elements_available()
{
    return design_count_or("dsp_mac_elements_available", 0);
}

// "serdes_tx_fifos_used" and "serdes_rx_fifos_used", 0 when not given.
int CUT_RPT_UTILITY::get_serdes_tx_fifos_used(const CDB_ATOM_NETLIST *)
{
    return design_count_or("serdes_tx_fifos_used", 0);
}

int CUT_RPT_UTILITY::get_serdes_rx_fifos_used(const CDB_ATOM_NETLIST *)
{
    return design_count_or("serdes_rx_fifos_used", 0);
}

bool CUT_CLKBUF_UTIL::is_pll_clock_feedback_clkbuf(const CDB_ATOM_NODE *atom)
{
    return atom && atom->is_clkbuf() && atom->get_fact("pll_clock_feedback_clkbuf") != 0;
}

int CUT_ATOM_IO::get_number_of_io_registers(const CDB_ATOM_NODE *pin)
{
    return pin ? static_cast<int>(pin->get_fact("io_registers")) : 0;
}

bool CUT_MAC_UTIL::mac_block_uses_18_bit_elements()
{
    return host_utility_count("mac_block_uses_18_bit_elements") != 0;
}

// "ram_estimator.memory_blocks.<element>" for 259, 260 and 261, 0 when not given.
void RUTIL_RAM_ESTIMATOR::get_memory_block_counts(int &m1, int &m2, int &m3) const
{
    m1 = design_count_or("ram_estimator.memory_blocks.259", 0);
    m2 = design_count_or("ram_estimator.memory_blocks.260", 0);
    m3 = design_count_or("ram_estimator.memory_blocks.261", 0);
}

bool CUT_UTIL::is_dqs(const CDB_ATOM_NODE *atom)
{
    return atom && atom->get_fact("dqs") != 0;
}
