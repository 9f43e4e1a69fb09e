/*
 * Two lookups get a fallback here: a missing family view becomes one static view shared by all
 * facades, an unlisted name the default setting.
 */
#include "host/cmp_facade.h"

CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW *CMP_FACADE::get_internal_family_view() const
{
    static CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW s_no_family;
    return m_family_view ? m_family_view : &s_no_family;
}

int CMP_FACADE::get_hsadder_setting(const HDB_INSTANCE_NAME *name) const
{
    if (name)
    {
        auto it = m_hsadder.find(name->get_short_hpath());
        if (it != m_hsadder.end())
            return it->second;
    }
    return m_default_hsadder;
}
