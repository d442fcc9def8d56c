#include "dispatch/prepare/preparar_semana.h"

namespace vorda {

void PrepararSemana() {}

float FactorTemperatura(float t, float limiteInferior, float limiteSuperior, float pendienteInferior,
                        float pendienteSuperior) {
  return 1.0f;
}

float FactorDisponibilidadUmbral(float t, float umbralInferior, float umbralSuperior, float perdidaInferior,
                                 float perdidaSuperior) {
  return 1.0f;
}

void PrepararBloquesSemana(char etiqueta) {}
void PrepararHidroSemana() {}
void PrepararTramosAgua() {}
void ColocarHidroRegional() {}
void LimpiarRestriccionesMaquina() {}
void AplicarRestriccionMaquina(const RegistroRestriccionMaquina& registro, int32_t anioEstudio) {}

}  // namespace vorda
