// Assignments between output terms that the compiler utilities read for the
// memory-interface tables: per assignment variable, the assignments made on
// a term, each naming a source term and carrying an integer or a time. The
// design gives them; a term the design gives none for has none.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "host/big_time.h"
#include "host/cdb.h"
#include "host/hdb.h"

// An output term of the chip's atom netlist by atom id, port and index. A
// reference that names no output term of the netlist stands for none.
struct HOST_OTERM_REF
{
    uint32_t atom = 0xFFFFFFFFu;
    DB_OUTPUT_PORT_TYPE port = 0;
    int index = 0;
};

template <typename VALUE> struct HOST_ACF_ASSIGNMENT
{
    HOST_OTERM_REF source;
    VALUE value{};
};

// Assignments by (variable, atom id, port, index) of the term they are made
// on, in the order the design gives them.
struct HOST_ACF_ASSIGNMENT_DATA
{
    typedef std::tuple<ACF_VARIABLE_TYPE_ENUM, uint32_t, DB_OUTPUT_PORT_TYPE, int> KEY;
    std::map<KEY, std::vector<HOST_ACF_ASSIGNMENT<int>>> integers;
    std::map<KEY, std::vector<HOST_ACF_ASSIGNMENT<BIG_TIME>>> times;
};

class CUT_ACF_ASSIGNMENT_UTIL
{
public:
    typedef std::vector<CDB_ATOM_OTERM *> OTERM_LIST;
    typedef std::vector<std::pair<CDB_ATOM_OTERM *, int>> INT_ASSIGNMENTS;
    typedef std::vector<std::pair<CDB_ATOM_OTERM *, BIG_TIME>> TIME_ASSIGNMENTS;

    // Empties the result and fills it with the integer (or time) assignments
    // of the variable made on the term, in design order: each its source term
    // (null when the source names no output term of the netlist) and its
    // value. A null term has none. The flag and the list of candidate terms
    // are not modelled.
    static void get_acf_assignments(ACF_VARIABLE_TYPE_ENUM variable, bool flag,
                                    const OTERM_LIST &terms, const CDB_ATOM_OTERM *term,
                                    INT_ASSIGNMENTS &result);
    static void get_acf_assignments(ACF_VARIABLE_TYPE_ENUM variable, bool flag,
                                    const OTERM_LIST &terms, const CDB_ATOM_OTERM *term,
                                    TIME_ASSIGNMENTS &result);
};
