// Configuration switches of the PLL tables that are read once per process:
// each is filled from its variable on first use and kept until reset.
#include "clocking/rpt_collector_lvds_pll_tables.h"

#include "host/cfg.h"

namespace
{
// -1: not read yet.
int s_force_bandwidth = -1;
int s_even_counter_mode = -1;
int s_even_counter_value = -1;

bool read_once(int &cache, const char *variable)
{
    if (cache < 0)
        cache = cfg_is_on(variable, false) ? 1 : 0;
    return cache != 0;
}
} // namespace

bool should_report_pll_bandwidth(DEV_FAMILY_ENUM family)
{
    const DEV_FAMILY_ENUM DEV_FAMILY_TESSARYII = 15;
    const DEV_FAMILY_ENUM FAMILY_WITHOUT_BANDWIDTH = 52;
    return read_once(s_force_bandwidth, "rpt_force_pll_bandwidth_reporting") ||
           (family != DEV_FAMILY_TESSARYII && family != FAMILY_WITHOUT_BANDWIDTH);
}

bool use_pll_even_counter_mode()
{
    return read_once(s_even_counter_mode, "pll_enable_use_even_counter_mode");
}

bool use_pll_even_counter_value()
{
    return read_once(s_even_counter_value, "pll_enable_use_even_counter_value");
}

void rpt_reset_pll_cached_switches()
{
    s_force_bandwidth = -1;
    s_even_counter_mode = -1;
    s_even_counter_value = -1;
}
