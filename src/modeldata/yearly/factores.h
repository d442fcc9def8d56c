// The last inputs of the yearly load: the factor tables of "FACT" and the weekly values per
// palier, interconnection and hydro plant of "trcont" and "inter".
#pragma once

#include <cstdint>

namespace vorda {

// The tables that the year's records of "FACT" give; the others keep their values.
void LeerFact(int32_t anio);

// XTRCONT rebuilt from "trcont". 0, or 1 when a record of the year names a palier or an
// interconnection that the loaded data do not hold.
int32_t LeerTrcont(int32_t anio);

// XINTTH and XINTHY rebuilt from "inter".
void LeerInter(int32_t anio);

}  // namespace vorda
