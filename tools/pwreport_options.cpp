/*
 * Turns the runner's arguments into one options record in a single pass from left to right. Each
 * argument is tried as a request for help, then as an option with a value, then as a flag, and
 * last as the design name. Rules that depend on several arguments, and the default design, wait
 * until the pass is over. Bad input leaves by an exception with the usage exit code, so the caller
 * never gets a half-checked record, except that help returns at once with what was read before it.
 */
#include "tools/pwreport_options.h"

#include <algorithm>

#include "manager/rpt_panel_enum.h"
#include "tools/report_text_writer.h"

const char *const PWREPORT_USAGE_LINE = "usage: pwreport [DESIGN.json | -] [--out DIR] "
                                        "[--preplace | --panel N ...] [--timings] [--help]";
// The panel range is written out in this text, while panel_number takes it from the enum's
// constants, so a new range means a change here too.
const char *const PWREPORT_HELP_TEXT =
    "Runs the Fitter reports on a design description (DESIGN.json, or - to read\n"
    "it from standard input; without one the shipped example), prints the report\n"
    "as text and writes it to DIR/<revision>.report.txt, with the pin-out file\n"
    "DIR/<revision>.pin where the report makes one. The design is read and checked\n"
    "first; DIR and its missing parents are made only then. Every file goes in\n"
    "place only when all of them and the printed report are complete, so a failed\n"
    "run changes no file.\n"
    "\n"
    "  --out DIR    the output directory (the current directory by default)\n"
    "  --preplace   run the pre-placement list of panels\n"
    "  --panel N    collect panel N (1 to 105) in place of the standard run;\n"
    "               repeat it for more panels, collected in the order given\n"
    "  --timings    after the run, print the time of every step to standard error\n"
    "  --help       this text\n"
    "\n"
    "Exit codes: 0 success, 1 usage error, 2 error in the design file,\n"
    "3 internal error, 4 the output could not be written.\n";
const char *const PWREPORT_STDIN_DESIGN = "-";

namespace
{
// The value of "--name VALUE" or "--name=VALUE"; false when the argument is
// another one.
bool option_value(const std::vector<std::string> &arguments, size_t &index, const char *name,
                  const char *missing, std::string &value)
{
    const std::string &argument = arguments[index];
    const std::string option = name;
    if (argument == option)
    {
        if (index + 1 >= arguments.size())
            throw PWREPORT_ERROR(PWREPORT_EXIT_USAGE, missing);
        // Moves the caller's loop index onto the value, so that the loop does not read it again as
        // an argument of its own.
        value = arguments[++index];
        return true;
    }
    // Compares one character past the name, so the equals sign must follow at once: --panels=3
    // does not match --panel, and --out= matches with an empty value.
    if (argument.compare(0, option.size() + 1, option + "=") == 0)
    {
        value = argument.substr(option.size() + 1);
        return true;
    }
    return false;
}

// A panel number: decimal digits only (no sign, no space), 1 to 105.
int panel_number(const std::string &text)
{
    const std::string problem =
        "--panel needs a panel number from " + std::to_string(RPT_PANEL_FIRST_VALUE) + " to " +
        std::to_string(RPT_PANEL_LAST_VALUE) + ", not '" + readable_text(text) + "'";
    // The length limit protects stoi: nine digits reach at most 999999999, which fits a 32-bit
    // int. Leading zeros are accepted, so 007 is panel 7.
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw PWREPORT_ERROR(PWREPORT_EXIT_USAGE, problem);
    const int value = std::stoi(text);
    if (value < RPT_PANEL_FIRST_VALUE || value > RPT_PANEL_LAST_VALUE)
        throw PWREPORT_ERROR(PWREPORT_EXIT_USAGE, problem);
    return value;
}
} // namespace

PWREPORT_OPTIONS pwreport_parse_arguments(const std::vector<std::string> &arguments,
                                          const std::string &default_design)
{
    PWREPORT_OPTIONS options;
    bool have_design = false;
    bool have_output = false;
    for (size_t index = 0; index < arguments.size(); ++index)
    {
        const std::string &argument = arguments[index];
        std::string value;
        if (argument == "--help" || argument == "-h")
        {
            // Later arguments are not looked at, but an error in an earlier one has already been
            // thrown.
            options.help = true;
            return options;
        }
        if (option_value(arguments, index, "--out", "--out needs a directory", value))
        {
            if (value.empty())
                throw PWREPORT_ERROR(PWREPORT_EXIT_USAGE, "--out needs a directory");
            if (have_output)
                throw PWREPORT_ERROR(PWREPORT_EXIT_USAGE, "--out given twice");
            have_output = true;
            options.output_directory = value;
        }
        else if (option_value(arguments, index, "--panel", "--panel needs a panel number", value))
        {
            const int panel = panel_number(value);
            // Compares numbers, not texts, so 7 and 07 count as the same panel.
            if (std::find(options.panels.begin(), options.panels.end(), panel) !=
                options.panels.end())
                throw PWREPORT_ERROR(PWREPORT_EXIT_USAGE,
                                     "--panel " + std::to_string(panel) + " given twice");
            options.panels.push_back(panel);
        }
        else if (argument == "--preplace")
            options.preplace = true;
        else if (argument == "--timings")
            options.timings = true;
        else if (argument.size() > 1 && argument[0] == '-')
            throw PWREPORT_ERROR(PWREPORT_EXIT_USAGE,
                                 "unknown option '" + readable_text(argument) + "'");
        else if (have_design)
            throw PWREPORT_ERROR(PWREPORT_EXIT_USAGE, "more than one design file given");
        else if (argument.empty())
            throw PWREPORT_ERROR(PWREPORT_EXIT_USAGE, "the design file name is empty");
        else
        {
            // A lone dash also ends up here, because the option test above wants more than one
            // character.
            have_design = true;
            options.design_path = argument;
        }
    }
    // Checked after the loop because the two options may come in either order.
    if (options.preplace && !options.panels.empty())
        throw PWREPORT_ERROR(PWREPORT_EXIT_USAGE, "--preplace and --panel cannot be combined");
    if (!have_design)
        options.design_path = default_design;
    return options;
}
