/*
 * Prepares the starting point of a chart transfer and reads back its result. The constructor sets
 * the global parameters, then creates the files of both charts without any rows and installs the
 * callback that builds table 907 on demand. A test describes its case with Subcuenta1990,
 * Asignacion and Periodo, runs the code under test on the company in e, and compares the text
 * lines from Filas. As the parameters are global, two of these objects must not overlap.
 */
#pragma once
// A company in transition from the 1990 chart to the 2008 chart: 7-digit
// subaccounts, 4-digit auxiliary accounts (unless told otherwise), plan
// kind 2, a 2008 period, the files of both charts, the assignment file 404,
// the fixed-asset cards 55 and a small official chart (907) that is not
// the real one:
//   list 11: 1, 2, 4, 8* and 9* ("*": marked in CTAS, the general plan);
//   list 12: 11, 21, 47, 80*, 81 (not marked), 94*;
//   list 13: 113, 213, 472, 800*, 850 (not marked), 8300*, 940*;
//   list 20: 223 -> "213", 472 -> "4720".

#include <QStringList>
#include <QVariantMap>
#include <memory>

#include "support/EmpresaPrueba.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"

class EmpresaTraspaso {
 public:
  // SinColumnaFichas: the fixed-asset file lacks CUEDO2, so that writing a
  // card fails.
  explicit EmpresaTraspaso(TMotorBD Motor, int DigitosAuxiliar = 4, int TipoPlan = 2, bool SinColumnaFichas = false) {
    using namespace empresa_prueba;
    Mensajes().Limpiar();
    ParametrosActual().Reiniciar();
    ParametrosActual().DigitosPlan = 7;
    ParametrosActual().DigitosAuxiliar = DigitosAuxiliar;
    ParametrosActual().TipoPlan = TipoPlan;
    e = std::make_unique<TEmpresaPantalla>(Motor);
    // The same column list serves files 5 and 415, so a subaccount has the same fields in either
    // chart.
    const QList<TFieldDef> subcuentas{Texto("COD", 12), Texto("NOM", 60), Entero("GRU"), Entero("SUB"),
                                      Entero("CTA"),    Entero("CTAAUX"), Entero("TIP"), Texto("NOACT", 1),
                                      Texto("NIF", 14)};
    e->CrearFichero(5, subcuentas, {"COD"});
    e->CrearFichero(415, subcuentas, {"COD"});
    e->CrearFichero(39, {Entero("COD"), Texto("NOM", 60), Entero("GRU"), Entero("SUB"), Entero("CTA")}, {"COD"});
    e->CrearFichero(449, {Entero("COD"), Texto("NOM", 60), Entero("GRU"), Entero("SUB"), Entero("CTA")}, {"COD"});
    e->CrearFichero(411, {Entero("COD"), Texto("NOM", 60)}, {"COD"});
    e->CrearFichero(412, {Entero("COD"), Texto("NOM", 60), Entero("GRU")}, {"COD"});
    e->CrearFichero(413, {Entero("COD"), Texto("NOM", 60), Entero("GRU"), Entero("SUB")}, {"COD"});
    // SUBCTA is the whole key, so a 1990 subaccount has at most one assignment, while several may
    // share the same ASIG.
    e->CrearFichero(404, {Texto("SUBCTA", 12), Texto("ASIG", 12), Texto("NOCRE", 1)}, {"SUBCTA"});
    QList<TFieldDef> fichas{Entero("COD"),     Texto("NOM", 40),    Texto("CUEINM", 12), Texto("CUEAMO", 12),
                            Texto("CUEDOT", 12), Texto("CUEIN2", 12), Texto("CUEAM2", 12)};
    // The card holds two sets of three accounts: CUEINM, CUEAMO and CUEDOT, then CUEIN2, CUEAM2
    // and CUEDO2. Leaving out the last column keeps the position of all the others.
    if (!SinColumnaFichas) fichas << Texto("CUEDO2", 12);
    e->CrearFichero(55, fichas, {"COD"});
    // The file starts with no period, so a test that needs one has to add it with Periodo.
    e->CrearFichero(20, {Texto("COD", 5), Texto("NOM", 40), Entero("INI"), Entero("FIN")}, {"COD"});
    e->App().CrearFichero900 = [this](int n) {
      if (n != 907) return;
      // The rows cover three cases: marked in both CTAS and PYM, such as 213; marked in CTAS only,
      // such as 800; and marked in neither, 81 and 850. Code 8300 has four digits among the
      // three-digit codes of list 13. In list 20 NOM is not a name but the code that replaces COD,
      // so 223 leads to 213 and 472 to the longer 4720.
      e->App().Fichero900[n] = TablaSistema(
          {Entero("TIP"), Entero("COD"), Texto("NOM", 100), Texto("CTAS", 1), Texto("PYM", 1)},
          QStringLiteral("TIP;COD"),
          {{11, 1, "Financiación básica", "*", "*"},
           {11, 2, "Activo no corriente", "*", "*"},
           {11, 4, "Acreedores y deudores", "*", "*"},
           {11, 8, "Gastos imputados al patrimonio neto", "*", ""},
           {11, 9, "Ingresos imputados al patrimonio neto", "*", ""},
           {12, 11, "Reservas", "*", "*"},
           {12, 21, "Inmovilizaciones materiales", "*", "*"},
           {12, 47, "Administraciones públicas", "*", "*"},
           {12, 80, "Gastos financieros por valoración", "*", ""},
           {12, 81, "Gastos en operaciones de cobertura", "", ""},
           {12, 94, "Ingresos por subvenciones", "*", ""},
           {13, 113, "Reservas voluntarias", "*", "*"},
           {13, 213, "Maquinaria", "*", "*"},
           {13, 472, "Hacienda Pública, IVA soportado", "*", "*"},
           {13, 800, "Pérdidas en activos financieros", "*", ""},
           {13, 850, "Pérdidas actuariales", "", ""},
           {13, 8300, "Impuesto sobre beneficios", "*", ""},
           {13, 940, "Ingresos de subvenciones oficiales de capital", "*", ""},
           {20, 223, "213", "", ""},
           {20, 472, "4720", "", ""}});
    };
  }
  ~EmpresaTraspaso() {
    e.reset();
    ParametrosActual().Reiniciar();
  }

  void Subcuenta1990(const QString& Codigo, const QString& Nombre, int CuentaAuxiliar = 0) {
    // The level codes are cut from the front of the code: 4720001 gives GRU 4, SUB 47 and CTA 472.
    // The NIF ends in the last digit, here B00000001, so subaccounts with the same last digit
    // share it. CTAAUX is not derived and stays 0 unless given.
    e->Insertar(5, {{"COD", Codigo},
                    {"NOM", Nombre},
                    {"GRU", Codigo.left(1).toInt()},
                    {"SUB", Codigo.left(2).toInt()},
                    {"CTA", Codigo.left(3).toInt()},
                    {"CTAAUX", CuentaAuxiliar},
                    {"TIP", 0},
                    {"NIF", QStringLiteral("B0000000") + Codigo.right(1)}});
  }
  void Asignacion(const QString& Subcuenta, const QString& Asignada, bool NoCrear = false) {
    // Nothing checks that Subcuenta exists in file 5, so a test can also assign a subaccount that
    // has no record.
    e->Insertar(404, {{"SUBCTA", Subcuenta}, {"ASIG", Asignada}, {"NOCRE", NoCrear ? "*" : ""}});
  }
  void Periodo(const QString& Codigo, int Inicio, int Fin) {
    e->Insertar(20, {{"COD", Codigo}, {"NOM", Codigo}, {"INI", Inicio}, {"FIN", Fin}});
  }
  // "KEY:NOM" of every row in key order, then the named columns after ":".
  QStringList Filas(int Fichero, const QString& Clave = QStringLiteral("COD"), const QStringList& Columnas = {}) {
    QStringList r;
    for (const QVariantMap& f : e->Filas(Fichero, Clave)) {
      // Clave both sorts the rows and supplies the first piece, so it must be a single column. NOM
      // appears only when listed in Columnas: file 404 read by SUBCTA with ASIG gives lines such
      // as "4720001:4720000".
      QString l = f.value(Clave).toString().trimmed();
      for (const QString& c : Columnas) l += ':' + f.value(c).toString().trimmed();
      r << l;
    }
    return r;
  }

  std::unique_ptr<TEmpresaPantalla> e;
};
