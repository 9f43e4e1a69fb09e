// The device's I/O rules: what the Fitter's I/O rule checker checks on the
// current device. Each rule is a typed-item record with its rule enumerator;
// string datum 0 is its id text, integer data 1, 2 and 3 its category,
// severity and area. The pad information lists them (DEV_PAD_INFO::get_io_rules).
//
// The rule and rule-status enumerations are read by name from the log: the
// names are the design's debug texts of the domains "io_rule" and
// "io_rule_status" (dstr_get_debug_string); their user texts, and those of
// the domains "io_rule_category", "io_rule_severity" and "io_rule_area", are
// the design's user texts (dstr_get_user_string).
#pragma once

#include <string>

#include "host/dev.h"

typedef int DEV_IO_RULE_ENUM;
typedef int DEV_IO_RULE_STATUS_ENUM;
typedef int DEV_IO_RULE_CATEGORY_ENUM;
typedef int DEV_IO_RULE_SEVERITY_ENUM;
typedef int DEV_IO_RULE_AREA_ENUM;

// What a name that is no rule or no status maps to. No device rule has the
// rule value 0 (the design builder refuses it), so an unknown rule name never
// finds a device rule.
constexpr DEV_IO_RULE_ENUM DEV_IO_RULE_NONE = 0;
constexpr DEV_IO_RULE_STATUS_ENUM DEV_IO_RULE_STATUS_NONE = 0;

// Enumeration-text domains of the rule data.
extern const char *const DEV_IO_RULE_DOMAIN;
extern const char *const DEV_IO_RULE_STATUS_DOMAIN;
extern const char *const DEV_IO_RULE_CATEGORY_DOMAIN;
extern const char *const DEV_IO_RULE_SEVERITY_DOMAIN;
extern const char *const DEV_IO_RULE_AREA_DOMAIN;

constexpr int DEV_IO_RULE_STRING_ID = 0;
constexpr int DEV_IO_RULE_INT_CATEGORY = 1;
constexpr int DEV_IO_RULE_INT_SEVERITY = 2;
constexpr int DEV_IO_RULE_INT_AREA = 3;

class DEV_IO_RULE : public DEV_DATA_RECORD
{
  public:
    explicit DEV_IO_RULE(DEV_IO_RULE_ENUM rule) : m_rule(rule) {}
    DEV_IO_RULE_ENUM get_io_rule_enum() const { return m_rule; }

  private:
    DEV_IO_RULE_ENUM m_rule;
};

// The value whose debug text of the domain is exactly the name; the lowest
// such value when several share it; DEV_IO_RULE_NONE or
// DEV_IO_RULE_STATUS_NONE when none does (the empty name included).
DEV_IO_RULE_ENUM dstr_get_dev_io_rule_enum_by_string(const std::string &name);
DEV_IO_RULE_STATUS_ENUM dstr_get_dev_io_rule_status_enum_by_string(const std::string &name);
