/*
 * Looks up supply voltages by power supply and region, a part's default voltage, and voltage
 * values by millivolts, and creates or drops a device's part record. The lookups go through find
 * or lower_bound, so asking for something absent adds no entry.
 */
#include "host/dev_part_info.h"

#include <limits>

#include "host/host_model.h"

bool DEV_PART_INFO::is_valid_power_supply_enum(DEV_POWER_SUPPLY_ENUM supply) const
{
    // Keys sort by supply, then region, so this lands on the supply's lowest region if it has one.
    // With keys (2, 0) and (5, 1), asking for supply 3 lands on (5, 1), and comparing the supply
    // then gives false.
    auto it = m_millivolts.lower_bound(std::make_pair(supply, std::numeric_limits<int>::min()));
    return it != m_millivolts.end() && it->first.first == supply;
}

int DEV_VOLTAGE_INFO::get_voltage(const DEV_PART_INFO *part_info, DEV_POWER_SUPPLY_ENUM supply,
                                  int region)
{
    if (!part_info)
        return 0;
    const auto &voltages = part_info->get_supply_voltages();
    auto it = voltages.find(std::make_pair(supply, region));
    return it == voltages.end() ? 0 : it->second;
}

DEV_VOLTAGE_ENUM DEV_OPERATING_CONDITIONS::get_default_voltage(DEV_PART_ENUM part)
{
    const std::map<DEV_PART_ENUM, HOST_PART> &parts = host_model().parts;
    auto it = parts.find(part);
    if (it == parts.end() || !it->second.is_valid_int_enum(HOST_PART_INT_DEFAULT_VOLTAGE))
        return DEV_VOLTAGE_INVALID;
    return it->second.get_int_data(HOST_PART_INT_DEFAULT_VOLTAGE);
}

DEV_VOLTAGE_ENUM DEV_OPERATING_CONDITIONS::voltage_mv_to_enum(int millivolts)
{
    const std::map<int, DEV_VOLTAGE_ENUM> &table = host_model().voltage_enum_by_millivolts;
    auto it = table.find(millivolts);
    return it == table.end() ? DEV_VOLTAGE_INVALID : it->second;
}

DEV_PART_INFO *DEV_DEVICE::edit_part_info()
{
    if (!m_part_info)
        m_part_info = std::make_unique<DEV_PART_INFO>();
    return m_part_info.get();
}

// This drops the device's own hold; devices made from it earlier by make_instance keep sharing the
// record.
void DEV_DEVICE::remove_part_info() { m_part_info.reset(); }
