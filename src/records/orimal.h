// The control record of the linear-programming solver ORIMAL (its counts, limits and results)
// and the solve level that its callers set before each attempt.
#pragma once

#include <cstdint>

#include "base/arreglo.h"

namespace vorda {

// The solver's control record: limits and print controls (run parameters), problem counts
// (callers), constants and iteration state (the solver).
struct ControlOrimal {
  int32_t NT;         // S/R rows
  int32_t NBGT;       // groups; preparation adds the artificial groups
  int32_t NBGTDIM;    // limit of NBGT + 2 x NT
  int32_t NBGH;       // arcs; preparation adds the artificial arcs
  int32_t NBTYP;      // arc types
  int32_t NBGHDIM;    // limit of NBGH and of NBTYP
  int32_t NDARC;      // limit of NBGH plus the vertices
  int32_t NTDIM;      // limit of NT
  int32_t NBLIQP;     // vertices (Q/P rows)
  int32_t NBLIQPDIM;  // limit of NBLIQP
  int32_t NSBLOC;     // sur-blocks
  int32_t NSBLOCDIM;  // limit of NSBLOC
  int32_t NBLOC;      // blocks
  int32_t NBLOCDIM;   // limit of NBLOC
  int32_t NBSUP;      // extra coefficients; reduced by preparation
  int32_t NBSUPDIM;   // limit of NBSUP
  int32_t NDIM;       // capacity of DPRIM/IDL
  int32_t IMP;        // print level
  int32_t IECPEN;     // 0: results compacted to the caller's columns
  int32_t IPREP;      // non-zero: the problem is already prepared
  int32_t NUIMP;      // unit of dumps, banners and traces
  int32_t NUERR;      // unit of error messages
  int32_t CVA;        // cost magnitude of an artificial column (998899)
  int32_t BVA;        // upper bound of an artificial column (9998999)
  int32_t NBGTPR;     // the caller's NBGT at entry
  int32_t NBGHPR;     // the caller's NBGH at entry
  double EPS;         // pricing tolerance by precision level
  double ETA;         // zero tolerance by precision level
  double ZED;         // objective value of the current basis
  int32_t IT;         // iterations since preparation
  int32_t NECHAN;     // basis exchanges since preparation
  int32_t NAPPEL;     // simplex-driver calls since preparation
  int32_t ITPRIM;     // iterations of the current driver call
  int32_t NPERIO;     // reinversion period
  int32_t JBASNB;     // magnitude of JBAS for a nonbasic arc (32000)
  int32_t ITRACE;     // 1 while the detailed trace is on
  // Iteration state.
  int32_t CAN;        // entering arc, or the S/R row of an entering group
  int32_t GROU_CAND;  // entering group, 0 for an arc
  int32_t SENS;       // +1 rising from 0, -1 falling from its upper bound
  double COUT_REL;    // reduced cost of the candidate
  int32_t BLOC;       // block of the entering arc
  int32_t B;          // current sur-block
  int32_t IR;         // leaving position, 0 for a bound flip
  int32_t IRBLC;      // block of a leaving tree position, 0 for an S/R position
  double TETA;        // step of the iteration
  double ALPHA;       // 1 / pivot element
  // Largest vertex count of a block, kept by the reinversion.
  int32_t NSOMAX;
  // Work field of the basis exchange; the run-parameter reader zeroes it.
  int32_t TrabajoCambio;
};
inline ControlOrimal controlOrimal{};

// Solve level and abort state of the linear-programming solver ORIMAL. The caller sets it before
// each solve attempt (0, then one more per retry); the solver picks its tolerances from it, raises
// it by 1 when it gives up on precision and sets it to 99 when it finds the basis invalid. Above 10
// every solver routine returns at once and the solve writes no result.
struct EstadoOrimal {
  int32_t EstadoOrimal;
};
inline EstadoOrimal estadoOrimal{};

}  // namespace vorda
