// The runner's command line: its options, its exit codes and the error that
// carries an exit code to the one line the runner prints.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

enum PWREPORT_EXIT_ENUM
{
    PWREPORT_EXIT_SUCCESS = 0,
    PWREPORT_EXIT_USAGE = 1,
    PWREPORT_EXIT_DESIGN = 2,
    PWREPORT_EXIT_INTERNAL = 3,
    PWREPORT_EXIT_OUTPUT = 4,
};

extern const char *const PWREPORT_USAGE_LINE;
extern const char *const PWREPORT_HELP_TEXT;
// The design argument that reads the design from standard input.
extern const char *const PWREPORT_STDIN_DESIGN;

// A failure the runner reports in one line and exits on with its own code.
class PWREPORT_ERROR : public std::runtime_error
{
public:
    PWREPORT_ERROR(PWREPORT_EXIT_ENUM code, const std::string &text)
        : std::runtime_error(text), m_code(code)
    {
    }
    PWREPORT_EXIT_ENUM get_code() const { return m_code; }

private:
    PWREPORT_EXIT_ENUM m_code;
};

struct PWREPORT_OPTIONS
{
    bool help = false;
    std::string design_path; // PWREPORT_STDIN_DESIGN for standard input
    std::string output_directory = ".";
    bool preplace = false;   // the pre-placement list in place of the standard one
    std::vector<int> panels; // chosen panels, in the order given; empty: a whole run
    bool timings = false;
};

// Reads the arguments after the program name; a usage error throws
// PWREPORT_ERROR with PWREPORT_EXIT_USAGE. Without a design argument the
// design is default_design.
PWREPORT_OPTIONS pwreport_parse_arguments(const std::vector<std::string> &arguments,
                                          const std::string &default_design);
