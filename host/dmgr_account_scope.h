// A device-manager account for devices of other parts that is closed when it
// goes out of scope, also when an internal error unwinds through the owner.
#pragma once

#include "host/dev.h"

class DMGR_ACCOUNT_SCOPE
{
  public:
    DMGR_ACCOUNT_SCOPE() : m_account(DMGR_UTILITY::open_account()) {}
    ~DMGR_ACCOUNT_SCOPE() { DMGR_UTILITY::close_account(m_account); }
    DMGR_ACCOUNT_SCOPE(const DMGR_ACCOUNT_SCOPE &) = delete;
    DMGR_ACCOUNT_SCOPE &operator=(const DMGR_ACCOUNT_SCOPE &) = delete;
    DMGR_ACCOUNT get() const { return m_account; }

  private:
    DMGR_ACCOUNT m_account;
};
