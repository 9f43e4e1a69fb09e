// Smaller compiler services: the Fitter's global data store, the project
// toolkit's Fastloom state, signal-integrity switches, and the texts of
// atom and device enumerations. All answer from the host model.
#pragma once

#include <cstdint>
#include <string>

// ---- Fitter global data store ----------------------------------------------

struct IDB_FIELD
{
    int group;
    int number;
};

class IDB_DATABASE
{
public:
    // The store, or null when the Fitter left none.
    static IDB_DATABASE *get_instance();
    bool get_global_data(IDB_FIELD field, int &value) const;
    bool get_data(uint32_t atom_id, IDB_FIELD field, int &value) const;
};

// ---- project toolkit ----------------------------------------------------------

class CUT_RPT_LOGIC_UTILIZATION;

class ZTK_FL_STATE_MANAGER
{
public:
    static bool is_fastloom_enabled();
    // Keeps the record's counts as "fastloom_stored.<count name>" design
    // counts (host/cut_logic_statistics.h).
    static void
    store_logic_utilization_values_for_fastloom(const CUT_RPT_LOGIC_UTILIZATION &record);
    // Gives each count back: the design count "fastloom_loaded.<count name>"
    // when there is one, else the stored value, else the record's own.
    static void load_logic_utilization_values_for_fastloom(CUT_RPT_LOGIC_UTILIZATION &record);
};

// ---- signal integrity -----------------------------------------------------

class CDB_ATOM_NODE;

class SIN_VALUE_UTILS
{
public:
    static bool is_advanced_io_analysis_enabled(int access_method, bool a, bool b, int family);
    // The pin's output load in pF (host/cut_atom_io_pins.cpp): its fact
    // "io_output_load"; -1 when not given or for no pin.
    static int get_io_output_load(const CDB_ATOM_NODE *pin);
};

// ---- enumeration texts --------------------------------------------------------

// Enumeration texts come from the design's enum_texts first, then from the
// built-in table host/astr_texts.def (plain texts of our own, a user and a
// debug text per value; a value may have a debug text and no user text).

// The user text of a value of a named atom enumeration type (for example
// "CDB_PLL_TYPE_ENUM"); the value's number as text when neither gives one.
std::string astr_get_user_string(const char *enum_type, int value);
// Whether the value has a user text.
bool astr_has_user_string(const char *enum_type, int value);
// The debug text of a value (the design's domain "<type>.debug"); the
// value's number as text when neither gives one.
std::string astr_get_debug_string(const char *enum_type, int value);
// The user text of a value of an atom's enumerated attribute: the design's
// text for domain "cga_enum.<attribute>", else the user text of the value
// in the attribute's enumeration (cga_enum_value_type); false, leaving text
// alone, when neither has one.
bool astr_get_enum_data_user_string(int attribute, int value, std::string &text);
// The debug text of such a value: the design's "cga_enum.<attribute>.debug",
// else the debug text in the attribute's enumeration, else the number.
void astr_get_enum_data_debug_string(int attribute, int value, std::string &text);

// One value type per shown enumeration, with its astr_get_user_string
// overload, so a typed holder's value finds its own texts:
// astr_get_user_string(ZTL_ENUM_TYPE<CDB_PLL_TYPE_ENUM>::get_value()).
#define ASTR_ENUM_TYPE(name)                                                                       \
    enum name : int                                                                                \
    {                                                                                              \
    };                                                                                             \
    inline std::string astr_get_user_string(name value)                                            \
    {                                                                                              \
        return astr_get_user_string(#name, static_cast<int>(value));                               \
    }
#include "host/astr_enum_types.def"
#undef ASTR_ENUM_TYPE
// The user and debug texts of a device enumeration (domain "voltage",
// "io_standard", "part", ...), with the same fallback. The user text of a
// known part is its name, that of a known family with a name its name; the
// design's texts name the other values.
constexpr const char *DSTR_PART_DOMAIN = "part";
constexpr const char *DSTR_FAMILY_DOMAIN = "family";
constexpr const char *DSTR_DEVICE_DOMAIN = "device";
constexpr const char *DSTR_PACKAGE_DOMAIN = "package";
constexpr const char *DSTR_TEMPERATURE_DOMAIN = "temperature_grade";
std::string dstr_get_user_string(const char *domain, int value);
std::string dstr_get_debug_string(const char *domain, int value);
