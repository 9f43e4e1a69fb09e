// The I/O utility's pin answers, the bank names, the pins' I/O elements and
// output loads, and the location names of the die: all read from the host
// model (atom facts, design counts, enumeration texts, die locations).
#include "host/cut.h"

#include <cstdlib>

#include "host/dev.h"
#include "host/host_model.h"
#include "host/services.h"

namespace
{
// Answers questions about pins, banks and device locations from stored data. Pin answers are facts
// on the atom, while termination and bank answers are design-wide counts whose names are built
// from a prefix and a number. Small helpers settle what a null atom or a missing entry means,
// either false or the caller's default, so the public methods mostly pair a name with a default.
// The last two methods convert a location to text and back in one shared format, and a change to
// one needs the same change in the other.
bool fact_is_set(const CDB_ATOM_NODE *atom, const char *name)
{
    return atom && atom->get_fact(name) != 0;
}

int fact_value(const CDB_ATOM_NODE *atom, const char *name, int default_value)
{
    // A null atom and an absent fact give the same default. The stored 64-bit value is narrowed to
    // int.
    return atom ? static_cast<int>(atom->get_fact(name, default_value)) : default_value;
}

CDB_ATOM_NODE *atom_named_by_fact(const CDB_ATOM_NODE *atom, const char *name)
{
    if (!atom)
        return nullptr;
    const int64_t id = atom->get_fact(name, -1);
    const HOST_MODEL &model = host_model();
    // The id must fit in 32 bits before the cast below, or a larger value would wrap round to
    // another atom's id.
    if (id < 0 || id > 0xFFFFFFFFll || !model.chip || !model.chip->get_atom_netlist())
        return nullptr;
    return model.chip->get_atom_netlist()->find_atom(static_cast<uint32_t>(id));
}

bool design_count_is_set(const std::string &name)
{
    const std::map<std::string, int64_t> &counts = host_model().utility_counts;
    auto it = counts.find(name);
    // A count recorded as zero and one not recorded at all both read as false.
    return it != counts.end() && it->second != 0;
}
} // namespace

// ---- the I/O utility ------------------------------------------------------------

bool CUT_ATOM_IO::is_differential(const CDB_ATOM_NODE *atom) const
{
    return fact_is_set(atom, "io_differential");
}

bool CUT_ATOM_IO::has_input_register(const CDB_ATOM_NODE *pin) const
{
    return fact_is_set(pin, "io_has_input_register");
}

bool CUT_ATOM_IO::has_oe_register(const CDB_ATOM_NODE *pin) const
{
    return fact_is_set(pin, "io_has_oe_register");
}

bool CUT_ATOM_IO::is_input_register_power_up_high(const CDB_ATOM_NODE *pin) const
{
    return fact_is_set(pin, "io_input_register_power_up_high");
}

bool CUT_ATOM_IO::is_output_register_power_up_high(const CDB_ATOM_NODE *pin) const
{
    return fact_is_set(pin, "io_output_register_power_up_high");
}

bool CUT_ATOM_IO::is_bus_hold_used(const CDB_ATOM_NODE *pin) const
{
    return fact_is_set(pin, "io_bus_hold");
}

bool CUT_ATOM_IO::is_weak_pull_up_used(const CDB_ATOM_NODE *pin) const
{
    return fact_is_set(pin, "io_weak_pull_up");
}

int CUT_ATOM_IO::get_oct_impedance_matching(const CDB_ATOM_NODE *pin) const
{
    // The default here is 1 and not 0, for a null pin as well as for an absent fact.
    return fact_value(pin, "io_oct_impedance_matching", 1);
}

bool CUT_ATOM_IO::is_series_oct(int oct) const
{
    // Asks about the termination value across the design and not about one pin: oct 2 reads the
    // count "io_series_oct.2".
    return design_count_is_set(series_oct_count_name(oct));
}

bool CUT_ATOM_IO::is_parallel_oct(int oct) const
{
    return design_count_is_set(parallel_oct_count_name(oct));
}

std::string CUT_ATOM_IO::series_oct_count_name(int oct)
{
    return "io_series_oct." + std::to_string(oct);
}

std::string CUT_ATOM_IO::parallel_oct_count_name(int oct)
{
    return "io_parallel_oct." + std::to_string(oct);
}

int CUT_ATOM_IO::get_current_strength(const CDB_ATOM_NODE *pin) const
{
    return fact_value(pin, "io_current_strength", 0);
}

int CUT_ATOM_IO::get_output_duty_cycle(const CDB_ATOM_NODE *pin) const
{
    return fact_value(pin, "io_output_duty_cycle", 0);
}

int CUT_ATOM_IO::get_output_duty_cycle_delay(const CDB_ATOM_NODE *pin) const
{
    return fact_value(pin, "io_output_duty_cycle_delay", 0);
}

// ---- I/O banks ----------------------------------------------------------------------

namespace
{
int design_count_or(const std::string &name, int default_value)
{
    const std::map<std::string, int64_t> &counts = host_model().utility_counts;
    auto it = counts.find(name);
    // Unlike the flag test, this tells zero from absent: a recorded 0 is returned as 0, and the
    // default applies just when no entry exists.
    return it == counts.end() ? default_value : static_cast<int>(it->second);
}
} // namespace

std::vector<bool> CUT_ATOM_IO::find_io_banks_bonded(const DEV_DEVICE *, int num_banks)
{
    // A negative bank count must not be converted to size_t, where it would become a huge length;
    // it gives an empty vector instead.
    std::vector<bool> bonded(num_banks > 0 ? static_cast<size_t>(num_banks) : 0, true);
    // Banks count as bonded unless marked otherwise. With three banks and "io_bank_unbonded.1" set
    // to 1, the result is true, false, true.
    for (int bank = 0; bank < num_banks; ++bank)
        bonded[static_cast<size_t>(bank)] =
            !design_count_is_set("io_bank_unbonded." + std::to_string(bank));
    return bonded;
}

bool CUT_ATOM_IO::is_transceiver_bank(int bank)
{
    return design_count_is_set("io_bank_transceiver." + std::to_string(bank));
}

int CUT_ATOM_IO::get_vccio_voltage_at_io_bank(int bank, const DEV_PKG_INFO *,
                                              const HDB_CMP_ACTION_PT_INSTANCE *) const
{
    // A bank without a recorded entry answers 1, so callers cannot take a result of 1 as proof
    // that one was recorded.
    return design_count_or("io_bank_vccio." + std::to_string(bank), 1);
}

int CUT_ATOM_IO::get_vref_voltage(uint32_t pin, const CDB_ATOM_NETLIST *) const
{
    return design_count_or("vref_voltage_at_pin." + std::to_string(pin), 1);
}

DEV_CURRENT_STRENGTH_ENUM CUT_ATOM_IO::get_current_strength_for(DEV_IO_STANDARD_ENUM io_standard,
                                                               DEV_CURRENT_STRENGTH_ENUM strength,
                                                               const DEV_PAD *) const
{
    const auto &answers = host_model().io_current_strengths_for;
    auto found = answers.find(std::make_tuple(m_family, io_standard, strength));
    // The table holds exceptions by family, I/O standard and strength; without one the requested
    // strength is returned unchanged.
    return found == answers.end() ? strength : found->second;
}

// ---- bank names -------------------------------------------------------------------

std::string CUT_DEV_RESOURCE_UTIL::get_user_io_bank_name(int bank)
{
    const std::map<std::pair<std::string, int>, std::string> &texts = host_model().enum_texts;
    auto it = texts.find({"user_io_bank_name", bank});
    // Banks are numbered from 0 but shown from 1, so bank 0 without a text is "1". Widening before
    // the addition keeps the largest int from overflowing.
    return it == texts.end() ? std::to_string(static_cast<long long>(bank) + 1) : it->second;
}

// ---- I/O elements and output loads -------------------------------------------------

const CDB_ATOM_NODE *CDB_ATOM_NODE::get_io_element() const
{
    // An atom with no linked element, or a negative id, is its own I/O element. A recorded id that
    // names no atom of the netlist gives null below, so callers still have to test the result.
    if (get_fact("io_element", -1) < 0)
        return this;
    return atom_named_by_fact(this, "io_element");
}

uint32_t CDB_ATOM_NODE::get_io_vref_group() const
{
    return static_cast<uint32_t>(get_fact("io_vref_group", 0));
}

int SIN_VALUE_UTILS::get_io_output_load(const CDB_ATOM_NODE *pin)
{
    // A load of -1 means that none is recorded, which keeps a recorded load of 0 distinct.
    return fact_value(pin, "io_output_load", -1);
}

// ---- location names -----------------------------------------------------------------

std::string DEV_DIE_INFO::get_location_gid(uint32_t location) const
{
    DEV_LOCATION found;
    // An unknown location gives an empty string, which differs from the "=" given below for a
    // known location without items.
    if (!m_locations.get(location, found))
        return std::string();
    std::string name;
    for (const auto &item : found.get_items())
    {
        // The comma goes before every item but the first, so items 1 and 4 with values 7 and 0
        // give "1=7,4=0" with no trailing comma, which the parser would reject.
        if (!name.empty())
            name += ",";
        name += std::to_string(item.first) + "=" + std::to_string(item.second);
    }
    return name.empty() ? std::string("=") : name;
}

bool DEV_DIE_INFO::get_location_debug_text(const std::string &name, DEV_LOCATION &out, bool) const
{
    DEV_LOCATION parsed;
    // A lone "=" stands for a location without items and skips the parsing, where it would fail
    // for lack of a number.
    if (name != "=")
    {
        size_t start = 0;
        // The bound includes the end of the text, so an empty name or a trailing comma produces
        // one empty entry and is refused. For "1=7" the end is 3 and the next start is 4, which
        // stops the loop.
        while (start <= name.size())
        {
            size_t end = name.find(',', start);
            if (end == std::string::npos)
                end = name.size();
            const std::string entry = name.substr(start, end - start);
            const size_t equals = entry.find('=');
            // Both sides of the sign must be present: "5", "=5" and "5=" are refused. On failure
            // the output is reset, so the caller gets neither its old content nor a half-parsed
            // location.
            if (equals == std::string::npos || equals == 0 || equals + 1 == entry.size())
            {
                out = DEV_LOCATION();
                return false;
            }
            char *item_end = nullptr;
            char *value_end = nullptr;
            const std::string item_text = entry.substr(0, equals);
            const std::string value_text = entry.substr(equals + 1);
            const long item = std::strtol(item_text.c_str(), &item_end, 10);
            const long value = std::strtol(value_text.c_str(), &value_end, 10);
            // Each number has to use up its whole text. "1=2=3" splits at the first sign, and the
            // value "2=3" then stops at the second one and is refused.
            if (*item_end != '\0' || *value_end != '\0')
            {
                out = DEV_LOCATION();
                return false;
            }
            parsed.set_item(static_cast<DEV_LOCATION_ENUM>(item), static_cast<int>(value));
            start = end + 1;
        }
    }
    // The output receives items only once the whole text has parsed.
    out = parsed;
    return true;
}
