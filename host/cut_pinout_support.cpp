// The device answers of the pin-out file legend and power rows: the
// configuration-device voltages of a programming mode and the
// engineering-sample test of a part.
#include "host/cut.h"
#include "host/dev.h"
#include "host/dev_part_info.h"
#include "host/host_model.h"

bool CUT_DEV_RESOURCE_UTIL::find_configuration_device_support_voltage(
    int programming_mode, std::vector<bool> &voltage_flags, const DEV_PAD_INFO *pad_info)
{
    // A caller without pad information of its own gets that of the current device.
    if (!pad_info)
    {
        const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
        pad_info = device ? device->get_pad_info() : nullptr;
    }
    // Tested before the table is read; this also catches a missing device, whose pad information
    // is still null here.
    if (!pad_info || !pad_info->is_valid_2d_int_enum(CUT_PAD_INFO_2D_INT_CONFIGURATION_VOLTAGES))
        return false;
    for (const std::vector<int> &row :
         pad_info->get_2d_int_data(CUT_PAD_INFO_2D_INT_CONFIGURATION_VOLTAGES))
    {
        // A row holds the mode first and then voltage indexes: {2, 0, 3} sets flags 0 and 3 for
        // mode 2.
        if (row.empty() || row[0] != programming_mode)
            continue;
        // The caller's vector fixes the range, and indexes outside it are dropped. Flags are only
        // ever set, so the caller must clear them beforehand.
        for (size_t k = 1; k < row.size(); ++k)
            if (row[k] >= 0 && static_cast<size_t>(row[k]) < voltage_flags.size())
                voltage_flags[static_cast<size_t>(row[k])] = true;
        // The first row of the mode decides, even if it set no flag.
        return true;
    }
    return false;
}

bool CUT_DEVICE_INFORMATION_UTIL::is_corvanev_es_device(DEV_PART_ENUM part)
{
    const std::map<DEV_PART_ENUM, HOST_PART> &parts = host_model().parts;
    auto it = parts.find(part);
    // The flag is read only after the part is known to carry it; an unknown part answers false.
    return it != parts.end() && it->second.is_valid_bool_enum(HOST_PART_BOOL_CORVANEV_ES_DEVICE) &&
           it->second.get_bool_data(HOST_PART_BOOL_CORVANEV_ES_DEVICE);
}
