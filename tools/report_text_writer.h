// Readable text of a report tree, as the runner prints it and writes it to
// <revision>.report.txt. The same tree always gives the same bytes. Blocks
// are separated by one blank line; no line ends in a blank:
//
//   == Fitter / Resource Section ==      a folder: its full path from the root
//
//   Fitter Resource Usage Summary        a table: its title,
//   Header text                          its header text when set,
//   +----------+-------+                 a grid measured from its widest cells,
//   | Resource | Usage |                 row 0 the header under its own rule,
//   +----------+-------+                 text cells left-justified,
//   | Logic    |    12 |                 integer cells right-justified,
//   +----------+-------+                 short rows padded with empty cells,
//   Footer text                          then its footer when set.
//
//   LAB Chart                            a chart: its title,
//   Cells | LABs                         the axis titles of row 0,
//   1     |    3 ###                     per bar: label, count and one '#' per unit,
//                                        scaled so that no bar exceeds 50.
//
//   Pin-Out File                         an embedded object: its name and file.
//   File: ./design.pin
//
//   ram0                                 a memory object: its name, title, size
//   Title: Contents of ram0              and one "address: word" line per word,
//   Depth: 2 words, width: 8 bits        both in hexadecimal, bit 0 the lowest.
//   0: 3F
//   1: 00
//
// The root folder's own heading is left out when its name is empty (the
// report's root). An object that follows a subfolder repeats its folder's
// heading ("== (top level) ==" for the unnamed root). Cell colours are not
// shown. Texts become valid UTF-8: byte 0xB0 outside a UTF-8 sequence (a
// degree sign of a single-byte code page) becomes the UTF-8 degree sign, any
// other stray byte and every control character "\xNN", so a cell never
// breaks its grid.
#pragma once

#include <string>

#include "collector/rpt_format.h"

class RDB_FOLDER_OBJECT;
class RDB_OBJECT;

// The whole tree under the folder; "No report panels." for a tree without
// any object.
std::string report_text(const RDB_FOLDER_OBJECT &root);

// One object as it appears in the report; a folder with its whole subtree,
// its name being the first part of every path.
std::string report_object_text(const RDB_OBJECT &object);

// readable_text, the text as valid UTF-8 following the rules above, is
// shared with the library's file writers.

// The columns the readable text takes: one per character.
size_t text_display_width(const std::string &readable);
