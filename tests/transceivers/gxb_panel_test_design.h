// The fixture of the core clock, merging and reconfiguration table tests: a
// design of chosen families, its panels requested through the report
// manager, a collector's own debug lines and the panels of the samples.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/cmp_facade.h"
#include "host/design_builder.h"
#include "host/host_model.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "manager/rpt_panel_enum.h"
#include "tests/support/panel_text.h"
#include "tests/support/table_text.h"
#include "tools/design_loader.h"

namespace gxb_panel_test
{
typedef std::vector<std::string> CELLS;

// The panel of a shipped sample (examples/samples/NAME.json), loaded afresh.
inline std::string sample_panel(const std::string &name, RPT_COLLECTOR_PANEL_ENUM panel)
{
    DESIGN_BUILDER design;
    load_design_file(std::string(PANELWORKS_EXAMPLES_DIR) + "/samples/" + name + ".json", design);
    return collected_panel_text(design, panel);
}

class GxbPanelTest : public testing::Test
{
  protected:
    void use_family(DEV_FAMILY_ENUM base, DEV_FAMILY_ENUM internal)
    {
        m_design.family(base, "Base", true);
        m_design.family(internal, "Internal", true);
        m_design.base_family(base).internal_family(internal);
    }

    // A fresh design of those families.
    void start_over(DEV_FAMILY_ENUM base, DEV_FAMILY_ENUM internal)
    {
        host_reset();
        use_family(base, internal);
    }

    std::string panel(RPT_COLLECTOR_PANEL_ENUM value)
    {
        return collected_panel_text(m_design, value);
    }

    // The debug lines of the collector called directly, without the manager.
    std::vector<std::string> debug_lines(RDB_TABLE_OBJECT *(RPT_COLLECTOR::*collect)())
    {
        const CMP_FACADE &facade = m_design.facade();
        RPT_DEVICE_INFO info;
        info.init(facade.get_internal_family_view()->get_internal_family_enum(),
                  facade.get_base_device_family());
        RPT_COLLECTOR collector(&m_design.facade(), &info);
        msg_clear_debug_records();
        std::unique_ptr<RDB_TABLE_OBJECT> table((collector.*collect)());
        return msg_get_debug_texts();
    }

    DESIGN_BUILDER m_design;
};
} // namespace gxb_panel_test
