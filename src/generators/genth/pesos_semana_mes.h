// The week-to-month weights of "sem_mes": for each of the 52 weeks the share of the week that
// falls in each month, in a year of 365 days (calendar 1) and in one of 366 days (calendar 2).
// The thermal generator fills the table first of all its inputs; the main model fills it again
// in the same way for its reports.
#pragma once

#include <cstdint>

#include "records/termicos.h"

namespace vorda {

// Clears the table and reads it from the unit the caller has opened on "sem_mes": one header
// line, then free-form records of week, month, days of the year (365 or 366) and weight, up to
// the end of the file or the first record that cannot be read (a record cut by the end of the
// file is one), which is reported with its line and whose status is returned. A record whose
// week, month or day count has no place in the table is reported with its line and passed over,
// and the result is then 1. -1 when the file holds no record (not even its header). Neither
// opens nor closes the unit.
int32_t LeerPesosSemanaMes(int32_t unidad);

}  // namespace vorda
