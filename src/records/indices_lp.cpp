/*
 * Defines the single shared index table, with every entry 0 until a loading writes it.
 */
#include "records/indices_lp.h"

namespace vorda {

constinit IndicesProblemaLP indicesProblemaLP;

}  // namespace vorda
