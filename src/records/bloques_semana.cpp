#include "records/bloques_semana.h"

namespace vorda {

constinit BloquesSemana bloquesSemana;

}  // namespace vorda
