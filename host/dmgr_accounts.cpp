// The device manager's accounts: the devices of other parts, made from the
// parts' device descriptions, each owned by the account it was made in until
// that account is closed.
#include "host/dev.h"

#include "host/dev_bn_info.h"
#include "host/dev_migration.h"
#include "host/dev_part_info.h"
#include "host/host_model.h"

DEV_DEVICE::DEV_DEVICE(const DEV_DEVICE &records, SHARE)
    : m_basic_info(records.m_basic_info), m_die_info(records.m_die_info),
      m_pad_info(records.m_pad_info), m_pkg_info(records.m_pkg_info),
      m_migration_info(records.m_migration_info), m_part_info(records.m_part_info),
      m_bn_info(records.m_bn_info), m_timing_info(records.m_timing_info),
      m_timing_info_loaded(records.m_timing_info_loaded)
{
}

std::unique_ptr<DEV_DEVICE> DEV_DEVICE::make_instance() const
{
    return std::unique_ptr<DEV_DEVICE>(new DEV_DEVICE(*this, SHARE()));
}

DMGR_ACCOUNT DMGR_UTILITY::open_account()
{
    // Numbers are never reused in the process, not even by a fresh model, so
    // an account number kept from an earlier model is simply not open.
    static DMGR_ACCOUNT s_last_opened = 0;
    HOST_DEVICE_ACCOUNTS &accounts = host_model().device_accounts;
    const DMGR_ACCOUNT account = ++s_last_opened;
    accounts.last_opened = account;
    accounts.open[account];
    return account;
}

DEV_DEVICE *DMGR_UTILITY::create_device(DMGR_ACCOUNT account, DEV_PART_ENUM part)
{
    HOST_MODEL &model = host_model();
    auto open = model.device_accounts.open.find(account);
    if (open == model.device_accounts.open.end())
        return nullptr;
    auto description = model.part_devices.find(part);
    if (description == model.part_devices.end())
        return nullptr;
    open->second.push_back(description->second->make_instance());
    return open->second.back().get();
}

void DMGR_UTILITY::close_account(DMGR_ACCOUNT account)
{
    host_model().device_accounts.open.erase(account);
}

bool DMGR_UTILITY::is_account_open(DMGR_ACCOUNT account)
{
    return host_model().device_accounts.open.count(account) != 0;
}

int DMGR_UTILITY::get_device_count(DMGR_ACCOUNT account)
{
    const auto &open = host_model().device_accounts.open;
    auto it = open.find(account);
    return it == open.end() ? 0 : static_cast<int>(it->second.size());
}
