#include "records/restricciones_hidro.h"

namespace vorda {

constinit TablaCotaVolumen tablaCotaVolumen;

}  // namespace vorda
