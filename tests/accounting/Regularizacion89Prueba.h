#pragma once
// The posting tests' company with what the renumbering and the closing of
// groups 8 and 9 add: the statement-definition file 9, the stored closing
// lines 123, the official chart's list 99 in table 907, the series for
// automatic processes, and triggers that make the engine refuse a write
// half-way.

#include "ContabilizacionPrueba.h"
#include "support/EmpresaPrueba.h"
#include "support/EscrituraRechazada.h"
#include "support/TablasCatalogo.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "support/MensajesGuionados.h"

namespace regularizacion_prueba {

using namespace contabilizacion_prueba;

class Cierre89 : public Contabilizacion {
 protected:
  void SetUp() override {
    Contabilizacion::SetUp();
    if (HasFatalFailure()) return;
    tablas_catalogo::CrearTablas(*bd, QStringLiteral("EMP1"), {9, 123});
    a->CrearFichero900 = [this](int n) {
      if (n != 907) return;
      a->Fichero900[n] = empresa_prueba::TablaSistema(
          {empresa_prueba::Entero("TIP"), empresa_prueba::Entero("COD"), empresa_prueba::Texto("NOM", 60)},
          QStringLiteral("TIP;COD"),
          {{99, 800, "133"}, {99, 810, "1340"}, {99, 940, "130"}, {13, 800, "Ajustes"}});
    };
    ParametrosActual().Reiniciar();
    ParametrosActual().SerieAutomatica = QStringLiteral("AU");
    ParametrosActual().DigitosPlan = 8;
    ReiniciarPeriodos();
    Mensajes().Limpiar();
  }
  void TearDown() override {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    Mensajes().Limpiar();
    Contabilizacion::TearDown();
  }

  // A trigger that refuses a write (INSERT or UPDATE) on file f where the
  // condition on the new row holds.
  void RechazarEscritura(int f, const char* Accion, const QString& condicion) {
    RechazarEscrituraTabla(bd->Conexion(), Tabla(f), QString::number(f), Accion, condicion, excepcionCreada);
  }

  // An entry header of period 2015 and its lines, written straight.
  void Asiento(const QString& eje, const QString& ser, int cod, int fec, QVariant asitip, int lineas = 2,
               const QString& dob = QString(), QVariant tipfac = QVariant(), int asi = 0) {
    Insertar(6, {"EJE", "SER", "COD", "FEC", "ASITIP", "DOB", "TIPFAC", "ASI", "ORDEMI", "ORDREC"},
             {eje, ser, cod, fec, asitip, dob, tipfac, asi, 0, 0});
    for (int l = 1; l <= lineas; ++l)
      Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB", "ASI"},
               {eje, ser, cod, l, fec, "57200001", l == 1 ? 10.0 : 0.0, l == 1 ? 0.0 : 10.0, asi});
  }
  // A line of file 7 on a subaccount, for the closing of groups 8 and 9.
  void Apunte(const QString& eje, const QString& ser, int cod, int lin, int fec, const QString& cta, double deb,
              double hab, const QString& dob = QString()) {
    Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB", "DOB"},
             {eje, ser, cod, lin, fec, cta, deb, hab, dob});
  }
  void Subcuenta(const QString& cod, const QString& nom) {
    Insertar(415, {"COD", "NOM", "GRU", "SUB", "CTA"},
             {cod, nom, cod.left(1).toInt(), cod.left(2).toInt(), cod.left(3).toInt()});
  }
  // "SER/COD:ASI" of every header of a period, in key order.
  QMap<QString, int> Numeros(int f, const char* columna = "ASI") {
    QMap<QString, int> r;
    const QString cols = f == 6 ? QStringLiteral("EJE,SER,COD,%1") : QStringLiteral("EJE,SER,COD,%1,LIN");
    for (const QVariantList& fila : Filas(f, cols.arg(QString::fromLatin1(columna)), "EJE,SER,COD"))
      r[fila[0].toString().trimmed() + "/" + fila[1].toString().trimmed() + "/" + fila[2].toString() +
        (f == 7 ? "/" + fila[4].toString() : QString())] = fila[3].toInt();
    return r;
  }
};

}  // namespace regularizacion_prueba
