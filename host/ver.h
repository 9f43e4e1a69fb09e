// The version service: the product name and the version text of the
// compiler. Answers from the host model.
#pragma once

#include <string>

// The product name (HOST_MODEL::product_name).
std::string ver_get_dunmere_product_name();
// The version (HOST_MODEL::version), followed by one space and the build
// text (HOST_MODEL::version_build) when with_build is set and the build text
// is not empty.
std::string ver_get_full_version(bool with_build);
