// The main model's readers of its yearly inputs "vagua", "xlin", "rpalier" and "fdmimp", called
// once per study year after the yearly loader.
#pragma once

#include <cstdint>

namespace vorda {

// The fixed units of the files. The main model opens "vagua", "xlin" and "rpalier" once ("old")
// and keeps them open; "fdmimp" is opened and closed by its reader.
inline constexpr int32_t kUnidadVagua = 99;
inline constexpr int32_t kUnidadXlin = 95;
inline constexpr int32_t kUnidadRpalier = 77;
inline constexpr int32_t kUnidadFdmimp = 96;

// ValoresAgua for the current study year from "vagua", which the caller has rewound on its
// unit. Also saves the hydro data's valued-reservoir list. Its faults are reported, not returned.
void LeerVagua();

// FactoresLineas for study year `anio` from "xlin" (open on its unit; rewound here).
void LeerXlin(int32_t anio);

// EnergiasPalierBloque for study year `anio` from the file open on `unidad`, which the caller
// has rewound. The first line rejected ends the reading and sets `error` to 1; otherwise `error`
// is left as it was, so the caller clears it before the call.
void LeerRpalier(int32_t& error, int32_t unidad, int32_t anio);

// TablaFdmimp for study year `anio` from "fdmimp" (a missing file is created empty). Status 0;
// 1 when the file cannot be opened (the tables are then 0).
int32_t LeerFdmimp(int32_t anio);

}  // namespace vorda
