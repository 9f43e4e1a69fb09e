// Device timing models and the delay-chain data of a design: timing roots
// answering delays from keyed tables, the timing managers of atoms, and the
// per-pin and per-input delay-chain settings the I/O utility and the netlist
// report. Everything not given reads as 0 (or "not used").
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

typedef int DEV_FAMILY_ENUM;
typedef int DB_DELAY_CHAIN_TYPE;
typedef int DEV_CURRENT_STRENGTH_ENUM;

// What the timing models answer for a table key they hold no value for: -2^31 + 1.
constexpr int DTM_NO_VALUE = -2147483647;

// A node of the timing model: delays in picoseconds keyed by the twelve
// integers of a query.
class DTM_NODE
{
  public:
    typedef std::array<int, 12> KEY;

    // The delay the table holds for the twelve keys; 0 when none is given.
    int get_delay(int dtm_enum, int index, int key1, int key2, int key3, int key4, int key5,
                  int key6, int key7, int key8, int key9, int key10) const;

    // Host side: the delay of (dtm_enum, index, key1, key2) with the other eight keys 0.
    void set_delay(int dtm_enum, int index, int key1, int key2, int delay);
    const std::map<KEY, int> &get_delays() const { return m_delays; }

    // The value the node's general table, or its I/O table, holds for the
    // twelve keys; DTM_NO_VALUE when the design gives none.
    int get_table_value(int key1, int key2, int key3, int key4, int key5, int key6, int key7,
                        int key8, int key9, int key10, int key11, int key12) const;
    int get_io_table_value(int key1, int key2, int key3, int key4, int key5, int key6, int key7,
                           int key8, int key9, int key10, int key11, int key12) const;
    // The timing models' current strength of a device current strength: the
    // design's (HOST_TIMING_DATA::current_strength_dtm_enums), else the
    // device value unchanged.
    static int get_current_strength_dtm_enum_from_dev_enum(DEV_CURRENT_STRENGTH_ENUM strength);

    // Host side: the values of the two tables.
    void set_table_value(const KEY &keys, int value) { m_table_values[keys] = value; }
    void set_io_table_value(const KEY &keys, int value) { m_io_table_values[keys] = value; }
    const std::map<KEY, int> &get_table_values() const { return m_table_values; }
    const std::map<KEY, int> &get_io_table_values() const { return m_io_table_values; }

  private:
    std::map<KEY, int> m_delays;
    std::map<KEY, int> m_table_values;
    std::map<KEY, int> m_io_table_values;
};

// The timing manager of an atom: which timing model and device timing model
// its delays come from.
class TAPI_MANAGER
{
  public:
    TAPI_MANAGER(int timing_model, int device_timing_model)
        : m_timing_model(timing_model), m_device_timing_model(device_timing_model)
    {
    }
    int get_timing_model() const { return m_timing_model; }
    int get_device_timing_model() const { return m_device_timing_model; }

  private:
    int m_timing_model;
    int m_device_timing_model;
};

// The timing roots: the device's own, and one per (timing model, device
// timing model), made empty on first use.
struct HOST_TIMING_DATA
{
    DTM_NODE device_root;
    std::map<std::pair<int, int>, DTM_NODE> model_roots;
    std::map<uint32_t, TAPI_MANAGER> timing_managers; // by atom id
    // Device current strength -> the timing models' current strength.
    std::map<DEV_CURRENT_STRENGTH_ENUM, int> current_strength_dtm_enums;
};

// A delay chain an input term uses: its chain index and setting.
struct HOST_ITERM_DELAY_CHAIN
{
    int chain_index = 0;
    int setting = 0;
};

// A delay-chain attribute of a pin: its value and the text shown for it.
struct HOST_DELAY_CHAIN_ATTRIBUTE
{
    int value = 0;
    std::string text;
};

struct HOST_DELAY_CHAIN_DATA
{
    // (atom id, kind) -> number of chains of the kind the pin has.
    std::map<std::pair<uint32_t, DB_DELAY_CHAIN_TYPE>, int> chain_counts;
    // (atom id, kind, output port or -1, port index, chain index) -> setting.
    std::map<std::tuple<uint32_t, DB_DELAY_CHAIN_TYPE, int, int, int>, int> settings;
    // (atom id, attribute id) -> attribute.
    std::map<std::pair<uint32_t, int>, HOST_DELAY_CHAIN_ATTRIBUTE> attributes;
    // Attribute id -> timing-model enumeration.
    std::map<int, int> dtm_enums;
    std::set<uint32_t> delay_model_flags;
    std::map<DEV_FAMILY_ENUM, int> max_pad_to_core_chains;
    // (atom id, input port, index, kind) -> the chain the input term uses.
    std::map<std::tuple<uint32_t, int, int, DB_DELAY_CHAIN_TYPE>, HOST_ITERM_DELAY_CHAIN>
        iterm_chains;
};
