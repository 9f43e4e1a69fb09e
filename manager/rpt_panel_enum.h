// The report panels of the Fitter section, numbered 1 to 105.
#pragma once

enum RPT_COLLECTOR_PANEL_ENUM
{
#define RPT_PANEL_VALUE(value, enumerator) enumerator = value,
#include "manager/rpt_panel_enum.def"
#undef RPT_PANEL_VALUE
};

constexpr int RPT_PANEL_FIRST_VALUE = 1;
constexpr int RPT_PANEL_LAST_VALUE = 105;
