/*
 * Reads the product name and version text from the host model on each call and keeps no copy.
 */
#include "host/ver.h"

#include "host/host_model.h"

std::string ver_get_dunmere_product_name()
{
    return host_model().product_name;
}

std::string ver_get_full_version(bool with_build)
{
    const HOST_MODEL &model = host_model();
    if (!with_build || model.version_build.empty())
        return model.version;
    return model.version + " " + model.version_build;
}
