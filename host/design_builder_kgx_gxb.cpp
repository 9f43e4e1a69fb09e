// DESIGN_BUILDER: the die block hierarchy, die width, die booleans and the
// timing information that the transceiver quad tables read.
#include "host/design_builder.h"

#include "host/dev.h"
#include "host/dmsk_place_hierarchy.h"
#include "host/dtm_timing_info.h"

DESIGN_BUILDER &DESIGN_BUILDER::place_block_parent(uint32_t global_id, uint32_t parent)
{
    // Each step passes a null on, so a missing die, a die without the DMSK view and a missing
    // place info all end as a null place.
    DEV_DIE_INFO *die = device().get_die_info();
    DMSK_DIE_INFO *dmsk = die ? die->dynamic_cast_to_DMSK_DIE_INFO() : nullptr;
    DMSK_PLACE_INFO *place = dmsk ? dmsk->get_place_info() : nullptr;
    // Both ends must exist before they are linked. A null place throws on the first pass, which is
    // why the code after the loop can use it unchecked.
    for (uint32_t block : {global_id, parent})
        if (!place || !place->get_place_block(block))
            throw DESIGN_BUILDER_ERROR("no place block at global id " + std::to_string(block));
    place->edit_hierarchy_info().add_child(parent, global_id);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::die_width(int nx)
{
    // An existing die without the DMSK view is refused, as the cast below is dereferenced
    // directly. With no die at all, die_info(true) supplies one.
    DEV_DIE_INFO *die = device().get_die_info();
    if (die && !die->dynamic_cast_to_DMSK_DIE_INFO())
        throw DESIGN_BUILDER_ERROR("the die has no die-database view for its width");
    die_info(true).dynamic_cast_to_DMSK_DIE_INFO()->get_place_info()->set_nx(nx);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::die_bool(uint32_t location, int item, bool value)
{
    DEV_DIE_INFO *die = device().get_die_info();
    (die ? *die : die_info(true)).set_bool_data(location, item, value);
    return *this;
}

DTM_TIMING_INFO &DESIGN_BUILDER::timing_info() { return *device().edit_timing_info(); }
