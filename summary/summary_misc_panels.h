// Wildcard conflicts, operating settings and conditions, and the panels the
// report utilities build. The collector methods are declared in
// collector/rpt_collector.h; nothing else is shared.
#pragma once
