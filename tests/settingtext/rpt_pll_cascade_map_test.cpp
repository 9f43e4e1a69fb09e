// The source-to-destination PLL map built from a collector's netlist.
#include "settingtext/rpt_pll_cascade_map.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/cdb.h"
#include "host/design_builder.h"
#include "tests/support/internal_error.h"

namespace
{
constexpr DEV_FAMILY_ENUM FAMILY = 8;

// The map of the design's netlist as "source: destination destination"
// lines in key order, atoms by instance name; each entry's source must be
// the atom of its key.
std::string map_text(const DESIGN_BUILDER &design)
{
    // The collector lives only for this call, while the atoms the map points to belong to the
    // design, which the caller keeps alive.
    RPT_DEVICE_INFO device_info;
    RPT_COLLECTOR collector(&design.facade(), &device_info);
    RPT_PLL_SOURCE_TO_DESTINATION_MAP map;
    build_pll_source_to_destination_map(&collector, &map);
    std::string text;
    for (const auto &entry : map)
    {
        // An EXPECT is used because the fatal ASSERT form needs a function returning void. The
        // test therefore carries on after a null source, and the check below skips the entry
        // before it is dereferenced.
        EXPECT_NE(entry.second.source, nullptr);
        if (!entry.second.source)
            continue;
        EXPECT_EQ(entry.second.source->get_id(), entry.first);
        text += entry.second.source->get_instance_name()->get_short_hpath() + ":";
        // Destinations are printed in stored order without sorting, so the expected strings also
        // pin the order in which the builder appended them.
        for (const CDB_ATOM_NODE *destination : entry.second.destinations)
            text += " " + destination->get_instance_name()->get_short_hpath();
        text += "\n";
    }
    return text;
}

// Builds into a throwaway map and returns the text of the condition that failed, which lets the
// tests name the exact check they expect to trip.
std::string build_error(const DESIGN_BUILDER &design)
{
    RPT_DEVICE_INFO device_info;
    RPT_COLLECTOR collector(&design.facade(), &device_info);
    RPT_PLL_SOURCE_TO_DESTINATION_MAP map;
    return internal_error_text([&] { build_pll_source_to_destination_map(&collector, &map); });
}

class PllCascadeMapTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        m_design.family(FAMILY, "Family", true);
        m_design.base_family(FAMILY);
    }

    // A PLL of the kind named "pll_<id>".
    void pll(uint32_t id, const char *kind)
    {
        // The basic type stays 0 for both kinds, so the kind string is what sets one PLL apart
        // from another.
        m_design.atom(id, 0, {kind});
        m_design.name(id, "pll_" + std::to_string(id));
    }

    // GoogleTest creates a new fixture object for each test, so atoms and cascades added in one
    // test do not reach the next.
    DESIGN_BUILDER m_design;
};
} // namespace

TEST_F(PllCascadeMapTest, DestinationsInNetlistOrderUnderSourcesInIdOrder)
{
    // Netlist order 40, 10, 30, 20, 50, 60: destinations follow it, while
    // the sources come in the order of their ids.
    pll(40, "hssi_pll");
    pll(10, "pll");
    pll(30, "hssi_pll");
    pll(20, "pll");
    pll(50, "hssi_pll");
    pll(60, "hssi_pll"); // neither cascaded nor a source
    // The cascades are declared against the netlist order.
    m_design.pll_cascade(20, 30, true);
    // The first argument is the destination and the second its source, so this places PLL 10 under
    // the key 30. The last argument varies between calls, and the expected text shows that both
    // values produce an entry.
    m_design.pll_cascade(10, 30, false);
    m_design.pll_cascade(40, 30, true);
    // PLL 50 is cascaded from two sources and is listed under each.
    m_design.pll_cascade(50, 40, true);
    // PLL 40 is a destination of 30 and the source of 50. The map holds direct links only, so 50
    // appears under 40 and 10 but not under 30.
    m_design.pll_cascade(50, 10, false);

    // For key 30 the cascades were declared as 20, 10, 40, but the netlist visit meets 40, 10, 20,
    // and that is the order expected. PLLs 20, 50 and 60 feed nothing and so have no line.
    EXPECT_EQ(map_text(m_design), "pll_10: pll_50\n"
                                  "pll_30: pll_40 pll_10 pll_20\n"
                                  "pll_40: pll_50\n");
}

TEST_F(PllCascadeMapTest, EdgeCasesOfTheVisit)
{
    struct CASE
    {
        const char *what;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // each receives the builder as its argument.
        void (*design)(DESIGN_BUILDER &);
        const char *expected;
    };
    const CASE cases[] = {
        {"no PLLs", [](DESIGN_BUILDER &) {}, ""},
        {"uncascaded PLLs are in no entry",
         [](DESIGN_BUILDER &d)
         {
             d.atom(1, 0, {"pll"});
             d.atom(2, 0, {"hssi_pll"});
         },
         ""},
        {"a PLL that lists the same source twice is added once",
         [](DESIGN_BUILDER &d)
         {
             d.atom(1, 0, {"pll"});
             d.atom(2, 0, {"pll"});
             d.pll_cascade(2, 1, true);
             // The second link differs from the first only in its flag, so the flag does not make
             // it a separate destination.
             d.pll_cascade(2, 1, false);
         },
         "pll_1: pll_2\n"},
        {"an atom that is no PLL is not visited, even when cascaded",
         [](DESIGN_BUILDER &d)
         {
             d.atom(1, 0, {"pll"});
             d.atom(2, 0, {"pll_output_counter"});
             d.atom(3, 0, {"hssi_pll"});
             // Atom 2 has the same source as atom 3 but is of another kind. Only pll_3 in the
             // result shows that the visit filters by the kind of the destination.
             d.pll_cascade(2, 1, true);
             d.pll_cascade(3, 1, true);
         },
         "pll_1: pll_3\n"},
        {"a PLL cascaded from itself",
         [](DESIGN_BUILDER &d)
         {
             d.atom(1, 0, {"hssi_pll"});
             // Source and destination are the same atom, so the key 1 lists itself.
             d.pll_cascade(1, 1, true);
         },
         "pll_1: pll_1\n"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        // Every case gets its own design instead of the fixture's, because the cases reuse the ids
        // 1 to 3.
        DESIGN_BUILDER design;
        design.family(FAMILY, "Family", true);
        design.base_family(FAMILY);
        c.design(design);
        // Names are given after the case has added its atoms, since map_text prints instance names
        // and the lambdas set none.
        for (CDB_ATOM_NODE *atom : design.netlist().get_node_list())
            design.name(atom->get_id(), "pll_" + std::to_string(atom->get_id()));
        const std::string text = map_text(design);
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(PllCascadeMapTest, BrokenAssumptionsAreInternalErrors)
{
    {
        SCOPED_TRACE("no map");
        // The design has no PLL at this point, so the null map has to be caught by a check that
        // does not depend on visiting one.
        RPT_DEVICE_INFO device_info;
        RPT_COLLECTOR collector(&m_design.facade(), &device_info);
        EXPECT_EQ(
            internal_error_text([&] { build_pll_source_to_destination_map(&collector, nullptr); }),
            "src_to_dest_map != 0");
    }
    {
        SCOPED_TRACE("a source the netlist does not hold");
        pll(1, "pll");
        // No atom 99 is ever added, so the link names an id for which the lookup finds no atom.
        m_design.pll_cascade(1, 99, true);
        EXPECT_EQ(build_error(m_design), "src_pll != 0");
    }
}

TEST_F(PllCascadeMapTest, ASourceOfAnotherKindIsAnInternalError)
{
    // The source exists, so the null check passes and the check of its kind is reached. The
    // destination is a valid hssi_pll, without which the visit would not look at the source at
    // all.
    m_design.atom(1, 0, {"iopll"});
    pll(2, "hssi_pll");
    m_design.pll_cascade(2, 1, true);
    EXPECT_EQ(build_error(m_design), "src_pll->is_hssi_pll() || src_pll->is_pll()");
}

TEST_F(PllCascadeMapTest, ACollectorWithoutNetlistLeavesTheMapEmpty)
{
    pll(1, "pll");
    pll(2, "pll");
    // With a netlist this link would give "pll_1: pll_2", so an empty map can only come from the
    // netlist being absent.
    m_design.pll_cascade(2, 1, true);
    m_design.no_action_point();
    RPT_DEVICE_INFO device_info;
    RPT_COLLECTOR collector(&m_design.facade(), &device_info);
    // A fatal check, because the empty map below would prove nothing if the collector did hold a
    // netlist.
    ASSERT_EQ(collector.m_atom_netlist, nullptr);
    RPT_PLL_SOURCE_TO_DESTINATION_MAP map;
    build_pll_source_to_destination_map(&collector, &map);
    EXPECT_TRUE(map.empty());
}
