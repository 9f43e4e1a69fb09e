// pwbench: times the three stages of a run on generated designs of 10k, 100k
// and 1M atoms: writing the design text, loading it into the host model, and
// the Fitter reports on the loaded model. Each design is generated once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <streambuf>
#include <string>
#include <system_error>
#include <unistd.h>

#include "bench/design_generator.h"
#include "host/design_builder.h"
#include "host/host_model.h"
#include "host/msg.h"
#include "manager/rpt_manager.h"
#include "tools/design_loader.h"

static const int64_t DESIGN_SIZES[] = {10000, 100000, 1000000};

// Where the reports write their pin-out files; removed at the end.
static std::string s_output_directory;

static const std::string &design_text(int64_t atoms)
{
    static std::map<int64_t, std::string> s_designs;
    auto found = s_designs.find(atoms);
    if (found == s_designs.end())
    {
        GENERATOR_OPTIONS options;
        options.atom_count = static_cast<uint32_t>(atoms);
        found = s_designs.emplace(atoms, generate_design_json(options)).first;
    }
    return found->second;
}

static void load(const std::string &text, DESIGN_BUILDER &builder)
{
    load_design_text(text, "generated.json", builder);
    builder.output_directory(s_output_directory);
}

// Atoms per second, and for the stages that read or write the text, bytes of
// text per second.
static void set_counters(benchmark::State &state, int64_t atoms, size_t text_size = 0)
{
    state.SetItemsProcessed(state.iterations() * atoms);
    if (text_size > 0)
        state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text_size));
    state.counters["atoms"] = static_cast<double>(atoms);
}

// Swallows what is written, so that only the generator is timed.
class DISCARD_BUFFER : public std::streambuf
{
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char *, std::streamsize count) override { return count; }
};

static void generate_design(benchmark::State &state)
{
    GENERATOR_OPTIONS options;
    options.atom_count = static_cast<uint32_t>(state.range(0));
    DISCARD_BUFFER discard;
    std::ostream out(&discard);
    for (auto _ : state)
        write_design_json(options, out);
    set_counters(state, state.range(0), design_text(state.range(0)).size());
}

static void load_design(benchmark::State &state)
{
    const std::string &text = design_text(state.range(0));
    try
    {
        for (auto _ : state)
        {
            // The previous model is destroyed outside the timed part.
            state.PauseTiming();
            host_reset();
            state.ResumeTiming();
            DESIGN_BUILDER builder(false);
            load(text, builder);
        }
    }
    catch (const std::exception &error)
    {
        state.SkipWithError(error.what());
        return;
    }
    set_counters(state, state.range(0), text.size());
}

static void fitter_reports(benchmark::State &state)
{
    const std::string &text = design_text(state.range(0));
    try
    {
        for (auto _ : state)
        {
            // Every run needs a fresh model: the reports file their panels into it.
            state.PauseTiming();
            DESIGN_BUILDER builder;
            load(text, builder);
            state.ResumeTiming();
            auto manager = std::make_unique<RPT_MANAGER>(&builder.facade());
            manager->do_fitter_reports(true);
            manager.reset();
        }
    }
    catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
    {
        state.SkipWithError(("internal error: " + error.get_condition() + " (" + error.get_file() +
                             ":" + std::to_string(error.get_line()) + ")")
                                .c_str());
        return;
    }
    catch (const std::exception &error)
    {
        state.SkipWithError(error.what());
        return;
    }
    set_counters(state, state.range(0));
}

// Each design size is registered apart so that stages whose iterations need
// an untimed rebuild of the model can be given a fixed number of them:
// otherwise a fast stage would be repeated until its own time added up to the
// minimum, with a full rebuild each time.
static void register_stage(const char *name, void (*stage)(benchmark::State &),
                           bool fixed_iterations)
{
    for (int64_t atoms : DESIGN_SIZES)
    {
        benchmark::internal::Benchmark *bench = benchmark::RegisterBenchmark(name, stage);
        bench->Arg(atoms)->Unit(benchmark::kMillisecond)->UseRealTime();
        if (fixed_iterations)
            bench->Iterations(std::max<int64_t>(1, 100000 / atoms * 3));
    }
}

int main(int argc, char **argv)
{
    std::error_code error;
    std::filesystem::path directory =
        std::filesystem::temp_directory_path(error) / ("pwbench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory, error);
    if (error)
    {
        std::fprintf(stderr, "pwbench: cannot create %s: %s\n", directory.c_str(),
                     error.message().c_str());
        return 1;
    }
    s_output_directory = directory.string();

    register_stage("GenerateDesign", generate_design, false);
    register_stage("LoadDesign", load_design, false);
    register_stage("FitterReports", fitter_reports, true);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    host_reset();
    std::filesystem::remove_all(directory, error);
    return 0;
}
