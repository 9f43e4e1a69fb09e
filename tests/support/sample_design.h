// The shipped sample designs (examples/samples/NAME.json) as JSON, for tests
// that change one member of a sample and load the result. The including
// target defines PANELWORKS_EXAMPLES_DIR.
#pragma once

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

inline nlohmann::json sample_design(const std::string &name)
{
    std::ifstream file(std::string(PANELWORKS_EXAMPLES_DIR) + "/samples/" + name + ".json",
                       std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return nlohmann::json::parse(text.str());
}

// The sample with the change made to its JSON, as design text.
inline std::string sample_design_with(const std::string &name,
                                      const std::function<void(nlohmann::json &)> &change)
{
    nlohmann::json design = sample_design(name);
    change(design);
    return design.dump();
}
