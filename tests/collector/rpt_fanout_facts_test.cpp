// The fan-out records the collector keeps for the panels that walk the
// fan-out (the resource usage summary and the control, global and high
// fan-out signal tables): a panel gives the same table whichever panel
// gathered the records, alone or after the others, and a changed design
// is never answered from the records of the design before it.
#include "collector/rpt_fanout_facts.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bench/design_generator.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/cut.h"
#include "host/design_builder.h"
#include "host/hdb.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "pins/high_fanout_signals_table.h"
#include "tests/support/table_text.h"
#include "tools/design_loader.h"

namespace
{
constexpr DB_OUTPUT_PORT_TYPE DATA_OUT = 1;
constexpr DB_INPUT_PORT_TYPE DATA_IN = 2;
constexpr DB_INPUT_PORT_TYPE CLOCK_PORT = 7;
constexpr DEV_FAMILY_ENUM FAMILY = 8;

// The panels that read the records, in the order of the standard run.
const RPT_COLLECTOR_PANEL_ENUM FANOUT_PANELS[] = {
    RPT_PANEL_RESOURCE_USAGE_SUMMARY_FRACTIONAL, RPT_PANEL_CONTROL_SIGNALS,
    RPT_PANEL_GLOBAL_SIGNALS, RPT_PANEL_NON_GLOBAL_HIGH_FANOUT_SIGNALS};

std::string panel_text(RDB_OBJECT *panel)
{
    if (!panel)
        return "(no panel)";
    RDB_TABLE_OBJECT *table = panel->dynamic_cast_to_RDB_TABLE_OBJECT();
    return table ? table_text(*table) : "(not a table)";
}

// A generated placed design with clock buffers, control signals and
// high fan-out nets.
std::string generated_design()
{
    GENERATOR_OPTIONS options;
    options.atom_count = 3000;
    return generate_design_json(options);
}

// The texts of the panels collected in that order by one manager.
std::vector<std::string> collect_in_order(const std::string &design,
                                          const std::vector<RPT_COLLECTOR_PANEL_ENUM> &panels)
{
    DESIGN_BUILDER builder;
    load_design_text(design, "generated.json", builder);
    RPT_MANAGER manager(&builder.facade());
    manager.prepare_panel_collection(true);
    std::vector<std::string> texts;
    for (RPT_COLLECTOR_PANEL_ENUM panel : panels)
        texts.push_back(panel_text(manager.collect_report_panel(panel, true)));
    manager.finish();
    return texts;
}
} // namespace

TEST(FanoutFactsPanels, EachPanelAloneGivesTheTableOfARunWithTheOthers)
{
    const std::string design = generated_design();
    const std::vector<RPT_COLLECTOR_PANEL_ENUM> standard(std::begin(FANOUT_PANELS),
                                                         std::end(FANOUT_PANELS));
    const std::vector<RPT_COLLECTOR_PANEL_ENUM> reversed(standard.rbegin(), standard.rend());
    const std::vector<std::string> in_standard_order = collect_in_order(design, standard);
    const std::vector<std::string> in_reverse_order = collect_in_order(design, reversed);
    for (size_t i = 0; i < standard.size(); ++i)
    {
        SCOPED_TRACE("panel " + std::to_string(standard[i]));
        const std::string alone = collect_in_order(design, {standard[i]}).front();
        // Every one of these panels has rows on this design.
        EXPECT_NE(alone, "(no panel)");
        EXPECT_EQ(in_standard_order[i], alone);
        EXPECT_EQ(in_reverse_order[standard.size() - 1 - i], alone);
    }
}

namespace
{
class FanoutFactsChangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_design.family(FAMILY, "Family", true);
        m_design.base_family(FAMILY);
        rpt_reset_high_fanout_signal_limits();
    }
    void TearDown() override { rpt_reset_high_fanout_signal_limits(); }

    // A logic cell with a named data output.
    void source(uint32_t id, const std::string &name)
    {
        m_design.atom(id, 0, {"lcell"});
        m_design.output(id, DATA_OUT).set_instance_name(HDB_NAME_MGR::intern(name));
    }
    void sink(uint32_t id) { m_design.atom(id, 0, {"lcell"}); }
    void drive(uint32_t from, uint32_t to, int index, DB_INPUT_PORT_TYPE port = DATA_IN)
    {
        m_design.connect(from, DATA_OUT, 0, to, port, index);
    }

    static std::string header()
    {
        return std::string(RDB_FANOUT_TABLE_NAME) + "\n" + RDB_NAME + " | " + RDB_FANOUT + "\n";
    }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};
} // namespace

TEST_F(FanoutFactsChangeTest, AGrownNetlistIsGatheredAgainByTheSameCollector)
{
    source(1, "first");
    sink(10);
    drive(1, 10, 0);
    drive(1, 10, 1);
    RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
    std::unique_ptr<RDB_TABLE_OBJECT> before(
        collector.collect_non_global_high_fanout_signals_table());
    EXPECT_EQ(table_text(*before), header() + "first | 2\n");

    // A new signal through a router-created wire, and three more inputs.
    source(2, "second");
    m_design.atom(20, 0, {"lcell"});
    m_design.fact(20, CUT_FACT_ROUTER_CREATED_WIRE, 1);
    sink(21);
    m_design.connect(2, DATA_OUT, 0, 20, DATA_IN, 0);
    for (int i = 0; i < 3; ++i)
        m_design.connect(20, DATA_OUT, 0, 21, DATA_IN, i);
    std::unique_ptr<RDB_TABLE_OBJECT> after(
        collector.collect_non_global_high_fanout_signals_table());
    EXPECT_EQ(table_text(*after), header() + "second | 3\nfirst | 2\n");
}

TEST_F(FanoutFactsChangeTest, ASecondRunOnAChangedDesignSeesTheChange)
{
    source(1, "data");
    source(2, "enable");
    sink(10);
    sink(11);
    drive(1, 10, 0);
    drive(2, 11, 0);
    {
        RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
        std::unique_ptr<RDB_TABLE_OBJECT> table(
            collector.collect_non_global_high_fanout_signals_table());
        EXPECT_EQ(table_text(*table), header() + "enable | 1\ndata | 1\n");
    }

    // The same atoms, rewired: "data" now drives both sinks twice, and one
    // of its inputs is global, which takes it off the list.
    drive(1, 10, 1);
    drive(1, 11, 1);
    drive(1, 11, 2, CLOCK_PORT);
    m_design.input(11, CLOCK_PORT, 2).set_global(4);
    {
        RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
        std::unique_ptr<RDB_TABLE_OBJECT> table(
            collector.collect_non_global_high_fanout_signals_table());
        EXPECT_EQ(table_text(*table), header() + "enable | 1\n");
    }
}
