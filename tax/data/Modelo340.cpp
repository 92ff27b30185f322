#include "tax/data/Modelo340.h"

namespace {
TEscritorModelo340* escritor = nullptr;
}  // namespace

TEscritorModelo340* EscritorModelo340() { return escritor; }
void InstalarEscritorModelo340(TEscritorModelo340* Escritor) { escritor = Escritor; }
