// ORIMAL: the linear programming solver of the weekly dispatch and of the water-value model.
//
// A bounded primal simplex for one problem shape: coupling rows (S/R rows) whose own columns are
// groups in merit order, and network blocks (river valleys, the thermal block) whose arcs have at
// most one -1 and one +1 in the block's vertex rows (Q/P rows) plus coefficients in the coupling
// rows. The caller fills `problemaLP` and the counts of `controlOrimal`, sets
// `estadoOrimal.EstadoOrimal`, calls ORIMAL() and reads back values, statuses, duals, the two
// costs and the result flag BER.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "records/orimal.h"

namespace vorda {

// The 53 arrays handed to the solver, in its argument order, with their declared extents.
struct ProblemaLP {
  Arreglo<int32_t, 1, 285> JNDGR;   //  1 per S/R position: block of the arc basic there, 0 a group
  Arreglo<int32_t, 1, 285> II;      //  2 per S/R position: > 0 arc, < 0 minus the row of its key group
  Arreglo<int32_t, 0, 285> IPTGT;   //  3 group pointers per S/R row
  Arreglo<int32_t, 1, 285> JBGR;    //  4 per S/R row: the key group
  Arreglo<float, 1, 1475> CGROU;    //  5 cost per group
  Arreglo<float, 1, 1475> PMGROU;   //  6 upper bound per group
  Arreglo<double, 1, 285> XGROU;    //  7 per S/R position: value of its basic variable
  Arreglo<double, 1, 285> KSR;      //  8 per S/R row: its dual value (UG)
  Arreglo<int16_t, 0, 570> IPTDP;   //  9 column pointers of DPRIM and the reinversion's row map
  Arreglo<int16_t, 1, 32760> IDL;   // 10 row of each stored entry of DPRIM
  Arreglo<double, 1, 32760> DPRIM;  // 11 nonzeros of the inverse of the working basis, by columns
  Arreglo<int16_t, 1, 285> IABARC;  // 12 rows of the sparse pivot column
  Arreglo<double, 1, 285> ABARC;    // 13 values of the sparse pivot column
  Arreglo<float, 1, 286> CONS;      // 14 working right-hand side of each S/R row
  Arreglo<double, 1, 285> ABART;    // 15 transformed entering column over the S/R positions
  Arreglo<double, 1, 285> SMWORK;   // 16 work vector over the S/R rows
  Arreglo<int32_t, 0, 1> LN;        // 17 block pointers per sur-block
  Arreglo<int32_t, 1, 1> NITSB;     // 18 priority counter per sur-block
  Arreglo<int32_t, 1, 1> NITB;      // 19 iterations made per sur-block
  Arreglo<int32_t, 1, 38> JLIE;     // 20 per block: its arcs basic in S/R positions
  Arreglo<int32_t, 1, 38> IBLTOU;   // 21 per block: touched by the current transformed column
  Arreglo<int32_t, 0, 38> JN;       // 22 arc pointers per block
  Arreglo<int16_t, 1, 3570> MG1;    // 23 per arc: tail vertex (local); +v/-v for a single-ended arc
  Arreglo<int16_t, 1, 3570> MG2;    // 24 per arc: head vertex (local)
  Arreglo<int16_t, 1, 3570> MG3;    // 25 per arc: S/R row of its coefficient ALAMBD
  Arreglo<int16_t, 1, 3570> MG4;    // 26 per arc: its type
  Arreglo<int16_t, 1, 3570> MG5;    // 27 per arc: S/R row of its coefficient -1
  Arreglo<int16_t, 1, 3570> MG6;    // 28 per arc: S/R row of its coefficient +1
  Arreglo<int16_t, 1, 3570> JBAS;   // 29 per arc: status
  Arreglo<float, 1, 3570> CCOUT;    // 30 cost per arc type
  Arreglo<float, 1, 3570> ALAMBD;   // 31 S/R coefficient per arc type
  Arreglo<float, 1, 3570> BSUP;     // 32 upper bound per arc type
  Arreglo<int32_t, 0, 38> INDSP;    // 33 pointers of the kept extra coefficients per block
  Arreglo<int16_t, 1, 5205> ICSUP;  // 34 extra coefficient: column (arc)
  Arreglo<int16_t, 1, 5205> ILSUP;  // 35 extra coefficient: S/R row
  Arreglo<float, 1, 5205> COSUP;    // 36 extra coefficient: value
  Arreglo<int32_t, 0, 38> JNDMUM;   // 37 vertex pointers per block
  Arreglo<int32_t, 1, 38> JNC;      // 38 per block: last vertex position of the tree part
  Arreglo<int32_t, 1, 507> MUM;     // 39 per vertex position: its basic arc, signed
  Arreglo<double, 1, 508> XH;       // 40 per vertex position: value of its basic arc
  Arreglo<double, 1, 507> K0P;      // 41 per vertex: its dual value (U)
  Arreglo<int32_t, 1, 507> IMARQ;   // 42 marks
  Arreglo<double, 1, 507> ABARS;    // 43 transformed entering column over the vertex positions
  Arreglo<double, 1, 510> WSOM;     // 44 per vertex work values
  Arreglo<float, 1, 508> PCUM;      // 45 right-hand side per vertex
  Arreglo<float, 1, 285> SECMEM;    // 46 right-hand side per S/R row
  Arreglo<float, 1, 3570> XRP;      // 47 value per arc
  Arreglo<int32_t, 1, 3570> IETARP; // 48 status per arc
  Arreglo<float, 1, 1475> XS0;      // 49 value per group
  Arreglo<int32_t, 1, 1475> IETAS0; // 50 status per group
  int32_t BER;                      // 51 result flag: 1 when an artificial column stays active
  double CVE;                       // 52 cost of the artificial columns
  double CVC;                       // 53 cost of the real columns
};
inline ProblemaLP problemaLP{};

// Solves the problem held in `problemaLP` with the counts of `controlOrimal`; the signals are
// BER, the costs, the results and `estadoOrimal.EstadoOrimal` (above 10: abandoned, no results).
void ORIMAL();

}  // namespace vorda
