// Location texts of atoms: package pin names for atoms on pads, so that the
// package finds the pin again by its name.
#include "host/cut.h"

#include "host/dev.h"
#include "host/rdb_text.h"

namespace
{
constexpr int PAD_INT_BONDED_PIN = 1;
constexpr int PIN_STRING_NAME = 0;
constexpr int PAD_STRING_NAME = 0;

// The package pin bonded to the pad; DEV_ILLEGAL_PIN_ID when none.
uint32_t find_bonded_pin(const DEV_PKG_INFO *package, const DEV_PAD *pad)
{
    // With no package there are no pins to search, and the caller relies on this result to avoid
    // using the null package.
    if (!package)
        return DEV_ILLEGAL_PIN_ID;
    if (pad->is_valid_int_enum(PAD_INT_BONDED_PIN))
    {
        // The cast makes a negative number a huge unsigned one, so the single comparison below
        // rejects it along with numbers past the last pin.
        const uint32_t pin = static_cast<uint32_t>(pad->get_int_data(PAD_INT_BONDED_PIN));
        if (pin < static_cast<uint32_t>(package->get_number_of_pins()))
            return pin;
    }
    // Without a usable number on the pad, search the pad lists of the pins; the lowest-numbered
    // pin that lists this pad's id wins.
    for (uint32_t pin = 0; pin < static_cast<uint32_t>(package->get_number_of_pins()); ++pin)
        for (uint32_t pad_id : package->get_list_of_pad_ids(pin))
            if (pad_id == pad->get_id())
                return pin;
    return DEV_ILLEGAL_PIN_ID;
}
} // namespace

std::string CUT_RPT_UTILITY::get_atom_location_name(const CDB_ATOM_NODE *atom, bool, bool)
{
    if (!atom || atom->get_location_index() == CDB_UNPLACED_LOCATION)
        return RDB_UNASSIGNED;
    const uint32_t location = atom->get_location_index();
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    // A null at one step carries through to the next, so a missing device or pad table ends at the
    // LOCATION_ text.
    const DEV_PAD_INFO *pads = device ? device->get_pad_info() : nullptr;
    const DEV_PAD *pad = pads ? pads->get_pad_by_global_id(location) : nullptr;
    if (pad)
    {
        const DEV_PKG_INFO *package = device->get_pkg_info();
        const uint32_t pin = find_bonded_pin(package, pad);
        // The pin test must come first: a legal pin implies a non-null package.
        if (pin != DEV_ILLEGAL_PIN_ID && package->is_valid_pin_string_enum(pin, PIN_STRING_NAME))
            return package->get_pin_string_data(pin, PIN_STRING_NAME);
        if (pad->is_valid_string_enum(PAD_STRING_NAME))
            return pad->get_string_data(PAD_STRING_NAME);
    }
    // Location 37 without a pad, or with a pad that has neither name, gives "LOCATION_37".
    return "LOCATION_" + std::to_string(location);
}
