// Design-builder setters of the memory-interface pin data: term assignments,
// the I/O utility's current strengths and the timing models' tables.
#include "host/design_builder.h"

#include <string>
#include <tuple>

namespace
{
// Both assignment tables share this key: the variable plus the target term's atom, port and index.
// The source is left out, so assignments from different sources to one term land in the same list.
HOST_ACF_ASSIGNMENT_DATA::KEY assignment_key(ACF_VARIABLE_TYPE_ENUM variable,
                                             const HOST_OTERM_REF &term)
{
    return HOST_ACF_ASSIGNMENT_DATA::KEY(variable, term.atom, term.port, term.index);
}
} // namespace

DESIGN_BUILDER &DESIGN_BUILDER::acf_int_assignment(ACF_VARIABLE_TYPE_ENUM variable,
                                                   const HOST_OTERM_REF &term,
                                                   const HOST_OTERM_REF &source, int value)
{
    find_atom(term.atom);
    // Appends rather than replaces. Two calls for one variable and term with values 8 and 12 leave
    // both entries, in call order, each with its source.
    model().acf_assignments.integers[assignment_key(variable, term)].push_back({source, value});
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::acf_time_assignment(ACF_VARIABLE_TYPE_ENUM variable,
                                                    const HOST_OTERM_REF &term,
                                                    const HOST_OTERM_REF &source,
                                                    const BIG_TIME &value)
{
    // Only the target's atom is looked up; the source is stored as given.
    find_atom(term.atom);
    model().acf_assignments.times[assignment_key(variable, term)].push_back({source, value});
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::io_current_strength_for(DEV_FAMILY_ENUM family,
                                                        DEV_IO_STANDARD_ENUM io_standard,
                                                        DEV_CURRENT_STRENGTH_ENUM asked,
                                                        DEV_CURRENT_STRENGTH_ENUM given)
{
    // The answer depends on family, I/O standard and asked strength together; filing the same
    // three again replaces the given strength.
    model().io_current_strengths_for[std::make_tuple(family, io_standard, asked)] = given;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::current_strength_dtm_enum(DEV_CURRENT_STRENGTH_ENUM strength,
                                                          int dtm_strength)
{
    model().timing.current_strength_dtm_enums[strength] = dtm_strength;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::dtm_model_table_value(int timing_model, const DTM_NODE::KEY &keys,
                                                      int value)
{
    // The value goes under the root of the named timing model, while dtm_io_table_value writes to
    // the I/O table of dtm_root().
    dtm_model_root(timing_model, 0).set_table_value(keys, value);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::dtm_io_table_value(const DTM_NODE::KEY &keys, int value)
{
    dtm_root().set_io_table_value(keys, value);
    return *this;
}
