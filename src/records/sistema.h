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

// Capacities of the tables of the three groups.
inline constexpr int32_t kMaxSubsistemas = 25;      // NSS
inline constexpr int32_t kMaxRegionesSistema = 30;  // NRG, the region lists of SYSTEM
inline constexpr int32_t kMaxLineas = 25;           // NLI
inline constexpr int32_t kMaxReservas = 25;         // NRES
inline constexpr int32_t kMaxTramosDeficit = 4;     // NDE
inline constexpr int32_t kMaxEntradasTS = 1;        // NTS
inline constexpr int32_t kMaxInterconexiones = 15;  // NCX
inline constexpr int32_t kMaxCronicasInterconexion = 100;  // chronicles 0..100 of "pexmax", "pimmax"
inline constexpr int32_t kMaxBloquesInterconexion = 5;     // load blocks of "pcxmaxipo"

// Keyword group SYSTEM. The run-parameter reader gives MERCADO, FCMCMT, FHRVP and PMINPIASS
// their starting values; the group's reads keep them when a record leaves them out.
struct DatosSistema {
  int32_t JANSSD = 0;  // first year of validity
  int32_t JANSSF = 0;  // last year of validity
  int32_t NSS = 0;                                // sub-systems (zones)
  Arreglo<Texto<3>, 1, kMaxSubsistemas> ASS;      // sub-system codes
  // Three week limits choosing among FORPI of PARDEF; PARDEF's defaults set them to 52.
  Arreglo<int32_t, 1, 3> ITEFPI;
  int32_t NRGLU = 0;                              // regions listed in ARGLU; sets or checks NRG
  Arreglo<Texto<3>, 1, kMaxRegionesSistema> ARGLU;  // must repeat the demand regions in order
  Arreglo<Texto<3>, 1, kMaxRegionesSistema> ASSRG;  // sub-system of each region
  Arreglo<float, 1, kMaxRegionesSistema> XDMIMP;  // factor on the region's demand in its requirement
  Arreglo<float, 1, kMaxRegionesSistema> XDHIMP;  // factor on the small hydro placed in the region
  int32_t NLI = 0;                                // lines
  Arreglo<Texto<6>, 1, kMaxLineas> ALI;           // line codes: origin and destination region
  Arreglo<Texto<3>, 1, kMaxLineas> ASSDLI;        // sub-system at the start of each line
  Arreglo<Texto<3>, 1, kMaxLineas> ASSFLI;        // sub-system at the end of each line
  Arreglo<float, 1, kMaxLineas> PLIMAX;           // maximum power, GW (x 0.001 once read)
  Arreglo<float, 1, kMaxLineas> XPELI;            // loss fraction
  Texto<3> MERCADO;    // code of the market sub-system
  float FCMCMT = 0.0f;  // factor of the thermal price adjustment
  float FHRVP = 0.0f;   // second factor of the same adjustment
  Arreglo<int32_t, 1, 25> PMINPIASS;  // per sub-system option
  int32_t NRES = 0;                               // reserve entries
  Arreglo<Texto<3>, 1, kMaxSubsistemas> ASSRES;   // reserve code of each sub-system
  Arreglo<Texto<3>, 1, kMaxReservas> ARES;        // code of each reserve entry
  Arreglo<float, 1, kMaxReservas> FRES;           // reserve factor of each entry
  // Per sub-system the reserve entry whose ARES is its ASSRES (the last such entry), 0 for none.
  Arreglo<int32_t, 1, kMaxSubsistemas> IRESSS;
};
inline constinit DatosSistema datosSistema;

// Keyword group PARDEF.
struct DatosPardef {
  int32_t JANDED = 0;  // first year of validity
  int32_t JANDEF = 0;  // last year of validity
  // Values chosen by the week limits ITEFPI of SYSTEM; -1.0 leaves the market prices in force.
  Arreglo<float, 1, 3> FORPI;
  int32_t NDE = 0;                                 // deficit tranches
  Arreglo<Texto<3>, 1, kMaxTramosDeficit> ADE;     // tranche codes, not used further
  Arreglo<float, 1, kMaxTramosDeficit> XDE;        // tranche sizes: fractions once read, the last 1.001
  Arreglo<float, 1, kMaxTramosDeficit> KDEA;       // cost of each tranche
  Arreglo<float, 1, kMaxTramosDeficit> KDEB;       // second cost coefficient of each tranche
  int32_t NTS = 0;                                 // TS entries
  Arreglo<Texto<3>, 1, kMaxEntradasTS> ATS;        // not used further
  Arreglo<float, 1, kMaxEntradasTS> XTSMAX;        // a fraction once read
  Arreglo<float, 1, kMaxEntradasTS> KTSA;
  Arreglo<float, 1, kMaxEntradasTS> KTSB;
  float KLIM = 0.0f;                               // KTSB(1) when the record leaves it at 0
  // The largest of 0 and the cost coefficients of the record, kept with it: the import costs of
  // a CONNEX record that gives none are 10 times this value, in whichever call that record is read.
  float KMAXDEF = 0.0f;
};
inline constinit DatosPardef datosPardef;

// Keyword group CONNEX, and the weekly and per-block limits that "pexmax", "pimmax" and
// "pcxmaxipo" give each interconnection in the current year.
struct DatosInterconexion {
  int32_t JANCXD = 0;  // first year of validity
  int32_t JANCXF = 0;  // last year of validity
  int32_t NCX = 0;                                    // interconnections
  Arreglo<Texto<3>, 1, kMaxInterconexiones> ACX;      // interconnection codes
  Arreglo<Texto<3>, 1, kMaxInterconexiones> ARGCX;    // region of each interconnection
  Arreglo<float, 1, kMaxInterconexiones> PCXMAX;      // capacity, GW (x 0.001 once read)
  Arreglo<int32_t, 1, kMaxInterconexiones> EFX;       // accepted, not used further
  Arreglo<float, 1, kMaxInterconexiones> PEXMXC;      // export maximum, GW
  Arreglo<float, 1, kMaxInterconexiones> PIMMXC;      // import of the first tranche, GW
  Arreglo<float, 1, kMaxInterconexiones> KIMC;        // cost of the first import tranche
  Arreglo<float, 1, kMaxInterconexiones> KEXC;        // export coefficient
  Arreglo<float, 1, kMaxInterconexiones> KIMS;        // cost of the second import tranche
  Arreglo<float, 1, kMaxInterconexiones> KEXS;        // export coefficient
  // 0: every load block gets the week's smallest tranche-2 import and export.
  Arreglo<int32_t, 1, kMaxInterconexiones> COMPEXP;

  // Weekly export and import limits (week, interconnection, chronicle), GW; 0 where the files
  // give none.
  Arreglo<float, 1, 52, 1, kMaxInterconexiones, 0, kMaxCronicasInterconexion> PEXSEM;
  Arreglo<float, 1, 52, 1, kMaxInterconexiones, 0, kMaxCronicasInterconexion> PIMSEM;
  // Export and import limits per load block, GW; 1.0e16 (no limit) where the file gives none.
  Arreglo<float, 1, kMaxInterconexiones, 1, kMaxBloquesInterconexion> PEXBLQ;
  Arreglo<float, 1, kMaxInterconexiones, 1, kMaxBloquesInterconexion> PIMBLQ;
};
inline constinit DatosInterconexion datosInterconexion;

// The index tables that the yearly loader rebuilds every year from the region and sub-system
// codes. An entry whose code is not found keeps the value it had (0 in a fresh process).
struct IndicesRegion {
  // Per palier (the thermal paliers, then the parks appended as paliers): its demand region.
  Arreglo<int32_t, 1, 200> IRGMAQ;
  // Per thermal palier: the position of its second region ARGTH2 among the accepted regions AEM.
  Arreglo<int32_t, 1, 200> IRGTH;
  Arreglo<int32_t, 1, 36> IRGHY;                      // per hydro plant: its demand region
  Arreglo<int32_t, 1, kMaxInterconexiones> IRGCX;     // per interconnection: its demand region
  // Per region: its sub-system; entry 0 is 1, so that a palier without a region falls in the first.
  Arreglo<int32_t, 0, kMaxRegionesSistema> ISSRG;
  Arreglo<int32_t, 1, kMaxLineas> ISSDLI;             // per line: the sub-system at its start
  Arreglo<int32_t, 1, kMaxLineas> ISSFLI;             // per line: the sub-system at its end
  // Per region: the thermal machines (cuplas, not the parks') whose palier lies in it.
  Arreglo<int32_t, 1, kMaxRegionesSistema> NTCRG;
};
inline constinit IndicesRegion indicesRegion;

}  // namespace vorda
