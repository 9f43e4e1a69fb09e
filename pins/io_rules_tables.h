// Panels 70 to 72, the I/O rules tables, made from the I/O rule checker's
// entries in the Fitter log database. The device's own I/O rules give the
// cells a rule entry leaves empty; the lookups are shared here for the tests.
#pragma once

#include <string>

#include "host/dev.h"
#include "host/dev_io_rule.h"

// The device's last I/O rule of that enumerator, or null (also for no device
// and for a device without pad information).
const DEV_IO_RULE *find_device_io_rule(DEV_IO_RULE_ENUM rule, const DEV_DEVICE *device);

// The rule's id text (string 0), and the user texts of its category,
// severity and area (integers 1, 2 and 3). Empty for no rule.
std::string get_io_rule_default_id(const DEV_IO_RULE *rule);
std::string get_io_rule_category_text(const DEV_IO_RULE *rule);
std::string get_io_rule_severity_text(const DEV_IO_RULE *rule);
std::string get_io_rule_area_text(const DEV_IO_RULE *rule);
