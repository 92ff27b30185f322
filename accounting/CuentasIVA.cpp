/*
 * Keeps one company's VAT subaccounts in a single static table and picks from it the subaccount
 * for an operation. CargarCuentasIVA fills the table and stamps it with the open company; the
 * accessors and BuscarCuentaIVA first compare that stamp with the company open now and empty the
 * table if it differs. Nothing reloads by itself, so after a change of company searches find
 * nothing until CargarCuentasIVA runs again.
 */
#include "accounting/CuentasIVA.h"

#include <QVariant>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/FuncionesNumeros.h"
#include "data/Condiciones.h"

namespace {

struct TEstadoCuentasIVA {
  TArreglo<TCuentaIVA, 1, 100> Filas;
  int Numero = 0;
  QString Empresa;  // the company the rows were loaded for
};

TEstadoCuentasIVA& Estado() {
  static TEstadoCuentasIVA estado;
  return estado;
}

QString EmpresaAbierta() {
  const TAplicacion* a = ObtenerAplicacion();
  return a ? a->BDatos : QString();
}

// A table loaded for another company is dropped before it is used.
void ComprobarEmpresa() {
  TEstadoCuentasIVA& e = Estado();
  if (e.Numero > 0 && e.Empresa != EmpresaAbierta()) VaciarCuentasIVA();
}

// Primary and fallback table types of an operation kind; 0 when it has none.
void TiposDeOperacion(bool Repercutido, int Tipo, int& Primario, int& Secundario) {
  // The primary type is tried before the fallback. Kind 9 is the one that depends on the side: 15
  // for output, 12 and then 10 for input. Kind 5 falls to the default.
  switch (Tipo) {
    case 1: Primario = 3; Secundario = 2; break;
    case 2: Primario = 7; Secundario = 6; break;
    case 3: Primario = 11; Secundario = 10; break;
    case 4: Primario = 4; Secundario = 2; break;
    case 6: Primario = 13; Secundario = 13; break;
    case 7: Primario = 9; Secundario = 6; break;
    case 8: Primario = 8; Secundario = 6; break;
    case 9:
      Primario = Repercutido ? 15 : 12;
      Secundario = Repercutido ? 15 : 10;
      break;
    case 10: Primario = 5; Secundario = 5; break;
    case 11: Primario = 14; Secundario = 14; break;
    case 12: Primario = 15; Secundario = 15; break;
    default: Primario = 0; Secundario = 0; break;
  }
}

}  // namespace

TArreglo<TCuentaIVA, 1, 100>& TablaCuentasIVA() {
  ComprobarEmpresa();
  return Estado().Filas;
}

int& NumeroCuentasIVA() {
  ComprobarEmpresa();
  return Estado().Numero;
}

void VaciarCuentasIVA() {
  // Goes to Estado() directly: NumeroCuentasIVA() would call ComprobarEmpresa, which would come
  // back here while Numero is still above 0, without end.
  TEstadoCuentasIVA& e = Estado();
  e.Filas.Limpiar();
  e.Numero = 0;
  e.Empresa.clear();
}

bool HayCuentasIVA() { return NumeroCuentasIVA() > 0; }

void CargarCuentasIVA(bool Actual) {
  VaciarCuentasIVA();
  const QList<TFilaDatos> filas = LeerFilasFichero(Actual ? 401 : 8401, QStringLiteral("COD,NUM"), 0,
                                                   Igual(QStringLiteral("COD"), 1));
  TEstadoCuentasIVA& e = Estado();
  for (const TFilaDatos& f : filas) {
    // Filas has room for 100 rows, so the count must stop there before it is raised again.
    if (e.Numero >= 100) break;
    TCuentaIVA& c = e.Filas[++e.Numero];
    const QVariant tipo = f.value(QStringLiteral("TIP"));
    // TIP may arrive as text or as a number, according to the column; both end as an int.
    c.Tipo = static_cast<int>(tipo.typeId() == QMetaType::QString ? TextoAEntero(tipo.toString()) : tipo.toLongLong());
    c.Porcentaje = f.value(QStringLiteral("POR")).toDouble();
    c.Soportado = f.value(QStringLiteral("IVASOP")).toString().trimmed();
    c.Repercutido = f.value(QStringLiteral("IVAREP")).toString().trimmed();
  }
  // Without this stamp the next access would take the rows for another company's and drop them.
  e.Empresa = EmpresaAbierta();
}

// The first match in six passes wins, from the most specific to the most general. Output kind 1 at
// 21 looks for type 3 at 21, type 3 at 0, type 2 at 21, type 2 at 0, type 1 at 21 and type 1 at 0.
// Within a pass the file order decides.
QString BuscarCuentaIVA(bool Repercutido, int Tipo, double Porcentaje) {
  ComprobarEmpresa();
  const TEstadoCuentasIVA& e = Estado();
  int primario = 0;
  int secundario = 0;
  TiposDeOperacion(Repercutido, Tipo, primario, secundario);
  // Kinds without types of their own only match the general rows.
  const struct {
    int tipo;
    bool conPorcentaje;
  } pasos[] = {{primario, true}, {primario, false}, {secundario, true}, {secundario, false}, {1, true}, {1, false}};
  for (const auto& paso : pasos) {
    if (paso.tipo == 0) continue;
    for (int i = 1; i <= e.Numero; ++i) {
      const TCuentaIVA& c = e.Filas[i];
      if (c.Tipo != paso.tipo) continue;
      // In the passes without a rate only rows at 0 serve; a row for some other rate is never
      // taken as a substitute.
      if (paso.conPorcentaje ? c.Porcentaje != Porcentaje : c.Porcentaje != 0.0) continue;
      return Repercutido ? c.Repercutido : c.Soportado;
    }
  }
  return QString();
}
