#pragma once
// What the tests of the Modelo 390 calculations share: amounts as text,
// the invoices of the forms up to 2011 by their VAT and surcharge lines,
// a company on an engine in euros with the tables of some files, and the
// row of file 6 an invoice entry is stored as.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>

#include <gtest/gtest.h>

#include <QString>
#include <QVariantMap>

#include "app/Aplicacion.h"
#include "data/Consultas.h"
#include "data/Tablas.h"
#include "platform/db/ConexionBD.h"
#include "support/EmpresaPantalla.h"
#include "support/TablasCatalogo.h"
#include "tax/data/vat/CalculoModelo390_2010.h"

namespace calculo390_prueba {

inline QString Importe(double x) { return QString::number(x, 'f', 2); }

// An invoice of one kind with up to four VAT lines (base, rate, quota) and
// their surcharges (base, rate, quota).
inline TFactura390 Factura(int Tipo, std::initializer_list<std::array<double, 3>> Iva,
                           std::initializer_list<std::array<double, 3>> Recargo = {}, bool Prorrata = false) {
  TFactura390 f;
  f.TipoFactura = Tipo;
  f.ConProrrata = Prorrata;
  int i = 0;
  for (const auto& l : Iva) {
    f.Lineas[i].Base = l[0];
    f.Lineas[i].Porcentaje = l[1];
    f.Lineas[i].Cuota = l[2];
    ++i;
  }
  i = 0;
  for (const auto& l : Recargo) {
    f.Lineas[i].BaseRecargo = l[0];
    f.Lineas[i].PorcentajeRecargo = l[1];
    f.Lineas[i].CuotaRecargo = l[2];
    ++i;
  }
  return f;
}

// A company on Motor, in euros, with the installed tables of Ficheros.
template <std::size_t N>
std::unique_ptr<TEmpresaPantalla> EmpresaConFicheros390(TMotorBD Motor, const int (&Ficheros)[N]) {
  for (int f : Ficheros) tablas_catalogo::ColumnasInstaladas(f);
  auto e = std::make_unique<TEmpresaPantalla>(Motor);
  e->App().Moneda = MoEuros;
  for (int f : Ficheros)
    for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                        tablas_catalogo::ColumnasInstaladas(f), false))
      e->Conexion()->Ejecutar(s);
  return e;
}

// The row of file 6 of an invoice entry: period code Eje, kind of entry
// Asitip (1 issued, series "E"; 2 received, series "R"), code and entry
// Cod, date Fecha, the DOB mark and the invoice's kind, pro-rata mark and
// four VAT and surcharge lines (of the forms up to 2011 or of later ones).
template <class TFactura>
QVariantMap FilaFactura390(const QString& Eje, int Asitip, int Cod, int Fecha, const TFactura& f, const char* Doble) {
  QVariantMap m{{"EJE", Eje},      {"SER", Asitip == 1 ? "E" : "R"}, {"COD", Cod},   {"ASI", Cod},
                {"FEC", Fecha},    {"ASITIP", Asitip},                {"DOB", Doble}, {"TIPFAC", f.TipoFactura},
                {"PROIVA", f.ConProrrata ? "*" : ""}};
  for (int i = 0; i < 4; ++i) {
    const QString n = QString::number(i + 1);
    m.insert("BIVA" + n, f.Lineas[i].Base);
    m.insert("PIVA" + n, f.Lineas[i].Porcentaje);
    m.insert("CIVA" + n, f.Lineas[i].Cuota);
    m.insert("BREC" + n, f.Lineas[i].BaseRecargo);
    m.insert("PREC" + n, f.Lineas[i].PorcentajeRecargo);
    m.insert("CREC" + n, f.Lineas[i].CuotaRecargo);
  }
  return m;
}

// The statements Calcular runs on the company's connection do not grow
// with the invoices Anadir(Desde, Hasta) writes: counted over the first
// Primeras, after one run that fills the caches, and again once the rest
// up to Hasta are written.
template <class TAnadir, class TCalcular>
void SentenciasFijas390(TEmpresaPantalla& e, int Primeras, int Hasta, TAnadir Anadir, TCalcular Calcular) {
  auto sentencias = [&] {
    const int antes = e.Conexion()->SentenciasEjecutadas;
    Calcular();
    return e.Conexion()->SentenciasEjecutadas - antes;
  };
  Anadir(1, Primeras);
  sentencias();
  const int primeras = sentencias();
  EXPECT_GT(primeras, 0);
  Anadir(Primeras + 1, Hasta);
  EXPECT_EQ(sentencias(), primeras);
}

// A read on the SQL Server path: its table, order and columns, its filter
// and the values the statement must bind.
struct TLecturaSQL390 {
  const char* Tabla;
  const char* Orden;
  QString Campos;
  TCadenaFiltro Filtro;
  QVariantList Valores;
};

// Each read's SQL Server statement names its table and orders its rows,
// binds exactly its values and writes none of Ausente into its text.
inline void ComprobarLecturasSQL390(std::initializer_list<TLecturaSQL390> Lecturas, const QString& Ausente) {
  for (const TLecturaSQL390& l : Lecturas) {
    TPeticionConsulta q;
    q.Forma = fcSQL;
    q.Tabla = QLatin1String(l.Tabla);
    q.Orden = QLatin1String(l.Orden);
    q.Campos = l.Campos;
    q.Filtro = l.Filtro;
    const TSentenciaConsulta s = ConstruirConsulta(q);
    EXPECT_TRUE(s.SQL.contains(QLatin1String(l.Tabla))) << s.SQL.toStdString();
    EXPECT_TRUE(s.SQL.contains(QStringLiteral("ORDER BY"))) << s.SQL.toStdString();
    EXPECT_FALSE(s.SQL.contains(Ausente)) << s.SQL.toStdString();
    EXPECT_EQ(s.Valores, l.Valores) << s.SQL.toStdString();
  }
}

}  // namespace calculo390_prueba
