#include "tax/data/FilasCalculo.h"

#include <cmath>

#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConjuntoDatos.h"

namespace filas_calculo {

double R(double x) { return RedondearImporte(x); }
void Sumar(double& Suma, double Valor) { Suma = R(Suma + Valor); }
qint64 Centimos(double x) { return std::llround(x * 100.0); }

QString Texto(TDataSet* c, const QString& Columna) {
  TField* f = c->FindField(Columna);
  return f ? f->AsString() : QString();
}
int Entero(TDataSet* c, const QString& Columna) {
  TField* f = c->FindField(Columna);
  return f && !f->IsNull() ? static_cast<int>(f->AsInteger()) : 0;
}
double Real(TDataSet* c, const QString& Columna) {
  TField* f = c->FindField(Columna);
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

}  // namespace filas_calculo
