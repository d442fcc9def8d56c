// The year-bounded records of "pvorda" that the models' yearly loader keeps in memory: keyword
// groups SYSTEM, PARDEF and CONNEX, each valid from its first to its last year.
//
// A record is searched again only when the study year leaves the range of the one in memory;
// the run-parameter reader sets every range to -1 so that a new run reads each group afresh.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

// Keyword group SYSTEM. The run-parameter reader gives MERCADO, FCMCMT, FHRVP and PMINPIASS
// their starting values; the group's reads keep them when a record leaves them out.
struct DatosSistema {
  int32_t JANSSD = 0;  // first year of validity
  int32_t JANSSF = 0;  // last year of validity
  Texto<3> MERCADO;    // code of the market sub-system
  float FCMCMT = 0.0f;  // factor of the thermal price adjustment
  float FHRVP = 0.0f;   // second factor of the same adjustment
  Arreglo<int32_t, 1, 25> PMINPIASS;  // per sub-system option
};
inline constinit DatosSistema datosSistema;

// Keyword group PARDEF.
struct DatosPardef {
  int32_t JANDED = 0;  // first year of validity
  int32_t JANDEF = 0;  // last year of validity
};
inline constinit DatosPardef datosPardef;

// Keyword group CONNEX.
struct DatosInterconexion {
  int32_t JANCXD = 0;  // first year of validity
  int32_t JANCXF = 0;  // last year of validity
};
inline constinit DatosInterconexion datosInterconexion;

}  // namespace vorda
