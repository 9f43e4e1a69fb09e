// The condition text of the internal error a call raises, for tests that
// assert it exactly; every internal error of the library carries module "RPT".
#pragma once

#include <functional>
#include <string>

// The condition text, or the empty text when the call returns normally.
// A failure is recorded when the error carries another module than "RPT".
std::string internal_error_text(const std::function<void()> &call);
