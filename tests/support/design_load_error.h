// Loading design texts that the loader must refuse, for the tables of bad
// designs next to each section's tests.
#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "host/design_builder.h"
#include "tools/design_loader.h"

// A design document of the given top-level members, after the format member.
inline std::string design_document(const std::string &members)
{
    return "{\"format\": \"panelworks-design/1\", " + members + "}";
}

// The loader's error on the text, or none when the text loads.
inline std::optional<DESIGN_LOAD_ERROR> design_load_error(const std::string &text,
                                                          const std::string &label)
{
    DESIGN_BUILDER builder;
    try
    {
        load_design_text(text, label, builder);
    }
    catch (const DESIGN_LOAD_ERROR &error)
    {
        return error;
    }
    return std::nullopt;
}

// Expects the loader to refuse the text with "<label>: <place>: <message>".
inline void expect_load_error(const std::string &text, const std::string &label,
                              const std::string &place, const std::string &message)
{
    const std::optional<DESIGN_LOAD_ERROR> error = design_load_error(text, label);
    if (!error)
        ADD_FAILURE() << "no error";
    else
        EXPECT_EQ(std::string(error->what()), label + ": " + place + ": " + message);
}
