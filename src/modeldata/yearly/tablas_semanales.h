// The weekly tables that the interface files do not carry in final form: the gas values per gas
// region, the supplies of the stocked fuels, the replacement values of the hydro sites, and the
// inflows of the fictitious plants turned from volumes per step into flows.
#pragma once

#include <cstdint>

namespace vorda {

// The gas values of the year from "internos\gengas" (every record read as free-format values),
// the gas chronicle check, and the table brought into the order of the "GAS" fuels.
void LeerTablaGas(int32_t anio);

// The supplies of "scnap" and the fuel chronicle check; the table and NZCN accumulate.
void LeerTablaScnap(int32_t anio);

// Clears the site slots, then, when BAPPRV is 1, reads "qapprv".
void LeerTablaQapprv(int32_t anio);

// For each hydro system whose first plant is fictitious: its site's inflows, and its replacement
// values, divided by 0.0036 x the hours per step.
void ConvertirAportesFicticios();

}  // namespace vorda
