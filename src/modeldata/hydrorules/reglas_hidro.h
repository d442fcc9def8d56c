// The hydro operating rules of the models: the reader of "calqhy" and "atechopba", the weekly
// outflow limits of the plants that follow rules (CALQHY) with the rule curves of the CHO/PIE
// pair and of PBA, and the weekly production coefficient and evaporation of the hydro data.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "records/restricciones_hidro.h"

namespace vorda {

// The models open both files on these units before their first call and keep them open.
inline constexpr int32_t kUnidadCalqhy = 87;
inline constexpr int32_t kUnidadAtechopba = 97;

// Rebuilds the rule tables from both files for the study year `anio`; with 0, for the first
// non-zero first year of "calqhy". Status 0, or 1 when a production-coefficient curve is
// rejected (reading stops there) or a file cannot be read (the run log says which).
int32_t LeerRestriccionesHidro(int32_t anio);

// The minimum and maximum outflow (m3/s) of plant `codigo` in the current week: `aporte` is the
// incremental inflow of its hydro system (m3/s), `caudalPrevio` its outflow of the previous week
// (m3/s) and `agua` its hydro system's water of the week (hm3). `retorno` is 1 when the limits
// were set; with 0 the minimum is 0 and the maximum the inflow. A plant in mode 2 whose code has
// no rule of its own leaves all three outputs as the caller set them.
void CALQHY(std::string_view codigo, int32_t semana, float aporte, float turbinas, float caudalTurbina,
            float potencia, float caudalPrevio, float agua, float& minimo, float& maximo, int32_t& retorno);

// The rule outflow (m3/s) of the CHO/PIE pair at the two levels in week `semana` of year `anio`,
// whether each lake is below its lowest curve (-1, else 0) and each lake's first-curve level of the
// next week. Both lakes below their lowest curves give an outflow of -1.0.
void ReglaChocPie(float cotaCho, float cotaPie, int32_t semana, int32_t anio, float& caudal, int32_t& choBajo,
                  int32_t& pieBajo, float& cotaSiguienteCho, float& cotaSiguientePie);
// The same for PBA: below its lowest curve the outflow is -1.0.
void ReglaPba(float cota, int32_t semana, float& caudal, float& cotaSiguiente);

// Bilinear interpolation of T over the axes X(1..nx) and Y(1..ny), the arguments held to the axes'
// ends; T(a, b) is element a of column b, columns of `ld` elements. An axis of one point takes that
// point; equal neighbouring points take the lower one. Tables too small for the counts give 0.
float InterpolarTabla2D(float x, float y, std::span<const float> X, std::span<const float> Y,
                        std::span<const float> T, int32_t nx, int32_t ny, int32_t ld);

// CoeficienteSemanal(central) from the plant's curve family: the volume curves at `volumen`,
// chosen by `volumenRelacionado`, or else the flow curves at `aporte`, chosen by
// `aporteRelacionado` (inflows in hm3 per hour). A plant with points but no curve takes its ZHY;
// one without points keeps its coefficient.
void InterpolarFamiliaCurvas(int32_t central, float volumen, float aporte, float volumenRelacionado,
                             float aporteRelacionado);

// The evaporation rate of evaporation site `sitio` in week `semana` at `volumen` hm3: its
// surface at that volume times the week's coefficient (times the hours of the step, hm3). A site
// without points evaporates nothing.
void EvaporacionSemanal(int32_t semana, int32_t sitio, float volumen, float& resultado);

}  // namespace vorda
