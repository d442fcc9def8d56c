// The hydro operating rules of the models, loaded for each study year from "calqhy" and
// "atechopba".
#pragma once

#include "base/arreglo.h"

namespace vorda {

// Level/volume table of each hydro site (36 sites, by site position): points 1..n of the two
// tables belong together, in increasing order; position 0 of the level table holds n as a real
// (the count of the line that filled it), and position 0 of the volume table likewise.
struct TablaCotaVolumen {
  Arreglo<float, 0, 100, 1, 36> Cotas;      // levels, m
  Arreglo<float, 0, 100, 1, 36> Volumenes;  // volumes, hm3
};
extern TablaCotaVolumen tablaCotaVolumen;

}  // namespace vorda
