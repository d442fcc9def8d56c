// The year's block of "internos\gendm", which the models' yearly loader reads back value after
// value, and the year's lines of weekly energies in "sdemt".
#include <span>

#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "generators/gendm/gendm_interno.h"

namespace vorda {

namespace u = unidades_gendm;

void EscribirGendm(int32_t unidad, int32_t anio, int32_t BCOUPE) {
  const auto& D = datosDemanda;
  textio::EscribirLibre(unidad, anio, D.PrimerAnio, D.UltimoAnio, BCOUPE);
  textio::EscribirLibre(unidad, D.NRG, D.NTEDM, D.NPO, D.NZD);
  textio::EscribirLibre(unidad, std::span<const int32_t>(D.NHE.data(), static_cast<std::size_t>(D.NPO)));
  textio::EscribirLibre(unidad, D.HorasPaso);
  {
    static const textio::Formato f("(20A3)");
    textio::Escritor e(unidad, f);
    for (int32_t r = 0; r <= D.NRG; ++r) e << D.ARG(r);
    e.Terminar();
  }
  textio::EscribirLibre(unidad, std::span<const float>(D.DesvioRegion.data(), static_cast<std::size_t>(D.NRG)));
  {
    // One record: series, then region, then block, the weeks varying fastest.
    textio::EscritorLibre e(unidad);
    for (int32_t s = 0; s <= D.NZD; ++s)
      for (int32_t r = 1; r <= D.NRG; ++r)
        for (int32_t p = 1; p <= D.NPO; ++p)
          e << std::span<const float>(&D.DemandaBloque(1, p, r, s), static_cast<std::size_t>(D.NTEDM));
    e.Terminar();
  }

  static const textio::Formato fSdemt("(I4,'\t',I3,'\t',52(F12.0,'\t'))");
  Arreglo<float, 1, 52> energia;
  for (int32_t s = 0; s <= D.NZD; ++s) {
    for (int32_t w = 1; w <= D.NTEDM; ++w) {
      float e = 0.0f;
      for (int32_t p = 1; p <= D.NPO; ++p) {
        float suma = 0.0f;
        for (int32_t r = 1; r <= D.NRG; ++r) suma += D.DemandaBloque(w, p, r, s);
        e += static_cast<float>(D.NHE(p)) * suma;
      }
      energia(w) = e;
    }
    textio::EscribirFormato(u::kSdemt, fSdemt, anio, s,
                            std::span<const float>(energia.data(), static_cast<std::size_t>(D.NTEDM)));
  }
}

}  // namespace vorda
