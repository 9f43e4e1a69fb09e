// pwgen: writes a synthetic design of N atoms in the design description
// format, to a file or to standard output, for the benchmarks and by hand.
// With --yosys it writes the same netlist as a Yosys JSON netlist instead.
// With --guide MODE the same netlist is a design of a family that a Device
// Resource Guide serves instead of Corvane V: bnx (a Kolvar device with
// Brennic migration targets, also --bnx-guide), lantry (a Pelder device with
// seven Lantry parts), lantry-reverse (a Lantry device with Corvane II
// candidates) or bniii-reverse (a Brennic III device with Corvane III
// candidates); none is the plain design.
//   pwgen --atoms N [--seed S] [--revision NAME] [--yosys] [--guide MODE] [--out FILE]
#include "bench/design_generator.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

static const char USAGE[] = "usage: pwgen --atoms N [--seed S] [--revision NAME] [--yosys]\n"
                            "             [--guide none|bnx|lantry|lantry-reverse|bniii-reverse] "
                            "[--bnx-guide] [--out FILE]\n";

static uint32_t parse_count(const std::string &option, const std::string &text)
{
    char *end = nullptr;
    errno = 0;
    unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (text.empty() || text[0] == '-' || *end != '\0' || errno != 0 || value > UINT32_MAX)
        throw std::invalid_argument(option + " needs a whole number, not \"" + text + "\"");
    return static_cast<uint32_t>(value);
}

int main(int argc, char **argv)
{
    GENERATOR_OPTIONS options;
    std::string out_path;
    bool have_atoms = false;
    bool yosys = false;
    try
    {
        for (int i = 1; i < argc; ++i)
        {
            std::string option = argv[i];
            if (option == "--help" || option == "-h")
            {
                std::cout << USAGE;
                return 0;
            }
            if (option == "--yosys")
            {
                yosys = true;
                continue;
            }
            if (option == "--bnx-guide")
            {
                options.guide = GENERATOR_GUIDE::BNX;
                continue;
            }
            if (i + 1 >= argc)
                throw std::invalid_argument(option == "--atoms" || option == "--seed" ||
                                                    option == "--out" || option == "--revision" ||
                                                    option == "--guide"
                                                ? option + " needs a value"
                                                : "unknown option " + option);
            std::string value = argv[++i];
            if (option == "--atoms")
            {
                options.atom_count = parse_count(option, value);
                have_atoms = true;
            }
            else if (option == "--seed")
                options.seed = parse_count(option, value);
            else if (option == "--revision")
                options.revision = value;
            else if (option == "--out")
                out_path = value;
            else if (option == "--guide")
            {
                if (!parse_generator_guide(value, options.guide))
                    throw std::invalid_argument("unknown guide \"" + value + "\"");
            }
            else
                throw std::invalid_argument("unknown option " + option);
        }
        if (!have_atoms)
            throw std::invalid_argument("--atoms is required");

        auto write = yosys ? write_yosys_json : write_design_json;
        if (out_path.empty() || out_path == "-")
        {
            write(options, std::cout);
            std::cout.flush();
            return std::cout ? 0 : 1;
        }
        // Written beside the target and renamed, so no half file is left behind.
        std::string temporary = out_path + ".tmp";
        try
        {
            std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
            if (!file)
                throw std::runtime_error("cannot write " + temporary);
            write(options, file);
            file.close();
            if (!file)
                throw std::runtime_error("cannot write " + temporary);
        }
        catch (...)
        {
            std::remove(temporary.c_str());
            throw;
        }
        if (std::rename(temporary.c_str(), out_path.c_str()) != 0)
        {
            std::remove(temporary.c_str());
            throw std::runtime_error("cannot rename " + temporary + " to " + out_path);
        }
        return 0;
    }
    catch (const std::invalid_argument &error)
    {
        std::cerr << "pwgen: " << error.what() << '\n' << USAGE;
        return 2;
    }
    catch (const std::exception &error)
    {
        std::cerr << "pwgen: " << error.what() << '\n';
        return 1;
    }
}
