// The compiler facade: one per compilation, handed to the report manager.
// Every answer is a field of the design; the facade leads to the report and,
// through its two instances, to the chip database entry.
#pragma once

#include <map>
#include <string>

#include "host/cdb.h"
#include "host/fio.h"
#include "host/hdb.h"

class RDB_REPORT;
typedef int DEV_PART_ENUM;

class CMP_FACADE
{
public:
    // Null until set_report is called. The facade has no destructor and deletes none of the
    // objects it is handed, so the host must keep them alive while the facade is in use.
    RDB_REPORT *get_report() const { return m_report; }
    DEV_FAMILY_ENUM get_base_device_family() const { return m_base_family; }
    // Never null: a design without a chip entry answers with family 0.
    CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW *get_internal_family_view() const;
    DEV_FAMILY_ENUM get_internal_device_family() const
    {
        // Needs no null check because the view getter substitutes its shared static view when none
        // was set.
        return get_internal_family_view()->get_internal_family_enum();
    }
    HDB_CMP_ACTION_PT_INSTANCE *get_action_pt_instance() const { return m_action_pt; }
    HDB_CMP_ACTION_PT_INSTANCE *get_cap_instance() const { return m_cap_instance; }
    bool is_preplace_only() const { return m_preplace_only; }
    bool is_fit_result_reused() const { return m_fit_result_reused; }
    const std::string &get_revision_name() const { return m_revision_name; }
    // Builds a new path object from the stored string on each call; the setter keeps the plain
    // text.
    FIO_PATH get_output_file_path() const { return FIO_PATH(m_output_file_path); }
    DEV_PART_ENUM get_device_part() const { return m_device_part; }
    bool is_pin_file_output_disabled() const { return m_pin_file_disabled; }
    // Looks the name up by its short path. A listed value wins even when it is 0; a null or
    // unlisted name gets the default, so the result alone does not tell the two cases apart.
    int get_hsadder_setting(const HDB_INSTANCE_NAME *name) const;
    const std::string &get_name_text() const { return m_revision_name; }

    // Host side.
    void set_report(RDB_REPORT *report) { m_report = report; }
    void set_base_device_family(DEV_FAMILY_ENUM family) { m_base_family = family; }
    // Null is allowed and brings the fallback view back.
    void set_internal_family_view(CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW *view) { m_family_view = view; }
    void set_action_pt_instance(HDB_CMP_ACTION_PT_INSTANCE *instance) { m_action_pt = instance; }
    void set_cap_instance(HDB_CMP_ACTION_PT_INSTANCE *instance) { m_cap_instance = instance; }
    void set_preplace_only(bool value) { m_preplace_only = value; }
    void set_fit_result_reused(bool value) { m_fit_result_reused = value; }
    void set_revision_name(const std::string &name) { m_revision_name = name; }
    void set_output_file_path(const std::string &path) { m_output_file_path = path; }
    void set_device_part(DEV_PART_ENUM part) { m_device_part = part; }
    void set_pin_file_output_disabled(bool value) { m_pin_file_disabled = value; }
    // The key must match the text of get_short_hpath exactly, or the lookup falls through to the
    // default. Setting the same name again replaces its value.
    void set_hsadder_setting(const std::string &instance_name, int value) { m_hsadder[instance_name] = value; }
    void set_default_hsadder_setting(int value) { m_default_hsadder = value; }
    // Refers to the live map, so later set calls show through it; the default is not among the
    // entries.
    const std::map<std::string, int> &get_hsadder_settings() const { return m_hsadder; }
    int get_default_hsadder_setting() const { return m_default_hsadder; }

private:
    RDB_REPORT *m_report = nullptr;
    DEV_FAMILY_ENUM m_base_family = 0;
    CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW *m_family_view = nullptr;
    HDB_CMP_ACTION_PT_INSTANCE *m_action_pt = nullptr;
    HDB_CMP_ACTION_PT_INSTANCE *m_cap_instance = nullptr;
    bool m_preplace_only = false;
    bool m_fit_result_reused = false;
    std::string m_revision_name;
    std::string m_output_file_path;
    DEV_PART_ENUM m_device_part = 0;
    bool m_pin_file_disabled = false;
    std::map<std::string, int> m_hsadder;
    int m_default_hsadder = 0;
};
