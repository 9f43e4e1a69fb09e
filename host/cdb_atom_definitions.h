// The atom definition catalogue: for each atom type name, the parameters the
// atom type defines, in the catalogue's order, with their interned names and
// value types; and the database string translator, which names atom types.
// Both are data the design gives (DESIGN_BUILDER::atom_definition_param,
// DESIGN_BUILDER::atom_type_name).
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/zsym_sys.h"

// The value types of atom parameters (5 is a type the attribute interface
// has no query for).
constexpr int CDB_ATOM_PARAM_TYPE_BIT_VECTOR = 0;
constexpr int CDB_ATOM_PARAM_TYPE_ENUM = 1;
constexpr int CDB_ATOM_PARAM_TYPE_BOOL = 2;
constexpr int CDB_ATOM_PARAM_TYPE_UINT = 3;
constexpr int CDB_ATOM_PARAM_TYPE_INT = 4;
constexpr int CDB_ATOM_PARAM_TYPE_TIME = 6;

class CDB_ATOM_DEFINITION_PARAM
{
public:
    CDB_ATOM_DEFINITION_PARAM(std::string name, ZSYM name_symbol, int param_type, bool valid)
        : m_name(std::move(name)), m_name_symbol(name_symbol), m_param_type(param_type),
          m_valid(valid)
    {
    }
    const std::string &get_name() const { return m_name; }
    ZSYM get_name_symbol() const { return m_name_symbol; }
    int get_param_type() const { return m_param_type; }
    bool is_valid() const { return m_valid; }

private:
    std::string m_name;
    ZSYM m_name_symbol;
    int m_param_type;
    bool m_valid;
};

class CDB_ATOM_DEFINITION_PARAMS
{
public:
    typedef std::vector<CDB_ATOM_DEFINITION_PARAM>::const_iterator const_iterator;
    const_iterator begin() const { return m_params.begin(); }
    const_iterator end() const { return m_params.end(); }
    size_t size() const { return m_params.size(); }

    // Host side: appends a parameter.
    void add(CDB_ATOM_DEFINITION_PARAM param) { m_params.push_back(std::move(param)); }

private:
    std::vector<CDB_ATOM_DEFINITION_PARAM> m_params;
};

class CDB_ATOM_DEFINITION
{
public:
    // The parameters; null for a definition without any.
    const CDB_ATOM_DEFINITION_PARAMS *get_param_definitions() const
    {
        return m_params.size() ? &m_params : nullptr;
    }

    // Host side.
    CDB_ATOM_DEFINITION_PARAMS &edit_param_definitions() { return m_params; }

private:
    CDB_ATOM_DEFINITION_PARAMS m_params;
};

// The name an atom definition is looked up by.
class CDB_ATOM_DEFINITION_TYPE_NAME
{
public:
    explicit CDB_ATOM_DEFINITION_TYPE_NAME(const char *text) : m_text(text ? text : "") {}
    const std::string &get_text() const { return m_text; }

private:
    std::string m_text;
};

class CDB_ATOM_DEFINITIONS
{
public:
    // The process-wide catalogue (the host model's).
    static const CDB_ATOM_DEFINITIONS *get_instance();
    // The definition of the type name, or null.
    const CDB_ATOM_DEFINITION *get_definition(const CDB_ATOM_DEFINITION_TYPE_NAME &name) const;

    // Host side: the definition of the type name, made when absent; the
    // definitions by name, in name order.
    CDB_ATOM_DEFINITION &edit_definition(const std::string &type_name)
    {
        return m_definitions[type_name];
    }
    const std::map<std::string, CDB_ATOM_DEFINITION> &get_definitions() const
    {
        return m_definitions;
    }

private:
    std::map<std::string, CDB_ATOM_DEFINITION> m_definitions;
};

// The database string translator: the debug names of atom types.
class DBS_TRANSLATOR
{
public:
    // The debug name the design gives the atom type; the type's number in
    // decimal when it gives none.
    std::string get_debug_string_name(int atom_type) const;
};
