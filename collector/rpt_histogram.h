// A histogram of non-negative integer samples (for example one count per
// LAB) turned into a chart panel: a header row with the two axis titles and
// one row per bin, labelled with the bin's value range and holding the number
// of samples in it. The bin width is chosen so the bins just cover the
// largest sample.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class RDB_CHART_TABLE_OBJECT;

class RPT_HISTOGRAM
{
  public:
    // n_bin is the number of bins asked for; the bin computation may change it.
    RPT_HISTOGRAM(const std::string &title, const std::string &x_axis_title,
                  const std::string &y_axis_title, int32_t n_bin);

    // Appends a sample. Samples are counts: a negative one is an internal error.
    void add_value(int32_t value);

    // The chart of the samples appended so far, or null when there is no
    // sample above 0. The chart is the caller's; building again makes a new
    // chart from freshly counted bins.
    RDB_CHART_TABLE_OBJECT *build();

    // Sets the bin width and the bin count for the largest sample and zeroes
    // the bin counts.
    void compute_bin_width();
    // Makes m_chart from the bin counts.
    void create_chart();

  private:
    std::vector<int32_t> m_values;
    int32_t m_n_bin;
    std::vector<int32_t> m_bin_counts;
    RDB_CHART_TABLE_OBJECT *m_chart; // handed to the caller, never deleted here
    int32_t m_bin_width;
    std::string m_title;
    std::string m_x_axis_title;
    std::string m_y_axis_title;
    int32_t m_max_value;
    int32_t m_min_value; // lowest value of the first bin; always 0
};
