// Numbers the migration queries pass to the platform, shared with the
// panels that test the same migration facts.
#pragma once

// Family trait of the families that support pin migration between devices.
constexpr int RPT_MIGRATION_FAMILY_TRAIT = 38;
// Enumerated option of the compile action that selects the migration mode,
// and its value for a migration design.
constexpr int RPT_MIGRATION_MODE_OPTION = 299;
constexpr int RPT_MIGRATION_MODE_ENABLED = 43;
// Migration-status bit: the part and its targets share the same frame.
constexpr int RPT_MIGRATION_STATUS_SAME_FRAME = 4;
// Package pin string: the pin's name in the migration package.
constexpr int RPT_MIGRATION_PIN_STRING = 2;
