// The yearly files that refine the limits of the keyword groups week by week: the four line
// values of "xtrmax" per sub-system and line direction, the weekly export and import limits of
// "pexmax" and "pimmax" per interconnection and chronicle, and the per-block limits of
// "pcxmaxipo".
#pragma once

#include <cstdint>

namespace vorda {

// Clears XTRLIM and, when the year has lines and JTRMAX is 1, fills it from "xtrmax". 0, or 1
// when a record names a line or a sub-system that the SYSTEM record does not hold.
int32_t CargarXtrmax(int32_t anio);

// The interconnection files, in the order the loader reads them.
void LeerPexmax(int32_t anio);
void LeerPcxmaxipo(int32_t anio);
void LeerPimmax(int32_t anio);

}  // namespace vorda
