// Part information and operating conditions of the current device: the
// supply voltages the part's data gives per power supply and region, the
// part's default supply voltage, and the conversion of millivolts to the
// device's voltage enumeration. Plain data set by the builder.
#pragma once

#include <map>
#include <utility>

#include "host/dev.h"

typedef int DEV_POWER_SUPPLY_ENUM;

// Items of a part record (HOST_PART) read by the stand-in.
constexpr int HOST_PART_INT_DEFAULT_VOLTAGE = 0;     // a DEV_VOLTAGE_ENUM
constexpr int HOST_PART_BOOL_CORVANEV_ES_DEVICE = 0; // an engineering-sample device

// The per-part supply data of the current device.
class DEV_PART_INFO
{
  public:
    // The part's data was loaded; nothing else is to be read before.
    bool is_initialized() const { return m_initialized; }
    // The part gives a voltage of the supply for at least one region.
    bool is_valid_power_supply_enum(DEV_POWER_SUPPLY_ENUM supply) const;

    // Host side.
    void set_initialized(bool initialized) { m_initialized = initialized; }
    void set_supply_voltage(DEV_POWER_SUPPLY_ENUM supply, int region, int millivolts)
    {
        m_millivolts[std::make_pair(supply, region)] = millivolts;
    }
    // Millivolts by (supply, region); read by DEV_VOLTAGE_INFO and dumps.
    const std::map<std::pair<DEV_POWER_SUPPLY_ENUM, int>, int> &get_supply_voltages() const
    {
        return m_millivolts;
    }

  private:
    bool m_initialized = false;
    std::map<std::pair<DEV_POWER_SUPPLY_ENUM, int>, int> m_millivolts;
};

class DEV_VOLTAGE_INFO
{
  public:
    // The supply's voltage in the region, in millivolts; 0 when the part
    // information is missing or gives none.
    static int get_voltage(const DEV_PART_INFO *part_info, DEV_POWER_SUPPLY_ENUM supply,
                           int region);
};

class DEV_OPERATING_CONDITIONS
{
  public:
    // The part's default supply voltage: its record's integer
    // HOST_PART_INT_DEFAULT_VOLTAGE; DEV_VOLTAGE_INVALID (0) for an unknown
    // part or one that gives none.
    static DEV_VOLTAGE_ENUM get_default_voltage(DEV_PART_ENUM part);
    // The voltage value of a number of millivolts (HOST_MODEL's table);
    // DEV_VOLTAGE_INVALID when the table has none for it.
    static DEV_VOLTAGE_ENUM voltage_mv_to_enum(int millivolts);
};
