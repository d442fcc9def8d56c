// The FACT escalation of the year's gas values and thermal costs, and the machine limits of
// "ccrestri".
#include "watervalues/termicos_anio.h"

#include <algorithm>
#include <string>

#include "common/consola.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "dispatch/prepare/preparar_semana.h"
#include "records/corrida.h"
#include "records/renovables.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "watervalues/mensajes_tavir.h"

namespace vorda {

namespace {

// The "CVP" table of a fuel class; the diesel table for any class that is none of the five.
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
      // The palier follows each of its gas machines: one with two is escalated twice.
      const int32_t p = t.IPCUP(m);
      if (clase == "GA" && p >= 1 && p <= kMaxPaliers)
        for (int32_t a = 1; a <= 3; ++a) t.XPAL(p, k, a) *= fm;
    }
  }
}

int32_t LeerCcrestri(int32_t anio) {
  LimpiarRestriccionesMaquina();
  textio::Rebobinar(kUnidadCcrestri);
  std::string cabecera;
  for (int32_t i = 0; i < 2; ++i)
    if (textio::LeerRegistro(kUnidadCcrestri, cabecera) == -1) return 0;

  const DatosTermicos& t = datosTermicos;
  // The paliers and the parks appended to them.
  const int32_t maquinas = std::clamp(dimensiones.NTH + datosRenovables.NEO, 0, kRanurasUnidad);
  for (;;) {
    Texto<8> nombre;
    int32_t anioRegistro = 0;
    Texto<1> codigo;
    Arreglo<float, 1, kSemanasRestriccion> valores;
    textio::LectorLibre l(kUnidadCcrestri);
    l >> nombre >> anioRegistro >> codigo >> std::span<float>(valores.data(), valores.size());
    const int32_t st = l.Terminar();
    if (st == -1) return 0;
    if (st != 0) {
      // A record that cannot be read is not applied, and what follows it cannot be trusted.
      LoguearErrorConMensaje("error al leer ccrestri");
      EscribirRegistroConsolaYLog(BufferMensaje.trim());
      const std::string causa = "Error en ccrestri, linea " +
                                std::to_string(textio::NumeroRegistro(kUnidadCcrestri)) + ": " +
                                textio::CausaDeEstado(st);
      EscribirRegistroConsolaYLog(causa);
      return 1;
    }
    if (anioRegistro != anio) continue;
    int32_t clase = 0;
    switch (codigo.vista()[0]) {
      case 'P': case 'p': clase = kFactorPotencia; break;
      case 'E': case 'e': clase = kFactorEnergia; break;
      default: continue;
    }
    for (int32_t i = 1; i <= maquinas; ++i) {
      if (t.ANTH(i).vista().substr(0, 8) != nombre.vista()) continue;
      for (int32_t k = 1; k <= kSemanasRestriccion; ++k) RestriccionesMaquina(i, clase, k) = valores(k);
      break;
    }
  }
}

}  // namespace vorda
