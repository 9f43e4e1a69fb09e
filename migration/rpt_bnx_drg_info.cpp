// The Brennic guide record: the part search, what each Brennic part offers
// and its colour thresholds, the Brennic basic information, and the exported
// look-up of that basic information for other compiler stages.
#include "migration/rpt_bnx_drg_info.h"

#include <algorithm>
#include <cstddef>
#include <map>

#include "collector/rpt_assert.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_device_info.h"
#include "host/dev_migration.h"
#include "host/dmgr_account_scope.h"
#include "host/gen.h"
#include "host/services.h"
#include "migration/rpt_bnle_estimates.h"

// The family variant of GX parts, whose guide has the transceiver kinds too.

// Basic-information tables of the colour thresholds: rows of (key, percent).
static constexpr int GREEN_THRESHOLD_TABLE = 4;
static constexpr int ORANGE_THRESHOLD_TABLE = 6;

// The account that keeps the device of the Brennic basic information loaded
// for the rest of the run, and the devices made in it by part, so that later
// loads reuse both instead of opening an account and making a device per
// call. Valid only while the account is open: a model reset closes it.
static DMGR_ACCOUNT s_bn_basic_info_account = 0;
static std::map<DEV_PART_ENUM, const DEV_DEVICE *> s_bn_basic_info_devices;

// Every caller that needs to make a device comes through here, so opening the account and emptying
// the device map happen in one place.
static DMGR_ACCOUNT get_bn_basic_info_account()
{
    // A nonzero number alone proves nothing, because a model reset can close the account while the
    // number stays in the static; openness is therefore asked on every call.
    if (s_bn_basic_info_account == 0 || !DMGR_UTILITY::is_account_open(s_bn_basic_info_account))
    {
        // The mapped devices belong to the account that is gone. Unless they are dropped before a
        // new one opens, load_bn_basic_info would find a part here and use a dead pointer.
        s_bn_basic_info_devices.clear();
        s_bn_basic_info_account = DMGR_UTILITY::open_account();
    }
    return s_bn_basic_info_account;
}

void rpt_reset_bnx_drg_state()
{
    if (s_bn_basic_info_account != 0)
        DMGR_UTILITY::close_account(s_bn_basic_info_account);
    // The number and the map have to be forgotten together: 0 makes the next load open an account,
    // and the empty map makes it create its devices there.
    s_bn_basic_info_account = 0;
    s_bn_basic_info_devices.clear();
}

// Only a query: unlike get_bn_basic_info_account it opens nothing, and it leaves a stale number
// and its map untouched while reporting 0 for them.
DMGR_ACCOUNT rpt_get_bnx_drg_account()
{
    if (s_bn_basic_info_account != 0 && DMGR_UTILITY::is_account_open(s_bn_basic_info_account))
        return s_bn_basic_info_account;
    return 0;
}

static std::string part_user_text(DEV_PART_ENUM part)
{
    return dstr_get_user_string(DSTR_PART_DOMAIN, part);
}

RPT_BNX_DRG_INFO::RPT_BNX_DRG_INFO(const DEV_DEVICE *device, CMP_FACADE *facade,
                                   const RPT_DEVICE_INFO *device_info)
    : m_device_info(device_info), m_facade(facade)
{
    // Has to be set before collect_bn_parts, which takes the design's part from it. A null device
    // becomes a null pointer here and so ends in the assertion that follows.
    m_basic_info = device != NULL ? device->get_basic_info() : NULL;
    RPT_ASSERT(m_basic_info != NULL);

    // Without an installed part the constructor stops early: the per-kind tables stay empty,
    // get_kind_count gives 0 and m_bn_basic_info stays null.
    m_has_bn_parts = collect_bn_parts(device);
    if (!m_has_bn_parts)
        return;

    DEV_PART_MANAGER part_manager;
    const int kind_count =
        part_manager.get_family_variant_of(m_basic_info->get_part_enum()) == DEV_FAMILY_VARIANT_GX
            ? RPT_DRG_RESOURCE_COUNT
            : RPT_DRG_RESOURCE_COUNT_NON_GX;
    const size_t part_count = m_bn_parts.size();
    // The outer size set here is what get_kind_count returns, so the tables must be made before
    // compute_bn_part_resources, whose loop over the kinds would otherwise not run at all.
    m_available.assign(kind_count, std::vector<int>(part_count, -1));
    m_green_thresholds.assign(kind_count, std::vector<int>(part_count, 101));
    m_orange_thresholds.assign(kind_count, std::vector<int>(part_count, 100));

    compute_bn_part_resources();
    // Needs its own device in the lasting account, since those used by compute_bn_part_resources
    // go away with that method's temporary account.
    load_bn_basic_info();
}

RPT_BNX_DRG_INFO::~RPT_BNX_DRG_INFO() = default;

bool RPT_BNX_DRG_INFO::collect_bn_parts(const DEV_DEVICE *device)
{
    RPT_ASSERT(device != 0);
    RPT_ASSERT(m_device_info != NULL);

    DEV_PART_MANAGER part_manager;
    const std::vector<DEV_FAMILY_ENUM> families{m_device_info->get_bn_migration_target_family()};
    const DEV_PART_ENUM design_part = m_basic_info->get_part_enum();

    // Shared by both searches below, so a part named by each of them, or twice by one, still gets
    // a single entry.
    auto add_if_installed = [&](DEV_PART_ENUM part) {
        if (!part_manager.device_is_installed(part_manager.get_device_of(part), part))
            return;
        if (std::find(m_bn_parts.begin(), m_bn_parts.end(), part) != m_bn_parts.end())
            return;
        m_bn_parts.push_back(part);
        rpt_debug_message("Adding part %s to DRG display list", part_user_text(part).c_str());
    };

    std::vector<DEV_PART_ENUM> candidates;
    part_manager.get_migration_path(design_part, candidates, true, families, 16, true);
    for (DEV_PART_ENUM part : candidates)
    {
        const std::string name = part_user_text(part);
        rpt_debug_message("BNX devices in database: Device Part %s", name.c_str());
        rpt_debug_message("BNX device is installed: Part Name %s", name.c_str());
        rpt_debug_message(
            "BNX device is installed: Device Name %s",
            dstr_get_user_string(DSTR_DEVICE_DOMAIN, part_manager.get_device_of(part)).c_str());
        rpt_debug_message(
            "BNX device is installed: Package Name %s",
            dstr_get_user_string(DSTR_PACKAGE_DOMAIN, part_manager.get_pkg_of(part)).c_str());
        rpt_debug_message("BNX device is installed: Pin Count %d",
                          part_manager.get_pin_count_of(part));
        add_if_installed(part);
    }
    // Decided before the second search: non-migratable parts only accompany parts found on the
    // migration path and never make a guide on their own.
    if (m_bn_parts.empty())
        return false;

    std::vector<DEV_PART_ENUM> group_parts;
    part_manager.get_nonmigratable_parts_within_migration_group(design_part, group_parts, true,
                                                                families);
    for (DEV_PART_ENUM part : group_parts)
    {
        rpt_debug_message("NON MIGRATABLE DEVICE %s in database", part_user_text(part).c_str());
        add_if_installed(part);
    }

    // From here on a part's position is its index j in the threshold tables and in the table
    // columns, so the order must be final before those tables are filled. Parts that compare equal
    // keep the order in which they were found.
    std::stable_sort(m_bn_parts.begin(), m_bn_parts.end(), compare_parts_by_pins_and_name);
    return true;
}

bool RPT_BNX_DRG_INFO::compare_parts_by_pins_and_name(DEV_PART_ENUM a, DEV_PART_ENUM b)
{
    DEV_PART_MANAGER part_manager;
    const int a_pins = part_manager.get_pin_count_of(a);
    const int b_pins = part_manager.get_pin_count_of(b);
    // Pin count outranks the name: a part with 780 pins precedes one with 1152 whatever they are
    // called.
    if (a_pins != b_pins)
        return a_pins < b_pins;
    // Strictly less, so two equal names give false both ways, as the sort requires of its
    // comparison.
    return gen_ilexcmp(part_user_text(a).c_str(), part_user_text(b).c_str()) < 0;
}

void RPT_BNX_DRG_INFO::compute_bn_part_resources()
{
    const int kind_count = get_kind_count();
    // Holds the devices of all parts until the method returns. Only plain numbers may be kept from
    // them; a stored pointer to their basic information would dangle afterwards.
    DMGR_ACCOUNT_SCOPE account;
    for (size_t j = 0; j < m_bn_parts.size(); ++j)
    {
        const DEV_PART_ENUM part = m_bn_parts[j];
        const DEV_DEVICE *bn_device = DMGR_UTILITY::create_device(account.get(), part);
        RPT_ASSERT(bn_device != 0);
        rpt_debug_message("DRG_DUMP_MSG: ***** BNIII DEVICE: %s *****", part_user_text(part).c_str());
        const int part_index = static_cast<int>(j);
        for (int kind = 0; kind < kind_count; ++kind)
        {
            m_available[kind][j] = get_drg_available_resource_count(kind, bn_device, part);
            dump_resource_thresholds(kind, m_available[kind][j], 0);
            // Writes straight into the two tables, which is why the dumps below read them back; a
            // kind without a row shows its defaults, 101 and 100.
            set_color_thresholds(kind, part_index, bn_device);
            dump_resource_thresholds(kind, m_green_thresholds[kind][j], 1);
            dump_resource_thresholds(kind, m_orange_thresholds[kind][j], 2);
        }
    }
}

// The key of a kind's rows in the threshold tables; -1 for a kind without one.
static int threshold_key_of(int kind)
{
    // Related kinds share one row: 2 and 3 both read key 2, and 14 to 17 all read key 13.
    switch (kind)
    {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
    case 3:
        return 2;
    case 9:
    case 10:
        return 3;
    case 11:
        return 4;
    case 8:
        return 5;
    case 7:
        return 6;
    case 4:
    case 5:
    case 6:
        // Gives 4, 5 and 6 the keys 7, 8 and 9.
        return kind + 3;
    case 12:
    case 13:
        return 10;
    case 21:
        return 11;
    case 22:
    case 23:
    case 24:
        return 12;
    case 14:
    case 15:
    case 16:
    case 17:
        return 13;
    // Reached by kinds 18 to 20 and from 25 up, for which set_color_thresholds leaves both
    // defaults in place.
    default:
        return -1;
    }
}

void RPT_BNX_DRG_INFO::set_color_thresholds(int kind, int part_index,
                                            const DEV_DEVICE *bn_device)
{
    RPT_ASSERT(bn_device != 0);
    const DEV_BASIC_INFO *bn_basic_info = bn_device->get_basic_info();
    RPT_ASSERT(bn_basic_info != 0);

    const int key = threshold_key_of(kind);
    if (key < 0)
        return;
    // A matching row without a percentage column is taken as no row: the
    // threshold keeps its default.
    const std::vector<int> *green = bn_basic_info->find_2d_int_row(GREEN_THRESHOLD_TABLE, key);
    if (green != NULL && green->size() > 1)
        m_green_thresholds[kind][part_index] = (*green)[1];
    // Looked up independently of the green row, so a part may supply one threshold and keep the
    // default of the other.
    const std::vector<int> *orange = bn_basic_info->find_2d_int_row(ORANGE_THRESHOLD_TABLE, key);
    if (orange != NULL && orange->size() > 1)
        m_orange_thresholds[kind][part_index] = (*orange)[1];
}

void RPT_BNX_DRG_INFO::dump_resource_thresholds(int kind, int value, int which)
{
    const char *name = get_drg_resource_name(kind);
    // Kinds beyond RPT_DRG_RESOURCE_CMU_PLL are left out of the dump even when they have a name.
    if (name == NULL || kind > RPT_DRG_RESOURCE_CMU_PLL)
        return;
    switch (which)
    {
    case 0:
        rpt_debug_message("DRG_DUMP_MSG: Resource Type: %s   Total Resource Count: %d", name, value);
        break;
    case 1:
        rpt_debug_message("Resource Type: %s                    Total Green Color Threshold: %d",
                          name, value);
        break;
    case 2:
        rpt_debug_message(
            "Resource Type: %s                    Total Orange Color Threshold (Upper Limit): %d",
            name, value);
        break;
    default:
        break;
    }
}

void RPT_BNX_DRG_INFO::load_bn_basic_info()
{
    // Must come before the map is searched, because this call empties the map if the account was
    // closed; whatever is found below then belongs to the open account.
    const DMGR_ACCOUNT account = get_bn_basic_info_account();
    if (m_bn_basic_info != NULL)
        return;
    for (DEV_PART_ENUM part : m_bn_parts)
    {
        auto made = s_bn_basic_info_devices.find(part);
        const DEV_DEVICE *bn_device = made != s_bn_basic_info_devices.end()
                                          ? made->second
                                          : DMGR_UTILITY::create_device(account, part);
        // A failed part is not remembered. If the first part cannot be made and the second can, a
        // later record tries the first again and then finds the second in the map.
        if (bn_device == NULL)
            continue;
        s_bn_basic_info_devices[part] = bn_device;
        m_bn_basic_info = bn_device->get_basic_info();
        // One device is enough, and since the parts are sorted it comes from the earliest column
        // whose device can be made.
        break;
    }
}

bool RPT_BNX_DRG_INFO::part_is_migration_enabled(int part_index) const
{
    // Asks the current device, not the one the record was built from, so the answer follows
    // whichever device is current at the time of the call.
    const DEV_DEVICE *current = DMGR_UTILITY::get_current_device();
    const DEV_MIGRATION_INFO *migr_info = current != NULL ? current->get_migration_info() : NULL;
    RPT_ASSERT(migr_info != 0);
    // An index outside the part list is answered with false, but only after the assertion above,
    // which applies to any index.
    if (part_index < 0 || static_cast<size_t>(part_index) >= m_bn_parts.size())
        return false;
    const DEV_PART_ENUM part = m_bn_parts[part_index];
    for (int k = 0; k < migr_info->get_number_of_migratable_parts(); ++k)
    {
        if (migr_info->get_part_enum_of(k) == part)
            return true;
    }
    return false;
}

const DEV_BASIC_INFO *rpt_get_bn_basic_info_for_kolvar(const DEV_DEVICE *dev)
{
    if (dev == NULL)
        RPT_INTERNAL_ERROR("rpt_get_bn_basic_info_for_kolvar(..) was passed a null device pointer");
    const DEV_BASIC_INFO *basic_info = dev->get_basic_info();
    const DEV_FAMILY_ENUM family =
        basic_info != NULL ? basic_info->get_family_enum() : DEV_FAMILY_INVALID;
    // Declared before the record, which keeps a pointer to it, so it is destroyed after the
    // record.
    RPT_DEVICE_INFO device_info;
    device_info.init(family, family);
    // Runs the whole constructor, including the part search and the threshold tables, although
    // only the basic information is wanted.
    RPT_BNX_DRG_INFO record(dev, NULL, &device_info);
    // The pointer outlives the local record because its device belongs to the lasting account; it
    // is good until that account closes. Callers get null when no part is installed or no device
    // could be made.
    return record.m_bn_basic_info;
}
