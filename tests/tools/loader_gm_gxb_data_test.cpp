// Tests of the design file's data for the Glimmox transceiver tables: the
// parts' device-database texts (parts[].database_tables), the atom
// catalogue, the atoms' parameter values and the transceiver clusters reach
// the host's services and make the same model as the builder; bad values
// are refused with their place and message.
#include "tools/design_loader.h"

#include <gtest/gtest.h>

#include <istream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "host/cdb_atom_definitions.h"
#include "host/cga.h"
#include "host/constra.h"
#include "host/cut_hssi_netlist.h"
#include "host/design_builder.h"
#include "host/host_dump.h"
#include "tests/support/design_load_error.h"

namespace
{
const char *const LABEL = "gm.json";

// The table io stands between the two attr_cat_tables entries, so listing names by category has
// something to filter out, and its empty text makes a table that exists without content. The text
// of gm_rx ends with a line break and that of gm_tx does not, which shows whether texts are kept
// as given. Part 6 has no database_tables member at all. A change here has to be repeated in
// build_database_design, because the dumps of the two are compared.
const char *const DATABASE_DESIGN = R"({
  "format": "panelworks-design/1",
  "parts": [
    {"part": 5, "name": "GM1", "family": 41,
     "database_tables": [
       {"name": "gm_rx", "category": "attr_cat_tables", "text": "a,b,pma_rx,mode,,,,,,,,<NONE>\n"},
       {"name": "io", "category": "io_tables", "text": ""},
       {"name": "gm_tx", "category": "attr_cat_tables", "text": "a,b,pma_tx,vod,,,,,,,,Swing"}]},
    {"part": 6, "name": "GM2", "family": 41}
  ]
})";

// Makes by direct calls the model that DATABASE_DESIGN describes, with the tables of part 5 in the
// same order as in the text. The JSON has no revision member, so the revision name appears only
// here.
void build_database_design(DESIGN_BUILDER &b)
{
    b.revision("design");
    b.part(5, "GM1", 41);
    b.device_database_table(5, "gm_rx", "attr_cat_tables", "a,b,pma_rx,mode,,,,,,,,<NONE>\n");
    b.device_database_table(5, "io", "io_tables", "");
    b.device_database_table(5, "gm_tx", "attr_cat_tables", "a,b,pma_tx,vod,,,,,,,,Swing");
    b.part(6, "GM2", 41);
}

// The clusters stand before the atoms they name, so the loader has to resolve ids 10 and 11
// whatever the member order. Cluster 7 lists its atoms as 11, 10 to show that the order is kept,
// and cluster 8 leaves its atoms out. The times come in both accepted forms, an object with number
// and unit and a bare number. Type 1002 has no entry in type_names, and gm_empty is a definition
// with no parameters.
const char *const CLUSTER_DESIGN = R"({
  "format": "panelworks-design/1",
  "hssi_clusters": [{"kind": 7, "start": 10, "atoms": [11, 10]}, {"kind": 8, "start": 10}],
  "atoms": [
    {"id": 10, "type": 1001, "kinds": ["hssi_pma_rx_deser"],
     "parameters": {"enum": {"mode": 3}, "uint": {"width": 20}, "int": {"offset": -3},
                    "bool": {"enabled": true}, "bit_vector": {"pattern": "1010"},
                    "time": {"rate": {"number": 2500, "unit": 9}, "period": 1600}}},
    {"id": 11, "type": 1002, "element_type": 599}
  ],
  "atom_catalogue": {
    "type_names": {"1001": "gm_pma_rx_deser"},
    "definitions": {"gm_pma_rx_deser": [{"name": "mode", "type": 1}, {"name": "width", "type": 3, "valid": false}],
                    "gm_empty": []},
    "enum_attributes": {"mode": 2001}
  }
})";

// The counterpart of CLUSTER_DESIGN in builder calls; the two have to change together. Here the
// atoms are made before the clusters that refer to them, the reverse of the order in the text. The
// boolean parameter is passed as 1, and unit 9 of the JSON corresponds to BIG_TIME::TU_MHZ.
void build_cluster_design(DESIGN_BUILDER &b)
{
    b.revision("design");
    b.atom(10, 1001, {"hssi_pma_rx_deser"});
    b.parameter(10, HOST_ATTR_ENUM, "mode", 3).parameter(10, HOST_ATTR_UINT, "width", 20);
    b.parameter(10, HOST_ATTR_INT, "offset", -3).parameter(10, HOST_ATTR_BOOL, "enabled", 1);
    b.parameter_bits(10, "pattern", "1010");
    b.parameter_time(10, "rate", BIG_TIME(2500, BIG_TIME::TU_MHZ));
    b.parameter_time(10, "period", BIG_TIME(1600));
    // The element type 599 is what the cluster lookup by find_atom later searches for; atom 10 is
    // given none.
    b.atom(11, 1002).set_element_type(599);
    b.atom_type_name(1001, "gm_pma_rx_deser");
    b.atom_definition_param("gm_pma_rx_deser", "mode", 1);
    // The last argument marks the parameter as not valid, like "valid": false in the text; the
    // call for mode leaves it out, as the text does.
    b.atom_definition_param("gm_pma_rx_deser", "width", 3, false);
    b.atom_definition("gm_empty");
    b.cga_enum_name("mode", 2001);
    b.hssi_cluster(7, 10, {11, 10}).hssi_cluster(8, 10, {});
}

// Reads from the stream's current position to its end. The stream buffer iterators do not skip
// white space, so line breaks and blanks in a table's text survive the comparison.
std::string stream_text(std::istream &stream)
{
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}
} // namespace

// The database is asked for by part number alone, without handing over the builder, so the answers
// come from the host state that the load has filled. The load therefore has to come before
// load_device_database.
TEST(LoaderGmGxbData, DatabaseTablesReachTheDeviceDatabase)
{
    DESIGN_BUILDER builder;
    load_design_text(DATABASE_DESIGN, LABEL, builder);
    const std::unique_ptr<CONSTRA::PROJECT_STORAGE> storage = CONSTRA::load_device_database(5);
    EXPECT_EQ(storage->get_table_names("attr_cat_tables"),
              (std::vector<std::string>{"gm_rx", "gm_tx"}));
    // A table with an empty text is still listed under its category.
    EXPECT_EQ(storage->get_table_names("io_tables"), (std::vector<std::string>{"io"}));
    // A table is opened by its name without a category. This fits the DuplicateName case below,
    // where a second table "a" of one part is refused although its category differs.
    std::unique_ptr<std::istream> stream = storage->open_table_stream("gm_tx");
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream_text(*stream), "a,b,pma_tx,vod,,,,,,,,Swing");
    // An unknown name gives a null pointer, not an empty stream, so a caller can tell it from a
    // table without content.
    EXPECT_FALSE(storage->open_table_stream("none"));
    // A part without texts and a part the design does not know have none.
    EXPECT_TRUE(CONSTRA::load_device_database(6)->get_table_names("attr_cat_tables").empty());
    // Even for an unknown part the call has to return a storage object, since the result is
    // dereferenced at once; only its list of names is empty.
    EXPECT_TRUE(CONSTRA::load_device_database(7)->get_table_names("attr_cat_tables").empty());
}

// Follows one loaded design through the services that read it: type names, atom definitions, enum
// attribute names, parameter values by symbol, and clusters.
TEST(LoaderGmGxbData, CatalogueParametersAndClustersReachTheirServices)
{
    DESIGN_BUILDER builder;
    load_design_text(CLUSTER_DESIGN, LABEL, builder);
    EXPECT_EQ(DBS_TRANSLATOR().get_debug_string_name(1001), "gm_pma_rx_deser");
    // A type without a catalogue name goes by its number written as text.
    EXPECT_EQ(DBS_TRANSLATOR().get_debug_string_name(1002), "1002");
    const CDB_ATOM_DEFINITION *definition = CDB_ATOM_DEFINITIONS::get_instance()->get_definition(
        CDB_ATOM_DEFINITION_TYPE_NAME("gm_pma_rx_deser"));
    // Both pointers are asserted because the loop below dereferences them; a definition may be
    // found and still have no parameter list.
    ASSERT_TRUE(definition && definition->get_param_definitions());
    std::vector<std::string> params;
    // Each parameter becomes one string of name, type, an optional "invalid" and the symbol's full
    // name, so a single comparison covers the values, the count and the order. For width with type
    // 3 and valid false this gives "width 3 invalid atom_parameter::width".
    for (const CDB_ATOM_DEFINITION_PARAM &param : *definition->get_param_definitions())
        params.push_back(param.get_name() + " " + std::to_string(param.get_param_type()) +
                         (param.is_valid() ? "" : " invalid") + " " +
                         param.get_name_symbol().get_full_name());
    EXPECT_EQ(params, (std::vector<std::string>{"mode 1 atom_parameter::mode",
                                                "width 3 invalid atom_parameter::width"}));
    // An empty list in the catalogue makes a definition that can be found, but its parameter list
    // is a null pointer and not an empty list.
    EXPECT_FALSE(CDB_ATOM_DEFINITIONS::get_instance()
                     ->get_definition(CDB_ATOM_DEFINITION_TYPE_NAME("gm_empty"))
                     ->get_param_definitions());
    EXPECT_EQ(astr_get_cga_enum_data_enum_by_string("mode"), 2001);
    // The name width is a parameter in the catalogue but is missing from enum_attributes, so the
    // lookup gives -1.
    EXPECT_EQ(astr_get_cga_enum_data_enum_by_string("width"), -1);

    const CDB_ATOM_NODE *atom = builder.netlist().find_atom(10);
    const CGA_INTERFACE *cga = cga_current_interface();
    // The getters take a symbol id and not a text, so each name is first looked up in the atom
    // parameter namespace.
    auto symbol = [](const char *name) { return ZSYM::find(ZSYM_NAMESPACE_ATOM_PARAMETER, name).id(); };
    uint32_t width = 0;
    EXPECT_TRUE(cga->get_uint_data_by_symbol(atom, symbol("width"), &width));
    EXPECT_EQ(width, 20u);
    int offset = 0;
    EXPECT_TRUE(cga->get_int_data_by_symbol(atom, symbol("offset"), &offset));
    EXPECT_EQ(offset, -3);
    // A value is read only as its own kind.
    EXPECT_FALSE(cga->get_int_data_by_symbol(atom, symbol("width"), &offset));
    ZTL_BOOL_VECTOR bits;
    EXPECT_TRUE(cga->get_bit_vector_data_by_symbol(atom, symbol("pattern"), &bits));
    EXPECT_EQ(bits.size(), 4u);
    // The text is written with the highest bit first: the leftmost character of "1010" is bit 3
    // and the rightmost is bit 0, so bits 3 and 1 are set.
    EXPECT_TRUE(bits.get(3) && !bits.get(2) && bits.get(1) && !bits.get(0));
    BIG_TIME rate;
    EXPECT_TRUE(cga->get_time_data_by_symbol(atom, symbol("rate"), &rate));
    // The number 2500 with unit 9 prints as megahertz; the argument 2 gives the two decimals.
    EXPECT_EQ(rate.to_string(2), "2500.00 MHz");

    // The utility is made by create and has to be given back through destroy, which the deleter
    // also does when an ASSERT leaves the test early. It is declared after the builder whose
    // netlist it was given, so it is destroyed first.
    std::unique_ptr<CUT_HSSI_NETLIST_UTIL, void (*)(CUT_HSSI_NETLIST_UTIL *)> util(
        CUT_HSSI_NETLIST_UTIL::create(&builder.netlist(), 0, 0), &CUT_HSSI_NETLIST_UTIL::destroy);
    // A cluster is found by its kind together with its start atom; atom 10 starts one of kind 7
    // and one of kind 8.
    const CUT_HSSI_CLUSTER *cluster = util->get_cluster(7, atom);
    ASSERT_TRUE(cluster);
    ASSERT_EQ(cluster->get_atoms().size(), 2u);
    // The members keep the order of the text, so atom 11 comes first although atom 10 starts the
    // cluster.
    EXPECT_EQ(cluster->get_atoms()[0]->get_id(), 11u);
    // The argument is an element type and not an atom id: 599 belongs to atom 11, and 600 matches
    // no member.
    EXPECT_EQ(cluster->find_atom(599), cluster->get_atoms()[0]);
    EXPECT_EQ(cluster->find_atom(600), nullptr);
    // A cluster without members exists with an empty list, and its start atom is not added to it.
    // For a kind that was not given, such as 4, the result is a null pointer.
    EXPECT_TRUE(util->get_cluster(8, atom)->get_atoms().empty());
    EXPECT_EQ(util->get_cluster(4, atom), nullptr);
}

// Compares dumps of the whole model, so a difference between loader and builder shows up even in a
// value that the tests above do not read.
TEST(LoaderGmGxbData, LoaderAndBuilderGiveTheSameModel)
{
    struct CASE
    {
        const char *name;
        const char *text;
        void (*build)(DESIGN_BUILDER &);
        const char *line; // a line the dump must hold
    };
    const CASE cases[] = {
        {"DatabaseTables", DATABASE_DESIGN, build_database_design,
         "database_table 5 \"gm_tx\" \"attr_cat_tables\""},
        {"Clusters", CLUSTER_DESIGN, build_cluster_design, "hssi_cluster 7 10 [11,10]"},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.name);
        DESIGN_BUILDER built;
        test.build(built);
        // The dump takes no argument and reads the current host model, so its text has to be kept
        // before the second builder is made and loaded.
        const std::string from_builder = host_dump_model();
        // Equal dumps alone would also pass if both left the data out; the expected line shows
        // that the tables or clusters are really in the dump.
        EXPECT_NE(from_builder.find(test.line), std::string::npos);
        DESIGN_BUILDER loaded;
        load_design_text(test.text, LABEL, loaded);
        EXPECT_EQ(host_dump_model(), from_builder);
    }
}

TEST(LoaderGmGxbData, BadValuesAreRefusedWithTheirPlace)
{
    // The field members holds only top-level members of a design, which design_document completes,
    // and place is the path to the refused value.
    struct BAD_GM_DESIGN
    {
        const char *name;
        std::string members;
        const char *place;
        const char *message;
    };
    // Wraps a database_tables value in a single part, which is why the places of these cases start
    // with /parts/0/database_tables.
    auto part_with = [](const std::string &tables)
    { return R"("parts": [{"part": 5, "name": "GM1", "database_tables": )" + tables + "}]"; };
    // Places and character positions count from 0: in "012" the bad character 2 stands at position
    // 2. An empty name leaves the place ending in a slash. A repeated table, parameter, member or
    // cluster is reported at its second occurrence, whereas a parameter given in two kinds is
    // reported at uint with int named in the message. The upper limit 4294967295 is the largest
    // 32-bit unsigned value.
    const std::vector<BAD_GM_DESIGN> cases = {
        {"TablesNotAnArray", part_with(R"({"name": "a"})"), "/parts/0/database_tables",
         "expected an array, found an object"},
        {"TableWithoutName", part_with(R"([{"category": "c", "text": ""}])"),
         "/parts/0/database_tables/0/name", "missing required member"},
        {"TableWithoutCategory", part_with(R"([{"name": "a", "text": ""}])"),
         "/parts/0/database_tables/0/category", "missing required member"},
        {"TableWithoutText", part_with(R"([{"name": "a", "category": "c"}])"),
         "/parts/0/database_tables/0/text", "missing required member"},
        {"TextNotAText", part_with(R"([{"name": "a", "category": "c", "text": 1}])"),
         "/parts/0/database_tables/0/text", "expected a text, found the integer 1"},
        {"DuplicateName",
         part_with(R"([{"name": "a", "category": "c", "text": ""},
                       {"name": "a", "category": "d", "text": ""}])"),
         "/parts/0/database_tables/1/name", "duplicate database table \"a\""},
        {"UnknownMember", part_with(R"([{"name": "a", "category": "c", "text": "", "lines": []}])"),
         "/parts/0/database_tables/0/lines", "unknown member"},
        {"ParameterWithoutName",
         R"("atoms": [{"id": 1, "type": 2, "parameters": {"uint": {"": 3}}}])",
         "/atoms/0/parameters/uint/", "a parameter needs a name"},
        {"ParameterInTwoKinds",
         R"("atoms": [{"id": 1, "type": 2, "parameters": {"uint": {"w": 3}, "int": {"w": 3}}}])",
         "/atoms/0/parameters/uint/w", "parameter \"w\" is also given as a parameter of kind int"},
        {"ParameterUnknownKind",
         R"("atoms": [{"id": 1, "type": 2, "parameters": {"string": {"w": "x"}}}])",
         "/atoms/0/parameters/string", "unknown member"},
        {"ParameterBitsAsList",
         R"("atoms": [{"id": 1, "type": 2, "parameters": {"bit_vector": {"p": [1]}}}])",
         "/atoms/0/parameters/bit_vector/p", "expected a text, found an array"},
        {"ParameterBadBit",
         R"("atoms": [{"id": 1, "type": 2, "parameters": {"bit_vector": {"p": "012"}}}])",
         "/atoms/0/parameters/bit_vector/p",
         "a bit vector holds only '0' and '1' (character 2 is not)"},
        {"ParameterUintNegative",
         R"("atoms": [{"id": 1, "type": 2, "parameters": {"uint": {"w": -1}}}])",
         "/atoms/0/parameters/uint/w", "-1 is out of range (0 to 4294967295)"},
        {"TypeNameKeyNotANumber", R"("atom_catalogue": {"type_names": {"rx": "gm_rx"}})",
         "/atom_catalogue/type_names/rx", "key \"rx\" is not a decimal integer"},
        {"DefinitionNotAList", R"("atom_catalogue": {"definitions": {"gm_rx": {}}})",
         "/atom_catalogue/definitions/gm_rx", "expected an array, found an object"},
        {"DefinitionParameterWithoutType",
         R"("atom_catalogue": {"definitions": {"gm_rx": [{"name": "mode"}]}})",
         "/atom_catalogue/definitions/gm_rx/0/type", "missing required member"},
        {"DefinitionParameterEmptyName",
         R"("atom_catalogue": {"definitions": {"gm_rx": [{"name": "", "type": 1}]}})",
         "/atom_catalogue/definitions/gm_rx/0/name", "a parameter needs a name"},
        {"DefinitionParameterTwice",
         R"("atom_catalogue": {"definitions": {"gm_rx": [{"name": "m", "type": 1},
                                                        {"name": "m", "type": 3}]}})",
         "/atom_catalogue/definitions/gm_rx/1/name", "duplicate parameter \"m\""},
        {"EnumAttributeNotANumber", R"("atom_catalogue": {"enum_attributes": {"mode": "x"}})",
         "/atom_catalogue/enum_attributes/mode", "expected an integer, found a text"},
        {"ClusterWithoutKind", R"("atoms": [{"id": 1, "type": 2}], "hssi_clusters": [{"start": 1}])",
         "/hssi_clusters/0/kind", "missing required member"},
        {"ClusterUnknownStart",
         R"("atoms": [{"id": 1, "type": 2}], "hssi_clusters": [{"kind": 7, "start": 9}])",
         "/hssi_clusters/0/start", "no atom with id 9"},
        {"ClusterUnknownMember",
         R"("atoms": [{"id": 1, "type": 2}], "hssi_clusters": [{"kind": 7, "start": 1, "atoms": [1, 8]}])",
         "/hssi_clusters/0/atoms/1", "no atom with id 8"},
        {"ClusterMemberTwice",
         R"("atoms": [{"id": 1, "type": 2}], "hssi_clusters": [{"kind": 7, "start": 1, "atoms": [1, 1]}])",
         "/hssi_clusters/0/atoms/1", "atom 1 is a member of the cluster twice"},
        {"ClusterTwice",
         R"("atoms": [{"id": 1, "type": 2}],
            "hssi_clusters": [{"kind": 7, "start": 1}, {"kind": 7, "start": 1}])",
         "/hssi_clusters/1/start", "atom 1 already starts a cluster of kind 7"},
    };
    for (const BAD_GM_DESIGN &test : cases)
    {
        // The trace adds the case name to a failure, since the cases share one loop and one check.
        SCOPED_TRACE(test.name);
        expect_load_error(design_document(test.members), LABEL, test.place, test.message);
    }
}
