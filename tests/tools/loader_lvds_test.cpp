// Tests of the design file's LVDS data: the Maskel LVDS view of receivers
// and transmitters and input terms connected without a driver reach the
// host's answers; bad values of them are refused with their place and
// message.
#include "tools/design_loader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/cdb.h"
#include "host/design_builder.h"
#include "tests/support/design_load_error.h"

namespace
{
// Feeds design texts to load_design_text and reads the result back through the host's own lookups.
// The two positive tests load the same LVDS_DESIGN into a fresh DESIGN_BUILDER, one asking for the
// atoms' LVDS views and the other for the state of receiver 1's input terms, so an edit to that
// text has to be weighed against both. The refusal test needs no builder of its own: it hands a
// table of broken texts to expect_load_error under the same LABEL.
const char *const LABEL = "lvds.json";

// Receiver 1 with every member of the view, receiver 2 without the member,
// transmitter 3 with its width; receiver 1's port 186 is connected without a
// driver, port 185 is tied and port 33 is listed only.
const char *const LVDS_DESIGN = R"({
  "format": "panelworks-design/1",
  "atoms": [
    {"id": 1, "type": 17, "name": "rx",
     "msk_lvds": {"data_width": 4294967295, "dpa_enabled": true, "fifo_enabled": true},
     "inputs": [{"port": 33}, {"port": 185, "tie": "vcc"}, {"port": 186, "connected": true},
                {"port": 187, "connected": false}]},
    {"id": 2, "type": 17, "name": "rx_default"},
    {"id": 3, "type": 18, "name": "tx", "msk_lvds": {"data_width": 10}}
  ]
})";
} // namespace

TEST(LoaderLvds, MaskelViewsAnswerWhatTheDesignGives)
{
    DESIGN_BUILDER builder;
    load_design_text(LVDS_DESIGN, LABEL, builder);
    const CDB_ATOM_NODE *rx = builder.netlist().find_atom(1);
    const CDB_ATOM_NODE *rx_default = builder.netlist().find_atom(2);
    const CDB_ATOM_NODE *tx = builder.netlist().find_atom(3);
    // Stops the test here if an atom is missing, because the lines below dereference these
    // pointers.
    ASSERT_TRUE(rx && rx_default && tx);

    ASSERT_NE(rx->dynamic_cast_to_CDB_ATOM_MSK_LVDS_RX(), nullptr);
    // 4294967295 is the largest width the loader accepts, so the value must survive as an unsigned
    // 32-bit number; one more, 4294967296, is the WidthBeyond32Bits case below.
    EXPECT_EQ(rx->dynamic_cast_to_CDB_ATOM_MSK_LVDS_RX()->get_data_width(), 4294967295u);
    EXPECT_TRUE(rx->dynamic_cast_to_CDB_ATOM_MSK_LVDS_RX()->is_dpa_enabled());
    EXPECT_TRUE(rx->dynamic_cast_to_CDB_ATOM_MSK_LVDS_RX()->is_fifo_enabled());
    // The atom type decides which cast answers: type 17 gives a receiver view and null for the
    // transmitter one, and type 18 the reverse.
    EXPECT_EQ(rx->dynamic_cast_to_CDB_ATOM_MSK_LVDS_TX(), nullptr);

    // Every atom of the type has its view; without the member, the defaults.
    ASSERT_NE(rx_default->dynamic_cast_to_CDB_ATOM_MSK_LVDS_RX(), nullptr);
    EXPECT_EQ(rx_default->dynamic_cast_to_CDB_ATOM_MSK_LVDS_RX()->get_data_width(), 0u);
    EXPECT_FALSE(rx_default->dynamic_cast_to_CDB_ATOM_MSK_LVDS_RX()->is_dpa_enabled());
    EXPECT_FALSE(rx_default->dynamic_cast_to_CDB_ATOM_MSK_LVDS_RX()->is_fifo_enabled());

    ASSERT_NE(tx->dynamic_cast_to_CDB_ATOM_MSK_LVDS_TX(), nullptr);
    EXPECT_EQ(tx->dynamic_cast_to_CDB_ATOM_MSK_LVDS_TX()->get_data_width(), 10u);
    EXPECT_EQ(tx->dynamic_cast_to_CDB_ATOM_MSK_LVDS_RX(), nullptr);
}

TEST(LoaderLvds, ConnectedMakesAnUndrivenTermConnected)
{
    DESIGN_BUILDER builder;
    load_design_text(LVDS_DESIGN, LABEL, builder);
    const CDB_ATOM_NODE *rx = builder.netlist().find_atom(1);
    ASSERT_NE(rx, nullptr);
    // Connected and tied are separate answers. Port 185 is connected through its tie alone,
    // without a "connected" member, while 186 is connected and not tied. Ports 33 and 187 show
    // that leaving the member out and writing false come to the same.
    const struct
    {
        DB_INPUT_PORT_TYPE port;
        bool connected, tied;
    } cases[] = {{33, false, false}, {185, true, true}, {186, true, false}, {187, false, false}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.port);
        const CDB_ATOM_ITERM *iterm = rx->get_input_term_by_type(c.port, 0);
        // A listed term exists even when it is unconnected, as ports 33 and 187 are.
        ASSERT_NE(iterm, nullptr);
        EXPECT_EQ(iterm->is_connected(), c.connected);
        EXPECT_EQ(iterm->is_vcc_or_gnd(), c.tied);
        // The source is null for the connected ports too, so a null source does not mean an
        // unconnected term.
        EXPECT_EQ(iterm->get_source(), nullptr);
    }
}

namespace
{
struct BAD_LVDS_DATA
{
    const char *name;
    std::string text;
    const char *place;
    std::string message; // the whole message
};

// Writes the type ahead of the given members. The case that needs the view before the type
// therefore spells out its own atom instead of using this helper.
std::string atom_of_type(int type, const std::string &members)
{
    return design_document(R"("atoms": [{"id": 1, "type": )" + std::to_string(type) + ", " +
                           members + "}]");
}

// Places are paths from the document's root with indexes counted from 0. A transmitter is refused
// "dpa_enabled" even when it is false, so the member's presence counts, not its value.
// ViewBeforeTheType expects the type 223 in its message although the type is written after the
// view, so the check has to wait until the type is known.
std::vector<BAD_LVDS_DATA> bad_lvds_data()
{
    return {
        {"ViewOnAnotherType", atom_of_type(41, R"("msk_lvds": {"data_width": 8})"),
         "/atoms/0/msk_lvds",
         "a Maskel LVDS view needs atom type 17 (receiver) or 18 (transmitter), found type 41"},
        {"ViewBeforeTheType",
         design_document(R"("atoms": [{"id": 1, "msk_lvds": {}, "type": 223}])"),
         "/atoms/0/msk_lvds",
         "a Maskel LVDS view needs atom type 17 (receiver) or 18 (transmitter), found type 223"},
        {"TransmitterWithDpa", atom_of_type(18, R"("msk_lvds": {"dpa_enabled": false})"),
         "/atoms/0/msk_lvds/dpa_enabled",
         "a transmitter's view (atom type 18) has only a data width"},
        {"TransmitterWithFifo",
         atom_of_type(18, R"("msk_lvds": {"data_width": 4, "fifo_enabled": true})"),
         "/atoms/0/msk_lvds/fifo_enabled",
         "a transmitter's view (atom type 18) has only a data width"},
        {"NegativeWidth", atom_of_type(17, R"("msk_lvds": {"data_width": -1})"),
         "/atoms/0/msk_lvds/data_width", "-1 is out of range (0 to 4294967295)"},
        {"WidthBeyond32Bits", atom_of_type(17, R"("msk_lvds": {"data_width": 4294967296})"),
         "/atoms/0/msk_lvds/data_width", "4294967296 is out of range (0 to 4294967295)"},
        {"DpaNotABool", atom_of_type(17, R"("msk_lvds": {"dpa_enabled": 1})"),
         "/atoms/0/msk_lvds/dpa_enabled", "expected true or false, found the integer 1"},
        {"UnknownViewMember", atom_of_type(17, R"("msk_lvds": {"width": 8})"),
         "/atoms/0/msk_lvds/width", "unknown member"},
        {"ViewNotAnObject", atom_of_type(17, R"("msk_lvds": 8)"), "/atoms/0/msk_lvds",
         "expected an object, found the integer 8"},
        {"ConnectedNotABool", atom_of_type(41, R"("inputs": [{"port": 186, "connected": "yes"}])"),
         "/atoms/0/inputs/0/connected", "expected true or false, found a text"},
    };
}
} // namespace

TEST(LoaderLvds, BadValuesAreRefusedWithTheirPlace)
{
    for (const BAD_LVDS_DATA &bad : bad_lvds_data())
    {
        SCOPED_TRACE(bad.name);
        // Place and message are both given, so a text refused for another reason does not pass for
        // the expected refusal.
        expect_load_error(bad.text, LABEL, bad.place, bad.message);
    }
}
