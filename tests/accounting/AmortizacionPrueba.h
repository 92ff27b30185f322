#pragma once
// The fixed-asset tests' company: the posting tests' ledger with the asset
// files 55, 56, 57 and 157, the periods 2007, 2008 and 2023 to 2025
// (December of 2025 locked) and the series for automatic processes "AUT";
// cards written straight and the rows read back in cents.

#include "ContabilizacionPrueba.h"
#include "accounting/AsientosAmortizacion.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "support/MensajesGuionados.h"

namespace amortizacion_prueba {

using namespace contabilizacion_prueba;

class Inmovilizado : public Contabilizacion {
 protected:
  void SetUp() override {
    Contabilizacion::SetUp();
    if (HasFatalFailure()) return;
    tablas_catalogo::CrearTablas(*bd, QStringLiteral("EMP1"), {55, 56, 57, 157});
    const QStringList ejercicio = {"COD", "NOM", "INI", "FIN", "CER", "MES"};
    Insertar(20, ejercicio, {"2007", "Año 2007", 20070101, 20071231, "", ""});
    Insertar(20, ejercicio, {"2008", "Año 2008", 20080101, 20081231, "", ""});
    Insertar(20, ejercicio, {"2023", "Año 2023", 20230101, 20231231, "", ""});
    Insertar(20, ejercicio, {"2024", "Año 2024", 20240101, 20241231, "", ""});
    Insertar(20, ejercicio, {"2025", "Año 2025", 20250101, 20251231, "", "           *"});
    ParametrosActual().Reiniciar();
    ParametrosActual().SerieAutomatica = QStringLiteral("AUT");
    ReiniciarPeriodos();
    Mensajes().Limpiar();
  }
  void TearDown() override {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    Mensajes().Limpiar();
    Contabilizacion::TearDown();
  }

  // Card 1 "Furgoneta": bought 1 July 2023 for 1,000.00, 10 % a year,
  // annual, saved on the card screen (RES = PRE - VALSUE - AMOACU).
  void Ficha(int cod, const QString& nom, int peramo = 3, int tipamo = 1, double poramo = 10.0,
             const QString& cuedo2 = QStringLiteral("68130000")) {
    Insertar(55,
             {"COD", "NOM", "FECCOM", "PRE", "VALRES", "VALSUE", "TIPAMO", "PORAMO", "PERAMO", "ANO", "CUEAM2",
              "CUEDO2", "CUEAMO", "CUEDOT", "AMOACU", "AMOFIS", "RES", "FECVEN", "NOAMO", "GRUEXP", "SUBEXP",
              "TABEXP"},
             {cod, nom, 20230701, 1000.0, 0.0, 0.0, tipamo, poramo, peramo, 0, "28130000", cuedo2, "28200000",
              "68200000", 0.0, 0.0, 1000.0, 0, "", cod == 1 ? "A1" : "", 0, ""});
  }
  // Columns of a card set to values ("CUEIN2=?, TIPACT=?").
  void Cambiar(int cod, const QString& asignaciones, QVariantList valores) {
    valores << cod;
    bd->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET %2 WHERE COD=?").arg(Tabla(55), asignaciones), valores);
  }
  // An annual charged line of period per.
  void Cargo(int cod, const QString& per, double imp) {
    Insertar(56, {"COD", "CLA", "PER", "MES", "IMP", "SER", "DOC"}, {cod, per, per, 0, imp, "", 0});
  }
  TTramoAmortizacion Anual(int ano) {
    return TTramoAmortizacion{ano * 10000 + 101, ano * 10000 + 1231, ano, 3, 0, QString::number(ano)};
  }
  // "COD CLA PER MES IMP SER DOC" of every file-56 line.
  QStringList Cargos() {
    QStringList t;
    for (const QVariantList& f : Filas(56, "COD,CLA,PER,MES,IMP,SER,DOC", "COD,CLA"))
      t << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
               .arg(f[0].toInt())
               .arg(f[1].toString().trimmed(), f[2].toString().trimmed())
               .arg(f[3].toInt())
               .arg(Centimos(f[4]))
               .arg(f[5].toString().trimmed())
               .arg(f[6].toInt());
    return t;
  }
  // AMOACU and RES of a card, in cents.
  QPair<qint64, qint64> Totales(int cod) {
    for (const QVariantList& f : Filas(55, "COD,AMOACU,RES", "COD"))
      if (f[0].toInt() == cod) return {Centimos(f[1]), Centimos(f[2])};
    return {-1, -1};
  }
  static QStringList Texto(const QList<TLineaAmortizacion>& l) {
    QStringList t;
    for (const TLineaAmortizacion& x : l)
      t << QStringLiteral("%1 %2 %3 %4 %5")
               .arg(x.Codigo)
               .arg(x.Nombre)
               .arg(std::llround(x.Importe * 100))
               .arg(x.Serie)
               .arg(x.Documento);
    return t;
  }
  static QStringList Avisos(const TResultadoAmortizacion& r) {
    QStringList t;
    for (const TAvisoAmortizacion& a : r.Avisos) t << a.Mensaje1 + " / " + a.Mensaje2;
    return t;
  }
};

}  // namespace amortizacion_prueba
