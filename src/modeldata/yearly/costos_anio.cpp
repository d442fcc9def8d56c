#include "modeldata/yearly/costos_anio.h"

#include <algorithm>
#include <span>
#include <string>

#include "common/consola.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "records/corrida.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"

namespace vorda {

namespace {

// The "CVP" table of a fuel class; the diesel table for any class that is none of the five (a
// blank class too, as in a process where the thermal generator has not run).
int32_t TablaClase(const Texto<2>& clase) {
  if (clase == "GA") return kFactCvpGa;
  if (clase == "CA") return kFactCvpCa;
  if (clase == "FO") return kFactCvpFo;
  if (clase == "UR") return kFactCvpUr;
  return kFactCvpDo;
}

}  // namespace

float FactorFactSemana(int32_t tabla, int32_t k) {
  const auto& F = factoresFact.FACT;
  return F(0, tabla) != 0.0f ? F(0, tabla) : F(k, tabla);
}

void EscalarCostosAnio() {
  DatosTermicos& t = datosTermicos;
  auto& XGAS = tablaGas.XGAS;
  const int32_t nte = std::min(dimensiones.NTE, kSemanasTermicas);
  const int32_t ntc = std::min(dimensiones.NTC, kMaxCuplas);
  for (int32_t k = 1; k <= nte; ++k) {
    // Every gas slot and chronicle, used or not.
    const float fg = 1.0f + FactorFactSemana(kFactGasTot, k);
    for (int32_t z = 1; z <= kCronicasAnuales; ++z)
      for (int32_t g = 1; g <= kMaxRegionesGas; ++g) XGAS(k, g, z) *= fg;

    for (int32_t m = 1; m <= ntc; ++m) {
      const int32_t f = t.ICBCUP(m);
      const Texto<2> clase = f >= 1 && f <= kMaxCombustibles ? t.TipoCombustible(f) : Texto<2>();
      const float fm = 1.0f + FactorFactSemana(TablaClase(clase), k);
      for (auto* costo : {&t.XCUP1M, &t.XCUP1, &t.XCUP2M, &t.XCUP2, &t.XCUP3M, &t.XCUP3}) (*costo)(m, k) *= fm;
      // The palier follows each of its gas cuplas: one with two is escalated twice.
      const int32_t p = t.IPCUP(m);
      if (clase == "GA" && p >= 1 && p <= kMaxPaliers)
        for (int32_t a = 1; a <= 3; ++a) t.XPAL(p, k, a) *= fm;
    }
  }
}

void LimpiarRestriccionesMaquina() { RestriccionesMaquina.Llenar(0.0f); }

void AplicarRestriccionMaquina(const RegistroRestriccionMaquina& registro, int32_t anioEstudio, int32_t maquinas) {
  if (registro.Anio != anioEstudio) return;
  int32_t clase = 0;
  switch (registro.Codigo.vista()[0]) {
    case 'P': case 'p': clase = kFactorPotencia; break;
    case 'E': case 'e': clase = kFactorEnergia; break;
    default: return;
  }
  const int32_t n = std::clamp(maquinas, 0, std::min(kRanurasUnidad, kMaxPaliers));
  for (int32_t u = 1; u <= n; ++u) {
    if (datosTermicos.ANTH(u).vista().substr(0, 8) != registro.Nombre.vista()) continue;
    for (int32_t w = 1; w <= kSemanasRestriccion; ++w) RestriccionesMaquina(u, clase, w) = registro.Valores(w);
    return;
  }
}

void AplicarRestriccionMaquina(const RegistroRestriccionMaquina& registro, int32_t anioEstudio) {
  AplicarRestriccionMaquina(registro, anioEstudio, dimensiones.NTH);
}

int32_t LeerCcrestri(int32_t anio, int32_t maquinas, int32_t& linea) {
  LimpiarRestriccionesMaquina();
  linea = 0;
  textio::Rebobinar(kUnidadCcrestri);
  std::string cabecera;
  for (int32_t i = 0; i < 2; ++i)
    if (textio::LeerRegistro(kUnidadCcrestri, cabecera) == -1) return 0;

  for (;;) {
    RegistroRestriccionMaquina r;
    textio::LectorLibre l(kUnidadCcrestri);
    l >> r.Nombre >> r.Anio >> r.Codigo >> std::span<float>(r.Valores.data(), r.Valores.size());
    const int32_t st = l.Terminar();
    if (st == -1) return 0;
    if (st != 0) {
      // A record that cannot be read is not applied, and what follows it cannot be trusted.
      LoguearErrorConMensaje("error al leer ccrestri");
      linea = l.PrimeraLinea();
      return st;
    }
    AplicarRestriccionMaquina(r, anio, maquinas);
  }
}

}  // namespace vorda
