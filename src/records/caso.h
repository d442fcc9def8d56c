// The case a driver runs and whether its reports are on: set by the drivers, read by every
// program's file names and report steps.
#pragma once

#include <cstdint>

namespace vorda {

struct DatosCaso {
  int32_t caso = 0;     // written as three digits into report and log file names
  int32_t subcaso = 0;  // 0 all series, 9999 only the series weights, else that series
};
extern DatosCaso datosCaso;
extern bool ReportesActivos;

}  // namespace vorda
