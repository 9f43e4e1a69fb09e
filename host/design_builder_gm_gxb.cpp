// The design builder's transceiver cluster data: the device database's named
// texts, the atom definition catalogue, the atoms' parameter values and the
// clusters of the cluster utility.
#include "host/design_builder.h"

#include <set>

#include "host/cga.h"

// Table names must be unique within a part, whatever their category; the same name may be used
// again under another part.
DESIGN_BUILDER &DESIGN_BUILDER::device_database_table(DEV_PART_ENUM part, const std::string &name,
                                                      const std::string &category,
                                                      const std::string &text)
{
    if (!model().parts.count(part))
        throw DESIGN_BUILDER_ERROR("no part " + std::to_string(part));
    // The list is taken only after the part check, so an unknown part throws before the tables are
    // touched.
    std::vector<HOST_DEVICE_DATABASE_TABLE> &tables = model().device_database_tables[part];
    for (const HOST_DEVICE_DATABASE_TABLE &table : tables)
        if (table.name == name)
            throw DESIGN_BUILDER_ERROR("part " + std::to_string(part) +
                                       " already has a database table \"" + name + "\"");
    tables.push_back({name, category, text});
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::atom_type_name(int atom_type, const std::string &debug_name)
{
    model().atom_type_debug_names[atom_type] = debug_name;
    return *this;
}

// The returned definition is dropped: the call is made for its effect on the catalogue, and
// atom_definition_param goes through the same edit_definition call.
DESIGN_BUILDER &DESIGN_BUILDER::atom_definition(const std::string &type_name)
{
    model().atom_definitions.edit_definition(type_name);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::atom_definition_param(const std::string &type_name,
                                                      const std::string &name, int param_type,
                                                      bool valid, ZSYM_NAMESPACE_ENUM name_space)
{
    // Tested ahead of edit_definition, so a nameless parameter does not reach the catalogue.
    if (name.empty())
        throw DESIGN_BUILDER_ERROR("an atom parameter needs a name");
    CDB_ATOM_DEFINITION &definition = model().atom_definitions.edit_definition(type_name);
    CDB_ATOM_DEFINITION_PARAMS &params = definition.edit_param_definitions();
    // Only the name is compared. The same name with another namespace, type or validity still
    // counts as a duplicate and throws.
    for (const CDB_ATOM_DEFINITION_PARAM &param : params)
        if (param.get_name() == name)
            throw DESIGN_BUILDER_ERROR("atom definition \"" + type_name +
                                       "\" already has a parameter \"" + name + "\"");
    params.add(CDB_ATOM_DEFINITION_PARAM(name, ZSYM::get(name_space, name), param_type, valid));
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::cga_enum_name(const std::string &parameter_name, int attribute)
{
    model().cga_enum_attributes_by_name[parameter_name] = attribute;
    return *this;
}

// Files the value of an existing atom's parameter, once per atom and name.
static void set_parameter(DESIGN_BUILDER &builder, uint32_t id, HOST_ATTR_KIND_ENUM kind,
                          const std::string &name, HOST_ATTR_VALUE value)
{
    // The node itself is not needed; the lookup is there for its check of the id.
    builder.find_atom(id);
    if (name.empty())
        throw DESIGN_BUILDER_ERROR("an atom parameter needs a name");
    const uint32_t symbol = ZSYM::get(ZSYM_NAMESPACE_ATOM_PARAMETER, name).id();
    HOST_PARAMETER_VALUES &values = builder.model().parameter_values;
    // The kind is part of the key, so one lookup would miss the same name filed under another
    // kind. Probing each kind keeps a name unique per atom: after an INT "x" on atom 4, a BOOL "x"
    // on atom 4 throws.
    for (int other = 0; other < HOST_ATTR_KIND_COUNT; ++other)
        if (values.count({id, other, symbol}))
            throw DESIGN_BUILDER_ERROR("atom " + std::to_string(id) + " already has parameter \"" +
                                       name + "\"");
    values.emplace(std::make_tuple(id, static_cast<int>(kind), symbol), std::move(value));
}

DESIGN_BUILDER &DESIGN_BUILDER::parameter(uint32_t id, HOST_ATTR_KIND_ENUM kind,
                                          const std::string &name, int64_t value)
{
    // Only these four kinds are held in the number field alone. Bit vectors and times have setters
    // of their own, since they need a different stored form.
    if (kind != HOST_ATTR_BOOL && kind != HOST_ATTR_ENUM && kind != HOST_ATTR_INT &&
        kind != HOST_ATTR_UINT)
        throw DESIGN_BUILDER_ERROR("a parameter value of that kind is not a number");
    HOST_ATTR_VALUE stored;
    stored.number = value;
    set_parameter(*this, id, kind, name, std::move(stored));
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::parameter_bits(uint32_t id, const std::string &name,
                                               const std::string &bits)
{
    // An empty string passes this test because it holds no character outside the set.
    if (bits.find_first_not_of("01") != std::string::npos)
        throw DESIGN_BUILDER_ERROR("a bit vector is written with '0' and '1' only");
    set_parameter(*this, id, HOST_ATTR_BIT_VECTOR, name, cga_bit_vector_value(bits));
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::parameter_time(uint32_t id, const std::string &name,
                                               const BIG_TIME &value)
{
    HOST_ATTR_VALUE stored;
    stored.number = value.get_storage_number();
    // Picoseconds are filed as unit 0, whatever value TU_PS has; other units keep their
    // enumerator. The number is in the time's own storage unit, so it means nothing without this
    // field.
    stored.unit = value.get_time_unit() == BIG_TIME::TU_PS ? 0 : value.get_time_unit();
    set_parameter(*this, id, HOST_ATTR_TIME, name, std::move(stored));
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::hssi_cluster(int kind, uint32_t start,
                                             const std::vector<uint32_t> &members)
{
    // The start atom serves as part of the key and is not added to the cluster unless members
    // lists it too.
    find_atom(start);
    if (model().hssi_clusters.count({kind, start}))
        throw DESIGN_BUILDER_ERROR("atom " + std::to_string(start) +
                                   " already starts a cluster of kind " + std::to_string(kind));
    // Built as a local and moved into the model last, so a throw on a bad member leaves no
    // half-filled cluster behind.
    CUT_HSSI_CLUSTER cluster;
    std::set<uint32_t> seen;
    for (uint32_t member : members)
    {
        // insert reports false for an id already seen: members {4, 7, 4} throws at the third
        // entry.
        if (!seen.insert(member).second)
            throw DESIGN_BUILDER_ERROR("atom " + std::to_string(member) +
                                       " is a member of the cluster twice");
        cluster.add_atom(&find_atom(member));
    }
    model().hssi_clusters.emplace(std::make_pair(kind, start), std::move(cluster));
    return *this;
}
