// A text dump of the whole host model: one fact per line, in a fixed order
// (node lists, term lists and fan-out lists in their own order, maps sorted),
// so that two models are the same design exactly when their dumps are equal.
#pragma once

#include <string>

std::string host_dump_model();
